// The distinct zone values an export template meets, numbered from 1 in the
// order they were first added. Values compare by exact equality, so 0.1 + 0.2
// and 0.3 are two zones.
#pragma once

#include <cstdint>
#include <memory>

namespace qev {

class ZoneList {
 public:
  static constexpr int32_t kStartCapacity = 10;

  // Drops any list and starts an empty one of kStartCapacity slots.
  void Start();
  // Releases the list; count and capacity become 0.
  void End();
  // Adds `value` unless it is there already; with no list started, starts
  // one first. Grows by half before the last free slot is taken, so one slot
  // always stays free (10, 15, 22, 33, 49 ...). A failed allocation adds
  // nothing.
  void Add(double value);
  // 1-based position of `value`, 0 when absent or when there is no list.
  int32_t IndexOf(double value) const;
  // The `number`-th value (1-based); 0.0 outside 1..count.
  double Nth(int32_t number) const;

  int32_t count() const { return count_; }
  int32_t capacity() const { return capacity_; }

 private:
  bool Grow();

  std::unique_ptr<double[]> values_;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};

// The one list of the extension, shared by all projects and template passes.
ZoneList& SharedZoneList();

}  // namespace qev
