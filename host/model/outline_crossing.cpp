// The self-crossing check as a sweep from left to right that keeps the edges
// the sweep line cuts in their order along it: a first meeting of two edges
// is always between two that are next to each other there at some moment,
// so each edge is tested only against its neighbours as it enters and as it
// leaves. O(n log n) however the edges overlap. With no vertex repeated, two
// edges that are not neighbours on the outline share no end, so any point
// they share is a crossing; neighbours that run back along each other make
// the outline touch itself at the turn's far end, so they count as a crossing
// too, and the only meetings left are the shared ends of neighbours. Exact
// orientation tests keep the order sound.
#include <algorithm>
#include <cstdint>
#include <set>

#include "host/expr/triangulation_predicates.h"
#include "host/model/plane_geometry.h"

namespace qevhost {
namespace {

bool Earlier(Vertex a, Vertex b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

bool Within(double v, double a, double b) {
  return std::min(a, b) <= v && v <= std::max(a, b);
}

// p on segment st, for p on its line.
bool OnSegment(Vertex p, Vertex s, Vertex t) {
  return Within(p.x, s.x, t.x) && Within(p.y, s.y, t.y);
}

// Closed segments ab and cd share a point, by exact orientations.
bool Meet(Vertex a, Vertex b, Vertex c, Vertex d) {
  const int o1 = OrientationSign(a, b, c), o2 = OrientationSign(a, b, d);
  const int o3 = OrientationSign(c, d, a), o4 = OrientationSign(c, d, b);
  if (o1 != o2 && o3 != o4) return true;
  return (o1 == 0 && OnSegment(c, a, b)) || (o2 == 0 && OnSegment(d, a, b)) ||
         (o3 == 0 && OnSegment(a, c, d)) || (o4 == 0 && OnSegment(b, c, d));
}

// Edges ab and bc run along each other from b.
bool RunBack(Vertex a, Vertex b, Vertex c) {
  return OrientationSign(a, b, c) == 0 && (OnSegment(c, a, b) || OnSegment(a, b, c));
}

class Sweep {
 public:
  explicit Sweep(const std::vector<Vertex>& outline) : outline_(outline), n_(outline.size()) {
    for (std::size_t i = 0; i < n_; ++i) {
      Vertex a = outline[i], b = outline[(i + 1) % n_];
      if (Earlier(b, a)) std::swap(a, b);
      edges_.push_back({a, b});
    }
  }

  bool Crosses() {
    struct Event {
      Vertex at;
      bool leaves;
      uint32_t edge;
    };
    std::vector<Event> events;
    events.reserve(2 * n_);
    for (uint32_t i = 0; i < n_; ++i) {
      events.push_back({edges_[i].left, false, i});
      events.push_back({edges_[i].right, true, i});
    }
    // At one point, edges leave before others enter.
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
      if (a.at != b.at) return Earlier(a.at, b.at);
      return a.leaves > b.leaves;
    });
    Status status{Below{this}};
    std::vector<Status::iterator> where(n_);
    for (const Event& event : events) {
      if (event.leaves) {
        const auto it = where[event.edge];
        const auto above = std::next(it);
        const bool both = it != status.begin() && above != status.end();
        const uint32_t below = both ? *std::prev(it) : 0;
        status.erase(it);
        if (both && Cross(below, *above)) return true;
        continue;
      }
      const auto it = status.insert(event.edge).first;
      if (touching_) return true;
      where[event.edge] = it;
      if (it != status.begin() && Cross(*std::prev(it), event.edge)) return true;
      if (std::next(it) != status.end() && Cross(event.edge, *std::next(it))) return true;
    }
    return false;
  }

 private:
  struct Edge {
    Vertex left, right;
  };

  bool Neighbours(uint32_t i, uint32_t j) const {
    const uint32_t low = std::min(i, j), high = std::max(i, j);
    return high == low + 1 || (low == 0 && high == n_ - 1);
  }
  bool Cross(uint32_t i, uint32_t j) const {
    if (!Neighbours(i, j))
      return Meet(edges_[i].left, edges_[i].right, edges_[j].left, edges_[j].right);
    const std::size_t first = (j == i + 1 || (j == 0 && i == n_ - 1)) ? i : j;
    return RunBack(outline_[first], outline_[(first + 1) % n_], outline_[(first + 2) % n_]);
  }

  // Edge i below edge j where the sweep line cuts both: the edge that
  // entered later is placed by its left end against the other. An end on
  // the other edge, or two edges from one point along one line, is a
  // crossing, noted for the sweep to stop at.
  bool IsBelow(uint32_t i, uint32_t j) const {
    if (i == j) return false;
    const bool iLater = !Earlier(edges_[i].left, edges_[j].left);
    const Edge& later = edges_[iLater ? i : j];
    const Edge& other = edges_[iLater ? j : i];
    int side = OrientationSign(other.left, other.right, later.left);
    if (side == 0 && later.left == other.left)
      side = OrientationSign(other.left, other.right, later.right);
    if (side == 0) {
      touching_ = true;
      return i < j;
    }
    return iLater ? side < 0 : side > 0;
  }

  struct Below {
    const Sweep* sweep;
    bool operator()(uint32_t i, uint32_t j) const { return sweep->IsBelow(i, j); }
  };
  using Status = std::set<uint32_t, Below>;

  const std::vector<Vertex>& outline_;
  std::size_t n_;
  std::vector<Edge> edges_;
  mutable bool touching_ = false;
};

}  // namespace

bool OutlineCrossesItself(const std::vector<Vertex>& outline) {
  if (outline.size() < 4) return false;
  // A vertex given twice makes two edges that are not neighbours meet.
  if (RepeatedVertex(outline)) return true;
  return Sweep(outline).Crosses();
}

std::optional<std::pair<std::size_t, std::size_t>> RepeatedVertex(
    const std::vector<Vertex>& outline) {
  std::vector<uint32_t> order(outline.size());
  for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    if (outline[a] != outline[b]) return Earlier(outline[a], outline[b]);
    return a < b;
  });
  std::optional<std::pair<std::size_t, std::size_t>> first;
  for (std::size_t k = 1; k < order.size(); ++k)
    if (outline[order[k]] == outline[order[k - 1]] && (!first || order[k] < first->second))
      first = {order[k - 1], order[k]};
  return first;
}

}  // namespace qevhost
