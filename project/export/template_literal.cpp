/*
 * Escapes braces, double quotes and outer blanks and copies all other bytes, so " a b" becomes
 * "{%20}a b".
 */
#include "project/export/template_literal.h"

#include <cstdio>

namespace qev {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::string TemplateLiteral(std::string_view text) {
  // For a text of blanks alone, first reaches the end and every byte counts as leading, so all of
  // them are escaped.
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && IsBlank(text[last - 1])) --last;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '{' || c == '}' || c == '"' || i < first || i >= last) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "{%%%02X}", static_cast<unsigned char>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace qev
