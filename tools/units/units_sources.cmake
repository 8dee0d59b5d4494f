# The author's-units texts, for every build that shows them: mvxhost, the native unit tests and,
# later, the web host. Includes are rooted at tools/ ("units/angular_velocity.h").
set(ORVANT_UNITS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORVANT_UNITS_INCLUDE_DIR ${CMAKE_CURRENT_LIST_DIR}/..)
set(ORVANT_UNITS_SOURCES
    ${ORVANT_UNITS_DIR}/angular_velocity.cpp
    ${ORVANT_UNITS_DIR}/decimal.cpp
    ${ORVANT_UNITS_DIR}/frames.cpp
    ${ORVANT_UNITS_DIR}/spiral_velocity.cpp
    ${ORVANT_UNITS_DIR}/wanted_turn.cpp
)
