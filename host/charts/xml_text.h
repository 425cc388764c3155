// Outside texts (names, titles) made safe for an SVG text node or attribute.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qevhost {

// Escapes the XML specials, keeps valid UTF-8, reads any other byte as
// Latin-1 (the host's texts are 8-bit) and drops control characters that
// XML forbids. At most `maxChars` characters are kept; a cut text ends in "…".
std::string XmlText(std::string_view text, std::size_t maxChars = 200);
// The same, added to `out`: a picture of a million labels builds no string for each.
void AppendXmlText(std::string& out, std::string_view text, std::size_t maxChars = 200);

}  // namespace qevhost
