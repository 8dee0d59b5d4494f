# Writes the image of the first (only) entry of an .ico file as a C++ array, for the native
# stand-in of the icon resource. Run with -DICON=<file.ico> -DOUTPUT=<file.cpp>.
file(READ "${ICON}" ico HEX)
# The first directory entry holds the image size at byte 14 and its offset at byte 18.
macro(read_dword hex_offset out)
    math(EXPR pos "${hex_offset} * 2")
    string(SUBSTRING "${ico}" ${pos} 8 le)
    string(SUBSTRING "${le}" 6 2 b3)
    string(SUBSTRING "${le}" 4 2 b2)
    string(SUBSTRING "${le}" 2 2 b1)
    string(SUBSTRING "${le}" 0 2 b0)
    math(EXPR ${out} "0x${b3}${b2}${b1}${b0}")
endmacro()
read_dword(14 image_size)
read_dword(18 image_offset)
math(EXPR hex_start "${image_offset} * 2")
math(EXPR hex_length "${image_size} * 2")
string(SUBSTRING "${ico}" ${hex_start} ${hex_length} image)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," image "${image}")
file(WRITE "${OUTPUT}.tmp"
     "// Generated from ${ICON}; do not edit.\n"
     "#include \"services/native/icon_image.h\"\n"
     "const std::uint8_t iconImage[] = {${image}};\n"
     "const std::uint32_t iconImageSize = ${image_size};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
