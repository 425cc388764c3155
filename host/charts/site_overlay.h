// Site layers drawn over a plan chart (`render … --over "LAYER"`): polygons
// as outlines, lines as strokes, points as dots, each layer in a colour of
// its own with a light halo, so the data beneath still show.
#pragma once

#include <vector>

#include "host/charts/plot_frame.h"
#include "host/charts/svg_writer.h"
#include "host/model/layer_model.h"

namespace qevhost {

void DrawSiteOverlay(SvgWriter& svg, const DataToPixel& map,
                     const std::vector<const HostLayer*>& layers);

}  // namespace qevhost
