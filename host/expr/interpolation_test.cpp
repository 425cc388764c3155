// Interpolate between the points of an information layer where the old
// triangulation went wrong: points on one circle with its centre (triangles
// that overlapped gave blocks the circle's value) and points in a thin strip
// (triangles missing along the hull gave blocks the nearest point's value).
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "host/expr/site_values.h"
#include "host/geometry/convex_hull_fixture.h"
#include "host/model/layer_model.h"

namespace qevhost {
namespace {

const char* const kLayer =
    "Layer:\n{\n\tName: \"I\"\n\tUnits: \"\"\n\tType: \"Information\"\n\tVisible: No\n"
    "\tInterpretation Method: Interpolate\n\tParameter: \n\t{\n\t\tName: \"V\"\n\t\tUnits: "
    "\"\"\n\t\tValue Type: Real\n\t\tValue: \"-1\"\n\t\tParameter Type: Layer\n\t}\n}\n";

class InterpolationTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(model.CreateLayers(kLayer, 0).ok()); }
  const HostLayer& I() { return *model.Layer(model.LayerHandle("I")); }
  void AddPoint(Vertex at, double value) {
    const int32_t v = I().ParameterHandle("V");
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    ASSERT_TRUE(
        model.AddObjects(model.LayerHandle("I"), {{ObjectKind::Point, {at}, {{v, text}}, {}}})
            .ok());
  }
  double At(SiteValues& site, int32_t row, int32_t column) {
    return site.At(I(), I().ParameterHandle("V"), {row, column}, false).number();
  }

  LayerModel model;
  Grid grid;
  ObjectIndexCache cache;
};

// 64 points of value 0 on a circle of radius 45 about (50, 50), 1 at the
// centre: inside, the value falls linearly from the centre to each chord.
TEST_F(InterpolationTest, PointsOnACircleAndItsCentreMakeAFan) {
  ASSERT_TRUE(grid.SetUniform(10, 10, 10, 10, std::nullopt).ok());
  const Vertex c{50, 50};
  const double r = 45, step = 2 * M_PI / 64;
  for (int k = 0; k < 64; ++k)
    AddPoint({c.x + r * std::cos(k * step), c.y + r * std::sin(k * step)}, 0);
  AddPoint(c, 1);
  SiteValues site(cache, model, grid);
  for (int32_t row = 1; row <= 10; ++row)
    for (int32_t column = 1; column <= 10; ++column) {
      const Vertex q{column * 10.0 - 5, row * 10.0 - 5};
      const double angle = std::atan2(q.y - c.y, q.x - c.x),
                   distance = std::hypot(q.x - c.x, q.y - c.y);
      // The chord's distance from the centre in the direction of q.
      const double within = std::fmod(angle + 2 * M_PI, step) - step / 2;
      const double chord = r * std::cos(step / 2) / std::cos(within);
      if (distance > chord - 1e-9) continue;
      EXPECT_NEAR(At(site, row, column), 1 - distance / chord, 1e-9) << row << " " << column;
    }
}

// A plane is interpolated exactly by any triangles, so every block whose
// centre lies inside the points' hull must have the plane's value.
TEST_F(InterpolationTest, APlaneIsKeptAcrossAThinStrip) {
  ASSERT_TRUE(grid.SetUniform(4, 400, 2.5, 0.25, std::nullopt).ok());
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(0, 1000), y(0, 1);
  std::vector<Vertex> points;
  for (int k = 0; k < 300; ++k) {
    points.push_back({x(random), y(random)});
    AddPoint(points.back(), 2 * points.back().x + 3 * points.back().y);
  }
  const std::vector<Vertex> hull = ConvexHull(points);
  SiteValues site(cache, model, grid);
  int inside = 0;
  for (int32_t row = 1; row <= 4; ++row)
    for (int32_t column = 1; column <= 400; ++column) {
      const Vertex q{column * 2.5 - 1.25, row * 0.25 - 0.125};
      bool held = true;
      for (std::size_t i = 0; i < hull.size(); ++i)
        held = held && Orientation(hull[i], hull[(i + 1) % hull.size()], q) > 1e-9;
      if (!held) continue;
      ++inside;
      EXPECT_NEAR(At(site, row, column), 2 * q.x + 3 * q.y, 1e-6) << row << " " << column;
    }
  EXPECT_GT(inside, 1000);
}

}  // namespace
}  // namespace qevhost
