#include "host/model/layer_model.h"

#include <algorithm>

#include "host/model/chart_parser.h"
#include "host/model/description_parser.h"
#include "platform/system/quoting.h"

namespace qevhost {

using qev::Refused;

const HostLayer* LayerModel::Layer(int32_t handle) const {
  auto found = layerByHandle_.find(handle);
  return found == layerByHandle_.end() ? nullptr : found->second;
}

Outcome LayerModel::CheckLayer(int32_t layer, HostLayer*& out) const {
  if (layer == 0) return Refused("no layer given (handle 0)");
  auto found = layerByHandle_.find(layer);
  if (found == layerByHandle_.end()) {
    return Refused("layer " + std::to_string(layer) + " does not exist");
  }
  out = found->second;
  return Done(layer);
}

Outcome LayerModel::CheckParameter(const HostLayer& layer, int32_t parameter,
                                   std::size_t& slot) const {
  if (parameter == 0) return Refused("no parameter given (handle 0)");
  auto found = layer.parameterSlot_.find(parameter);
  if (found == layer.parameterSlot_.end()) {
    return Refused("parameter " + std::to_string(parameter) + " is not a parameter of layer " +
                   qev::QuotedPlain(layer.name()));
  }
  slot = found->second;
  return Done(parameter);
}

Outcome LayerModel::CheckKind(const HostLayer& layer, LayerKind kind,
                              std::string_view operation) const {
  if (layer.kind() == kind) return Done(layer.handle());
  return Refused(std::string(operation) + " needs a " + std::string(LayerKindName(kind)) +
                 " layer; " + qev::QuotedPlain(layer.name()) + " is a " +
                 std::string(LayerKindName(layer.kind())) + " layer");
}

int32_t LayerModel::AllocateHandles(std::size_t count) {
  // Handles stop short of 2147483647, which is a position value.
  if (count >= static_cast<std::size_t>(kAfterEveryParameter - nextHandle_)) return 0;
  int32_t first = nextHandle_;
  nextHandle_ += static_cast<int32_t>(count);
  return first;
}

void LayerModel::IndexParameters(HostLayer& layer, std::size_t from) {
  for (std::size_t slot = from; slot < layer.parameterHandles_.size(); ++slot) {
    layer.parameterSlot_[layer.parameterHandles_[slot]] = slot;
  }
}

std::size_t LayerModel::PositionOf(const HostLayer* layer) const {
  auto found = std::find_if(stack_.begin(), stack_.end(),
                            [layer](const auto& held) { return held.get() == layer; });
  return static_cast<std::size_t>(found - stack_.begin());
}

Outcome LayerModel::CreateLayers(std::string_view text, int32_t placeBy) {
  Parsed<std::vector<LayerDescription>> parsed = ParseLayerText(text);
  if (!parsed.ok()) return Refused("the layer text is malformed: " + parsed.error->Describe());
  std::size_t position = stack_.size();
  if (placeBy != 0) {
    HostLayer* anchor = nullptr;
    Outcome checked = CheckLayer(placeBy, anchor);
    if (!checked.ok()) return Refused("the layer to place by is unknown: " + checked.error);
    position = PositionOf(anchor) + 1;
  }
  std::size_t handles = 0;
  for (const LayerDescription& layer : parsed.value) {
    if (layerByName_.find(layer.name) != layerByName_.end()) {
      return Refused("a layer named " + qev::QuotedPlain(layer.name) + " exists already");
    }
    handles += 1 + layer.parameters.size();
  }
  int32_t next = AllocateHandles(handles);
  if (next == 0) return Refused("the host has no layer handles left");

  int32_t first = next;
  std::vector<std::unique_ptr<HostLayer>> made;
  made.reserve(parsed.value.size());
  for (LayerDescription& description : parsed.value) {
    auto layer = std::make_unique<HostLayer>();
    layer->handle_ = next++;
    layer->description_ = std::move(description);
    for (const Parameter& parameter : layer->description_.parameters) {
      layer->parameterByName_.emplace(parameter.name, next);
      layer->parameterHandles_.push_back(next++);
    }
    IndexParameters(*layer, 0);
    layerByName_.emplace(layer->name(), layer->handle_);
    layerByHandle_.emplace(layer->handle_, layer.get());
    made.push_back(std::move(layer));
  }
  stack_.insert(stack_.begin() + static_cast<std::ptrdiff_t>(position),
                std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
  return Done(first);
}

Outcome LayerModel::AddParameters(int32_t layer, std::string_view text, int32_t placeBy) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  Parsed<std::vector<Parameter>> parsed = ParseParameterText(text);
  if (!parsed.ok()) return Refused("the parameter text is malformed: " + parsed.error->Describe());
  std::size_t position = target->parameterHandles_.size();
  if (placeBy == kBeforeEveryParameter) {
    position = 0;
  } else if (placeBy != kAfterEveryParameter && placeBy != 0) {
    std::size_t slot = 0;
    Outcome checked = CheckParameter(*target, placeBy, slot);
    if (!checked.ok()) return Refused("the parameter to place by is unknown: " + checked.error);
    position = slot + 1;
  }
  for (const Parameter& parameter : parsed.value) {
    if (target->parameterByName_.find(parameter.name) != target->parameterByName_.end()) {
      return Refused("layer " + qev::QuotedPlain(target->name()) + " has a parameter named " +
                     qev::QuotedPlain(parameter.name) + " already");
    }
  }
  int32_t next = AllocateHandles(parsed.value.size());
  if (next == 0) return Refused("the host has no parameter handles left");

  int32_t first = next;
  std::vector<int32_t> handles;
  for (const Parameter& parameter : parsed.value) {
    target->parameterByName_.emplace(parameter.name, next);
    handles.push_back(next++);
  }
  auto& parameters = target->description_.parameters;
  parameters.insert(parameters.begin() + static_cast<std::ptrdiff_t>(position),
                    std::make_move_iterator(parsed.value.begin()),
                    std::make_move_iterator(parsed.value.end()));
  target->parameterHandles_.insert(
      target->parameterHandles_.begin() + static_cast<std::ptrdiff_t>(position), handles.begin(),
      handles.end());
  IndexParameters(*target, position);
  return Done(first);
}

const Parameter* HostLayer::ParameterOf(int32_t handle) const {
  auto found = parameterSlot_.find(handle);
  return found == parameterSlot_.end() ? nullptr : &description_.parameters[found->second];
}

int32_t HostLayer::ParameterHandle(std::string_view name) const {
  auto found = parameterByName_.find(name);
  return found == parameterByName_.end() ? 0 : found->second;
}

int32_t LayerModel::LayerHandle(std::string_view name) const {
  auto found = layerByName_.find(name);
  return found == layerByName_.end() ? 0 : found->second;
}

Outcome LayerModel::FindLayer(std::string_view name) const {
  const int32_t handle = LayerHandle(name);
  if (handle == 0) return Refused("no layer is named " + qev::QuotedPlain(name));
  return Done(handle);
}

Outcome LayerModel::FindParameter(int32_t layer, std::string_view name) const {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  const int32_t handle = target->ParameterHandle(name);
  if (handle == 0) {
    return Refused("layer " + qev::QuotedPlain(target->name()) + " has no parameter named " +
                   qev::QuotedPlain(name));
  }
  return Done(handle);
}

Outcome LayerModel::RenameLayer(int32_t layer, std::string_view name) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  if (std::string problem = NameProblem("a layer name", name); !problem.empty()) {
    return Refused(problem);
  }
  if (target->name() == name) return Done(layer);
  if (layerByName_.find(name) != layerByName_.end()) {
    return Refused("a layer named " + qev::QuotedPlain(name) + " exists already");
  }
  layerByName_.erase(target->name());
  target->description_.name.assign(name);
  layerByName_.emplace(target->name(), layer);
  return Done(layer);
}

