// Starts one program without a shell and waits for it: the arguments go
// to execv as they are, standard input is /dev/null (a session script may
// be reading the host's), the working folder is the folder held open (on
// POSIX entered by its handle, so a rename of its path cannot send the
// program elsewhere). A relative `executable` is taken from the host's
// working folder, not that one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/template/folder_handle.h"

namespace qevhost {

struct ProgramOutcome {
  bool started = false;
  int exitStatus = -1;  // when it exited
  int signal = 0;       // when a signal ended it
  std::string error;    // when it could not be started
  // "exit status 0", "ended by signal 9", "not started: ..."
  std::string Describe() const;
};

ProgramOutcome RunProgram(const std::string& executable, const std::vector<std::string>& arguments,
                          const FolderHandle& workingFolder);

}  // namespace qevhost
