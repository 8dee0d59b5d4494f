// Checks with random records, every action code and nearby identifiers.
#include "contract/exports.h"
#include "contract/prop_value.h"
#include "contract/property_table.h"
#include "scenario/action_code.h"
#include "validate/areas.h"
#include "validate/guarded_memory.h"

#include <climits>
#include <cstring>
#include <random>
#include <vector>

namespace orvant::mvxhost::validate {
namespace {

namespace record = contract::record;
namespace props = contract::props;
namespace action = scenario::action;

// Runs the module through bulk, random and out-of-range input and compares the outcome with
// records kept on the test's side. Saved is the common probe: it reads a definition's settings
// back as bytes, so a refused or ignored call can be shown to have changed nothing. RandomRecord
// supplies records with a valid version byte and arbitrary bytes elsewhere. CheckRobustness starts
// the four groups in turn, and each check makes the definitions or the run it needs, so none are
// handed from one check to the next.
constexpr int RandomCases = 10000;

Record Saved(const module_calls::Definition& definition) {
    Record record{};
    Save(definition, record);
    return record;
}

Record RandomRecord(std::mt19937& random) {
    Record record;
    for (std::uint8_t& byte : record) {
        byte = static_cast<std::uint8_t>(random());
    }
    // Set after the loop, which fills this byte too. Before ::, C++ looks for namespaces and types
    // alone, so record:: still means the namespace despite the local variable record.
    record[record::VersionOffset] = record::Version;
    return record;
}

void CheckRandomLoads(Suite& suite, const Context& context) {
    const int cases = suite.Scaled(RandomCases);
    suite.RunRandom("Load of " + std::to_string(cases) +
                        " random blocks: only 41 bytes with version 0 are taken",
                    0, [&](Check& c, std::mt19937& random) {
                        module_calls::Owned<module_calls::Definition> definition =
                            NewDefinition(c, context);
                        if (!definition) {
                            return;
                        }
                        constexpr std::uint32_t MaxSize = 2 * record::Size;
                        GuardedBlock block(MaxSize);
                        // The expected settings: the definition's first saved record, replaced
                        // whenever a valid block is loaded.
                        Record current = Saved(*definition);
                        for (int i = 0; i < cases && c.Passed(); ++i) {
                            // Half the blocks are 41 bytes long, half of those with version 0.
                            const std::uint32_t size =
                                (random() % 2 == 0) ? record::Size : random() % (MaxSize + 1);
                            // Tail puts the block at the end of the guarded memory, so a Load that
                            // reads past size runs into the guard page instead of going unnoticed.
                            std::uint8_t* bytes = block.Tail(size);
                            for (std::uint32_t k = 0; k < size; ++k) {
                                bytes[k] = static_cast<std::uint8_t>(random());
                            }
                            // The size test keeps an empty block from being written to. Blocks
                            // that miss this draw keep their random first byte, which is 0 about
                            // once in 256 times, so validity is taken from the bytes below and not
                            // from the draw.
                            if (size > 0 && random() % 2 == 0) {
                                bytes[0] = record::Version;
                            }
                            const bool valid = size == record::Size && bytes[0] == record::Version;
                            const std::int32_t result = definition->Load(bytes, size, random());
                            const std::string what =
                                "block " + std::to_string(i) + " of size " + std::to_string(size);
                            // After a wrong answer current no longer tells what the settings
                            // should be, so the loop ends here.
                            if (!c.Equal(what + ": Load", result, valid ? 1 : 0)) {
                                break;
                            }
                            if (valid) {
                                std::memcpy(current.data(), bytes, record::Size);
                            }
                            // For a refused block, say one of 40 bytes, current is unchanged, so
                            // this shows that Load left no partial settings behind.
                            c.Equal(what + ": settings afterwards",
                                    DescribeRecord(Saved(*definition)), DescribeRecord(current));
                        }
                    });

    suite.RunRandom(
        "Save, Load, Save gives the same bytes for " + std::to_string(cases) + " random records", 1,
        [&](Check& c, std::mt19937& random) {
            module_calls::Owned<module_calls::Definition> first = NewDefinition(c, context);
            module_calls::Owned<module_calls::Definition> second = NewDefinition(c, context);
            if (!(first && second)) {
                return;
            }
            for (int i = 0; i < cases && c.Passed(); ++i) {
                const Record record = RandomRecord(random);
                c.Equal("Load", first->Load(record.data(), record::Size), 1);
                const Record once = Saved(*first);
                c.Equal("Load of the saved record", second->Load(once.data(), record::Size), 1);
                // Compared with the original record, not with once, so a byte lost in the first
                // Save is caught as well as one lost in the second.
                c.Equal("record " + std::to_string(i), DescribeRecord(Saved(*second)),
                        DescribeRecord(record));
                c.Equal("IsEqual", second->IsEqual(*first), 1);
            }
        });

    suite.Run("Save writes exactly 41 bytes between guard bytes", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        constexpr std::uint32_t Guard = 64;
        std::uint8_t buffer[Guard + record::Size + Guard];
        std::memset(buffer, 0xCC, sizeof buffer);
        std::uint32_t size = 0;
        c.Equal("Save", definition->Save(buffer + Guard, &size, 0), 1);
        c.Equal("size", size, record::Size);
        // With 64 guard bytes on either side of 41, indexes 0 to 63 and 105 to 168 must keep 0xCC.
        // The report counts from the start of the record, so index 63 is byte -1, and the casts
        // keep that subtraction signed.
        for (std::uint32_t i = 0; i < sizeof buffer; ++i) {
            if ((i < Guard || i >= Guard + record::Size) && buffer[i] != 0xCC) {
                c.Fail("guard byte " +
                       std::to_string(static_cast<int>(i) - static_cast<int>(Guard)) +
                       " was written");
                break;
            }
        }
        Record record;
        std::memcpy(record.data(), buffer + Guard, record::Size);
        c.Equal("record", DescribeRecord(record), DescribeRecord(RecordWith({})));
        // The guard page catches what the 0xCC bytes cannot, such as a write past the end that
        // happens to store 0xCC.
        GuardedBlock exact(record::Size);
        c.Equal("Save into 41 bytes before a guard page",
                definition->Save(exact.Tail(record::Size), &size, 0), 1);
    });
}

void CheckRuntimes(Suite& suite, const Context& context) {
    suite.Run("two runtime movements of one definition agree for 10000 steps", [&](Check& c) {
        module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
        if (!definition) {
            return;
        }
        Load(*definition, RecordWith({{record::SpiralVelocityOffset, 150},
                                      {record::OnCompletionOffset, 3},
                                      {record::MinSpiralRadiusOffset, 20},
                                      {record::MaxSpiralRadiusOffset, 120},
                                      {record::AngularVelocityOffset, 333}}));
        // Both movements come from one definition but drive separate host objects, so state shared
        // between them by mistake could make their positions differ.
        TwinRuns twins(*definition);
        if (!AllMade(c, NoRuntimeMovement, twins.Ready())) {
            return;
        }
        fakes::HostObject& firstObject = twins.firstObject;
        fakes::HostObject& secondObject = twins.secondObject;
        module_calls::Owned<module_calls::RuntimeMovement>& first = twins.first;
        module_calls::Owned<module_calls::RuntimeMovement>& second = twins.second;
        // RandomCases is used unscaled here, and the title has 10000 written out, so the two must
        // change together.
        for (int step = 1; step <= RandomCases; ++step) {
            const std::int32_t a = first->Move(firstObject.Record());
            const std::int32_t b = second->Move(secondObject.Record());
            if (a != b || firstObject.X() != secondObject.X() ||
                firstObject.Y() != secondObject.Y()) {
                c.Fail("step " + std::to_string(step) + ": (" + std::to_string(firstObject.X()) +
                       ", " + std::to_string(firstObject.Y()) + ") against (" +
                       std::to_string(secondObject.X()) + ", " + std::to_string(secondObject.Y()) +
                       ")");
                break;
            }
        }
    });

    suite.Run("every action code from -100 to 3000 and the 32-bit extremes", [&](Check& c) {
        std::unique_ptr<Run> r =
            StartRun(c, context, RecordWith({{record::SpiralVelocityOffset, 50}}));
        if (!r) {
            return;
        }
        // The range gives 3101 codes and the extremes four more. With five parameters each that
        // makes 15525 actions on one run, so what earlier codes set can still be in force for
        // later ones.
        std::vector<std::int32_t> codes;
        for (std::int32_t code = -100; code <= 3000; ++code) {
            codes.push_back(code);
        }
        for (std::int32_t code : {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX}) {
            codes.push_back(code);
        }
        const std::int32_t parameters[] = {0, 1, -1, INT_MIN, INT_MAX};
        for (std::int32_t code : codes) {
            const bool known = code >= action::First && code <= action::Last;
            for (std::int32_t parameter : parameters) {
                // Read before the action, since it is the reference for an unknown code. A known
                // code may change the parameters, so for it the array stays zero and is not
                // compared.
                const auto before = known ? std::array<std::int32_t, 8>{} : r->Parameters();
                const std::int32_t result = r->Action(code, parameter);
                if (!known) {
                    c.Equal("code " + std::to_string(code) + " result", result, 0);
                    c.Equal("code " + std::to_string(code) + " parameters",
                            DescribeParameters(r->Parameters()), DescribeParameters(before));
                } else if (code <= action::SetOnCompletion) {
                    c.Equal("set code " + std::to_string(code) + " result", result, 0);
                }
                // A step follows each action, so extreme settings also go through the movement's
                // own arithmetic.
                r->StepOnce();
                if (c.Failures() > 0) {
                    return;
                }
            }
        }
    });
}

void CheckProperties(Suite& suite, const Context& context) {
    suite.Run(
        "every property identifier from 0x51FF0 to 0x52020 through the four operations",
        [&](Check& c) {
            module_calls::Owned<module_calls::Definition> definition = NewDefinition(c, context);
            if (!definition) {
                return;
            }
            const Record defaults = Saved(*definition);
            for (std::uint32_t propId = 0x51FF0; propId <= 0x52020; ++propId) {
                const std::string at = Hex(propId) + ": ";
                // Mapped identifiers form one unbroken range, and a write to one of them must
                // change exactly one setting. Outside the range a write must change nothing.
                const bool mapped =
                    propId >= props::PropCentreX && propId <= props::PropOnCompletion;
                const bool text = propId == props::PropAuthor || propId == props::PropVersion;
                module_calls::PropValue value(definition->PropertyValue(propId));
                if (!AllMade(c, at + NoValue, value)) {
                    return;
                }
                c.Equal(at + "class", value.ClassId(),
                        text ? contract::value::PropDataClassId
                             : contract::value::PropDwordClassId);
                if (!text && !mapped) {
                    c.Equal(at + "value", value.DwordValue(), 0);
                }
                value.DeleteObject();

                // 4242 must differ from the default of each mapped setting, or the count of
                // changes below would miss the write.
                fakes::HostValue written = fakes::HostValue::Dword(4242);
                definition->SetPropertyValue(propId, written.Object());
                const std::int32_t check = definition->PropertyCheck(propId);
                c.Equal(at + "GetPropertyCheck", check, propId == props::PropMoveAtStart ? 1 : 0);
                // Writes back the state just expected, 1 for PropMoveAtStart and 0 elsewhere, so
                // this call must add no change of its own.
                definition->SetPropertyCheck(propId, propId == props::PropMoveAtStart ? 1 : 0);
                const Record after = Saved(*definition);
                int changed = 0;
                // Offset 0 holds the version byte. The settings follow as 4-byte words at 1, 5 and
                // so on to 37, ten of them in 41 bytes.
                for (std::uint32_t offset = 1; offset < record::Size; offset += 4) {
                    changed += WordAt(after, offset) != WordAt(defaults, offset) ? 1 : 0;
                }
                c.Equal(at + "settings changed", changed, mapped ? 1 : 0);
                // Without this reload the changes would pile up, and the second mapped identifier
                // would count 2.
                Load(*definition, defaults);
            }
        });
}

void CheckIdentifiers(Suite& suite, const Context& context) {
    suite.Run("CreateMvt refuses every identifier one byte away from 0x314C5054", [&](Check& c) {
        for (int byte = 0; byte < 4; ++byte) {
            for (std::uint32_t value = 0; value < 256; ++value) {
                // Clears one byte and puts value in its place: byte 1 with value 0 turns
                // 0x314C5054 into 0x314C0054.
                const std::uint32_t identifier =
                    (contract::CircularMvtId & ~(0xFFu << (8 * byte))) | (value << (8 * byte));
                // Each byte meets its own value once, so four of the 1024 combinations are the
                // real identifier and 1020 are tried.
                if (identifier == contract::CircularMvtId) {
                    continue;
                }
                module_calls::Owned<module_calls::Definition> definition(
                    module_calls::Definition(context.module.CreateMvt(identifier)));
                if (definition) {
                    c.Fail("CreateMvt(" + Hex(identifier) + ") gave a definition");
                }
            }
        }
    });
}

} // namespace

void CheckRobustness(Suite& suite, const Context& context) {
    CheckRandomLoads(suite, context);
    CheckRuntimes(suite, context);
    CheckProperties(suite, context);
    CheckIdentifiers(suite, context);
}

} // namespace orvant::mvxhost::validate
