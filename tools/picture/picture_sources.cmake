# The author's picture of a run, for each build that draws it (mvxhost, the web host): the run's
# trajectory as a host sees it, the facts gathered over it, and the SVG written while the run is
# played again. Includes are rooted at tools/ ("picture/svg_picture.h"); it builds on the
# scenario (tools/scenario/), whose list holds the units' and the text helpers' sources too.
# Nothing here reaches a host's own code.
include(${CMAKE_CURRENT_LIST_DIR}/../scenario/scenario_sources.cmake)
set(ORVANT_PICTURE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORVANT_PICTURE_SOURCES
    ${ORVANT_PICTURE_DIR}/formation_picture.cpp
    ${ORVANT_PICTURE_DIR}/legend_parts.cpp
    ${ORVANT_PICTURE_DIR}/movement_events.cpp
    ${ORVANT_PICTURE_DIR}/object_colours.cpp
    ${ORVANT_PICTURE_DIR}/picture_canvas.cpp
    ${ORVANT_PICTURE_DIR}/picture_facts.cpp
    ${ORVANT_PICTURE_DIR}/picture_legend.cpp
    ${ORVANT_PICTURE_DIR}/picture_marks.cpp
    ${ORVANT_PICTURE_DIR}/picture_path.cpp
    ${ORVANT_PICTURE_DIR}/picture_style.cpp
    ${ORVANT_PICTURE_DIR}/picture_view.cpp
    ${ORVANT_PICTURE_DIR}/picture_words.cpp
    ${ORVANT_PICTURE_DIR}/play_run.cpp
    ${ORVANT_PICTURE_DIR}/segment_repeats.cpp
    ${ORVANT_PICTURE_DIR}/step_code.cpp
    ${ORVANT_PICTURE_DIR}/svg_number.cpp
    ${ORVANT_PICTURE_DIR}/svg_picture.cpp
    ${ORVANT_PICTURE_DIR}/svg_text.cpp
)
