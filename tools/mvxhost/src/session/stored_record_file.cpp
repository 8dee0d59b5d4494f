// The stored record to and from files and hexadecimal.
#include "session/stored_record_file.h"

#include "failure.h"
#include "scenario/record_text.h"
#include "scenario/typed_text.h"
#include "session/input_file.h"

namespace orvant::mvxhost::session {
namespace {

// Far beyond any stored record: Load decides, but the file is read whole first.
constexpr long MaxRecordFile = 1 << 20;

std::string ReadRecordFile(const std::string& path) {
    return ReadInputFile("record file", path, static_cast<std::size_t>(MaxRecordFile),
                         " for a stored record");
}

} // namespace

std::vector<std::uint8_t> ParseRecordHexOption(const std::string& text) {
    const scenario::Parsed<std::vector<std::uint8_t>> record = scenario::ParseRecordHex(text);
    if (!record.Ok()) {
        throw Failure("--record-hex: " + record.problem);
    }
    return record.value;
}

// Refuses text that does not parse and text that gives no bytes. The length is not compared with
// Save's here; a record of another size goes on to Load. Save is called only to word the Failure:
// 41 bytes would be described as 82 digits.
std::vector<std::uint8_t> ParseAnyRecordHex(const MovementSession& session,
                                            const std::string& text) {
    const scenario::Parsed<std::vector<std::uint8_t>> record = scenario::ParseRecordHex(text);
    if (!record.Ok() || record.value.empty()) {
        const std::size_t size = SavedRecord(session).size();
        throw Failure("--record-hex: " + scenario::Quoted(text) +
                      " is no record: this module's Save writes " + std::to_string(size) +
                      " bytes, written as " + std::to_string(2 * size) +
                      " hexadecimal digits, two a byte");
    }
    return record.value;
}

void RequireOneRecord(bool hasRecordFile, bool hasRecordHex) {
    if (hasRecordFile && hasRecordHex) {
        throw Failure("--record and --record-hex each give the stored record: take one");
    }
}

void LoadRecordFile(const MovementSession& session, const std::string& path) {
    const std::string bytes = ReadRecordFile(path);
    LoadRecordBytes(session, std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                    "record file " + path);
}

// A result of 1 is the one taken as success, and faults are raised before the result is looked at.
// The wording of a refusal depends on the module: one without the circular movement gets the two
// sizes to compare, the circular one what RecordRefusal says of the bytes.
void LoadRecordBytes(const MovementSession& session, const std::vector<std::uint8_t>& bytes,
                     const std::string& what) {
    const std::int32_t taken =
        session.Definition().Load(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    session.RequireNoFaults();
    if (taken != 1 && !session.OffersCircularMovement()) {
        throw Failure("Load refused " + what + " (" + std::to_string(bytes.size()) +
                      " bytes; this module's Save writes " +
                      std::to_string(SavedRecord(session).size()) + ")");
    }
    if (taken != 1) {
        throw Failure("Load refused " + what + ": " + scenario::RecordRefusal(bytes));
    }
}

// Save is called twice: with a null buffer to learn the size, then with a buffer of that size. A
// size of 0 or above 1 MiB is a Failure before anything is allocated for it.
std::string SavedRecord(const MovementSession& session) {
    std::uint32_t size = 0;
    session.Definition().Save(nullptr, &size);
    session.RequireNoFaults();
    if (size == 0 || size > static_cast<std::uint32_t>(MaxRecordFile)) {
        throw Failure("Save reported a record of " + std::to_string(size) + " bytes");
    }
    std::string bytes(size, '\0');
    // Goes in as the buffer's size and must come back unchanged; a different count would mean that
    // the bytes do not match the size first reported.
    std::uint32_t written = size;
    session.Definition().Save(bytes.data(), &written);
    session.RequireNoFaults();
    if (written != size) {
        throw Failure("Save reported " + std::to_string(written) + " bytes after " +
                      std::to_string(size));
    }
    return bytes;
}

// Built by shifts, so the result does not depend on the machine's byte order: the bytes 01 02 00
// 00 give 513. Bytes past the record's end count as 0, so an offset beyond it gives 0 rather than
// a Failure.
std::uint32_t RecordWord(const std::string& record, std::uint32_t offset) {
    std::uint32_t value = 0;
    for (std::uint32_t i = 0; i < 4 && offset + i < record.size(); ++i) {
        // Without the unsigned char cast, a byte of 0x80 or more could be sign-extended and set
        // the bits above it.
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(record[offset + i]))
                 << (8 * i);
    }
    return value;
}

} // namespace orvant::mvxhost::session
