// The transport subgrid, asked of the host through aquinox's functions.
#pragma once

#include <cstdint>

#include "postproc/core/grid_window.h"

namespace qev::concview {

using postproc::GridWindow;
using postproc::MakeGridWindow;

// Evaluates the grid and subgrid functions on the grid layer.
GridWindow EvaluateGridWindow(int32_t host, int32_t gridLayer);

}  // namespace qev::concview
