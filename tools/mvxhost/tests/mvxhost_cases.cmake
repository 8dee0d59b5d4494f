# mvxhost's test cases, beside their data in this folder.
# add_mvxhost_case and its rows, the Wine cases, the message table, the pictures, the guide's
# checks and the two hosts held to the same bytes. Included from tools/CMakeLists.txt, which
# builds mvxhost and its test libraries and finds the hosts.
set(MVXHOST_MODULE $<TARGET_FILE:orvant-circular>)

# A Wine prefix of the build folder's own, made once before the tests that run mvxhost.exe.
if(MVXHOST_WINE_RUNS)
    add_test(NAME mvxhost.wine_prefix
             COMMAND sh -c "\"${MVXHOST_WINEBOOT}\" -i && \"${MVXHOST_WINESERVER}\" -w")
    set_tests_properties(mvxhost.wine_prefix PROPERTIES
        ENVIRONMENT "${MVXHOST_WINE_ENVIRONMENT}"
        FIXTURES_SETUP mvxhost_wine
        LABELS "${MVXHOST_WINE_LABEL}"
        TIMEOUT 300)
endif()

# add_mvxhost_case(<name> ARGS <mvxhost arguments>... [HOSTS linux|wine...] [EXIT <code>]
#                  [STDOUT <regex>...] [ERROR_LINE] [ABSENT <file>...]
#                  [OUTPUT <file> GOLDEN <file>] [SAME <file> <file>] [WORDS <text>...]
#                  [CSV_ONLY] [PICTURE <svg> <check_picture.py arguments>...])
# Runs mvxhost and checks what it did: the Linux mvxhost by default (mvxhost.NAME), mvxhost.exe
# under Wine in the build folder's prefix for HOSTS wine (mvxhost.wine.NAME).
set(MVXHOST_TESTS ${CMAKE_CURRENT_LIST_DIR})
set(MVXHOST_OUT ${CMAKE_BINARY_DIR}/tools/test-output)
file(MAKE_DIRECTORY ${MVXHOST_OUT})
# check_picture.py has xmllint parse every picture.
find_program(MVXHOST_XMLLINT xmllint REQUIRED)
find_program(MVXHOST_PYTHON python3 REQUIRED)
function(add_mvxhost_case name)
    cmake_parse_arguments(PARSE_ARGV 1 CASE "ERROR_LINE;CSV_ONLY" "EXIT;OUTPUT;GOLDEN"
                          "ARGS;HOSTS;STDOUT;ABSENT;SAME;WORDS;PICTURE")
    if(NOT DEFINED CASE_EXIT)
        set(CASE_EXIT 0)
    endif()
    if(NOT CASE_HOSTS)
        set(CASE_HOSTS linux)
    endif()
    string(JOIN "|" stdout ${CASE_STDOUT})
    string(JOIN "|" absent ${CASE_ABSENT})
    string(JOIN "|" same ${CASE_SAME})
    string(JOIN "|" words ${CASE_WORDS})
    string(JOIN "|" picture ${CASE_PICTURE})
    foreach(host IN LISTS CASE_HOSTS)
        if(host STREQUAL "linux")
            string(JOIN "|" command ${MVXHOST_LINUX_COMMAND} ${CASE_ARGS})
        else()
            string(JOIN "|" command ${MVXHOST_WINE} ${MVXHOST_EXE} ${CASE_ARGS})
        endif()
        set(test_command ${CMAKE_COMMAND} "-DCOMMAND=${command}" -DEXPECT_EXIT=${CASE_EXIT}
            "-DEXPECT_STDOUT=${stdout}" -DERROR_LINE=${CASE_ERROR_LINE} "-DABSENT=${absent}"
            "-DOUTPUT=${CASE_OUTPUT}" "-DGOLDEN=${CASE_GOLDEN}" "-DSAME=${same}" "-DWORDS=${words}"
            -DCSV_ONLY=${CASE_CSV_ONLY} -DPYTHON=${MVXHOST_PYTHON} "-DPICTURE=${picture}"
            -P ${MVXHOST_TESTS}/run_case.cmake)
        if(host STREQUAL "linux")
            add_test(NAME mvxhost.${name} COMMAND ${test_command})
            set_tests_properties(mvxhost.${name} PROPERTIES
                LABELS "${MVXHOST_LINUX_LABEL}" TIMEOUT 600)
        elseif(host STREQUAL "wine")
            orvant_wine_test(mvxhost.wine.${name} FIXTURE mvxhost_wine COMMAND ${test_command})
        else()
            message(FATAL_ERROR "add_mvxhost_case(${name}): no host named ${host}")
        endif()
    endforeach()
endfunction()

# The binary-contract suite on the built module, on both hosts: Windows' own loader under Wine
# shows what the Linux mvxhost's mapping of the module could hide.
add_mvxhost_case(validate ARGS validate ${MVXHOST_MODULE} HOSTS linux wine
    STDOUT "\n[0-9]+ passed, 0 failed\n")
# The suite itself: on a module with planted faults it must fail, name each
# fault, survive the crash and still print its summary.
add_mvxhost_case(validate_reports_faults ARGS validate ${CMAKE_BINARY_DIR}/tools/faulty-movement.mvx
    HOSTS linux wine
    EXIT 1
    STDOUT "\nFAIL GetNumberOfMvts returns 1 on every call: call 1 is 2, expected 1"
           "\nFAIL positions left at their defaults[^\n]*: MvtBase position 16 left 2 argument words on the stack"
           "\nFAIL AcceptsCode[^\n]*: MvtBase AcceptsCode crashed \\(exception 0xC0000005 at 0x[0-9A-F]+\\)"
           "\nFAIL Save writes exactly 41 bytes between guard bytes: MvtBase Save crashed[^\n]*guard byte 41 was written"
           "\nok  CreateMvt refuses every identifier one byte away from 0x314C5054\n"
           "\n[0-9]+ passed, [1-9][0-9]* failed\n")
