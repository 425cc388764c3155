/*
 * Gives chart kinds their header words and joins stored chart blocks back into one chart text.
 */
#include "host/model/chart.h"

namespace qevhost {
namespace {
// Indexed by the enum's value, so the order must follow ChartKind.
constexpr std::array<std::string_view, 5> kChartKindNames = {"Contours", "Color Map", "3D",
                                                             "Arrows", "CrossSection"};
}  // namespace

std::string_view ChartKindName(ChartKind kind) {
  return kChartKindNames.at(static_cast<std::size_t>(kind));
}

std::string ChartText(const std::vector<Chart>& charts) {
  // No charts give just "*".
  std::string text = "*";
  for (const Chart& chart : charts) {
    text += '\n';
    text += chart.text;
  }
  return text;
}

}  // namespace qevhost
