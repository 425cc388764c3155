// A chart of a maps layer as its chart text describes it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qevhost {

enum class ChartKind { Contours, ColorMap, Surface3D, Arrows, CrossSection };

// The words before " Chart:" in the block header: "Contours", "Color Map",
// "3D", "Arrows", "CrossSection".
std::string_view ChartKindName(ChartKind kind);

struct ChartPoint {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const ChartPoint&) const = default;
};

struct Chart {
  ChartKind kind = ChartKind::Contours;
  std::string sourceLayer;
  ChartPoint origin;
  ChartPoint extent;
  std::string value;
  std::string xValue;
  std::string yValue;
  std::string colorValue;
  std::string headTitle;
  std::vector<std::string> parameters;  // cross section: one per data set
  std::vector<ChartPoint> polygon;      // cross section: its vertices
  bool hasMatrix = false;
  std::array<double, 16> matrix{};  // row by row, Cell11 first

  bool showLegend = false;
  bool drawAxes = false;
  bool keepRatio = false;
  bool showColor = false;
  bool addShading = false;
  bool useColor = false;
  bool showHeadTitle = false;
  bool overlaySourceData = false;

  // The block as it was given, from its header line to its closing brace
  // and line end; saved files keep it so that nothing the reader skipped is lost.
  std::string text;

  bool operator==(const Chart&) const = default;
};

// A chart text holding the given charts: "*" and each block after a line end.
std::string ChartText(const std::vector<Chart>& charts);

}  // namespace qevhost
