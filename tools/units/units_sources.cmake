# The author's-units texts, for every build that shows them: mvxhost, the web host and the native
# unit tests. They depend on nothing else; the scenario (tools/scenario/) builds on them, and its
# list of sources holds these. Includes are rooted at tools/ ("units/angular_velocity.h").
set(ORVANT_UNITS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORVANT_UNITS_INCLUDE_DIR ${CMAKE_CURRENT_LIST_DIR}/..)
set(ORVANT_UNITS_SOURCES
    ${ORVANT_UNITS_DIR}/angular_velocity.cpp
    ${ORVANT_UNITS_DIR}/decimal.cpp
    ${ORVANT_UNITS_DIR}/frames.cpp
    ${ORVANT_UNITS_DIR}/spiral_velocity.cpp
    ${ORVANT_UNITS_DIR}/spread.cpp
    ${ORVANT_UNITS_DIR}/wanted_spiral.cpp
    ${ORVANT_UNITS_DIR}/wanted_turn.cpp
)
