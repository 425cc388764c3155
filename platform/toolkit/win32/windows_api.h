// The system's headers, without the macros that would rename the toolkit's
// own members (CreateWindow, DrawText, MessageBox, PropertySheet).
#pragma once

#include <windows.h>
// windows.h first: the common controls need its types.
#include <commctrl.h>

#undef CreateWindow
#undef DrawText
#undef MessageBox
#undef PropertySheet
