#pragma once
// The module's five exports, as the host finds them: stdcall, undecorated names, ordinals 2 to 6.

#include "platform/calling_convention.h"

#include <cstdint>

namespace orvant::mvxhost::contract {

struct Export {
    const char* name;
    unsigned ordinal;
    int argumentWords;
};

inline constexpr Export GetNumberOfMvts{"GetNumberOfMvts", 2, 0};
inline constexpr Export GetMvtName{"GetMvtName", 3, 3};
inline constexpr Export GetMvtID{"GetMvtID", 4, 1};
inline constexpr Export GetMvtIcon{"GetMvtIcon", 5, 1};
inline constexpr Export CreateMvt{"CreateMvt", 6, 1};

inline constexpr Export AllExports[] = {GetNumberOfMvts, GetMvtName, GetMvtID, GetMvtIcon,
                                        CreateMvt};

using GetNumberOfMvtsFn = std::int32_t(MVX_STDCALL*)();
using GetMvtNameFn = void(MVX_STDCALL*)(std::int32_t index, char* buffer, std::int32_t size);
using GetMvtIDFn = std::uint32_t(MVX_STDCALL*)(std::int32_t index);
using GetMvtIconFn = void*(MVX_STDCALL*)(std::int32_t index); // HICON
using CreateMvtFn = void*(MVX_STDCALL*)(std::uint32_t identifier);

// "TPL1" read least significant byte first.
inline constexpr std::uint32_t CircularMvtId = 0x314C5054;

} // namespace orvant::mvxhost::contract
