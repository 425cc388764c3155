/*
 * Builds, for each grid block, the list of objects that touch it and the list of polygons that
 * hold its centre, and finds the object nearest to a centre. The constructor collects (block,
 * object) pairs in drawing order and Gather packs each set into compact lists. Nearest looks in
 * those lists first and turns to the segment search only when no polygon holds the centre.
 * ObjectIndexCache keeps one index per layer handle and replaces it when the layer's geometry
 * revision or the grid's stamp has changed.
 */
#include "host/expr/object_index.h"

#include <algorithm>
#include <bit>

#include "host/model/layer_model.h"

namespace qevhost {

ObjectIndex::Lists ObjectIndex::Gather(std::size_t blocks,
                                       std::vector<std::pair<uint32_t, int32_t>>& pairs) {
  Lists lists;
  const std::size_t words = (blocks + 63) / 64;
  lists.has.assign(words, 0);
  for (const auto& p : pairs) lists.has[p.first / 64] |= uint64_t{1} << (p.first % 64);
  lists.before.resize(words);
  uint32_t held = 0;
  for (std::size_t w = 0; w < words; ++w) {
    lists.before[w] = held;
    held += static_cast<uint32_t>(std::popcount(lists.has[w]));
  }
  // The block's position among the blocks that have objects: with bits 3, 64 and 70 set, before is
  // {0, 1} and block 70 gives 1 + 1 = 2.
  const auto rank = [&](uint32_t block) {
    const uint64_t below = (uint64_t{1} << (block % 64)) - 1;
    return lists.before[block / 64] +
           static_cast<uint32_t>(std::popcount(lists.has[block / 64] & below));
  };
  // A counting sort by block keeps each block's objects in drawing order.
  lists.start.assign(std::size_t{held} + 1, 0);
  // Counts go one slot up, so that the running sum leaves each list's first position in its own
  // slot: counts 2, 1, 3 become 0, 2, 3, 6.
  for (const auto& p : pairs) ++lists.start[rank(p.first) + 1];
  for (std::size_t k = 1; k <= held; ++k) lists.start[k] += lists.start[k - 1];
  std::vector<uint32_t> next(lists.start.begin(), lists.start.end() - 1);
  lists.objects.resize(pairs.size());
  for (const auto& p : pairs) lists.objects[next[rank(p.first)]++] = p.second;
  pairs.clear();
  pairs.shrink_to_fit();
  return lists;
}

ObjectIndex::ObjectIndex(const Grid& grid, const std::vector<SiteObject>& objects) : frame_(grid) {
  std::vector<std::pair<uint32_t, int32_t>> touching, holding;
  std::vector<uint32_t> blocks;
  for (std::size_t o = 0; o < objects.size(); ++o) {
    const SiteObject& object = objects[o];
    const auto number = static_cast<int32_t>(o);
    kinds_.push_back(object.kind);
    std::vector<Vertex>& local = local_.emplace_back();
    for (const Vertex& v : object.vertices) local.push_back(frame_.ToLocal(v));
    blocks.clear();
    // A point that no block holds is listed nowhere, yet the nearest search still knows it.
    if (object.kind == ObjectKind::Point) {
      if (const auto block = frame_.BlockHolding(local[0]))
        blocks.push_back(static_cast<uint32_t>(*block));
      outlines_.Add(number, local[0], local[0]);
    } else {
      const bool closed = object.kind == ObjectKind::Polygon;
      const std::size_t edges = closed ? local.size() : local.size() - 1;
      for (std::size_t e = 0; e < edges; ++e) {
        const Vertex a = local[e], b = local[(e + 1) % local.size()];
        frame_.ForEachBlockTouched(
            a, b, [&](std::size_t block) { blocks.push_back(static_cast<uint32_t>(block)); });
        outlines_.Add(number, a, b);
      }
      // Edges that meet at a vertex share its block, so repeats are dropped; otherwise the object
      // would stand twice in that block's list.
      std::sort(blocks.begin(), blocks.end());
      blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
      if (closed) {
        hasPolygon_ = true;
        frame_.ForEachCentreHeld(local, [&](std::size_t block) {
          holding.emplace_back(static_cast<uint32_t>(block), number);
        });
      }
    }
    for (uint32_t block : blocks) touching.emplace_back(block, number);
  }
  touching_ = Gather(frame_.blocks(), touching);
  holding_ = Gather(frame_.blocks(), holding);
  outlines_.Finish();
}

// Fills nearest_ although const, so calls on one index must not overlap.
int32_t ObjectIndex::Nearest(std::size_t block) const {
  if (nearest_.empty()) nearest_.assign(frame_.blocks(), -2);
  int32_t& known = nearest_[block];
  if (known != -2) return known;
  const Vertex centre = frame_.Centre(block);
  const std::span<const int32_t> holding = HoldingCentre(block);
  if (holding.empty()) return known = outlines_.Nearest(centre);
  // Inside a polygon the distance is 0; a later point or line through the
  // centre itself ties with it.
  int32_t best = holding.back();
  for (int32_t o : Touching(block)) {
    if (o <= best || kinds_[static_cast<std::size_t>(o)] == ObjectKind::Polygon) continue;
    const std::vector<Vertex>& v = local_[static_cast<std::size_t>(o)];
    // A point has one vertex and becomes the single segment v[0] to v[0]; a line of 4 vertices
    // gives 3 segments.
    for (std::size_t e = 0; e + 1 < std::max<std::size_t>(v.size(), 2); ++e)
      if (SegmentDistance(centre, v[e], v[std::min(e + 1, v.size() - 1)]) == 0.0) best = o;
  }
  return known = best;
}

std::shared_ptr<const ObjectIndex> ObjectIndexCache::For(const HostLayer& layer, const Grid& grid) {
  if (layer.objects().empty() || grid.NumRows() == 0 || grid.NumColumns() == 0) return nullptr;
  Entry& entry = entries_[layer.handle()];
  if (!entry.index || entry.revision != layer.geometryRevision() ||
      entry.gridStamp != grid.stamp()) {
    entry.index = std::make_shared<ObjectIndex>(grid, layer.objects());
    entry.revision = layer.geometryRevision();
    entry.gridStamp = grid.stamp();
  }
  // Shared ownership keeps an index alive for a caller that still holds it after a rebuild or
  // Clear.
  return entry.index;
}

}  // namespace qevhost
