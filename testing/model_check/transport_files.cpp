#include "testing/model_check/transport_files.h"

namespace qev::model_check {
namespace {

void EveryLineByWords(RecordReader& file) {
  while (!file.AtEnd()) file.Words("a record");
}

}  // namespace

void CheckTransportFile(RecordReader& file) {
  if (file.TextLine("the first title line") && file.TextLine("the second title line"))
    EveryLineByWords(file);
}

void CheckSourceFile(RecordReader& file) {
  EveryLineByWords(file);
}

void CheckObservationFile(RecordReader& file) {
  EveryLineByWords(file);
}

}  // namespace qev::model_check
