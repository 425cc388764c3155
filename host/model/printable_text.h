// Texts from outside (labels, values, names, file contents) as the host
// prints them: every byte a terminal could act on is shown as an escape, so
// no printout can move the cursor, recolour the screen or hide what follows.
#pragma once

#include <string>
#include <string_view>

namespace qevhost {

// Control characters (C0, DEL and the C1 range), bytes that are no UTF-8,
// the backslash and the double quote as escapes: \n \r \t \\ \" and \xHH
// for the others. Anything else, UTF-8 letters included, stays as it is.
std::string Printable(std::string_view text);

// Printable(text) between double quotes.
std::string Quoted(std::string_view text);

// The first byte of `text` that no value or label may hold (a control
// character or DEL), or npos.
std::size_t FirstControlCharacter(std::string_view text);

// "the control character 0x1B" or "a NUL character", for error messages.
std::string ControlCharacterName(char c);

}  // namespace qevhost
