// Functions that see every user action, every message box and every turn of
// a modal loop before the toolkit handles them, as a message-filter hook does.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/toolkit/toolkit_api.h"

namespace qevtk {

enum class HookEvent { Action, MessageBox, LoopTurn };

using Hook = std::function<void(HookEvent)>;
using HookId = int;

QEVTK_API HookId InstallHook(Hook hook);  // ids start at 1
QEVTK_API bool RemoveHook(HookId id);
QEVTK_API void RunHooks(HookEvent event);
QEVTK_API std::size_t HookCount();

}  // namespace qevtk
