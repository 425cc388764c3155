// A layer's objects indexed by the grid blocks they touch, built once per
// grid and per change of the layer's objects, so a grid parameter asks per
// block only about the few objects there. Object numbers are positions in
// the layer's drawing order, from 0; every list keeps that order.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/expr/block_geometry.h"
#include "host/expr/nearest_search.h"
#include "host/model/site_object.h"

namespace qevhost {

class HostLayer;

class ObjectIndex {
 public:
  ObjectIndex(const Grid& grid, const std::vector<SiteObject>& objects);

  const GridFrame& frame() const { return frame_; }
  std::size_t objectCount() const { return kinds_.size(); }
  ObjectKind kind(int32_t object) const { return kinds_[static_cast<std::size_t>(object)]; }
  const std::vector<Vertex>& LocalVertices(int32_t object) const {
    return local_[static_cast<std::size_t>(object)];
  }
  // Points inside the block, lines and polygon outlines that cross or touch it.
  std::span<const int32_t> Touching(std::size_t block) const { return Row(touching_, block); }
  // Polygons that hold the block centre.
  std::span<const int32_t> HoldingCentre(std::size_t block) const { return Row(holding_, block); }
  bool hasPolygon() const { return hasPolygon_; }
  // The object nearest to the block centre (0 inside a polygon), ties to the
  // last drawn; -1 without objects. Found once per block, then remembered.
  int32_t Nearest(std::size_t block) const;

 private:
  // Each block's objects, kept only for the blocks that have some: a bit
  // per block, the blocks with objects in the words before each 64-block
  // word, and then per such block where its list starts.
  struct Lists {
    std::vector<uint64_t> has;
    std::vector<uint32_t> before;
    std::vector<uint32_t> start;  // per block with objects, then one past the end
    std::vector<int32_t> objects;
  };
  static std::span<const int32_t> Row(const Lists& lists, std::size_t block) {
    const uint64_t word = lists.has[block / 64];
    const uint64_t bit = uint64_t{1} << (block % 64);
    if ((word & bit) == 0) return {};
    const std::size_t k =
        lists.before[block / 64] + static_cast<std::size_t>(std::popcount(word & (bit - 1)));
    return {lists.objects.data() + lists.start[k], lists.start[k + 1] - lists.start[k]};
  }
  static Lists Gather(std::size_t blocks, std::vector<std::pair<uint32_t, int32_t>>& pairs);

  GridFrame frame_;
  std::vector<ObjectKind> kinds_;
  std::vector<std::vector<Vertex>> local_;  // vertices in the grid's frame
  Lists touching_, holding_;
  bool hasPolygon_ = false;
  NearestSearch outlines_;
  mutable std::vector<int32_t> nearest_;  // -2: not yet asked; empty until one is
};

// The indexes of every layer, kept between evaluations while the grid and
// the layer's objects stay as they were.
class ObjectIndexCache {
 public:
  // Null for a layer without objects or a grid without blocks.
  std::shared_ptr<const ObjectIndex> For(const HostLayer& layer, const Grid& grid);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    uint64_t revision = 0;
    uint64_t gridStamp = 0;
    std::shared_ptr<const ObjectIndex> index;
  };
  std::unordered_map<int32_t, Entry> entries_;
};

}  // namespace qevhost
