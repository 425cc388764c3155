// The editor part of an edit: the tabbed sheet with its pages, filled from
// the record, run modally and, on OK, stored back into the record.
#pragma once

#include <cstdint>

#include "contract/project_record.h"

namespace qev {

// True when the user closed the sheet with OK; R then holds what the pages
// store. On Cancel R is untouched.
bool RunEditorSheet(int32_t host, ProjectRecord& R);

}  // namespace qev
