// qevhost [--plugins DIR] [--skeleton FILE] ... [SCRIPT|-]: the stand-in host program.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "host/core/host_settings.h"
#include "host/core/host_state.h"
#include "host/interrupt/console_interrupt.h"
#include "host/session/session.h"
#include "host/session/skeleton_folder.h"
#include "host/ui/line_reader.h"
#include "platform/system/process_info.h"

namespace {

namespace fs = std::filesystem;

// The plugins folder beside the program's own bin/.
std::string DefaultPluginFolder() {
  // Two steps up from the program file: /opt/q/bin/qevhost gives /opt/q, and so /opt/q/plugins.
  // When the program's own path is unknown, "plugins" is taken relative to the current folder.
  const std::string self = qev::ProgramFileName();
  if (self.empty()) return "plugins";
  return (fs::path(self).parent_path().parent_path() / "plugins").string();
}

// Status 2 stands for a run that could not start; --help prints the same text but ends with 0.
int Usage() {
  std::cerr << "usage: qevhost [--plugins DIR] [--skeleton FILE] [--settings FILE] [--run-models] "
               "[SCRIPT|-]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string pluginFolder = DefaultPluginFolder();
  std::string script;
  std::string settingsFile;
  std::string skeleton;
  bool runModels = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--plugins") {
      // Steps on to the option's value, and ends with the usage text when the option was the last
      // argument.
      if (++i == argc) return Usage();
      pluginFolder = argv[i];
    } else if (arg == "--skeleton") {
      if (++i == argc) return Usage();
      skeleton = argv[i];
    } else if (arg == "--settings") {
      if (++i == argc) return Usage();
      settingsFile = argv[i];
    } else if (arg == "--run-models") {
      runModels = true;
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (!script.empty() || (arg.size() > 1 && arg[0] == '-')) {
      // Reached by a second script name or an unknown option. A lone "-" has length 1 and passes
      // this test, to be kept as the script's name.
      return Usage();
    } else {
      script = arg;
    }
  }

  qevhost::HostState& host = qevhost::HostState::Instance();
  host.settings().runModels = runModels;
  if (!settingsFile.empty()) {
    if (const std::string failure = qevhost::ReadHostSettings(settingsFile, host.settings());
        !failure.empty()) {
      std::cerr << "qevhost: " << failure << '\n';
      return 2;
    }
  }
  // Declared outside the if so that the object lives to the end of main, since pluginFolder then
  // names its folder.
  std::unique_ptr<qevhost::SkeletonFolder> skeletonFolder;
  if (!skeleton.empty()) {
    qev::Result<std::unique_ptr<qevhost::SkeletonFolder>> made =
        qevhost::SkeletonFolder::Make(pluginFolder, skeleton);
    if (!made.ok()) {
      std::cerr << "qevhost: " << made.error << '\n';
      return 2;
    }
    skeletonFolder = std::move(made.value);
    pluginFolder = skeletonFolder->path().string();
  }
  // Ctrl-C stops a command, never the session; a write past the file-size
  // limit fails as an error instead of ending the process.
  qevhost::InstallInterruptHandlers();
  qevhost::Session session(std::cout, host, &std::cerr);
  bool ok = true;
  // A plug-in that fails to load does not stop the session; it is reported, and the final status
  // becomes 1.
  for (const std::string& failure : host.plugins().LoadDirectory(pluginFolder)) {
    session.errors() << "error: " << failure << '\n';
    ok = false;
  }
  if (script.empty()) {
    // The greeting is left out for piped input, whose output would otherwise gain a line.
    if (qev::InputIsInteractive()) std::cout << "qevhost: type help for the commands\n";
    const auto reader = qevhost::MakePromptLineReader(std::cin, std::cout);
    // The call stands left of &&, here and in the two branches below, so that the session runs
    // even when a plug-in failed; "ok && ..." would skip it.
    ok = session.RunPrompt(*reader) && ok;
  } else if (script == "-") {
    ok = session.RunScript(std::cin) && ok;
  } else {
    std::ifstream in(script);
    if (!in) {
      std::cerr << "qevhost: cannot read " << script << '\n';
      return 2;
    }
    ok = session.RunScript(in) && ok;
  }
  std::cout.flush();
  return ok ? 0 : 1;
}
