// The headers of one listing in file order. Room starts at 50 headers and
// grows to the integer part of 1.5 times itself whenever it is too small.
#pragma once

#include <cstdint>
#include <vector>

namespace qev {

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
    count_ = 0;
  }

  // Makes the count n, growing the room until entry n, the next one the scan
  // may fill, fits too.
  void SetCount(int32_t n) {
    int64_t capacity = entries_.empty() ? kInitialCapacity : Capacity();
    while (n >= capacity) capacity = capacity * 3 / 2;
    if (capacity > Capacity()) {
      entries_.reserve(static_cast<std::size_t>(capacity));
      entries_.resize(static_cast<std::size_t>(capacity));
    }
    count_ = n;
  }

  // Entry i within the room, counted or not yet.
  void Store(int32_t i, const Header& header) {
    if (i >= 0 && i < Capacity()) entries_[static_cast<std::size_t>(i)] = header;
  }

 private:
  std::vector<Header> entries_;
  int32_t count_ = 0;
};

}  // namespace qev
