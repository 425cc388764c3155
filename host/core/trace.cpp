/*
 * Builds trace lines and hands them to the sink, which gets nothing while tracing is off or no
 * sink is set.
 */
#include "host/core/trace.h"

#include "platform/system/quoting.h"

namespace qevhost {

void Trace::Call(std::string_view call, std::string_view result) {
  // Counted before the early return, so calls made with tracing off are included; notes are not
  // counted.
  ++calls_;
  if (!enabled_ || !sink_) return;
  std::string line = "trace: ";
  line.append(call);
  if (!result.empty()) {
    line += " -> ";
    line.append(result);
  }
  sink_(line);
}

void Trace::Note(std::string_view text) {
  if (!enabled_ || !sink_) return;
  std::string line = "trace:   ";
  line.append(text);
  sink_(line);
}

std::string TraceText(const char* text, std::size_t limit) {
  if (text == nullptr) return "null";
  // Read no further than the cut: a traced text may be megabytes long.
  std::size_t length = 0;
  while (length <= limit && text[length] != '\0') ++length;
  // The length reaches at most `limit` + 1, the extra byte showing that there is more: with a
  // limit of 4, "abcd" stays whole and "abcde" becomes "abcd...".
  return qev::QuotedEscapingLineFeedsAndTabs(std::string_view(text, length), limit);
}

}  // namespace qevhost
