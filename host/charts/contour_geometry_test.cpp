/*
 * Checks the charts' mesh geometry: contour lines, the triangle neighbour table, band pieces,
 * sampling between nodes and node spacing. Tests on the fixture use a plane over a regular grid,
 * where the right answer is known at any point. The contour tracer is instead run over scrambled
 * values and compared with a plain joiner written here. Both results go through a canonical form
 * first, so that the start, direction and order of the lines do not count, while the coordinates
 * must match exactly.
 */
#include "host/charts/contour_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "host/charts/chart_model_fixture.h"
#include "host/charts/field_mesh.h"
#include "host/charts/triangle_neighbours.h"

namespace qevhost {
namespace {

// A grid whose node values lie on a plane. Linear interpolation in a triangle reproduces a plane,
// so results can be held against PlaneHead within rounding alone. GoogleTest builds a new fixture
// for each test, so a test may change `mesh` or `head` without touching the others.
class PlaneMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const testing::GridMesh grid = testing::MakeGridMesh(testing::kColumns, testing::kRows, 100.0);
    mesh.x = grid.x;
    mesh.y = grid.y;
    mesh.first = grid.first;
    mesh.second = grid.second;
    mesh.third = grid.third;
    for (std::size_t n = 0; n < mesh.x.size(); ++n) {
      head.push_back(testing::PlaneHead(mesh.x[n], mesh.y[n]));
    }
    // Needs the coordinates and corner arrays filled above: triangles with a corner that is no
    // finite node are dropped.
    triangles = CheckedTriangles(mesh);
  }
  MeshData mesh;
  std::vector<double> head;
  std::vector<Corners> triangles;
};

TEST_F(PlaneMeshTest, ContourLinesLieOnTheirLevelAndJoinIntoOneLine) {
  for (double level : {12.0, 15.5, 18.0, 24.0}) {
    SCOPED_TRACE(level);
    const auto lines = ContourLines(mesh, triangles, head, level);
    ASSERT_EQ(lines.size(), 1u);  // a plane over a convex mesh crosses it once
    EXPECT_GE(lines[0].size(), 2u);
    for (const Px& p : lines[0]) EXPECT_NEAR(testing::PlaneHead(p.x, p.y), level, 1e-9);
  }
  // A level the plane does not reach on this mesh gives no line, not an empty one.
  EXPECT_TRUE(ContourLines(mesh, triangles, head, 30.0).empty());
}

using Line = std::vector<std::pair<double, double>>;

// A line as a value that ignores where it starts and which way it runs.
Line Canonical(Line line) {
  // The joiner closes a ring by repeating its first point bit for bit, so exact equality is enough
  // to tell one.
  const bool ring = line.size() > 2 && line.front() == line.back();
  if (ring) {
    // The repeated point goes before rotating, or it would end up in the middle; it is put back
    // last. Points 2 3 1 2 become 2 3 1, then 1 2 3; the other way round gives 1 3 2; the smaller,
    // 1 2 3, is closed to 1 2 3 1.
    line.pop_back();
    std::rotate(line.begin(), std::min_element(line.begin(), line.end()), line.end());
    Line turned(line.rbegin(), line.rend());
    std::rotate(turned.begin(), std::min_element(turned.begin(), turned.end()), turned.end());
    line = std::min(line, turned);
    line.push_back(line.front());
    return line;
  }
  // An open line has fixed ends, so only its two directions need comparing.
  return std::min(line, Line(line.rbegin(), line.rend()));
}

std::vector<Line> CanonicalLines(const Polylines& lines) {
  std::vector<Line> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Line line;
    for (const Px& p : lines[i]) line.push_back({p.x, p.y});
    out.push_back(Canonical(std::move(line)));
  }
  // Sorted because the order in which lines are found is no part of the result.
  std::sort(out.begin(), out.end());
  return out;
}

