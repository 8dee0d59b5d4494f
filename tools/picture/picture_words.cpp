// The legend's words of a run's settings and subtitle.
#include "picture/picture_words.h"

#include "scenario/completion.h"

namespace picture {

// Words a run's settings and subtitle for the legend, with the completion words supplied by the
// caller's function.
std::string SettingValueText(const scenario::Setting& setting, std::int32_t value,
                             const CompletionWord& completionWord) {
    // Tested before the kind, so it wins over the other wordings; a stored -1 reads 4294967295.
    if (setting.isUnsigned) {
        return std::to_string(static_cast<std::uint32_t>(value));
    }
    // A value that is no completion action falls through to the plain number, without asking for a
    // word.
    if (setting.kind == scenario::SettingKind::Completion && scenario::IsCompletion(value)) {
        return std::to_string(value) + " (" + completionWord(value) + ")";
    }
    if (setting.kind == scenario::SettingKind::Switch) {
        return value != 0 ? "1 (on)" : "0 (off)";
    }
    return std::to_string(value);
}

std::string Subtitle(const std::string& moduleFile, std::uint32_t steps,
                     const std::string& recordSource) {
    return moduleFile + ", " + std::to_string(steps) + " steps" + recordSource;
}

} // namespace picture
