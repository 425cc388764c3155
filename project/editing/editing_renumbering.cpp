/*
 * Moves kept units to their final numbers in the host, then closes up the table. Renumbering has
 * to come first, because it reads the Deleted marks that compaction removes.
 */
#include "project/editing/editing_renumbering.h"

#include <algorithm>

#include "project/editing/unit_renumbering.h"

namespace qev {
namespace {

int UnitCount(const ProjectRecord& record) {
  return std::clamp(record.NLAY, 0, MaxTableEntries);
}

}  // namespace

void RenumberKeptUnits(int32_t host, const ProjectRecord& R, const ProjectRecord& O) {
  const int units = UnitCount(R);
  // Index of the old unit that row i holds; inserted rows do not use one up.
  int c = UnitCount(O) - 1;
  for (int i = units - 1; i >= 0; --i) {
    const int32_t state = R.GeologicUnits[i].EditState;
    if (state == Kept && i != c) RenumberUnit(c, i, host, R, O);
    if (state != Inserted) --c;
  }
  // Kept units now carry their row's number, so j is the current place and c the final one.
  c = 0;
  for (int j = 0; j < units; ++j) {
    const int32_t state = R.GeologicUnits[j].EditState;
    if (state == Kept && j != c) RenumberUnit(j, c, host, R, O);
    if (state != Deleted) ++c;
  }
}

void CompactUnits(ProjectRecord& R) {
  const int units = UnitCount(R);
  int kept = 0;
  for (int i = 0; i < units; ++i) {
    if (R.GeologicUnits[i].EditState == Deleted) continue;
    if (kept != i) R.GeologicUnits[kept] = std::move(R.GeologicUnits[i]);
    ++kept;
  }
  // Entries behind the last unit start afresh, as the page leaves them.
  for (int i = kept; i < units; ++i) R.GeologicUnits[i] = GeologicUnit{};
  R.NLAY = kept;
}

}  // namespace qev
