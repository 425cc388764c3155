/*
 * Converts the text of one number to a double, trying the cheapest exact way first. A short number
 * is handled by the wide scan when enough bytes are readable; otherwise the digits are gathered
 * into an integer mantissa and a power of ten. One multiplication or division finishes the small
 * cases, and std::from_chars the rest. The target is written only when the status is Converted.
 */
#include "postproc/core/number_token.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "postproc/core/short_number.h"

namespace qev {
namespace {

using namespace short_number;

// Up to 2^53 = 9007199254740992 every integer is exact in a double; 9007199254740993 already is
// not.
constexpr uint64_t kMaxExactMantissa = uint64_t{1} << 53;
constexpr int kMantissaDigits = 19;  // always fits a uint64_t
// Stops long exponents from overflowing an int: the value grows to 999999 at most.
constexpr int kExponentSaturation = 100000;

}  // namespace

NumberScan ScanNumber(const char* first, const char* last, double& value, const char* readable) {
  if (last - first > kMaxNumberLength) last = first + kMaxNumberLength;
  if (kWideDigits && readable && readable - first >= kWideReach) {
    const char* end = nullptr;
    ShortNumber number;
    if (ScanShortNumber(first, last, number, end)) {
      value = ShortValue(number);
      return {end, NumberStatus::Converted};
    }
  }
  const char* p = first;
  bool negative = false;
  if (p < last && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  const char* unsignedStart = p;

  uint64_t mantissa = 0;
  int significant = 0;   // digits in mantissa after its leading zeros
  int scale = 0;         // power of ten the mantissa is to be multiplied by
  bool dropped = false;  // a nonzero digit did not fit the mantissa
  bool anyDigit = false;
  for (; p < last && IsDigit(*p); ++p) {
    anyDigit = true;
    if (significant < kMantissaDigits) {
      mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
      // Leading zeros do not use up the 19 digits: "0.0012" has two significant ones.
      significant += mantissa != 0;
    } else {
      ++scale;
      dropped |= *p != '0';
    }
  }
  if (p < last && *p == '.') {
    for (++p; p < last && IsDigit(*p); ++p) {
      anyDigit = true;
      if (significant < kMantissaDigits) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        significant += mantissa != 0;
        --scale;
      } else {
        dropped |= *p != '0';
      }
    }
  }
  if (!anyDigit) return {p, NumberStatus::NotANumber};

  int exponent = 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    ++p;
    bool exponentNegative = false;
    if (p < last && (*p == '+' || *p == '-')) {
      exponentNegative = *p == '-';
      ++p;
    }
    // The marker and sign stay consumed: "1e-x" ends three characters in.
    if (p >= last || !IsDigit(*p)) return {p, NumberStatus::NotANumber};
    for (; p < last && IsDigit(*p); ++p) {
      if (exponent < kExponentSaturation) exponent = exponent * 10 + (*p - '0');
    }
    if (exponentNegative) exponent = -exponent;
  }
  const char* end = p;

  if (mantissa == 0) {
    value = negative ? -0.0 : 0.0;
    return {end, NumberStatus::Converted};
  }
  const int power = scale + exponent;
  // Mantissa and power of ten are both exact here, so the single operation rounds once and
  // correctly. "0.1234567E+03" has mantissa 1234567, scale -7 and exponent 3, hence 1234567 / 10^4
  // = 123.4567.
  if (kExactDoubleArithmetic && !dropped && mantissa <= kMaxExactMantissa &&
      power >= -kMaxExactPower && power <= kMaxExactPower) {
    const double m = static_cast<double>(mantissa);
    const double v = power < 0 ? m / kPowersOfTen[-power] : m * kPowersOfTen[power];
    value = negative ? -v : v;
    return {end, NumberStatus::Converted};
  }

  // std::from_chars takes no leading "+"; the "-" it takes itself.
  double converted = 0.0;
  const auto result = std::from_chars(negative ? first : unsignedStart, end, converted);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range is either past the largest double or below the smallest
    // denormal; the decimal order of the leading digit tells which.
    if (significant - 1 + power > 0) return {end, NumberStatus::Overflow};
    converted = negative ? -0.0 : 0.0;
  } else if (result.ec != std::errc() || result.ptr != end) {
    return {end, NumberStatus::NotANumber};
  }
  value = converted;
  return {end, NumberStatus::Converted};
}

}  // namespace qev
