// Site data of hostile sizes: the geometry, the map and the import on inputs
// of a million (or the count given). Each figure is one run's time against
// the goal of 2 s, so that no input of that size keeps a command running for
// minutes.
//   site_input_bench [COUNT [CASE [MAP.svg]]]   COUNT default 1000000; CASE one
//   of triangulation, crossing, nearest, map, import (default: all); the
//   map's picture is kept in MAP.svg when given, to look at
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_clock.h"
#include "host/charts/model_map.h"
#include "host/geometry/nearest_search.h"
#include "host/geometry/plane_geometry.h"
#include "host/geometry/triangulation.h"
#include "host/model/layer_model.h"
#include "host/model/site_import.h"

namespace {

using qevbench::Clock;
using qevbench::Seconds;
using qevhost::Vertex;

constexpr double kGoalSeconds = 2.0;
const char* const kWellsLayer =
    "Layer:\n{\n\tName: \"Wells\"\n\tUnits: \"\"\n\tType: \"Information\"\n\tVisible: No\n"
    "\tInterpretation Method: Exact\n}\n";

void Report(const std::string& what, const std::function<std::string()>& run) {
  const auto start = Clock::now();
  const std::string result = run();
  const double seconds = Seconds(start);
  std::printf("%-60s %7.3f s  (goal %.0f s%s)  %s\n", what.c_str(), seconds, kGoalSeconds,
              seconds > kGoalSeconds ? ", OVER" : "", result.c_str());
}

std::string Triangles(const std::vector<Vertex>& points) {
  return std::to_string(qevhost::DelaunayTriangles(points).size()) + " triangles";
}

void TriangulationTimes(int n) {
  std::mt19937 random(1);
  std::uniform_real_distribution<double> at(0.0, 1.0);
  std::vector<Vertex> points;
  for (int k = 0; k < n; ++k) points.push_back({5e5 + 1e4 * at(random), 6e6 + 1e4 * at(random)});
  Report("triangulation: random points", [&] { return Triangles(points); });
  points.clear();
  for (int k = 0; k < n; ++k)
    points.push_back({1000 * std::cos(2 * M_PI * k / n), 1000 * std::sin(2 * M_PI * k / n)});
  Report("triangulation: points on one circle", [&] { return Triangles(points); });
  points.clear();
  for (int k = 0; k < n; ++k) points.push_back({0.37 * k, 1.0 + 0.11 * k});
  Report("triangulation: a straight line of vertices", [&] { return Triangles(points); });
  points.clear();
  for (int k = 0; k < n; ++k) points.push_back({0.5 * k, 0.3 * (k % 2)});
  Report("triangulation: a zigzag line of vertices", [&] { return Triangles(points); });
  points.clear();
  const int side = static_cast<int>(std::sqrt(n));
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) points.push_back({10.0 * i, 10.0 * j});
  Report("triangulation: a square lattice", [&] { return Triangles(points); });
}

std::string Crossing(const std::vector<Vertex>& outline) {
  return qevhost::OutlineCrossesItself(outline) ? "crosses itself" : "simple";
}

// A thin strip (out along y = 0, back along y = 1) and a zigzag whose teeth
// all span the same x, closed by a straight edge.
void CrossingTimes(int n) {
  std::vector<Vertex> strip, zigzag;
  for (int k = 0; k < n / 2; ++k) strip.push_back({double(k), 0});
  for (int k = n / 2 - 1; k >= 0; --k) strip.push_back({k + 0.5, 1});
  for (int k = 0; k < n - 2; ++k) zigzag.push_back({double(k % 2), double(k)});
  zigzag.push_back({-1, double(n)});
  zigzag.push_back({-1, 0});
  Report("self-crossing check: a strip", [&] { return Crossing(strip); });
  Report("self-crossing check: a zigzag", [&] { return Crossing(zigzag); });
  zigzag[static_cast<std::size_t>(n / 2)].x = -2;
  Report("self-crossing check: a zigzag crossed in the middle", [&] { return Crossing(zigzag); });
}