Outcome LayerModel::SetInterpretation(int32_t layer, Interpretation method) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  if (target->kind() == LayerKind::Grid || target->kind() == LayerKind::Maps)
    return Refused(qev::QuotedPlain(target->name()) + " is a " +
                   std::string(LayerKindName(target->kind())) +
                   " layer, which has no interpretation method");
  if (method == Interpretation::None) return Refused("no interpretation method given");
  target->description_.interpretation = method;
  return Done(layer);
}

Outcome LayerModel::RenameParameter(int32_t layer, int32_t parameter, std::string_view name) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  std::size_t slot = 0;
  if (Outcome checked = CheckParameter(*target, parameter, slot); !checked.ok()) return checked;
  if (std::string problem = NameProblem("a parameter name", name); !problem.empty()) {
    return Refused(problem);
  }
  std::string& current = target->description_.parameters[slot].name;
  if (current == name) return Done(parameter);
  if (target->parameterByName_.find(name) != target->parameterByName_.end()) {
    return Refused("layer " + qev::QuotedPlain(target->name()) + " has a parameter named " +
                   qev::QuotedPlain(name) + " already");
  }
  target->parameterByName_.erase(current);
  current.assign(name);
  target->parameterByName_.emplace(current, parameter);
  return Done(parameter);
}

