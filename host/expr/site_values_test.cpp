// What layers with objects give at blocks, worked out by hand on a 4 x 4
// grid of 10-unit blocks (row 1 at y 0..10): the nearest object, the count
// that skips missing values, and the domain that makes blocks inactive.
#include "host/expr/site_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/model/layer_model.h"

namespace qevhost {
namespace {

std::string Layer(const std::string& name, const std::string& type, const std::string& method,
                  const std::string& value) {
  return "Layer:\n{\n\tName: \"" + name + "\"\n\tUnits: \"\"\n\tType: \"" + type +
         "\"\n\tVisible: No\n\tInterpretation Method: " + method +
         "\n\tParameter: \n\t{\n\t\tName: \"V\"\n\t\tUnits: \"\"\n\t\tValue Type: Real\n\t\tValue: "
         "\"" +
         value + "\"\n\t\tParameter Type: Layer\n\t}\n}\n";
}

class SiteValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(model
                    .CreateLayers(Layer("D", "Domain", "Nearest", "0") +
                                      Layer("N", "Information", "Nearest", "-1") +
                                      Layer("C", "Information", "Exact", "$N/A"),
                                  0)
                    .ok());
    ASSERT_TRUE(grid.SetUniform(4, 4, 10, 10, std::nullopt).ok());
  }
  const HostLayer& L(const char* name) { return *model.Layer(model.LayerHandle(name)); }
  int32_t V(const char* name) { return L(name).ParameterHandle("V"); }
  void Add(const char* layer, SiteObject object) {
    ASSERT_TRUE(model.AddObjects(model.LayerHandle(layer), {std::move(object)}).ok());
  }
  std::string Row(SiteValues& site, const char* layer, int32_t row) {
    std::string out;
    for (int32_t c = 1; c <= 4; ++c)
      out += (c > 1 ? " " : "") + FormatValue(site.At(L(layer), V(layer), {row, c}, false));
    return out;
  }

  LayerModel model;
  Grid grid;
  ObjectIndexCache cache;
};

TEST_F(SiteValuesTest, NearestObjectInsidePolygonsAndBetweenPoints) {
  SiteValues empty(cache, model, grid);
  EXPECT_EQ(Row(empty, "N", 1), "-1 -1 -1 -1");  // no objects: the layer's value
  Add("N", {ObjectKind::Point, {{5, 5}}, {{V("N"), "1"}}, {}});
  Add("N", {ObjectKind::Point, {{35, 5}}, {{V("N"), "2"}}, {}});
  Add("N", {ObjectKind::Polygon, {{0, 20}, {40, 20}, {40, 40}, {0, 40}}, {{V("N"), "3"}}, {}});
  SiteValues site(cache, model, grid);
  // Row 1 centres (5|15|25|35, 5): the points at 0 and 10 and the polygon at
  // 15; at x = 15 point 1 (10) beats point 2 (20) and the polygon (15).
  EXPECT_EQ(Row(site, "N", 1), "1 1 2 2");
  // Row 2 centres at y = 15 are 5 from the polygon, 10 from the points.
  EXPECT_EQ(Row(site, "N", 2), "3 3 3 3");
  EXPECT_EQ(Row(site, "N", 4), "3 3 3 3");
}

TEST_F(SiteValuesTest, ExactTakesTheLastDrawnOfThePolygonsAndTheLinesAndPointsAtTheBlock) {
  Add("C", {ObjectKind::Polygon, {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{V("C"), "1"}}, {}});
  Add("C", {ObjectKind::Line, {{5, 5}, {35, 5}}, {{V("C"), "2"}}, {}});
  Add("C", {ObjectKind::Polygon, {{10, 0}, {40, 0}, {40, 10}, {10, 10}}, {{V("C"), "3"}}, {}});
  Add("C", {ObjectKind::Point, {{15, 15}}, {{V("C"), "4"}}, {}});
  SiteValues site(cache, model, grid);
  // Row 1: the line drawn after polygon 1, polygon 3 after the line.
  EXPECT_EQ(Row(site, "C", 1), "2 3 3 3");
  // Row 2: polygon 1, the point drawn after it, then no object: the layer's.
  EXPECT_EQ(Row(site, "C", 2), "1 4 $N/A $N/A");
  // A polygon's outline on the block's edge gives it nothing.
  EXPECT_EQ(Row(site, "C", 3), "$N/A $N/A $N/A $N/A");
}

