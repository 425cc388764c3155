// A uniform grid of buckets over a box, for finding nodes and triangles near
// a point without looking at all of them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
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

  // Items 0 to count - 1, each into every bucket its box (`boxOf(item)`,
  // asked twice) touches; a bucket lists its items in rising order. The
  // buckets share one array: a million of them cost two allocations.
  template <typename BoxOf>
  void Fill(std::size_t count, BoxOf&& boxOf);

  // Inline without floor, a call in 32-bit code: nodes ask for their bucket a million times.
  int Column(double x) const { return Whole((x - box_.left) / cellWidth_, columns_); }
  int Row(double y) const { return Whole((y - box_.bottom) / cellHeight_, rows_); }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  double cellWidth() const { return cellWidth_; }
  double cellHeight() const { return cellHeight_; }
  // Where column and row begin.
  double ColumnLeft(int column) const { return box_.left + column * cellWidth_; }
  double RowBottom(int row) const { return box_.bottom + row * cellHeight_; }
  // Empty outside the grid.
  std::span<const int32_t> Bucket(int column, int row) const { return Run(column, column, row); }
  // The items of the buckets from `first` to `last` column of the row, the
  // part inside the grid: neighbours in a row are neighbours in memory.
  std::span<const int32_t> Run(int first, int last, int row) const {
    first = std::max(first, 0), last = std::min(last, columns_ - 1);
    if (row < 0 || row >= rows_ || first > last) return {};
    const std::size_t at = static_cast<std::size_t>(row) * columns_;
    return {items_.data() + starts_[at + first], items_.data() + starts_[at + last + 1]};
  }

 private:
  // floor(at) within [0, count - 1]; 0 for what is not a finite number.
  static int Whole(double at, int count) {
    if (!(at > -1.0) || std::isinf(at)) return 0;
    if (!(at < count)) return count - 1;
    return static_cast<int>(at);
  }
  Box box_;
  int columns_ = 1;
  int rows_ = 1;
  double cellWidth_ = 1.0;
  double cellHeight_ = 1.0;
  std::vector<std::size_t> starts_;  // where each bucket's items begin, and the end
  std::vector<int32_t> items_;
};

template <typename BoxOf>
void BucketGrid::Fill(std::size_t count, BoxOf&& boxOf) {
  const auto each = [&](auto&& visit) {
    for (std::size_t item = 0; item < count; ++item) {
      const Box b = boxOf(item);
      // A node's box is a point: its bucket once.
      const int left = Column(b.left), bottom = Row(b.bottom);
      const int right = b.right == b.left ? left : Column(b.right);
      const int top = b.top == b.bottom ? bottom : Row(b.top);
      for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column)
          visit(static_cast<std::size_t>(row) * columns_ + column, static_cast<int32_t>(item));
    }
  };
  starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
  each([&](std::size_t bucket, int32_t) { ++starts_[bucket + 1]; });
  for (std::size_t b = 1; b < starts_.size(); ++b) starts_[b] += starts_[b - 1];
  items_.resize(starts_.back());
  std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
  each([&](std::size_t bucket, int32_t item) { items_[next[bucket]++] = item; });
}

}  // namespace qevhost
