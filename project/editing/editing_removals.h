// The removal passes of an accepted edit: what deleted units, packages
// switched off and transport switched off leave behind in the host. Both run
// before any unit is renumbered, so units are addressed by their old numbers.
#pragma once

#include <cstdint>

#include "project/editing/editing_host_calls.h"
#include "contract/project_record.h"

namespace qev {

// Per unit that reached the host (every unit but the Inserted ones, numbered
// from 1 in table order): its layers, then its grid parameters on `grid`,
// then the concentrations transport switched off leaves in its layers.
void RemoveUnitObjects(const HostLayerCalls& calls, int32_t grid, const ProjectRecord& R,
                       const ProjectRecord& O);

// The project-wide layers and grid parameters of RCH, EVT and transport.
void RemoveProjectObjects(const HostLayerCalls& calls, int32_t grid, const ProjectRecord& R,
                          const ProjectRecord& O);

}  // namespace qev
