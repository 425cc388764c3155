// The later release's flow files that differ from the 1996 ones: the
// discretization file, which gives the grid, the elevations and the periods,
// and the basic and block-centred flow files without what it holds.
#pragma once

#include <optional>

#include "testing/model_check/flow_files.h"

namespace qev::model_check {

struct Discretization {
  FlowDimensions model;
  bool transient = false;  // some period is TR
};

std::optional<Discretization> CheckDiscretizationFile(RecordReader& file);
void CheckBasic6File(RecordReader& file, const FlowDimensions& model);
void CheckBlockFlow6File(RecordReader& file, const Discretization& grid);

}  // namespace qev::model_check
