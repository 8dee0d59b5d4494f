# Cross settings for the browser preview: WebAssembly from clang 14 with Debian's wasi-libc and
# libc++, which clang finds by itself. No exceptions, no RTTI, as in the real module.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

set(ORVANT_TARGET_TRIPLE wasm32-wasi)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${ORVANT_TARGET_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${ORVANT_TARGET_TRIPLE})

# The compiler checks link no program: a reactor module has no main.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_C_FLAGS_INIT "-fno-exceptions")
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")

find_program(CMAKE_AR NAMES llvm-ar llvm-ar-14 REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib llvm-ranlib-14 REQUIRED)
