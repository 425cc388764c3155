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
  // Moves `box` down by `step` until it is clear, at most `moves` times,
  // and takes it where it ends; the moves made. Its cells are found once
  // and stepped after, which spares a 32-bit build's slow rounding.
  int PlaceBelow(PixelRect box, double step, int moves);

 private:
  struct Cells {
    int64_t i0, i1, j0, j1;
  };
  static Cells CellsOf(const PixelRect& box);
  bool Clear(const PixelRect& box, const Cells& cells) const;
  void Take(const PixelRect& box, const Cells& cells);
  template <class F>
  static bool EveryCell(const Cells& cells, F visit);

  std::unordered_map<int64_t, std::vector<PixelRect>> cells_;
};

}  // namespace qevhost
