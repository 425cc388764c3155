// What a data layer holds: nodes, triangles over them and named value sets,
// one value per node.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qevhost {

struct ValueSet {
  std::string name;
  std::vector<double> values;
  bool operator==(const ValueSet&) const = default;
};

struct MeshData {
  std::vector<double> x;
  std::vector<double> y;
  // Corner node indices (0-based) of each triangle; empty for point data.
  std::vector<int32_t> first;
  std::vector<int32_t> second;
  std::vector<int32_t> third;
  std::vector<ValueSet> sets;
  bool operator==(const MeshData&) const = default;
};

struct ValueSetView {
  std::string_view name;
  std::span<const double> values;
};

// Arrays that stay the caller's; the model copies them.
struct MeshView {
  std::span<const double> x;
  std::span<const double> y;
  std::span<const int32_t> first;
  std::span<const int32_t> second;
  std::span<const int32_t> third;
  std::span<const ValueSetView> sets;
};

// Why the arrays do not make a mesh (sizes, corner indices, set names), or
// empty when they do.
std::string MeshProblem(const MeshView& mesh);

// Takes the nodes and triangles of `from` (point data on the same nodes keeps
// the triangles there are); its sets replace those of the same name and the
// others are kept, unless the node count changed, which leaves them without
// nodes: those are dropped and named in the returned note.
std::string MergeMesh(MeshData& into, const MeshView& from);

// A view of stored data, for checking and merging it like a caller's arrays.
struct OwnedMeshView {
  explicit OwnedMeshView(const MeshData& mesh);
  OwnedMeshView(const OwnedMeshView&) = delete;  // the view points into this object
  OwnedMeshView& operator=(const OwnedMeshView&) = delete;
  std::vector<ValueSetView> sets;
  MeshView view;
};

}  // namespace qevhost
