#pragma once

// The fields of a property-table row as the web host numbers them for PropertyRowField, in
// their order in the table.

#include <cstdint>

namespace web {

enum RowField : std::uint32_t {
    RowPropId = 0,
    RowNameId = 1,
    RowInfoId = 2,
    RowType = 3,
};

} // namespace web
