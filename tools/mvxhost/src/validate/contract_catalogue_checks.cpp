// The contract suite's checks of the exports and the catalogue: what the module says it offers,
// read from the module itself.
#include "contract/exports.h"
#include "contract/resources.h"
#include "platform/loaded_module.h"
#include "validate/contract_areas.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace orvant::mvxhost::validate {
namespace {

// Makes a separate check for each export, so that a missing one is named on its own line and can
// be selected by itself.
void CheckExports(Suite& suite, module_calls::Module& module) {
    for (const contract::Export& entry : contract::AllExports) {
        suite.Run(std::string("export ") + entry.name + " by name and ordinal " +
                      std::to_string(entry.ordinal),
                  [&](Check& c) {
                      const void* byName = platform::FindExport(module.Handle(), entry.name);
                      const void* byOrdinal = platform::FindExportByOrdinal(
                          module.Handle(), static_cast<std::uint16_t>(entry.ordinal));
                      c.Expect(byName != nullptr, "no export by that name");
                      c.Expect(byOrdinal != nullptr, "no export with that ordinal");
                      // When both lookups give null this comparison holds, and the two
                      // expectations above report the absence.
                      c.Expect(byName == byOrdinal,
                               "the name and the ordinal give different functions");
                  });
    }
    suite.Run("ordinal 1 is not assigned", [&](Check& c) {
        c.Expect(platform::FindExportByOrdinal(module.Handle(), 1) == nullptr,
                 "ordinal 1 is exported");
    });
}

// The most movements a catalogue is read for.
constexpr std::int32_t MostMovements = 64;

// Runs the checks that walk the catalogue. Their bodies capture count by reference, which holds
// because the suite runs a body before Run returns.
void CheckEntries(Suite& suite, module_calls::Module& module) {
    suite.Run("GetNumberOfMvts is 1 or more, the same on every call", [&](Check& c) {
        const std::int32_t count = module.GetNumberOfMvts();
        // The upper bound matters as much as the lower: the checks below and OfferedMovements read
        // no more than MostMovements entries.
        c.Expect(count >= 1 && count <= MostMovements,
                 "GetNumberOfMvts is " + std::to_string(count) + ", expected 1 to " +
                     std::to_string(MostMovements));
        for (int call = 2; call <= 3; ++call) {
            c.Equal("call " + std::to_string(call), module.GetNumberOfMvts(), count);
        }
    });
    // Read again outside the check above, whose body is not run when it is filtered out or only
    // listed. Clamping keeps the loops bounded: an answer of -5 gives no entries and one of 1000
    // gives 64.
    const std::int32_t count = std::clamp(module.GetNumberOfMvts(), 0, MostMovements);

    suite.Run(
        "GetMvtName: each entry a terminated, non-empty name, cut to the buffer's size",
        [&](Check& c) {
            for (std::int32_t index = 0; index < count; ++index) {
                const std::string which = "entry " + std::to_string(index);
                // The module is told 256 bytes, which leaves 44 behind them to show a write past
                // the end.
                char buffer[300];
                std::memset(buffer, '#', sizeof buffer);
                module.GetMvtName(index, buffer, 256);
                const std::size_t length = strnlen(buffer, 256);
                // Without a terminator there is no name to compare the shortened forms with, so
                // the rest of this entry is passed over and the next one is still checked.
                if (!c.Expect(length < 256, which + ": no terminator in 256 bytes")) {
                    continue;
                }
                c.Expect(length > 0, which + ": the name is empty");
                // Covers the unused part of the stated 256 bytes as well as the 44 beyond, so a
                // module may not clear the rest of the buffer.
                for (std::size_t i = length + 1; i < sizeof buffer; ++i) {
                    if (buffer[i] != '#') {
                        c.Fail(which + ": byte " + std::to_string(i) +
                               " past the terminator was written");
                        break;
                    }
                }
                // Copied out because the buffer is filled again for each smaller size.
                const std::string name(buffer, length);
                // Size 1 has room for the terminator alone and must give an empty text; size 4
                // keeps three characters, so "Circular movement" becomes "Cir".
                for (std::int32_t size : {1, 4}) {
                    std::memset(buffer, '#', sizeof buffer);
                    module.GetMvtName(index, buffer, size);
                    const std::string where = which + " in " + std::to_string(size) + " bytes";
                    // The terminator may stand anywhere within the size, since a name shorter than
                    // the limit ends early.
                    c.Expect(buffer[size - 1] == '\0' || std::memchr(buffer, '\0', size) != nullptr,
                             where + ": no terminator");
                    // Looks at the first byte past the stated size, where a terminator written one
                    // place too far would land.
                    c.Expect(buffer[size] == '#', where + ": written past the buffer");
                    // substr stops at the end of the name, so a name shorter than size - 1 is
                    // expected whole.
                    c.Equal(where, std::string(buffer, strnlen(buffer, size)),
                            name.substr(0, static_cast<std::size_t>(size - 1)));
                }
            }
        });

    suite.Run("GetMvtID: a distinct identifier, not 0, for each entry; 0 past them", [&](Check& c) {
        std::vector<std::uint32_t> seen;
        for (std::int32_t index = 0; index < count; ++index) {
            const std::uint32_t id = module.GetMvtId(index);
            c.Expect(id != 0, "entry " + std::to_string(index) + " has identifier 0");
            // Searched before the identifier is added, so an entry is compared only with those
            // before it and the later of two equal ones is reported.
            c.Expect(std::find(seen.begin(), seen.end(), id) == seen.end(),
                     "entry " + std::to_string(index) + " repeats " + Hex(id));
            seen.push_back(id);
        }
        // The index count is the first one past the entries, where an off-by-one bound would show.
        c.Equal("GetMvtID(" + std::to_string(count) + ")", module.GetMvtId(count), 0u);
        c.Equal("GetMvtID(-1)", module.GetMvtId(-1), 0u);
    });

    suite.Run("GetMvtIcon: a 32 x 32 icon for each entry, the same each call; null past them",
              [&](Check& c) {
                  for (std::int32_t index = 0; index < count; ++index) {
                      const std::string which = "entry " + std::to_string(index);
                      const platform::IconHandle icon = module.GetMvtIcon(index);
                      platform::IconFacts facts;
                      // The second test runs only when the first holds, so DescribeIcon is not
                      // called with a null handle. A failure of either moves on to the next entry.
                      if (!c.Expect(icon != nullptr, which + ": GetMvtIcon gave null") ||
                          !c.Expect(platform::DescribeIcon(icon, facts),
                                    which + ": the handle is no icon")) {
                          continue;
                      }
                      c.Equal(which + " width", static_cast<std::int32_t>(facts.width),
                              contract::IconSize);
                      c.Equal(which + " height", static_cast<std::int32_t>(facts.height),
                              contract::IconSize);
                      c.Equal(which + " again", static_cast<const void*>(module.GetMvtIcon(index)),
                              static_cast<const void*>(icon));
                  }
                  c.Equal("GetMvtIcon(" + std::to_string(count) + ")",
                          static_cast<const void*>(module.GetMvtIcon(count)),
                          static_cast<const void*>(nullptr));
              });

    suite.Run("CreateMvt gives a definition for each identifier and refuses 0 and others",
              [&](Check& c) {
                  std::vector<std::uint32_t> ids;
                  for (std::int32_t index = 0; index < count; ++index) {
                      if (module.GetMvtId(index) == 0) {
                          // Also keeps 0 out of ids, since the list below expects CreateMvt to
                          // refuse it.
                          continue; // told by the identifiers' check
                      }
                      ids.push_back(module.GetMvtId(index));
                      module_calls::Owned<module_calls::Definition> definition(
                          module_calls::Definition(module.CreateMvt(ids.back())));
                      c.Expect(static_cast<bool>(definition),
                               "CreateMvt(" + Hex(ids.back()) + ") gave null");
                  }
                  // Besides 0 and all ones, each identifier is tried with one bit changed in its
                  // highest byte and one in its lowest. 0x314C5054 gives 0x304C5054 and
                  // 0x314C5055, so a module that compares only part of the identifier is caught.
                  std::vector<std::uint32_t> others{0u, 0xFFFFFFFFu};
                  for (std::uint32_t id : ids) {
                      others.push_back(id ^ 0x01000000u);
                      others.push_back(id ^ 0x00000001u);
                  }
                  for (std::uint32_t other : others) {
                      // A changed identifier can itself be on offer: with 2 and 3 in the
                      // catalogue, 2 with its lowest bit flipped is 3, which must not be refused.
                      if (std::find(ids.begin(), ids.end(), other) != ids.end()) {
                          continue;
                      }
                      module_calls::Owned<module_calls::Definition> definition(
                          module_calls::Definition(module.CreateMvt(other)));
                      c.Expect(!definition, "CreateMvt(" + Hex(other) + ") gave a definition");
                  }
              });
}

} // namespace

void CheckContractCatalogue(Suite& suite, module_calls::Module& module) {
    CheckExports(suite, module);
    CheckEntries(suite, module);
}

// Has no Check to report to, so it drops zeros and repeats silently and leaves them to the
// GetMvtID check. Identifiers 7, 0, 7, 9 give 7 and 9, in catalogue order; a count of zero or less
// gives an empty list.
std::vector<std::uint32_t> OfferedMovements(const module_calls::Module& module) {
    std::vector<std::uint32_t> ids;
    const std::int32_t count = std::clamp(module.GetNumberOfMvts(), 0, MostMovements);
    for (std::int32_t index = 0; index < count; ++index) {
        const std::uint32_t id = module.GetMvtId(index);
        if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace orvant::mvxhost::validate
