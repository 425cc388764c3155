// The session-script readers on any line: the argument splitter and the
// dialog action line. A line either splits or says why; a split keeps no
// more text than the line held.
#include <string>

#include "fuzz/fuzz_support.h"
#include "host/session/arguments.h"
#include "host/ui/action_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view line = qevfuzz::AsText(data, size);
  const qevhost::SplitLine split = qevhost::SplitArguments(line);
  if (split.error.empty()) {
    std::size_t kept = 0;
    for (const std::string& argument : split.value) kept += argument.size();
    qevfuzz::Check(kept <= line.size(), "the arguments hold more than the line");
  }
  (void)qevhost::IsSkippedLine(line);
  (void)qevhost::IsBlankLine(line);
  const auto action = qevhost::ParseActionLine(line);
  if (const auto* reason = std::get_if<std::string>(&action))
    qevfuzz::Check(!reason->empty(), "an action line refused without a reason");
  return 0;
}
