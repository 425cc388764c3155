// Any record the reader can make, written and read back, is the record at
// six decimals: so a second write gives the first write's text, and the
// read of a written text takes all of it but the closing blank.
#include <string>

#include "fuzz/fuzz_support.h"
#include "project/record/project_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  qev::ProjectRecord record(qev::BuiltInDefaultsOnly{});
  qev::ReadProjectText(qevfuzz::AsText(data, size), record);
  const std::string first = qev::WriteProjectText(record);

  qev::ProjectRecord reread(qev::BuiltInDefaultsOnly{});
  const std::size_t consumed = qev::ReadProjectText(first, reread);
  qevfuzz::Check(!first.empty() && consumed == first.size() - 1,
                 "a written text was not read to its end: " + std::to_string(consumed) + " of " +
                     std::to_string(first.size()));
  const std::string second = qev::WriteProjectText(reread);
  if (second != first) {
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    qevfuzz::Fail("the record read back differs from character " + std::to_string(at) +
                  ":\n  first:  " + first.substr(at, 80) + "\n  second: " + second.substr(at, 80));
  }
  return 0;
}
