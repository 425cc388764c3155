#include "host/charts/label_space.h"

#include <algorithm>
#include <cmath>

namespace qevhost {
namespace {

constexpr double kCellWidth = 64.0, kCellHeight = 16.0;
// More boxes than a cell can hold side by side without overlapping.
constexpr std::size_t kFull = 64;

int64_t CellIndex(double pixel, double size) {
  // Clamped, so that a label far outside the picture (or at no number at
  // all) cannot overflow the cast.
  const double cell = std::floor(pixel / size);
  if (!(cell > -1e9)) return -1000000000;
  if (!(cell < 1e9)) return 1000000000;
  return static_cast<int64_t>(cell);
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

}  // namespace

template <class F>
bool LabelSpace::EveryCell(const PixelRect& box, F visit) {
  const int64_t i0 = CellIndex(box.left, kCellWidth), i1 = CellIndex(box.right(), kCellWidth);
  const int64_t j0 = CellIndex(box.top, kCellHeight), j1 = CellIndex(box.bottom(), kCellHeight);
  for (int64_t j = j0; j <= j1; ++j)
    for (int64_t i = i0; i <= i1; ++i)
      if (!visit(j * 4000000000LL + i)) return false;
  return true;
}

bool LabelSpace::Clear(const PixelRect& box) const {
  return EveryCell(box, [&](int64_t key) {
    const auto cell = cells_.find(key);
    if (cell == cells_.end()) return true;
    if (cell->second.size() >= kFull) return false;
    return std::none_of(cell->second.begin(), cell->second.end(),
                        [&](const PixelRect& taken) { return Overlap(box, taken); });
  });
}

void LabelSpace::Take(const PixelRect& box) {
  EveryCell(box, [&](int64_t key) {
    std::vector<PixelRect>& cell = cells_[key];
    if (cell.size() < kFull) cell.push_back(box);
    return true;
  });
}

}  // namespace qevhost
