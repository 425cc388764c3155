/*
 * Runs a command line through popen and gathers its output up to the end before pclose waits for
 * the exit status.
 */
#include <sys/wait.h>

#include <cstdio>

#include "platform/system/quoting.h"
#include "platform/system/shell_command.h"

namespace qev {

const char kProgramSuffix[] = "";

ShellRun RunShellCommand(const std::string& command, const std::string& folder) {
  const std::string line =
      folder.empty() ? command : "cd " + ShellQuoted(folder) + " && " + command;
  ShellRun run;
  FILE* pipe = popen(line.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    run.output.append(buffer, n);
  const int status = pclose(pipe);
  // pclose gives a wait status, not the exit code; a killed command has no exit code and becomes
  // -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ShellQuoted(const std::string& path) {
  return QuotedForSh(path);
}

}  // namespace qev
