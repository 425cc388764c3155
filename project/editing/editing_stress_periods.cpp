#include "project/editing/editing_stress_periods.h"

#include <algorithm>
#include <string>
#include <vector>

#include "project/layers/layer_set.h"

namespace qev {
namespace {

// One package's stress layers: per unit (`unitLayers`) or once per project
// (`projectLayer`), and, for recharge, the separate layer that holds its
// concentrations.
struct StressPackage {
  int32_t ProjectRecord::*flag;
  UnitPart unitPart;  // where projectLayer is null
  const LayerText* projectLayer;
  const LayerText* concentrationLayer;
};

// The order in which the packages' periods are removed and added.
constexpr StressPackage kStressPackages[] = {
    {&ProjectRecord::WEL, UnitPart::Wells, nullptr, nullptr},
    {&ProjectRecord::RCH, UnitPart::Main, &kRechargeLayer, &kRechargeConcentrationLayer},
    {&ProjectRecord::RIV, UnitPart::River, nullptr, nullptr},
    {&ProjectRecord::DRN, UnitPart::Drain, nullptr, nullptr},
    {&ProjectRecord::EVT, UnitPart::Main, &kEvapotranspirationLayer, nullptr},
    {&ProjectRecord::GHB, UnitPart::Ghb, nullptr, nullptr},
};

// A host layer with the table row that describes its period parameters;
// `concentrations` says whether each stress parameter is followed by its
// "Concentration" k.
struct StressLayer {
  int32_t handle;
  const ParameterText* stress;
  bool concentrations;
};

// The package's layers that the host has, in the pass's order: per old
// unit m, the package's layers in block order. Layers the host lacks are
// left out, as every call on them would do nothing.
std::vector<StressLayer> StressLayersOf(const HostLayerCalls& calls, const StressPackage& package,
                                        int units, bool transport) {
  std::vector<StressLayer> layers;
  auto add = [&](const std::string& name, const LayerText& layer) {
    if (const int32_t handle = calls.FindLayer(name); handle != 0)
      layers.push_back({handle, layer.periodParameter, transport && layer.periodConcentration});
  };
  if (package.projectLayer != nullptr) {
    add(package.projectLayer->name, *package.projectLayer);
    return layers;
  }
  for (int m = 1; m <= units; ++m)
    for (const LayerText& layer : UnitPartTextsOf(package.unitPart).layers)
      add(UnitNamed(layer.name, m), layer);
  return layers;
}

std::string PeriodName(const ParameterText& parameter, int period) {
  return UnitNamed(parameter.name, period);
}

void RemovePeriod(const HostLayerCalls& calls, const std::vector<StressLayer>& layers,
                  int32_t concentrationLayer, int k) {
  for (const StressLayer& layer : layers) {
    calls.DeleteParameterNamed(layer.handle, PeriodName(*layer.stress, k));
    if (layer.concentrations)
      calls.DeleteParameterNamed(layer.handle, PeriodName(kPeriodConcentration, k));
  }
  if (concentrationLayer != 0)
    calls.DeleteParameterNamed(concentrationLayer, PeriodName(kPeriodConcentration, k));
}

void AddPeriod(const HostLayerCalls& calls, const std::vector<StressLayer>& layers,
               int32_t concentrationLayer, int k) {
  for (const StressLayer& layer : layers) {
    if (layer.concentrations) {
      calls.AddParameterAfter(layer.handle, PeriodParameter(*layer.stress, k),
                              PeriodName(kPeriodConcentration, k - 1));
      calls.AddParameterAfter(layer.handle, PeriodParameter(kPeriodConcentration, k),
                              PeriodName(*layer.stress, k));
    } else {
      calls.AddParameterAfter(layer.handle, PeriodParameter(*layer.stress, k),
                              PeriodName(*layer.stress, k - 1));
    }
  }
  if (concentrationLayer != 0)
    calls.AddParameterAfter(concentrationLayer, PeriodParameter(kPeriodConcentration, k),
                            PeriodName(kPeriodConcentration, k - 1));
}

struct PackageLayers {
  std::vector<StressLayer> layers;
  int32_t concentrationLayer = 0;
};

}  // namespace

void UpdateStressPeriods(const HostLayerCalls& calls, const ProjectRecord& R,
                         const ProjectRecord& O) {
  const int P = O.NPER;
  const int Q = R.NPER;
  if (P == Q) return;
  const bool removing = Q < P;
  // Removal goes by what O had; addition only touches what both records
  // have, since a package or transport switched on gets whole new layers.
  const bool transport = removing ? TransportIsOn(O) : TransportIsOn(O) && TransportIsOn(R);

  // Each layer is looked up once for the whole pass.
  std::vector<PackageLayers> packages;
  for (const StressPackage& package : kStressPackages) {
    const bool takesPart =
        removing ? O.*package.flag != 0 : O.*package.flag != 0 && R.*package.flag != 0;
    PackageLayers& found = packages.emplace_back();
    if (!takesPart) continue;
    found.layers = StressLayersOf(calls, package, std::min(O.NLAY, MaxTableEntries), transport);
    if (package.concentrationLayer != nullptr && transport)
      found.concentrationLayer = calls.FindLayer(package.concentrationLayer->name);
  }

  if (removing) {
    for (int k = P; k > Q; --k)
      for (const PackageLayers& package : packages)
        RemovePeriod(calls, package.layers, package.concentrationLayer, k);
  } else {
    for (int k = P + 1; k <= Q; ++k)
      for (const PackageLayers& package : packages)
        AddPeriod(calls, package.layers, package.concentrationLayer, k);
  }
}

}  // namespace qev
