/*
 * Finds layers and parameters by typed name in two steps: the exact name, then a single loose
 * match, whose own spelling is looked up again to get the handle. When both fail, the nearest
 * names go into the message. MatchLayerName leaves reporting to its caller, while the Find
 * functions built on it fail the session's line. Handle 0 stands for "none" throughout.
 */
#include "host/session/name_lookup.h"

#include <vector>

#include "host/core/host_state.h"
#include "host/session/session.h"
#include "platform/system/quoting.h"
#include "platform/toolkit/nearest_names.h"

namespace qevhost {

// The exact name is tried first, so a layer can still be reached when another differs from it only
// by case. `nearest` is written only when null is returned.
const HostLayer* MatchLayerName(Session& s, const std::string& name, std::string& nearest) {
  const LayerModel& layers = s.host().layers();
  if (const HostLayer* exact = layers.Layer(layers.LayerHandle(name))) return exact;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < layers.LayerCount(); ++i) names.push_back(layers.LayerAt(i).name());
  if (const std::string loose = qevtk::OneLooseMatch(name, names); !loose.empty())
    return layers.Layer(layers.LayerHandle(loose));
  nearest = qevtk::NearestNamesText(name, names, true);
  return nullptr;
}

const HostLayer* FindNamedLayer(Session& s, const std::string& name) {
  std::string nearest;
  const HostLayer* layer = MatchLayerName(s, name, nearest);
  if (layer == nullptr) s.Fail("no layer " + qev::QuotedPlain(name) + nearest);
  return layer;
}

// A null from FindNamedLayer has already failed the line, so it is passed on without a second
// message.
const HostLayer* FindObjectLayer(Session& s, const std::string& name) {
  const HostLayer* layer = FindNamedLayer(s, name);
  if (layer != nullptr && layer->kind() != LayerKind::Information &&
      layer->kind() != LayerKind::Domain) {
    s.Fail(qev::QuotedPlain(name) + " is a " + std::string(LayerKindName(layer->kind())) +
           " layer; objects go on information and domain layers");
    return nullptr;
  }
  return layer;
}

int32_t GridLayerOf(Session& s) {
  const LayerModel& layers = s.host().layers();
  for (std::size_t i = 0; i < layers.LayerCount(); ++i)
    if (layers.LayerAt(i).kind() == LayerKind::Grid) return layers.LayerAt(i).handle();
  return 0;
}

NameRef FindGridParameter(Session& s, const std::string& name) {
  // With no grid layer this looks up handle 0, and the null that comes back is what the next test
  // catches.
  const HostLayer* grid = s.host().layers().Layer(GridLayerOf(s));
  if (grid == nullptr)
    return s.Fail("the project has no grid layer to hold \"" + name + "\""), NameRef{};
  const int32_t handle = FindNamedParameter(s, *grid, name);
  // Both handles are given or neither, so a caller never gets a grid layer paired with parameter
  // 0.
  return handle == 0 ? NameRef{} : NameRef{grid->handle(), handle};
}

// The search stays within the given layer; the same parameter name on another layer is not
// considered.
int32_t FindNamedParameter(Session& s, const HostLayer& layer, const std::string& name) {
  if (const int32_t exact = layer.ParameterHandle(name); exact != 0) return exact;
  std::vector<std::string> names;
  for (const Parameter& p : layer.description().parameters) names.push_back(p.name);
  if (const std::string loose = qevtk::OneLooseMatch(name, names); !loose.empty())
    return layer.ParameterHandle(loose);
  s.Fail("layer " + qev::QuotedPlain(layer.name()) + " has no parameter " + qev::QuotedPlain(name) +
         qevtk::NearestNamesText(name, names, true));
  return 0;
}

}  // namespace qevhost
