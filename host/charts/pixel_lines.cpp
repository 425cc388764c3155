#include "host/charts/pixel_lines.h"

#include <algorithm>
#include <cmath>

namespace qevhost {

// On a noisy field most lines are smaller than a pixel: written point by
// point they would be most of the file and none of the picture.
void LineInPixels(std::span<const Px> line, const DataToPixel& map, std::vector<Px>& out) {
  constexpr double kLeast = 0.5;
  out.clear();
  double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Px at = map(line[i].x, line[i].y);
    left = std::min(left, at.x), right = std::max(right, at.x);
    top = std::min(top, at.y), bottom = std::max(bottom, at.y);
    const bool last = i + 1 == line.size();
    if (!out.empty() && std::abs(at.x - out.back().x) < kLeast &&
        std::abs(at.y - out.back().y) < kLeast) {
      if (!last || out.size() < 2) continue;
      out.back() = at;  // the end stays where the line ends
      continue;
    }
    out.push_back(at);
  }
  const bool ring =
      line.size() > 2 && line.front().x == line.back().x && line.front().y == line.back().y;
  if (ring && right - left < 1.0 && bottom - top < 1.0) out.clear();
}

}  // namespace qevhost
