#include "platform/toolkit/message_box.h"

#include "platform/toolkit/hook_list.h"

namespace qevtk {

int MessageBox(const std::string& text, MessageButtons buttons, MessageIcon icon) {
  RunHooks(HookEvent::MessageBox);
  if (InputSource* source = CurrentInputSource()) return source->AnswerMessage(text, buttons, icon);
  return buttons == MessageButtons::YesNo ? AnswerYes : AnswerOk;
}

}  // namespace qevtk
