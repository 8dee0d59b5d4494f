#pragma once
// The definition's stored record, to and from files, through Load and Save.

#include "session/movement_session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvant::mvxhost::session {

// Reads the file and hands it to Load; a file Load refuses is a Failure
// that says what a stored record is beside what the file holds.
void LoadRecordFile(const MovementSession& session, const std::string& path);

// Hands the bytes to Load, refused in the same words; `what` names where they came from.
void LoadRecordBytes(const MovementSession& session, const std::vector<std::uint8_t>& bytes,
                     const std::string& what);

// The bytes of --record-hex HEX, 82 hexadecimal digits as a preview link holds them; a
// Failure says what is wrong with the text.
std::vector<std::uint8_t> ParseRecordHexOption(const std::string& text);

// The bytes of --record-hex HEX for a movement other than the circular one: two hexadecimal
// digits a byte, as many as its Save writes; a Failure says so.
std::vector<std::uint8_t> ParseAnyRecordHex(const MovementSession& session,
                                            const std::string& text);

// The one stored record of a command line: --record FILE or --record-hex HEX, never both.
void RequireOneRecord(bool hasRecordFile, bool hasRecordHex);

// The record Save writes for the definition as it stands.
std::string SavedRecord(const MovementSession& session);

// A 32-bit field of a saved record, least significant byte first.
std::uint32_t RecordWord(const std::string& record, std::uint32_t offset);

} // namespace orvant::mvxhost::session
