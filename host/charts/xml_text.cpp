/*
 * Turns 8-bit text of uncertain encoding into escaped XML text in a single pass. Bytes from 0x80
 * up are copied as a UTF-8 sequence where Utf8Length accepts one and otherwise converted singly
 * from Latin-1, while ASCII is escaped, kept, blanked or dropped.
 */
#include "host/charts/xml_text.h"

#include <cstdint>

namespace qevhost {
namespace {

// Length of the valid UTF-8 sequence at `at`, or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // The length test comes before the reads below, so a sequence cut off by the text's end is never
  // read past it.
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  // Overlong three- and four-byte forms, surrogates and code points past U+10FFFF.
  const uint8_t second = byte(at + 1);
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second >= 0xA0) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second >= 0x90) return 0;
  return length;
}

// For bytes from 0x80 up only: 0xE9 becomes 0xC3 0xA9.
void AppendLatin1(std::string& out, uint8_t byte) {
  out += static_cast<char>(0xC0 | (byte >> 6));
  out += static_cast<char>(0x80 | (byte & 0x3F));
}

}  // namespace

std::string XmlText(std::string_view text, std::size_t maxChars) {
  std::string out;
  out.reserve(text.size() + 8);
  AppendXmlText(out, text, maxChars);
  return out;
}

void AppendXmlText(std::string& out, std::string_view text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t at = 0; at < text.size();) {
    // Tested before the next character is read, so with a limit of 3 "abc" stays whole and "abcd"
    // becomes "abc…". The limit counts input characters: a multi-byte sequence or an escaped "&"
    // is one.
    if (chars == maxChars) {
      out += "\xE2\x80\xA6";
      break;
    }
    const char c = text[at];
    const auto byte = static_cast<uint8_t>(c);
    if (byte >= 0x80) {
      if (std::size_t length = Utf8Length(text, at)) {
        out.append(text.substr(at, length));
        at += length;
      } else {
        AppendLatin1(out, byte);
        ++at;
      }
      ++chars;
      continue;
    }
    ++at;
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
      case '\'':
        out += "&apos;";
        break;
      default:
        if (byte >= 0x20) {
          out += c;
        } else if (c == '\t' || c == '\n' || c == '\r') {
          out += ' ';  // one line of text in a picture
        } else {
          // Continues the outer loop past the count, so a dropped control uses up none of
          // `maxChars`.
          continue;  // XML 1.0 allows no other controls
        }
    }
    ++chars;
  }
}

}  // namespace qevhost
