#include "host/expr/nearest_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace qevhost {
namespace {

constexpr uint32_t kLeafSize = 4;
// A box is passed over only when it is farther than the best by more than
// rounding could make up: a segment at the same distance must still be seen,
// since ties go to the highest item.
constexpr double kRounding = 1e-12;

}  // namespace

void NearestSearch::Finish() {
  nodes_.clear();
  last_ = 0;
  if (segments_.empty()) return;
  nodes_.reserve(2 * segments_.size() / kLeafSize + 2);
  Build(0, static_cast<uint32_t>(segments_.size()));
}

uint32_t NearestSearch::Build(uint32_t first, uint32_t last) {
  const auto index = static_cast<uint32_t>(nodes_.size());
  Node node{};
  node.left = node.bottom = std::numeric_limits<double>::infinity();
  node.right = node.top = -std::numeric_limits<double>::infinity();
  for (uint32_t s = first; s < last; ++s) {
    const Segment& g = segments_[s];
    node.left = std::min({node.left, g.a.x, g.b.x});
    node.right = std::max({node.right, g.a.x, g.b.x});
    node.bottom = std::min({node.bottom, g.a.y, g.b.y});
    node.top = std::max({node.top, g.a.y, g.b.y});
  }
  node.first = first;
  node.count = last - first;
  nodes_.push_back(node);
  if (last - first <= kLeafSize) return index;
  const bool acrossX = node.right - node.left >= node.top - node.bottom;
  const uint32_t middle = first + (last - first) / 2;
  std::nth_element(segments_.begin() + first, segments_.begin() + middle, segments_.begin() + last,
                   [acrossX](const Segment& s, const Segment& t) {
                     return acrossX ? s.a.x + s.b.x < t.a.x + t.b.x : s.a.y + s.b.y < t.a.y + t.b.y;
                   });
  const uint32_t low = Build(first, middle);
  const uint32_t high = Build(middle, last);
  nodes_[index].count = 0;
  nodes_[index].low = low;
  nodes_[index].high = high;
  return index;
}

double NearestSearch::BoxDistance2(const Node& node, Vertex p) const {
  const double dx = p.x < node.left ? node.left - p.x : p.x > node.right ? p.x - node.right : 0.0;
  const double dy = p.y < node.bottom ? node.bottom - p.y : p.y > node.top ? p.y - node.top : 0.0;
  return dx * dx + dy * dy;
}

int32_t NearestSearch::Nearest(Vertex p, double* distance) const {
  int32_t best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  if (nodes_.empty()) return best;
  // Queries come block by block, so the last answer is usually near: it
  // bounds the search from the start. It is a real candidate, so the answer
  // stays the same.
  if (last_ < segments_.size()) {
    const Segment& g = segments_[last_];
    bestDistance = SegmentDistance(p, g.a, g.b);
    best = g.item;
  }
  // Depth first, the nearer child first; a balanced tree of at most 2^32
  // segments is at most 33 deep, and each level leaves one node waiting.
  uint32_t bestSegment = last_;
  std::array<uint32_t, 64> stack;
  std::size_t top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[stack[--top]];
    if (BoxDistance2(node, p) * (1 - kRounding) > bestDistance * bestDistance) continue;
    if (node.count > 0) {
      for (uint32_t s = node.first; s < node.first + node.count; ++s) {
        const Segment& g = segments_[s];
        const double d = SegmentDistance(p, g.a, g.b);
        if (d < bestDistance || (d == bestDistance && g.item > best))
          bestDistance = d, best = g.item;
      }
      continue;
    }
    uint32_t near = node.low, far = node.high;
    if (BoxDistance2(nodes_[far], p) < BoxDistance2(nodes_[near], p)) std::swap(near, far);
    stack[top++] = far;
    stack[top++] = near;
  }
  last_ = bestSegment;
  if (distance != nullptr) *distance = bestDistance;
  return best;
}

}  // namespace qevhost
