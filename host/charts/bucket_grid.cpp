/*
 * Shapes a bucket grid to its box, with near-square buckets where it can, and leaves them all
 * empty until Fill runs.
 */
#include "host/charts/bucket_grid.h"

#include <algorithm>
#include <cmath>

namespace qevhost {

BucketGrid::BucketGrid(Box box, std::size_t items, double perBucket) : box_(box) {
  const double width = std::max(box.width(), 1e-300);
  const double height = std::max(box.height(), 1e-300);
  const double buckets = std::clamp(static_cast<double>(items) / perBucket, 1.0, 4e6);
  // Square buckets where the box allows, never more than the count asked for.
  const double side = std::sqrt(width * height / buckets);
  columns_ = static_cast<int>(std::clamp(std::ceil(width / side), 1.0, buckets));
  rows_ = static_cast<int>(std::clamp(std::ceil(height / side), 1.0, buckets / columns_ + 1));
  // For a box that is a single point, 1e-300 times 1e-300 underflows to a side of 0, and one
  // bucket serves.
  if (!std::isfinite(side) || side <= 0.0) columns_ = rows_ = 1;
  cellWidth_ = width / columns_;
  cellHeight_ = height / rows_;
  starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
}

}  // namespace qevhost
