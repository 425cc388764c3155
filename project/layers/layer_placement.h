// Where a unit's layers and grid parameters go: each unit's come directly
// after those of the unit before it, so the anchors are the last layer and
// the last grid parameter that unit n's blocks hold under the record's
// packages and transport.
#pragma once

#include <string>

#include "contract/project_record.h"

namespace qev {

std::string LastUnitLayer(const ProjectRecord& record, int unitNumber);
std::string LastUnitGridParameter(const ProjectRecord& record, int unitNumber);

}  // namespace qev