# The suites on a module of another kind: the line movement passes the contract suite at every
# level; the reports parse and agree with the summary; --only, --skip and --list choose what they
# say; a planted random failure replays alone from the line it prints.
add_test(NAME mvxhost.validate_suites
         COMMAND ${MVXHOST_PYTHON} ${MVXHOST_TESTS}/validate_suites.py
                 --tools ${CMAKE_BINARY_DIR}/tools ${MVXHOST_LAUNCHERS}/run-mvxhost)
set_tests_properties(mvxhost.validate_suites PROPERTIES LABELS "${MVXHOST_LINUX_LABEL}" TIMEOUT 600)
orvant_wine_test(mvxhost.wine.validate_suites FIXTURE mvxhost_wine
    COMMAND ${MVXHOST_PYTHON} ${MVXHOST_TESTS}/validate_suites.py
            --tools ${CMAKE_BINARY_DIR}/tools ${MVXHOST_LAUNCHERS}/run-wine ${MVXHOST_EXE})
# The Linux mvxhost provides the module's imports itself: any other is refused by name before
# the module is called.
add_mvxhost_case(foreign_import ARGS info ${CMAKE_BINARY_DIR}/tools/foreign-import.dll
    EXIT 2 ERROR_LINE
    WORDS "the module imports GetTickCount from kernel32.dll, which this host does not provide")

# info: the catalogue, the version block and the sheet as an author sees it.
add_mvxhost_case(info ARGS info ${MVXHOST_MODULE}
    STDOUT "\n  movements: 1\n" "\n  name: \"Circular movement\"\n"
           "\n  identifier: 0x314C5054 \"TPL1\"\n" "\n  icon: 32 x 32, 8 bits per pixel\n"
           "\n  file version: 1.0.0.1\n" "\n    SpecialBuild: \"00000001\"\n"
           "\nProperty sheet \\(16 rows\\)\n  General Properties\n"
           "\n    Angular Velocity: 180 \\(number, -16000 to 16000\\) \\[--set angularVelocity\\]\n"
           "\n    On Completion: 0 \\(Stop\\) \\(list: 0 Stop, 1 Reset, 2 Reverse spiral velocity, 3 Reverse movement\\)"
           "\n    Version: \"1.0\" \\(text, read-only\\)\n")
# run: where the completion action showed, told from the module's read-backs.
add_mvxhost_case(run_marks_reversals
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=100 --set onCompletion=reverse-spiral --steps 480
    STDOUT "; spiral reversed at step 226 \\(200, -300\\) at 3.77 seconds; spiral reversed at step 475 \\(199, 205\\) at 7.92 seconds")
add_mvxhost_case(run_marks_stop
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=100 --steps 230
    STDOUT "^230 steps \\(3.83 seconds at 60 frames per second\\), 226 moving, last position \\(200, -300\\); stopped at step 226 \\(200, -300\\) at 3.77 seconds\n")
add_mvxhost_case(run_marks_resets
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=100 --set onCompletion=reset --steps 500
    STDOUT "; reset at step 226 \\(200, -300\\) at 3.77 seconds; reset at step 452 \\(200, -300\\) at 7.53 seconds\n")

# run on the default settings.
add_mvxhost_case(run_default_csv ARGS run ${MVXHOST_MODULE} --steps 101 --csv ${MVXHOST_OUT}/default.csv
    OUTPUT ${MVXHOST_OUT}/default.csv GOLDEN ${MVXHOST_TESTS}/default-101-steps.csv)
add_mvxhost_case(run_svg
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=100 --set onCompletion=reverse-spiral --steps 600
         --svg ${MVXHOST_OUT}/spiral.svg
    PICTURE ${MVXHOST_OUT}/spiral.svg --actions 0)
add_mvxhost_case(run_save_then_record
    ARGS run ${MVXHOST_MODULE} --set radius=4294967295 --set centreX=-1 --set moveAtStart=off
         --set spiralVelocity=100 --steps 0 --save ${MVXHOST_OUT}/changed.rec)
add_mvxhost_case(run_record_then_save
    ARGS run ${MVXHOST_MODULE} --record ${MVXHOST_OUT}/changed.rec --steps 3 --csv -
         --save ${MVXHOST_OUT}/changed-again.rec
    STDOUT "\n3,0,0,0\n"
    SAME ${MVXHOST_OUT}/changed.rec ${MVXHOST_OUT}/changed-again.rec)
set_tests_properties(mvxhost.run_record_then_save PROPERTIES DEPENDS mvxhost.run_save_then_record)
add_mvxhost_case(run_actions
    ARGS run ${MVXHOST_MODULE} --steps 3 --csv - --action 2349:100@2 --action 2345:0@3
    STDOUT "\n1,250,200,1\n2,299,193,1\n3,99,187,1\n")

# The host's controls, each against what the module does when called by position: a move of
# the object shifts the centre so that the next Move places the object there (or one pixel
# nearer 0, the truncations taken), a stop holds it until one start, a reverse retraces the
# last step, a reset brings back the start.
add_mvxhost_case(control_set_position
    ARGS run ${MVXHOST_MODULE} --set radius=100 --steps 2 --csv - --action setPosition:350:250@1
    STDOUT "\n1,350,250,1\n")
