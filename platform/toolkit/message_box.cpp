/*
 * Runs the hooks before looking up the source, so a source that a hook installs or replaces
 * already counts for this box.
 */
#include "platform/toolkit/message_box.h"

#include "platform/toolkit/hook_list.h"
#include "platform/toolkit/window_system.h"

namespace qevtk {

int MessageBox(const std::string& text, MessageButtons buttons, MessageIcon icon) {
  RunHooks(HookEvent::MessageBox);
  if (InputSource* source = CurrentInputSource()) return source->AnswerMessage(text, buttons, icon);
  return ShowSystemMessageBox(text, buttons, icon);
}

}  // namespace qevtk
