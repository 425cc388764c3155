#include "host/model/saved_numbers.h"

#include <charconv>

namespace qevhost {

// The text printf's "%.17g" gives, which the library's to_chars gives at a
// fraction of the cost: a big data layer's values are written whole for
// every saved state.
void AppendReal(std::string& out, double value) {
  char buffer[32];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  if (written.ec == std::errc()) out.append(buffer, written.ptr);
}

bool ParseReal(std::string_view text, double& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseReals(std::string_view text, double* out, int count) {
  const char* p = text.data();
  const char* end = p + text.size();
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      if (p == end || *p != ' ') return false;
      ++p;
    }
    auto [next, ec] = std::from_chars(p, end, out[i]);
    if (ec != std::errc()) return false;
    p = next;
  }
  return p == end;
}

}  // namespace qevhost
