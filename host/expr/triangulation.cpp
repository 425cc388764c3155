// Divide and conquer: the points are halved at their median across the
// longer side of their box, and so on (parts kept round make few long edges
// that are deleted again); each two halves are stitched
// from their lower common tangent upwards, deleting the edges whose circles
// the new ones reveal as non-Delaunay. O(n log n) on every input, degenerate
// ones included, as long as every orientation and in-circle test is exact. A
// cut by y is the same stitch in a frame turned a quarter clockwise, where
// the lower half lies left.
#include "host/expr/triangulation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/expr/triangulation_edges.h"
#include "host/expr/triangulation_predicates.h"

namespace qevhost {
namespace {

struct Sorted {
  Vertex at;
  int32_t index;  // in the caller's points
};

// The order along a cut's axis: by x then y, or by y then minus x (x and y
// of the turned frame).
bool Before(Vertex a, Vertex b, int axis) {
  if (axis == 0) return a.x < b.x || (a.x == b.x && a.y < b.y);
  return a.y < b.y || (a.y == b.y && a.x > b.x);
}

class DivideAndConquer {
 public:
  DivideAndConquer(std::vector<Sorted>& points, EdgeRings& edges) : p_(points), edges_(edges) {}

  // Triangulates [first, last), reordering it: the counter-clockwise hull
  // edge out of its first point along `axis` and the clockwise hull edge out
  // of its last.
  std::pair<int32_t, int32_t> Build(int32_t first, int32_t last, int axis) {
    const int32_t n = last - first;
    const auto begin = p_.begin() + first, end = p_.begin() + last;
    const auto before = [axis](const Sorted& a, const Sorted& b) {
      return Before(a.at, b.at, axis);
    };
    if (n <= 3) {
      std::sort(begin, end, before);
      return Small(first, n);
    }
    const int32_t middle = first + n / 2;
    std::nth_element(begin, p_.begin() + middle, end, before);
    auto [leftOut, leftIn] = Part(first, middle, axis);
    auto [rightIn, rightOut] = Part(middle, last, axis);
    // The lower common tangent of the two halves.
    for (;;) {
      if (LeftOf(Org(rightIn), leftIn)) {
        leftIn = edges_.Lnext(leftIn);
      } else if (RightOf(Org(leftIn), rightIn)) {
        rightIn = edges_.Rprev(rightIn);
      } else {
        break;
      }
    }
    int32_t base = edges_.Connect(EdgeRings::Sym(rightIn), leftIn);
    if (Org(leftIn) == Org(leftOut)) leftOut = EdgeRings::Sym(base);
    if (Org(rightIn) == Org(rightOut)) rightOut = base;
    Stitch(base);
    return {leftOut, rightOut};
  }

  // Build of a part cut across its own longer side, with its extremes along
  // `axis`.
  std::pair<int32_t, int32_t> Part(int32_t first, int32_t last, int axis) {
    Vertex low = At(first), high = low;
    for (int32_t k = first + 1; k < last; ++k) {
      const Vertex v = At(k);
      low = {std::min(low.x, v.x), std::min(low.y, v.y)};
      high = {std::max(high.x, v.x), std::max(high.y, v.y)};
    }
    const int own = high.x - low.x >= high.y - low.y ? 0 : 1;
    const auto built = Build(first, last, own);
    return own == axis ? built : Extremes(built.first, axis);
  }

 private:
  // Two or three points in order along the axis.
  std::pair<int32_t, int32_t> Small(int32_t first, int32_t n) {
    if (n == 2) {
      const int32_t a = edges_.Make(first, first + 1);
      return {a, EdgeRings::Sym(a)};
    }
    const int32_t a = edges_.Make(first, first + 1);
    const int32_t b = edges_.Make(first + 1, first + 2);
    edges_.Splice(EdgeRings::Sym(a), b);
    const int turn = OrientationSign(At(first), At(first + 1), At(first + 2));
    if (turn > 0) {
      edges_.Connect(b, a);
      return {a, EdgeRings::Sym(b)};
    }
    if (turn < 0) {
      const int32_t c = edges_.Connect(b, a);
      return {EdgeRings::Sym(c), c};
    }
    return {a, EdgeRings::Sym(b)};
  }

  Vertex At(int32_t point) const { return p_[static_cast<std::size_t>(point)].at; }

