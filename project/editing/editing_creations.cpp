/*
 * Compares R, the record after the edit, with O, the record before it, and creates in the host
 * what R needs and O did not have. Units are taken from the top down: a new unit gets its whole
 * block, a kept one only the parts that came on. New objects are placed behind an anchor that is
 * looked up by name in the host, so what one step creates can anchor the next, and the order of
 * the steps decides the order of the layers. Project-wide layers form a similar chain that starts
 * at the grid layer.
 */
#include "project/editing/editing_creations.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "contract/services.h"
#include "project/layers/layer_placement.h"
#include "project/layers/layer_set.h"

namespace qev {
namespace {

using LayerBuilder = std::string (*)(int unitIndex, const ProjectRecord& record);
using GridParameterBuilder = std::string (*)(const ProjectRecord& record, int unitIndex);

// The two builders take their arguments in opposite order, but both expect the zero-based table
// index, whereas object names use the unit number, which is one higher.
struct PackagePart {
  UnitPart part;
  LayerBuilder layers;
  GridParameterBuilder gridParameter;
};

// The packages a kept unit can gain, in block order.
constexpr PackagePart kPackageParts[] = {
    {UnitPart::Wells, &UnitWellLayers, &UnitWellGridParameter},
    {UnitPart::River, &UnitRiverLayers, &UnitRiverGridParameter},
    {UnitPart::Drain, &UnitDrainLayers, &UnitDrainGridParameter},
    {UnitPart::Ghb, &UnitGhbLayers, &UnitGhbGridParameter},
};
// The stress layers that gain per-period concentrations with transport.
constexpr UnitPart kConcentrationParts[] = {UnitPart::Wells, UnitPart::River, UnitPart::Ghb};

// True only for a change from off to on; a part that was on already or has gone off gives false.
bool SwitchedOn(UnitPart part, const ProjectRecord& R, const ProjectRecord& O) {
  return UnitPartIsOn(part, R) && !UnitPartIsOn(part, O);
}

// The last entry is the anchor for whatever follows the part, so reordering a part's texts moves
// its successors. The list must not be empty, since back() needs an element.
const char* LastLayerOf(UnitPart part) {
  return UnitPartTextsOf(part).layers.back().name;
}
const char* LastGridParameterOf(UnitPart part) {
  return UnitPartTextsOf(part).gridParameters.back().name;
}

// Places the block behind the unit above, which must already be complete for R because its last
// layer is looked up according to R. For p = 2 this makes unit 3 and anchors it at the last layer
// of unit 2.
void CreateInsertedUnit(const HostLayerCalls& calls, int32_t grid, int p, const ProjectRecord& R) {
  const int n = p + 1;
  calls.CreateLayerAfter(UnitLayerBlock(p, R),
                         p == 0 ? std::string(kFirstUnitAnchorLayer) : LastUnitLayer(R, n - 1));
  const int32_t placeBy =
      p == 0 ? PlaceAfterAll : calls.FindParameter(grid, LastUnitGridParameter(R, n - 1));
  calls.AddParameter(grid, UnitGridBlock(R, p), placeBy);
}

// Per-period concentrations behind the stress parameters of the unit's
// stress layers that were there before transport came on.
void AddStressConcentrations(const HostLayerCalls& calls, int n, const ProjectRecord& R,
                             const ProjectRecord& O) {
  for (UnitPart part : kConcentrationParts) {
    // A part that came on in this same edit is passed over, as its layers were just built from R
    // with transport already on.
    if (!UnitPartIsOn(part, R) || !UnitPartIsOn(part, O)) continue;
    std::vector<std::pair<int32_t, const ParameterText*>> layers;
    for (const LayerText& layer : UnitPartTextsOf(part).layers)
      layers.emplace_back(calls.FindLayer(UnitNamed(layer.name, n)), layer.periodParameter);
    // UnitNamed gets the period k here, not the unit number, because stress parameters are
    // numbered by period. With NPER = 3 and two layers this adds six parameters, each behind the
    // stress of its own period.
    for (int k = 1; k <= R.NPER; ++k)
      for (const auto& [layer, stress] : layers)
        calls.AddParameterAfter(layer, PeriodParameter(kPeriodConcentration, k),
                                UnitNamed(stress->name, k));
  }
}

void CompleteKeptUnit(const HostLayerCalls& calls, int32_t grid, int p, const ProjectRecord& R,
                      const ProjectRecord& O) {
  const int n = p + 1;
  const bool transportOn = SwitchedOn(UnitPart::Transport, R, O);

  // The anchor moves past every package that is on in R, whether old or just created, and ignores
  // those that are off. If wells and GHB were on and river comes on, the river layers go behind
  // the wells, and transport layers would follow GHB.
  std::string anchor = UnitNamed(LastLayerOf(UnitPart::Main), n);
  for (const PackagePart& package : kPackageParts) {
    if (!UnitPartIsOn(package.part, R)) continue;
    if (!UnitPartIsOn(package.part, O)) calls.CreateLayerAfter(package.layers(p, R), anchor);
    anchor = UnitNamed(LastLayerOf(package.part), n);
  }
  if (transportOn) calls.CreateLayerAfter(UnitTransportLayers(p, R), anchor);

  // The same walk again for the grid layer's parameters, which have their own last names.
  anchor = UnitNamed(LastGridParameterOf(UnitPart::Main), n);
  for (const PackagePart& package : kPackageParts) {
    if (!UnitPartIsOn(package.part, R)) continue;
    if (!UnitPartIsOn(package.part, O))
      calls.AddParameterAfter(grid, package.gridParameter(R, p), anchor);
    anchor = UnitNamed(LastGridParameterOf(package.part), n);
  }
  if (!transportOn) return;
  calls.AddParameterAfter(grid, UnitTransportGridParameters(R, p), anchor);
  // One name serves twice: it finds the layer and, inside it, the parameter that the concentration
  // goes behind.
  const std::string head = UnitNamed(kPrescribedHeadLayer, n);
  calls.AddParameterAfter(calls.FindLayer(head), ConcentrationParameter(), head);
  AddStressConcentrations(calls, n, R, O);
}

// A unit read back from a project saved before its first edit is marked kept,
// yet the host never got its objects.
bool NeverMade(const HostLayerCalls& calls, int32_t grid, int n) {
  // Both the last layer and the last grid parameter must be missing. A unit that still has one of
  // them is treated as present and is not created a second time.
  return calls.FindLayer(UnitNamed(LastLayerOf(UnitPart::Main), n)) == 0 &&
         calls.FindParameter(grid, UnitNamed(LastGridParameterOf(UnitPart::Main), n)) == 0;
}

// A project layer R calls for: created after `anchor` unless O had it on and
// the host has it. Either way the layer (0 if the host refused it).
int32_t EnsureProjectLayer(const HostLayerCalls& calls, const char* name, bool onInO,
                           const std::string& text, int32_t anchor) {
  if (onInO)
    if (const int32_t layer = calls.FindLayer(name); layer != 0) return layer;
  return calls.CreateLayer(text, anchor);
}

}  // namespace

void CreateUnitObjects(const HostLayerCalls& calls, int32_t grid, ProjectRecord& R,
                       const ProjectRecord& O) {
  // NLAY is capped at the table size so that the loops below stay inside GeologicUnits.
  const int units = std::min(R.NLAY, MaxTableEntries);
  // Without the grid every unit's grid parameters would go nowhere; kept
  // units without their objects are made once the grid is there.
  if (grid == 0 && units > 0) {
    calls.ShowAlert(kNoGridLayerAlert);
    // Inserted marks are dropped as well, so a later edit recognises these units through NeverMade
    // and not by their mark.
    for (int p = 0; p < units; ++p) R.GeologicUnits[p].EditState = Kept;
    return;
  }
  for (int p = 0; p < units; ++p) {
    GeologicUnit& unit = R.GeologicUnits[p];
    if (unit.EditState == Inserted || (unit.EditState == Kept && NeverMade(calls, grid, p + 1)))
      CreateInsertedUnit(calls, grid, p, R);
    else if (unit.EditState == Kept)
      CompleteKeptUnit(calls, grid, p, R, O);
    // Deleted units must be gone by now: one still in the table would get no objects here and yet
    // be marked Kept.
    unit.EditState = Kept;
  }
}

void CreateProjectObjects(const HostLayerCalls& calls, int32_t grid, const ProjectRecord& R,
                          const ProjectRecord& O) {
  const bool transport = TransportIsOn(R);
  // x holds the layer that the next one goes behind. With RCH off it is still the grid, so the ET
  // layer follows the grid directly.
  int32_t x = grid;
  if (R.RCH != 0) {
    x = EnsureProjectLayer(calls, kRechargeLayer.name, O.RCH != 0, RechargeLayer(R), x);
    if (transport) {
      // This layer depends on two switches, so it counts as present before the edit only if both
      // were on in O.
      const bool hadIt = O.RCH != 0 && TransportIsOn(O);
      x = EnsureProjectLayer(calls, kRechargeConcentrationLayer.name, hadIt,
                             RechargeConcentrationLayer(R), x);
    }
  }
  int32_t y = x;
  if (R.EVT != 0)
    y = EnsureProjectLayer(calls, kEvapotranspirationLayer.name, O.EVT != 0,
                           EvapotranspirationLayer(R), x);
  if (transport)
    EnsureProjectLayer(calls, kObservationWellsLayer.name, TransportIsOn(O),
                       ObservationWellsLayer(), y);

  // If ET and recharge come on together, ET goes to the front and recharge right behind it. If
  // only recharge comes on, z keeps PlaceBeforeAll and recharge itself goes to the front.
  int32_t z = PlaceBeforeAll;
  if (R.EVT != 0 && O.EVT == 0) {
    calls.AddParameter(grid, EtGridParameter(R), PlaceBeforeAll);
    z = calls.FindParameter(grid, kEtGridParameterName);
  }
  if (R.RCH != 0 && O.RCH == 0) calls.AddParameter(grid, RechargeGridParameter(R), z);
}

}  // namespace qev
