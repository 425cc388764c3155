/*
 * Drives one window with one source, fixed for the whole loop, until the window declines to
 * continue or the source runs dry.
 */
#include "platform/toolkit/modal_loop.h"

#include "platform/toolkit/hook_list.h"

namespace qevtk {

void RunModalLoop(ModalWindow& window, InputSource& source) {
  for (;;) {
    RunHooks(HookEvent::LoopTurn);
    // Tested after the hooks, so a hook that ends the window stops the loop before another action
    // is taken.
    if (!window.ContinueModal()) return;
    window.Paint();
    std::optional<Action> action = source.NextAction(window);
    if (!action) {
      window.EndAsCancel();
      return;
    }
    RunHooks(HookEvent::Action);
    window.Perform(*action, source);
  }
}

}  // namespace qevtk
