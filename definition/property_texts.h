#pragma once

// The values of the two read-only texts in the property sheet's About group.

#include "resources/product.h"

namespace orvant {

// PropAuthor: the same name as in the version block.
inline constexpr char AuthorName[] = PRODUCT_COMPANY;

// PropVersion.
inline constexpr char VersionText[] = PRODUCT_VERSION_TEXT;

} // namespace orvant
