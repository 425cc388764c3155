#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "project/record/project_text.h"
#include "project/record/stored_fields.h"
#include "project/record/text_scan.h"

namespace qev {
namespace {

// Reads tokens from a bounded text. After the first missing or malformed
// token it stops for good, so every later field keeps its value.
class ProjectTextReader {
 public:
  ProjectTextReader(const char* begin, const char* end, int32_t version)
      : position_(begin), end_(end), version_(version) {}

  bool Version2() const { return version_ > 1; }
  const char* Position() const { return position_; }

  void Int(int32_t& field, const char*) {
    if (stopped_) return;
    int32_t value = 0;
    if (Advance(ScanInteger(position_, end_, value))) field = value;
  }

  void Real(double& field, const char*) {
    if (stopped_) return;
    double value = 0.0;
    if (Advance(ScanReal(position_, end_, value))) field = value;
  }

  // Stored as a real, kept truncated toward zero; a value outside the
  // integer range saturates and a NaN leaves the field as it was.
  void IntStoredAsReal(int32_t& field, const char* marker) {
    double value = std::numeric_limits<double>::quiet_NaN();
    Real(value, marker);
    if (std::isnan(value)) return;
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    field = static_cast<int32_t>(std::clamp(std::trunc(value), low, high));
  }

  // Length, one separating character, then exactly that many bytes.
  void Text(std::string& field, const char*) {
    if (stopped_) return;
    int32_t length = 0;
    const char* after = ScanInteger(position_, end_, length);
    if (after == nullptr || length < 0 || end_ - after < 1 ||
        static_cast<std::size_t>(end_ - after - 1) < static_cast<std::size_t>(length)) {
      stopped_ = true;
      return;
    }
    field.assign(after + 1, static_cast<std::size_t>(length));
    position_ = after + 1 + length;
  }

  // The count as the text gives it, so that every stored entry is consumed;
  // the record keeps no more than its tables hold.
  int32_t Count(int32_t& field, const char* marker) {
    int32_t count = 0;
    Int(count, marker);
    if (stopped_) return 0;
    field = std::min(count, MaxTableEntries);
    return count;
  }

  template <class Entry, class Fields>
  void Entries(int32_t count, std::array<Entry, MaxTableEntries>& table, Fields fields) {
    Entry surplus{};
    for (int32_t i = 0; i < count && !stopped_; ++i) {
      Entry& entry = i < MaxTableEntries ? table[i] : surplus;
      Reached(entry);
      fields(entry);
    }
  }

 private:
  static void Reached(GeologicUnit& unit) { unit.EditState = Kept; }
  template <class Entry>
  static void Reached(Entry&) {}

  bool Advance(const char* next) {
    if (next == nullptr) {
      stopped_ = true;
      return false;
    }
    position_ = next;
    return true;
  }

  const char* position_;
  const char* end_;
  int32_t version_;
  bool stopped_ = false;
};

}  // namespace

std::size_t ReadProjectText(std::string_view text, ProjectRecord& record) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* start = begin;
  // A text without the header word is the older layout, read from its start.
  int32_t version = 1;
  if (text.substr(0, ProjectTextHeader.size()) == ProjectTextHeader) {
    start = ScanInteger(begin + ProjectTextHeader.size(), end, version);
    if (start == nullptr) return ProjectTextHeader.size();
  }
  ProjectTextReader reader(start, end, version);
  VisitStoredFields(reader, record);
  if (!reader.Version2()) record.TransportFlag = 0;
  return static_cast<std::size_t>(reader.Position() - begin);
}

std::size_t ReadProjectText(const char* text, ProjectRecord& record) {
  if (text == nullptr) return 0;
  return ReadProjectText(std::string_view(text, std::strlen(text)), record);
}

}  // namespace qev
