#include <algorithm>
#include <array>
#include <charconv>

#include "project/record/fixed_real.h"
#include "project/record/project_text.h"
#include "project/record/stored_fields.h"

namespace qev {
namespace {

// Appends tokens in place: "%ld" integers, "%lf" reals, length-prefixed strings.
class ProjectTextWriter {
 public:
  explicit ProjectTextWriter(std::string& out) : out_(out) {}

  static bool Version2() { return true; }

  void Int(int32_t value, const char*) {
    std::array<char, 16> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out_.append(digits.data(), result.ptr);
    out_ += ' ';
  }

  void Real(double value, const char*) {
    AppendFixedReal(out_, value);
    out_ += ' ';
  }

  void IntStoredAsReal(int32_t value, const char* marker) { Real(value, marker); }

  void Text(const std::string& value, const char* marker) {
    Int(static_cast<int32_t>(std::min<std::size_t>(value.size(), INT32_MAX)), marker);
    out_.append(value, 0, INT32_MAX);
    out_ += ' ';
  }

  // Only the entries the table holds can be written, so the count says no more.
  int32_t Count(int32_t count, const char* marker) {
    const int32_t written = std::min(count, MaxTableEntries);
    Int(written, marker);
    return written;
  }

  template <class Entry, class Fields>
  void Entries(int32_t count, const std::array<Entry, MaxTableEntries>& table, Fields fields) {
    for (int32_t i = 0; i < count; ++i) fields(table[i]);
  }

 private:
  std::string& out_;
};

}  // namespace

std::string WriteProjectText(const ProjectRecord& record) {
  std::string text;
  // About 64 characters per table entry, so the text grows once at most.
  const auto entries = [](int32_t count) {
    return static_cast<std::size_t>(std::clamp(count, 0, MaxTableEntries));
  };
  text.reserve(1024 + 64 * (entries(record.NPER) + entries(record.NLAY) +
                            entries(record.TRX_NPTPND) + entries(record.TRX_NSLAY)));
  text.append(ProjectTextHeader);
  text += ' ';
  ProjectTextWriter writer(text);
  writer.Int(ProjectTextVersion, nullptr);
  VisitStoredFields(writer, record);
  return text;
}

}  // namespace qev
