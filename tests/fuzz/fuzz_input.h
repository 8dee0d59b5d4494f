#pragma once

// The fuzzer's bytes read as a sequence of choices. Once the bytes run out every read gives 0,
// so any input is a complete sequence.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvant::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return next_ >= size_; }

    std::uint8_t Byte() { return Empty() ? 0 : data_[next_++]; }

    // Four bytes, least significant first.
    std::uint32_t Word() {
        std::uint32_t word = 0;
        for (unsigned shift = 0; shift < 32; shift += 8) {
            word |= static_cast<std::uint32_t>(Byte()) << shift;
        }
        return word;
    }

    // A 32-bit argument: half the time one of the values where the rules change, else any word.
    std::int32_t Argument() {
        const std::uint8_t choice = Byte();
        if (choice < 128) {
            return EdgeValues[choice % EdgeValueCount];
        }
        std::int32_t value = 0;
        const std::uint32_t word = Word();
        std::memcpy(&value, &word, sizeof value);
        return value;
    }

    void Fill(std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            bytes[i] = Byte();
        }
    }

private:
    static constexpr std::size_t EdgeValueCount = 32;
    static constexpr std::int32_t EdgeValues[EdgeValueCount] = {
        0,   1,     -1,    2,      3,     4,     5,      13,    29,        30,        41,
        45,  50,    75,    -75,    90,    100,   -100,   180,   -180,      359,       360,
        400, 36000, 16000, -16000, 16001, 32767, -32768, 40000, INT32_MAX, INT32_MIN,
    };

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

} // namespace orvant::fuzz
