// The one shape the models write every listing value in: a blank (or other
// white space) or a minus sign, then "0.", seven digits, "E", a sign and two
// digits, as in " 0.1234567E+02" and "-0.1234567E-03". Checked with one
// 16-byte load; whatever differs in any byte goes to the general scanner.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "postproc/core/short_number.h"

namespace qev::fixed_shape {

// Bytes the shape takes, its lead byte included, and bytes that must be
// readable from its start: one more, which must not continue the exponent,
// and the rest of the 16-byte load.
constexpr std::ptrdiff_t kLength = 14;
constexpr std::ptrdiff_t kNeeded = 15;
constexpr std::ptrdiff_t kLoaded = 16;

inline bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Digits at bytes 3-9, 12 and 13; no digit at byte 14.
constexpr unsigned kDigitBytes = 0x3000 | 0x03F8;
constexpr unsigned kDigitCheck = kDigitBytes | (1u << 14);

inline uint32_t Load4(const char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The magnitude m × 10^power of the seven digits m, correctly rounded as the
// general scanner rounds it (one exact product or quotient); false when the
// power lies outside the exact range, which the general scanner then takes.
inline bool Scale(int32_t m, int power, bool negative, double& value) {
  if (power < -short_number::kMaxExactPower || power > short_number::kMaxExactPower) return false;
  const double d = static_cast<double>(m);
  const double magnitude =
      power < 0 ? d / short_number::kPowersOfTen[-power] : d * short_number::kPowersOfTen[power];
  value = negative ? -magnitude : magnitude;
  return true;
}

// The value of checked bytes, digit by digit in 32-bit arithmetic, so that
// the 32-bit build needs no 64-bit products.
inline bool ConvertPortable(const char* p, double& value) {
  const int exponent = (p[12] - '0') * 10 + (p[13] - '0');
  // Digits 1-4, first digit in the lowest byte: pairs, then the four.
  uint32_t v = Load4(p + 3) - 0x30303030u;
  v = v * 10 + (v >> 8);
  const uint32_t high = (v & 0xFF) * 100 + ((v >> 16) & 0xFF);
  const uint32_t low = static_cast<uint32_t>((p[7] - '0') * 100 + (p[8] - '0') * 10 + (p[9] - '0'));
  return Scale(static_cast<int32_t>(high * 1000 + low), (p[11] == '-' ? -exponent : exponent) - 7,
               p[0] == '-', value);
}

// The same from one 16-byte load: digit pairs, groups and the mantissa by
// three multiply-adds, so that each value costs a handful of instructions.
inline bool Convert(const char* p, double& value) {
#if defined(__SSE2__)
  const __m128i offset =
      _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8('0'));
  const __m128i zero = _mm_setzero_si128();
  // Bytes 0-7 and 8-15 as 16-bit lanes; a weight of 0 leaves out the lead
  // byte, "0.", "E" and the exponent's sign.
  const __m128i low =
      _mm_madd_epi16(_mm_unpacklo_epi8(offset, zero), _mm_setr_epi16(0, 0, 0, 1, 10, 1, 10, 1));
  const __m128i high =
      _mm_madd_epi16(_mm_unpackhi_epi8(offset, zero), _mm_setr_epi16(10, 1, 0, 0, 10, 1, 0, 0));
  // [d1, d2d3, d4d5, d6d7, 0, e1e2, 0, 0] -> [d1d2d3, d4d5d6d7, e1e2, 0]
  const __m128i pairs = _mm_srli_si128(_mm_packs_epi32(low, high), 2);
  const __m128i groups = _mm_madd_epi16(pairs, _mm_setr_epi16(100, 1, 100, 1, 0, 1, 0, 0));
  const __m128i narrow = _mm_packs_epi32(groups, groups);
  const int exponent = _mm_extract_epi16(narrow, 2);
  const __m128i mantissa = _mm_madd_epi16(narrow, _mm_setr_epi16(10000, 1, 0, 0, 0, 0, 0, 0));
  return Scale(_mm_cvtsi128_si32(mantissa), (p[11] == '-' ? -exponent : exponent) - 7, p[0] == '-',
               value);
#else
  return ConvertPortable(p, value);
#endif
}

// The byte-by-byte check, for builds without SSE2 (and to test the other).
inline bool MatchPortable(const char* p) {
  unsigned digits = 0;
  for (int i = 0; i < kNeeded; ++i)
    digits |= static_cast<unsigned>(short_number::IsDigit(p[i])) << i;
  return (digits & kDigitCheck) == kDigitBytes && p[1] == '0' && p[2] == '.' && p[10] == 'E' &&
         (p[11] == '+' || p[11] == '-') && (p[0] == '-' || IsBlank(p[0]));
}

// True when the kNeeded bytes at p (kLoaded readable) hold the shape.
inline bool Match(const char* p) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i offset = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  // Unsigned offset at most 9: a digit.
  const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(9)), offset);
  const unsigned digits = static_cast<unsigned>(_mm_movemask_epi8(digit));
  const __m128i fixed = _mm_setr_epi8(0, '0', '.', 0, 0, 0, 0, 0, 0, 0, 'E', 0, 0, 0, 0, 0);
  const unsigned same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, fixed)));
  constexpr unsigned kFixedBytes = (1u << 1) | (1u << 2) | (1u << 10);
  return (digits & kDigitCheck) == kDigitBytes && (same & kFixedBytes) == kFixedBytes &&
         (p[11] == '+' || p[11] == '-') && (p[0] == '-' || IsBlank(p[0]));
#else
  return MatchPortable(p);
#endif
}

}  // namespace qev::fixed_shape
