// The product's names and version, read by the resource script and by the code.
// Plain preprocessor definitions only, so that the resource compiler can read them too.
#ifndef ORVANT_RESOURCES_PRODUCT_H
#define ORVANT_RESOURCES_PRODUCT_H

#define PRODUCT_MODULE_FILE "orvant-circular.mvx"
#define PRODUCT_MOVEMENT_NAME "Circular movement"
#define PRODUCT_COMPANY "Orvant Software"
#define PRODUCT_COPYRIGHT "Copyright (C) 2026 Orvant Software"
#define PRODUCT_AUTHOR_EMAIL "circular@orvant.example"

// The version block's numbers: binary form and the text form that goes beside it.
#define PRODUCT_VERSION_WORDS 1, 0, 0, 1
#define PRODUCT_VERSION_STRING "1, 0, 0, 1"
#define PRODUCT_COMMENTS "Version 0.9 Beta"
#define PRODUCT_SPECIAL_BUILD "00000001"

// Shown in the property sheet's About folder.
#define PRODUCT_VERSION_TEXT "1.0"

// Resource identifiers.
#define RESOURCE_ICON_MOVEMENT 101
#define RESOURCE_STRING_MOVEMENT_NAME 1000

#endif
