/*
 * Runs qevhost to completion through the shell: PluginFolder prepares the plug-ins, RunHost writes
 * the script and builds the command line, and RunQevhost executes it. MissingInOrder then checks
 * the collected output.
 */
#include "testing/qevhost_run.h"

#include <cstdio>

#include "platform/system/dynamic_library.h"
#include "platform/system/shell_command.h"
#include "testing/file_text.h"
#include "testing/plugin_loader.h"

namespace qev::testing {

namespace fs = std::filesystem;

fs::path PluginFolder(const TemporaryFolder& folder, const std::vector<std::string>& plugins) {
  const fs::path dir = folder.path() / "plugins";
  fs::create_directories(dir);
  for (const std::string& name : plugins)
    fs::copy_file(BuiltPlugin(name), dir / (name + kLibrarySuffix),
                  fs::copy_options::overwrite_existing);
  return dir;
}

HostRun RunQevhost(const std::string& arguments, const fs::path& workingFolder) {
  const ShellRun shell =
      RunShellCommand(ShellQuoted(std::string(QEV_BUILD_DIR) + "/bin/qevhost" + kProgramSuffix) +
                          " " + arguments + " 2>&1",
                      workingFolder.string());
  return HostRun{shell.output, shell.status};
}

HostRun RunHost(const fs::path& plugins, const std::string& script, const std::string& extraOptions,
                bool atPrompt) {
  // The script goes beside the plug-in folder, not in it; a second run with the same folder
  // overwrites it.
  const fs::path file = plugins.parent_path() / "script.qev";
  WriteFile(file, script);
  // extraOptions reaches the shell unquoted, so it may hold several options; the two paths are
  // quoted.
  return RunQevhost(extraOptions + " --plugins " + ShellQuoted(plugins.string()) +
                    (atPrompt ? " < " : " ") + ShellQuoted(file.string()));
}

std::string MissingInOrder(const std::string& output, const std::vector<std::string>& lines) {
  std::size_t at = 0;
  for (const std::string& line : lines) {
    const std::size_t found = output.find(line, at);
    if (found == std::string::npos) return line;
    // Matches cannot overlap: for output "ab" and lines "ab", "b", the search resumes at 2 and "b"
    // is returned as missing.
    at = found + line.size();
  }
  return {};
}

}  // namespace qev::testing
