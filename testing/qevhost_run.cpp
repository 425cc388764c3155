#include "testing/qevhost_run.h"

#include <sys/wait.h>

#include <cstdio>

#include "testing/file_text.h"
#include "testing/plugin_loader.h"

namespace qev::testing {

namespace fs = std::filesystem;

fs::path PluginFolder(const TemporaryFolder& folder, const std::vector<std::string>& plugins) {
  const fs::path dir = folder.path() / "plugins";
  fs::create_directories(dir);
  for (const std::string& name : plugins)
    fs::copy_file(BuiltPlugin(name), dir / (name + ".so"), fs::copy_options::overwrite_existing);
  return dir;
}

HostRun RunQevhost(const std::string& arguments, const fs::path& workingFolder) {
  std::string command;
  if (!workingFolder.empty()) command = "cd '" + workingFolder.string() + "' && ";
  command += "'" + std::string(QEV_BUILD_DIR) + "/bin/qevhost' " + arguments + " 2>&1";
  HostRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

HostRun RunHost(const fs::path& plugins, const std::string& script, const std::string& extraOptions,
                bool atPrompt) {
  const fs::path file = plugins.parent_path() / "script.qev";
  WriteFile(file, script);
  return RunQevhost(extraOptions + " --plugins '" + plugins.string() + "' " +
                    (atPrompt ? "< '" : "'") + file.string() + "'");
}

}  // namespace qev::testing