// The lines joined the plain way, for comparison: a segment per crossed
// triangle, the segments matched by the nodes of the sides they cross.
std::vector<Line> JoinedBySides(const MeshData& mesh, const std::vector<Corners>& triangles,
                                const std::vector<double>& values, double level) {
  const auto has = [&](int32_t n) { return HasValue(values[n]); };
  using Side = std::pair<int32_t, int32_t>;
  std::vector<std::array<Side, 2>> segments;
  std::map<Side, std::vector<std::size_t>> users;
  for (const Corners& c : triangles) {
    // A triangle with a missing corner carries no segment, so lines end at its sides as they do at
    // the outline.
    if (!has(c[0]) || !has(c[1]) || !has(c[2])) continue;
    std::vector<Side> crossed;
    for (int i = 0; i < 3; ++i) {
      const int32_t a = c[i], b = c[(i + 1) % 3];
      // A corner right on the level counts as above it. Going round three corners the side of the
      // level changes twice or not at all, so a triangle has two crossed sides or none. minmax
      // gives a side the same key from both of its triangles.
      if ((values[a] >= level) != (values[b] >= level)) crossed.push_back(std::minmax(a, b));
    }
    if (crossed.size() != 2) continue;
    for (const Side& side : crossed) users[side].push_back(segments.size());
    segments.push_back({crossed[0], crossed[1]});
  }
  const auto point = [&](Side side) {
    const auto [a, b] = side;
    // The ends lie on different sides of the level, so the divisor is not zero. Values 4 and 8 at
    // level 5 give t = 0.25. The ordered key makes both triangles compute the identical point.
    const double t = (level - values[a]) / (values[b] - values[a]);
    return std::make_pair(mesh.x[a] + (mesh.x[b] - mesh.x[a]) * t,
                          mesh.y[a] + (mesh.y[b] - mesh.y[a]) * t);
  };
  std::vector<bool> used(segments.size(), false);
  std::vector<Line> lines;
  // Walks from segment to segment through the side they share, marking each as used. It stops at a
  // side with no unused segment: the outline, a gap, or, for a ring, the side it began on, whose
  // point is then added again and closes the line.
  const auto follow = [&](std::size_t s, Side from, Line& line) {
    for (;;) {
      used[s] = true;
      const Side to = segments[s][0] == from ? segments[s][1] : segments[s][0];
      line.push_back(point(to));
      const std::vector<std::size_t>& next = users[to];
      const auto other =
          std::find_if(next.begin(), next.end(), [&](std::size_t n) { return !used[n]; });
      if (other == next.end()) return;
      s = *other, from = to;
    }
  };
  // Open lines first, each from an end, then the rings that are left. A line begun in its middle
  // would be followed one way only and come out in two parts.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t s = 0; s < segments.size(); ++s) {
      if (used[s]) continue;
      // A side used by one segment is a free end; -1 means that neither side of this segment is
      // one.
      const int open = users[segments[s][0]].size() == 1   ? 0
                       : users[segments[s][1]].size() == 1 ? 1
                                                           : -1;
      if (pass == 0 && open < 0) continue;
      const Side start = segments[s][std::max(open, 0)];
      Line line{point(start)};
      follow(s, start, line);
      lines.push_back(Canonical(std::move(line)));
    }
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A tangle of lines on a small mesh with a hole in it and nodes without a
// value: the lines end at the outline, at the hole and at the missing values.
TEST(ContourTracerTest, LinesFollowedThroughNeighboursAreTheLinesJoinedBySides) {
  const testing::GridMesh grid = testing::MakeGridMesh(14, 11, 10.0);
  MeshData mesh;
  mesh.x = grid.x, mesh.y = grid.y;
  std::vector<Corners> triangles;
  for (std::size_t t = 0; t < grid.first.size(); ++t) {
    if (t % 23 == 7 || t % 41 == 3) continue;  // holes in the mesh
    triangles.push_back({grid.first[t], grid.second[t], grid.third[t]});
  }
  std::vector<double> values;
  uint32_t random = 99;
  for (std::size_t n = 0; n < mesh.x.size(); ++n) {
    // Unsigned arithmetic wraps, so the sequence is the same on every run. The upper 16 bits scale
    // to values from 0 up to but not including 10, a range that holds all the levels below.
    random = random * 1664525u + 1013904223u;
    values.push_back(static_cast<double>(random >> 16) / 65536.0 * 10.0);
  }
  // Exactly 1e30 already counts as no value, since HasValue asks for less; NaN fails the same
  // comparison.
  values[20] = values[61] = 1e30;
  values[90] = NAN;
  values[33] = 5.0;  // a corner right on a level
  const std::vector<int32_t> neighbours = TriangleNeighbours(triangles);
  const std::vector<double> levels{1, 2.5, 4, 5, 6, 7.5, 9};
  ContourTracer tracer(mesh, triangles, neighbours, values, levels);
  std::size_t rings = 0, open = 0;
  for (std::size_t k : {0, 1, 2, 3, 4, 5, 6, 2, 6}) {  // back down, too
    SCOPED_TRACE(levels[k]);
    const Polylines lines = tracer.Lines(k);
    const std::vector<Line> traced = CanonicalLines(lines);
    // Doubles are compared exactly, so the tracer has to interpolate each crossing with the same
    // arithmetic, from the same end of the side, as `point` above.
    EXPECT_EQ(traced, JoinedBySides(mesh, triangles, values, levels[k]));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto line = lines[i];
      const bool ring = line.front().x == line.back().x && line.front().y == line.back().y;
      ++(ring ? rings : open);
    }
    EXPECT_EQ(CanonicalLines(ContourLines(mesh, triangles, values, levels[k])), traced);
  }
  // Guards the test itself: the mesh must really yield both kinds of line. Levels visited twice
  // count twice.
  EXPECT_GT(rings, 10u);
  EXPECT_GT(open, 10u);
  EXPECT_TRUE(tracer.Lines(levels.size()).empty());
}

