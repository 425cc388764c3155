// The listing number grammar: an optional sign, digits with at most one
// decimal point, an optional "E"/"e" exponent with optional sign and digits,
// at most 27 characters, ending at the first character that cannot continue it.
#pragma once

#include <cstddef>

namespace qev {

inline constexpr std::ptrdiff_t kMaxNumberLength = 27;

enum class NumberStatus {
  Converted,   // value set; underflow gives 0 or a denormal
  NotANumber,  // no digit, or an exponent marker without a digit after it
  Overflow,    // the value does not fit a double
};

struct NumberScan {
  const char* end;  // one past the last character the scan took
  NumberStatus status;
};

// Scans one number starting exactly at `first` (no white space skipped),
// taking nothing at or past `last` nor past kMaxNumberLength characters. The
// scan takes every character that can continue the number, even when the
// result then fails, as formatted extraction does. When bytes up to
// `readable` (past `last`) may be loaded, digits are found eight at a time;
// the result is the same.
NumberScan ScanNumber(const char* first, const char* last, double& value,
                      const char* readable = nullptr);

}  // namespace qev
