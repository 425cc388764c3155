/*
 * Reads input a line at a time under a length limit, and words the refusals of lines that are too
 * long or hold a NUL byte. ReadBoundedLine takes bytes straight from the stream buffer, so it has
 * to set the stream's state bits itself.
 */
#include "host/core/input_line.h"

namespace qevhost {

LineRead ReadBoundedLine(std::istream& in, std::string& line, std::size_t limit) {
  line.clear();
  std::istream::sentry ready(in, true);
  if (!ready) return LineRead::End;
  std::streambuf& buffer = *in.rdbuf();
  for (;;) {
    const std::streambuf::int_type c = buffer.sbumpc();
    if (c == std::streambuf::traits_type::eof()) {
      // A last line without a line feed is still returned, with eofbit alone; the next call then
      // ends at the sentry.
      in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      return line.empty() ? LineRead::End : LineRead::Line;
    }
    if (c == '\n') return LineRead::Line;
    // Tested after the line feed check, so a line of exactly `limit` characters passes.
    if (line.size() == limit) {
      in.setstate(std::ios::failbit);
      return LineRead::TooLong;
    }
    line.push_back(static_cast<char>(c));
  }
}

std::string TooLongLineText() {
  return "the line is longer than " + std::to_string(kMaxInputLine) + " characters";
}

bool TypedLineFits(std::string_view line, std::ostream& out, std::size_t limit) {
  if (line.size() <= limit) return true;
  out << "error: the line of " << line.size() << " characters is longer than the " << limit
      << " allowed; it was not taken\n";
  return false;
}

std::string NulByteRefusal(std::string_view line) {
  const std::size_t nul = line.find('\0');
  if (nul == std::string_view::npos) return {};
  return "a NUL byte at column " + std::to_string(nul + 1) + ": no argument may hold one";
}

}  // namespace qevhost
