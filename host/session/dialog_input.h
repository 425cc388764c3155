// The user input for an extension's dialogs during one block command: the
// block's lines in a script, the person's typing at a prompt.
#pragma once

#include <functional>
#include <memory>

#include "host/session/session.h"
#include "host/ui/text_input.h"

namespace qevhost {

// Runs `dialogs` with the block's input installed; afterwards reports block
// lines the dialogs left unused and marks the session failed when an action
// failed. The project counts as changed only when its text or layers did.
// Returns how many actions failed.
int WithDialogInput(Session& s, const CommandBlock& block, const char* prompt,
                    const std::function<void()>& dialogs);

}  // namespace qevhost