TEST_F(SiteValuesTest, NthObjectCountsEveryObjectAtTheBlockInDrawingOrder) {
  Add("C", {ObjectKind::Point, {{5, 5}}, {{V("C"), "1"}}, {}});
  Add("C", {ObjectKind::Polygon, {{0, 0}, {20, 0}, {20, 20}, {0, 20}}, {{V("C"), "2"}}, {}});
  Add("C", {ObjectKind::Point, {{6, 6}}, {}, {}});  // the layer's $N/A, still a point there
  Add("C", {ObjectKind::Point, {{7, 7}}, {{V("C"), "4"}}, {}});
  SiteValues site(cache, model, grid);
  const ObjectKindMask points = 1, outlines = 4, held = 8;
  struct Case {
    ObjectKindMask kinds;
    int32_t n;
    const char* value;
  };
  for (const Case& c :
       {Case{points, 1, "1"}, Case{points, 2, "$N/A"}, Case{points, 3, "4"},
        Case{points, 4, "$N/A"}, Case{points, 0, "$N/A"}, Case{points | held, 2, "2"},
        Case{points | outlines | held, 3, "$N/A"}, Case{points | outlines | held, 4, "4"}})
    EXPECT_EQ(FormatValue(site.Nth(L("C"), V("C"), c.n, c.kinds, {1, 1})), c.value)
        << c.kinds << " " << c.n;
  EXPECT_EQ(site.Most(L("C"), 0, points), 3);
  EXPECT_EQ(site.Most(L("C"), V("C"), points), 2);  // as Count counts, $N/A left out
  EXPECT_EQ(site.Most(L("C"), 0, outlines), 1);
}

TEST_F(SiteValuesTest, ALineCountsItsLengthOnceInAllAlongGridLinesToo) {
  struct Case {
    const char* what;
    std::vector<Vertex> line;
    double length;
    std::vector<double> row1, row2;  // the length in each block of rows 1 and 2
  };
  const Case cases[] = {
      {"inside row 1", {{5, 5}, {35, 5}}, 30, {5, 10, 10, 5}, {0, 0, 0, 0}},
      {"on the line between rows 1 and 2",
       {{5, 10}, {35, 10}},
       30,
       {2.5, 5, 5, 2.5},
       {2.5, 5, 5, 2.5}},
      {"on the grid's edge", {{0, 0}, {40, 0}}, 40, {10, 10, 10, 10}, {0, 0, 0, 0}},
      {"up the line between columns 2 and 3", {{20, 0}, {20, 20}}, 20, {0, 5, 5, 0}, {0, 5, 5, 0}},
      {"through the corners",
       {{0, 0}, {20, 20}},
       20 * std::sqrt(2.0),
       {10 * std::sqrt(2.0), 0, 0, 0},
       {0, 10 * std::sqrt(2.0), 0, 0}},
  };
  for (const Case& c : cases) {
    Add("C", {ObjectKind::Line, c.line, {}, {}});
    SiteValues site(cache, model, grid);
    double sum = 0.0;
    for (int32_t row = 1; row <= 4; ++row)
      for (int32_t column = 1; column <= 4; ++column) {
        const double length = site.Measure(L("C"), 0, ObjectKind::Line, {row, column});
        sum += length;
        if (row <= 2) {
          const auto& want = row == 1 ? c.row1 : c.row2;
          EXPECT_NEAR(length, want[static_cast<std::size_t>(column - 1)], 1e-12)
              << c.what << " at " << row << "," << column;
        }
      }
    EXPECT_NEAR(sum, c.length, 1e-12) << c.what;
    ASSERT_TRUE(model.DeleteObject(model.LayerHandle("C"), 1).ok());
  }
}

