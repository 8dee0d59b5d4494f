// The recording sheet's operation table, one recorder per position.
#include "fakes/recording_sheet.h"

#include "platform/calling_convention.h"

#include <utility>

namespace orvant::mvxhost::fakes {

// The position is a template argument because a call brings only self and one word, neither of
// which tells the table entry used. Positions count from 1, so position 1 records in calls_[0]; a
// later call replaces the word.
template <int Position>
std::uint32_t MVX_THISCALL SheetOperation(void* self, std::uint32_t word) {
    auto* sheet = static_cast<RecordingSheet*>(self);
    ++sheet->calls_[Position - 1];
    sheet->words_[Position - 1] = word;
    return 0;
}

namespace {

template <int... Positions>
const void* const* MakeTable(std::integer_sequence<int, Positions...> /*unused*/) {
    // Static because table_ keeps this pointer after the return. The sequence 0 to 7 becomes
    // positions 1 to 8.
    static const void* const table[] = {
        reinterpret_cast<const void*>(&SheetOperation<Positions + 1>)...};
    return table;
}

} // namespace

RecordingSheet::RecordingSheet()
    : table_(MakeTable(std::make_integer_sequence<int, Operations>())) {}

int RecordingSheet::TotalCalls() const {
    int total = 0;
    for (int count : calls_) {
        total += count;
    }
    return total;
}

void RecordingSheet::Clear() {
    for (int i = 0; i < Operations; ++i) {
        calls_[i] = 0;
        words_[i] = 0;
    }
}

} // namespace orvant::mvxhost::fakes
