/*
 * Passes characters on to target_ through Put, whether they come singly by overflow or in runs by
 * xsputn; no put area is ever set, so nothing waits here.
 */
#include "host/session/terminal_safe_output.h"

#include <cstdio>

namespace qevhost {

bool TerminalSafeBuffer::Put(char c) {
  // Unsigned, so bytes from 0x80 up, as in UTF-8, pass unescaped.
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= 0x20 && byte != 0x7f) || c == '\n' || c == '\t')
    return target_->sputc(c) != traits_type::eof();
  // Four characters, such as \x1B, and the NUL.
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02X", byte);
  return target_->sputn(escape, 4) == 4;
}

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  return Put(traits_type::to_char_type(c)) ? c : traits_type::eof();
}

std::streamsize TerminalSafeBuffer::xsputn(const char* text, std::streamsize count) {
  std::streamsize done = 0;
  while (done < count && Put(text[done])) ++done;
  return done;
}

int TerminalSafeBuffer::sync() {
  return target_->pubsync();
}

}  // namespace qevhost
