/*
 * Turns arbitrary bytes into text that is fit to print, and finds and names control characters for
 * error messages. Printable scans left to right, copying plain ASCII and accepted UTF-8 sequences
 * and escaping the rest; Quoted wraps its result. FirstControlCharacter gives a position, and
 * ControlCharacterName describes the byte found there.
 */
#include "host/model/printable_text.h"

#include <cstdio>

namespace qevhost {
namespace {

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}

void AppendHex(std::string& out, unsigned char c) {
  // Four characters and the terminating NUL, as in \x1B.
  char buffer[5];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
  out += buffer;
}

// The length of the well-formed UTF-8 sequence at `i`, 0 when there is none.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  std::size_t length = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return 0;
  // Reading the second byte is in range here, because a length of at least 2 has been checked
  // against the end of the text.
  const auto second = static_cast<unsigned char>(text[i + 1]);
  if ((c == 0xe0 && second < 0xa0) || (c == 0xf0 && second < 0x90) || (c == 0xf4 && second > 0x8f))
    return 0;
  // U+0080..U+009F are the C1 controls: a terminal may act on them too.
  if (c == 0xc2 && second < 0xa0) return 0;
  return length;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80 && !IsControl(c)) {
      // Escaping the backslash keeps a typed backslash and n distinct from a real line end.
      if (c == '\\' || c == '"') out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c == '\n') {
      out += "\\n", ++i;
    } else if (c == '\r') {
      out += "\\r", ++i;
    } else if (c == '\t') {
      out += "\\t", ++i;
    } else if (const std::size_t length = c >= 0x80 ? Utf8Length(text, i) : 0; length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // Only one byte is escaped, so the scan resumes at the next: C3 followed by "a" gives \xC3a.
      AppendHex(out, c);
      ++i;
    }
  }
  return out;
}

std::string Quoted(std::string_view text) {
  return '"' + Printable(text) + '"';
}

std::size_t FirstControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsControl(static_cast<unsigned char>(text[i]))) return i;
  return std::string_view::npos;
}

std::string ControlCharacterName(char c) {
  if (c == '\0') return "a NUL character";
  if (c == '\n' || c == '\r') return "a line end";
  char buffer[8];
  // Without the cast, a negative char would be widened to a longer hex number.
  std::snprintf(buffer, sizeof buffer, "0x%02X", static_cast<unsigned char>(c));
  return std::string("the control character ") + buffer;
}

}  // namespace qevhost
