#pragma once
// Which segments of the picture's path come again, found in space that the run's length
// does not set.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace picture {

// A set of segment keys (render/picture_facts.h), each with a mark: open addressing.
class KeySet {
public:
    // False when the key was there already.
    bool Insert(std::uint64_t key);
    bool Contains(std::uint64_t key) const;
    // Marks a key the set holds; false when it was marked already.
    bool Mark(std::uint64_t key);
    std::size_t Size() const { return size_; }

private:
    std::size_t Find(std::uint64_t key) const; // its slot, or the empty one it would take
    void Grow();

    // Key 0 (a segment from (0, 0) to (0, 0)) stands apart, so that 0 can mark a free slot.
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint8_t> marks_;
    std::size_t size_ = 0;
    bool hasZero_ = false;
    bool zeroMarked_ = false;
};

// The path draws each segment once, the first time it comes. Over the run, Note sees every
// segment in a filter of fixed size that may answer "seen" wrongly but never "not seen"
// wrongly, and keeps exactly each key it may have seen before: every segment that comes again,
// and the few that only look so. Drawing the run again, a segment it does not keep comes once
// only; one it keeps is drawn the first time.
class SegmentRepeats {
public:
    // `segments` bounds the number the run can have: the filter takes about 16 bits each, 2 MiB
    // at most.
    explicit SegmentRepeats(std::uint32_t segments);

    void Note(std::uint64_t key);
    // Frees the filter once the run has been seen whole.
    void EndNoting();
    // While drawing: true the first time a segment comes.
    bool FirstTime(std::uint64_t key);

private:
    std::vector<std::uint64_t> filter_; // blocks of 8 words, one block per key
    std::size_t blockMask_ = 0;
    KeySet kept_;
};

} // namespace picture
