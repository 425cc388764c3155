// The scratch array behind vecstore's four functions. One per loaded library
// file, so two copies of the plug-in keep two arrays.
#pragma once

#include <cstdint>

namespace qev {

class ArrayStore {
 public:
  ArrayStore() = default;
  ArrayStore(const ArrayStore&) = delete;
  ArrayStore& operator=(const ArrayStore&) = delete;
  ~ArrayStore() { Dispose(); }

  // Releases any array, then makes `count` zeroed elements; a count below 1
  // or a failed allocation leaves no array.
  void Init(int32_t count);
  void Dispose();
  // Out-of-range indices and a missing array store nothing and read 0.0.
  void Set(int32_t index, double value);
  double Get(int32_t index) const;

  int32_t count() const { return count_; }

 private:
  bool Holds(int32_t index) const { return values_ != nullptr && index >= 0 && index < count_; }

  double* values_ = nullptr;
  int32_t count_ = 0;
};

}  // namespace qev
