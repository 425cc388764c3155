// What the toolkit asks of the windowing system behind its forms, chosen at
// build time: nothing on screen (window_system_headless.cpp), or real windows
// (win32/). The form model above it is the same either way.
#pragma once

#include <string>

#include "platform/toolkit/input_source.h"
#include "platform/toolkit/modal_loop.h"
#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

// True where forms can be shown on screen without an input source.
QEVTK_API bool HasWindowSystem();

// Where there are windows, whether a window run with an input source shows
// them too and takes the source's actions on its real controls (off: the
// source drives the form model alone, as headless).
// The environment can switch it on for every copy of the toolkit in a process.
QEVTK_API void DriveRealWindows(bool on);
inline constexpr char kRealWindowsVariable[] = "QEVTK_REAL_WINDOWS";  // "1": on
QEVTK_API bool DrivesRealWindows();

// Runs `window` until it ends: with windows on screen, or with `source`
// alone; without either the window ends as if cancelled.
void RunWindowLoop(ModalWindow& window, InputSource* source);

// A message box with no input source to answer it: shown on screen, or the
// first button's answer at once.
QEVTK_API int ShowSystemMessageBox(const std::string& text, MessageButtons buttons,
                                   MessageIcon icon);

// The hook list became empty (false) or got its first hook (true): the
// system's message filter of this thread follows it.
void MessageFilterNeeded(bool needed);

}  // namespace qevtk
