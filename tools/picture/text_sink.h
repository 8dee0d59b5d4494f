#pragma once
// Where a table or a picture goes as it is made.

#include <cstddef>
#include <string>

namespace picture {

// Bytes written in the order made; a run's tables and picture reach their file as they are made
// instead of being held whole.
class TextSink {
public:
    TextSink() = default;
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;
    virtual ~TextSink() = default;

    virtual void Write(const char* bytes, std::size_t size) = 0;
    void Write(const std::string& text) { Write(text.data(), text.size()); }
};

} // namespace picture
