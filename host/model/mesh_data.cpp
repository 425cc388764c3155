#include "host/model/mesh_data.h"

#include <algorithm>

#include "host/model/text_lines.h"
#include "platform/system/large_pages.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// One branch-free pass per array over millions of corners; the slow search
// for the first bad one runs only when there is one.
bool CornersWithin(std::span<const std::span<const int32_t>> corners, int64_t nodes) {
  uint32_t largest = 0;
  for (const std::span<const int32_t> corner : corners)
    for (const int32_t n : corner) largest = std::max(largest, static_cast<uint32_t>(n));
  return corners.front().empty() || static_cast<int64_t>(largest) < nodes;
}

// The data layer's arrays are as large as the caller's: the fresh storage is
// asked for huge pages before the copy touches it once.
template <class T>
void AssignLarge(std::vector<T>& into, std::span<const T> from) {
  if (into.capacity() < from.size()) {
    std::vector<T>().swap(into);
    into.reserve(from.size());
    qev::AdviseLargePages(into.data(), from.size() * sizeof(T));
  }
  into.assign(from.begin(), from.end());
}

}  // namespace

std::string MeshProblem(const MeshView& mesh) {
  if (mesh.x.size() != mesh.y.size()) return "the x and y arrays differ in length";
  if (mesh.first.size() != mesh.second.size() || mesh.first.size() != mesh.third.size()) {
    return "the three corner arrays differ in length";
  }
  const auto nodes = static_cast<int64_t>(mesh.x.size());
  const std::span<const int32_t> corners[] = {mesh.first, mesh.second, mesh.third};
  if (!CornersWithin(corners, nodes)) {
    for (std::size_t t = 0; t < mesh.first.size(); ++t) {
      for (const auto& corner : corners) {
        if (corner[t] < 0 || corner[t] >= nodes) {
          return "triangle " + std::to_string(t) + " names node " + std::to_string(corner[t]) +
                 ", but there are " + std::to_string(nodes) + " nodes";
        }
      }
    }
  }
  for (const ValueSetView& set : mesh.sets) {
    // A set name may hold quotes; only a line end would break the saved form.
    if (Trim(set.name).empty()) return "a value set name must not be empty";
    if (set.name.find_first_of("\r\n") != std::string_view::npos) {
      return "a value set name must not hold a line end";
    }
    if (static_cast<int64_t>(set.values.size()) != nodes) {
      return "value set " + qev::QuotedPlain(set.name) + " has " +
             std::to_string(set.values.size()) + " values for " + std::to_string(nodes) + " nodes";
    }
  }
  return {};
}

std::string MergeMesh(MeshData& into, const MeshView& from) {
  std::string note;
  if (into.x.size() != from.x.size()) {
    std::vector<ValueSet> kept;
    for (ValueSet& set : into.sets) {
      bool replaced = false;
      for (const ValueSetView& incoming : from.sets)
        replaced = replaced || incoming.name == set.name;
      if (replaced) continue;
      note += note.empty()
                  ? "dropped value sets made for " + std::to_string(into.x.size()) + " nodes: "
                  : ", ";
      note += qev::QuotedPlain(set.name);
    }
    into.sets.clear();
  }
  // Point data laid on the very nodes of a mesh (velocities after
  // concentrations) keeps its triangles, so the earlier sets still draw.
  const bool sameNodes = std::equal(into.x.begin(), into.x.end(), from.x.begin(), from.x.end()) &&
                         std::equal(into.y.begin(), into.y.end(), from.y.begin(), from.y.end());
  if (!(from.first.empty() && sameNodes)) {
    AssignLarge(into.first, from.first);
    AssignLarge(into.second, from.second);
    AssignLarge(into.third, from.third);
  }
  AssignLarge(into.x, from.x);
  AssignLarge(into.y, from.y);
  for (const ValueSetView& incoming : from.sets) {
    ValueSet* target = nullptr;
    for (ValueSet& set : into.sets) {
      if (set.name == incoming.name) target = &set;
    }
    if (target == nullptr) {
      into.sets.push_back({std::string(incoming.name), {}});
      target = &into.sets.back();
    }
    AssignLarge(target->values, incoming.values);
  }
  return note;
}

OwnedMeshView::OwnedMeshView(const MeshData& mesh) {
  sets.reserve(mesh.sets.size());
  for (const ValueSet& set : mesh.sets) sets.push_back({set.name, set.values});
  view = MeshView{mesh.x, mesh.y, mesh.first, mesh.second, mesh.third, sets};
}

}  // namespace qevhost
