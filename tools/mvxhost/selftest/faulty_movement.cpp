// A movement module with planted faults, for checking that `mvxhost validate`
// reports faults instead of passing them: a wrong count, a position that
// leaves its arguments on the stack, an operation that crashes, a Save that
// writes past its 41 bytes. Built as the real module is (clang for the MSVC ABI, no C runtime
// start-up, msvcrt.dll's malloc, free and memset its only imports), so that every host of
// mvxhost loads it; its exports are __stdcall, by plain name (faulty-movement.def).
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using Word = std::uint32_t;

// Operations that take `Words` argument words and return `Result`.
template <Word Result>
Word __attribute__((thiscall)) Answer0(void* /*unused*/) {
    return Result;
}
template <Word Result>
Word __attribute__((thiscall)) Answer1(void* /*unused*/, Word /*unused*/) {
    return Result;
}
template <Word Result>
Word __attribute__((thiscall)) Answer2(void* /*unused*/, Word /*unused*/, Word /*unused*/) {
    return Result;
}
template <Word Result>
Word __attribute__((thiscall))
Answer3(void* /*unused*/, Word /*unused*/, Word /*unused*/, Word /*unused*/) {
    return Result;
}

void* __attribute__((thiscall)) Destroy(void* self, Word flags) {
    if ((flags & 1) != 0) {
        std::free(self);
    }
    return self;
}
void __attribute__((thiscall)) DeleteObject(void* self) {
    std::free(self);
}
// Fault: position 16 pops no argument words (two are passed).
Word __attribute__((thiscall)) Position16(void* /*unused*/) {
    return 0;
}
// Fault: AcceptsCode reads through a null pointer.
Word __attribute__((thiscall)) AcceptsCode(void* /*unused*/, Word code) {
    volatile Word* nowhere = nullptr;
    return *nowhere + code;
}
// Fault: Save writes 42 bytes.
Word __attribute__((thiscall)) Save(void* /*unused*/, Word buffer, Word size, Word /*unused*/) {
    if (buffer != 0) {
        std::memset(reinterpret_cast<void*>(static_cast<std::uintptr_t>(buffer)), 0, 42);
    }
    *reinterpret_cast<Word*>(static_cast<std::uintptr_t>(size)) = 41;
    return 1;
}

const void* const definitionTable[26] = {
    reinterpret_cast<const void*>(&Destroy),      // 1
    reinterpret_cast<const void*>(&Answer0<0>),   // 2
    reinterpret_cast<const void*>(&DeleteObject), // 3
    reinterpret_cast<const void*>(&Answer0<0>),   // 4 GetModuleInstance
    reinterpret_cast<const void*>(&Answer2<0>),   // 5
    reinterpret_cast<const void*>(&Answer0<0>),   // 6 Clone
    reinterpret_cast<const void*>(&Answer1<0>),   // 7 IsEqual
    reinterpret_cast<const void*>(&Answer0<1>),   // 8
    reinterpret_cast<const void*>(&Answer2<0>),   // 9 InsertProperties
    reinterpret_cast<const void*>(&Answer1<0>),   // 10 RemoveProperties
    reinterpret_cast<const void*>(&Answer2<0>),   // 11 GetPropertyValue
    reinterpret_cast<const void*>(&Answer3<0>),   // 12 SetPropertyValue
    reinterpret_cast<const void*>(&Answer2<0>),   // 13 GetPropertyCheck
    reinterpret_cast<const void*>(&Answer3<0>),   // 14 SetPropertyCheck
    reinterpret_cast<const void*>(&Answer2<1>),   // 15
    reinterpret_cast<const void*>(&Position16),   // 16
    reinterpret_cast<const void*>(&Answer2<0>),   // 17
    reinterpret_cast<const void*>(&Answer3<0>),   // 18
    reinterpret_cast<const void*>(&AcceptsCode),  // 19 AcceptsCode
    reinterpret_cast<const void*>(&Answer0<0>),   // 20
    reinterpret_cast<const void*>(&Answer1<0>),   // 21
    reinterpret_cast<const void*>(&Answer0<1>),   // 22 MovesAtStart
    reinterpret_cast<const void*>(&Answer0<0>),   // 23
    reinterpret_cast<const void*>(&Answer3<1>),   // 24 Load
    reinterpret_cast<const void*>(&Save),         // 25 Save
    reinterpret_cast<const void*>(&Answer0<0>),   // 26 CreateRunMvt
};

} // namespace

extern "C" {

std::int32_t __stdcall DllMain(void* /*unused*/, std::uint32_t /*unused*/, void* /*unused*/) {
    return 1;
}

// Fault: two movements.
std::int32_t __stdcall GetNumberOfMvts() {
    return 2;
}

void __stdcall GetMvtName(std::int32_t /*unused*/, char* buffer, std::int32_t size) {
    const char name[] = "Circular movement";
    std::int32_t i = 0;
    for (; i + 1 < size && name[i] != '\0'; ++i) {
        buffer[i] = name[i];
    }
    if (size > 0) {
        buffer[i] = '\0';
    }
}

std::uint32_t __stdcall GetMvtID(std::int32_t index) {
    return index == 0 ? 0x314C5054u : 0u;
}

void* __stdcall GetMvtIcon(std::int32_t /*unused*/) {
    return nullptr;
}

void* __stdcall CreateMvt(std::uint32_t identifier) {
    if (identifier != 0x314C5054u) {
        return nullptr;
    }
    auto* object = static_cast<const void* const**>(std::malloc(sizeof(void*)));
    if (object != nullptr) {
        *object = definitionTable;
    }
    return object;
}
}
