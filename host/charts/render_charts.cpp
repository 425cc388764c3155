/*
 * Draws the charts of a maps layer and keeps the output folder in step with them. For each chart
 * the render finds its source layer, masks the no-values of that layer's mesh, draws the SVG
 * through the function for the chart's kind and saves it under a numbered name. A chart that fails
 * adds a reason and the loop goes on, while a wrong layer or folder ends the render with an error.
 * The clean-up of older pictures comes last because it needs the full list of files written.
 */
#include "host/charts/render_charts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>

#include "host/charts/chart_kinds.h"
#include "host/charts/svg_writer.h"
#include "host/interrupt/console_interrupt.h"
#include "platform/system/atomic_save.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

std::string_view FileKind(ChartKind kind) {
  switch (kind) {
    case ChartKind::Contours:
      return "contour-map";
    case ChartKind::ColorMap:
      return "color-map";
    case ChartKind::Surface3D:
      return "3d-surface";
    case ChartKind::Arrows:
      return "arrows";
    case ChartKind::CrossSection:
      return "cross-section";
  }
  return "chart";
}

// Charts drawn in the grid's plane, which site layers can lie over.
bool IsPlanChart(ChartKind kind) {
  return kind == ChartKind::Contours || kind == ChartKind::ColorMap || kind == ChartKind::Arrows;
}

// A name this renderer gives: "chart-NN-KIND.svg".
bool IsChartPictureName(const std::string& name) {
  // The prefix, two digits, the dash and ".svg" make 13 characters, so 14 asks for at least one
  // character of kind.
  if (name.size() < 14 || name.compare(0, 6, "chart-") != 0) return false;
  if (!std::isdigit(static_cast<unsigned char>(name[6])) ||
      !std::isdigit(static_cast<unsigned char>(name[7])) || name[8] != '-')
    return false;
  return name.compare(name.size() - 4, 4, ".svg") == 0;
}

// A picture an earlier render wrote, not another file that took its name.
bool IsOwnPicture(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string start(kSvgStart.size(), '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  // A file shorter than the opening text fails the read, which makes the stream false.
  return in && start == kSvgStart;
}

// A chart skipped in this render is missing from result.files, so its picture from an earlier
// render is removed too. The paths are collected before any is deleted, because deleting during
// the walk leaves it unspecified what the iterator still visits.
void RemoveOlderPictures(const std::filesystem::path& folder, RenderedCharts& result) {
  std::error_code error;
  std::vector<std::filesystem::path> older;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& file = entry.path();
    if (!entry.is_regular_file(error) || !IsChartPictureName(file.filename().string()) ||
        !IsOwnPicture(file))
      continue;
    if (std::find(result.files.begin(), result.files.end(), file) == result.files.end())
      older.push_back(file);
  }
  // Directory order is unspecified; sorting makes the list of removed files repeatable.
  std::sort(older.begin(), older.end());
  for (const auto& file : older)
    if (std::filesystem::remove(file, error)) result.removed.push_back(file);
}

}  // namespace

ChartPicture DrawChart(const Chart& chart, const MeshData& source, PictureSize size,
                       const ChartContext& context) {
  // A request for 0 x 0 is drawn at 200 x 150, and the drawing functions get the clamped size.
  size.width = std::clamp(size.width, 200, 8000);
  size.height = std::clamp(size.height, 150, 8000);
  const ChartInput input{chart, source, size, context.units, context.grid, context.over};
  switch (chart.kind) {
    case ChartKind::Contours:
      return DrawContourMap(input);
    case ChartKind::ColorMap:
      return DrawColorMap(input);
    case ChartKind::Surface3D:
      return DrawSurface(input);
    case ChartKind::Arrows:
      return DrawArrows(input);
    case ChartKind::CrossSection:
      return DrawCrossSection(input);
  }
  return qev::Refused("is of no kind that can be drawn");
}

std::string ChartFileName(std::size_t index, ChartKind kind) {
  char number[24];
  // Two digits are a minimum: index 0 gives "01", index 9 gives "10". The buffer has room for the
  // 20 digits of a 64-bit index and the terminator.
  std::snprintf(number, sizeof number, "%02zu", index + 1);
  return "chart-" + std::string(number) + "-" + std::string(FileKind(kind)) + ".svg";
}

RenderedCharts RenderCharts(const LayerModel& model, int32_t mapsLayer,
                            const std::filesystem::path& folder, PictureSize size,
                            const NoValues& noValues, const ChartContext& context, bool force) {
  RenderedCharts result;
  const HostLayer* maps = model.Layer(mapsLayer);
  if (maps == nullptr) {
    result.error = "no layer with handle " + std::to_string(mapsLayer);
    return result;
  }
  if (maps->kind() != LayerKind::Maps) {
    result.error = qev::QuotedPlain(maps->name()) + " is not a Maps layer";
    return result;
  }
  // A folder that already exists is not an error here.
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) {
    result.error = "cannot make the folder " + folder.string() + ": " + made.message();
    return result;
  }
  const std::vector<Chart>& charts = maps->charts();
  // Keyed by layer handle, so charts that share a source share one masked mesh. A null entry
  // records that the layer needs no mask, and its own mesh is drawn.
  std::map<int32_t, std::unique_ptr<MeshData>> maskedSources;
  for (std::size_t i = 0; i < charts.size(); ++i) {
    // Returning here also passes over the clean-up at the end, so older pictures stay beside those
    // already written.
    if (InterruptRequested()) return result.interrupted = true, result;
    const Chart& chart = charts[i];
    const std::string name = ChartFileName(i, chart.kind);
    const std::string which = name + " (" + std::string(ChartKindName(chart.kind)) + " chart): ";
    const HostLayer* source = model.Layer(model.FindLayer(chart.sourceLayer).handle);
    if (source == nullptr || source->kind() != LayerKind::Data) {
      result.skipped.push_back(
          which + "its source layer \"" + chart.sourceLayer +
          (source == nullptr ? "\" does not exist" : "\" is not a Data layer"));
      continue;
    }
    // Masked once per data layer, and only when some value is a no-value.
    auto masked = maskedSources.find(source->handle());
    if (masked == maskedSources.end())
      masked =
          maskedSources.emplace(source->handle(), WithoutNoValues(source->mesh(), noValues)).first;
    ChartPicture picture =
        DrawChart(chart, masked->second ? *masked->second : source->mesh(), size, context);
    if (!picture.ok()) {
      result.skipped.push_back(which + picture.error);
      continue;
    }
    const std::filesystem::path file = folder / name;
    // Without force, an existing file that does not begin with kSvgStart makes the save fail, and
    // the chart is listed as skipped.
    const qev::ReplaceRules rules{force, kSvgStart, "a picture render wrote"};
    if (std::string failed = qev::SaveFileAtomically(file.string(), picture.value, rules);
        !failed.empty()) {
      result.skipped.push_back(which + failed);
      continue;
    }
    result.files.push_back(file);
    if (!context.over.empty() && !IsPlanChart(chart.kind))
      result.notes.push_back(which +
                             "drawn without the site layers, which go over plan charts only "
                             "(colour maps, contour maps, arrows)");
  }
  // Must follow the loop: a picture not yet in result.files would count as an older one.
  RemoveOlderPictures(folder, result);
  return result;
}

}  // namespace qevhost
