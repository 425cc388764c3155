// The texts of number fields: how members are shown and which field texts
// are accepted as numbers when they are taken back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

// Only this many leading characters of a number field are looked at.
inline constexpr std::size_t kNumberFieldChars = 31;
inline constexpr int kRealDigits = 15;

QEVTK_API std::string FormatInteger(std::int32_t value);  // "%ld"
QEVTK_API std::string FormatReal(double value);           // "%.*g" with 15

// Blanks or tabs, an optional sign, decimal digits, blanks or tabs; a value
// that is zero only when the text starts with the digit 0. Values beyond
// 32 bits are refused rather than cut.
QEVTK_API std::optional<std::int32_t> ParseInteger(std::string_view text);

// A decimal real (sign, digits with an optional point, optional exponent)
// between blanks or tabs, with the same zero rule.
QEVTK_API std::optional<double> ParseReal(std::string_view text);

}  // namespace qevtk