add_mvxhost_case(control_set_position_at_45_degrees
    ARGS run ${MVXHOST_MODULE} --set radius=100 --set startAngle=45 --steps 1 --csv -
         --action setPosition:300:300@1
    STDOUT "\n1,299,299,1\n")
add_mvxhost_case(control_set_x_then_y
    ARGS run ${MVXHOST_MODULE} --set radius=100 --steps 3 --csv - --action setXPosition:350@2
         --action setYPosition:250@3
    STDOUT "\n1,300,200,1\n2,349,193,1\n3,349,249,1\n")
add_mvxhost_case(control_stop_twice_start_once
    ARGS run ${MVXHOST_MODULE} --steps 4 --csv - --action stop@2 --action stop@2 --action start@3
    STDOUT "\n1,250,200,1\n2,250,200,0\n3,249,196,1\n4,249,193,1\n")
add_mvxhost_case(control_reverse
    ARGS run ${MVXHOST_MODULE} --steps 4 --csv - --action reverse@3
    STDOUT "\n2,249,196,1\n3,249,193,1\n4,249,196,1\n")
add_mvxhost_case(control_reset
    ARGS run ${MVXHOST_MODULE} --steps 6 --csv - --action reset@5
    STDOUT "\n4,249,190,1\n5,250,200,1\n6,249,196,1\n")
# The speed: set to 13, the object's speed reads 13, the angular velocity 12 (its step in
# radians, read back in whole degrees per 50 steps, truncated).
add_mvxhost_case(control_speed
    ARGS run ${MVXHOST_MODULE} --steps 3 --action setSpeed:13@2 --action getSpeed@2
         --action getAngularVelocity@2
    STDOUT "^step 2 at 0.02 seconds: setSpeed 13; getSpeed reads 13 degrees per 50 steps; the object turns 0.26 degrees per step, as set\n"
           "\nstep 2 at 0.02 seconds: getSpeed returned 13: 13 degrees per 50 steps, the speed as last set"
           "\nstep 2 at 0.02 seconds: getAngularVelocity \\(2356\\) returned 12: ")
# A stop or a start right after the completion stopped the movement: still stopped there (told
# on a replay, as the next Move no longer can); a stop after a moving step is no completion.
add_mvxhost_case(control_start_after_completion_stop
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=100 --steps 230 --action start@227
    STDOUT "; stopped at step 226 \\(200, -300\\) at 3.77 seconds; stopped at step 227 ")
add_mvxhost_case(control_stop_after_completion_stop
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=100 --steps 230 --action stop@227
    STDOUT "\n230 steps \\(3.83 seconds at 60 frames per second\\), 226 moving, last position \\(200, -300\\); stopped at step 226 \\(200, -300\\) at 3.77 seconds\n$")
add_mvxhost_case(control_stop_is_no_completion
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=100 --steps 230 --action stop@100
         --action start@101
    STDOUT "\n230 steps \\(3.83 seconds at 60 frames per second\\), 226 moving, last position \\(200, -300\\); stopped at step 227 \\(200, -300\\) at 3.78 seconds\n$")
# The same events from a scenario file, one a line.
add_mvxhost_case(run_scenario_file
    ARGS run ${MVXHOST_MODULE} --scenario ${MVXHOST_TESTS}/scenarios/stop-start-move.txt
    STDOUT "^step 50 at 0.82 seconds: stop\nstep 80 at 1.32 seconds: start\nstep 90 at 1.48 seconds: setPosition \\(300, 300\\)\n100 steps \\(1.67 seconds at 60 frames per second\\), 70 moving, last position \\(323, 319\\)\n$")

# bench: that it runs and prints its table on tiny populations; no timing is checked.
add_mvxhost_case(bench ARGS bench ${MVXHOST_MODULE} --objects 1 --objects 16 --rounds 3
    STDOUT "\n  objects +passes +Move +floor +Move/floor +quartiles\n"
           "\n +1 +1048576 +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ - [0-9.]+\n"
           "\n +16 +65536 +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+ - [0-9.]+\n")
add_mvxhost_case(error_bench_no_objects ARGS bench ${MVXHOST_MODULE} --objects 0 EXIT 2 ERROR_LINE)

# Each error: exit code 2, one error line, nothing written.
set(MVXHOST_NOT_WRITTEN ${MVXHOST_OUT}/never.csv ${MVXHOST_OUT}/never.svg ${MVXHOST_OUT}/never.rec)
set(MVXHOST_OUTPUTS --csv ${MVXHOST_OUT}/never.csv --svg ${MVXHOST_OUT}/never.svg
                    --save ${MVXHOST_OUT}/never.rec)
function(add_mvxhost_error name)
    add_mvxhost_case(error_${name} ARGS ${ARGN} ${MVXHOST_OUTPUTS} EXIT 2 ERROR_LINE
                     ABSENT ${MVXHOST_NOT_WRITTEN})
