// The host's stack of layers with their parameters, data and charts, and the
// operations the layer services perform on it. Every operation answers with
// an Outcome; an empty error means it did what was asked, otherwise it did
// nothing and the error (for the trace) says why.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/model/chart.h"
#include "host/model/layer_description.h"
#include "host/model/mesh_data.h"
#include "host/model/site_object.h"
#include "platform/system/result.h"

namespace qevhost {

// `error`: why nothing was done (qev::Refused gives such an outcome).
struct Outcome : qev::Status {
  int32_t handle = 0;  // the layer or parameter made or found
  std::string note;    // something else done that the trace should tell
};

// What was made or found, with anything else the trace should tell.
inline Outcome Done(int32_t handle = 0, std::string note = {}) {
  Outcome outcome;
  outcome.handle = handle;
  outcome.note = std::move(note);
  return outcome;
}

// Hashes names as views, so lookups need no copy of the name.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};
using HandleByName = std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>>;

class HostLayer {
 public:
  int32_t handle() const { return handle_; }
  // Attributes and parameters in order.
  const LayerDescription& description() const { return description_; }
  const std::string& name() const { return description_.name; }
  LayerKind kind() const { return description_.kind; }
  // Parallel to description().parameters.
  const std::vector<int32_t>& parameterHandles() const { return parameterHandles_; }
  // The parameter of that handle or name, null when the layer has none;
  // hash lookups, for callers that ask per grid block.
  const Parameter* ParameterOf(int32_t handle) const;
  int32_t ParameterHandle(std::string_view name) const;
  const MeshData& mesh() const { return mesh_; }
  const std::vector<Chart>& charts() const { return charts_; }
  // Information and domain layers: the objects in drawing order.
  const std::vector<SiteObject>& objects() const { return objects_; }
  // Changes whenever an object is added, moved or removed (never for a
  // value): what an index of the objects by grid block is built from.
  uint64_t geometryRevision() const { return geometryRevision_; }

 private:
  friend class LayerModel;
  int32_t handle_ = 0;
  LayerDescription description_;
  std::vector<int32_t> parameterHandles_;
  HandleByName parameterByName_;
  std::unordered_map<int32_t, std::size_t> parameterSlot_;
  MeshData mesh_;
  std::vector<Chart> charts_;
  std::vector<SiteObject> objects_;
  uint64_t geometryRevision_ = 0;
};

class LayerModel {
 public:
  // Position values of AddParameters, never parameter handles.
  static constexpr int32_t kBeforeEveryParameter = -1;
  static constexpr int32_t kAfterEveryParameter = 2147483647;

  // Every layer of the text, in text order, directly after `placeBy` (0: at
  // the end); the handle of the first. A malformed text or a name already
  // taken creates nothing.
  Outcome CreateLayers(std::string_view text, int32_t placeBy);
  // Every parameter of the text directly after the parameter `placeBy`, or
  // before all (-1) or after all (2147483647 or 0); the handle of the first.
  Outcome AddParameters(int32_t layer, std::string_view text, int32_t placeBy);

  Outcome FindLayer(std::string_view name) const;
  // The handle alone, 0 when there is none: for lookups that expect to miss
  // (the expression engine tries many candidate names) and need no reason.
  int32_t LayerHandle(std::string_view name) const;
  Outcome FindParameter(int32_t layer, std::string_view name) const;
  Outcome RenameLayer(int32_t layer, std::string_view name);
  Outcome RenameParameter(int32_t layer, int32_t parameter, std::string_view name);
  // The "Interpretation Method" of a domain, information or data layer, the
  // choice a person makes in the host; grid and maps layers have none.
  Outcome SetInterpretation(int32_t layer, Interpretation method);
  Outcome SetParameterFormula(int32_t layer, int32_t parameter, std::string_view formula);
  Outcome DeleteLayer(int32_t layer);
  Outcome DeleteParameter(int32_t layer, int32_t parameter);

  // Empties a maps layer of its charts or a data layer of its mesh and sets.
  Outcome ClearLayer(int32_t layer);
  // Every chart of the text, after the layer's charts; "*" alone adds none.
  Outcome AddCharts(int32_t layer, std::string_view chartText);
  // Copies the arrays into a data layer (see MergeMesh for the value sets).
  Outcome SetMeshData(int32_t layer, const MeshView& mesh);
  Outcome SetPointData(int32_t layer, const MeshView& points);
  // The services' forms: counts and caller-owned arrays, checked for nulls
  // and negative counts before anything is read.
  Outcome SetMeshData(int32_t layer, int32_t nodes, const double* x, const double* y,
                      int32_t triangles, const int32_t* first, const int32_t* second,
                      const int32_t* third, int32_t sets, const double* const* values,
                      const char* const* names);
  Outcome SetPointData(int32_t layer, int32_t nodes, const double* x, const double* y, int32_t sets,
                       const double* const* values, const char* const* names);
  // Puts back what a saved file held: the mesh of a data layer, the charts of
  // a maps layer (replacing what it has).
  Outcome RestoreContents(int32_t layer, const MeshData& mesh, const std::vector<Chart>& charts);

  // Objects of information and domain layers (layer_objects.cpp), numbered
  // from 1 in drawing order. Values are keyed by parameter handle and each is
  // checked against its parameter's type; shapes by ShapeProblem.
  // AddObjects appends all or none; the handle is the first new number.
  Outcome AddObjects(int32_t layer, std::vector<SiteObject> objects);
  Outcome SetObjectValue(int32_t layer, std::size_t number, int32_t parameter,
                         std::string_view value);
  Outcome DeleteObject(int32_t layer, std::size_t number);
  // A Layer parameter's own value, the one objects that set none take.
  Outcome SetLayerValue(int32_t layer, int32_t parameter, std::string_view value);
  // Replaces a layer's objects with what a saved file held, all checked first.
  Outcome RestoreObjects(int32_t layer, std::vector<SiteObject> objects);

  // Removes every layer (closing the project); handles are still never reused.
  void Clear();

  std::size_t LayerCount() const { return stack_.size(); }
  // Stack order, 0 first.
  const HostLayer& LayerAt(std::size_t index) const { return *stack_.at(index); }
  // Null for 0 or a handle that names no layer.
  const HostLayer* Layer(int32_t handle) const;

 private:
  Outcome CheckLayer(int32_t layer, HostLayer*& out) const;
  Outcome CheckParameter(const HostLayer& layer, int32_t parameter, std::size_t& slot) const;
  Outcome CheckKind(const HostLayer& layer, LayerKind kind, std::string_view operation) const;
  // `count` fresh handles, the first returned; 0 when they are used up.
  int32_t AllocateHandles(std::size_t count);
  static void IndexParameters(HostLayer& layer, std::size_t from);
  Outcome CheckObjectLayer(int32_t layer, HostLayer*& out) const;
  Outcome CheckObject(const HostLayer& layer, const SiteObject& object) const;
  // Revisions come from one counter for the process, so a layer of a model
  // opened later never repeats one an index was built for.
  static void GeometryChanged(HostLayer& layer);
  std::size_t PositionOf(const HostLayer* layer) const;

  std::vector<std::unique_ptr<HostLayer>> stack_;
  HandleByName layerByName_;
  std::unordered_map<int32_t, HostLayer*> layerByHandle_;
  int32_t nextHandle_ = 1;
};

}  // namespace qevhost
