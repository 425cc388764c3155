// The stand-in host of a benchmark, with the plug-ins of its build tree
// loaded (those beside bin/, as qevhost loads them).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/core/host_state.h"

namespace qevbench {

inline qevhost::HostState& HostWithBuiltPlugins() {
  std::error_code ec;
  const std::filesystem::path plugins =
      std::filesystem::canonical("/proc/self/exe", ec).parent_path().parent_path() / "plugins";
  qevhost::HostState& host = qevhost::HostState::Instance();
  for (const std::string& failure : host.plugins().LoadDirectory(plugins.string()))
    std::printf("plug-in: %s\n", failure.c_str());
  return host;
}

}  // namespace qevbench
