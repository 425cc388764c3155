// The item nearest to a point among items made of segments (a point item is
// one segment of length zero), found through a tree of boxes: each node's
// box holds its segments, split at the median across the longer side, so a
// query descends through the boxes nearer than the best found so far. The
// run time follows the number of segments, not how far apart they lie: one
// stray segment far away costs one more box.
#pragma once

#include <cstdint>
#include <vector>

#include "host/model/plane_geometry.h"

namespace qevhost {

class NearestSearch {
 public:
  void Add(int32_t item, Vertex a, Vertex b) { segments_.push_back({a, b, item}); }
  // Builds the tree over the segments added.
  void Finish();
  bool empty() const { return segments_.empty(); }
  // The nearest item, ties going to the highest item; -1 with none.
  int32_t Nearest(Vertex p, double* distance = nullptr) const;

 private:
  struct Segment {
    Vertex a, b;
    int32_t item;
  };
  struct Node {
    double left, bottom, right, top;
    uint32_t first, count;  // segments of a leaf; count 0 for a node with children
    uint32_t low, high;     // the children, split across the longer side
  };
  uint32_t Build(uint32_t first, uint32_t last);
  // The square of the distance from p to the node's box.
  double BoxDistance2(const Node& node, Vertex p) const;

  std::vector<Segment> segments_;  // reordered so that each leaf's lie together
  std::vector<Node> nodes_;
  mutable uint32_t last_ = 0;  // the segment of the last answer
};

}  // namespace qevhost
