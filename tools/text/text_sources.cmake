# Text helpers for every build that writes the tools' texts (mvxhost, the web host): printf into a
# string, a word in hexadecimal, text inside XML. They depend on nothing else; includes are rooted
# at tools/ ("text/text_format.h").
set(ORVANT_TEXT_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORVANT_TEXT_SOURCES
    ${ORVANT_TEXT_DIR}/hex_text.cpp
    ${ORVANT_TEXT_DIR}/text_format.cpp
    ${ORVANT_TEXT_DIR}/xml_text.cpp
)
