// The contract suite's checks of the stored record, at the size the module's own Save gives.
#include "validate/contract_areas.h"
#include "validate/guarded_memory.h"

#include <cstring>

namespace orvant::mvxhost::validate {
namespace {

// The largest record the host is expected to keep for one definition.
constexpr std::uint32_t LargestRecord = 65536;

// Drops the first two characters of each Hex text and puts a space between bytes, but none before
// the first. An empty record gives an empty string.
std::string DescribeBytes(const RecordBytes& bytes) {
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += (text.empty() ? "" : " ") + Hex(byte).substr(2);
    }
    return text;
}

} // namespace

void CheckContractRecord(Suite& suite, const Context& context) {
    suite.Run(
        "Save with a null buffer answers 1 and the record's size" + context.label, [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            if (!definition) {
                return;
            }
            // The starting value is far above LargestRecord, so a Save that answers 1 without
            // storing a size fails the range test below.
            std::uint32_t size = 0xDEADBEEF;
            c.Equal("result", definition->Save(nullptr, &size, 0x1234), 1);
            c.Expect(size >= 1 && size <= LargestRecord, "size is " + Describe(size) +
                                                             ", expected 1 to " +
                                                             std::to_string(LargestRecord));
        });

    suite.Run("Save writes its size exactly, up to a guard page" + context.label, [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        const std::uint32_t size = SavedSize(*definition);
        // The size is bounded before it is used to allocate, so a wild answer from the module
        // cannot ask for a huge block.
        if (!c.Expect(size >= 1 && size <= LargestRecord, "no size from Save")) {
            return;
        }
        // The buffer is the last size bytes of the block, directly before the guard page, so
        // writing even one byte too many faults at once instead of going unnoticed.
        GuardedBlock block(size);
        std::uint32_t written = 0;
        c.Equal("result", definition->Save(block.Tail(size), &written), 1);
        // written starts at 0, which the range test has already ruled out as a size, so a Save
        // that stores no size fails here.
        c.Equal("size stored", written, size);
    });

    suite.Run("a saved record loads into another definition, equal and saving the same bytes" +
                  context.label,
              [&](Check& c) {
                  module_calls::Owned<module_calls::Definition> source = NewDefinition(c, context);
                  module_calls::Owned<module_calls::Definition> target = NewDefinition(c, context);
                  if (!source || !target) {
                      return;
                  }
                  const RecordBytes saved = SavedRecord(*source);
                  if (!c.Expect(!saved.empty(), "Save gave no record")) {
                      return;
                  }
                  // The record is copied to the end of a guarded block, so a Load that reads
                  // beyond the size it was given faults instead of picking up stray bytes.
                  GuardedBlock block(static_cast<std::uint32_t>(saved.size()));
                  std::uint8_t* bytes = block.Tail(static_cast<std::uint32_t>(saved.size()));
                  std::memcpy(bytes, saved.data(), saved.size());
                  c.Equal("Load", target->Load(bytes, static_cast<std::uint32_t>(saved.size())), 1);
                  c.Equal("IsEqual", target->IsEqual(*source), 1);
                  // The records are compared as text so that a mismatch can be shown byte by byte.
                  c.Equal("record", DescribeBytes(SavedRecord(*target)), DescribeBytes(saved));
              });

    suite.RunRandom(
        "hostile records of every size: a refused one changes nothing, a taken one saves back" +
            context.label,
        [&](Check& c, std::mt19937& random) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            module_calls::Owned<module_calls::Definition> other = NewDefinition(c, context);
            if (!definition || !other) {
                return;
            }
            const RecordBytes defaults = SavedRecord(*definition);
            if (!c.Expect(!defaults.empty(), "Save gave no record")) {
                return;
            }
            const auto size = static_cast<std::uint32_t>(defaults.size());
            // A record of 20 bytes gives a largest length of 48. The block is made once at that
            // length, and each case below uses only its tail.
            const std::uint32_t largest = 2 * size + 8;
            GuardedBlock block(largest);
            const int cases = suite.Scaled(3000);
            // With a 20-byte record, cases 0 to 48 take the lengths 0 to 48 in order, and random
            // lengths follow. The loop ends at the first failure, so later cases do not bury it.
            for (int i = 0; i < cases && c.Passed(); ++i) {
                // Every size up to twice the record's in turn, then half of them the record's.
                const std::uint32_t length =
                    i <= static_cast<int>(largest)
                        ? static_cast<std::uint32_t>(i)
                        : (random() % 2 == 0 ? size : random() % (largest + 1));
                std::uint8_t* bytes = block.Tail(length);
                // Random bytes, or the saved record with a few bytes changed.
                const bool mutated = length == size && random() % 2 == 0;
                // mutated is true only when length equals the record's size, so defaults[k] stays
                // in range.
                for (std::uint32_t k = 0; k < length; ++k) {
                    bytes[k] = mutated ? defaults[k] : static_cast<std::uint8_t>(random());
                }
                // One to three bytes are overwritten. Two writes can hit the same place or put
                // back the same value, so a mutated record may still equal the defaults. The
                // modulo is never by zero, because a mutated record has the length of a record
                // that is not empty.
                for (int flips = mutated ? 1 + static_cast<int>(random() % 3) : 0; flips > 0;
                     --flips) {
                    bytes[random() % length] = static_cast<std::uint8_t>(random());
                }
                // The definition is kept from case to case, so a refused record is measured
                // against the state left by the last one taken, not against the defaults.
                const RecordBytes before = SavedRecord(*definition);
                const std::string what =
                    "record " + std::to_string(i) + " of " + std::to_string(length) + " bytes";
                const std::int32_t result = definition->Load(bytes, length, random());
                if (!c.Expect(result == 0 || result == 1,
                              what + ": Load answered " + std::to_string(result))) {
                    break;
                }
                const RecordBytes after = SavedRecord(*definition);
                if (result == 0) {
                    c.Expect(after == before, what + ": refused, but the settings changed");
                    continue;
                }
                // The size has to match before going on, because the next Load is told that after
                // holds size bytes and would read past the end of a shorter record.
                if (!c.Expect(after.size() == size, what + ": taken, then Save gave " +
                                                        std::to_string(after.size()) + " bytes")) {
                    break;
                }
                // What is loaded is the record the definition saves now, not the raw input, since
                // the module may have adjusted values while taking it. From here on the round trip
                // must be exact.
                c.Equal(what + ": Load of its saved record", other->Load(after.data(), size), 1);
                c.Expect(SavedRecord(*other) == after,
                         what + ": its saved record saves back other bytes");
                c.Equal(what + ": IsEqual after the round trip", other->IsEqual(*definition), 1);
            }
        });
}

} // namespace orvant::mvxhost::validate
