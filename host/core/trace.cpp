#include "host/core/trace.h"

namespace qevhost {

void Trace::Call(std::string_view call, std::string_view result) {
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
  std::string out = "\"";
  std::size_t shown = 0;
  for (const char* p = text; *p != '\0'; ++p, ++shown) {
    if (shown == limit) {
      out += "...";
      break;
    }
    switch (*p) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += *p;
    }
  }
  out += '"';
  return out;
}

}  // namespace qevhost
