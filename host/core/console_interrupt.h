// Ctrl-C at the session: asks the running command to stop instead of ending
// the process, so unsaved work is never lost to a key press. qevhost installs
// the handlers; a library or a test that does not keeps the system's defaults.
//
// POSIX: SIGINT and SIGQUIT (Ctrl-C, Ctrl-\) set the request; SIGXFSZ (a write
// past `ulimit -f`) is ignored, so the write fails with EFBIG and the save
// that made it reports the error. Windows: the console's Ctrl-C and
// Ctrl-Break set the request.
#pragma once

namespace qevhost {

void InstallInterruptHandlers();
// True from a Ctrl-C until it is taken.
bool InterruptRequested();
// Whether a Ctrl-C came, clearing it.
bool TakeInterrupt();

// While one lives, a Ctrl-C ends a blocking read of the prompt (EINTR)
// instead of resuming it; outside it, interrupted calls resume as usual.
class InterruptibleReads {
 public:
  InterruptibleReads();
  ~InterruptibleReads();
  InterruptibleReads(const InterruptibleReads&) = delete;
  InterruptibleReads& operator=(const InterruptibleReads&) = delete;
};

// In a child process just before exec: the system's default action for the
// signals the session ignores (async-signal-safe).
void RestoreSignalDefaultsInChild();

}  // namespace qevhost
