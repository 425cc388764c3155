/*
 * Moves one unit's host objects to a new number in three passes: layers are renamed, then grid
 * parameters, then the grid formulas are rewritten. The passes share one filter for the parts that
 * take part, and the last pass finds each parameter under the name the second gave it, so their
 * order matters.
 */
#include "project/editing/unit_renumbering.h"

#include <cstring>
#include <string>

#include "project/editing/editing_host_calls.h"
#include "project/layers/layer_set.h"

namespace qev {
namespace {

// Renamed in block order, but for the river layers and the transport grid
// parameters. The formula of "Subgrid Boundary" names no unit.
constexpr const char* kRiverLayers[] = {"Area River Unit%1$ld", "Line River Unit%1$ld"};
// One array shared by the list and the test in ForEachGridParameter, which recognises this entry
// by its address, not its text.
constexpr char kSubgridBoundary[] = "Subgrid Boundary%1$ld";
constexpr const char* kTransportGridParameters[] = {"Init Concentration Unit%1$ld",
                                                    "Particle Regeneration Unit%1$ld",
                                                    "Porosity Unit%1$ld", kSubgridBoundary};

bool TakesPart(UnitPart part, const ProjectRecord& R, const ProjectRecord& O) {
  return UnitPartIsOn(part, R) && UnitPartIsOn(part, O);
}

template <typename Visit>
void ForEachLayerName(UnitPart part, Visit visit) {
  if (part == UnitPart::River) {
    for (const char* name : kRiverLayers) visit(name);
    return;
  }
  for (const LayerText& layer : UnitPartTextsOf(part).layers) visit(layer.name);
}

// Visits each grid parameter's name and the formula a new unit gets for it
// (null where the formula stays).
template <typename Visit>
void ForEachGridParameter(UnitPart part, Visit visit) {
  const auto& parameters = UnitPartTextsOf(part).gridParameters;
  if (part != UnitPart::Transport) {
    for (const ParameterText& parameter : parameters) visit(parameter.name, parameter.value);
    return;
  }
  // The names come in this file's order, so each formula is looked up in the parts table by name.
  // Without a match it stays null and the formula pass skips that parameter.
  for (const char* name : kTransportGridParameters) {
    const char* formula = nullptr;
    for (const ParameterText& parameter : parameters)
      if (name != kSubgridBoundary && std::strcmp(parameter.name, name) == 0)
        formula = parameter.value;
    visit(name, formula);
  }
}

}  // namespace

void RenumberUnit(int from, int to, int32_t host, const ProjectRecord& R, const ProjectRecord& O) {
  const HostLayerCalls calls(host);
  // Names count from 1: from 1 and to 2 turn "Kx Unit2" into "Kx Unit3".
  const int f = from + 1;
  const int t = to + 1;
  const int32_t grid = calls.FindGridLayer();

  for (UnitPart part : kUnitParts) {
    if (!TakesPart(part, R, O)) continue;
    ForEachLayerName(part, [&](const char* layer) {
      calls.RenameLayer(calls.FindLayer(UnitNamed(layer, f)), UnitNamed(layer, t));
    });
  }
  for (UnitPart part : kUnitParts) {
    if (!TakesPart(part, R, O)) continue;
    ForEachGridParameter(part, [&](const char* parameter, const char*) {
      calls.RenameParameter(grid, calls.FindParameter(grid, UnitNamed(parameter, f)),
                            UnitNamed(parameter, t));
    });
  }
  for (UnitPart part : kUnitParts) {
    if (!TakesPart(part, R, O)) continue;
    ForEachGridParameter(part, [&](const char* parameter, const char* formula) {
      if (formula == nullptr) return;
      // Looks under t, as the parameter has already been renamed. The same number goes into the
      // formula, giving "Hydraulic Cond Unit3.Kx" for t = 3.
      calls.SetParameterFormula(grid, calls.FindParameter(grid, UnitNamed(parameter, t)),
                                UnitNamed(formula, t));
    });
  }
}

}  // namespace qev
