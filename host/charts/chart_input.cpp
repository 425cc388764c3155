/*
 * Checks a chart's input before drawing and starts its page. LoadField goes through NeededSet for
 * the values, then picks the triangles, and last takes the range and the count of nodes without a
 * value. The first check that fails writes the reason and ends the load, so a field is complete
 * only when LoadField returns true.
 */
#include "host/charts/chart_input.h"

#include <cmath>

#include "host/charts/chart_decorations.h"
#include "host/charts/chart_titles.h"
#include "host/charts/field_mesh.h"
#include "platform/system/quoting.h"

namespace qevhost {

const ValueSet* NeededSet(const ChartInput& input, std::string_view name, std::string* reason) {
  const std::string quoted = qev::QuotedPlain(name);
  const std::string layer = qev::QuotedPlain(input.chart.sourceLayer);
  if (name.empty()) {
    *reason = "names no value set";
    return nullptr;
  }
  const ValueSet* set = FindValueSet(input.mesh, name);
  if (set == nullptr) {
    *reason = "data layer " + layer + " has no value set " + quoted;
  } else if (set->values.size() != input.mesh.x.size()) {
    *reason = "value set " + quoted + " of " + layer + " has " +
              std::to_string(set->values.size()) + " values for " +
              std::to_string(input.mesh.x.size()) + " nodes";
    // A set of the wrong length is dropped although it was found, so callers can index its values
    // by node number.
    set = nullptr;
  }
  return set;
}

bool LoadField(const ChartInput& input, std::string_view name, TriangleField* field,
               std::string* reason) {
  field->set = NeededSet(input, name, reason);
  if (field->set == nullptr) return false;
  // A big mesh's triangles read where they lie, copied only when some are left out.
  if (EveryTriangleChecks(input.mesh)) {
    field->triangles = MeshTriangles(input.mesh);
  } else {
    // The checked triangles must be stored in the field first, because the list assigned next
    // refers to them.
    field->kept = CheckedTriangles(input.mesh);
    field->triangles = field->kept;
  }
  if (field->triangles.empty()) {
    *reason = "data layer \"" + input.chart.sourceLayer + "\" has no triangles";
    return false;
  }
  field->range = RangeOf(field->set->values);
  field->missing = NoValueCount(field->set->values);
  // A NaN low end marks a range that found no value at all; a set with only some nodes missing
  // passes.
  if (std::isnan(field->range.low)) {
    *reason = "value set \"" + std::string(name) + "\" holds no values";
    return false;
  }
  return true;
}

PixelRect MapArea(const Chart& chart, PixelRect plot) {
  if (chart.keepRatio) return plot;
  // An extent of 540 by 450 gives a ratio of 1.2.
  return WithAspect(plot, chart.extent.x / chart.extent.y);
}

bool WantsHeadTitle(const Chart& chart) {
  return chart.showHeadTitle && !chart.headTitle.empty();
}

SvgWriter StartPicture(const ChartInput& input) {
  const Chart& chart = input.chart;
  const std::string_view name = ChartKindName(chart.kind);
  // The writer gets the raw head title even when the chart does not show it, or the kind's name
  // and " chart" when it is empty.
  SvgWriter svg(input.size.width, input.size.height,
                chart.headTitle.empty() ? std::string(name) + " chart" : chart.headTitle);
  if (WantsHeadTitle(chart))
    DrawHeadTitle(svg, input.size, ReadableTitle(chart.headTitle, input.units));
  return svg;
}

}  // namespace qevhost
