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

#include "platform/system/folder_handle.h"
#include "platform/system/result.h"

namespace qevhost {

// `error` says why it could not be started.
struct ProgramOutcome : qev::Status {
  bool started = false;
  int exitStatus = -1;  // when it exited
  int signal = 0;       // when a signal ended it
  // "exit status 0", "ended by signal 9", "not started: ..."
  std::string Describe() const;
};

ProgramOutcome RunProgram(const std::string& executable, const std::vector<std::string>& arguments,
                          const qev::FolderHandle& workingFolder);

// The system's part of RunProgram (a `_posix` and a `_win32` file), given
// the program as an absolute path.
ProgramOutcome RunAbsoluteProgram(const std::string& program,
                                  const std::vector<std::string>& arguments,
                                  const qev::FolderHandle& workingFolder);

}  // namespace qevhost
