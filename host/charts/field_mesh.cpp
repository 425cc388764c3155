#include "host/charts/field_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qevhost {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool FiniteNode(const MeshData& mesh, std::size_t node) {
  return node < mesh.x.size() && node < mesh.y.size() && std::isfinite(mesh.x[node]) &&
         std::isfinite(mesh.y[node]);
}

Box TriangleBox(const MeshData& mesh, const Corners& corners) {
  Box box{mesh.x[corners[0]], mesh.x[corners[0]], mesh.y[corners[0]], mesh.y[corners[0]]};
  for (int32_t node : corners) {
    box.left = std::min(box.left, mesh.x[node]);
    box.right = std::max(box.right, mesh.x[node]);
    box.bottom = std::min(box.bottom, mesh.y[node]);
    box.top = std::max(box.top, mesh.y[node]);
  }
  return box;
}

// Distance from `node` to the nearest node elsewhere, searching rings of
// buckets outwards until no closer node can lie further out. Squares are
// compared, with one root per closer node found; hypot only where a square
// leaves the range of doubles. The grid holds indices into `nodes`; the node
// is in the bucket at `column` and `row`.
double NearestDistance(const MeshData& mesh, std::span<const int32_t> nodes, const BucketGrid& grid,
                       std::size_t node, int column, int row) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double x = mesh.x[node];
  const double y = mesh.y[node];
  // A single row or column of buckets bounds the search by the other side only.
  const bool rowOnly = grid.rows() == 1, columnOnly = !rowOnly && grid.columns() == 1;
  const double cell = rowOnly      ? grid.cellWidth()
                      : columnOnly ? grid.cellHeight()
                                   : std::min(grid.cellWidth(), grid.cellHeight());
  // How far the node is inside its own bucket: ring r keeps out everything
  // nearer than r cells and this.
  const double inX = std::min(x - grid.ColumnLeft(column), grid.ColumnLeft(column + 1) - x);
  const double inY = std::min(y - grid.RowBottom(row), grid.RowBottom(row + 1) - y);
  const double inside = std::max(0.0, rowOnly ? inX : columnOnly ? inY : std::min(inX, inY));
  const int maxRing = std::max(grid.columns(), grid.rows());
  double best = kInfinity, bestSquared = kInfinity;
  for (int ring = 0; ring <= maxRing; ++ring) {
    for (int r = row - ring; r <= row + ring; ++r) {
      // The ring's first and last rows whole, of the others the ends.
      const bool whole = r == row - ring || r == row + ring;
      for (int end = 0; end < (whole ? 1 : 2); ++end) {
        const int first = whole || end == 0 ? column - ring : column + ring;
        for (int32_t item : grid.Run(first, whole || end == 1 ? column + ring : first, r)) {
          const int32_t other = nodes[item];
          const double dx = mesh.x[other] - x, dy = mesh.y[other] - y;
          const double squared = dx * dx + dy * dy;
          if (squared < bestSquared && squared > 0.0) {
            bestSquared = squared;
            best = std::sqrt(squared);
          } else if ((squared == 0.0 && (dx != 0.0 || dy != 0.0)) ||
                     (squared == kInfinity && bestSquared == kInfinity)) {
            const double distance = std::hypot(dx, dy);
            if (distance > 0.0 && distance < best) best = distance, bestSquared = best * best;
          }
        }
      }
    }
    if (best <= ring * cell + inside) break;
  }
  return best;
}

}  // namespace

const ValueSet* FindValueSet(const MeshData& mesh, std::string_view name) {
  for (const ValueSet& set : mesh.sets) {
    if (set.name == name) return &set;
  }
  return nullptr;
}

std::size_t NoValueCount(std::span<const double> values) {
  return static_cast<std::size_t>(
      std::count_if(values.begin(), values.end(), [](double v) { return !HasValue(v); }));
}

ValueRange RangeOf(std::span<const double> values) {
  ValueRange range{kNaN, kNaN};
  for (double value : values) {
    if (!HasValue(value)) continue;
    if (!(range.low <= value)) range.low = value;
    if (!(range.high >= value)) range.high = value;
  }
  return range;
}

Box NodeBox(const MeshData& mesh) {
  Box box;
  bool any = false;
  for (std::size_t node = 0; node < mesh.x.size(); ++node) {
    if (!FiniteNode(mesh, node)) continue;
    const double x = mesh.x[node];
    const double y = mesh.y[node];
    if (!any) box = {x, x, y, y};
    any = true;
    box = {std::min(box.left, x), std::max(box.right, x), std::min(box.bottom, y),
           std::max(box.top, y)};
  }
  return box;
}

