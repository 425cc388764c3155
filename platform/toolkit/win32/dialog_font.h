// Text widths in dialog units of the font the system really shows the
// dialogs in (its face for 8-point MS Sans Serif), so that the layout leaves
// no text clipped whatever face stands in for it.
#pragma once

#include "platform/toolkit/form_layout.h"

namespace qevtk::win32 {

const TextMeasure& DialogTextMeasure();

}  // namespace qevtk::win32