// A million queries (the blocks of a 1000 x 1000 grid, row by row) over
// points spread on the grid, with one stray point far away.
void NearestTimes(int n) {
  for (int count : {10000, n})
    for (double stray : {0.0, 1e12, 1.8e19}) {
      std::mt19937 random(2);
      std::uniform_real_distribution<double> at(0.0, 1000.0);
      qevhost::NearestSearch search;
      for (int k = 0; k < count; ++k) {
        const Vertex v{at(random), at(random)};
        search.Add(k, v, v);
      }
      if (stray != 0) search.Add(count, {stray, stray}, {stray, stray});
      char what[96];
      std::snprintf(what, sizeof what, "nearest search: %d points, 10^6 blocks", count);
      std::string title = what;
      if (stray != 0) {
        std::snprintf(what, sizeof what, ", one at %.1e", stray);
        title += what;
      }
      Report(title, [&] {
        search.Finish();
        double sum = 0;
        for (int row = 0; row < 1000; ++row)
          for (int column = 0; column < 1000; ++column)
            sum += search.Nearest({column + 0.5, row + 0.5});
        return "checksum " + std::to_string(sum);
      });
    }
}

// The map of n labelled points on a 1000 x 1000 grid: label placement was
// once quadratic. The time includes drawing every point and label.
const char* keptMap = nullptr;

void MapTimes(int n) {
  qevhost::LayerModel model;
  if (!model.CreateLayers(kWellsLayer, 0).ok()) return;
  std::mt19937 random(3);
  std::uniform_real_distribution<double> at(0.0, 1000.0);
  std::vector<qevhost::SiteObject> objects;
  for (int k = 0; k < n; ++k)
    objects.push_back(
        {qevhost::ObjectKind::Point, {{at(random), at(random)}}, {}, "W" + std::to_string(k)});
  const int32_t handle = model.LayerHandle("Wells");
  if (!model.AddObjects(handle, std::move(objects)).ok()) return;
  qevhost::Grid grid;
  grid.SetUniform(1000, 1000, 1, 1, std::nullopt);
  qevhost::MapContents contents;
  contents.layers.push_back(model.Layer(handle));
  std::string svg;
  Report("map: labelled points, drawn with their labels", [&] {
    svg = qevhost::DrawModelMap(grid, contents);
    const std::size_t bytes = svg.size();
    if (keptMap == nullptr) std::string().swap(svg);  // freed within the time, as ever
    return std::to_string(bytes / 1000000) + " MB of SVG";
  });
  if (keptMap == nullptr) return;
  if (std::FILE* file = std::fopen(keptMap, "wb")) {
    std::fwrite(svg.data(), 1, svg.size(), file);
    std::fclose(file);
  }
}

// One GeoJSON feature with n / 5 properties of names no parameter has, each
// of them listed once as ignored.
void ImportTimes(int n) {
  qevhost::LayerModel model;
  if (!model.CreateLayers(kWellsLayer, 0).ok()) return;
  std::string text = R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{)";
  for (int k = 0; k < n / 5; ++k) text += (k > 0 ? ",\"p" : "\"p") + std::to_string(k) + "\":1";
  text += R"(},"geometry":{"type":"Point","coordinates":[1,2]}}]})";
  Report("import: " + std::to_string(n / 5) + " property names read", [&] {
    const auto imported = qevhost::ImportGeoJson(*model.Layer(model.LayerHandle("Wells")), text);
    return std::to_string(imported.ignored.size()) + " ignored";
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
  const std::string_view only = argc > 2 ? argv[2] : "";
  if (argc > 3) keptMap = argv[3];
  const struct {
    std::string_view name;
    void (*run)(int);
  } cases[] = {{"triangulation", TriangulationTimes},
               {"crossing", CrossingTimes},
               {"nearest", NearestTimes},
               {"map", MapTimes},
               {"import", ImportTimes}};
  std::printf("%d items each\n", n);
  bool ran = false;
  for (const auto& c : cases)
    if (only.empty() || only == c.name) c.run(n), ran = true;
  if (!ran) {
    std::fprintf(stderr, "no case named %.*s\n", static_cast<int>(only.size()), only.data());
    return 2;
  }
  return 0;
}
