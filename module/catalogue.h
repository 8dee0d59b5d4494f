#pragma once

// The module's exported movement catalogue: one movement, "Circular movement", at index 0.
// Every other index is answered as absent.

#include "module/export.h"
#include "services/windows_api.h"

#include <cstdint>

namespace orvant {

class MvtBase;

// The movement's identifier; its bytes, least significant first, read "TPL1".
constexpr std::uint32_t CircularMvtId = 0x314C5054;

} // namespace orvant

extern "C" {

// Number of movements in the module: always 1.
ORVANT_EXPORT std::int32_t WINAPI GetNumberOfMvts();

// Index 0: copies the movement's name, at most size - 1 characters and a null. Any other index
// leaves the buffer untouched.
ORVANT_EXPORT void WINAPI GetMvtName(std::int32_t index, char* buffer, std::int32_t size);

// Index 0: CircularMvtId; any other index: 0.
ORVANT_EXPORT std::uint32_t WINAPI GetMvtID(std::int32_t index);

// Index 0: the system's shared handle of the movement's icon, never destroyed by the module;
// any other index: null.
ORVANT_EXPORT HICON WINAPI GetMvtIcon(std::int32_t index);

// CircularMvtId: a new definition with default settings, owned by the caller and released
// through its Delete; null for any other identifier or when memory is exhausted.
ORVANT_EXPORT orvant::MvtBase* WINAPI CreateMvt(std::uint32_t identifier);
}
