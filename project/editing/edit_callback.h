// The project type's edit callback: the editing procedure on the host's
// record, with the record put back as it was when the edit does not go
// through.
#pragma once

#include <cstdint>

#include "contract/abi.h"

namespace qev {

// Nonzero when the edit was accepted. On Cancel or failure the record is
// restored from a copy taken on entry, every table entry and unit mark
// included; host layers a failed procedure changed stay changed. Shows no
// message; a failure to take the copy returns 0 without editing.
int32_t QEV_CALL EditProjectCallback(int32_t host, void* project);

}  // namespace qev
