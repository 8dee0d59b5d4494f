#pragma once
// Text inside an XML or SVG document, its attributes included: the picture and validate's
// reports write every text of theirs through it.

#include <string>

// `text` with &, <, > and " written as entities.
std::string XmlEscaped(const std::string& text);
