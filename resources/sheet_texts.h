// The property sheet's texts, in U.S. English: the one source that the resource script's
// string table and the web preview both read. Plain definitions only, so that the resource
// compiler can read them too; text_ids.h gives each its identifier.
#ifndef ORVANT_RESOURCES_SHEET_TEXTS_H
#define ORVANT_RESOURCES_SHEET_TEXTS_H

#include "product.h"

// A row of the sheet takes a display name and, under the same macro name with _INFO added, a
// description. A text defined here reaches the string table only through its line in
// STRING_TABLE_ROWS, which also needs an identifier from text_ids.h.
#define STRING_MOVE_AT_START "Move at Start"
#define STRING_MOVE_AT_START_INFO "Initially moving at start of frame."
// The row offers -16000 to 16000, and the sign carries the direction.
#define STRING_ANGULAR_VELOCITY "Angular Velocity"
#define STRING_ANGULAR_VELOCITY_INFO                                                               \
    "Rotational speed of the object. Negative values reverse the direction"
// The row offers 0 to 359 degrees, which covers one full turn without listing 0 again as 360.
#define STRING_START_ANGLE "Starting Angle"
#define STRING_START_ANGLE_INFO "Initial starting angle of the movement."
// Both centre rows offer -16000 to 16000, so negative co-ordinates can be entered.
#define STRING_CENTRE_X "Centre X"
#define STRING_CENTRE_X_INFO "Central x co-ordinate of movement."
#define STRING_CENTRE_Y "Centre Y"
#define STRING_CENTRE_Y_INFO "Central y co-ordinate of movement."
// Shares its range with the angular velocity, so the zero mentioned in the description lies in the
// middle of the offered values.
#define STRING_SPIRAL_VELOCITY "Spiral Velocity"
#define STRING_SPIRAL_VELOCITY_INFO "Rate of spiraling, use zero for no spiral."
// This limit and the maximum below are separate settings, each offered from 0 to 16000 and stored
// without reference to the other.
#define STRING_MIN_SPIRAL_RADIUS "Minimum Spiral Radius"
#define STRING_MIN_SPIRAL_RADIUS_INFO "Minimum size of the spiral's radius."
#define STRING_MAX_SPIRAL_RADIUS "Maximum Spiral Radius"
#define STRING_MAX_SPIRAL_RADIUS_INFO "Maximum size of the spiral's radius."
// Names the list row; the four STRING_COMPLETION texts below are its items.
#define STRING_ON_COMPLETION "On Completion"
#define STRING_ON_COMPLETION_INFO                                                                  \
    "Action to take when spiral reaches the minimum or maximum radius."
// The order of the items comes from CompletionList, not from these lines. The setting is saved as
// a number from 0 to 3, so exchanging two of these texts would relabel existing choices: value 1
// must go on reading as the reset item.
#define STRING_COMPLETION_STOP "Stop"
#define STRING_COMPLETION_RESET "Reset"
#define STRING_COMPLETION_REVERSE_SPIRAL "Reverse spiral velocity"
#define STRING_COMPLETION_REVERSE_MOVEMENT "Reverse movement"
// The row offers 0 to 16000. On a running movement, ActSetRadius raises a negative radius to 0.
#define STRING_RADIUS "Radius"
#define STRING_RADIUS_INFO "Radius of the circle in pixels."
// Only the label comes from the string table. The value beside it is AuthorName, which
// GetPropertyValue returns as a PropData.
#define STRING_AUTHOR "Author"
// Expands to a definition in product.h, which is why that header is included above.
#define STRING_AUTHOR_INFO PRODUCT_AUTHOR_EMAIL
// The value shown is VersionText, taken from PRODUCT_VERSION_TEXT. It is read-only:
// SetPropertyValue has no setting mapped to this row.
#define STRING_VERSION "Version"
// A literal of its own that does not follow the version definitions in product.h, so a change
// there leaves it as it is.
#define STRING_VERSION_INFO "Released 18th June 2006"
// Heads five rows: angular velocity, radius, the two centre co-ordinates and the starting angle.
#define STRING_CIRCULAR_FOLDER "Circular Properties"
#define STRING_CIRCULAR_FOLDER_INFO "Properties relating to the circular movement component."
// Heads four rows: the spiral velocity, the two radius limits and the completion list.
#define STRING_SPIRAL_FOLDER "Spiral Properties (Optional)"
#define STRING_SPIRAL_FOLDER_INFO                                                                  \
    "Properties relating to the spiral movement component if required."
