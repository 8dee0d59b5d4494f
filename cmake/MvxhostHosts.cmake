# Which hosts run the real module on this machine, decided when configuring by
# scripts/detect-x86-32.sh (ORVANT_X86_32=native or qemu overrides it): where the machine runs
# 32-bit x86 code, the Linux mvxhost natively and mvxhost.exe under Wine; where it does not, the
# Linux mvxhost under qemu-i386-static alone, as Wine does not start under qemu.
#
# Set ORVANT_WINDOWS_BUILD to the windows build folder (tools/mvxhost, tools/mvxhost.exe,
# wine-prefix) before including this. It gives:
#   MVXHOST_LINUX_COMMAND     the Linux mvxhost, as a command list
#   MVXHOST_LINUX_LABEL       "Linux mvxhost (natively)" or "Linux mvxhost (under qemu-i386-static)"
#   MVXHOST_WINE_RUNS         whether Wine runs here; then MVXHOST_WINE, MVXHOST_WINEBOOT,
#                             MVXHOST_WINESERVER and MVXHOST_WINE_ENVIRONMENT (the build's prefix)
#   MVXHOST_WINE_NOT_RUN      where it does not, why ("this machine runs no 32-bit x86 code")
#   MVXHOST_WINE_LABEL        "Wine", or "Wine: not run: WHY"
#   orvant_wine_test()        a test that needs Wine: run where Wine runs, else skipped with why
# and writes the same rule into ${CMAKE_BINARY_DIR}/tools for scripts, Python and Node:
#   run-mvxhost               the Linux mvxhost with the arguments given
#   run-wine                  wine with the arguments given, in the build's prefix; where Wine
#                             does not run, it says why and exits 77
#   real-module-hosts         "Linux mvxhost: natively" and "Wine: runs" (or "Wine: not run: WHY")
# Every test of a host carries its label, so that ctest's label summary says which host ran what.

execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/detect-x86-32.sh
                RESULT_VARIABLE detect_failed OUTPUT_VARIABLE detected ERROR_VARIABLE detect_error)
if(detect_failed)
    message(FATAL_ERROR "scripts/detect-x86-32.sh failed: ${detect_error}")
endif()
string(REGEX MATCH "^(native|qemu)\n([^\n]+)\n$" detected_lines "${detected}")
if(NOT detected_lines)
    message(FATAL_ERROR "scripts/detect-x86-32.sh printed \"${detected}\"")
endif()
set(ORVANT_X86_32 ${CMAKE_MATCH_1})
set(ORVANT_X86_32_WHY "${CMAKE_MATCH_2}")

set(MVXHOST_LINUX ${ORVANT_WINDOWS_BUILD}/tools/mvxhost)
if(ORVANT_X86_32 STREQUAL "native")
    set(MVXHOST_LINUX_COMMAND ${MVXHOST_LINUX})
    set(MVXHOST_LINUX_HOW "natively")
    set(MVXHOST_WINE_RUNS ON)
    find_program(MVXHOST_WINE wine REQUIRED)
    find_program(MVXHOST_WINEBOOT wineboot REQUIRED)
    find_program(MVXHOST_WINESERVER wineserver REQUIRED)
    set(MVXHOST_WINE_ENVIRONMENT
        WINEPREFIX=${ORVANT_WINDOWS_BUILD}/wine-prefix
        WINEDEBUG=-all
        WINEDLLOVERRIDES=mscoree,mshtml=
    )
    set(MVXHOST_WINE_LABEL "Wine")
else()
    find_program(MVXHOST_QEMU qemu-i386-static REQUIRED)
    set(MVXHOST_LINUX_COMMAND ${MVXHOST_QEMU} ${MVXHOST_LINUX})
    set(MVXHOST_LINUX_HOW "under qemu-i386-static")
    set(MVXHOST_WINE_RUNS OFF)
    set(MVXHOST_WINE_NOT_RUN "${ORVANT_X86_32_WHY}")
    set(MVXHOST_WINE_LABEL "Wine: not run: ${MVXHOST_WINE_NOT_RUN}")
endif()
set(MVXHOST_LINUX_LABEL "Linux mvxhost (${MVXHOST_LINUX_HOW})")

# The text as one word for /bin/sh.
function(mvxhost_shell_word text out)
    string(REPLACE "'" "'\\''" text "${text}")
    set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# Writes the file only when its text changes, so that a new configure leaves it as it was.
function(mvxhost_write_file file content)
    if(EXISTS ${file})
        file(READ ${file} old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE ${file} "${content}")
