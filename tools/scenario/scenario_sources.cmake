# The scenario's sources, for each build that compiles them (mvxhost, the web host, the native
# tests): set ORVANT_SCENARIO_SOURCES to their paths. Their includes are rooted at tools/. The
# scenario's lines say numbers in the author's units (tools/units/, which depend on nothing) and
# are written with the text helpers (tools/text/), so the list holds those sources too.
include(${CMAKE_CURRENT_LIST_DIR}/../units/units_sources.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../text/text_sources.cmake)
set(ORVANT_SCENARIO_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORVANT_SCENARIO_SOURCES
    ${ORVANT_UNITS_SOURCES}
    ${ORVANT_TEXT_SOURCES}
    ${ORVANT_SCENARIO_DIR}/band_edge.cpp
    ${ORVANT_SCENARIO_DIR}/event.cpp
    ${ORVANT_SCENARIO_DIR}/event_time.cpp
    ${ORVANT_SCENARIO_DIR}/event_line.cpp
    ${ORVANT_SCENARIO_DIR}/formation.cpp
    ${ORVANT_SCENARIO_DIR}/frame_rate.cpp
    ${ORVANT_SCENARIO_DIR}/name_match.cpp
    ${ORVANT_SCENARIO_DIR}/number_text.cpp
    ${ORVANT_SCENARIO_DIR}/query_text.cpp
    ${ORVANT_SCENARIO_DIR}/record_text.cpp
    ${ORVANT_SCENARIO_DIR}/scenario.cpp
    ${ORVANT_SCENARIO_DIR}/scenario_file.cpp
    ${ORVANT_SCENARIO_DIR}/scenario_format.cpp
    ${ORVANT_SCENARIO_DIR}/setting_text.cpp
    ${ORVANT_SCENARIO_DIR}/setting_warnings.cpp
    ${ORVANT_SCENARIO_DIR}/step_event.cpp
    ${ORVANT_SCENARIO_DIR}/tick_interval.cpp
    ${ORVANT_SCENARIO_DIR}/typed_text.cpp
    ${ORVANT_SCENARIO_DIR}/unit_text.cpp
)
get_filename_component(ORVANT_SCENARIO_INCLUDE_DIR ${ORVANT_SCENARIO_DIR}/.. ABSOLUTE)
# The check that the scenario's numbers are the module's: for each build that has the module's
# headers in sight too (rooted at the source root), never for mvxhost.
set(ORVANT_SCENARIO_MODULE_NUMBERS_SOURCE ${ORVANT_SCENARIO_DIR}/module_numbers.cpp)