TEST_F(SiteValuesTest, CountSkipsObjectsWithoutAValueAndTheDomainDecidesActivity) {
  SiteValues before(cache, model, grid);
  EXPECT_TRUE(before.Active({4, 4}));  // no domain polygon: every block is active
  Add("D", {ObjectKind::Line, {{0, 0}, {40, 40}}, {}, {}});
  SiteValues lineOnly(cache, model, grid);
  EXPECT_TRUE(lineOnly.Active({4, 1}));  // a domain line outlines nothing
  Add("D", {ObjectKind::Polygon, {{0, 0}, {20, 0}, {20, 40}, {0, 40}}, {}, {}});
  Add("C", {ObjectKind::Point, {{15, 15}}, {}, {}});  // V: the layer's $N/A
  Add("C", {ObjectKind::Point, {{16, 16}}, {{V("C"), "4"}}, {}});
  Add("C", {ObjectKind::Line, {{0, 12}, {40, 12}}, {{V("C"), "5"}}, {}});
  SiteValues site(cache, model, grid);
  EXPECT_TRUE(site.Active({3, 2}));
  EXPECT_FALSE(site.Active({3, 3}));
  const ObjectKindMask points = 1, lines = 2, all = ~ObjectKindMask{0};
  EXPECT_EQ(site.Count(L("C"), 0, points, {2, 2}), 2);
  EXPECT_EQ(site.Count(L("C"), V("C"), points, {2, 2}), 1);
  EXPECT_EQ(site.Count(L("C"), V("C"), all, {2, 2}), 2);
  EXPECT_EQ(site.Count(L("C"), 0, lines, {2, 4}), 1);
  EXPECT_EQ(site.Count(L("C"), 0, all, {1, 1}), 0);
  // Exact: the last-drawn point or line touching the block.
  EXPECT_EQ(FormatValue(site.At(L("C"), V("C"), {2, 2}, false)), "5");
  EXPECT_EQ(FormatValue(site.At(L("C"), V("C"), {1, 1}, false)), "$N/A");

  // A run of a row gives what the blocks give one by one, off the grid too.
  const std::vector<int32_t> columns = {0, 1, 2, 3, 4, 5};
  RowValues out;
  for (int32_t row = 0; row <= 5; ++row) {
    for (const ObjectKindMask kinds : {points, lines, all}) {
      for (const int32_t parameter : {0, V("C")}) {
        out.Reset(columns.size());
        site.CountRow(L("C"), parameter, kinds, row, columns, out);
        for (std::size_t k = 0; k < columns.size(); ++k)
          EXPECT_EQ(out.ValueAt(k).integer(),
                    site.Count(L("C"), parameter, kinds, {row, columns[k]}))
              << row << "," << columns[k];
      }
    }
    for (const char* layer : {"C", "N"}) {
      out.Reset(columns.size());
      site.AtRow(L(layer), V(layer), row, columns, out);
      for (std::size_t k = 0; k < columns.size(); ++k)
        EXPECT_EQ(FormatValue(out.ValueAt(k)),
                  FormatValue(site.At(L(layer), V(layer), {row, columns[k]}, false)))
            << layer << " " << row << "," << columns[k];
    }
  }
}

// Parameters whose values sit on the same vertices share one triangulation
// of them, each with its own values; one that lacks a vertex has its own.
TEST_F(SiteValuesTest, InterpolationSharesTheTrianglesOfTheSameVerticesOnly) {
  const std::string parameter =
      "\tParameter: \n\t{\n\t\tName: \"P\"\n\t\tUnits: \"\"\n\t\tValue "
      "Type: Real\n\t\tValue: \"$N/A\"\n\t\tParameter Type: Layer\n\t}\n";
  std::string text = Layer("I", "Information", "Interpolate", "$N/A");
  for (const char* name : {"W", "X"}) {
    std::string more = parameter;
    more.replace(more.find("\"P\""), 3, std::string("\"") + name + "\"");
    text.insert(text.rfind('}'), more);
  }
  ASSERT_TRUE(model.CreateLayers(text, 0).ok());
  const auto handle = [&](const char* name) { return L("I").ParameterHandle(name); };
  // V = x and W = y inside the triangle of the grid's corners (0,0), (40,0)
  // and (0,40); X has no value at (0,40), so only the nearest of two points.
  Add("I", {ObjectKind::Point,
            {{0, 0}},
            {{handle("V"), "0"}, {handle("W"), "0"}, {handle("X"), "1"}},
            {}});
  Add("I", {ObjectKind::Point,
            {{40, 0}},
            {{handle("V"), "40"}, {handle("W"), "0"}, {handle("X"), "2"}},
            {}});
  Add("I", {ObjectKind::Point, {{0, 40}}, {{handle("V"), "0"}, {handle("W"), "40"}}, {}});
  SiteValues site(cache, model, grid);
  const auto at = [&](const char* name, int32_t row, int32_t column) {
    const Value v = site.At(L("I"), handle(name), {row, column}, false);
    return v.isNumber() ? v.number() : -999.0;
  };
  struct Case {
    int32_t row, column;
    double v, w, x;
  } const cases[] = {
      {1, 2, 15, 5, 1}, {1, 3, 25, 5, 2}, {2, 2, 15, 15, 1},
      {3, 1, 5, 25, 1}, {2, 4, 40, 0, 2},  // outside the triangle: the nearest point, (40,0)
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(at("V", c.row, c.column), c.v, 1e-9) << c.row << "," << c.column;
    EXPECT_NEAR(at("W", c.row, c.column), c.w, 1e-9) << c.row << "," << c.column;
    EXPECT_EQ(at("X", c.row, c.column), c.x) << c.row << "," << c.column;
  }
}

}  // namespace
}  // namespace qevhost