endfunction()

function(mvxhost_write_launcher name content)
    set(file ${CMAKE_BINARY_DIR}/tools/${name})
    mvxhost_write_file(${file} "${content}")
    file(CHMOD ${file} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                   WORLD_READ WORLD_EXECUTE)
endfunction()

set(MVXHOST_LAUNCHERS ${CMAKE_BINARY_DIR}/tools)
set(launcher_head "#!/bin/sh\n# Written by cmake/MvxhostHosts.cmake when configuring; do not edit.\n")
set(command_words)
foreach(word IN LISTS MVXHOST_LINUX_COMMAND)
    mvxhost_shell_word("${word}" quoted)
    string(APPEND command_words " ${quoted}")
endforeach()
mvxhost_shell_word("${MVXHOST_LINUX}" program)
mvxhost_write_launcher(run-mvxhost "${launcher_head}\
# The Linux mvxhost, ${MVXHOST_LINUX_HOW}.
program=${program}
if [ ! -f \"$program\" ]; then
    echo \"$program is missing: build the windows preset first\" >&2
    exit 127
fi
exec${command_words} \"$@\"
")
if(MVXHOST_WINE_RUNS)
    set(exports)
    set(names)
    foreach(setting IN LISTS MVXHOST_WINE_ENVIRONMENT)
        string(REGEX MATCH "^([A-Z]+)=(.*)$" assignment "${setting}")
        mvxhost_shell_word("${CMAKE_MATCH_2}" value)
        string(APPEND exports "${CMAKE_MATCH_1}=${value}\n")
        string(APPEND names " ${CMAKE_MATCH_1}")
    endforeach()
    mvxhost_shell_word("${MVXHOST_WINE}" wine)
    mvxhost_write_launcher(run-wine "${launcher_head}\
# Wine in the windows build's prefix.
${exports}export${names}
exec ${wine} \"$@\"
")
    set(wine_line "Wine: runs")
else()
    mvxhost_shell_word("${MVXHOST_WINE_LABEL}" why)
    mvxhost_write_launcher(run-wine "${launcher_head}\
echo ${why} >&2
exit 77
")
    set(wine_line "${MVXHOST_WINE_LABEL}")
endif()
mvxhost_write_file(${CMAKE_BINARY_DIR}/tools/real-module-hosts
                   "Linux mvxhost: ${MVXHOST_LINUX_HOW}\n${wine_line}\n")
message(STATUS "Real module: ${MVXHOST_LINUX_LABEL}; ${wine_line}")

# orvant_wine_test(<name> COMMAND <command>... [LINUX] [FIXTURE <fixture>] [TIMEOUT <seconds>]
#                  [WORKING_DIRECTORY <folder>] [ENVIRONMENT <NAME=VALUE>...])
# A test that runs mvxhost.exe under Wine (and, with LINUX, the Linux mvxhost too), in the
# build's prefix, after the fixture that makes it. Where Wine does not run, the test is still
# listed: it runs the Wine launcher, which says why, and ctest reports it skipped.
function(orvant_wine_test name)
    cmake_parse_arguments(PARSE_ARGV 1 WINE_TEST "LINUX" "FIXTURE;TIMEOUT;WORKING_DIRECTORY"
                          "COMMAND;ENVIRONMENT")
    if(NOT MVXHOST_WINE_RUNS)
        add_test(NAME ${name} COMMAND ${MVXHOST_LAUNCHERS}/run-wine)
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 LABELS "${MVXHOST_WINE_LABEL}")
        return()
    endif()
    if(NOT WINE_TEST_WORKING_DIRECTORY)
        set(WINE_TEST_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    add_test(NAME ${name} COMMAND ${WINE_TEST_COMMAND}
             WORKING_DIRECTORY ${WINE_TEST_WORKING_DIRECTORY})
    set(labels "${MVXHOST_WINE_LABEL}")
    if(WINE_TEST_LINUX)
        list(APPEND labels "${MVXHOST_LINUX_LABEL}")
    endif()
    if(NOT WINE_TEST_TIMEOUT)
        set(WINE_TEST_TIMEOUT 600)
    endif()
    set(environment ${MVXHOST_WINE_ENVIRONMENT} ${WINE_TEST_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "${environment}"
        LABELS "${labels}"
        TIMEOUT ${WINE_TEST_TIMEOUT})
    if(WINE_TEST_FIXTURE)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${WINE_TEST_FIXTURE})
    endif()
endfunction()
