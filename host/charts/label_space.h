// The room the map's labels have taken, as boxes filed by the cells of a
// fixed pixel grid: a new box is tested only against the boxes that share a
// cell with it, so placing n labels costs n times a bounded number of tests.
// A cell that holds many boxes already counts as full, which keeps the cost
// bounded where labels pile up; elsewhere the answer is exact.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/charts/plot_frame.h"

namespace qevhost {

class LabelSpace {
 public:
  // No box taken before overlaps `box`, and no cell it covers is full.
  bool Clear(const PixelRect& box) const;
  void Take(const PixelRect& box);

 private:
  template <class F>
  static bool EveryCell(const PixelRect& box, F visit);

  std::unordered_map<int64_t, std::vector<PixelRect>> cells_;
};

}  // namespace qevhost
