// Charts of a 1000 x 1000 node mesh: the time to draw each kind, the size of
// its SVG against the goal, the time rsvg-convert takes to make a PNG of it
// and the time a headless Chromium takes to show it and save a screenshot,
// where those programs are present (scripts/setup --bench installs Chromium).
// The pictures and screenshots are left in the output folder (argument 1,
// default build/chart_bench) to be looked at.
//   chart_bench [FOLDER [KIND ...]]   KIND: color-map surface contours arrows
//                                     big (every kind at 2000 x 2000, or
//                                     those named beside it)
//                                     (only those, e.g. to profile one)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_clock.h"
#include "host/charts/render_charts.h"
#include "platform/system/quoting.h"

namespace {

using qevbench::Clock;
using qevbench::Seconds;

using qevhost::Chart;
using qevhost::ChartKind;
using qevhost::MeshData;

constexpr int kSide = 1000;
constexpr int kBigSide = 2000;
constexpr double kGoalSeconds = 0.5;  // to write any kind, at 1000 x 1000 and at 2000 x 2000
constexpr double kGoalMegabytes = 0.3;
constexpr double kGoalPngSeconds = 0.15;
constexpr double kGoalShowSeconds = 2.0;

// A smooth mound and valley with a little noise, so that contours wander;
// `noise` 1 is noise alone, a contour tangle in every cell.
MeshData MakeMesh(int side = kSide, double noise = 0.05) {
  MeshData mesh;
  const std::size_t nodes = static_cast<std::size_t>(side) * side;
  mesh.x.reserve(nodes);
  mesh.y.reserve(nodes);
  std::vector<double> head, vx, vy;
  uint32_t random = 12345;
  for (int j = 0; j < side; ++j) {
    for (int i = 0; i < side; ++i) {
      const double x = 10.0 * i + 5, y = 10.0 * j + 5;
      mesh.x.push_back(x);
      mesh.y.push_back(y);
      random = random * 1664525u + 1013904223u;
      const double jitter = static_cast<double>(random >> 8) / 16777216.0 - 0.5;
      head.push_back(noise >= 1.0 ? jitter * 100
                                  : 20 * std::sin(x / 1800) * std::cos(y / 2300) + 0.002 * x +
                                        jitter * noise);
      vx.push_back(std::cos(y / 1500) + 0.3);
      vy.push_back(std::sin(x / 1700));
      const int n = j * side + i;
      if (j < side - 1 && i < side - 1) {
        mesh.first.push_back(n), mesh.second.push_back(n + 1), mesh.third.push_back(n + side);
      }
      if (j > 0 && i > 0) {
        mesh.first.push_back(n), mesh.second.push_back(n - 1), mesh.third.push_back(n - side);
      }
    }
  }
  mesh.sets.push_back({"Head", std::move(head)});
  mesh.sets.push_back({"Vx", std::move(vx)});
  mesh.sets.push_back({"Vy", std::move(vy)});
  return mesh;
}

Chart MakeChart(ChartKind kind) {
  Chart chart;
  chart.kind = kind;
  chart.value = "Head";
  chart.colorValue = "Head";
  chart.xValue = "Vx";
  chart.yValue = "Vy";
  chart.origin = {30, 20};
  chart.extent = {540, 450};
  chart.showLegend = chart.drawAxes = chart.keepRatio = true;
  chart.showColor = chart.addShading = chart.useColor = true;
  chart.overlaySourceData = true;
  return chart;
}

// Seconds the command took, or a negative number when it failed.
double TimedRun(const std::string& command) {
  const auto start = Clock::now();
  const int status = std::system(command.c_str());
  return status == 0 ? Seconds(start) : -1.0;
}

// Chromium without a display showing the picture at its own size and saving
// what it shows as `png`; its sandbox refuses to start as root.
std::string ChromiumCommand(const std::filesystem::path& svg, const std::filesystem::path& png) {
  const std::string sandbox = geteuid() == 0 ? " --no-sandbox" : "";
  return "timeout 120 chromium --headless --disable-gpu" + sandbox +
         " --hide-scrollbars --window-size=800,600 --screenshot=" +
         qev::QuotedForSh(std::filesystem::absolute(png).string()) + " " +
         qev::QuotedForSh("file://" + std::filesystem::absolute(svg).string()) + " >/dev/null 2>&1";
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "build/chart_bench";
  std::filesystem::create_directories(folder);
  const MeshData mesh = MakeMesh();
  const bool rsvg = std::system("command -v rsvg-convert >/dev/null 2>&1") == 0;
  const bool chromium = std::system("command -v chromium >/dev/null 2>&1") == 0;
  std::printf(
      "%d x %d nodes, %zu triangles; goals: < %.2f s, < %.2f MB, PNG < %.2f s, shown < %.1f s\n",
      kSide, kSide, mesh.first.size(), kGoalSeconds, kGoalMegabytes, kGoalPngSeconds,
      kGoalShowSeconds);
  if (!rsvg) std::printf("rsvg-convert is not installed: no PNG times\n");
  if (chromium) {
    // What Chromium takes to start and show a blank page, part of every time below.
    const std::filesystem::path blank = folder / "blank.svg";
    std::ofstream(blank, std::ios::binary)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\"/>\n";
    const double start = TimedRun(ChromiumCommand(blank, folder / "blank-shown.png"));
    if (start < 0)
      std::printf("chromium failed on a blank page\n");
    else
      std::printf("chromium shows a blank page in %.3f s (part of each shown time)\n", start);
  } else {
    std::printf("chromium is not installed (scripts/setup --bench installs it): no shown times\n");
  }
  const struct {
    ChartKind kind;
    const char* name;
  } kinds[] = {{ChartKind::ColorMap, "color-map"},
               {ChartKind::Surface3D, "surface"},
               {ChartKind::Contours, "contours"},
               {ChartKind::Arrows, "arrows"}};
  const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
  const auto wanted = [&](std::string_view name) {
    return only.empty() || std::find(only.begin(), only.end(), name) != only.end();
  };
  const bool big = std::find(only.begin(), only.end(), "big") != only.end();
  const bool bigOnly = big && only.size() > 1;
  for (const auto& [kind, name] : kinds) {
    if (bigOnly || !wanted(name)) continue;
    const Chart chart = MakeChart(kind);
    const auto start = Clock::now();
    const qevhost::ChartPicture picture = qevhost::DrawChart(chart, mesh);
    const double seconds = Seconds(start);
    if (!picture.ok()) {
      std::printf("%-10s not drawn: %s\n", name, picture.error.c_str());
      continue;
    }
    const std::filesystem::path svg = folder / (std::string(name) + ".svg");
    std::ofstream(svg, std::ios::binary) << picture.value;
    const double megabytes = static_cast<double>(picture.value.size()) / 1e6;
    std::printf("%-10s write %6.3f s (%4.2fx goal)  size %7.3f MB (%4.2fx goal)", name, seconds,
                seconds / kGoalSeconds, megabytes, megabytes / kGoalMegabytes);
    if (rsvg) {
      const std::filesystem::path png = folder / (std::string(name) + ".png");
      const double png_seconds = TimedRun("rsvg-convert -o " + qev::QuotedForSh(png.string()) +
                                          " " + qev::QuotedForSh(svg.string()) + " 2>/dev/null");
      if (png_seconds >= 0) {
        std::printf("  png %6.3f s (%4.2fx goal)", png_seconds, png_seconds / kGoalPngSeconds);
      } else {
        std::printf("  png refused by rsvg-convert");
      }
    }
    if (chromium) {
      const std::filesystem::path shot = folder / (std::string(name) + "-shown.png");
      std::filesystem::remove(shot);
      const double shown = TimedRun(ChromiumCommand(svg, shot));
      if (shown >= 0 && std::filesystem::exists(shot)) {
        std::printf("  shown %6.3f s (%4.2fx goal)", shown, shown / kGoalShowSeconds);
      } else {
        std::printf("  not shown by chromium");
      }
    }
    std::printf("\n");
  }
  // Every kind at 2000 x 2000: written within the same goal.
  if (only.empty() || big) {
    const MeshData bigMesh = MakeMesh(kBigSide);
    for (const auto& [kind, name] : kinds) {
      if (bigOnly && !wanted(name)) continue;
      const auto start = Clock::now();
      const std::clock_t cpuStart = std::clock();
      const qevhost::ChartPicture picture = qevhost::DrawChart(MakeChart(kind), bigMesh);
      const double seconds = Seconds(start);
      // The processor time beside it: on a shared machine the two part when others run.
      const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
      std::printf(
          "%-10s at %d x %d: write %6.3f s (%4.2fx goal, processor %5.3f s)  size %7.3f MB\n", name,
          kBigSide, kBigSide, seconds, seconds / kGoalSeconds, cpu,
          static_cast<double>(picture.value.size()) / 1e6);
      std::ofstream(folder / (std::string(name) + "-" + std::to_string(kBigSide) + ".svg"),
                    std::ios::binary)
          << picture.value;
    }
  }
  // Contours of pure noise: the time per cell should not grow with the mesh.
  if (!only.empty()) return 0;
  for (int side : {250, 500, 1000}) {
    const MeshData noisy = MakeMesh(side, 1.0);
    const auto start = Clock::now();
    const qevhost::ChartPicture picture = qevhost::DrawChart(MakeChart(ChartKind::Contours), noisy);
    const double seconds = Seconds(start);
    std::printf("contours of noise %4d x %-4d %6.3f s, %5.3f us per cell, %7.3f MB\n", side, side,
                seconds, seconds * 1e6 / (static_cast<double>(side) * side),
                static_cast<double>(picture.value.size()) / 1e6);
    std::ofstream(folder / ("contours-noise-" + std::to_string(side) + ".svg"), std::ios::binary)
        << picture.value;
  }
  return 0;
}
