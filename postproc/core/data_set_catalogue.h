// The headers of one listing in file order. Room starts at 50 headers and
// grows to the integer part of 1.5 times itself whenever it is too small.
// Beside each header it keeps where its line starts in the file, and it
// keeps the file's path and stamp, so that a data set of the same file can
// be read again without a scan from the start.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "postproc/core/listing_stream.h"

namespace qev {

// Where a data set's header line starts and how many values the scan took
// to follow it.
struct DataSetPlace {
  int64_t offset = -1;
  int64_t valueCount = 0;
};

template <class Header>
class DataSetCatalogue {
 public:
  static constexpr int32_t kInitialCapacity = 50;

  int32_t Count() const { return count_; }
  int32_t Capacity() const { return static_cast<int32_t>(entries_.size()); }

  // Null when i is not a catalogue index.
  const Header* At(int32_t i) const {
    return i >= 0 && i < count_ ? &entries_[static_cast<std::size_t>(i)] : nullptr;
  }

  void Clear() {
    entries_.clear();
    places_.clear();
    path_.clear();
    stamp_ = {};
    count_ = 0;
  }

  // The file the entries come from, as it was when the scan opened it.
  void SetSource(const char* path, const FileStamp& stamp) {
    path_ = path ? path : "";
    stamp_ = stamp;
  }
  // Where entry i lies, when `path` names the file it came from and that
  // file still has the `stamp` it had then; null otherwise.
  const DataSetPlace* PlaceIn(const char* path, const FileStamp& stamp, int32_t i) const {
    if (!At(i) || !stamp_.known() || stamp != stamp_ || !path || path_ != path) return nullptr;
    const DataSetPlace& place = places_[static_cast<std::size_t>(i)];
    return place.offset >= 0 ? &place : nullptr;
  }

  // Makes the count n, growing the room until entry n, the next one the scan
  // may fill, fits too.
  void SetCount(int32_t n) {
    int64_t capacity = entries_.empty() ? kInitialCapacity : Capacity();
    while (n >= capacity) capacity = capacity * 3 / 2;
    if (capacity > Capacity()) {
      entries_.reserve(static_cast<std::size_t>(capacity));
      entries_.resize(static_cast<std::size_t>(capacity));
      places_.resize(static_cast<std::size_t>(capacity));
    }
    count_ = n;
  }

  // Entry i within the room, counted or not yet.
  void Store(int32_t i, const Header& header, DataSetPlace place = {}) {
    if (i < 0 || i >= Capacity()) return;
    entries_[static_cast<std::size_t>(i)] = header;
    places_[static_cast<std::size_t>(i)] = place;
  }

 private:
  std::vector<Header> entries_;
  std::vector<DataSetPlace> places_;
  std::string path_;
  FileStamp stamp_;
  int32_t count_ = 0;
};

}  // namespace qev
