// Renumbering one geologic unit's host objects when units before it were
// inserted or deleted: its layers and grid parameters take the new number,
// and the grid formulas are rewritten to name the layers by their new names.
#pragma once

#include <cstdint>

#include "contract/project_record.h"

namespace qev {

// Moves the unit's objects from number from + 1 to number to + 1 (from and
// to are 0-based positions). R is the record after the edit, O the copy taken
// before it: a package or transport takes part only when it is on in both,
// since one switched off has lost its objects under the old number and one
// switched on gets them under the new number later. The formula of
// "Subgrid Boundary" names no unit and is left alone. Changes neither record.
void RenumberUnit(int from, int to, int32_t host, const ProjectRecord& R, const ProjectRecord& O);

}  // namespace qev
