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

// The cell of a pixel at or below the one `cell` holds, stepped rather
// than divided: the cell sizes are powers of two, so this is CellIndex exactly.
int64_t CellBelow(int64_t cell, double pixel, double size) {
  // Cells lie within +-1e9, so 32 bits convert them: a 32-bit build turns
  // a 64-bit integer into a double through memory, at a stall each time.
  const auto at = [&](int64_t c) { return static_cast<double>(static_cast<int32_t>(c)) * size; };
  if (!(pixel >= at(cell) && pixel < at(cell + 4))) return CellIndex(pixel, size);
  while (pixel >= at(cell + 1)) ++cell;
  return cell;
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

}  // namespace

LabelSpace::Cells LabelSpace::CellsOf(const PixelRect& box) {
  return {CellIndex(box.left, kCellWidth), CellIndex(box.right(), kCellWidth),
          CellIndex(box.top, kCellHeight), CellIndex(box.bottom(), kCellHeight)};
}

template <class F>
bool LabelSpace::EveryCell(const Cells& cells, F visit) {
  for (int64_t j = cells.j0; j <= cells.j1; ++j)
    for (int64_t i = cells.i0; i <= cells.i1; ++i)
      if (!visit(j * 4000000000LL + i)) return false;
  return true;
}

bool LabelSpace::Clear(const PixelRect& box) const {
  return Clear(box, CellsOf(box));
}

bool LabelSpace::Clear(const PixelRect& box, const Cells& cells) const {
  return EveryCell(cells, [&](int64_t key) {
    const auto cell = cells_.find(key);
    if (cell == cells_.end()) return true;
    if (cell->second.size() >= kFull) return false;
    return std::none_of(cell->second.begin(), cell->second.end(),
                        [&](const PixelRect& taken) { return Overlap(box, taken); });
  });
}

void LabelSpace::Take(const PixelRect& box) {
  Take(box, CellsOf(box));
}

void LabelSpace::Take(const PixelRect& box, const Cells& cells) {
  EveryCell(cells, [&](int64_t key) {
    std::vector<PixelRect>& cell = cells_[key];
    if (cell.size() < kFull) cell.push_back(box);
    return true;
  });
}

int LabelSpace::PlaceBelow(PixelRect box, double step, int moves) {
  Cells cells = CellsOf(box);
  int made = 0;
  for (; made < moves && !Clear(box, cells); ++made) {
    box.top += step;
    cells.j0 = CellBelow(cells.j0, box.top, kCellHeight);
    cells.j1 = CellBelow(cells.j1, box.bottom(), kCellHeight);
  }
  Take(box, cells);
  return made;
}

}  // namespace qevhost