// This heading comes first on the sheet although its text stands near the end here: PropertyTable
// alone decides the order of the rows.
#define STRING_GENERAL_FOLDER "General Properties"
#define STRING_GENERAL_FOLDER_INFO "Properties relating to the movement."
// Has no description to go with it; its row in PropertyTable carries 0 as infoId, which means
// none.
#define STRING_ABOUT_FOLDER "About"

// The module's string table: each text with its identifier from text_ids.h, in the order of
// the resource script. Both the script and the web preview expand it with a row of their own.
#define STRING_TABLE_ROWS(ROW)                                                                     \
    ROW(RESOURCE_STRING_MOVEMENT_NAME, PRODUCT_MOVEMENT_NAME)                                      \
    ROW(TEXT_MOVE_AT_START, STRING_MOVE_AT_START)                                                  \
    ROW(TEXT_MOVE_AT_START_INFO, STRING_MOVE_AT_START_INFO)                                        \
    ROW(TEXT_ANGULAR_VELOCITY, STRING_ANGULAR_VELOCITY)                                            \
    ROW(TEXT_ANGULAR_VELOCITY_INFO, STRING_ANGULAR_VELOCITY_INFO)                                  \
    ROW(TEXT_START_ANGLE, STRING_START_ANGLE)                                                      \
    ROW(TEXT_START_ANGLE_INFO, STRING_START_ANGLE_INFO)                                            \
    ROW(TEXT_CENTRE_X, STRING_CENTRE_X)                                                            \
    ROW(TEXT_CENTRE_X_INFO, STRING_CENTRE_X_INFO)                                                  \
    ROW(TEXT_CENTRE_Y, STRING_CENTRE_Y)                                                            \
    ROW(TEXT_CENTRE_Y_INFO, STRING_CENTRE_Y_INFO)                                                  \
    ROW(TEXT_SPIRAL_VELOCITY, STRING_SPIRAL_VELOCITY)                                              \
    ROW(TEXT_SPIRAL_VELOCITY_INFO, STRING_SPIRAL_VELOCITY_INFO)                                    \
    ROW(TEXT_MIN_SPIRAL_RADIUS, STRING_MIN_SPIRAL_RADIUS)                                          \
    ROW(TEXT_MIN_SPIRAL_RADIUS_INFO, STRING_MIN_SPIRAL_RADIUS_INFO)                                \
    ROW(TEXT_MAX_SPIRAL_RADIUS, STRING_MAX_SPIRAL_RADIUS)                                          \
    ROW(TEXT_MAX_SPIRAL_RADIUS_INFO, STRING_MAX_SPIRAL_RADIUS_INFO)                                \
    ROW(TEXT_ON_COMPLETION, STRING_ON_COMPLETION)                                                  \
    ROW(TEXT_ON_COMPLETION_INFO, STRING_ON_COMPLETION_INFO)                                        \
    ROW(TEXT_COMPLETION_STOP, STRING_COMPLETION_STOP)                                              \
    ROW(TEXT_COMPLETION_RESET, STRING_COMPLETION_RESET)                                            \
    ROW(TEXT_COMPLETION_REVERSE_SPIRAL, STRING_COMPLETION_REVERSE_SPIRAL)                          \
    ROW(TEXT_COMPLETION_REVERSE_MOVEMENT, STRING_COMPLETION_REVERSE_MOVEMENT)                      \
    ROW(TEXT_RADIUS, STRING_RADIUS)                                                                \
    ROW(TEXT_RADIUS_INFO, STRING_RADIUS_INFO)                                                      \
    ROW(TEXT_AUTHOR, STRING_AUTHOR)                                                                \
    ROW(TEXT_AUTHOR_INFO, STRING_AUTHOR_INFO)                                                      \
    ROW(TEXT_VERSION, STRING_VERSION)                                                              \
    ROW(TEXT_VERSION_INFO, STRING_VERSION_INFO)                                                    \
    ROW(TEXT_CIRCULAR_FOLDER, STRING_CIRCULAR_FOLDER)                                              \
    ROW(TEXT_CIRCULAR_FOLDER_INFO, STRING_CIRCULAR_FOLDER_INFO)                                    \
    ROW(TEXT_SPIRAL_FOLDER, STRING_SPIRAL_FOLDER)                                                  \
    ROW(TEXT_SPIRAL_FOLDER_INFO, STRING_SPIRAL_FOLDER_INFO)                                        \
    ROW(TEXT_GENERAL_FOLDER, STRING_GENERAL_FOLDER)                                                \
    ROW(TEXT_GENERAL_FOLDER_INFO, STRING_GENERAL_FOLDER_INFO)                                      \
    ROW(TEXT_ABOUT_FOLDER, STRING_ABOUT_FOLDER)

#endif
