// Bounded, locale-independent number scanning in the manner of "%ld" and
// "%lf" formatted extraction: leading white space (line feeds included) is
// skipped, then the longest number found is taken. Nothing at or beyond
// `end` is ever read.
#pragma once

#include <cstdint>

namespace qev {

// On success stores the value (saturated to the 32-bit range) and returns
// the position after the number; on failure returns null and leaves
// `value` alone.
const char* ScanInteger(const char* position, const char* end, int32_t& value);

// Decimal and hexadecimal reals, "inf", "infinity" and "nan" in any case;
// a value beyond the double range becomes an infinity or a zero.
const char* ScanReal(const char* position, const char* end, double& value);

}  // namespace qev
