#include "fixtures.h"

#include <cstdio>

#include "../../contract/exports.h"

namespace validate {

std::uint32_t wordAt(const Record& record, std::uint32_t offset) {
    return static_cast<std::uint32_t>(record[offset]) |
           static_cast<std::uint32_t>(record[offset + 1]) << 8 |
           static_cast<std::uint32_t>(record[offset + 2]) << 16 |
           static_cast<std::uint32_t>(record[offset + 3]) << 24;
}

void putWord(Record& record, std::uint32_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        record[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

Record recordWith(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> words) {
    Record record;
    for (std::uint32_t i = 0; i < contract::record::Size; ++i) {
        record[i] = contract::record::DefaultRecord[i];
    }
    for (const auto& [offset, value] : words) {
        putWord(record, offset, value);
    }
    return record;
}

std::string describeRecord(const Record& record) {
    std::string text;
    for (std::uint8_t byte : record) {
        char part[4];
        std::snprintf(part, sizeof part, "%02X", byte);
        text += (text.empty() ? "" : " ");
        text += part;
    }
    return text;
}

host::Owned<host::Definition> newDefinition(const Context& context) {
    return host::Owned<host::Definition>(
        host::Definition(context.module.createMvt(contract::CircularMvtId)));
}

bool save(const host::Definition& definition, Record& record) {
    std::uint32_t size = 0;
    const std::int32_t result = definition.save(record.data(), &size);
    return result == 1 && size == contract::record::Size;
}

bool load(const host::Definition& definition, const Record& record) {
    return definition.load(record.data(), contract::record::Size) == 1;
}

std::unique_ptr<Run> startRun(const Context& context, const Record& record, std::string& why) {
    auto run = std::make_unique<Run>();
    run->definition.reset(newDefinition(context).release());
    if (!run->definition) {
        why = "CreateMvt gave null";
        return nullptr;
    }
    if (!load(*run->definition, record)) {
        why = "Load refused the record";
        return nullptr;
    }
    run->movement.reset(host::RuntimeMovement(run->definition->createRunMvt()));
    if (!run->movement) {
        why = "CreateRunMvt gave null";
        return nullptr;
    }
    run->movement->initialize(run->definition->object(), run->object.record());
    run->object.log().clear();
    return run;
}

} // namespace validate