// Entry 3 * t + i stands for the side of triangle t from corner i to the next, and holds the entry
// of the same side in the neighbour. In `pair`, side 1-2 is entry 1 and side 2-1 is entry 3, so
// they name each other.
TEST(TriangleNeighboursTest, SidesMeetTheirNeighboursOnceAndTheOutlineStaysAlone) {
  // Two triangles over one side, and a third on it too further on.
  const std::vector<Corners> pair{{0, 1, 2}, {2, 1, 3}};
  EXPECT_EQ(TriangleNeighbours(pair),
            (std::vector<int32_t>{kOnOutline, 3, kOnOutline, 1, kOnOutline, kOnOutline}));
  const std::vector<Corners> fan{{0, 1, 2}, {2, 1, 3}, {1, 2, 4}};
  EXPECT_EQ(TriangleNeighbours(fan)[1], kTangled);
  EXPECT_EQ(TriangleNeighbours(fan)[6], kTangled);
  // On a grid the outline is the sides of the border.
  const testing::GridMesh grid = testing::MakeGridMesh(7, 5, 1.0);
  std::vector<Corners> triangles;
  for (std::size_t t = 0; t < grid.first.size(); ++t)
    triangles.push_back({grid.first[t], grid.second[t], grid.third[t]});
  const std::vector<int32_t> across = TriangleNeighbours(triangles);
  // Seven by five nodes make 6 sides along and 4 up, each border twice: 20.
  EXPECT_EQ(std::count(across.begin(), across.end(), kOnOutline), 2 * (6 + 4));
  for (std::size_t s = 0; s < across.size(); ++s) {
    if (across[s] < 0) continue;
    EXPECT_EQ(across[across[s]], static_cast<int32_t>(s));
  }
}

TEST_F(PlaneMeshTest, BandPiecesCoverTheMeshOnceEachWithinItsBand) {
  const std::vector<double> levels{10, 12, 14, 16, 18, 20, 22, 24, 26};
  double area = 0.0;
  ForEachBandPiece(mesh, triangles, head, head, levels,
                   [&](std::size_t band, std::size_t, const std::vector<BandCorner>& polygon) {
                     for (std::size_t i = 0; i < polygon.size(); ++i) {
                       const BandCorner& a = polygon[i];
                       const BandCorner& b = polygon[(i + 1) % polygon.size()];
                       // The shoelace formula, summed with its sign over all pieces. A piece left
                       // out, drawn twice or turned the other way would change the total.
                       area += (a.x * b.y - b.x * a.y) / 2;
                       const double v = testing::PlaneHead(a.x, a.y);
                       EXPECT_GE(v, levels[band] - 1e-9);
                       EXPECT_LE(v, levels[band + 1] + 1e-9);
                       EXPECT_NEAR(a.height, v, 1e-9);
                     }
                   });
  EXPECT_NEAR(std::abs(area), 500.0 * 400.0, 1e-6);
}

TEST_F(PlaneMeshTest, SamplerInterpolatesInsideAndGivesNothingOutside) {
  const FieldSampler sampler(mesh);
  for (Px at : {Px{50, 50}, Px{123.4, 377.7}, Px{550, 450}, Px{300, 250}}) {
    EXPECT_NEAR(sampler.Sample(at, head), testing::PlaneHead(at.x, at.y), 1e-9);
  }
  EXPECT_TRUE(std::isnan(sampler.Sample({20, 250}, head)));
  EXPECT_TRUE(std::isnan(sampler.Sample({NAN, 250}, head)));
  head[0] = 1e30;  // an inactive cell leaves its triangles without values
  // One missing corner makes the whole triangle NaN. The sampler takes the values at each call, so
  // the change to `head` needs no new sampler.
  EXPECT_TRUE(std::isnan(sampler.Sample({60, 55}, head)));
}

TEST_F(PlaneMeshTest, CellSizeIsTheMedianNearestNeighbourDistance) {
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(mesh), 100.0);
  for (double& y : mesh.y) y /= 4;
  // Rows are now 25 apart and columns still 100, so the nearest node is in the next row.
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(mesh), 25.0);
  MeshData row;
  row.x = {0, 10, 10, 30, 70};  // a repeated node is no neighbour of itself
  row.y = {0, 0, 0, 0, 0};
  // The nearest distances are 10, 10, 10, 20 and 40, whose middle is 10.
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(row), 10.0);
  row.x.resize(1), row.y.resize(1);
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(row), 0.0);
}

}  // namespace
}  // namespace qevhost
