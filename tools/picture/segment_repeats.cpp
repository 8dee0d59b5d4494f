// A segment set by open addressing, and the filter that keeps it small on a path that never
// comes back.
#include "picture/segment_repeats.h"

#include <algorithm>

namespace picture {
namespace {

// A key's 16-bit halves spread over 32 bits, in 32-bit arithmetic: mvxhost is a 32-bit program.
std::uint32_t Mix(std::uint64_t key, std::uint32_t seed) {
    std::uint32_t hash = static_cast<std::uint32_t>(key) * 0x9E3779B1U ^ seed;
    hash ^= static_cast<std::uint32_t>(key >> 32) * 0x85EBCA77U;
    // Callers use the low bits of the hash, so the shifts fold the high bits down into them.
    hash ^= hash >> 15;
    hash *= 0x2C1B3C6DU;
    hash ^= hash >> 12;
    hash *= 0x297A2D39U;
    return hash ^ (hash >> 15);
}

constexpr std::size_t BlockWords = 8;
constexpr int BitsPerKey = 3;
constexpr std::size_t FewestBlocks = 1 << 3;
constexpr std::size_t MostBlocks = 1 << 15; // 2 MiB of filter

} // namespace

std::size_t KeySet::Find(std::uint64_t key) const {
    // The table's size is a power of two, so the mask replaces a remainder. Insert keeps at least
    // half the slots free, which is what ends the probing.
    const std::size_t mask = keys_.size() - 1;
    std::size_t slot = Mix(key, 0) & mask;
    while (keys_[slot] != 0 && keys_[slot] != key) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void KeySet::Grow() {
    std::vector<std::uint64_t> keys = std::move(keys_);
    std::vector<std::uint8_t> marks = std::move(marks_);
    keys_.assign(std::max<std::size_t>(64, keys.size() * 2), 0);
    marks_.assign(keys_.size(), 0);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != 0) {
            // A key's slot depends on the table's size, so each is placed afresh and its mark
            // moves with it.
            const std::size_t slot = Find(keys[i]);
            keys_[slot] = keys[i];
            marks_[slot] = marks[i];
        }
    }
}

bool KeySet::Insert(std::uint64_t key) {
    if (key == 0) {
        const bool inserted = !hasZero_;
        hasZero_ = true;
        return inserted;
    }
    // Keeps the table at most half full: 64 slots hold 32 keys, and the next insert doubles them.
    // It also makes the first table before Find needs one.
    if (2 * (size_ + 1) > keys_.size()) {
        Grow();
    }
    const std::size_t slot = Find(key);
    if (keys_[slot] == key) {
        return false;
    }
    keys_[slot] = key;
    ++size_;
    return true;
}

bool KeySet::Contains(std::uint64_t key) const {
    if (key == 0) {
        return hasZero_;
    }
    // An empty table has no slot for Find to read, so it is ruled out first.
    return !keys_.empty() && keys_[Find(key)] == key;
}

bool KeySet::Mark(std::uint64_t key) {
    if (key == 0) {
        const bool marked = !zeroMarked_;
        zeroMarked_ = true;
        return marked;
    }
    const std::size_t slot = Find(key);
    const bool marked = marks_[slot] == 0;
    marks_[slot] = 1;
    return marked;
}

SegmentRepeats::SegmentRepeats(std::uint32_t segments) {
    // About 16 bits a segment, three of them set: about one in a hundred that never comes again
    // is kept.
    std::size_t blocks = FewestBlocks;
    // For 100,000 segments, 1,600,000 bits are wanted and 4096 blocks of 512 bits are taken. Past
    // 1,048,576 segments the filter stops growing, and more keys are kept needlessly.
    while (blocks < MostBlocks &&
           static_cast<std::uint64_t>(blocks) * BlockWords * 64 < 16ULL * segments) {
        blocks *= 2;
    }
    filter_.assign(blocks * BlockWords, 0);
    blockMask_ = blocks - 1;
}

void SegmentRepeats::Note(std::uint64_t key) {
    const std::uint32_t bits = Mix(key, 0x5BD1E995U);
    std::uint64_t* block = filter_.data() + (Mix(key, 0x1B873593U) & blockMask_) * BlockWords;
    bool seen = true;
    for (int i = 0; i < BitsPerKey; ++i) {
        // Nine bits of the hash choose one of the block's 512 bits: 300 is bit 44 of word 4.
        const std::uint32_t bit = (bits >> (9 * i)) & 511U;
        std::uint64_t& word = block[bit >> 6];
        const std::uint64_t mask = 1ULL << (bit & 63U);
        seen = seen && (word & mask) != 0;
        // Set even when an earlier bit was already found clear, or the key's next coming could be
        // missed.
        word |= mask;
    }
    if (seen) {
        kept_.Insert(key);
    }
}

void SegmentRepeats::EndNoting() {
    // Swapping with an empty vector releases the memory, which clear() need not do. Note must not
    // be called afterwards, as it would index the emptied filter.
    std::vector<std::uint64_t>().swap(filter_);
}

bool SegmentRepeats::FirstTime(std::uint64_t key) {
    // A key not kept came once, so it needs no mark. Marks are never cleared, so the answers serve
    // a single drawing.
    return !kept_.Contains(key) || kept_.Mark(key);
}

} // namespace picture
