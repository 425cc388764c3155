// Chart pictures: one SVG per chart of a maps layer, drawn from the data
// layer each chart names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/charts/chart_input.h"
#include "host/charts/no_values.h"
#include "host/model/layer_model.h"
#include "platform/system/result.h"

namespace qevhost {

// What a render adds to the charts' own texts: the units, the grid (to say
// where a section runs) and the site layers to draw over plan charts.
struct ChartContext {
  ChartUnits units;
  const Grid* grid = nullptr;
  std::vector<const HostLayer*> over;
};

// The picture of one chart from its source layer's mesh, or why there is none.
ChartPicture DrawChart(const Chart& chart, const MeshData& source, PictureSize size = {},
                       const ChartContext& context = {});

// "chart-01-color-map.svg" for the first chart (counting from 0) of that kind.
std::string ChartFileName(std::size_t index, ChartKind kind);

// `error`: why nothing at all could be done.
struct RenderedCharts : qev::Status {
  std::vector<std::filesystem::path> files;    // written, in the layer's chart order
  std::vector<std::string> skipped;            // one line per chart not drawn, saying why
  std::vector<std::string> notes;              // charts drawn without what was asked (site layers)
  std::vector<std::filesystem::path> removed;  // older chart pictures this render did not write
  bool interrupted = false;  // Ctrl-C stopped it between two charts: nothing was removed
};

// Writes the pictures of every chart of the maps layer into the folder
// (made when missing). Each file is written whole or not at all; chart
// pictures of an earlier render that this one did not write are removed, so
// the folder never mixes two renders. Other files are left alone: a file of
// a picture's name that is not a picture the host drew is not replaced (a
// skipped chart says so) unless `force`, and never removed. Values that
// `noValues` matches are drawn as none: blank, out of scales, contours and
// arrows, and counted in the legend. The context's site layers are drawn over
// the plan charts; a cross section or 3D surface is drawn without them, noted.
RenderedCharts RenderCharts(const LayerModel& model, int32_t mapsLayer,
                            const std::filesystem::path& folder, PictureSize size = {},
                            const NoValues& noValues = NoValues(), const ChartContext& context = {},
                            bool force = false);

}  // namespace qevhost
