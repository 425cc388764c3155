// The transport model's files, one reader each: the place to read each of
// them record by record as the transport model does. Until then each is
// held to the word rule every free-format reader shares.
#pragma once

#include "testing/model_check/record_reader.h"

namespace qev::model_check {

void CheckTransportFile(RecordReader& file);
void CheckSourceFile(RecordReader& file);
void CheckObservationFile(RecordReader& file);

}  // namespace qev::model_check
