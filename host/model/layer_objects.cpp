// The LayerModel's operations on the objects of information and domain layers.
#include <atomic>

#include "host/model/layer_model.h"
#include "platform/system/quoting.h"

namespace qevhost {

using qev::Refused;

// The counter is shared by all layers, so a revision is not given out twice, not even to two
// different layers. An equal revision thus means the same layer with its objects' shapes
// unchanged.
void LayerModel::GeometryChanged(HostLayer& layer) {
  static std::atomic<uint64_t> counter{0};
  layer.geometryRevision_ = ++counter;
}

// Callers may use out only when the result is ok. A refusal because of the layer's kind comes
// after CheckLayer and can leave out already set.
Outcome LayerModel::CheckObjectLayer(int32_t layer, HostLayer*& out) const {
  if (Outcome checked = CheckLayer(layer, out); !checked.ok()) return checked;
  if (out->kind() == LayerKind::Information || out->kind() == LayerKind::Domain) return Done(layer);
  return Refused("only information and domain layers hold objects; " +
                 qev::QuotedPlain(out->name()) + " is a " +
                 std::string(LayerKindName(out->kind())) + " layer");
}

// Checks the object without changing it, so callers can run it before they store anything. The
// values are tested against the parameters of this layer, so an object that fits one layer may be
// refused by another.
Outcome LayerModel::CheckObject(const HostLayer& layer, const SiteObject& object) const {
  if (std::string problem = ShapeProblem(object.kind, object.vertices); !problem.empty())
    return Refused(problem);
  if (std::string problem = LabelProblem(object.label); !problem.empty()) return Refused(problem);
  for (std::size_t i = 0; i < object.values.size(); ++i) {
    const ObjectValue& v = object.values[i];
    const Parameter* p = layer.ParameterOf(v.parameter);
    if (p == nullptr)
      return Refused("parameter " + std::to_string(v.parameter) + " is not a parameter of layer " +
                     qev::QuotedPlain(layer.name()));
    if (p->kind != ParameterKind::Layer)
      return Refused(qev::QuotedPlain(p->name) +
                     " is a Block parameter; objects set Layer parameters");
    if (std::string problem = ValueProblem(*p, v.value); !problem.empty()) return Refused(problem);
    // Looks back at the earlier values only. With parameters 7, 9, 7 the third value meets the
    // first and is refused.
    for (std::size_t j = 0; j < i; ++j)
      if (object.values[j].parameter == v.parameter)
        return Refused(qev::QuotedPlain(p->name) + " is given twice");
  }
  return Done();
}

Outcome LayerModel::AddObjects(int32_t layer, std::vector<SiteObject> objects) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckObjectLayer(layer, target); !checked.ok()) return checked;
  // All objects are checked before the first is stored, so one bad object keeps the whole list
  // out. The message counts from 1.
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (Outcome checked = CheckObject(*target, objects[i]); !checked.ok())
      return Refused("object " + std::to_string(i + 1) + ": " + checked.error);
  // Object numbers start at 1: with three objects present, the first new one gets number 4. This
  // must be read before the list grows.
  const auto first = static_cast<int32_t>(target->objects_.size() + 1);
  for (SiteObject& object : objects) target->objects_.push_back(std::move(object));
  GeometryChanged(*target);
  return Done(first);
}

Outcome LayerModel::SetObjectValue(int32_t layer, std::size_t number, int32_t parameter,
                                   std::string_view value) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckObjectLayer(layer, target); !checked.ok()) return checked;
  // 0 has to be refused here, as the index is number - 1.
  if (number == 0 || number > target->objects_.size())
    return Refused("layer " + qev::QuotedPlain(target->name()) + " has no object " +
                   std::to_string(number));
  // Works on a copy, so a refused value leaves the stored object as it was. The check comes after
  // SetValue and also catches a parameter the layer lacks. Shapes stay the same, hence no new
  // geometry revision.
  SiteObject changed = target->objects_[number - 1];
  changed.SetValue(parameter, std::string(value));
  if (Outcome checked = CheckObject(*target, changed); !checked.ok()) return checked;
  target->objects_[number - 1] = std::move(changed);
  return Done(static_cast<int32_t>(number));
}

// The objects behind the deleted one move up: after deleting number 2 of three, the former number
// 3 is number 2. Numbers kept by a caller are then out of date.
Outcome LayerModel::DeleteObject(int32_t layer, std::size_t number) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckObjectLayer(layer, target); !checked.ok()) return checked;
  if (number == 0 || number > target->objects_.size())
    return Refused("layer " + qev::QuotedPlain(target->name()) + " has no object " +
                   std::to_string(number));
  target->objects_.erase(target->objects_.begin() + static_cast<std::ptrdiff_t>(number - 1));
  GeometryChanged(*target);
  return Done(static_cast<int32_t>(number));
}

// Sets the value held by the layer's own parameter, not by an object, so it uses CheckLayer and
// accepts layers of other kinds too.
Outcome LayerModel::SetLayerValue(int32_t layer, int32_t parameter, std::string_view value) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckLayer(layer, target); !checked.ok()) return checked;
  std::size_t slot = 0;
  if (Outcome checked = CheckParameter(*target, parameter, slot); !checked.ok()) return checked;
  // A reference into the description, written to only after the last check.
  Parameter& p = target->description_.parameters[slot];
  if (p.kind != ParameterKind::Layer)
    return Refused(qev::QuotedPlain(p.name) + " is a Block parameter: its value is a formula");
  if (std::string problem = ValueProblem(p, value); !problem.empty()) return Refused(problem);
  p.value.assign(value);
  return Done(parameter);
}

// Replaces the whole list, where AddObjects extends it, so an empty list removes all objects. The
// old objects stay if any new one is refused, and the result is the layer's handle, not an object
// number.
Outcome LayerModel::RestoreObjects(int32_t layer, std::vector<SiteObject> objects) {
  HostLayer* target = nullptr;
  if (Outcome checked = CheckObjectLayer(layer, target); !checked.ok()) return checked;
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (Outcome checked = CheckObject(*target, objects[i]); !checked.ok())
      return Refused("object " + std::to_string(i + 1) + ": " + checked.error);
  target->objects_ = std::move(objects);
  GeometryChanged(*target);
  return Done(layer);
}

}  // namespace qevhost
