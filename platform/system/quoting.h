// Texts put in quotes for the messages, traces and command lines that show
// them: one function per escaping rule, each named for its rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qev {

// "text", nothing escaped: names and words shown exactly as given.
std::string QuotedPlain(std::string_view text);
// As QuotedPlain, a text longer than `limit` bytes cut there, "..." inside
// the closing quote.
std::string QuotedPlainCut(std::string_view text, std::size_t limit);
// "a", "b", "c": each text as QuotedPlain, joined by ", ".
std::string QuotedPlainList(const std::vector<std::string>& texts);

// "text" with a backslash before each " and \, as the session's words are
// read back.
std::string QuotedBackslashEscaped(std::string_view text);
// As QuotedBackslashEscaped, line feeds and tabs written \n and \t too (so a
// trace line stays one line); cut as QuotedPlainCut.
std::string QuotedEscapingLineFeedsAndTabs(std::string_view text, std::size_t limit);

// 'text' as one word for sh: each ' written '\''.
std::string QuotedForSh(std::string_view text);

}  // namespace qev
