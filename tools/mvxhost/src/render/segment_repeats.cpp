// A segment set by open addressing, and the filter that keeps it small on a path that never
// comes back.
#include "render/segment_repeats.h"

#include <algorithm>

namespace render {
namespace {

// Spreads a key over all 64 bits. The low 16 bits of a SegmentKey are only a.x, so unmixed keys
// would crowd into the same slots. Each step can be undone, so two different keys never mix to the
// same value.
std::uint64_t Mix(std::uint64_t key) {
    key ^= key >> 30;
    key *= 0xBF58476D1CE4E5B9ULL;
    key ^= key >> 27;
    key *= 0x94D049BB133111EBULL;
    return key ^ (key >> 31);
}

// A block has 8 * 64 = 512 bits, so 9 bits of hash choose one of them, and six choices use 54 of
// the hash's 64 bits.
constexpr std::size_t BlockWords = 8;
constexpr int BitsPerKey = 6;
constexpr std::size_t FewestBlocks = 1 << 3;
constexpr std::size_t MostBlocks = 1 << 15; // 2 MiB of filter

} // namespace

// Returns the slot that holds the key, or the empty slot where it belongs. The mask needs a table
// size that is a power of two, and the probe ends only because Insert keeps at least half the
// slots empty. The table must not be empty and the key must not be 0, which stands for a free
// slot.
std::size_t KeySet::Find(std::uint64_t key) const {
    const std::size_t mask = keys_.size() - 1;
    std::size_t slot = static_cast<std::size_t>(Mix(key)) & mask;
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
    // The mask has changed, so each key is placed anew and takes its mark along.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != 0) {
            const std::size_t slot = Find(keys[i]);
            keys_[slot] = keys[i];
            marks_[slot] = marks[i];
        }
    }
}

bool KeySet::Insert(std::uint64_t key) {
    // 0 means a free slot in the table, yet it is a valid key (a segment from (0, 0) to (0, 0)),
    // so flags outside the table stand for it.
    if (key == 0) {
        const bool inserted = !hasZero_;
        hasZero_ = true;
        return inserted;
    }
    // Grows before the table would be more than half full: 64 slots take 32 keys, and the next
    // insertion doubles them. An empty table gets its first 64 slots here too.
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
    // The size is tested first because Find on an empty table would read past its end.
    return !keys_.empty() && keys_[Find(key)] == key;
}

// True only the first time a key is marked. The key must already be in the set, otherwise the mark
// would land on a free slot.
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
    // About 16 bits a segment: a few in a thousand that never come again are kept.
    std::size_t blocks = FewestBlocks;
    // Doubling keeps the count a power of two for blockMask_. 1000 segments ask for 16000 bits: 16
    // blocks hold 8192 and 32 hold 16384, so 32 are taken.
    while (blocks < MostBlocks &&
           static_cast<std::uint64_t>(blocks) * BlockWords * 64 < 16ULL * segments) {
        blocks *= 2;
    }
    filter_.assign(blocks * BlockWords, 0);
    blockMask_ = blocks - 1;
}

// Sets the key's six bits in one block and keeps the key if all were set already. A key noted
// twice is therefore always kept; one noted once is kept only when other keys happened to set its
// bits. The block comes from a second hash, of ~key, so that it does not follow from the bit
// choices.
void SegmentRepeats::Note(std::uint64_t key) {
    const std::uint64_t hash = Mix(key);
    const std::size_t place = static_cast<std::size_t>(Mix(~key)) & blockMask_;
    std::uint64_t* block = filter_.data() + place * BlockWords;
    bool seen = true;
    for (int i = 0; i < BitsPerKey; ++i) {
        const unsigned bit = static_cast<unsigned>(hash >> (9 * i)) & 511U;
        std::uint64_t& word = block[bit >> 6];
        const std::uint64_t mask = 1ULL << (bit & 63U);
        seen = seen && (word & mask) != 0;
        word |= mask;
    }
    if (seen) {
        kept_.Insert(key);
    }
}

void SegmentRepeats::EndNoting() {
    // Swapping with an empty vector gives the memory back, which clear() need not do. Note must
    // not be called after this, as it would write into the emptied filter.
    std::vector<std::uint64_t>().swap(filter_);
}

// A key that was not kept was noted at most once, so it is new without any record. A kept key is
// new until its first Mark, which also makes a needlessly kept one come out right. This holds only
// if every segment was noted beforehand.
bool SegmentRepeats::FirstTime(std::uint64_t key) {
    return !kept_.Contains(key) || kept_.Mark(key);
}

} // namespace render
