/*
 * Keeps distinct doubles in one heap array in the order of adding, so a zone's number holds until
 * the list is ended or restarted.
 */
#include "project/functions/zone_list.h"

#include <algorithm>
#include <limits>
#include <new>

namespace qev {

void ZoneList::Start() {
  End();
  values_.reset(new (std::nothrow) double[kStartCapacity]);
  if (values_ != nullptr) capacity_ = kStartCapacity;
}

void ZoneList::End() {
  values_.reset();
  count_ = 0;
  capacity_ = 0;
}

bool ZoneList::Grow() {
  // Computed in 64 bits so that the product cannot overflow before the check; 15 gives 45 / 2 =
  // 22.
  const int64_t grown = static_cast<int64_t>(capacity_) * 3 / 2;
  if (grown > std::numeric_limits<int32_t>::max()) return false;
  std::unique_ptr<double[]> larger(new (std::nothrow) double[static_cast<std::size_t>(grown)]);
  if (larger == nullptr) return false;
  // The old array is replaced only after the copy, so a failed growth leaves the list intact.
  std::copy(values_.get(), values_.get() + count_, larger.get());
  values_ = std::move(larger);
  capacity_ = static_cast<int32_t>(grown);
  return true;
}

void ZoneList::Add(double value) {
  if (values_ == nullptr) Start();
  // Values already present stop here, before any growth.
  if (values_ == nullptr || IndexOf(value) != 0) return;
  if (count_ + 1 >= capacity_ && !Grow()) return;
  values_[count_] = value;
  ++count_;
}

int32_t ZoneList::IndexOf(double value) const {
  for (int32_t i = 0; i < count_; ++i)
    if (values_[i] == value) return i + 1;
  return 0;
}

double ZoneList::Nth(int32_t number) const {
  if (number < 1 || number > count_) return 0.0;
  return values_[number - 1];
}

ZoneList& SharedZoneList() {
  static ZoneList list;
  return list;
}

}  // namespace qev
