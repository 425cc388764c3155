// What information and domain layers give a grid formula at a block, by the
// layer's "Interpretation Method" (docs/host.md, "Objects at grid blocks"):
// the block value of a layer parameter, Interpolate, CountObjectsInBlock and
// BlockIsActive. One per evaluation pass: the values it works out per
// parameter (objects' values, an interpolation over the grid) are kept for
// the pass; the indexes of objects by block come from the host's cache and
// outlive it.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/expr/expression_environment.h"
#include "host/expr/object_index.h"
#include "host/expr/row_values.h"
#include "host/expr/triangulation.h"
#include "host/expr/value.h"

namespace qevhost {

class HostLayer;
class LayerModel;

class SiteValues {
 public:
  SiteValues(ObjectIndexCache& cache, const LayerModel& layers, const Grid& grid)
      : cache_(cache), layers_(layers), grid_(grid) {}

  // The value of a Layer parameter of an information or domain layer at the
  // block, interpolated when `interpolate` or the layer says so.
  Value At(const HostLayer& layer, int32_t parameter, const Block& block, bool interpolate);
  // Objects of the kinds in the mask (bit 3: polygons holding the centre)
  // touching the block; with a parameter (not 0), only those whose value for
  // it is not $N/A.
  int32_t Count(const HostLayer& layer, int32_t parameter, ObjectKindMask kinds,
                const Block& block);
  // The parameter's value (own or the layer's) for the nth object, from 1,
  // of the kinds in the mask that meets the block, in drawing order and
  // whatever its values; $N/A when fewer objects meet it.
  Value Nth(const HostLayer& layer, int32_t parameter, int32_t n, ObjectKindMask kinds,
            const Block& block);
  // The largest Count of any block of the grid.
  int32_t Most(const HostLayer& layer, int32_t parameter, ObjectKindMask kinds);
  // At and Count at the blocks (row, columns[k]) into out[k], the layer's
  // state looked up once for the run rather than once per block.
  void AtRow(const HostLayer& layer, int32_t parameter, int32_t row,
             std::span<const int32_t> columns, RowValues& out);
  void CountRow(const HostLayer& layer, int32_t parameter, ObjectKindMask kinds, int32_t row,
                std::span<const int32_t> columns, RowValues& out);
  // Lines: their length inside the block; polygons: the block's area inside
  // them; summed over the objects of that kind, each weighted by its value
  // of the parameter (not 0), those whose value is $N/A left out.
  double Measure(const HostLayer& layer, int32_t parameter, ObjectKind kind, const Block& block);
  // The block centre lies in a polygon of the grid's domain layer, or that
  // layer has none.
  bool Active(const Block& block);

 private:
  // Where each block's interpolated value comes from, shared by every
  // parameter of the layer whose values sit on the same vertices: the
  // triangle of those points that holds its centre, or else the nearest.
  struct Interpolation {
    std::vector<bool> valued;  // per object: it gives the parameter a value
    std::vector<Vertex> points;
    std::vector<Triangle> triangles;
    std::vector<int32_t> where;  // per block: a triangle, or -1 - the nearest point
    NearestSearch nearest;
  };
  struct ParameterState {
    bool ready = false;
    Value layerValue;
    std::vector<Value> objectValues;                     // each object's own value or the layer's
    std::shared_ptr<const Interpolation> interpolation;  // null until asked
    std::vector<double> pointValues;                     // per point of the interpolation
  };
  struct LayerState {
    std::shared_ptr<const ObjectIndex> index;
    std::vector<std::shared_ptr<const Interpolation>> interpolations;
    std::unordered_map<int32_t, ParameterState> parameters;
    std::unordered_map<uint64_t, int32_t> most;  // by parameter and kinds
  };
  LayerState& StateOf(const HostLayer& layer);
  ParameterState& ParameterOf(const HostLayer& layer, LayerState& state, int32_t parameter);
  void Interpolate(const ObjectIndex& index, LayerState& state, ParameterState& p);
  // The interpolated value at block b, NaN where there is none.
  static double Interpolated(const ObjectIndex& index, const ParameterState& p, std::size_t b);
  std::size_t BlockIndex(const ObjectIndex& index, const Block& block) const;
  Value AtBlock(const HostLayer& layer, LayerState& state, ParameterState& p, const Block& block,
                bool interpolate);
  int32_t CountAt(const ObjectIndex& index, const ParameterState* p, ObjectKindMask kinds,
                  const Block& block) const;
  int32_t CountAtBlock(const ObjectIndex& index, const ParameterState* p, ObjectKindMask kinds,
                       std::size_t b) const;

  ObjectIndexCache& cache_;
  const LayerModel& layers_;
  const Grid& grid_;
  std::unordered_map<int32_t, LayerState> states_;
  const HostLayer* domain_ = nullptr;
  bool domainKnown_ = false;
};

}  // namespace qevhost
