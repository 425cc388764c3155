/*
 * Builds the text of a validation message in one pass over its pattern, so a %1 or %2 inside an
 * inserted value stays as it is.
 */
#include "platform/toolkit/validation_messages.h"

namespace qevtk {

std::string FillMessage(std::string_view pattern, std::string_view first, std::string_view second) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() &&
        (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      out += pattern[i + 1] == '1' ? first : second;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace qevtk
