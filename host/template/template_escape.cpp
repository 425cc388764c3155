/*
 * Decodes the text between braces into one byte: "%7B" gives 7 * 16 + 11 = 123. A wrong length, a
 * missing percent sign or a non-hex digit gives nullopt.
 */
#include "host/template/template_escape.h"

namespace qevhost {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<char> TemplateEscape(std::string_view braced) {
  if (braced.size() != 3 || braced[0] != '%') return std::nullopt;
  const int high = HexDigit(braced[1]);
  const int low = HexDigit(braced[2]);
  if (high < 0 || low < 0) return std::nullopt;
  return static_cast<char>(high * 16 + low);
}

}  // namespace qevhost
