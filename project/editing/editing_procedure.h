// Project editing: the user changes the record in the tabbed editor, and on
// OK the host's layers and parameters are brought in line with the change.
#pragma once

#include <cstdint>

#include "contract/project_record.h"

namespace qev {

// Runs the editor on R; 1 when the user closed it with OK and the host was
// updated, 0 when the user cancelled or the procedure failed. A failure
// keeps what was already done to the host and to R.
int32_t RunEditingProcedure(int32_t host, ProjectRecord& R);

// What OK sets off, once the pages have stored into R: the table counts cut
// to 100, then the removals (old unit numbers), the stress periods, the
// renumbering, the compaction of the unit table and the creations (new
// numbers). O is R as it was before the editor opened.
void ApplyAcceptedEdit(int32_t host, ProjectRecord& R, const ProjectRecord& O);

}  // namespace qev
