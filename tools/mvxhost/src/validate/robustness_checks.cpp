// Checks with random records, every action code and nearby identifiers.
#include <climits>
#include <cstring>
#include <random>
#include <vector>

#include "contract/exports.h"
#include "contract/prop_value.h"
#include "contract/property_table.h"
#include "scenario/action_code.h"
#include "validate/areas.h"
#include "validate/guarded_memory.h"

namespace validate {
namespace {

namespace record = contract::record;
namespace props = contract::props;
namespace action = scenario::action;

constexpr int RandomCases = 10000;

Record saved(const host::Definition& definition) {
    Record record{};
    save(definition, record);
    return record;
}

Record randomRecord(std::mt19937& random) {
    Record record;
    for (std::uint8_t& byte : record) {
        byte = static_cast<std::uint8_t>(random());
    }
    record[record::VersionOffset] = record::Version;
    return record;
}

void checkRandomLoads(Suite& suite, const Context& context) {
    suite.run("Load of 10000 random blocks: only 41 bytes with version 0 are taken", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        std::mt19937 random(context.seed);
        constexpr std::uint32_t MaxSize = 2 * record::Size;
        GuardedBlock block(MaxSize);
        Record current = saved(*definition);
        for (int i = 0; i < RandomCases && c.passed(); ++i) {
            // Half the blocks are 41 bytes long, half of those with version 0.
            const std::uint32_t size =
                (random() % 2 == 0) ? record::Size : random() % (MaxSize + 1);
            std::uint8_t* bytes = block.tail(size);
            for (std::uint32_t k = 0; k < size; ++k) {
                bytes[k] = static_cast<std::uint8_t>(random());
            }
            if (size > 0 && random() % 2 == 0) {
                bytes[0] = record::Version;
            }
            const bool valid = size == record::Size && bytes[0] == record::Version;
            const std::int32_t result = definition->load(bytes, size, random());
            const std::string what =
                "block " + std::to_string(i) + " of size " + std::to_string(size);
            if (!c.equal(what + ": Load", result, valid ? 1 : 0)) {
                break;
            }
            if (valid) {
                std::memcpy(current.data(), bytes, record::Size);
            }
            c.equal(what + ": settings afterwards", describeRecord(saved(*definition)),
                    describeRecord(current));
        }
    });

    suite.run("Save, Load, Save gives the same bytes for 10000 random records", [&](Check& c) {
        host::Owned<host::Definition> first = newDefinition(context);
        host::Owned<host::Definition> second = newDefinition(context);
        if (!definitionsMade(c, first, second)) {
            return;
        }
        std::mt19937 random(context.seed + 1);
        for (int i = 0; i < RandomCases && c.passed(); ++i) {
            const Record record = randomRecord(random);
            c.equal("Load", first->load(record.data(), record::Size), 1);
            const Record once = saved(*first);
            c.equal("Load of the saved record", second->load(once.data(), record::Size), 1);
            c.equal("record " + std::to_string(i), describeRecord(saved(*second)),
                    describeRecord(record));
            c.equal("IsEqual", second->isEqual(*first), 1);
        }
    });

    suite.run("Save writes exactly 41 bytes between guard bytes", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        constexpr std::uint32_t Guard = 64;
        std::uint8_t buffer[Guard + record::Size + Guard];
        std::memset(buffer, 0xCC, sizeof buffer);
        std::uint32_t size = 0;
        c.equal("Save", definition->save(buffer + Guard, &size, 0), 1);
        c.equal("size", size, record::Size);
        for (std::uint32_t i = 0; i < sizeof buffer; ++i) {
            if ((i < Guard || i >= Guard + record::Size) && buffer[i] != 0xCC) {
                c.fail("guard byte " +
                       std::to_string(static_cast<int>(i) - static_cast<int>(Guard)) +
                       " was written");
                break;
            }
        }
        Record record;
        std::memcpy(record.data(), buffer + Guard, record::Size);
        c.equal("record", describeRecord(record), describeRecord(recordWith({})));
        GuardedBlock exact(record::Size);
        c.equal("Save into 41 bytes before a guard page",
                definition->save(exact.tail(record::Size), &size, 0), 1);
    });
}

