// What every chart drawing starts from, and the checks they share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/charts/chart_units.h"
#include "host/charts/nice_scale.h"
#include "host/charts/plot_frame.h"
#include "host/charts/svg_writer.h"
#include "host/charts/triangle_list.h"
#include "host/geometry/grid.h"
#include "host/model/chart.h"
#include "host/model/layer_model.h"
#include "host/model/mesh_data.h"
#include "platform/system/result.h"

namespace qevhost {

struct ChartInput {
  const Chart& chart;
  const MeshData& mesh;  // of the chart's source layer
  PictureSize size;
  ChartUnits units = {};
  const Grid* grid = nullptr;               // the project's, to say where a section runs
  std::vector<const HostLayer*> over = {};  // site layers drawn over a plan chart
};

// An SVG document, or why the chart could not be drawn.
using ChartPicture = qev::Result<std::string>;

// The value set of that name with one value per node, or null with the reason set.
const ValueSet* NeededSet(const ChartInput& input, std::string_view name, std::string* reason);

// A value set over the triangles, as the filled and contoured charts need it.
struct TriangleField {
  TriangleField() = default;
  TriangleField(const TriangleField&) = delete;  // `triangles` may point into `kept`
  TriangleField& operator=(const TriangleField&) = delete;
  const ValueSet* set = nullptr;
  TriangleList triangles;  // the mesh's own, or `kept` when some were left out
  std::vector<Corners> kept;
  ValueRange range;
  std::size_t missing = 0;  // nodes without a value
};

// False with the reason set when the set is missing, the layer has no
// triangles or the set no values.
bool LoadField(const ChartInput& input, std::string_view name, TriangleField* field,
               std::string* reason);

bool WantsHeadTitle(const Chart& chart);

// Where a map of the plan goes in the plot area: without "Keep Ratio" the
// host stretches it over the chart's bound rectangle, so the picture takes
// that rectangle's shape.
PixelRect MapArea(const Chart& chart, PixelRect plot);

// The page with the head title, if the chart shows one, in words
// ("Head (m), layer 1, stress period 2, time step 1").
SvgWriter StartPicture(const ChartInput& input);

}  // namespace qevhost