endfunction()
add_mvxhost_error(missing_module run ${MVXHOST_OUT}/no-such-module.mvx)
add_mvxhost_error(not_a_library run ${MVXHOST_TESTS}/default-101-steps.csv)
add_mvxhost_error(no_exports run ${CMAKE_BINARY_DIR}/tools/not-a-movement.dll)
add_mvxhost_error(record_too_short run ${MVXHOST_MODULE} --record ${MVXHOST_TESTS}/records/short-40-bytes.rec)
add_mvxhost_error(record_version_1 run ${MVXHOST_MODULE} --record ${MVXHOST_TESTS}/records/version-1.rec)
add_mvxhost_error(record_missing run ${MVXHOST_MODULE} --record ${MVXHOST_OUT}/no-such-record.rec)
add_mvxhost_error(unknown_property run ${MVXHOST_MODULE} --set speed=3)
add_mvxhost_error(malformed_value run ${MVXHOST_MODULE} --set radius=12x)
add_mvxhost_error(value_out_of_range run ${MVXHOST_MODULE} --set centreX=2147483648)
add_mvxhost_error(malformed_steps run ${MVXHOST_MODULE} --steps ten)
add_mvxhost_error(malformed_action run ${MVXHOST_MODULE} --action 2345:x@1)
add_mvxhost_error(action_after_last_step run ${MVXHOST_MODULE} --steps 5 --action 2349:10@6)
# A formation's refusals: nothing is written.
add_mvxhost_error(no_objects run ${MVXHOST_MODULE} --objects 0)
add_mvxhost_error(sixty_five_objects run ${MVXHOST_MODULE} --objects 65)
add_mvxhost_error(objects_not_a_number run ${MVXHOST_MODULE} --objects eight)
add_mvxhost_error(target_past_objects run ${MVXHOST_MODULE} --objects 8 --action "stop@50#9")
add_mvxhost_error(setting_of_no_object run ${MVXHOST_MODULE} --objects 8 --set 9:radius=120)
add_mvxhost_error(spread_over_no_arc run ${MVXHOST_MODULE} --objects 8 --spread 90:90)
# A file that cannot be written comes last: the ones made before it are taken back.
add_mvxhost_case(error_unwritable_output
    ARGS run ${MVXHOST_MODULE} --csv ${MVXHOST_OUT}/never.csv --svg ${MVXHOST_OUT}/never.svg
         --save ${MVXHOST_OUT}/no-such-folder/never.rec
    EXIT 2 ERROR_LINE
    ABSENT ${MVXHOST_OUT}/never.csv ${MVXHOST_OUT}/never.svg ${MVXHOST_OUT}/never.csv.mvxhost-partial
           ${MVXHOST_OUT}/never.svg.mvxhost-partial)
add_mvxhost_case(error_info_missing_module ARGS info ${MVXHOST_OUT}/no-such-module.mvx EXIT 2 ERROR_LINE)
add_mvxhost_case(error_validate_missing_module ARGS validate ${MVXHOST_OUT}/no-such-module.mvx
    EXIT 2 ERROR_LINE)
add_mvxhost_case(validate_no_exports ARGS validate ${CMAKE_BINARY_DIR}/tools/not-a-movement.dll
    EXIT 1 STDOUT "FAIL load the module[^\n]*: [^\n]*has no export" "\n0 passed, [1-9][0-9]* failed\n")

