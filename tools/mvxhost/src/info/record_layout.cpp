// Listing the stored record field by field.
#include "info/record_layout.h"

#include "contract/stored_record.h"
#include "scenario/setting.h"
#include "session/stored_record_file.h"
#include "text/text_format.h"

#include <cstdint>

namespace orvant::mvxhost::info {
namespace {

namespace record = contract::record;

// Stops at the end of the record, so a field that reaches past it lists fewer bytes instead of
// reading outside the string.
std::string BytesAt(const std::string& bytes, std::uint32_t offset, std::uint32_t width) {
    std::string text;
    for (std::uint32_t i = 0; i < width && offset + i < bytes.size(); ++i) {
        text += Format("%s%02X", i == 0 ? "" : " ",
                       static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + i])));
    }
    return text;
}

std::string FieldValue(const record::Field& field, std::uint32_t word) {
    // The flags are handled before the lookup by property. Their whole word is what counts: 3 has
    // bit 0 set but is not exactly 1, so by this text it does not start the movement.
    if (field.offset == record::FlagsOffset) {
        return Format("flags %u, unsigned; the movement starts moving only when it is "
                      "exactly 1 (bit 0 is Move at Start)",
                      static_cast<unsigned>(word));
    }
    // The result is used without a check, so every field other than the flags must have a setting
    // with its property number.
    const scenario::Setting& setting = *scenario::FindSettingByProperty(field.propId);
    // The same 32 bits read differently by setting: FFFFFFFF prints as 4294967295 when unsigned
    // and as -1 when signed.
    if (setting.isUnsigned) {
        return Format("%s %u, unsigned", setting.name, static_cast<unsigned>(word));
    }
    return Format("%s %d, signed", setting.name, static_cast<int>(word));
}

} // namespace

std::string RecordLayout(const std::string& bytes) {
    std::string out = Format(
        "Stored record (%u bytes, as Save writes it; packed, every 32-bit value least significant "
        "byte first)\n",
        static_cast<unsigned>(bytes.size()));
    // Reading the version needs at least one byte; at() throws on an empty record. The cast
    // through unsigned char keeps a version above 127 from printing as a huge number.
    out += Format("  offset 0, 1 byte: version %u; Load takes only %u bytes with version "
                  "%u: %s\n",
                  static_cast<unsigned>(static_cast<unsigned char>(bytes.at(0))),
                  static_cast<unsigned>(record::Size), static_cast<unsigned>(record::Version),
                  BytesAt(bytes, 0, 1).c_str());
    // Value and raw bytes are both taken at the field's offset, so the two halves of a line
    // describe the same place.
    for (const record::Field& field : record::Fields) {
        const std::uint32_t word = session::RecordWord(bytes, field.offset);
        out += Format("  offset %u, 4 bytes: %s: %s\n", static_cast<unsigned>(field.offset),
                      FieldValue(field, word).c_str(), BytesAt(bytes, field.offset, 4).c_str());
    }
    return out;
}

} // namespace orvant::mvxhost::info
