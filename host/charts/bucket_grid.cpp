#include "host/charts/bucket_grid.h"

#include <algorithm>
#include <cmath>

namespace qevhost {
namespace {

const std::vector<int32_t> kNone;

}  // namespace

BucketGrid::BucketGrid(Box box, std::size_t items, double perBucket) : box_(box) {
  const double width = std::max(box.width(), 1e-300);
  const double height = std::max(box.height(), 1e-300);
  const double buckets = std::clamp(static_cast<double>(items) / perBucket, 1.0, 4e6);
  // Square buckets where the box allows, never more than the count asked for.
  const double side = std::sqrt(width * height / buckets);
  columns_ = static_cast<int>(std::clamp(std::ceil(width / side), 1.0, buckets));
  rows_ = static_cast<int>(std::clamp(std::ceil(height / side), 1.0, buckets / columns_ + 1));
  if (!std::isfinite(side) || side <= 0.0) columns_ = rows_ = 1;
  cellWidth_ = width / columns_;
  cellHeight_ = height / rows_;
  buckets_.resize(static_cast<std::size_t>(columns_) * rows_);
}

int BucketGrid::Column(double x) const {
  const double at = std::floor((x - box_.left) / cellWidth_);
  return static_cast<int>(std::clamp(std::isfinite(at) ? at : 0.0, 0.0, columns_ - 1.0));
}

int BucketGrid::Row(double y) const {
  const double at = std::floor((y - box_.bottom) / cellHeight_);
  return static_cast<int>(std::clamp(std::isfinite(at) ? at : 0.0, 0.0, rows_ - 1.0));
}

void BucketGrid::Insert(Box itemBox, int32_t item) {
  const int right = Column(itemBox.right);
  const int top = Row(itemBox.top);
  for (int row = Row(itemBox.bottom); row <= top; ++row) {
    for (int column = Column(itemBox.left); column <= right; ++column) {
      buckets_[static_cast<std::size_t>(row) * columns_ + column].push_back(item);
    }
  }
}

const std::vector<int32_t>& BucketGrid::Bucket(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return kNone;
  return buckets_[static_cast<std::size_t>(row) * columns_ + column];
}

}  // namespace qevhost