# What an author is told: one row per command line, with its exit code and the
# words its message (standard output and standard error) must hold. Columns
# are separated by "|": name | exit code | the command line after mvxhost |
# words... (a CMake list: no ";" in a row). @MODULE@, @OUT@ and @TESTS@ stand
# for the built module, the test output folder and the test sources.
set(MVXHOST_MESSAGES
    "help_short | 0 | -h | usage: mvxhost | --csv-detail FILE | (default 100) | centreX 200 | Exit codes | --scenario FILE | --record-hex HEX | setPosition:X:Y@STEP | [--fps N] [--want-turn SECONDS] | --fps N              frames per second | --want-turn SECONDS | --want-spiral FROM:TO:SECONDS"
    "help_long | 0 | --help | usage: mvxhost | default 20060618"
    "help_time_rule | 0 | help | --steps 8s is 480 steps at 60 fps | done before the first Move that starts at or after it | stop@2.5s is stop@151 at 60 fps | time between two steps is refused"
    "run_in_seconds | 0 | run @MODULE@ --steps 8s --action stop@2.5s --fps 30 | step 76 at 2.5 seconds: stop | 240 steps (8 seconds at 30 frames per second)"
    "scenario_file_in_seconds | 0 | run @MODULE@ --scenario @TESTS@/scenarios/stop-start-seconds.txt --steps 6s --fps 30 | step 76 at 2.5 seconds: stop | step 121 at 4 seconds: start | step 151 at 5 seconds: setSpeed 300 | 180 steps (6 seconds at 30 frames per second)"
    "unknown_name_nearest | 2 | run @MODULE@ --action stpo@50 | unknown action name | (did you mean stop?)"
    "formation_target_past | 2 | run @MODULE@ --objects 8 --action stop@50#9 | is for object 9, but the formation has 8 objects"
    "formation_setting_of_no_object | 2 | run @MODULE@ --objects 2 --set 3:radius=120 | a setting of object 3 (radius), but the formation has 2 objects"
    "formation_no_arc | 2 | run @MODULE@ --objects 8 --spread 90:90 | spreads over an arc of 0 degrees"
    "formation_count | 2 | run @MODULE@ --objects 65 | --objects: the number of objects"
    "ticks_zero | 2 | run @MODULE@ --svg @OUT@/ticks.svg --ticks 0 | --ticks: a tick every 0 steps marks nothing"
    "ticks_between_steps | 2 | run @MODULE@ --svg @OUT@/ticks.svg --fps 30 --ticks 0.01s | --ticks: | between two steps"
    "ticks_without_picture | 2 | run @MODULE@ --ticks 1s | --ticks marks the picture's trail: give --svg FILE too"
    "formation_spread_said | 0 | info @MODULE@ --objects 7 --spread 0:360 | Starting Angles 0, 51, 103, 154, 206, 257, 309 | gaps of 51 and 52 degrees"
    "help_word | 0 | help | usage: mvxhost"
    "help_after_command | 0 | run --help | usage: mvxhost"
    "help_after_options | 0 | run @MODULE@ --steps 5 -h | usage: mvxhost"
    "help_info | 0 | info @MODULE@ -h | usage: mvxhost"
    "unknown_command | 2 | frobnicate | unknown command: frobnicate"
    "info_without_module | 2 | info | info needs a module path"
    "info_units | 0 | info @MODULE@ | unit: degrees per 50 steps | 180 turns 3.6 degrees per step, one turn in 100 steps, 1.67 seconds at 60 frames per second, anticlockwise on screen | the host steps each object once per frame | unit: pixels per 50 steps | 0: no spiral | angle 0 points right | a positive angular velocity turns anticlockwise on screen"
    "info_action_codes | 0 | info @MODULE@ | 2345 setCentreX | 2349 setRadius           parameter in pixels: a negative value is taken as 0 | getRadius reads it back | 2353 setOnCompletion     parameter: a completion action, 0 to 3 | any other value is refused and changes nothing | 2357 getAngle            returns degrees, truncated toward zero | 2361 getMaxSpiralRadius | any other code returns 0"
    "info_record | 0 | info @MODULE@ --record @OUT@/changed.rec | values from record | Radius: 4294967295 | Centre X: -1 | Move at Start: not checked | 100 grows the radius by 2 pixels per step, 120 pixels per second at 60 frames per second, 200 pixels per turn | offset 9, 4 bytes: radius 4294967295, unsigned: FF FF FF FF | offset 1, 4 bytes: centreX -1, signed: FF FF FF FF | radius 4294967295 (the 32 bits of -1) is outside the range the host's sheet allows for Radius, 0 to 16000"
    "info_set | 0 | info @MODULE@ --set angularVelocity=-150 --fps 60 | values from --set angularVelocity=-150 | -150 turns 3 degrees per step, one turn in 120 steps, 2 seconds at 60 frames per second, clockwise on screen | offset 33, 4 bytes: angularVelocity -150, signed: 6A FF FF FF"
    "info_set_after_record | 0 | info @MODULE@ --record @OUT@/changed.rec --set moveAtStart=on --fps 50 | changed.rec and --set moveAtStart=on | Move at Start: checked | 2 pixels per step, 100 pixels per second at 50 frames per second | band's edge: the radius goes above the maximum 500 at step 1, 0.02 seconds at 50 frames per second"
    "info_set_outside_sheet | 0 | info @MODULE@ --set radius=-1 --set angularVelocity=36000 | radius 4294967295 (the 32 bits of -1) is outside the range the host's sheet allows for Radius, 0 to 16000 | angularVelocity 36000 is outside the range | more than half a turn per step, so it seems to stand still"
    "info_band_edge | 0 | info @MODULE@ --set spiralVelocity=20 --set maxSpiralRadius=150 --set onCompletion=stop | band's edge: the radius goes above the maximum 150 at step 250, 4.17 seconds at 60 frames per second, found by running the module | then Stop"
    "info_band_edge_inward | 0 | info @MODULE@ --set spiralVelocity=-100 --set onCompletion=7 --set moveAtStart=off | band's edge: the radius goes below the minimum 5 at step 23, 0.38 seconds at 60 frames per second, found by running the module (counted from a Start: the movement starts stopped) | then nothing (onCompletion 7 is no completion action)"
    "info_no_band_edge | 0 | info @MODULE@ --set spiralVelocity=1 --set radius=0 --set minSpiralRadius=0 --set maxSpiralRadius=30000 | band's edge: not reached within 1000000 steps"
    "info_one_of_a_unit | 0 | info @MODULE@ --set angularVelocity=-50 --set spiralVelocity=50 --fps 1 | -50 turns 1 degree per step, one turn in 360 steps, 360 seconds (6 minutes) at 1 frame per second, clockwise on screen | 50 grows the radius by 1 pixel per step, 1 pixel per second at 1 frame per second, 360 pixels per turn | the times here are at 1 frame per second"
    "action_one_of_a_unit | 0 | run @MODULE@ --action setAngularVelocity:50@2 --action setRadius:1@3 --action getRadius@4 | getAngularVelocity reads 50 degrees per 50 steps | the object turns 1 degree per step, as set | getRadius (2358) returned 1: 1 pixel as read back"
    "info_want_turn | 0 | info @MODULE@ --want-turn -2 --fps 60 | Angular Velocity for --want-turn: One clockwise turn in 2 seconds at 60 frames per second: type -150"
    "info_want_turn_between | 0 | info @MODULE@ --want-turn 7 | needs 42.8571, and the sheet takes whole values only: type 43, one turn in 6.98 seconds, or 42, one turn in 7.14 seconds"
    "info_want_turn_zero | 2 | info @MODULE@ --want-turn 0 | --want-turn takes the seconds of one turn"
    "info_record_hex | 0 | info @MODULE@ --record-hex 00c8000000c8000000320000000000000005000000f40100000300000000000000b400000000000000 --set radius=70 | values from the record of --record-hex and --set radius=70 | Radius: 70 (number | the stored flags are 0x00000003, not exactly 1"
    "info_record_hex_and_file | 2 | info @MODULE@ --record-hex 00 --record @TESTS@/records/flags-3.rec | --record and --record-hex each give the stored record: take one"
    "info_want_spiral | 0 | info @MODULE@ --want-spiral 50:150:2 | Spiral Velocity for --want-spiral: The radius from 50 to 150 in 2 seconds at 60 frames per second: start at radius 50 in the band 50 to 150, and the spiral velocity needs 41.6667 | type 42, from 50 to 150 in 1.98 seconds, or 41, from 50 to 150 in 2.03 seconds | to run it: --set radius=50 --set minSpiralRadius=50 --set maxSpiralRadius=150 --set spiralVelocity=42"
    "info_want_spiral_inwards | 0 | info @MODULE@ --want-spiral 150:50:1 --fps 50 | The radius from 150 to 50 in 1 second at 50 frames per second: start at radius 150 in the band 50 to 150, and the spiral velocity is -100 | --set spiralVelocity=-100"
    "info_want_spiral_same_radius | 2 | info @MODULE@ --want-spiral 50:50:2 | --want-spiral takes FROM:TO:SECONDS | such as 50:150:2"
    "info_set_unknown | 2 | info @MODULE@ --set speed=3 | unknown setting name"
    "info_fps_zero | 2 | info @MODULE@ --fps 0 | --fps is a whole number from 1 to 1000"
    "run_fps | 0 | run @MODULE@ --set spiralVelocity=20 --set maxSpiralRadius=150 --set onCompletion=stop --steps 300 --fps 50 | 300 steps (6 seconds at 50 frames per second), 250 moving | stopped at step 250 (50, 190) at 5 seconds"
    "run_fps_too_high | 2 | run @MODULE@ --fps 1001 | --fps is a whole number from 1 to 1000"
    "info_record_refused | 2 | info @MODULE@ --record @TESTS@/records/short-40-bytes.rec | it holds 40 bytes, version byte 0 | a stored record is 41 bytes with version byte 0"
    "record_too_short | 2 | run @MODULE@ --record @TESTS@/records/short-40-bytes.rec | it holds 40 bytes, version byte 0 | a stored record is 41 bytes with version byte 0"
    "record_version_1 | 2 | run @MODULE@ --record @TESTS@/records/version-1.rec | it holds 41 bytes, version byte 1 | a stored record is 41 bytes with version byte 0"
    "action_unknown_code | 0 | run @MODULE@ --action 9999:1@50 | 9999 is not an action code of this movement (2345 to 2361 | the module returns 0 for it and changes nothing | step 50 at 0.82 seconds: 9999 (no action code) with 1 returned 0"
    "action_by_name | 0 | run @MODULE@ --action setRadius:120@50 | step 50 at 0.82 seconds: setRadius (2349) with 120 returned 0 | getRadius reads 120 pixels"
    "action_by_number | 0 | run @MODULE@ --action 2349:120@50 | step 50 at 0.82 seconds: setRadius (2349) with 120 returned 0"
    "action_getter | 0 | run @MODULE@ --action getAngularVelocity@10 | step 10 at 0.15 seconds: getAngularVelocity (2356) returned 180: 180 degrees per 50 steps as read back, its fraction dropped toward zero"
    "action_truncated_read_back | 0 | run @MODULE@ --action setAngularVelocity:13@2 | getAngularVelocity reads 12 degrees per 50 steps (nearer zero than set: the read-back drops a fraction) | the object turns 0.26 degrees per step, as set"
    "action_negative_read_back | 0 | run @MODULE@ --action setAngle:-29@2 | getAngle reads -28 degrees (nearer zero than set: the read-back drops a fraction) | the angle is -29 degrees, as set"
    "action_negative_radius | 0 | run @MODULE@ --action setRadius:-5@4 | setRadius takes no negative pixels | the module sets 0 | getRadius reads 0 pixels"
    "action_completion_outside | 0 | run @MODULE@ --action setOnCompletion:7@3 | the module ignores 7 and keeps the completion action it has"
    "action_unknown_name | 2 | run @MODULE@ --action setRadios:1@1 | unknown action name | did you mean setRadius?"
    "info_controls | 0 | info @MODULE@ | Controls of the host | stop@STEP | setSpeed:V@STEP | setPosition:X:Y@STEP | one start undoes any number of stops"
    "setter_without_parameter | 2 | run @MODULE@ --action setRadius@2 | setRadius needs its parameter | setRadius:VALUE@STEP"
    "completion_word_unknown | 2 | run @MODULE@ --set onCompletion=bounce | bounce | stop, reset, reverse-spiral or reverse-movement | 0 to 3"
    "control_wrong_arguments | 2 | run @MODULE@ --action setPosition:300@90 | setPosition takes 2 arguments | setPosition:X:Y@STEP"
    "control_with_argument | 2 | run @MODULE@ --action stop:1@50 | stop takes no arguments | stop@STEP"
    "event_after_last_step | 2 | run @MODULE@ --steps 5 --action stop@6 | stop@6 | comes after the last step (5)"
    "scenario_bad_line | 2 | run @MODULE@ --scenario @TESTS@/scenarios/bad-line.txt | bad-line.txt line 3 | setRadius needs its parameter"
    "scenario_late_event | 2 | run @MODULE@ --steps 6 --scenario @TESTS@/scenarios/stop-start-move.txt | stop-start-move.txt line 2 | comes after the last step (6)"
    "scenario_missing | 2 | run @MODULE@ --scenario @OUT@/no-such-scenario.txt | cannot read scenario file"
    "record_hex | 0 | run @MODULE@ --record-hex 00c8000000c8000000320000000000000005000000f40100000300000000000000b400000000000000 | the stored flags are 0x00000003 | 0 moving: the movement starts stopped (its flags are 0x00000003, not exactly 1)"
    "record_hex_refused | 2 | run @MODULE@ --record-hex 00c8000000c8000000320000000000000005000000f40100000100000000000000b4000000000000 | Load refused --record-hex: it holds 40 bytes, version byte 0 | a stored record is 41 bytes with version byte 0"
    "record_hex_not_hex | 2 | run @MODULE@ --record-hex 00c80z | is no record | 82 hexadecimal digits"
    "radius_above_sheet | 0 | run @MODULE@ --set radius=20000 | radius 20000 is outside the range the host's sheet allows for Radius, 0 to 16000 | the module takes it unchanged and runs with radius 20000 | 100 steps (1.67 seconds at 60 frames per second), 100 moving"
    "radius_negative | 0 | run @MODULE@ --set radius=-10 | radius 4294967286 (the 32 bits of -10) is outside the range"
    "start_angle_360 | 0 | run @MODULE@ --set startAngle=360 | startAngle 360 is outside the range the host's sheet allows for Starting Angle, 0 to 359 | the module starts at 360 degrees, the point of 0 degrees"
    "completion_outside_list | 0 | run @MODULE@ --set onCompletion=4 --set spiralVelocity=100 --steps 300 | onCompletion 4 is none of the items the host's sheet offers for On Completion (0 Stop, 1 Reset, 2 Reverse spiral velocity, 3 Reverse movement) | the radius runs on past it"
    "band_inverted | 0 | run @MODULE@ --set minSpiralRadius=300 --set maxSpiralRadius=100 --set spiralVelocity=100 | minSpiralRadius 300 is above maxSpiralRadius 100 | applies the completion action (Stop) on every step the spiral runs | stopped at step 1"
    "radius_outside_band | 0 | run @MODULE@ --set radius=1000 --set spiralVelocity=-100 | radius 1000 lies outside the spiral band 5 to 500 | stopped at step 1 (1200, 200)"
    "flags_beyond_move_at_start | 0 | run @MODULE@ --record @TESTS@/records/flags-3.rec | the stored flags are 0x00000003, not exactly 1: the host's sheet shows Move at Start checked | 0 moving: the movement starts stopped (its flags are 0x00000003, not exactly 1)"
    "never_moves | 0 | run @MODULE@ --set moveAtStart=off | 100 steps (1.67 seconds at 60 frames per second), 0 moving: the movement starts stopped (moveAtStart off), so the object stays where the host placed it, at (0, 0)"
    "csv_detail | 0 | run @MODULE@ --steps 2 --csv-detail - | step,x,y,moving,radius,angle,angularVelocity,spiralVelocity | 1,250,200,1,50,3,180,0"
    "one_step | 0 | run @MODULE@ --steps 1 | 1 step (0.02 seconds at 60 frames per second), 1 moving"
)
foreach(row IN LISTS MVXHOST_MESSAGES)
    string(REPLACE "|" ";" fields "${row}")
    list(TRANSFORM fields STRIP)
    list(POP_FRONT fields name exit command)
    string(REPLACE "@MODULE@" "${MVXHOST_MODULE}" command "${command}")
    string(REPLACE "@OUT@" "${MVXHOST_OUT}" command "${command}")
    string(REPLACE "@TESTS@" "${MVXHOST_TESTS}" command "${command}")
    separate_arguments(command UNIX_COMMAND "${command}")
    add_mvxhost_case(message_${name} ARGS ${command} EXIT ${exit} WORDS ${fields})
