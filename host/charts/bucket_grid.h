// A uniform grid of buckets over a box, for finding nodes and triangles near
// a point without looking at all of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/charts/svg_writer.h"

namespace qevhost {

struct Box {
  double left = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  double top = 0.0;
  double width() const { return right - left; }
  double height() const { return top - bottom; }
};

class BucketGrid {
 public:
  // About `items` / `perBucket` buckets, shaped after the box.
  BucketGrid(Box box, std::size_t items, double perBucket = 1.0);

  // The item goes into every bucket its box touches.
  void Insert(Box itemBox, int32_t item);
  int Column(double x) const;
  int Row(double y) const;
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  double cellWidth() const { return cellWidth_; }
  double cellHeight() const { return cellHeight_; }
  // Empty outside the grid.
  const std::vector<int32_t>& Bucket(int column, int row) const;

 private:
  Box box_;
  int columns_ = 1;
  int rows_ = 1;
  double cellWidth_ = 1.0;
  double cellHeight_ = 1.0;
  std::vector<std::vector<int32_t>> buckets_;
};

}  // namespace qevhost
