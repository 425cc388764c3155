#include "host/core/host_state.h"

#include <cstdio>

namespace qevhost {

HostState& HostState::Instance() {
  static HostState* state = new HostState();  // lives as long as the plug-ins that call it
  return *state;
}

void HostState::Alert(const std::string& text) {
  if (alertSink_)
    alertSink_(text);
  else
    std::printf("alert: %s\n", text.c_str());
}

}  // namespace qevhost
