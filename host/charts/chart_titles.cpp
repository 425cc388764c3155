#include "host/charts/chart_titles.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "host/charts/chart_decorations.h"
#include "host/charts/nice_scale.h"

namespace qevhost {
namespace {

// The whole number after `key` (such as "SP:") at the start of `text`,
// which then moves past it and the blank after it.
std::optional<long> TakeNumber(std::string_view& text, std::string_view key) {
  if (!text.starts_with(key)) return std::nullopt;
  text.remove_prefix(key.size());
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  if (!text.empty() && text.front() != ' ') return std::nullopt;
  if (!text.empty()) text.remove_prefix(1);
  return value;
}

// A coordinate as the axes write it: whole units for world coordinates.
std::string Coordinate(double value) {
  const double step = std::abs(value) >= 100 ? 1.0 : 0.01;
  return TickLabel(std::round(value / step) * step, step);
}

// "along row 20" for the block (counted from 1) whose positions hold `at`,
// "between rows 20 and 21" on a boundary, empty outside.
std::string BlockAt(const std::vector<double>& positions, double at, const std::string& what) {
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    const double a = std::min(positions[i], positions[i + 1]);
    const double b = std::max(positions[i], positions[i + 1]);
    // A line computed to lie on a boundary misses it by a rounding or two.
    const double near = 1e-6 * (b - a);
    if (i + 2 < positions.size() && std::abs(at - positions[i + 1]) <= near)
      return "between " + what + "s " + std::to_string(i + 1) + " and " + std::to_string(i + 2);
    if (at > a + near && at < b - near) return "along " + what + " " + std::to_string(i + 1);
  }
  return {};
}

}  // namespace

std::string ReadableTitle(std::string_view title, const ChartUnits& units) {
  std::string_view rest = title;
  const auto layer = TakeNumber(rest, "Layer:");
  const auto period = layer ? TakeNumber(rest, "SP:") : std::nullopt;
  const auto step = period ? TakeNumber(rest, "S:") : std::nullopt;
  if (!step) return std::string(title);
  // The transport listings count particle moves too: said when the set's name counts them.
  const long counter = rest.starts_with("M:") ? TakeNumber(rest, "M:").value_or(0) : 0;
  std::string what = QuantityTitle(rest, units);
  if (what == rest) {
    if (rest.starts_with("Type:")) rest.remove_prefix(5);
    if (rest.starts_with("Direction:")) {
      rest.remove_prefix(10);
      what = "Velocity along the " + std::string(rest == "COLUMN" ? "columns"
                                                 : rest == "ROW"  ? "rows"
                                                                  : rest);
    } else {
      what = std::string(rest);
    }
  }
  return what + ", layer " + std::to_string(*layer) + ", stress period " + std::to_string(*period) +
         ", time step " + std::to_string(*step) +
         (counter != 0 ? ", particle move " + std::to_string(counter) : std::string());
}

std::vector<ChartPoint> TurnedWithGrid(const std::vector<ChartPoint>& points, const Grid* grid) {
  if (grid == nullptr || !grid->angle()) return points;
  const double c = std::cos(*grid->angle()), s = std::sin(*grid->angle());
  std::vector<ChartPoint> turned;
  turned.reserve(points.size());
  for (const ChartPoint& p : points) turned.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
  return turned;
}

std::string SectionTitle(const std::vector<ChartPoint>& line, const Grid* grid,
                         const ChartUnits& units) {
  if (line.size() < 2) return "Cross section";
  const ChartPoint& a = line.front();
  const ChartPoint& b = line.back();
  const std::string unit = units.length.empty() ? std::string() : " " + units.length;
  bool alongX = true, alongY = true;
  for (const ChartPoint& p : line) alongX = alongX && p.y == a.y, alongY = alongY && p.x == a.x;
  // A turned grid's frame is no world coordinate: its section is named by
  // its row or column alone, or by its ends where the nodes are.
  const bool turned = grid != nullptr && grid->angle();
  const std::vector<ChartPoint> ends = TurnedWithGrid({a, b}, grid);
  const std::string fromTo = "Cross section from (" + Coordinate(ends[0].x) + ", " +
                             Coordinate(ends[0].y) + ") to (" + Coordinate(ends[1].x) + ", " +
                             Coordinate(ends[1].y) + ")" + unit;
  static const std::vector<double> kNone;
  const auto along = [&](const std::vector<double>& positions, double at, const char* axis,
                         const char* what) {
    const std::string where = std::string(axis) + " = " + Coordinate(at) + unit;
    const std::string block = grid != nullptr ? BlockAt(positions, at, what) : std::string();
    if (turned) return block.empty() ? fromTo : "Cross section " + block;
    return "Cross section " + (block.empty() ? "along " + where : block + " (" + where + ")");
  };
  if (alongX && !alongY) return along(grid ? grid->rowPositions() : kNone, a.y, "y", "row");
  if (alongY && !alongX) return along(grid ? grid->columnPositions() : kNone, a.x, "x", "column");
  return fromTo;
}

}  // namespace qevhost
