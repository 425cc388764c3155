// A package whose stress is steady ("Steady stress (0)") writes period 1 and
// "reuse" for every later period, so values drawn for later periods never
// reach the model: say so, per layer, with the objects that have them.
#include "host/core/host_state.h"
#include "host/expr/parameter_value.h"
#include "host/project_check/model_names.h"
#include "host/project_check/project_check_context.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

using model_names::Numbered;

// Two missing values count as equal, and a value against none counts as a difference. Two numbers
// are compared exactly, without a tolerance, so 5 against nothing is true and 5 against 5 is
// false.
bool Differs(const std::optional<double>& a, const std::optional<double>& b) {
  return a.has_value() != b.has_value() || (a && *a != *b);
}

// Gathers the 1-based numbers of the objects that differ, and separately whether the layer's own
// values do, then gives at most one warning for the layer.
void CheckLayer(ProjectCheckContext& context, const HostLayer& layer,
                const model_names::PackageLayers& package) {
  const int32_t nper = context.settings.nper;
  const std::string first = Numbered(package.periodParameter, 1);
  std::vector<std::string> objects;
  bool layerValue = false;
  // An unknown parameter and an expression that doesn't give a number both become nullopt, so
  // Differs treats them alike.
  const auto ownValue = [&](const std::string& name) -> std::optional<double> {
    const Parameter* p = layer.ParameterOf(layer.ParameterHandle(name));
    if (p == nullptr) return std::nullopt;
    const Value v = ParameterValue(p->value, p->valueType != ParameterValueType::Real);
    return v.isNumber() ? std::optional<double>(v.number()) : std::nullopt;
  };
  // One differing period is enough, so the loop ends at the first. A period whose parameter isn't
  // in the layer has handle 0 and is passed over, otherwise its missing value would count as a
  // difference from period 1.
  for (int32_t p = 2; p <= nper && !layerValue; ++p)
    layerValue = layer.ParameterHandle(Numbered(package.periodParameter, p)) != 0 &&
                 Differs(ownValue(Numbered(package.periodParameter, p)), ownValue(first));
  for (std::size_t k = 0; k < layer.objects().size(); ++k) {
    const std::optional<double> base = context.ObjectValue(layer, k, first);
    for (int32_t p = 2; p <= nper; ++p) {
      const int32_t handle = layer.ParameterHandle(Numbered(package.periodParameter, p));
      // Only values held by the object itself count against it. Without this test, a period the
      // object leaves unset could be reported as the object's.
      if (handle == 0 || layer.objects()[k].ValueOf(handle) == nullptr) continue;
      if (!Differs(context.ObjectValue(layer, k, Numbered(package.periodParameter, p)), base))
        continue;
      objects.push_back(std::to_string(k + 1));
      // One differing period names the object; going on would list the same number again for each
      // further period.
      break;
    }
  }
  if (objects.empty() && !layerValue) return;
  std::string whose;
  // Objects 1, 3 and 4 become "objects 1, 3 and 4"; the last one is joined by "and", the others by
  // commas.
  if (!objects.empty()) {
    whose = (objects.size() == 1 ? "object " : "objects ") + objects.front();
    for (std::size_t k = 1; k < objects.size(); ++k)
      whose += (k + 1 == objects.size() ? " and " : ", ") + objects[k];
  }
  if (layerValue) whose += std::string(whose.empty() ? "" : " and ") + "the layer's own value";
  // The verb follows objects plus the layer's own value: one object alone "gives", but object 2
  // and the layer's own value make two and "give".
  context.Warning(qev::QuotedPlain(layer.name()) + ": " + whose +
                  (objects.size() + (layerValue ? 1 : 0) == 1 ? " gives" : " give") + " " +
                  qev::QuotedPlain(package.periodParameter) +
                  " values for later periods that differ from period 1, but " + package.name +
                  " is steady (\"Steady stress (0)\"): the export writes period 1 for every" +
                  " period and drops them; make " + package.name + " vary in time to keep them");
}

}  // namespace

void CheckSteadyPeriods(ProjectCheckContext& context) {
  // With a single period there are no later values to lose.
  if (context.settings.nper < 2) return;
  const LayerModel& layers = context.host.layers();
  for (const model_names::PackageLayers& package : model_names::kPackageLayers) {
    const int index = static_cast<int>(package.package);
    if (!context.settings.packageOn[index] || !context.settings.packageSteady[index]) continue;
    // A package can have one layer of its own, a layer for each unit, or both. Null entries are
    // skipped, and with two units each base name yields the names numbered 1 and 2.
    std::vector<std::string> names;
    if (package.layer != nullptr) names.push_back(package.layer);
    for (const char* base : package.unitLayers)
      if (base != nullptr)
        for (std::size_t u = 0; u < context.settings.units.size(); ++u)
          names.push_back(Numbered(base, u + 1));
    // A name without a layer in the model gives a null pointer and is passed over silently.
    for (const std::string& name : names)
      if (const HostLayer* layer = layers.Layer(layers.LayerHandle(name)))
        CheckLayer(context, *layer, package);
  }
}

}  // namespace qevhost
