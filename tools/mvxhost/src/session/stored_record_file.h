#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "session/movement_session.h"

// The definition's stored record, to and from files, through Load and Save.
namespace session {

// Reads the file and hands it to Load; a file Load refuses is a UsageError
// that says what a stored record is beside what the file holds.
void loadRecordFile(const MovementSession& session, const std::string& path);

// Hands the bytes to Load, refused in the same words; `what` names where they came from.
void loadRecordBytes(const MovementSession& session, const std::vector<std::uint8_t>& bytes,
                     const std::string& what);

// The record Save writes for the definition as it stands.
std::string savedRecord(const MovementSession& session);

// A 32-bit field of a saved record, least significant byte first.
std::uint32_t recordWord(const std::string& record, std::uint32_t offset);

} // namespace session
