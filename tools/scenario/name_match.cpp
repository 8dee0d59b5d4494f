// The "did you mean" hint: the known name fewest edits away from the typed one.
#include "scenario/name_match.h"

#include <algorithm>
#include <cstring>

namespace scenario {
namespace {

constexpr std::size_t FarthestEdits = 2;
constexpr std::size_t LongestCompared = 64; // bytes; a longer text is near no name

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letters to insert, delete or replace to turn one into the other, case ignored.
std::size_t Edits(const std::string& a, const char* b) {
    const std::size_t bSize = std::strlen(b);
    std::vector<std::size_t> row(bSize + 1);
    for (std::size_t j = 0; j <= bSize; ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= bSize; ++j) {
            const std::size_t above = row[j];
            const std::size_t replace = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, replace});
            diagonal = above;
        }
    }
    return row[bSize];
}

} // namespace

std::string DidYouMean(const std::string& typed, const std::vector<const char*>& known) {
    if (typed.empty() || typed.size() > LongestCompared) {
        return "";
    }
    const char* best = nullptr;
    std::size_t bestEdits = FarthestEdits + 1;
    for (const char* name : known) {
        const std::size_t edits = Edits(typed, name);
        // A short name two letters off is some other word.
        const std::size_t allowed = std::strlen(name) <= 4 ? 1 : FarthestEdits;
        if (edits <= allowed && edits < bestEdits) {
            best = name;
            bestEdits = edits;
        }
    }
    return best != nullptr ? std::string(" (did you mean ") + best + "?)" : std::string();
}

} // namespace scenario
