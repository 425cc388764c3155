/*
 * Keeps one list of hooks in order of installation and runs them all for each event. The first
 * hook to arrive and the last to leave switch the window system's message filter on and off.
 */
#include "platform/toolkit/hook_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/toolkit/window_system.h"

namespace qevtk {
namespace {

struct Installed {
  HookId id;
  Hook hook;
};

std::vector<Installed>& Hooks() {
  static std::vector<Installed> hooks;
  return hooks;
}

HookId g_next_id = 1;

}  // namespace

HookId InstallHook(Hook hook) {
  HookId id = g_next_id++;
  Hooks().push_back({id, std::move(hook)});
  if (Hooks().size() == 1) MessageFilterNeeded(true);
  return id;
}

bool RemoveHook(HookId id) {
  auto& hooks = Hooks();
  auto it =
      std::find_if(hooks.begin(), hooks.end(), [id](const Installed& h) { return h.id == id; });
  if (it == hooks.end()) return false;
  hooks.erase(it);
  if (hooks.empty()) MessageFilterNeeded(false);
  return true;
}

void RunHooks(HookEvent event) {
  // A hook may install or remove hooks while it runs.
  std::vector<Installed> snapshot = Hooks();
  // The loop walks the copy, so a hook removed by an earlier one still runs this time, and a newly
  // installed one waits for the next event.
  for (const Installed& h : snapshot)
    if (h.hook) h.hook(event);
}

std::size_t HookCount() {
  return Hooks().size();
}

}  // namespace qevtk
