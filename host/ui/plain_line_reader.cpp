#include <istream>
#include <ostream>

#include "host/core/input_line.h"
#include "host/ui/line_reader.h"

namespace qevhost {
namespace {

class PlainLineReader : public LineReader {
 public:
  PlainLineReader(std::istream& in, std::ostream& out) : in_(in), out_(out) {}
  std::optional<std::string> ReadLine(const std::string& prompt) override {
    out_ << prompt << std::flush;
    std::string line;
    const LineRead read = ReadBoundedLine(in_, line);
    if (read == LineRead::TooLong) tooLong_ = true;
    if (read != LineRead::Line) return std::nullopt;
    return line;
  }
  bool EndedAtTooLongLine() const override { return tooLong_; }

 private:
  std::istream& in_;
  std::ostream& out_;
  bool tooLong_ = false;
};

}  // namespace

std::unique_ptr<LineReader> MakePlainLineReader(std::istream& in, std::ostream& out) {
  return std::make_unique<PlainLineReader>(in, out);
}

std::vector<std::string> Completions(const std::vector<std::string>& words,
                                     const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& w : words)
    if (w.compare(0, prefix.size(), prefix) == 0) found.push_back(w);
  return found;
}

#ifndef QEV_HAVE_LINE_EDITING
std::unique_ptr<LineReader> MakePromptLineReader(std::istream& in, std::ostream& out) {
  return MakePlainLineReader(in, out);
}
#endif

}  // namespace qevhost
