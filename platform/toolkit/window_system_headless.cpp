// No windows: forms exist as data and run only with an input source.
#include "platform/toolkit/window_system.h"

namespace qevtk {

bool HasWindowSystem() {
  return false;
}

void DriveRealWindows(bool) {}

void RunWindowLoop(ModalWindow& window, InputSource* source) {
  if (source)
    RunModalLoop(window, *source);
  else
    window.EndAsCancel();
}

bool DrivesRealWindows() {
  return false;
}

int ShowSystemMessageBox(const std::string&, MessageButtons buttons, MessageIcon) {
  return buttons == MessageButtons::YesNo ? AnswerYes : AnswerOk;
}

void MessageFilterNeeded(bool) {}

}  // namespace qevtk
