#include "host/template/program_launcher.h"

namespace qevhost {

std::string ProgramOutcome::Describe() const {
  if (!started) return "not started: " + error;
  if (signal != 0) return "ended by signal " + std::to_string(signal);
  return "exit status " + std::to_string(exitStatus);
}

}  // namespace qevhost
