// The host's trace: every service call, formatted as a person reads it,
// counted always and printed while tracing is on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qevhost {

class Trace {
 public:
  using Sink = std::function<void(const std::string& line)>;

  void SetEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  // Where enabled lines go; the session prints them, tests collect them.
  void SetSink(Sink sink) { sink_ = std::move(sink); }

  // `call` is "Name(args)"; the line becomes "trace: Name(args) -> result".
  void Call(std::string_view call, std::string_view result = {});
  // A note about a call: why it did nothing, what it refused.
  void Note(std::string_view text);

  std::uint64_t calls() const { return calls_; }

 private:
  bool enabled_ = false;
  Sink sink_;
  std::uint64_t calls_ = 0;
};

// A text argument as the trace shows it: quoted, line ends as \n, long
// texts cut with "...".
std::string TraceText(const char* text, std::size_t limit = 60);

}  // namespace qevhost
