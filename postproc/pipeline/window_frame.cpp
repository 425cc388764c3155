/*
 * Turns a window of grid cells into the positions of its boundary lines and the grid's angle, by
 * having the host evaluate text expressions on the grid layer. Each position is one host call, so
 * 50 columns and 40 rows take 51 + 41 + 1 = 93 evaluations. Extent later reads the outer edges
 * from the stored bounds without asking the host again.
 */
#include "postproc/pipeline/window_frame.h"

#include <cstdio>

#include "framework/host_services.h"
#include "contract/registration.h"
#include "postproc/pipeline/post_processing_texts.h"

namespace qev::postproc {
namespace {

double EvaluateReal(int32_t host, int32_t gridLayer, const char* expression) {
  double value = 0.0;
  HostServices().EvaluateExpression(host, gridLayer, RealValue, expression, &value);
  return value;
}

// A run of count cells has count + 1 edges. With first = 3 and count = 2 the indices asked for are
// 2, 3 and 4: the near edge of cell 3, the shared edge and the far edge of cell 4.
std::vector<double> Bounds(int32_t host, int32_t gridLayer, const char* format, int32_t first,
                           int32_t count) {
  std::vector<double> bounds(static_cast<std::size_t>(count) + 1, 0.0);
  char expression[48];
  for (int32_t k = 0; k <= count; ++k) {
    std::snprintf(expression, sizeof expression, format, static_cast<long>(first - 1 + k));
    bounds[k] = EvaluateReal(host, gridLayer, expression);
  }
  return bounds;
}

}  // namespace

// Both vectors must be filled first: front() and back() are undefined on the empty vectors of a
// fresh WindowFrame.
WindowExtent WindowFrame::Extent() const {
  return {columnBounds.front(), columnBounds.back(), rowBounds.front(), rowBounds.back()};
}

WindowFrame EvaluateWindowFrame(int32_t host, int32_t gridLayer, const GridWindow& window) {
  WindowFrame frame;
  frame.columnBounds =
      Bounds(host, gridLayer, kColumnPositionExpression, window.c1, window.ColumnCount());
  frame.rowBounds = Bounds(host, gridLayer, kRowPositionExpression, window.r1, window.RowCount());
  frame.angle = EvaluateReal(host, gridLayer, kGridAngleExpression);
  return frame;
}

}  // namespace qev::postproc