  // From any counter-clockwise hull edge, the two edges Build returns.
  std::pair<int32_t, int32_t> Extremes(int32_t hull, int axis) const {
    int32_t outOfFirst = hull, intoLast = hull;
    int32_t e = hull;
    do {
      if (Before(At(Org(e)), At(Org(outOfFirst)), axis)) outOfFirst = e;
      if (Before(At(Dest(intoLast)), At(Dest(e)), axis)) intoLast = e;
      e = edges_.Rprev(e);
    } while (e != hull);
    return {outOfFirst, EdgeRings::Sym(intoLast)};
  }
  int32_t Org(int32_t e) const { return edges_.Org(e); }
  int32_t Dest(int32_t e) const { return edges_.Dest(e); }
  bool LeftOf(int32_t point, int32_t e) const {
    return OrientationSign(At(point), At(Org(e)), At(Dest(e))) > 0;
  }
  bool RightOf(int32_t point, int32_t e) const {
    return OrientationSign(At(point), At(Dest(e)), At(Org(e))) > 0;
  }
  bool InCircle(int32_t a, int32_t b, int32_t c, int32_t d) const {
    return InCircleSign(At(a), At(b), At(c), At(d)) > 0;
  }

  // Adds the cross edges above `base` up to the upper common tangent.
  void Stitch(int32_t base) {
    for (;;) {
      const auto valid = [&](int32_t e) { return RightOf(Dest(e), base); };
      int32_t left = edges_.Onext(EdgeRings::Sym(base));
      if (valid(left)) {
        while (InCircle(Dest(base), Org(base), Dest(left), Dest(edges_.Onext(left)))) {
          const int32_t next = edges_.Onext(left);
          edges_.Delete(left);
          left = next;
        }
      }
      int32_t right = edges_.Oprev(base);
      if (valid(right)) {
        while (InCircle(Dest(base), Org(base), Dest(right), Dest(edges_.Oprev(right)))) {
          const int32_t next = edges_.Oprev(right);
          edges_.Delete(right);
          right = next;
        }
      }
      const bool leftValid = valid(left), rightValid = valid(right);
      if (!leftValid && !rightValid) return;
      if (!leftValid || (rightValid && InCircle(Dest(left), Org(left), Org(right), Dest(right))))
        base = edges_.Connect(right, EdgeRings::Sym(base));
      else
        base = edges_.Connect(EdgeRings::Sym(base), EdgeRings::Sym(left));
    }
  }

  std::vector<Sorted>& p_;
  EdgeRings& edges_;
};

// Counter-clockwise corners, turned to start from the lowest.
Triangle FromLowest(int32_t a, int32_t b, int32_t c) {
  if (b < a && b < c) return {b, c, a};
  if (c < a && c < b) return {c, a, b};
  return {a, b, c};
}

}  // namespace

std::vector<Triangle> Triangulate(const std::vector<Vertex>& input) {
  std::vector<Sorted> sorted;
  sorted.reserve(input.size());
  for (std::size_t i = 0; i < input.size(); ++i)
    if (std::isfinite(input[i].x) && std::isfinite(input[i].y))
      sorted.push_back({input[i], static_cast<int32_t>(i)});
  std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
    return a.at.x < b.at.x ||
           (a.at.x == b.at.x && (a.at.y < b.at.y || (a.at.y == b.at.y && a.index < b.index)));
  });
  sorted.erase(std::unique(sorted.begin(), sorted.end(),
                           [](const Sorted& a, const Sorted& b) { return a.at == b.at; }),
               sorted.end());
  std::vector<Triangle> out;
  if (sorted.size() < 3) return out;
  EdgeRings edges(3 * sorted.size());
  DivideAndConquer(sorted, edges).Part(0, static_cast<int32_t>(sorted.size()), 0);

  // Every face of three edges turning left is a triangle; the outside face
  // turns right (or is flat when every point lies on one line).
  std::vector<bool> seen(static_cast<std::size_t>(edges.HalfCount()), false);
  out.reserve(2 * sorted.size());
  for (int32_t e = 0; e < edges.HalfCount(); ++e) {
    if (seen[static_cast<std::size_t>(e)] || !edges.Alive(e)) continue;
    const int32_t f = edges.Lnext(e), g = edges.Lnext(f);
    seen[static_cast<std::size_t>(e)] = true;
    if (edges.Lnext(g) != e) continue;
    seen[static_cast<std::size_t>(f)] = seen[static_cast<std::size_t>(g)] = true;
    const int32_t a = edges.Org(e), b = edges.Org(f), c = edges.Org(g);
    const auto at = [&](int32_t k) -> const Sorted& { return sorted[static_cast<std::size_t>(k)]; };
    if (OrientationSign(at(a).at, at(b).at, at(c).at) <= 0) continue;
    out.push_back(FromLowest(at(a).index, at(b).index, at(c).index));
  }
  return out;
}

}  // namespace qevhost
