// The item nearest to a point among items made of segments (a point item is
// one segment of length zero), found through a uniform bucket grid over
// their extent: rings of buckets are searched outwards until no unseen
// bucket can hold anything nearer.
#pragma once

#include <cstdint>
#include <vector>

#include "host/model/plane_geometry.h"

namespace qevhost {

class NearestSearch {
 public:
  void Add(int32_t item, Vertex a, Vertex b) { segments_.push_back({a, b, item}); }
  // Builds the buckets over the segments and `also` (a box the queries lie in).
  void Finish(Vertex alsoLow, Vertex alsoHigh);
  bool empty() const { return segments_.empty(); }
  // The nearest item, ties going to the highest item; -1 with none.
  int32_t Nearest(Vertex p, double* distance = nullptr) const;

 private:
  struct Segment {
    Vertex a, b;
    int32_t item;
  };
  std::vector<Segment> segments_;
  std::vector<double> xs_, ys_;    // bucket boundaries, uniform
  std::vector<uint32_t> start_;    // per bucket (row-major, x fastest) into entries_
  std::vector<uint32_t> entries_;  // segment indices
  std::size_t nx_ = 0, ny_ = 0;
};

}  // namespace qevhost
