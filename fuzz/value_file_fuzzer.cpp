// The value file on any text: applying it leaves a record that the project
// text writes and reads back at six decimals, whatever counts it set.
#include <string>

#include "fuzz/fuzz_support.h"
#include "project/record/project_text.h"
#include "project/record/value_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qev::ProjectRecord record(qev::BuiltInDefaultsOnly{});
  qev::ApplyValueFileText(qevfuzz::AsText(data, size), record);

  const std::string first = qev::WriteProjectText(record);
  qev::ProjectRecord reread(qev::BuiltInDefaultsOnly{});
  qev::ReadProjectText(first, reread);
  qevfuzz::Check(qev::WriteProjectText(reread) == first,
                 "a record made by the value file did not read back the same");
  return 0;
}
