// Shortening a cell text to a column: the text itself when it fits, else a
// prefix and "..." in one buffer shared by every list page.
#pragma once

#include "platform/toolkit/device.h"

namespace qev {

// List cells hold at most this many characters.
inline constexpr int kMaxCellChars = 259;
inline constexpr char kEllipsis[] = "...";

// `text` unchanged when it is empty or its width plus `margin` is at most
// `width`; else the shared buffer, valid until the next call.
const char* FitTextToWidth(const qevtk::Device& device, const char* text, int width, int margin);

}  // namespace qev