Outcome LayerModel::SetParameterFormula(int32_t layer, int32_t parameter,
                                        std::string_view formula) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  std::size_t slot = 0;
  if (Outcome checked = CheckParameter(*target, parameter, slot); !checked.ok()) return checked;
  if (std::string problem = TextFieldProblem("a formula", formula); !problem.empty()) {
    return Refused(problem);
  }
  target->description_.parameters[slot].value.assign(formula);
  return Done(parameter);
}

Outcome LayerModel::DeleteLayer(int32_t layer) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  layerByName_.erase(target->name());
  layerByHandle_.erase(layer);
  stack_.erase(stack_.begin() + static_cast<std::ptrdiff_t>(PositionOf(target)));
  return Done(layer);
}

Outcome LayerModel::DeleteParameter(int32_t layer, int32_t parameter) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  std::size_t slot = 0;
  if (Outcome checked = CheckParameter(*target, parameter, slot); !checked.ok()) return checked;
  auto& parameters = target->description_.parameters;
  target->parameterByName_.erase(parameters[slot].name);
  target->parameterSlot_.erase(parameter);
  parameters.erase(parameters.begin() + static_cast<std::ptrdiff_t>(slot));
  for (SiteObject& object : target->objects_)
    std::erase_if(object.values, [&](const ObjectValue& v) { return v.parameter == parameter; });
  target->parameterHandles_.erase(target->parameterHandles_.begin() +
                                  static_cast<std::ptrdiff_t>(slot));
  IndexParameters(*target, slot);
  return Done(parameter);
}

Outcome LayerModel::ClearLayer(int32_t layer) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  if (target->kind() == LayerKind::Maps) {
    target->charts_.clear();
  } else if (target->kind() == LayerKind::Data) {
    target->mesh_ = MeshData{};
  } else {
    return Refused("only data and maps layers have contents to clear; " +
                   qev::QuotedPlain(target->name()) + " is a " +
                   std::string(LayerKindName(target->kind())) + " layer");
  }
  return Done(layer);
}

Outcome LayerModel::AddCharts(int32_t layer, std::string_view chartText) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  if (Outcome kind = CheckKind(*target, LayerKind::Maps, "adding charts"); !kind.ok()) return kind;
  Parsed<std::vector<Chart>> parsed = ParseChartText(chartText);
  if (!parsed.ok()) return Refused("the chart text is malformed: " + parsed.error->Describe());
  std::move(parsed.value.begin(), parsed.value.end(), std::back_inserter(target->charts_));
  return Done(layer);
}

