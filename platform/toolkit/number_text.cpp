/*
 * Writes numbers as text and reads them back. Both parsers limit the text to kNumberFieldChars,
 * skip leading blanks, scan the number by hand and let only blanks follow before converting it and
 * applying the zero rule. Any failure gives nullopt rather than a partial value.
 */
#include "platform/toolkit/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qevtk {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Characters past the limit are ignored, not refused.
std::string_view Considered(std::string_view text) {
  return text.substr(0, kNumberFieldChars);
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// A number converting to zero counts only when it was written with a 0.
bool PassesZeroRule(std::string_view text, std::size_t start, bool isZero) {
  // start is the first character after the blanks, a sign included: "0.0" passes, while "-0" and
  // ".0" do not. A real too small for a double, such as "1e-400", becomes zero and is refused too.
  return !isZero || (start < text.size() && text[start] == '0');
}

}  // namespace

std::string FormatInteger(std::int32_t value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%ld", static_cast<long>(value));
  return buffer;
}

std::string FormatReal(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", kRealDigits, value);
  return buffer;
}

std::optional<std::int32_t> ParseInteger(std::string_view full) {
  std::string_view text = Considered(full);
  std::size_t start = SkipBlanks(text, 0);
  std::size_t i = start;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::size_t digits = i;
  i = SkipDigits(text, i);
  if (i == digits) return std::nullopt;
  if (SkipBlanks(text, i) != text.size()) return std::nullopt;

  std::int64_t magnitude = 0;
  for (std::size_t k = digits; k < i; ++k) {
    magnitude = magnitude * 10 + (text[k] - '0');
    // One more than the maximum is let through here because -2147483648 is valid; the check on
    // value below refuses it without the minus. Stopping at once also keeps the 64-bit sum from
    // overflowing on long input.
    if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  if (!PassesZeroRule(text, start, value == 0)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<double> ParseReal(std::string_view full) {
  std::string_view text = Considered(full);
  std::size_t start = SkipBlanks(text, 0);
  std::size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t intStart = i;
  i = SkipDigits(text, i);
  bool hasDigits = i > intStart;
  if (i < text.size() && text[i] == '.') {
    std::size_t fracStart = ++i;
    i = SkipDigits(text, i);
    // Digits on either side of the point are enough: "5." and ".5" pass, "." alone does not.
    hasDigits = hasDigits || i > fracStart;
  }
  if (!hasDigits) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    std::size_t expDigits = k;
    k = SkipDigits(text, k);
    // An exponent mark needs digits, so "1e+" is refused rather than read as 1.
    if (k == expDigits) return std::nullopt;
    i = k;
  }
  std::size_t end = i;
  if (SkipBlanks(text, i) != text.size()) return std::nullopt;

  // The grammar above admits nothing strtod reads differently ("inf", hex).
  std::string number(text.substr(start, end - start));
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE must be
  // wiped first.
  errno = 0;
  double value = std::strtod(number.c_str(), nullptr);
  // ERANGE can also report a result too small, so only an infinite one counts as overflow.
  if (errno == ERANGE && (value == HUGE_VAL || value == -HUGE_VAL)) return std::nullopt;
  if (!PassesZeroRule(text, start, value == 0.0)) return std::nullopt;
  return value;
}

}  // namespace qevtk
