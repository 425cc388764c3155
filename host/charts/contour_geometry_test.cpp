#include "host/charts/contour_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/charts/chart_model_fixture.h"
#include "host/charts/field_mesh.h"

namespace qevhost {
namespace {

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
  EXPECT_TRUE(ContourLines(mesh, triangles, head, 30.0).empty());
}

TEST_F(PlaneMeshTest, BandPiecesCoverTheMeshOnceEachWithinItsBand) {
  const std::vector<double> levels{10, 12, 14, 16, 18, 20, 22, 24, 26};
  double area = 0.0;
  ForEachBandPiece(mesh, triangles, head, head, levels,
                   [&](std::size_t band, std::size_t, const std::vector<BandCorner>& polygon) {
                     for (std::size_t i = 0; i < polygon.size(); ++i) {
                       const BandCorner& a = polygon[i];
                       const BandCorner& b = polygon[(i + 1) % polygon.size()];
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
  EXPECT_TRUE(std::isnan(sampler.Sample({60, 55}, head)));
}

TEST_F(PlaneMeshTest, CellSizeIsTheMedianNearestNeighbourDistance) {
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(mesh), 100.0);
  for (double& y : mesh.y) y /= 4;
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(mesh), 25.0);
  MeshData row;
  row.x = {0, 10, 10, 30, 70};  // a repeated node is no neighbour of itself
  row.y = {0, 0, 0, 0, 0};
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(row), 10.0);
  row.x.resize(1), row.y.resize(1);
  EXPECT_DOUBLE_EQ(MedianNeighbourDistance(row), 0.0);
}

}  // namespace
}  // namespace qevhost
