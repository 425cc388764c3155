// Process numbers, for telling a temporary file of a crashed run (its owner
// is gone) from one another process is still writing.
#pragma once

#include <cstdint>

namespace qev {

int64_t CurrentProcessId();

// True while a process of that number exists; a number that cannot be
// checked (no right to signal it) counts as running, so nothing of a live
// process is ever removed.
bool ProcessIsRunning(int64_t id);

}  // namespace qev
