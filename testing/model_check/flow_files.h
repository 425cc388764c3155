// The flow model's files, one reader each, as docs/model-files.md lays them
// out. Each notes its problems in the reader and stops at the first record
// it cannot place, since every later one would be misread too.
#pragma once

#include <optional>

#include "testing/model_check/record_reader.h"

namespace qev::model_check {

// What the basic file gives every other file.
struct FlowDimensions {
  int layers = 0, rows = 0, columns = 0, periods = 0;
};

std::optional<FlowDimensions> CheckBasicFile(RecordReader& file);
// The arrays of one model layer of the block-centred flow file, in the
// order the file gives them for its layer type; without `elevations` (the
// later release) no bottom and top.
bool CheckLayerArrays(RecordReader& file, const FlowDimensions& model, int layer, int laycon,
                      bool transient, bool wetting, bool elevations);
void CheckBlockFlowFile(RecordReader& file, const FlowDimensions& model);
void CheckOutputControlFile(RecordReader& file, const FlowDimensions& model);
void CheckSorFile(RecordReader& file, const FlowDimensions& model);
void CheckSipFile(RecordReader& file, const FlowDimensions& model);
void CheckPcgFile(RecordReader& file, const FlowDimensions& model);
void CheckDe4File(RecordReader& file, const FlowDimensions& model);
void CheckWellFile(RecordReader& file, const FlowDimensions& model);
void CheckRiverFile(RecordReader& file, const FlowDimensions& model);
void CheckDrainFile(RecordReader& file, const FlowDimensions& model);
void CheckHeadBoundaryFile(RecordReader& file, const FlowDimensions& model);
void CheckRechargeFile(RecordReader& file, const FlowDimensions& model);
void CheckEvapotranspirationFile(RecordReader& file, const FlowDimensions& model);

}  // namespace qev::model_check
