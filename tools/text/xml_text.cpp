// Text inside an XML or SVG document.
#include "text/xml_text.h"

// Copies the text character by character, writing four markup characters as entities; apostrophes
// pass unchanged, so attribute values need double quotes, and escaping twice turns &lt; into
// &amp;lt;.
std::string XmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}
