#include "host/template/program_launcher.h"

#include <filesystem>
#include <system_error>

namespace qevhost {

ProgramOutcome RunProgram(const std::string& executable, const std::vector<std::string>& arguments,
                          const qev::FolderHandle& workingFolder) {
  // Made absolute here: in the export folder, where it runs, a relative
  // path would name a file the template itself may have written.
  std::error_code code;
  const std::string program = std::filesystem::absolute(executable, code).string();
  if (code) return qev::Refused(code.message());
  return RunAbsoluteProgram(program, arguments, workingFolder);
}

std::string ProgramOutcome::Describe() const {
  if (!started) return "not started: " + error;
  if (signal != 0) return "ended by signal " + std::to_string(signal);
  return "exit status " + std::to_string(exitStatus);
}

}  // namespace qevhost