Outcome LayerModel::SetMeshData(int32_t layer, const MeshView& mesh) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  if (Outcome kind = CheckKind(*target, LayerKind::Data, "mesh data"); !kind.ok()) return kind;
  if (std::string problem = MeshProblem(mesh); !problem.empty()) return Refused(problem);
  return Done(layer, MergeMesh(target->mesh_, mesh));
}

Outcome LayerModel::SetPointData(int32_t layer, const MeshView& points) {
  MeshView withoutTriangles = points;
  withoutTriangles.first = withoutTriangles.second = withoutTriangles.third = {};
  return SetMeshData(layer, withoutTriangles);
}

namespace {

// Turns the services' counts and pointers into views, or says why it cannot.
std::string ViewArrays(int32_t nodes, const double* x, const double* y, int32_t triangles,
                       const int32_t* first, const int32_t* second, const int32_t* third,
                       int32_t sets, const double* const* values, const char* const* names,
                       MeshView& view, std::vector<ValueSetView>& setViews) {
  if (nodes < 0 || triangles < 0 || sets < 0) return "a negative count";
  if (nodes > 0 && (x == nullptr || y == nullptr)) return "no node coordinates";
  if (triangles > 0 && (first == nullptr || second == nullptr || third == nullptr)) {
    return "no triangle corners";
  }
  if (sets > 0 && (values == nullptr || names == nullptr)) return "no value sets";
  const auto n = static_cast<std::size_t>(nodes);
  const auto t = static_cast<std::size_t>(triangles);
  for (int32_t s = 0; s < sets; ++s) {
    if (names[s] == nullptr) return "value set " + std::to_string(s) + " has no name";
    if (nodes > 0 && values[s] == nullptr) {
      return "value set " + std::to_string(s) + " has no values";
    }
    setViews.push_back({names[s], {values[s], nodes > 0 ? n : 0}});
  }
  view.x = {x, nodes > 0 ? n : 0};
  view.y = {y, nodes > 0 ? n : 0};
  view.first = {first, t};
  view.second = {second, t};
  view.third = {third, t};
  view.sets = setViews;
  return {};
}

}  // namespace

Outcome LayerModel::SetMeshData(int32_t layer, int32_t nodes, const double* x, const double* y,
                                int32_t triangles, const int32_t* first, const int32_t* second,
                                const int32_t* third, int32_t sets, const double* const* values,
                                const char* const* names) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  MeshView view;
  std::vector<ValueSetView> setViews;
  std::string problem =
      ViewArrays(nodes, x, y, triangles, first, second, third, sets, values, names, view, setViews);
  if (!problem.empty()) return Refused(problem);
  return SetMeshData(layer, view);
}

Outcome LayerModel::SetPointData(int32_t layer, int32_t nodes, const double* x, const double* y,
                                 int32_t sets, const double* const* values,
                                 const char* const* names) {
  return SetMeshData(layer, nodes, x, y, 0, nullptr, nullptr, nullptr, sets, values, names);
}

Outcome LayerModel::RestoreContents(int32_t layer, const MeshData& mesh,
                                    const std::vector<Chart>& charts) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  bool hasMesh = !mesh.x.empty() || !mesh.sets.empty();
  if (hasMesh) {
    if (Outcome kind = CheckKind(*target, LayerKind::Data, "mesh data"); !kind.ok()) return kind;
    if (std::string problem = MeshProblem(OwnedMeshView(mesh).view); !problem.empty()) {
      return Refused(problem);
    }
  }
  if (!charts.empty()) {
    if (Outcome kind = CheckKind(*target, LayerKind::Maps, "charts"); !kind.ok()) return kind;
  }
  target->mesh_ = mesh;
  target->charts_ = charts;
  return Done(layer);
}

void LayerModel::Clear() {
  stack_.clear();
  layerByName_.clear();
  layerByHandle_.clear();
}

}  // namespace qevhost
