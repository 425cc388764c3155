/*
 * Copies a string with its closing NUL into malloc memory, so an empty text still gets one byte.
 */
#include "framework/hand_over.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace qev {

char* HandOver(const std::string& text) {
  auto* buffer = static_cast<char*>(std::malloc(text.size() + 1));
  if (buffer == nullptr) throw std::bad_alloc();
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return buffer;
}

}  // namespace qev
