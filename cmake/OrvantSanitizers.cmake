# Sanitized native builds, for the quality gates: ORVANT_SANITIZE names the clang sanitizers that
# every target of ours is compiled and linked with; ORVANT_BUILD_FUZZERS adds the libFuzzer
# targets under tests/fuzz, with the module's code instrumented for coverage.
set(ORVANT_SANITIZE "" CACHE STRING "Sanitizers for a native clang build, e.g. address,undefined")
option(ORVANT_BUILD_FUZZERS "Build the libFuzzer targets (clang, native)" OFF)

if(NOT ORVANT_SANITIZE AND NOT ORVANT_BUILD_FUZZERS)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR ORVANT_WINDOWS_MODULE)
    message(FATAL_ERROR "ORVANT_SANITIZE and ORVANT_BUILD_FUZZERS need a native clang build")
endif()

if(ORVANT_SANITIZE)
    # Any finding ends the program, so that it fails its test.
    add_compile_options(-fsanitize=${ORVANT_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORVANT_SANITIZE})
    # Clang links the sanitizer runtime into executables only. The native module is a shared
    # library linked with --no-undefined, so it names the runtime's shared form; no program of
    # these builds loads it.
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -shared-libsan")
endif()

if(ORVANT_BUILD_FUZZERS)
    # Coverage feedback for the fuzzers from all of our code; libFuzzer itself is linked only into
    # the fuzz targets.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
