// Message boxes: shown to the installed input source, which answers them.
#pragma once

#include <string>

#include "platform/toolkit/input_source.h"

namespace qevtk {

// Without a source the box is the system's own where there are windows, else
// it takes its first button's answer at once.
QEVTK_API int MessageBox(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                         MessageIcon icon = MessageIcon::None);

}  // namespace qevtk
