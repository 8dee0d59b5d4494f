// The property sheet's rows: each property's identifier, type, texts and range.
#include "definition/property_table.h"

#include "definition/property_ids.h"
#include "resources/text_ids.h"

namespace orvant {

// All constant-initialised: the module has no start-up code to run dynamic initialisers.
constexpr PropRange AngleRange = {0, 359};
// Offered by the two centre coordinates, the angular velocity and the spiral velocity, so a change
// here moves the limits of all four rows. The extern declarations in property_table.h give these
// constexpr objects external linkage; without them each would be local to this file.
constexpr PropRange SignedRange = {-16000, 16000};
// Offered by the radius and by both spiral radius rows. The minimum of 0 keeps negative lengths
// out of the offered range.
constexpr PropRange SizeRange = {0, 16000};

// An item's value is its word index less one: the reset text is word 2, so choosing it gives
// onCompletion 1. Reordering the items would change what already saved numbers mean. One more item
// needs CompletionListWords raised from 6 to 7, along with the 24-byte assertion in the header.
constexpr std::uint32_t CompletionList[CompletionListWords] = {
    0,
    TEXT_COMPLETION_STOP,             // CompletionStop
    TEXT_COMPLETION_RESET,            // CompletionReset
    TEXT_COMPLETION_REVERSE_SPIRAL,   // CompletionReverseSpiral
    TEXT_COMPLETION_REVERSE_MOVEMENT, // CompletionReverseMovement
    0,
};

// Each group heading is followed by the rows of its group.
constexpr PropEntry PropertyTable[PropertyRowCount + 1] = {
    {PropGeneralFolder, TEXT_GENERAL_FOLDER, TEXT_GENERAL_FOLDER_INFO, TypeFolder, FolderOptions,
     nullptr},
    {PropMoveAtStart, TEXT_MOVE_AT_START, TEXT_MOVE_AT_START_INFO, TypeCheckBox, CheckBoxOptions,
     nullptr},

    {PropCircularFolder, TEXT_CIRCULAR_FOLDER, TEXT_CIRCULAR_FOLDER_INFO, TypeFolder, FolderOptions,
     nullptr},
    {PropAngularVelocity, TEXT_ANGULAR_VELOCITY, TEXT_ANGULAR_VELOCITY_INFO, TypeNumber,
     NumberOptions, &SignedRange},
    {PropRadius, TEXT_RADIUS, TEXT_RADIUS_INFO, TypeNumber, NumberOptions, &SizeRange},
    {PropCentreX, TEXT_CENTRE_X, TEXT_CENTRE_X_INFO, TypeNumber, NumberOptions, &SignedRange},
    {PropCentreY, TEXT_CENTRE_Y, TEXT_CENTRE_Y_INFO, TypeNumber, NumberOptions, &SignedRange},
    {PropStartAngle, TEXT_START_ANGLE, TEXT_START_ANGLE_INFO, TypeNumber, NumberOptions,
     &AngleRange},

    {PropSpiralFolder, TEXT_SPIRAL_FOLDER, TEXT_SPIRAL_FOLDER_INFO, TypeFolder, FolderOptions,
     nullptr},
    {PropSpiralVelocity, TEXT_SPIRAL_VELOCITY, TEXT_SPIRAL_VELOCITY_INFO, TypeNumber, NumberOptions,
     &SignedRange},
    {PropMinSpiralRadius, TEXT_MIN_SPIRAL_RADIUS, TEXT_MIN_SPIRAL_RADIUS_INFO, TypeNumber,
     NumberOptions, &SizeRange},
    {PropMaxSpiralRadius, TEXT_MAX_SPIRAL_RADIUS, TEXT_MAX_SPIRAL_RADIUS_INFO, TypeNumber,
     NumberOptions, &SizeRange},
    {PropOnCompletion, TEXT_ON_COMPLETION, TEXT_ON_COMPLETION_INFO, TypeList, ListOptions,
     CompletionList},

    {PropAboutFolder, TEXT_ABOUT_FOLDER, 0, TypeFolder, FolderOptions, nullptr},
    {PropAuthor, TEXT_AUTHOR, TEXT_AUTHOR_INFO, TypeText, TextOptions, nullptr},
    {PropVersion, TEXT_VERSION, TEXT_VERSION_INFO, TypeText, TextOptions, nullptr},

    {0, 0, 0, 0, 0, nullptr},
};

} // namespace orvant
