/*
 * Reads the program's path from the /proc/self/exe link, empty on failure, and asks isatty about
 * the descriptor of standard input.
 */
#include <unistd.h>

#include <filesystem>

#include "platform/system/process_info.h"

namespace qev {

std::string ProgramFileName() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.string();
}

bool InputIsInteractive() {
  return isatty(STDIN_FILENO) != 0;
}

}  // namespace qev
