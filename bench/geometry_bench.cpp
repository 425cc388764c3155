// The site geometry on hostile inputs of a million: each figure is one run's
// time against the goal of 2 s, so that no input of that size can keep a
// command running for minutes.
//   geometry_bench [COUNT]   default 1000000
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "host/expr/triangulation.h"

namespace {

using qevbench::Clock;
using qevbench::Seconds;
using qevhost::Vertex;

// Only a label depends on this: a slower run is printed with ", OVER", while the program still
// returns 0.
constexpr double kGoalSeconds = 2.0;

// Times the whole of `run`, so the cost of making its result string counts as well. The run is
// over before this returns, which lets callers capture `points` by reference and then clear it for
// the next case.
void Report(const std::string& what, const std::function<std::string()>& run) {
  const auto start = Clock::now();
  const std::string result = run();
  const double seconds = Seconds(start);
  std::printf("%-52s %7.3f s  (goal %.0f s%s)  %s\n", what.c_str(), seconds, kGoalSeconds,
              seconds > kGoalSeconds ? ", OVER" : "", result.c_str());
}

std::string Triangles(const std::vector<Vertex>& points) {
  return std::to_string(qevhost::Triangulate(points).size()) + " triangles";
}

void TriangulationTimes(int n) {
  // A fixed seed gives the same points for the same count, so runs can be compared.
  std::mt19937 random(1);
  std::uniform_real_distribution<double> at(0.0, 1.0);
  std::vector<Vertex> points;
  for (int k = 0; k < n; ++k) points.push_back({5e5 + 1e4 * at(random), 6e6 + 1e4 * at(random)});
  Report("triangulation: random points", [&] { return Triangles(points); });
  points.clear();
  // All points share one circumcircle up to rounding, so the choice of diagonals is a near tie
  // everywhere.
  for (int k = 0; k < n; ++k)
    points.push_back({1000 * std::cos(2 * M_PI * k / n), 1000 * std::sin(2 * M_PI * k / n)});
  Report("triangulation: points on one circle", [&] { return Triangles(points); });
  points.clear();
  for (int k = 0; k < n; ++k) points.push_back({0.37 * k, 1.0 + 0.11 * k});
  Report("triangulation: a straight line of vertices", [&] { return Triangles(points); });
  points.clear();
  // k % 2 alternates y between 0 and 0.3: (0, 0), (0.5, 0.3), (1, 0), so the points lie on two
  // parallel rows.
  for (int k = 0; k < n; ++k) points.push_back({0.5 * k, 0.3 * (k % 2)});
  Report("triangulation: a zigzag line of vertices", [&] { return Triangles(points); });
  points.clear();
  // Truncated, so the lattice has at most n points: 1000000 gives 1000 x 1000, but 10 gives 3 x 3.
  const int side = static_cast<int>(std::sqrt(n));
  for (int j = 0; j < side; ++j)
    for (int i = 0; i < side; ++i) points.push_back({10.0 * i, 10.0 * j});
  Report("triangulation: a square lattice", [&] { return Triangles(points); });
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 1000000;
  std::printf("%d items each\n", n);
  TriangulationTimes(n);
  return 0;
}
