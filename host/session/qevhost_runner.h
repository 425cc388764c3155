// Test support: runs the built qevhost program on a script, as a user would,
// and collects what it prints. Header-only; tests of any folder include it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/dynamic_library.h"
#include "platform/system/process_info.h"
#include "platform/system/shell_command.h"

namespace qevhost::testing {

struct HostRun {
  std::string output;
  int status = -1;
};

// A fresh folder for one test's files, removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& tag) {
    static int serial = 0;
    path_ = std::filesystem::temp_directory_path() /
            (tag + "_" + std::to_string(qev::CurrentProcessId()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The built qevhost, quoted for the shell.
inline std::string HostProgram() {
  return qev::ShellQuoted(std::string(QEV_BUILD_DIR) + "/bin/qevhost" + qev::kProgramSuffix);
}

// A plug-in folder holding copies of the named built plug-ins (and, for
// aquinox, whatever lies beside it in the build).
inline std::filesystem::path PluginFolder(const TempFolder& folder,
                                          const std::vector<std::string>& plugins) {
  namespace fs = std::filesystem;
  const fs::path dir = folder.path() / "plugins";
  fs::create_directories(dir);
  for (const std::string& name : plugins)
    fs::copy_file(fs::path(QEV_BUILD_DIR) / "plugins" / (name + qev::kLibrarySuffix),
                  dir / (name + qev::kLibrarySuffix), fs::copy_options::overwrite_existing);
  return dir;
}

// Runs qevhost on `script` as a file, or, with `atPrompt`, typed at its
// prompt (standard input).
inline HostRun RunHost(const std::filesystem::path& plugins, const std::string& script,
                       const std::string& extraOptions = "", bool atPrompt = false) {
  namespace fs = std::filesystem;
  const fs::path file = plugins.parent_path() / "script.qev";
  std::ofstream(file) << script;
  const qev::ShellRun shell = qev::RunShellCommand(
      HostProgram() + " " + extraOptions + " --plugins " + qev::ShellQuoted(plugins.string()) +
      (atPrompt ? " < " : " ") + qev::ShellQuoted(file.string()) + " 2>&1");
  return HostRun{shell.output, shell.status};
}

}  // namespace qevhost::testing
