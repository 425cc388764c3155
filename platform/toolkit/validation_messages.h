// The messages of a field that fails validation, with %1 and %2 filled in.
#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

inline constexpr char kIntegerMessage[] = "Please enter an integer.";
inline constexpr char kRealMessage[] = "Please enter a number.";
inline constexpr char kIntegerRangeMessage[] = "Please enter an integer between %1 and %2.";
inline constexpr char kRealRangeMessage[] = "Please enter a number between %1 and %2.";
inline constexpr char kMaxCharsMessage[] = "Please enter no more than %1 characters.";

// Replaces every %1 by `first` and every %2 by `second`.
QEVTK_API std::string FillMessage(std::string_view pattern, std::string_view first,
                                  std::string_view second = {});

}  // namespace qevtk
