# The real module: orvant-circular.mvx, a 32-bit Windows DLL linked by lld-link against import
# libraries generated here, with its resources compiled by llvm-rc.
set(ORVANT_IMPORT_DIR ${CMAKE_BINARY_DIR}/imports)
set(ORVANT_IMPORT_LIBRARIES)
foreach(import msvcrt user32)
    set(def ${PROJECT_SOURCE_DIR}/cmake/imports/${import}.def)
    set(lib ${ORVANT_IMPORT_DIR}/${import}.lib)
    add_custom_command(
        OUTPUT ${lib}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANT_IMPORT_DIR}
        COMMAND ${ORVANT_LLVM_DLLTOOL} -m i386 -k -d ${def} -l ${lib}
        DEPENDS ${def}
        COMMENT "Generating the import library ${import}.lib")
    list(APPEND ORVANT_IMPORT_LIBRARIES ${lib})
endforeach()

set(ORVANT_RESOURCE_SCRIPT ${PROJECT_SOURCE_DIR}/resources/orvant-circular.rc)
set(ORVANT_RESOURCES ${CMAKE_BINARY_DIR}/orvant-circular.res)
# llvm-rc reads any word that starts with '/' as an option (a script under /check/... would be
# taken for /c, the code page), so the script is named relative to its own directory.
add_custom_command(
    OUTPUT ${ORVANT_RESOURCES}
    COMMAND ${ORVANT_LLVM_RC} -nologo -I ${PROJECT_SOURCE_DIR}/resources -fo ${ORVANT_RESOURCES}
            orvant-circular.rc
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/resources
    DEPENDS ${ORVANT_RESOURCE_SCRIPT} ${PROJECT_SOURCE_DIR}/resources/product.h
            ${PROJECT_SOURCE_DIR}/resources/sheet_texts.h
            ${PROJECT_SOURCE_DIR}/resources/text_ids.h ${PROJECT_SOURCE_DIR}/resources/icon/circular.ico
    COMMENT "Compiling the module's resources")
add_custom_target(orvant_link_inputs DEPENDS ${ORVANT_RESOURCES} ${ORVANT_IMPORT_LIBRARIES})

# Nothing but the import libraries above: the module depends on the C runtime and user32 alone.
set(CMAKE_CXX_STANDARD_LIBRARIES "")
set(CMAKE_C_STANDARD_LIBRARIES "")

set(ORVANT_EXPORTS_DEF ${PROJECT_SOURCE_DIR}/resources/orvant-circular.def)
# /Brepro puts a hash of the output where the link time would go, so that two builds of one
# source give the same bytes. Version 5.01 in the header lets the oldest 32-bit Windows that the
# host runs on load the module.
set(CMAKE_CXX_CREATE_SHARED_LIBRARY
    "${ORVANT_LLD_LINK} /nologo /dll /machine:x86 /nodefaultlib /entry:DllMain /Brepro /subsystem:windows,5.01 /osversion:5.1 <LINK_FLAGS> /out:<TARGET> /implib:<TARGET_IMPLIB> <OBJECTS> <LINK_LIBRARIES>")

# The C runtime's functions are declared as imports, as its own compiler's headers declare them,
# so that a call to cos or sin goes through the import table at once instead of through a jump
# the linker would add.
set(ORVANT_CRT_IMPORT "_ACRTIMP=__attribute__((dllimport))")
target_compile_definitions(orvant_core PRIVATE ${ORVANT_CRT_IMPORT})

add_library(orvant-circular SHARED services/memory_crt.cpp services/windows/runtime_support.cpp)
add_dependencies(orvant-circular orvant_link_inputs)
target_link_libraries(orvant-circular PRIVATE orvant_core ${ORVANT_RESOURCES} ${ORVANT_IMPORT_LIBRARIES})
# lld-link writes the output's file name into the export directory: the file must carry the
# module's own name.
set_target_properties(orvant-circular PROPERTIES
    PREFIX "" SUFFIX ".mvx"
    LINK_FLAGS "/def:${ORVANT_EXPORTS_DEF}"
    LINK_DEPENDS "${ORVANT_EXPORTS_DEF};${ORVANT_RESOURCES}")
target_compile_definitions(orvant-circular PRIVATE ${ORVANT_CRT_IMPORT})
orvant_warnings(orvant-circular)
