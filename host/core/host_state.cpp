#include "host/core/host_state.h"

#include <cstdio>

namespace qevhost {

HostState& HostState::Instance() {
  static HostState* state = new HostState();  // lives as long as the plug-ins that call it
  return *state;
}

void HostState::Say(const std::string& line) {
  if (output_)
    output_(line);
  else
    std::printf("%s\n", line.c_str());
}

}  // namespace qevhost