void checkRuntimes(Suite& suite, const Context& context) {
    suite.run("two runtime movements of one definition agree for 10000 steps", [&](Check& c) {
        host::Owned<host::Definition> definition = newDefinition(context);
        if (!definitionsMade(c, definition)) {
            return;
        }
        load(*definition, recordWith({{record::SpiralVelocityOffset, 150},
                                      {record::OnCompletionOffset, 3},
                                      {record::MinSpiralRadiusOffset, 20},
                                      {record::MaxSpiralRadiusOffset, 120},
                                      {record::AngularVelocityOffset, 333}}));
        TwinRuns twins(*definition);
        if (!c.expect(twins.ready(), "CreateRunMvt gave null")) {
            return;
        }
        fakes::HostObject& firstObject = twins.firstObject;
        fakes::HostObject& secondObject = twins.secondObject;
        host::Owned<host::RuntimeMovement>& first = twins.first;
        host::Owned<host::RuntimeMovement>& second = twins.second;
        for (int step = 1; step <= RandomCases; ++step) {
            const std::int32_t a = first->move(firstObject.record());
            const std::int32_t b = second->move(secondObject.record());
            if (a != b || firstObject.x() != secondObject.x() ||
                firstObject.y() != secondObject.y()) {
                c.fail("step " + std::to_string(step) + ": (" + std::to_string(firstObject.x()) +
                       ", " + std::to_string(firstObject.y()) + ") against (" +
                       std::to_string(secondObject.x()) + ", " + std::to_string(secondObject.y()) +
                       ")");
                break;
            }
        }
    });

    suite.run("every action code from -100 to 3000 and the 32-bit extremes", [&](Check& c) {
        std::string why;
        std::unique_ptr<Run> r =
            startRun(context, recordWith({{record::SpiralVelocityOffset, 50}}), why);
        if (!runsStarted(c, why, r)) {
            return;
        }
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
                const auto before = known ? std::array<std::int32_t, 8>{} : r->parameters();
                const std::int32_t result = r->Action(code, parameter);
                if (!known) {
                    c.equal("code " + std::to_string(code) + " result", result, 0);
                    c.equal("code " + std::to_string(code) + " parameters",
                            describeParameters(r->parameters()), describeParameters(before));
                } else if (code <= action::SetOnCompletion) {
                    c.equal("set code " + std::to_string(code) + " result", result, 0);
                }
                r->step();
                if (c.failures() > 0) {
                    return;
                }
            }
        }
    });
}

void checkProperties(Suite& suite, const Context& context) {
    suite.run(
        "every property identifier from 0x51FF0 to 0x52020 through the four operations",
        [&](Check& c) {
            host::Owned<host::Definition> definition = newDefinition(context);
            if (!definitionsMade(c, definition)) {
                return;
            }
            const Record defaults = saved(*definition);
            for (std::uint32_t propId = 0x51FF0; propId <= 0x52020; ++propId) {
                const std::string at = hex(propId) + ": ";
                const bool mapped =
                    propId >= props::PropCentreX && propId <= props::PropOnCompletion;
                const bool text = propId == props::PropAuthor || propId == props::PropVersion;
                host::PropValue value(definition->propertyValue(propId));
                if (!c.expect(static_cast<bool>(value), at + "GetPropertyValue gave null")) {
                    return;
                }
                c.equal(at + "class", value.classId(),
                        text ? contract::value::PropDataClassId
                             : contract::value::PropDwordClassId);
                if (!text && !mapped) {
                    c.equal(at + "value", value.dwordValue(), 0);
                }
                value.deleteObject();

                fakes::HostValue written = fakes::HostValue::dword(4242);
                definition->setPropertyValue(propId, written.object());
                const std::int32_t check = definition->propertyCheck(propId);
                c.equal(at + "GetPropertyCheck", check, propId == props::PropMoveAtStart ? 1 : 0);
                definition->setPropertyCheck(propId, propId == props::PropMoveAtStart ? 1 : 0);
                const Record after = saved(*definition);
                int changed = 0;
                for (std::uint32_t offset = 1; offset < record::Size; offset += 4) {
                    changed += wordAt(after, offset) != wordAt(defaults, offset);
                }
                c.equal(at + "settings changed", changed, mapped ? 1 : 0);
                load(*definition, defaults);
            }
        });
}

void checkIdentifiers(Suite& suite, const Context& context) {
    suite.run("CreateMvt refuses every identifier one byte away from 0x314C5054", [&](Check& c) {
        for (int byte = 0; byte < 4; ++byte) {
            for (std::uint32_t value = 0; value < 256; ++value) {
                const std::uint32_t identifier =
                    (contract::CircularMvtId & ~(0xFFu << (8 * byte))) | (value << (8 * byte));
                if (identifier == contract::CircularMvtId) {
                    continue;
                }
                host::Owned<host::Definition> definition(
                    host::Definition(context.module.createMvt(identifier)));
                if (definition) {
                    c.fail("CreateMvt(" + hex(identifier) + ") gave a definition");
                }
            }
        }
    });
}

} // namespace

void checkRobustness(Suite& suite, const Context& context) {
    checkRandomLoads(suite, context);
    checkRuntimes(suite, context);
    checkProperties(suite, context);
    checkIdentifiers(suite, context);
}

} // namespace validate
