// A picture of a window as the screen shows it, saved as a PNG file, for the
// pictures in the docs and for looking at a form as a user sees it.
#pragma once

#include <string>

#include "platform/toolkit/win32/windows_api.h"

namespace qevtk::win32 {

// False when the window cannot be read or the file not written.
bool SaveWindowPicture(HWND window, const std::string& path);

}  // namespace qevtk::win32
