// What the charts read from a data layer's mesh: the value sets, their
// ranges, the checked triangles, the cell size and values between nodes.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "host/charts/bucket_grid.h"
#include "host/charts/nice_scale.h"
#include "host/charts/triangle_list.h"
#include "host/model/mesh_data.h"

namespace qevhost {

// Models write 1e30 and more for cells without a value; those, and
// non-finite values, are left out of every picture.
// Inline: the charts ask it for every node and corner. NaN compares false.
inline bool HasValue(double value) {
  return std::abs(value) < 1e30;
}

// How many of the values have none.
std::size_t NoValueCount(std::span<const double> values);

const ValueSet* FindValueSet(const MeshData& mesh, std::string_view name);

// Low and high of the values that have one; NaN for both when none has.
ValueRange RangeOf(std::span<const double> values);

// The box of the nodes with finite coordinates (all zero when there is none).
Box NodeBox(const MeshData& mesh);

// The triangles whose corners are all nodes with finite coordinates.
std::vector<Corners> CheckedTriangles(const MeshData& mesh);
// Whether that is every triangle, as a data layer's mesh almost always has it.
bool EveryTriangleChecks(const MeshData& mesh);
// The mesh's own triangles, as many as all three arrays hold.
TriangleList MeshTriangles(const MeshData& mesh);

// Nodes whose nearest distance the median is taken over, at most: a spread
// sample of a bigger mesh tells its spacing as well as every node does.
inline constexpr std::size_t kSpacingSample = std::size_t{1} << 17;

// The median over nodes of the distance to the nearest other node (0 with
// fewer than two distinct nodes): over every node up to `sample` nodes, over
// every k-th node, still against all nodes, beyond.
double MedianNeighbourDistance(const MeshData& mesh, std::size_t sample = kSpacingSample);

// Values anywhere in the triangulation, interpolated in the triangle that
// holds the point.
class FieldSampler {
 public:
  explicit FieldSampler(const MeshData& mesh);
  // NaN outside the triangles or where a corner has no value.
  double Sample(Px at, std::span<const double> values) const;

 private:
  const MeshData& mesh_;
  std::vector<Corners> triangles_;
  BucketGrid buckets_;
};

}  // namespace qevhost
