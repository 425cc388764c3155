#include "host/core/host_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/core/host_state.h"

namespace qevhost {

std::string ReadHostSettings(const std::string& file, HostSettings& settings) {
  std::ifstream in(file);
  if (!in) return "cannot read settings " + file;
  const std::filesystem::path base = std::filesystem::absolute(file).parent_path();
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string key, name, path;
    if (!(words >> key) || key[0] == '#') continue;
    if (key != "program" || !(words >> name >> path) || !(words >> std::ws).eof())
      return file + ":" + std::to_string(number) + ": expected \"program NAME PATH\"";
    const std::filesystem::path p(path);
    settings.programs[name] = (p.is_absolute() ? p : base / p).lexically_normal().string();
  }
  return {};
}

}  // namespace qevhost
