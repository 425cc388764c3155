// Running a command line through the system's shell (sh; cmd on Windows) and
// taking what it prints: the tests start qevhost as a user's shell would.
#pragma once

#include <string>

namespace qev {

struct ShellRun {
  std::string output;  // standard output; the command redirects errors itself
  int status = -1;     // the exit status, -1 when it could not run or was killed
};

// `command` run in `folder` (the current one when empty).
ShellRun RunShellCommand(const std::string& command, const std::string& folder = "");

// `path` quoted for the shell, in the system's own form.
std::string ShellQuoted(const std::string& path);

// The file name ending of a program: "" or ".exe".
extern const char kProgramSuffix[];

}  // namespace qev
