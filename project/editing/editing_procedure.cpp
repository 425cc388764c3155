/*
 * Takes one edit from the open editor to the updated host. The passes compare the accepted record
 * with a copy made before the sheet opened, and their order is fixed: removals find units by old
 * numbers, creations rely on the numbers that renumbering and compaction leave.
 */
#include "project/editing/editing_procedure.h"

#include <algorithm>

#include "project/editing/editing_creations.h"
#include "project/editing/editing_host_calls.h"
#include "project/editing/editing_removals.h"
#include "project/editing/editing_renumbering.h"
#include "project/editing/editing_sheet.h"
#include "project/editing/editing_stress_periods.h"

namespace qev {
namespace {

void ClampTableCounts(ProjectRecord& R) {
  for (int32_t* count : {&R.NLAY, &R.NPER, &R.TRX_NPTPND, &R.TRX_NSLAY})
    *count = std::min(*count, MaxTableEntries);
}

}  // namespace

void ApplyAcceptedEdit(int32_t host, ProjectRecord& R, const ProjectRecord& O) {
  ClampTableCounts(R);
  const HostLayerCalls calls(host);
  const int32_t grid = calls.FindGridLayer();
  RemoveUnitObjects(calls, grid, R, O);
  RemoveProjectObjects(calls, grid, R, O);
  UpdateStressPeriods(calls, R, O);
  RenumberKeptUnits(host, R, O);
  CompactUnits(R);
  CreateUnitObjects(calls, grid, R, O);
  CreateProjectObjects(calls, grid, R, O);
}

int32_t RunEditingProcedure(int32_t host, ProjectRecord& R) {
  try {
    // Must be copied before the sheet runs, because the pages store straight into R and the old
    // state would be lost.
    const ProjectRecord O = R;
    if (!RunEditorSheet(host, R)) return 0;
    ApplyAcceptedEdit(host, R, O);
    return 1;
  } catch (...) {
    return 0;
  }
}

}  // namespace qev
