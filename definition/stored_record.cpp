// Save and Load of a circular movement's definition through its stored record.
#include "definition/stored_record.h"

#include "definition/circular_mvt.h"

namespace orvant {

namespace {

using Record = StoredCircularMvt;

// Writes four bytes from offset `at`, lowest first: 0x12345678 becomes 78 56 34 12. Shifting
// instead of copying memory makes the result independent of the processor's byte order and lets a
// word start at an odd offset.
void StoreWord(std::uint8_t* record, std::uint32_t at, std::uint32_t word) {
    record[at] = static_cast<std::uint8_t>(word & 0xFFu);
    record[at + 1] = static_cast<std::uint8_t>((word >> 8) & 0xFFu);
    record[at + 2] = static_cast<std::uint8_t>((word >> 16) & 0xFFu);
    record[at + 3] = static_cast<std::uint8_t>((word >> 24) & 0xFFu);
}

// The cast keeps the bit pattern, so -1 is stored as FF FF FF FF. It also selects the unsigned
// overload, without which this function would call itself.
void StoreWord(std::uint8_t* record, std::uint32_t at, std::int32_t word) {
    StoreWord(record, at, static_cast<std::uint32_t>(word));
}

std::uint32_t ReadUnsigned(const std::uint8_t* record, std::uint32_t at) {
    // Each byte is widened before its shift; otherwise it would be promoted to a signed int, and a
    // top byte of 0x80 or more would be shifted into the sign bit.
    return static_cast<std::uint32_t>(record[at]) |
           (static_cast<std::uint32_t>(record[at + 1]) << 8) |
           (static_cast<std::uint32_t>(record[at + 2]) << 16) |
           (static_cast<std::uint32_t>(record[at + 3]) << 24);
}

// Reverses the signed StoreWord: FF FF FF FF reads back as -1.
std::int32_t ReadSigned(const std::uint8_t* record, std::uint32_t at) {
    return static_cast<std::int32_t>(ReadUnsigned(record, at));
}

} // namespace

// Returns 1 when the settings were replaced and 0 when the record was refused, in which case the
// object keeps its previous settings.
std::int32_t CircularMvt::Load(const void* buffer, std::uint32_t size, HostWord /*hostWord*/) {
    if (size != Record::Size) {
        return 0;
    }
    const auto* record = static_cast<const std::uint8_t*>(buffer);
    // Read only after the size test, which rules out an empty record.
    if (record[Record::VersionAt] != Record::Version) {
        return 0;
    }
    // Both tests are behind us: every setting is replaced, none is left half-loaded.
    centreX = ReadSigned(record, Record::CentreXAt);
    centreY = ReadSigned(record, Record::CentreYAt);
    radius = ReadUnsigned(record, Record::RadiusAt);
    startAngle = ReadUnsigned(record, Record::StartAngleAt);
    minSpiralRadius = ReadSigned(record, Record::MinSpiralRadiusAt);
    maxSpiralRadius = ReadSigned(record, Record::MaxSpiralRadiusAt);
    // The whole word is restored, not just the MoveAtStart bit that the property sheet edits.
    flags = ReadUnsigned(record, Record::FlagsAt);
    onCompletion = ReadSigned(record, Record::OnCompletionAt);
    angularVelocity = ReadSigned(record, Record::AngularVelocityAt);
    spiralVelocity = ReadSigned(record, Record::SpiralVelocityAt);
    return 1;
}

std::int32_t CircularMvt::Save(void* buffer, std::uint32_t* size, HostWord /*hostWord*/) const {
    // A null buffer asks for the size alone. Otherwise the buffer must have room for all 41 bytes,
    // because the incoming *size is not consulted.
    if (buffer != nullptr) {
        auto* record = static_cast<std::uint8_t*>(buffer);
        record[Record::VersionAt] = Record::Version;
        StoreWord(record, Record::CentreXAt, centreX);
        StoreWord(record, Record::CentreYAt, centreY);
        StoreWord(record, Record::RadiusAt, radius);
        StoreWord(record, Record::StartAngleAt, startAngle);
        StoreWord(record, Record::MinSpiralRadiusAt, minSpiralRadius);
        StoreWord(record, Record::MaxSpiralRadiusAt, maxSpiralRadius);
        StoreWord(record, Record::FlagsAt, flags);
        StoreWord(record, Record::OnCompletionAt, onCompletion);
        StoreWord(record, Record::AngularVelocityAt, angularVelocity);
        StoreWord(record, Record::SpiralVelocityAt, spiralVelocity);
    }
    *size = Record::Size;
    return 1;
}

} // namespace orvant
