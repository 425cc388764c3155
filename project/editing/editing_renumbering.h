// The renumbering passes of an accepted edit and the compaction of the unit
// table that follows them.
#pragma once

#include <cstdint>

#include "contract/project_record.h"

namespace qev {

// Gives every Kept unit the number of its place once the Deleted units are
// gone: first an upward pass from the last unit (units moving up, behind
// insertions, go first so no new name meets an old one), then a downward
// pass from the first (units moving down, behind deletions).
void RenumberKeptUnits(int32_t host, const ProjectRecord& R, const ProjectRecord& O);

// Removes the Deleted entries; the others close up in order with all their
// fields, and NLAY becomes their number.
void CompactUnits(ProjectRecord& R);

}  // namespace qev
