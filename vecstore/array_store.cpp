#include "vecstore/array_store.h"

#include <cstdlib>

namespace qev {

void ArrayStore::Init(int32_t count) {
  Dispose();
  if (count < 1) return;
  // calloc checks count * sizeof(double) for overflow, which matters with a
  // 32-bit size_t.
  values_ = static_cast<double*>(std::calloc(static_cast<std::size_t>(count), sizeof(double)));
  if (values_ != nullptr) count_ = count;
}

void ArrayStore::Dispose() {
  std::free(values_);
  values_ = nullptr;
  count_ = 0;
}

void ArrayStore::Set(int32_t index, double value) {
  if (Holds(index)) values_[index] = value;
}

double ArrayStore::Get(int32_t index) const {
  return Holds(index) ? values_[index] : 0.0;
}

}  // namespace qev