endforeach()
set_tests_properties(mvxhost.message_info_record mvxhost.message_info_set_after_record
                     PROPERTIES DEPENDS mvxhost.run_save_then_record)

# With the CSV on standard output, warnings and the action lines go to standard error.
add_mvxhost_case(csv_on_terminal_alone
    ARGS run ${MVXHOST_MODULE} --steps 3 --csv - --set radius=20000 --action setRadius:100@2
         --action 9999:0@3
    CSV_ONLY WORDS "radius 20000 is outside" "step 2 at 0.02 seconds: setRadius (2349) with 100" "9999 is not")

# Pictures: no text beyond the picture or over another, the actions marked.
add_mvxhost_case(picture_actions_and_band
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=100 --set onCompletion=reverse-spiral
         --steps 480 --action setRadius:60@113 --action setCentreX:260@300 --action getAngle@200
         --svg ${MVXHOST_OUT}/actions.svg
    PICTURE ${MVXHOST_OUT}/actions.svg --actions 3 --contains "centre moved to (260, 200) before step 300"
            --contains "A1 step 113 at 1.87 seconds: setRadius (2349) with 60 returned 0"
            --contains "getRadius reads 60 pixels")
add_mvxhost_case(picture_controls
    ARGS run ${MVXHOST_MODULE} --steps 120 --action stop@50 --action start@80
         --action setPosition:300:300@90 --action reverse@100 --svg ${MVXHOST_OUT}/controls.svg
    PICTURE ${MVXHOST_OUT}/controls.svg --actions 4 --contains "A1 step 50 at 0.82 seconds: stop"
            --contains "A3 step 90 at 1.48 seconds: setPosition (300, 300)"
            --contains "centre moved by an action or a control"
            --contains "the jump the move of the centre makes")
