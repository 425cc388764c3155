/*
 * Probes a process with signal 0, which delivers nothing; only ESRCH, or a number that is no
 * positive pid_t, counts as gone.
 */
#include "platform/system/process_ids.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace qev {

int64_t CurrentProcessId() {
  return getpid();
}

bool ProcessIsRunning(int64_t id) {
  if (id <= 0 || id != static_cast<pid_t>(id)) return false;
  return kill(static_cast<pid_t>(id), 0) == 0 || errno != ESRCH;
}

}  // namespace qev
