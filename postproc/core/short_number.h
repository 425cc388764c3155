// The common shape of a listing value, scanned eight bytes at a time: at most
// seven digits before and after the point and an exponent of at most three
// digits, so that the value is exact in double arithmetic. Shared by the
// number scanner and the stream's value loop, which inlines it.
#pragma once

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qev::short_number {

// Exact products and quotients of a 53-bit mantissa and these powers round
// correctly only when the arithmetic is plain IEEE double.
#if FLT_EVAL_METHOD == 0
constexpr bool kExactDoubleArithmetic = true;
#else
constexpr bool kExactDoubleArithmetic = false;
#endif

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;

inline bool IsDigit(char c) {
  return static_cast<unsigned char>(c - '0') < 10;
}

constexpr uint64_t kPowersOfTenInteger[] = {1,      10,      100,      1000,     10000,
                                            100000, 1000000, 10000000, 100000000};

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool kWideDigits = kExactDoubleArithmetic;
#else
constexpr bool kWideDigits = false;
#endif

// The wide scan loads at most this many bytes past `first`.
constexpr std::ptrdiff_t kWideReach = 32;
constexpr uint64_t kZeros = 0x3030303030303030;

inline uint64_t Load8(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// How many of the eight bytes, first byte lowest, are digits before the first
// other one. Bytes behind a non-digit may be misjudged; they are not looked at.
inline int LeadingDigits(uint64_t v) {
  const uint64_t t =
      (v & 0xF0F0F0F0F0F0F0F0) | (((v + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4);
  const uint64_t other = t ^ 0x3333333333333333;  // zero bytes are digits
  return other ? __builtin_ctzll(other) / 8 : 8;
}

// The value of the first k (1..7) digit bytes of v.
inline uint64_t DigitsValue(uint64_t v, int k) {
  v = (v << (8 * (8 - k))) | (kZeros >> (8 * k));  // k digits behind leading zeros
  v -= kZeros;
  v = v * 10 + (v >> 8);
  v = (((v & 0x000000FF000000FF) * (100 + (uint64_t{1000000} << 32))) +
       (((v >> 16) & 0x000000FF000000FF) * (1 + (uint64_t{10000} << 32)))) >>
      32;
  return v & 0xFFFFFFFF;
}

struct ShortNumber {
  uint64_t mantissa;  // below 10^14: exact in a double
  int power;          // within ±kMaxExactPower
  bool negative;
};

// The common case of a listing value, eight bytes at a time. False, with
// nothing set, for anything else; the general scan then decides.
inline bool ScanShortNumber(const char* first, const char* last, ShortNumber& number,
                            const char*& end) {
  const char* p = first;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  uint64_t v = Load8(p);
  const int integerDigits = LeadingDigits(v);
  if (integerDigits == 8) return false;
  uint64_t mantissa = integerDigits ? DigitsValue(v, integerDigits) : 0;
  p += integerDigits;
  int fractionDigits = 0;
  if (*p == '.') {
    ++p;
    v = Load8(p);
    fractionDigits = LeadingDigits(v);
    if (fractionDigits == 8) return false;
    if (fractionDigits) {
      mantissa = mantissa * kPowersOfTenInteger[fractionDigits] + DigitsValue(v, fractionDigits);
    }
    p += fractionDigits;
  }
  if (integerDigits + fractionDigits == 0) return false;
  int power = -fractionDigits;
  if (*p == 'e' || *p == 'E') {
    ++p;
    const bool exponentNegative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!IsDigit(*p)) return false;
    int exponent = *p++ - '0';
    for (int k = 0; k < 2 && IsDigit(*p); ++k) exponent = exponent * 10 + (*p++ - '0');
    if (IsDigit(*p)) return false;
    power += exponentNegative ? -exponent : exponent;
  }
  if (p > last || power < -kMaxExactPower || power > kMaxExactPower) return false;
  number = {mantissa, power, negative};
  end = p;
  return true;
}

// The correctly rounded value as a quotient of two exact doubles, so that a
// run of them can be divided together.
inline void ShortQuotient(const ShortNumber& n, double& numerator, double& denominator) {
  const double m = static_cast<double>(n.mantissa);
  const double signedM = n.negative ? -m : m;
  if (n.power < 0) {
    numerator = signedM;
    denominator = kPowersOfTen[-n.power];
  } else {
    numerator = signedM * kPowersOfTen[n.power];
    denominator = 1.0;
  }
}

inline double ShortValue(const ShortNumber& n) {
  double numerator, denominator;
  ShortQuotient(n, numerator, denominator);
  return numerator / denominator;
}

}  // namespace qev::short_number