add_mvxhost_case(picture_reversals
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=-100 --set radius=500 --set onCompletion=reverse-spiral
         --steps 480 --svg ${MVXHOST_OUT}/reversals.svg
    PICTURE ${MVXHOST_OUT}/reversals.svg --actions 0)
add_mvxhost_case(picture_many_actions
    ARGS run ${MVXHOST_MODULE} --steps 60 --action setRadius:80@5 --action setRadius:90@6
         --action setRadius:100@7 --action getRadius@7 --action setCentreY:-1000000@30
         --action 9999:123456789@31 --svg ${MVXHOST_OUT}/many-actions.svg
    PICTURE ${MVXHOST_OUT}/many-actions.svg --actions 6 --contains "9999 is not an action code")
add_mvxhost_case(picture_more_than_half_a_turn
    ARGS run ${MVXHOST_MODULE} --set angularVelocity=16000 --steps 40 --svg ${MVXHOST_OUT}/fast.svg
    PICTURE ${MVXHOST_OUT}/fast.svg --step-numbers
            --contains "more than half a turn: the object seems to turn 40 degrees per step the other way round")
add_mvxhost_case(picture_small_path_in_large_band
    ARGS run ${MVXHOST_MODULE} --set radius=20 --set spiralVelocity=5 --set onCompletion=reverse-spiral
         --steps 300 --svg ${MVXHOST_OUT}/small.svg
    PICTURE ${MVXHOST_OUT}/small.svg --contains "The view is fitted to the path")
