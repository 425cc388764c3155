/*
 * Deletes from the host what the accepted record no longer calls for, first unit by unit, then for
 * the project as a whole. Whether something goes is decided by comparing the old and new records,
 * and names are built from old unit numbers, so this must run before renumbering. Within a unit
 * the layers go first, then the grid parameters, then single concentrations in the layers that
 * remain.
 */
#include "project/editing/editing_removals.h"

#include <algorithm>
#include <string>
#include <vector>

#include "project/layers/layer_set.h"

namespace qev {
namespace {

// Deleted in block order, but for the transport grid parameters.
constexpr const char* kTransportGridParameters[] = {
    "Subgrid Boundary%1$ld", "Init Concentration Unit%1$ld", "Particle Regeneration Unit%1$ld",
    "Porosity Unit%1$ld"};

// The stress layers whose per-period concentrations go when transport does,
// each while its package is on after the edit.
struct ConcentrationLayer {
  UnitPart part;
  // Pattern for UnitNamed: "Wells Unit%1$ld" with unit 2 gives "Wells Unit2".
  const char* name;
};
constexpr ConcentrationLayer kConcentrationLayers[] = {
    {UnitPart::Wells, "Wells Unit%1$ld"},
    {UnitPart::River, "Line River Unit%1$ld"},
    {UnitPart::River, "Area River Unit%1$ld"},
    {UnitPart::Ghb, "Point Gen Head Bound Unit%1$ld"},
    {UnitPart::Ghb, "Area Gen Head Bound Unit%1$ld"},
    {UnitPart::Ghb, "Line Gen Head Bound Unit%1$ld"},
};

// The main part goes only with its unit. Any other part must have been on in O, or there is
// nothing to delete; it then goes with a deleted unit, or from a kept one when R has it off.
bool PartGoes(UnitPart part, int32_t state, const ProjectRecord& R, const ProjectRecord& O) {
  if (part == UnitPart::Main) return state == Deleted;
  return UnitPartIsOn(part, O) && (state == Deleted || (state == Kept && !UnitPartIsOn(part, R)));
}

void RemoveTransportConcentrations(const HostLayerCalls& calls, int n, const ProjectRecord& R,
                                   const ProjectRecord& O) {
  if (const int32_t head = calls.FindLayer(UnitNamed(kPrescribedHeadLayer, n)); head != 0)
    calls.DeleteParameterNamed(head, kPrescribedHeadConcentration);
  std::vector<int32_t> layers;
  for (const ConcentrationLayer& layer : kConcentrationLayers) {
    // A package that is off in R needs no work here, as its layers went whole before this call.
    // One switched on in this same edit has no layers yet, so the lookup gives 0 and skips it.
    if (!UnitPartIsOn(layer.part, R)) continue;
    if (const int32_t handle = calls.FindLayer(UnitNamed(layer.name, n)); handle != 0)
      layers.push_back(handle);
  }
  if (layers.empty()) return;
  // Only periods in both records are handled: with 3 before and 5 now, 4 and 5 do not exist yet;
  // with 5 before and 3 now, this pass stops at 3.
  const int periods = std::min(O.NPER, R.NPER);
  for (int k = 1; k <= periods; ++k) {
    const std::string concentration = UnitNamed(kPeriodConcentration.name, k);
    for (const int32_t layer : layers) calls.DeleteParameterNamed(layer, concentration);
  }
}

void RemoveObjectsOfUnit(const HostLayerCalls& calls, int32_t grid, int n, int32_t state,
                         const ProjectRecord& R, const ProjectRecord& O) {
  for (UnitPart part : kUnitParts) {
    if (!PartGoes(part, state, R, O)) continue;
    for (const LayerText& layer : UnitPartTextsOf(part).layers)
      calls.DeleteLayerNamed(UnitNamed(layer.name, n));
  }
  for (UnitPart part : kUnitParts) {
    if (!PartGoes(part, state, R, O)) continue;
    if (part == UnitPart::Transport) {
      for (const char* parameter : kTransportGridParameters)
        calls.DeleteParameterNamed(grid, UnitNamed(parameter, n));
      continue;
    }
    for (const ParameterText& parameter : UnitPartTextsOf(part).gridParameters)
      calls.DeleteParameterNamed(grid, UnitNamed(parameter.name, n));
  }
  // Comes after the layer deletions, so the lookups find only layers that stay.
  if (PartGoes(UnitPart::Transport, state, R, O)) RemoveTransportConcentrations(calls, n, R, O);
}

}  // namespace

void RemoveUnitObjects(const HostLayerCalls& calls, int32_t grid, const ProjectRecord& R,
                       const ProjectRecord& O) {
  int n = 0;
  for (int i = 0; i < std::min(R.NLAY, MaxTableEntries); ++i) {
    const int32_t state = R.GeologicUnits[i].EditState;
    if (state == Inserted) continue;
    // Only units the host knows are counted: for Kept, Inserted, Deleted, Kept the numbers are 1,
    // none, 2 and 3.
    ++n;
    RemoveObjectsOfUnit(calls, grid, n, state, R, O);
  }
}

void RemoveProjectObjects(const HostLayerCalls& calls, int32_t grid, const ProjectRecord& R,
                          const ProjectRecord& O) {
  const bool rechargeGoes = O.RCH != 0 && R.RCH == 0;
  const bool evapotranspirationGoes = O.EVT != 0 && R.EVT == 0;
  const bool transportGoes = TransportIsOn(O) && !TransportIsOn(R);
  if (rechargeGoes) calls.DeleteLayerNamed(kRechargeLayer.name);
  // This layer needs both recharge and transport, so losing either one removes it. Losing both
  // still gives a single deletion.
  if (O.RCH != 0 && TransportIsOn(O) && (R.RCH == 0 || !TransportIsOn(R)))
    calls.DeleteLayerNamed(kRechargeConcentrationLayer.name);
  if (evapotranspirationGoes) calls.DeleteLayerNamed(kEvapotranspirationLayer.name);
  if (transportGoes) calls.DeleteLayerNamed(kObservationWellsLayer.name);
  if (evapotranspirationGoes) calls.DeleteParameterNamed(grid, kEtGridParameterName);
  if (rechargeGoes) calls.DeleteParameterNamed(grid, kRechargeGridParameterName);
}

}  // namespace qev
