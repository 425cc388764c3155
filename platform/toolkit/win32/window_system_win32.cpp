// Real windows: message boxes of the system, and its message filter on the
// editor's thread for the toolkit's hooks.
#include "platform/toolkit/hook_list.h"
#include "platform/toolkit/win32/windows_api.h"
#include "platform/toolkit/window_system.h"

namespace qevtk {
namespace {

bool g_drive_real_windows = false;
HHOOK g_filter = nullptr;

LRESULT CALLBACK MessageFilter(int code, WPARAM wp, LPARAM lp) {
  // Every message of dialog navigation, message boxes and menus gives the
  // hooks a turn, then passes on unchanged.
  if (code >= 0) RunHooks(HookEvent::Action);
  return CallNextHookEx(g_filter, code, wp, lp);
}

UINT BoxStyle(MessageButtons buttons, MessageIcon icon) {
  UINT style = MB_TASKMODAL;
  switch (buttons) {
    case MessageButtons::Ok:
      style |= MB_OK;
      break;
    case MessageButtons::OkCancel:
      style |= MB_OKCANCEL;
      break;
    case MessageButtons::YesNo:
      style |= MB_YESNO;
      break;
  }
  switch (icon) {
    case MessageIcon::None:
      break;
    case MessageIcon::Information:
      style |= MB_ICONINFORMATION;
      break;
    case MessageIcon::Warning:
      style |= MB_ICONWARNING;
      break;
    case MessageIcon::Error:
      style |= MB_ICONERROR;
      break;
    case MessageIcon::Question:
      style |= MB_ICONQUESTION;
      break;
  }
  return style;
}

}  // namespace

bool HasWindowSystem() {
  return true;
}

void DriveRealWindows(bool on) {
  g_drive_real_windows = on;
}

bool DrivesRealWindows() {
  // A host cannot reach its plug-ins' own copies of the toolkit; they all
  // read the switch from the environment too.
  static const bool fromEnvironment = [] {
    char value[4] = "";
    return GetEnvironmentVariableA(kRealWindowsVariable, value, sizeof value) == 1 &&
           value[0] == '1';
  }();
  return g_drive_real_windows || fromEnvironment;
}

int ShowSystemMessageBox(const std::string& text, MessageButtons buttons, MessageIcon icon) {
  // The box's answers are the toolkit's: IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7.
  // The box takes the caption of the window it stands over.
  HWND owner = GetActiveWindow();
  char caption[256] = "";
  if (owner) GetWindowTextA(GetAncestor(owner, GA_ROOT), caption, sizeof caption);
  return MessageBoxA(owner, text.c_str(), caption, BoxStyle(buttons, icon));
}

void MessageFilterNeeded(bool needed) {
  if (needed && !g_filter) {
    g_filter = SetWindowsHookExA(WH_MSGFILTER, MessageFilter, nullptr, GetCurrentThreadId());
  } else if (!needed && g_filter) {
    UnhookWindowsHookEx(g_filter);
    g_filter = nullptr;
  }
}

}  // namespace qevtk
