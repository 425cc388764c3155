/*
 * Reads the settings line by line and stops at the first bad one, returning its file and line
 * number with the reason. Programs from the lines before it stay in `settings`.
 */
#include "host/core/host_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/core/host_state.h"
#include "host/core/input_line.h"

namespace qevhost {

std::string ReadHostSettings(const std::string& file, HostSettings& settings) {
  std::ifstream in(file);
  if (!in) return "cannot read settings " + file;
  const std::filesystem::path base = std::filesystem::absolute(file).parent_path();
  std::string line;
  int number = 0;
  for (LineRead read; (read = ReadBoundedLine(in, line)) != LineRead::End;) {
    ++number;
    const std::string at = file + ":" + std::to_string(number) + ": ";
    if (read == LineRead::TooLong) return at + TooLongLineText();
    if (std::string refusal = NulByteRefusal(line); !refusal.empty()) return at + refusal;
    std::istringstream words(line);
    std::string key, name, path;
    if (!(words >> key) || key[0] == '#') continue;
    // Skipping blanks must reach the end of the line, so a third word is refused and a path cannot
    // contain spaces.
    if (key != "program" || !(words >> name >> path) || !(words >> std::ws).eof())
      return at + "expected \"program NAME PATH\"";
    const std::filesystem::path p(path);
    // In /opt/host/settings, "../bin/run" becomes /opt/bin/run. A later line with the same name
    // replaces the earlier path.
    settings.programs[name] = (p.is_absolute() ? p : base / p).lexically_normal().string();
  }
  return {};
}

}  // namespace qevhost
