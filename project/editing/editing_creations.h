// The creation passes of an accepted edit: the layers and grid parameters of
// inserted units, of packages and transport switched on for kept units, and
// the project-wide layers and grid parameters of RCH, EVT and transport. They
// run after the renumbering and the compaction, so units carry their new
// numbers.
#pragma once

#include <cstdint>

#include "project/editing/editing_host_calls.h"
#include "contract/project_record.h"

namespace qev {

// Creates what each unit lacks and marks every unit Kept.
void CreateUnitObjects(const HostLayerCalls& calls, int32_t grid, ProjectRecord& R,
                       const ProjectRecord& O);

// Each project-wide layer is created when R calls for it and it was off in
// O or the host lacks it: a site's value file can switch a package or
// transport on for new projects, whose first edit must then still create
// its layer. The grid parameters come with the new project's grid layer, so
// they are added only for what was off in O.
void CreateProjectObjects(const HostLayerCalls& calls, int32_t grid, const ProjectRecord& R,
                          const ProjectRecord& O);

}  // namespace qev
