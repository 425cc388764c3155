// The project text reader on any text: it reads within the text, never past
// it, and the NUL-terminated entry point reads the same prefix.
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "project/record/project_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = qevfuzz::AsText(data, size);
  qev::ProjectRecord record(qev::BuiltInDefaultsOnly{});
  const std::size_t consumed = qev::ReadProjectText(text, record);
  qevfuzz::Check(consumed <= text.size(), "consumed more than the text holds");

  // The host's form ends at the first NUL, so it reads that prefix alone.
  const std::string terminated(text);
  qev::ProjectRecord fromHost(qev::BuiltInDefaultsOnly{});
  const std::size_t hostConsumed = qev::ReadProjectText(terminated.c_str(), fromHost);
  qevfuzz::Check(hostConsumed <= std::strlen(terminated.c_str()),
                 "the NUL-terminated read went past the NUL");
  if (text.find('\0') == std::string_view::npos) {
    qevfuzz::Check(hostConsumed == consumed, "the two entry points read different lengths");
    qevfuzz::Check(qev::WriteProjectText(fromHost) == qev::WriteProjectText(record),
                   "the two entry points read different records");
  }
  return 0;
}
