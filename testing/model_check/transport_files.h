// The transport model's files, as docs/model-files.md lays them out: its
// name file, then the main file, the recharge concentrations and the
// observation wells it lists, each read record by record as the transport
// model reads it.
#pragma once

#include <string>
#include <vector>

#include "testing/model_check/flow_files.h"
#include "testing/model_check/model_check.h"

namespace qev::model_check {

// What the flow model's files tell the transport model.
struct TransportRun {
  FlowDimensions flow;
  bool recharge = false;        // the flow name file lists RCH
  bool thicknessArrays = true;  // the 1996 form reads THCK; the later release takes it from DIS
  std::vector<int> flowUnits;   // the units the flow name file opens
};

// The transport name file `nameFile` and the input files it lists; files
// listed but not exported (a cleared box) are skipped.
void CheckTransportModel(const ModelFiles& files, const std::string& nameFile,
                         const TransportRun& run, std::vector<Problem>& problems);

}  // namespace qev::model_check
