// The one escape of the export-template language: {%XX}, two hex digits,
// stands for the byte XX taken literally. Such a byte is never the start of
// a {VAR}, a quote or a blank that separates `Run:` words, or a quote that
// ends an `Alert:`; so a text put into a template with every special byte
// escaped reaches the file or the program exactly as it was.
#pragma once

#include <optional>
#include <string_view>

namespace qevhost {

// The byte that the text between a pair of braces stands for, when it is
// an escape ("%7B" gives '{'); nullopt otherwise.
std::optional<char> TemplateEscape(std::string_view braced);

}  // namespace qevhost
