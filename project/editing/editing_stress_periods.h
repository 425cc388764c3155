// The stress-period pass of an accepted edit: when NPER changed, the
// per-period parameters of every stress layer are removed from the top down
// or added behind the period before them. It runs before any unit is
// renumbered, over the old units 1 to O's NLAY.
#pragma once

#include "project/editing/editing_host_calls.h"
#include "contract/project_record.h"

namespace qev {

void UpdateStressPeriods(const HostLayerCalls& calls, const ProjectRecord& R,
                         const ProjectRecord& O);

}  // namespace qev
