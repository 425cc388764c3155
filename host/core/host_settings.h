// The host's settings file: the programs export templates may start.
//
//   # comment
//   program NAME PATH      Run: NAME starts PATH (no shell); PATH relative to the file
#pragma once

#include <string>

namespace qevhost {

struct HostSettings;

// Reads FILE into `settings`; empty on success, else the line that is wrong.
std::string ReadHostSettings(const std::string& file, HostSettings& settings);

}  // namespace qevhost
