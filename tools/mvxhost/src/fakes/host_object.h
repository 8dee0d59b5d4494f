#pragma once
// The tool's stand-in for the host's object record and routines, with a log of their calls.

#include "contract/host_object.h"

#include <cstdint>
#include <cstring>

namespace orvant::mvxhost::fakes {

// What the host's routines saw during the calls since the last Clear().
struct RoutineLog {
    static constexpr int Capacity = 16;
    struct Call {
        bool completeStep; // false: ReportMotion
        std::int32_t moving;
        const void* hostObject;
    };
    Call calls[Capacity]{};
    int count = 0;      // may exceed Capacity; only the first Capacity are kept
    int unexpected = 0; // calls of any other routine in the table
    std::uint32_t unexpectedOffset = 0;

    void Clear() {
        count = 0;
        unexpected = 0;
        unexpectedOffset = 0;
    }
};

// The host's record of one object, with its routine table. Every byte but the
// four fields the module may touch holds a fixed pattern, so that a write
// anywhere else shows; the routine log lives outside the record.
class HostObject {
public:
    static constexpr std::uint32_t RecordBytes = 512;

    HostObject();
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    void* Record() { return bytes_; }
    std::int32_t X() const { return Read(contract::host::XOffset); }
    std::int32_t Y() const { return Read(contract::host::YOffset); }
    std::int32_t Speed() const { return Read(contract::host::SpeedOffset); }
    void SetX(std::int32_t value) { Write(contract::host::XOffset, value); }
    void SetY(std::int32_t value) { Write(contract::host::YOffset, value); }
    void SetSpeed(std::int32_t value) { Write(contract::host::SpeedOffset, value); }

    RoutineLog& Log() { return log_; }
    // Offset of the first byte outside the module's four fields that changed, or -1.
    int FirstForeignWrite() const;

private:
    // Inline: the run reads the position after every Move.
    std::int32_t Read(std::uint32_t offset) const {
        std::int32_t value = 0;
        std::memcpy(&value, bytes_ + offset, sizeof value);
        return value;
    }
    void Write(std::uint32_t offset, std::int32_t value) {
        std::memcpy(bytes_ + offset, &value, sizeof value);
    }

    alignas(8) std::uint8_t bytes_[RecordBytes]{};
    RoutineLog log_;
};

} // namespace orvant::mvxhost::fakes
