# Cross settings for the real module: a 32-bit Windows DLL with the MSVC C++ ABI, so that the
# host's virtual-table positions hold (one slot for the virtual destructor, thiscall members).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(ORVANT_TARGET_TRIPLE i686-pc-windows-msvc)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${ORVANT_TARGET_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${ORVANT_TARGET_TRIPLE})

find_program(ORVANT_LLD_LINK NAMES lld-link lld-link-14 REQUIRED)
find_program(ORVANT_LLVM_RC NAMES llvm-rc llvm-rc-14 REQUIRED)
find_program(ORVANT_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 REQUIRED)

# No C runtime start-up is linked, so the compiler checks must not link an executable.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# Windows and C runtime headers come from Wine's development files; MinGW's headers do not
# compile in MSVC mode.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-resource-dir
                OUTPUT_VARIABLE ORVANT_CLANG_RESOURCE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE)
find_path(ORVANT_WINE_INCLUDE_DIR NAMES windows/windows.h
          PATHS /usr/include/wine/wine /usr/include/i386-linux-gnu/wine/wine NO_DEFAULT_PATH
          REQUIRED)

# SSE2 for every double operation: the x87 stack would round according to the caller's FPU
# control word and the real module would not compute the same bits as the native build.
set(ORVANT_WINDOWS_FLAGS
    "-nostdinc -isystem ${CMAKE_CURRENT_LIST_DIR}/../../services/windows/cxx -isystem ${ORVANT_CLANG_RESOURCE_DIR}/include -isystem ${ORVANT_WINE_INCLUDE_DIR}/msvcrt -isystem ${ORVANT_WINE_INCLUDE_DIR}/windows -fno-ms-extensions -msse2 -mfpmath=sse -fno-exceptions -fno-rtti -D_WIN32_WINNT=0x0501 -DWIN32_LEAN_AND_MEAN")
set(CMAKE_C_FLAGS_INIT "${ORVANT_WINDOWS_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${ORVANT_WINDOWS_FLAGS}")

# Archives of COFF objects need an index that lld-link can read.
find_program(CMAKE_AR NAMES llvm-ar llvm-ar-14 REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib llvm-ranlib-14 REQUIRED)
