#include "project/record/fixed_real.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace qev {
namespace {

// value * 1e6 is within 2^-13 of the exact product below 2^40, so away from
// a half it rounds as the exact decimal expansion would.
bool AppendFast(std::string& out, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < 1e6)) return false;
  const double scaled = magnitude * 1e6;
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1.0 / 1024) return false;
  const auto units = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);

  std::array<char, 32> digits;
  char* end = digits.data() + digits.size();
  char* p = end;
  uint64_t rest = units;
  for (int i = 0; i < 6; ++i) {
    *--p = static_cast<char>('0' + rest % 10);
    rest /= 10;
  }
  *--p = '.';
  do {
    *--p = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (std::signbit(value)) *--p = '-';
  out.append(p, end);
  return true;
}

}  // namespace

void AppendFixedReal(std::string& out, double value) {
  if (AppendFast(out, value)) return;
  std::array<char, 400> digits;  // the largest double needs 309 digits before the point
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                    std::chars_format::fixed, 6);
  out.append(digits.data(), result.ptr);
}

}  // namespace qev
