// Lines of user input (scripts, settings, the prompt): read with a length
// limit, so a line that never ends (a script read from /dev/zero) cannot
// take all memory, and checked for NUL bytes, which no argument may hold
// (the plug-ins take texts as C strings and would silently cut them there).
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace qevhost {

inline constexpr std::size_t kMaxInputLine = std::size_t{1} << 20;

enum class LineRead {
  Line,     // `line` holds the next line, without its line feed
  End,      // no line was left
  TooLong,  // the line is longer than the limit; the input is left inside it
};

LineRead ReadBoundedLine(std::istream& in, std::string& line, std::size_t limit = kMaxInputLine);

// "the line is longer than 1048576 characters"
std::string TooLongLineText();

// Whether a line typed at the prompt is within `limit`. A line editor takes
// a line of any length, so one past it is refused here, saying so on `out`,
// and the person types the next.
bool TypedLineFits(std::string_view line, std::ostream& out, std::size_t limit = kMaxInputLine);

// Why `line` is refused for holding a NUL byte (naming its column), or
// empty when it holds none.
std::string NulByteRefusal(std::string_view line);

}  // namespace qevhost
