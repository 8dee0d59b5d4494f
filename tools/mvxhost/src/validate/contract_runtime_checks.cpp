// The contract suite's checks of the runtime movement: its life, and many steps with random
// settings, controls and action codes.
#include "contract/property_sheet.h"
#include "contract/property_table.h"
#include "fakes/host_values.h"
#include "fakes/recording_sheet.h"
#include "module_calls/call_probe.h"
#include "validate/contract_areas.h"

#include <cstring>

namespace orvant::mvxhost::validate {
namespace {

namespace props = contract::props;

// What a NaN or an overflowing conversion leaves in a 32-bit position: no whole number a movement
// means.
constexpr std::int32_t IntegerIndefinite = INT32_MIN;

// Copying with memcpy lets the word sit at any alignment inside the module's memory.
std::uint32_t WordOf(const std::uint8_t* bytes, std::uint32_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes + offset, sizeof word);
    return word;
}

// Gives each number, list and check box of the definition's table a random value the sheet
// offers, through the sheet's own operations; false (with `c` failed) when the module wrote past
// a value.
bool RandomSettings(Check& c, const module_calls::Definition& definition, std::mt19937& random) {
    bool kept = true;
    fakes::RecordingSheet sheet;
    // The recording sheet keeps the word that InsertProperties passes it, and that word is the
    // address of the table walked below.
    definition.InsertProperties(sheet.Object(), 0);
    const auto* table = module_calls::Pointer<const std::uint8_t>(
        sheet.LastWord(contract::sheet::InsertProps.position));
    // A null table skips the loop and leaves the settings as they were. The limit of 512 rows
    // stops the walk when no end row comes.
    for (int row = 0; table != nullptr && row < 512; ++row) {
        const std::uint8_t* bytes = table + row * props::RowBytes;
        const std::uint32_t propId = WordOf(bytes, props::PropIdOffset);
        if (propId == 0) {
            break;
        }
        const std::uint32_t type = WordOf(bytes, props::TypeOffset);
        const auto* param =
            module_calls::Pointer<const std::uint8_t>(WordOf(bytes, props::ParamOffset));
        if (type == props::TypeCheckBox) {
            definition.SetPropertyCheck(propId, static_cast<std::int32_t>(random() % 2));
        } else if (type == props::TypeNumber || (type == props::TypeList && param != nullptr)) {
            // This range is used for a number whose row has no parameter block.
            std::int64_t minimum = -1000;
            std::int64_t maximum = 1000;
            if (type == props::TypeList) {
                // A list's value is an item index, so maximum counts up from -1 for each item
                // word. The words 0, 101, 102, 0 give maximum 1, so the value is 0 or 1. A list
                // with no items stays at -1 and is skipped below.
                minimum = 0;
                maximum = -1;
                for (std::uint32_t offset = 4; WordOf(param, offset) != 0 && offset < 1024;
                     offset += 4) {
                    ++maximum;
                }
            } else if (param != nullptr) {
                // A number's parameter block starts with its minimum and then its maximum, both
                // read as signed words.
                minimum = static_cast<std::int32_t>(WordOf(param, 0));
                maximum = static_cast<std::int32_t>(WordOf(param, 4));
            }
            if (maximum < minimum) {
                continue;
            }
            // The count is held in 64 bits because a range over all 32-bit values has 4294967296
            // members, which would wrap to 0 in 32 bits and make the modulo below divide by zero.
            const auto span = static_cast<std::uint64_t>(maximum - minimum) + 1;
            // Two 32-bit draws are joined into one 64-bit number, so even the widest span is
            // covered. For the range 5 to 9 the span is 5, and a joined draw of 13 leaves 3, which
            // gives 8.
            const auto value = static_cast<std::int32_t>(
                minimum + static_cast<std::int64_t>(
                              (static_cast<std::uint64_t>(random()) << 32 | random()) % span));
            const fakes::HostValue made = fakes::HostValue::Dword(value);
            definition.SetPropertyValue(propId, made.Object());
            // ExpectNothingPast stands to the left of the && so that it still runs for later
            // properties after one has failed. The other way round, the first failure would
            // silence the rest.
            kept = ExpectNothingPast(c, made,
                                     "property " + Hex(propId) + " set to " +
                                         std::to_string(value) + ": SetPropertyValue") &&
                   kept;
        }
    }
    // Reached after a failed property too, so each insertion is paired with a removal.
    definition.RemoveProperties(sheet.Object());
    return kept;
}

// Picks one of four ranges with equal chance: any 32-bit value, -1000 to 1000, 0 to 65535, or -10
// to 10. The remainder is cast to signed before the subtraction, since an unsigned 5 - 1000 would
// wrap instead of giving -995.
std::int32_t RandomArgument(std::mt19937& random) {
    switch (random() % 4) {
    case 0:
        return static_cast<std::int32_t>(random());
    case 1:
        return static_cast<std::int32_t>(random() % 2001) - 1000;
    case 2:
        return static_cast<std::int32_t>(random() % 65536);
    default:
        return static_cast<std::int32_t>(random() % 21) - 10;
    }
}

// One of the host's controls or an action code, at random; says what it did.
std::string RandomEvent(Run& run, std::mt19937& random) {
    void* object = run.object.Record();
    const std::int32_t a = RandomArgument(random);
    const std::int32_t b = RandomArgument(random);
    // Cases 0 to 7 come up once in ten each. The default takes both 8 and 9, so an action code is
    // drawn twice as often as any single control.
    switch (random() % 10) {
    case 0:
        run.movement->Stop(object, random());
        return "Stop";
    case 1:
        run.movement->Start(object);
        return "Start";
    case 2:
        run.movement->Reverse(object);
        return "Reverse";
    case 3:
        run.movement->SetSpeed(object, a);
        return "SetSpeed(" + std::to_string(a) + ")";
    case 4:
        // The speed is not looked at. The call is made only to see that it neither faults nor
        // upsets the steps that follow.
        run.movement->GetSpeed(object);
        return "GetSpeed";
    case 5:
        run.movement->SetPosition(object, a, b);
        return "SetPosition(" + std::to_string(a) + ", " + std::to_string(b) + ")";
    case 6:
        run.movement->SetXPosition(object, a);
        return "SetXPosition(" + std::to_string(a) + ")";
    case 7:
        run.movement->SetYPosition(object, b);
        return "SetYPosition(" + std::to_string(b) + ")";
    default: {
        // Codes near the ones modules use as often as any other 32-bit code.
        const std::int32_t code = random() % 2 == 0 ? static_cast<std::int32_t>(random() % 4096)
                                                    : static_cast<std::int32_t>(random());
        run.movement->Action(object, code, b);
        return "Action(" + std::to_string(code) + ", " + std::to_string(b) + ")";
    }
    }
}

void CheckLife(Suite& suite, const Context& context) {
    suite.Run("CreateRunMvt gives distinct runtime movements; Initialize, Move, Delete and the "
              "destructor release all they took" +
                  context.label,
              [&](Check& c) {
                  module_calls::Owned<module_calls::Definition> definition =
                      NewDefinition(c, context);
                  if (!definition) {
                      return;
                  }
                  // A missing allocator hook fails the check but does not end it, so the calls
                  // below still run and only the comparison of counts is left out.
                  const bool counted = c.Expect(context.allocations.Hooked() > 0,
                                                "the module imports no allocator, so its "
                                                "releases cannot be counted");
                  // Read after the definition is made, because the definition is still alive when
                  // the totals are compared and its blocks must not count as unreleased.
                  const long allocationsBefore = module_calls::AllocationCounter::Allocations();
                  const long releasesBefore = module_calls::AllocationCounter::Releases();
                  module_calls::RuntimeMovement first(definition->CreateRunMvt());
                  module_calls::RuntimeMovement second(definition->CreateRunMvt());
                  if (!AllMade(c, NoRuntimeMovement, first, second)) {
                      return;
                  }
                  c.Expect(first.Object() != second.Object(), "the same object twice");
                  // Each movement gets a host object of its own, so neither can work on the record
                  // of the other.
                  fakes::HostObject firstObject;
                  fakes::HostObject secondObject;
                  // Initialize comes before the first Move because it is the call that hands the
                  // movement its definition.
                  first.Initialize(definition->Object(), firstObject.Record());
                  second.Initialize(definition->Object(), secondObject.Record());
                  first.Move(firstObject.Record());
                  second.Move(secondObject.Record());
                  // The two movements end by different routes, one through Delete and one through
                  // the destructor, and the single total below holds only if both give back all
                  // their blocks.
                  first.DeleteObject();
                  second.Destroy(1);
                  if (counted) {
                      // Allocations are read after the movements have ended, so blocks taken by
                      // Initialize, Move or the ending calls themselves must have been released as
                      // well.
                      c.Equal("blocks released",
                              module_calls::AllocationCounter::Releases() - releasesBefore,
                              module_calls::AllocationCounter::Allocations() - allocationsBefore);
                  }
              });
}

void CheckRandomSteps(Suite& suite, const Context& context) {
    suite.RunRandom(
        "random settings, controls and action codes between steps: every call sound, ReportMotion "
        "then CompleteStep each Move, no allocation, every position a whole number" +
            context.label,
        [&](Check& c, std::mt19937& random) {
            const int runs = suite.Scaled(10);
            const int steps = 500 * suite.Level();
            // The fault count is a running total, so it is compared with its value here and not
            // with zero.
            const int faultsBefore = module_calls::CallFaultCount();
            for (int r = 0; r < runs && c.Passed(); ++r) {
                // This definition serves only to turn random settings into a saved record, which
                // is then given to StartRun.
                module_calls::Owned<module_calls::Definition> settings = NewDefinition(c, context);
                if (!settings) {
                    return;
                }
                if (!RandomSettings(c, *settings, random)) {
                    return;
                }
                const RecordBytes record = SavedRecord(*settings);
                std::unique_ptr<Run> run = StartRun(c, context, &record);
                if (!run) {
                    return;
                }
                // Read after StartRun, so the module may allocate while a run is set up. From here
                // on neither the steps nor the events between them may.
                const long allocationsBefore = module_calls::AllocationCounter::Allocations();
                std::string last = "none";
                for (int step = 1; step <= steps; ++step) {
                    const std::string where =
                        "run " + std::to_string(r) + ", step " + std::to_string(step);
                    // An event comes before about one step in four, so most steps follow another
                    // step directly.
                    if (random() % 4 == 0) {
                        // last keeps the newest event even when it lies many steps back, so that a
                        // failure can name what may have led to it.
                        last = RandomEvent(*run, random);
                    }
                    const Run::Step done = run->StepOnce();
                    // Tested before the results of the step are used, because a faulted call
                    // leaves nothing dependable to read. It covers the event as well as the step
                    // after it.
                    if (module_calls::CallFaultCount() != faultsBefore) {
                        c.Fail(where + ", after " + last);
                        break;
                    }
                    // Either failure ends the stepping of this run, and the position is looked at
                    // only when the routine calls were in order.
                    if (!c.Expect(run->routineFault.empty(),
                                  where + ": " + run->routineFault + " (after " + last + ")") ||
                        !c.Expect(done.x != IntegerIndefinite && done.y != IntegerIndefinite,
                                  where + ": position (" + std::to_string(done.x) + ", " +
                                      std::to_string(done.y) + ") holds no whole number (after " +
                                      last + ")")) {
                        break;
                    }
                }
                // Also reached after a break, so a run cut short still has its allocations
                // compared.
                c.Equal("run " + std::to_string(r) + ": allocations while stepping",
                        module_calls::AllocationCounter::Allocations() - allocationsBefore, 0L);
            }
        });
}

} // namespace

void CheckContractRuntime(Suite& suite, const Context& context) {
    CheckLife(suite, context);
    CheckRandomSteps(suite, context);
}

} // namespace orvant::mvxhost::validate