bool EveryTriangleChecks(const MeshData& mesh) {
  // Every node finite and every corner a node: each corner checked with two
  // comparisons, without a branch.
  const std::size_t nodes = std::min(mesh.x.size(), mesh.y.size());
  bool finite = true;
  for (std::size_t n = 0; n < nodes; ++n)
    finite &= std::isfinite(mesh.x[n]) & std::isfinite(mesh.y[n]);
  const std::size_t count = std::min({mesh.first.size(), mesh.second.size(), mesh.third.size()});
  bool inside = finite;
  for (std::size_t t = 0; inside && t < count; t += 4096) {
    const std::size_t end = std::min(count, t + 4096);
    uint32_t highest = 0;  // a negative corner as a large one
    for (std::size_t i = t; i < end; ++i)
      highest =
          std::max({highest, static_cast<uint32_t>(mesh.first[i]),
                    static_cast<uint32_t>(mesh.second[i]), static_cast<uint32_t>(mesh.third[i])});
    inside = highest < nodes;
  }
  return inside;
}

TriangleList MeshTriangles(const MeshData& mesh) {
  return TriangleList(mesh.first.data(), mesh.second.data(), mesh.third.data(),
                      std::min({mesh.first.size(), mesh.second.size(), mesh.third.size()}));
}

std::vector<Corners> CheckedTriangles(const MeshData& mesh) {
  const std::size_t count = std::min({mesh.first.size(), mesh.second.size(), mesh.third.size()});
  std::vector<Corners> triangles;
  triangles.reserve(count);
  for (std::size_t t = 0; t < count; ++t) {
    const Corners corners{mesh.first[t], mesh.second[t], mesh.third[t]};
    if (std::all_of(corners.begin(), corners.end(), [&](int32_t node) {
          return node >= 0 && FiniteNode(mesh, static_cast<std::size_t>(node));
        })) {
      triangles.push_back(corners);
    }
  }
  return triangles;
}

double MedianNeighbourDistance(const MeshData& mesh, std::size_t sample) {
  std::vector<int32_t> nodes;
  nodes.reserve(mesh.x.size());
  for (std::size_t node = 0; node < mesh.x.size(); ++node) {
    if (FiniteNode(mesh, node)) nodes.push_back(static_cast<int32_t>(node));
  }
  if (nodes.size() < 2) return 0.0;
  const std::size_t every = (nodes.size() + sample - 1) / std::max<std::size_t>(sample, 1);
  // A sample asks few questions of the grid: fewer, fuller buckets cost less to lay.
  BucketGrid grid(NodeBox(mesh), nodes.size(), every > 1 ? 4.0 : 1.0);
  grid.Fill(nodes.size(), [&](std::size_t i) {
    const int32_t node = nodes[i];
    return Box{mesh.x[node], mesh.x[node], mesh.y[node], mesh.y[node]};
  });
  std::vector<double> distances;
  if (every > 1) {
    distances.reserve(nodes.size() / every + 1);
    for (std::size_t i = 0; i < nodes.size(); i += every) {
      const int32_t node = nodes[i];
      const double distance = NearestDistance(mesh, nodes, grid, node, grid.Column(mesh.x[node]),
                                              grid.Row(mesh.y[node]));
      if (std::isfinite(distance)) distances.push_back(distance);
    }
  } else {
    distances.reserve(nodes.size());
    // Bucket by bucket, so that no node works out its bucket again.
    for (int row = 0; row < grid.rows(); ++row) {
      for (int column = 0; column < grid.columns(); ++column) {
        for (int32_t item : grid.Bucket(column, row)) {
          const double distance = NearestDistance(mesh, nodes, grid, nodes[item], column, row);
          if (std::isfinite(distance)) distances.push_back(distance);
        }
      }
    }
  }
  if (distances.empty()) return 0.0;
  auto middle = distances.begin() + distances.size() / 2;
  std::nth_element(distances.begin(), middle, distances.end());
  return *middle;
}

FieldSampler::FieldSampler(const MeshData& mesh)
    : mesh_(mesh),
      triangles_(CheckedTriangles(mesh)),
      buckets_(NodeBox(mesh), triangles_.size(), 2.0) {
  buckets_.Fill(triangles_.size(), [&](std::size_t t) { return TriangleBox(mesh, triangles_[t]); });
}

double FieldSampler::Sample(Px at, std::span<const double> values) const {
  if (!std::isfinite(at.x) || !std::isfinite(at.y)) return kNaN;
  for (int32_t t : buckets_.Bucket(buckets_.Column(at.x), buckets_.Row(at.y))) {
    const Corners& c = triangles_[t];
    const double x0 = mesh_.x[c[0]], y0 = mesh_.y[c[0]];
    const double ax = mesh_.x[c[1]] - x0, ay = mesh_.y[c[1]] - y0;
    const double bx = mesh_.x[c[2]] - x0, by = mesh_.y[c[2]] - y0;
    const double area = ax * by - ay * bx;
    if (area == 0.0) continue;
    const double px = at.x - x0, py = at.y - y0;
    const double u = (px * by - py * bx) / area;
    const double v = (ax * py - ay * px) / area;
    constexpr double kEdge = -1e-9;  // points on a shared edge belong to either side
    if (u < kEdge || v < kEdge || u + v > 1.0 - kEdge) continue;
    for (int32_t node : c) {
      if (static_cast<std::size_t>(node) >= values.size() || !HasValue(values[node])) return kNaN;
    }
    return values[c[0]] * (1.0 - u - v) + values[c[1]] * u + values[c[2]] * v;
  }
  return kNaN;
}

}  // namespace qevhost
