// printf into a string, for the texts every command writes.
#include "text/text_format.h"

#include <cstdarg>
#include <cstdio>

std::string Format(const char* pattern, ...) {
    std::va_list arguments; // NOLINT(cppcoreguidelines-init-variables): va_start sets it
    va_start(arguments, pattern);
    std::va_list measuring; // NOLINT(cppcoreguidelines-init-variables): va_copy sets it
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measuring);
    va_end(measuring);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) {
        std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    }
    va_end(arguments);
    return text;
}
