/*
 * Builds the chart text of one run. `ComposeChartText` starts with the mark, then writes either
 * one cross-section block holding all names or one block per chart. `ChartCount` sets the number
 * of blocks and the raster, and `Tile` gives each block its rectangle.
 */
#include "postproc/pipeline/chart_text.h"

#include <cstring>

#include "framework/description_text.h"

namespace qev::postproc {
namespace {

constexpr char kVelocityTitleEnd[] = "Velocity";

}  // namespace

std::string ArrowsHeadTitle(const char* xName) {
  // The space before the D stays and separates the added word; a name without a D is kept whole.
  const char* cut = std::strchr(xName, 'D');
  std::string title(xName, cut != nullptr ? cut : xName + std::strlen(xName));
  return title + kVelocityTitleEnd;
}

int32_t ChartCount(int32_t kind, int32_t chosen) {
  // An odd last set has no partner and is dropped: 5 sets give 2 charts.
  return kind == Arrows ? chosen / 2 : chosen;
}

long OverlayFlag(int32_t kind, int32_t chosen) {
  // Two or three sets make a single arrows chart, so the flag is 1 for them too.
  return chosen == 1 || kind == CrossSection || (kind == Arrows && ChartCount(kind, chosen) == 1)
             ? 1
             : 0;
}

std::string ComposeChartText(int32_t kind, const char* sourceLayer, const WindowExtent& extent,
                             std::span<const char* const> names) {
  std::string text = kChartTextMark;
  const int32_t chosen = static_cast<int32_t>(names.size());
  // Handled before the chart count, since all names share one chart here.
  if (kind == CrossSection) {
    const CrossSectionPlacement section = PlaceCrossSection(extent);
    AppendCrossSectionOpening(text, sourceLayer, section.rect, section.x1, section.y1, section.x2,
                              section.y2);
    for (const char* name : names) AppendCrossSectionParameter(text, name);
    AppendCrossSectionClosing(text);
    return text;
  }
  const int32_t charts = ChartCount(kind, chosen);
  if (charts <= 0) return text;
  const ChartLayout layout = LayOutCharts(extent, charts);
  const long overlay = OverlayFlag(kind, chosen);
  for (int32_t k = 0; k < charts; ++k) {
    const ChartRect rect = layout.Tile(k);
    switch (kind) {
      case ContourMap:
        AppendContourChart(text, sourceLayer, rect, names[k], overlay);
        break;
      case ColorMap:
        AppendColorMapChart(text, sourceLayer, rect, names[k], overlay);
        break;
      case Surface3D:
        AppendSurfaceChart(text, sourceLayer, rect, names[k]);
        break;
      case Arrows:
        // Chart 1 takes names 2 and 3; the title comes from the x component.
        AppendArrowsChart(text, sourceLayer, rect, names[2 * k], names[2 * k + 1],
                          ArrowsHeadTitle(names[2 * k]).c_str(), overlay);
        break;
      default:
        // A kind outside the offered ones, such as `kNoChart`, leaves the mark alone.
        return text;
    }
  }
  return text;
}

}  // namespace qev::postproc
