#pragma once
// The tool's stand-in for the host's property sheet.

#include "platform/calling_convention.h"

#include <cstdint>

namespace orvant::mvxhost::fakes {

// A stand-in for the host's property manager (PropertySheet): an object with its own
// operation table whose every operation records the word it was given.
class RecordingSheet {
public:
    static constexpr int Operations = 8;

    RecordingSheet();
    void* Object() { return this; }

    int Calls(int position) const { return calls_[position - 1]; }
    int TotalCalls() const;
    std::uint32_t LastWord(int position) const { return words_[position - 1]; }
    void Clear();

private:
    const void* const* table_; // first word, as the module reads it
    int calls_[Operations] = {};
    std::uint32_t words_[Operations] = {};

    template <int Position>
    friend std::uint32_t MVX_THISCALL SheetOperation(void* self, std::uint32_t word);
};

} // namespace orvant::mvxhost::fakes
