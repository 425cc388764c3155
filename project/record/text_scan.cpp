#include "project/record/text_scan.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qev {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

const char* SkipSpace(const char* p, const char* end) {
  while (p < end && IsSpace(*p)) ++p;
  return p;
}

// Past white space and one optional sign; `negative` tells which sign.
const char* SkipSign(const char* p, const char* end, bool& negative) {
  negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  return p;
}

// A number outside the double range overflowed when its leading significant
// digit lies left of the radix point once the exponent is applied, and
// underflowed otherwise. A hexadecimal digit counts four binary places.
double OutOfRange(const char* p, const char* end, bool hex, bool negative) {
  const int digitWeight = hex ? 4 : 1;
  const char exponentMark = hex ? 'p' : 'e';
  long long magnitude = 0;
  bool seenPoint = false;
  bool seenSignificant = false;
  for (; p < end; ++p) {
    const char c = *p;
    if (c == '.') {
      seenPoint = true;
    } else if ((c | 0x20) == exponentMark) {
      break;
    } else if (!seenSignificant && c == '0') {
      if (seenPoint) magnitude -= digitWeight;
    } else {
      seenSignificant = true;
      if (seenPoint) break;
      magnitude += digitWeight;
    }
  }
  long long exponent = 0;
  if (p < end && (*p | 0x20) == exponentMark) {
    ++p;
    bool exponentNegative = false;
    p = SkipSign(p, end, exponentNegative);
    for (; p < end && IsDigit(*p); ++p) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (*p - '0');
    }
    if (exponentNegative) exponent = -exponent;
  }
  const double result = magnitude + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -result : result;
}

}  // namespace

const char* ScanInteger(const char* position, const char* end, int32_t& value) {
  if (position == nullptr) return nullptr;
  bool negative = false;
  const char* p = SkipSign(SkipSpace(position, end), end, negative);
  if (p >= end || !IsDigit(*p)) return nullptr;
  // Accumulated negatively so that the most negative value fits.
  constexpr int64_t limit = std::numeric_limits<int32_t>::max();
  int64_t magnitude = 0;
  for (; p < end && IsDigit(*p); ++p) {
    if (magnitude <= limit) magnitude = magnitude * 10 + (*p - '0');
  }
  if (negative) {
    value =
        magnitude > limit ? std::numeric_limits<int32_t>::min() : static_cast<int32_t>(-magnitude);
  } else {
    value =
        magnitude > limit ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(magnitude);
  }
  return p;
}

const char* ScanReal(const char* position, const char* end, double& value) {
  if (position == nullptr) return nullptr;
  bool negative = false;
  const char* p = SkipSign(SkipSpace(position, end), end, negative);
  // from_chars takes a minus sign of its own; a second sign is no number.
  if (p >= end || *p == '+' || *p == '-') return nullptr;
  const bool hex = end - p > 2 && p[0] == '0' && (p[1] | 0x20) == 'x' &&
                   (IsHexDigit(p[2]) || (p[2] == '.' && end - p > 3 && IsHexDigit(p[3])));
  const char* digits = hex ? p + 2 : p;
  double parsed = 0.0;
  const auto [next, error] = std::from_chars(
      digits, end, parsed, hex ? std::chars_format::hex : std::chars_format::general);
  if (error == std::errc::invalid_argument) return nullptr;
  if (error == std::errc::result_out_of_range) {
    value = OutOfRange(digits, next, hex, negative);
  } else {
    value = negative ? -parsed : parsed;
  }
  return next;
}

}  // namespace qev