# A million steps that never repeat a segment: the path comes in pieces that
# xmllint and rsvg-convert take.
add_mvxhost_case(picture_million_steps
    ARGS run ${MVXHOST_MODULE} --set spiralVelocity=1 --set onCompletion=4 --steps 1000000
         --svg ${MVXHOST_OUT}/million.svg
    PICTURE ${MVXHOST_OUT}/million.svg --convert ${MVXHOST_OUT}/million.png)

# The authors' guide: each picture must be what the mvxhost command beside it draws today
# (scripts/update-guide-pictures.sh redraws them).
add_test(NAME guide.pictures
         COMMAND ${MVXHOST_PYTHON} ${PROJECT_SOURCE_DIR}/tests/guide/guide_pictures.py
                 --mvxhost ${MVXHOST_LAUNCHERS}/run-mvxhost --module ${MVXHOST_MODULE})
set_tests_properties(guide.pictures PROPERTIES LABELS "${MVXHOST_LINUX_LABEL}" TIMEOUT 300)
# Every worked number of the guide: each claim's command runs and its output must show the
# guide's words; a number in the prose that no command backs fails too.
add_test(NAME guide.claims
         COMMAND ${MVXHOST_PYTHON} ${PROJECT_SOURCE_DIR}/tests/guide/guide_claims.py
                 --mvxhost ${MVXHOST_LAUNCHERS}/run-mvxhost --module ${MVXHOST_MODULE})
set_tests_properties(guide.claims PROPERTIES LABELS "${MVXHOST_LINUX_LABEL}" TIMEOUT 600)

# The two hosts of the real module give the same bytes: every output file, and what they print.
orvant_wine_test(mvxhost.hosts_agree LINUX FIXTURE mvxhost_wine
    COMMAND ${MVXHOST_PYTHON} ${PROJECT_SOURCE_DIR}/tests/host_agreement/hosts_agree.py
            --linux ${MVXHOST_LAUNCHERS}/run-mvxhost --wine ${MVXHOST_LAUNCHERS}/run-wine
            --exe ${MVXHOST_EXE} --module ${MVXHOST_MODULE}
            --faulty ${CMAKE_BINARY_DIR}/tools/faulty-movement.mvx)

# run's CSV, detailed CSV and picture, byte for byte, for a table of runs: every completion
# action, every kind of event, 0, 1 and 1,000,000 steps (golden_runs/runs.txt).
add_test(NAME mvxhost.golden_runs
         COMMAND ${MVXHOST_PYTHON} ${MVXHOST_TESTS}/golden_runs.py ${MVXHOST_LINUX_COMMAND}
                 --module ${MVXHOST_MODULE})
set_tests_properties(mvxhost.golden_runs PROPERTIES LABELS "${MVXHOST_LINUX_LABEL}" TIMEOUT 900)
orvant_wine_test(mvxhost.wine.golden_runs FIXTURE mvxhost_wine TIMEOUT 900
    COMMAND ${MVXHOST_PYTHON} ${MVXHOST_TESTS}/golden_runs.py ${MVXHOST_WINE} ${MVXHOST_EXE}
            --module ${MVXHOST_MODULE})
# Each object of a formation runs as a one-object run with its own settings and events would.
add_test(NAME mvxhost.formation_runs
         COMMAND ${MVXHOST_PYTHON} ${MVXHOST_TESTS}/formation_runs.py ${MVXHOST_LINUX_COMMAND}
                 --module ${MVXHOST_MODULE})
set_tests_properties(mvxhost.formation_runs PROPERTIES LABELS "${MVXHOST_LINUX_LABEL}" TIMEOUT 300)
orvant_wine_test(mvxhost.wine.formation_runs FIXTURE mvxhost_wine TIMEOUT 600
    COMMAND ${MVXHOST_PYTHON} ${MVXHOST_TESTS}/formation_runs.py ${MVXHOST_WINE} ${MVXHOST_EXE}
            --module ${MVXHOST_MODULE})
# An output that cannot be written: one error line, exit status 2, no file that looks complete.
add_test(NAME mvxhost.unwritable_outputs
         COMMAND ${MVXHOST_PYTHON} ${MVXHOST_TESTS}/unwritable_outputs.py ${MVXHOST_LINUX_COMMAND}
                 --module ${MVXHOST_MODULE})
set_tests_properties(mvxhost.unwritable_outputs PROPERTIES LABELS "${MVXHOST_LINUX_LABEL}"
                     TIMEOUT 300)
# A million steps with every output at once stay within 16 MiB of peak resident size. Natively
# only: under qemu-i386-static the figure would be the emulator's.
if(MVXHOST_LINUX_HOW STREQUAL "natively")
    add_test(NAME mvxhost.peak_memory
             COMMAND ${MVXHOST_PYTHON} ${MVXHOST_TESTS}/peak_memory.py ${MVXHOST_LINUX}
                     ${MVXHOST_MODULE})
    set_tests_properties(mvxhost.peak_memory PROPERTIES LABELS "${MVXHOST_LINUX_LABEL}"
                         TIMEOUT 600)
endif()
