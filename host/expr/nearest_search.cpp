#include "host/expr/nearest_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/expr/block_geometry.h"

namespace qevhost {
namespace {

std::vector<double> Uniform(double low, double high, std::size_t cells) {
  std::vector<double> out(cells + 1);
  for (std::size_t i = 0; i <= cells; ++i)
    out[i] = low + (high - low) * static_cast<double>(i) / static_cast<double>(cells);
  out.back() = high;
  return out;
}

}  // namespace

void NearestSearch::Finish(Vertex alsoLow, Vertex alsoHigh) {
  Vertex low = alsoLow, high = alsoHigh;
  for (const Segment& s : segments_) {
    low = {std::min({low.x, s.a.x, s.b.x}), std::min({low.y, s.a.y, s.b.y})};
    high = {std::max({high.x, s.a.x, s.b.x}), std::max({high.y, s.a.y, s.b.y})};
  }
  const double width = std::max(high.x - low.x, 1e-9 * (1 + std::fabs(low.x)));
  const double height = std::max(high.y - low.y, 1e-9 * (1 + std::fabs(low.y)));
  // About one segment per bucket, buckets near square, at most 2^18 of them.
  const double wanted = std::clamp(static_cast<double>(segments_.size()), 1.0, 262144.0);
  nx_ = static_cast<std::size_t>(std::clamp(std::sqrt(wanted * width / height), 1.0, 4096.0));
  ny_ = static_cast<std::size_t>(std::clamp(wanted / static_cast<double>(nx_), 1.0, 4096.0));
  xs_ = Uniform(low.x, low.x + width, nx_);
  ys_ = Uniform(low.y, low.y + height, ny_);
  std::vector<uint32_t> count(nx_ * ny_ + 1, 0);
  std::vector<std::pair<uint32_t, uint32_t>> pairs;  // bucket, segment
  for (std::size_t s = 0; s < segments_.size(); ++s)
    ForEachCellNear(xs_, ys_, segments_[s].a, segments_[s].b, [&](std::size_t i, std::size_t j) {
      pairs.emplace_back(static_cast<uint32_t>(j * nx_ + i), static_cast<uint32_t>(s));
    });
  for (const auto& p : pairs) ++count[p.first + 1];
  for (std::size_t b = 1; b < count.size(); ++b) count[b] += count[b - 1];
  start_ = count;
  entries_.resize(pairs.size());
  for (const auto& p : pairs) entries_[count[p.first]++] = p.second;
}

int32_t NearestSearch::Nearest(Vertex p, double* distance) const {
  int32_t best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  if (segments_.empty() || nx_ == 0) return best;
  auto cell = [](const std::vector<double>& v, double at) {
    const auto above = std::upper_bound(v.begin(), v.end(), at) - v.begin() - 1;
    return std::clamp<std::ptrdiff_t>(above, 0, std::ssize(v) - 2);
  };
  const std::ptrdiff_t ci = cell(xs_, p.x), cj = cell(ys_, p.y);
  const auto nx = static_cast<std::ptrdiff_t>(nx_), ny = static_cast<std::ptrdiff_t>(ny_);
  auto visit = [&](std::ptrdiff_t i, std::ptrdiff_t j) {
    const std::size_t bucket = static_cast<std::size_t>(j * nx + i);
    for (uint32_t e = start_[bucket]; e < start_[bucket + 1]; ++e) {
      const Segment& s = segments_[entries_[e]];
      const double d = SegmentDistance(p, s.a, s.b);
      if (d < bestDistance || (d == bestDistance && s.item > best)) bestDistance = d, best = s.item;
    }
  };
  for (std::ptrdiff_t k = 0;; ++k) {
    const std::ptrdiff_t i0 = ci - k, i1 = ci + k, j0 = cj - k, j1 = cj + k;
    for (std::ptrdiff_t j = std::max<std::ptrdiff_t>(j0, 0); j <= std::min(j1, ny - 1); ++j) {
      const bool edgeRow = j == j0 || j == j1;
      for (std::ptrdiff_t i = std::max<std::ptrdiff_t>(i0, 0); i <= std::min(i1, nx - 1); ++i)
        if (edgeRow || i == i0 || i == i1) visit(i, j);
    }
    // What lies beyond the searched square is at least this far away.
    double bound = std::numeric_limits<double>::infinity();
    if (i0 > 0) bound = std::min(bound, p.x - xs_[static_cast<std::size_t>(i0)]);
    if (i1 < nx - 1) bound = std::min(bound, xs_[static_cast<std::size_t>(i1 + 1)] - p.x);
    if (j0 > 0) bound = std::min(bound, p.y - ys_[static_cast<std::size_t>(j0)]);
    if (j1 < ny - 1) bound = std::min(bound, ys_[static_cast<std::size_t>(j1 + 1)] - p.y);
    if (bound == std::numeric_limits<double>::infinity() || bestDistance < bound) break;
  }
  if (distance != nullptr) *distance = bestDistance;
  return best;
}

}  // namespace qevhost
