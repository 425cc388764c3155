// Text widths in pixels of the dialogs' font, 8-point MS Sans Serif at
// 96 dots per inch, from a fixed table of character widths.
#pragma once

#include <string_view>

#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

inline constexpr int kFontHeight = 13;

QEVTK_API int CharWidth(unsigned char c);
QEVTK_API int TextWidth(std::string_view text);

}  // namespace qevtk
