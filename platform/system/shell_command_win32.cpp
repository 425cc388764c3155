#include <cstdio>
#include <filesystem>

#include "platform/system/quoting.h"
#include "platform/system/shell_command.h"

namespace qev {

const char kProgramSuffix[] = ".exe";

ShellRun RunShellCommand(const std::string& command, const std::string& folder) {
  std::string line = folder.empty() ? command : "cd /d " + ShellQuoted(folder) + " && " + command;
  // cmd /c drops the first and the last quote of a line that starts with
  // one: a pair around the whole line keeps the command's own quotes.
  line = "\"" + line + "\"";
  ShellRun run;
  // Text mode: a Windows program ends its printed lines in CR LF, read back
  // here as the single line feed a Linux program prints.
  FILE* pipe = _popen(line.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    run.output.append(buffer, n);
  run.status = _pclose(pipe);
  return run;
}

// cmd has no escape for a quote inside quotes; paths hold none. Absolute
// with its drive, since the command may change to another one.
std::string ShellQuoted(const std::string& path) {
  std::error_code ignored;
  return QuotedPlain(std::filesystem::absolute(path, ignored).make_preferred().string());
}

}  // namespace qev
