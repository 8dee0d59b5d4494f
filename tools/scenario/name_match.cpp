// The "did you mean" hint: the known names fewest edits away from the typed one.
#include "scenario/name_match.h"

#include <algorithm>
#include <cstring>

namespace scenario {
namespace {

constexpr std::size_t FarthestEdits = 2;
constexpr std::size_t LongestCompared = 64; // bytes; a longer text is near no name
constexpr std::size_t MostOffered = 3;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letters to insert, delete or replace, and neighbours to swap ("stpo" for "stop"), to turn one
// into the other, case ignored.
std::size_t Edits(const std::string& a, const char* b) {
    const std::size_t bSize = std::strlen(b);
    std::vector<std::size_t> twoBack(bSize + 1);
    std::vector<std::size_t> previous(bSize + 1);
    std::vector<std::size_t> row(bSize + 1);
    for (std::size_t j = 0; j <= bSize; ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        twoBack.swap(previous);
        previous.swap(row);
        row[0] = i;
        for (std::size_t j = 1; j <= bSize; ++j) {
            const bool same = Lower(a[i - 1]) == Lower(b[j - 1]);
            row[j] = std::min({previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) &&
                Lower(a[i - 2]) == Lower(b[j - 1])) {
                row[j] = std::min(row[j], twoBack[j - 2] + 1);
            }
        }
    }
    return row[bSize];
}

} // namespace

std::string DidYouMean(const std::string& typed, const std::vector<const char*>& known) {
    if (typed.empty() || typed.size() > LongestCompared) {
        return "";
    }
    std::vector<const char*> nearest;
    std::size_t bestEdits = FarthestEdits + 1;
    for (const char* name : known) {
        const std::size_t edits = Edits(typed, name);
        // A short name two letters off is some other word.
        const std::size_t allowed = std::strlen(name) <= 4 ? 1 : FarthestEdits;
        if (edits > allowed || edits > bestEdits) {
            continue;
        }
        if (edits < bestEdits) {
            nearest.clear();
            bestEdits = edits;
        }
        if (nearest.size() < MostOffered) {
            nearest.push_back(name);
        }
    }
    if (nearest.empty()) {
        return "";
    }
    std::string text = " (did you mean ";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        text += (i == 0 ? "" : (i + 1 == nearest.size() ? " or " : ", ")) + std::string(nearest[i]);
    }
    return text + "?)";
}

} // namespace scenario
