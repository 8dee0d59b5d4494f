#pragma once

// JSON text for the page's script, built in one string: every string escaped so that the script
// reads back exactly the text it was given (quotes, backslashes, control characters, and every
// character beyond ASCII as \u escapes, so that the whole text is ASCII).

#include <cstdint>
#include <string>

namespace web {

class JsonText {
public:
    JsonText& BeginObject();
    JsonText& EndObject();
    JsonText& BeginArray();
    JsonText& EndArray();
    // An object's member name; the value follows.
    JsonText& Key(const char* name);
    // UTF-8 text; a byte that starts no valid character reads as U+FFFD.
    JsonText& String(const std::string& text);
    JsonText& Number(std::int64_t value);
    // A double as the script reads it back exactly: 17 significant digits.
    JsonText& Real(double value);
    JsonText& Bool(bool value);
    JsonText& Null();

    const std::string& Text() const { return text_; }

    // The text in a malloc'ed, zero-terminated copy, which the page releases with
    // ReleaseBuffer; null when memory is exhausted.
    char* Release() const;

private:
    void Separate();

    std::string text_;
    bool first_ = true; // no value yet in the innermost object or array
};

} // namespace web
