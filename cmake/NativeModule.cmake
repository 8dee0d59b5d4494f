# The native build: the same module as a Linux shared library, with a stand-in of our own for
# the Windows services and the icon taken from the module's .ico file.
set(ORVANT_ICON_FILE ${PROJECT_SOURCE_DIR}/resources/icon/circular.ico)
set(ORVANT_ICON_SOURCE ${CMAKE_BINARY_DIR}/generated/icon_image.cpp)
add_custom_command(
    OUTPUT ${ORVANT_ICON_SOURCE}
    COMMAND ${CMAKE_COMMAND} -DICON=${ORVANT_ICON_FILE} -DOUTPUT=${ORVANT_ICON_SOURCE}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedIconImage.cmake
    DEPENDS ${ORVANT_ICON_FILE} ${PROJECT_SOURCE_DIR}/cmake/EmbedIconImage.cmake
    COMMENT "Embedding the movement's icon")

add_library(orvant_windows_stand_in OBJECT services/native/windows_stand_in.cpp
                                           ${ORVANT_ICON_SOURCE})
target_include_directories(orvant_windows_stand_in PUBLIC ${PROJECT_SOURCE_DIR})
set_target_properties(orvant_windows_stand_in PROPERTIES POSITION_INDEPENDENT_CODE ON)
orvant_warnings(orvant_windows_stand_in)

add_library(orvant-circular SHARED services/memory_crt.cpp module/native/load_notification.cpp)
target_link_libraries(orvant-circular PRIVATE orvant_core orvant_windows_stand_in)
set_target_properties(orvant-circular PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                                                 VISIBILITY_INLINES_HIDDEN ON)
set_target_properties(orvant_core orvant_windows_stand_in PROPERTIES CXX_VISIBILITY_PRESET hidden
                                                                     VISIBILITY_INLINES_HIDDEN ON)
target_link_options(orvant-circular PRIVATE -Wl,--no-undefined)
orvant_warnings(orvant-circular)
