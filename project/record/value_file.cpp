#include "project/record/value_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/system/module_path.h"
#include "project/record/stored_fields.h"
#include "project/record/text_scan.h"

namespace qev {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// What a count's marker did: entries from `before` up to `after` came into use.
struct CountChange {
  int32_t before;
  int32_t after;
};

// Looks up each marker in the whole text; a marker that is missing or has
// no readable value leaves its field alone.
class ValueFileReader {
 public:
  explicit ValueFileReader(std::string_view text) : text_(text) {}

  static bool Version2() { return true; }

  void Int(int32_t& field, const char* marker) {
    if (const auto start = ValueStart(marker)) {
      ScanInteger(text_.data() + *start, text_.data() + text_.size(), field);
    }
  }

  void Real(double& field, const char* marker) {
    if (const auto start = ValueStart(marker)) {
      ScanReal(text_.data() + *start, text_.data() + text_.size(), field);
    }
  }

  void IntStoredAsReal(int32_t& field, const char* marker) { Int(field, marker); }

  // Up to, not including, the next line feed; none at all means no value.
  void Text(std::string& field, const char* marker) {
    auto start = ValueStart(marker);
    if (!start) return;
    while (*start < text_.size() && IsBlank(text_[*start])) ++*start;
    const auto lineEnd = text_.find('\n', *start);
    if (lineEnd == std::string_view::npos) return;
    field.assign(text_.substr(*start, lineEnd - *start));
  }

  CountChange Count(int32_t& field, const char* marker) {
    const int32_t before = field;
    Int(field, marker);
    field = std::min(field, MaxTableEntries);
    return {before, field};
  }

  // Entries the count brings into use start as copies of the first entry,
  // as the record held it before the file's entry markers apply.
  template <class Entry, class Fields>
  void Entries(CountChange count, std::array<Entry, MaxTableEntries>& table, Fields fields) {
    for (int32_t i = std::max(count.before, 1); i < count.after; ++i) table[i] = table[0];
    for (int32_t i = 0; i < count.after; ++i) {
      entryNumber_ = i + 1;
      fields(table[i]);
      Reached(table[i], i);
    }
    entryNumber_ = 0;
  }

 private:
  // Units past the record's three default ones are new to the host.
  static void Reached(GeologicUnit& unit, int32_t index) {
    if (index >= 3) unit.EditState = Inserted;
  }
  template <class Entry>
  static void Reached(Entry&, int32_t) {}

  // Just past the marker, its blanks and tabs and one optional "=".
  std::optional<std::size_t> ValueStart(const char* marker) {
    std::string_view found = marker;
    if (entryNumber_ > 0) {
      entryMarker_.assign(marker);
      entryMarker_ += std::to_string(entryNumber_);
      entryMarker_ += '@';
      found = entryMarker_;
    }
    auto position = text_.find(found);
    if (position == std::string_view::npos) return std::nullopt;
    position += found.size();
    while (position < text_.size() && IsBlank(text_[position])) ++position;
    if (position < text_.size() && text_[position] == '=') ++position;
    return position;
  }

  std::string_view text_;
  int32_t entryNumber_ = 0;  // 0 outside a table
  std::string entryMarker_;
};

// The file as text mode would give it: each CR LF a single line feed.
std::optional<std::string> ReadTextFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text += raw[i];
  }
  return text;
}

}  // namespace

std::string ValueFilePath() {
  const std::string directory = ModuleDirectory(reinterpret_cast<const void*>(&ValueFilePath));
  if (directory.empty()) return {};
  return directory + ValueFileName;
}

void ApplyValueFileText(std::string_view text, ProjectRecord& record) {
  ValueFileReader reader(text);
  VisitStoredFields(reader, record);
}

void ApplyValueFileFrom(const std::string& path, ProjectRecord& record) noexcept {
  try {
    if (path.empty()) return;
    const auto text = ReadTextFile(path);
    if (!text) return;
    // Applied to a copy, so a failure part way leaves the record untouched.
    ProjectRecord applied = record;
    ApplyValueFileText(*text, applied);
    record = std::move(applied);
  } catch (...) {
  }
}

void ApplyValueFile(ProjectRecord& record) noexcept {
  try {
    ApplyValueFileFrom(ValueFilePath(), record);
  } catch (...) {
  }
}

}  // namespace qev
