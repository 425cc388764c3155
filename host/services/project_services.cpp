/*
 * Gives plug-ins the open project's data and blocks of host memory. KnownHost is the handle check
 * that the other service groups share, and it writes the reason for a refusal itself, so callers
 * just return.
 */
#include <string>

#include "host/core/host_state.h"
#include "host/services/services.h"

namespace qevhost::services {

bool KnownHost(int32_t host, const char* service) {
  if (host == TheHostHandle) return true;
  HostState::Instance().trace().Note(std::string(service) + ": unknown host handle " +
                                     std::to_string(host) + ", nothing done");
  return false;
}

void GetProjectData(int32_t host, void** project) {
  HostState& state = HostState::Instance();
  // Whether a project is open depends on its type and not its data, which may be null.
  const bool open = state.project().type != nullptr;
  state.trace().Call("GetProjectData()", open ? "project" : "none");
  if (project == nullptr || !KnownHost(host, "GetProjectData")) return;
  *project = open ? state.project().data : nullptr;
}

// The stand-in host has no event queue of its own to serve: a turn returns at once.
void YieldToHost(int32_t) {}

void* AllocateHostMemory(int32_t host, int32_t bytes) {
  HostState& state = HostState::Instance();
  // An unknown handle gives null without allocating anything.
  void* block = KnownHost(host, "AllocateHostMemory") ? state.memory().Allocate(bytes) : nullptr;
  state.trace().Call("AllocateHostMemory(" + std::to_string(bytes) + ")", block ? "block" : "null");
  return block;
}

void FreeHostMemory(int32_t host, void* memory) {
  HostState& state = HostState::Instance();
  state.trace().Call("FreeHostMemory(block)");
  // Null is ignored without a note, much as free(nullptr) does nothing.
  if (memory == nullptr || !KnownHost(host, "FreeHostMemory")) return;
  // Free reports false for a pointer it does not know, such as a block already given back.
  if (!state.memory().Free(memory))
    state.trace().Note("FreeHostMemory: not a block this host handed out, nothing freed");
}

}  // namespace qevhost::services
