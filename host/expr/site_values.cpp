/*
 * Works out what the objects of a layer give at a grid block: a parameter's value, the number of
 * objects, the nth value, a weighted length or area, and whether the block is active. Queries
 * first fetch the layer's state, which holds its spatial index, and where needed the parameter's
 * values, both built on first use and then reused. The index lists object numbers per block, and
 * these numbers also select entries in the parameter's list of values. The numbers ascend in
 * drawing order, which the searches for the last drawn object and the merging of lists depend on.
 */
#include "host/expr/site_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "host/core/host_environment.h"
#include "host/expr/triangulation.h"
#include "host/model/layer_model.h"

namespace qevhost {
namespace {

constexpr ObjectKindMask Bit(int kind) {
  return ObjectKindMask{1} << kind;
}
// The mask bit that asks for polygons holding the block's centre. It is tested apart from the bits
// for an object's own kind, which select from the objects touching the block.
constexpr int kHoldsCentre = 3;

}  // namespace

// The index is requested only when the layer's handle is first seen. A null index is remembered
// too, so each user of the state must check for it.
SiteValues::LayerState& SiteValues::StateOf(const HostLayer& layer) {
  auto [it, fresh] = states_.try_emplace(layer.handle());
  if (fresh) it->second.index = cache_.For(layer, grid_);
  return it->second;
}

// Reads the parameter's texts once and keeps one value per object, in the order of the layer's
// objects, so that an object number can be used as a subscript. The ready flag stops a second call
// from appending the values again, which would break that match.
SiteValues::ParameterState& SiteValues::ParameterOf(const HostLayer& layer, LayerState& state,
                                                    int32_t parameter) {
  ParameterState& p = state.parameters[parameter];
  if (p.ready) return p;
  p.ready = true;
  const Parameter* description = layer.ParameterOf(parameter);
  const bool integer = description != nullptr && description->valueType != ParameterValueType::Real;
  p.layerValue = description ? ParameterValue(description->value, integer) : Value::NA();
  for (const SiteObject& object : layer.objects()) {
    const std::string* own = object.ValueOf(parameter);
    // An object without a value of its own takes the layer's, so it is $N/A here only if the
    // layer's value is too.
    p.objectValues.push_back(own ? ParameterValue(*own, integer) : p.layerValue);
  }
  return p;
}

// Rows and columns count from 1. The callers check the block against the frame before they ask for
// its index.
std::size_t SiteValues::BlockIndex(const ObjectIndex& index, const Block& block) const {
  return index.frame().BlockOf(block.row, block.column);
}

Value SiteValues::At(const HostLayer& layer, int32_t parameter, const Block& block,
                     bool interpolate) {
  LayerState& state = StateOf(layer);
  return AtBlock(layer, state, ParameterOf(layer, state, parameter), block, interpolate);
}

// Looks up the layer and parameter once for the whole run. The output must already have a place
// for each column, since Set does not grow it.
void SiteValues::AtRow(const HostLayer& layer, int32_t parameter, int32_t row,
                       std::span<const int32_t> columns, RowValues& out) {
  LayerState& state = StateOf(layer);
  ParameterState& p = ParameterOf(layer, state, parameter);
  for (std::size_t k = 0; k < columns.size(); ++k)
    out.Set(k, AtBlock(layer, state, p, Block{row, columns[k]}, false));
}

// Outside the grid, without an index, or where no object applies, the result is the layer's own
// value. Otherwise the caller's wish to interpolate comes before the layer's method.
Value SiteValues::AtBlock(const HostLayer& layer, LayerState& state, ParameterState& p,
                          const Block& block, bool interpolate) {
  const ObjectIndex* index = state.index.get();
  if (index == nullptr || block.row < 1 || block.row > index->frame().rows() || block.column < 1 ||
      block.column > index->frame().columns())
    return p.layerValue;
  const std::size_t b = BlockIndex(*index, block);
  const Interpretation method = layer.description().interpretation;
  if (interpolate || method == Interpretation::Interpolate) {
    // The interpolation is prepared for all blocks at once, so only the first block asked for pays
    // for it.
    if (!p.interpolation) Interpolate(*index, state, p);
    const double v = Interpolated(*index, p, b);
    return std::isnan(v) ? p.layerValue : Value::Real(v);
  }
  if (method == Interpretation::Nearest) {
    const int32_t nearest = index->Nearest(b);
    return nearest < 0 ? p.layerValue : p.objectValues[static_cast<std::size_t>(nearest)];
  }
  // Exact, and a layer without a method: the last drawn of the polygons
  // holding the centre and the points and lines in the block.
  const auto holding = index->HoldingCentre(b);
  // Both lists ascend, so the last holder is the latest drawn, and the backward search can stop at
  // the first number not above it. With holders 2 and 5 and touching objects 3 (line), 6 (line)
  // and 7 (polygon), 7 is skipped because its outline alone does not count, and 6 wins over 5.
  int32_t last = holding.empty() ? -1 : holding.back();
  const auto touching = index->Touching(b);
  for (auto o = touching.rbegin(); o != touching.rend() && *o > last; ++o)
    if (index->kind(*o) != ObjectKind::Polygon) {
      last = *o;
      break;
    }
  return last < 0 ? p.layerValue : p.objectValues[static_cast<std::size_t>(last)];
}

int32_t SiteValues::Count(const HostLayer& layer, int32_t parameter, ObjectKindMask kinds,
                          const Block& block) {
  LayerState& state = StateOf(layer);
  if (state.index == nullptr) return 0;
  // Parameter 0 means no parameter: every object of the wanted kinds counts, whether or not it has
  // a value.
  const ParameterState* p = parameter != 0 ? &ParameterOf(layer, state, parameter) : nullptr;
  return CountAt(*state.index, p, kinds, block);
}

void SiteValues::CountRow(const HostLayer& layer, int32_t parameter, ObjectKindMask kinds,
                          int32_t row, std::span<const int32_t> columns, RowValues& out) {
  LayerState& state = StateOf(layer);
  const ParameterState* p = parameter != 0 ? &ParameterOf(layer, state, parameter) : nullptr;
  for (std::size_t k = 0; k < columns.size(); ++k) {
    out.Set(k,
            Scalar::Integer(state.index ? CountAt(*state.index, p, kinds, {row, columns[k]}) : 0));
  }
}

namespace {

// Every object of the kinds in the mask that meets block b, each once, in
// drawing order; f returns false to stop.
template <class F>
void ForEachObjectAt(const ObjectIndex& index, ObjectKindMask kinds, std::size_t b, F f) {
  const auto touching = index.Touching(b);
  const auto holding =
      (kinds & Bit(kHoldsCentre)) != 0 ? index.HoldingCentre(b) : std::span<const int32_t>{};
  std::size_t t = 0, h = 0;
  const auto nextTouching = [&] {
    while (t < touching.size() && (kinds & Bit(static_cast<int>(index.kind(touching[t])))) == 0)
      ++t;
  };
  // Unwanted kinds are skipped before each test of the condition, so t rests on a wanted object or
  // on the end. Touching objects 1, 4 and 6 with holders 2 and 4 are visited as 1, 2, 4, 6 if all
  // their kinds are wanted.
  for (nextTouching(); t < touching.size() || h < holding.size(); nextTouching()) {
    int32_t o = 0;
    if (h == holding.size() || (t < touching.size() && touching[t] < holding[h])) {
      o = touching[t++];
    } else {
      o = holding[h++];
      // A polygon whose outline also touches the block is one object.
      if (t < touching.size() && touching[t] == o) ++t;
    }
    if (!f(o)) return;
  }
}

bool InGrid(const ObjectIndex& index, const Block& block) {
  return block.row >= 1 && block.row <= index.frame().rows() && block.column >= 1 &&
         block.column <= index.frame().columns();
}

}  // namespace

int32_t SiteValues::CountAt(const ObjectIndex& index, const ParameterState* p, ObjectKindMask kinds,
                            const Block& block) const {
  if (!InGrid(index, block)) return 0;
  return CountAtBlock(index, p, kinds, BlockIndex(index, block));
}

int32_t SiteValues::CountAtBlock(const ObjectIndex& index, const ParameterState* p,
                                 ObjectKindMask kinds, std::size_t b) const {
  int32_t count = 0;
  ForEachObjectAt(index, kinds, b, [&](int32_t o) {
    if (p == nullptr || !p->objectValues[static_cast<std::size_t>(o)].isNA()) ++count;
    return true;
  });
  return count;
}

// Counts n from 1 in drawing order and gives $N/A when fewer objects are there. An object whose
// value is $N/A still takes up a position, unlike in a count for a parameter.
Value SiteValues::Nth(const HostLayer& layer, int32_t parameter, int32_t n, ObjectKindMask kinds,
                      const Block& block) {
  LayerState& state = StateOf(layer);
  if (state.index == nullptr || !InGrid(*state.index, block) || n < 1) return Value::NA();
  const ParameterState& p = ParameterOf(layer, state, parameter);
  Value value = Value::NA();
  ForEachObjectAt(*state.index, kinds, BlockIndex(*state.index, block), [&](int32_t o) {
    // With n = 2 the first object lowers n to 1 and the search goes on; the second lowers it to 0
    // and is taken.
    if (--n > 0) return true;
    value = p.objectValues[static_cast<std::size_t>(o)];
    return false;
  });
  return value;
}

// The highest count at any block of the grid. This visits every block, so the result is kept per
// pair of parameter and mask, the parameter in the upper 32 bits of the key.
int32_t SiteValues::Most(const HostLayer& layer, int32_t parameter, ObjectKindMask kinds) {
  LayerState& state = StateOf(layer);
  if (state.index == nullptr) return 0;
  const auto key = (static_cast<uint64_t>(static_cast<uint32_t>(parameter)) << 32) | kinds;
  const auto [it, fresh] = state.most.try_emplace(key, 0);
  if (!fresh) return it->second;
  const ParameterState* p = parameter != 0 ? &ParameterOf(layer, state, parameter) : nullptr;
  for (std::size_t b = 0; b < state.index->frame().blocks(); ++b)
    it->second = std::max(it->second, CountAtBlock(*state.index, p, kinds, b));
  return it->second;
}

// Sums the length or area inside the block of all objects of one kind, each multiplied by its
// parameter value, or by 1 for parameter 0. Lines of lengths 30 and 20 with values 2 and 0.5 give
// 60 + 10 = 70.
double SiteValues::Measure(const HostLayer& layer, int32_t parameter, ObjectKind kind,
                           const Block& block) {
  LayerState& state = StateOf(layer);
  const ObjectIndex* index = state.index.get();
  if (index == nullptr || block.row < 1 || block.row > index->frame().rows() || block.column < 1 ||
      block.column > index->frame().columns())
    return 0.0;
  const ParameterState* p = parameter != 0 ? &ParameterOf(layer, state, parameter) : nullptr;
  const GridFrame& frame = index->frame();
  const std::size_t b = BlockIndex(*index, block);
  std::size_t i = 0, j = 0;
  frame.CellOfBlock(b, i, j);
  const double left = frame.xs()[i], right = frame.xs()[i + 1];
  const double bottom = frame.ys()[j], top = frame.ys()[j + 1];
  // Marks the sides that have a neighbouring cell. With 4 edges in x there are 3 cells: i = 1 has
  // one on its right (3 < 4), i = 2 has none (4 < 4 fails).
  const SharedSides shared{i > 0, j > 0, i + 2 < frame.xs().size(), j + 2 < frame.ys().size()};
  double sum = 0.0;
  const auto add = [&](int32_t o) {
    if (index->kind(o) != kind) return;
    double weight = 1.0;
    if (p != nullptr) {
      const Value& value = p->objectValues[static_cast<std::size_t>(o)];
      if (!value.isNumber()) return;
      weight = value.number();
    }
    const std::vector<Vertex>& v = index->LocalVertices(o);
    double measure = 0.0;
    if (kind == ObjectKind::Polygon) {
      measure = PolygonAreaInBox(v, left, bottom, right, top);
    } else {
      // An object with a single vertex has no segments and so adds 0. Adding to k, rather than
      // subtracting from the size, keeps an empty list from wrapping around.
      for (std::size_t k = 0; k + 1 < v.size(); ++k)
        measure += SegmentLengthInBlock(v[k], v[k + 1], left, bottom, right, top, shared);
    }
    sum += weight * measure;
  };
  const auto touching = index->Touching(b);
  for (int32_t o : touching) add(o);
  // A polygon that holds the centre without touching the block with its
  // outline covers the whole block.
  if (kind == ObjectKind::Polygon)
    for (int32_t o : index->HoldingCentre(b))
      if (std::find(touching.begin(), touching.end(), o) == touching.end()) add(o);
  return sum;
}

// Finds the domain layer on the first call and remembers the outcome, even if there is none.
// Without a domain layer, or with one that has no polygon, every block is active; otherwise the
// block's centre must lie in a polygon.
bool SiteValues::Active(const Block& block) {
  if (!domainKnown_) {
    domainKnown_ = true;
    for (std::size_t i = 0; i < layers_.LayerCount() && domain_ == nullptr; ++i) {
      const HostLayer& layer = layers_.LayerAt(i);
      if (layer.kind() == LayerKind::Grid && !layer.description().domainLayer.empty())
        domain_ = layers_.Layer(layers_.LayerHandle(layer.description().domainLayer));
    }
    // Reached with domain_ still null only if no grid layer named a domain layer that could be
    // found; then the first layer of the domain kind serves.
    for (std::size_t i = 0; i < layers_.LayerCount() && domain_ == nullptr; ++i)
      if (layers_.LayerAt(i).kind() == LayerKind::Domain) domain_ = &layers_.LayerAt(i);
  }
  if (domain_ == nullptr) return true;
  const ObjectIndex* index = StateOf(*domain_).index.get();
  if (index == nullptr || !index->hasPolygon()) return true;
  if (block.row < 1 || block.row > index->frame().rows() || block.column < 1 ||
      block.column > index->frame().columns())
    return false;
  return !index->HoldingCentre(BlockIndex(*index, block)).empty();
}

// Prepares the points, triangles and per-block lookup for a parameter. The geometry depends only
// on which objects have a value, so parameters with the same set share it and differ only in their
// point values.
void SiteValues::Interpolate(const ObjectIndex& index, LayerState& state, ParameterState& p) {
  // The vertices of objects that give the parameter a value; where two
  // share a place, the later drawn wins.
  std::vector<bool> valued(p.objectValues.size());
  std::map<std::pair<double, double>, double> byPlace;
  for (std::size_t o = 0; o < p.objectValues.size(); ++o) {
    if (p.objectValues[o].isNA()) continue;
    valued[o] = true;
    for (const Vertex& v : index.LocalVertices(static_cast<int32_t>(o)))
      byPlace[{v.x, v.y}] = p.objectValues[o].number();
  }
  // The map is sorted by place, so the values get the same order as the points made below. They
  // are filled before the search for a shared geometry, because they belong to this parameter
  // alone.
  p.pointValues.clear();
  for (const auto& entry : byPlace) p.pointValues.push_back(entry.second);
  for (const std::shared_ptr<const Interpolation>& known : state.interpolations)
    if (known->valued == valued) return void(p.interpolation = known);

  auto made = std::make_shared<Interpolation>();
  made->valued = std::move(valued);
  const GridFrame& frame = index.frame();
  if (!byPlace.empty()) {
    for (const auto& entry : byPlace) {
      const Vertex v{entry.first.first, entry.first.second};
      // The number given to the search is the point's position, so it must be taken before the
      // point is appended.
      made->nearest.Add(static_cast<int32_t>(made->points.size()), v, v);
      made->points.push_back(v);
    }
    // An entry of zero or more is a triangle number, a negative one is -1 minus a point number:
    // point 3 is stored as -4 and read back as -1 - (-4) = 3. The marker stands for blocks whose
    // centre no triangle holds, until they get their nearest point.
    constexpr int32_t kUncovered = std::numeric_limits<int32_t>::min();
    made->where.assign(frame.blocks(), kUncovered);
    made->triangles = Triangulate(made->points);
    for (std::size_t t = 0; t < made->triangles.size(); ++t) {
      const Triangle& corners = made->triangles[t];
      frame.ForEachCentreHeld(
          {made->points[static_cast<std::size_t>(corners[0])],
           made->points[static_cast<std::size_t>(corners[1])],
           made->points[static_cast<std::size_t>(corners[2])]},
          [&](std::size_t block) { made->where[block] = static_cast<int32_t>(t); });
    }
    made->nearest.Finish();
    for (std::size_t block = 0; block < made->where.size(); ++block)
      if (made->where[block] == kUncovered)
        made->where[block] = -1 - made->nearest.Nearest(frame.Centre(block));
  }
  // Copied here before the pointer is moved into the shared list, after which it would be null.
  p.interpolation = made;
  state.interpolations.push_back(std::move(made));
}

// Gives NaN when no object has a value; AtBlock turns that into the layer's value.
double SiteValues::Interpolated(const ObjectIndex& index, const ParameterState& p, std::size_t b) {
  const Interpolation& on = *p.interpolation;
  if (on.where.empty()) return std::nan("");
  const auto value = [&](int32_t point) { return p.pointValues[static_cast<std::size_t>(point)]; };
  const int32_t where = on.where[b];
  if (where < 0) return value(-1 - where);
  const Triangle& t = on.triangles[static_cast<std::size_t>(where)];
  const Vertex a = on.points[static_cast<std::size_t>(t[0])],
               v = on.points[static_cast<std::size_t>(t[1])],
               c = on.points[static_cast<std::size_t>(t[2])];
  const Vertex q = index.frame().Centre(b);
  const double area = Orientation(a, v, c);
  // The weights are ratios of areas. For corners (0,0), (4,0), (0,4) and a centre at (1,1) they
  // are 0.5 and 0.25, so corner values 10, 20 and 30 give 30 + 0.5 * (10 - 30) + 0.25 * (20 - 30)
  // = 17.5.
  const double wa = Orientation(v, c, q) / area, wb = Orientation(c, a, q) / area;
  // Written from one corner, so a triangle of equal values gives that value exactly.
  const double va = value(t[0]), vb = value(t[1]), vc = value(t[2]);
  const double inside = vc + wa * (va - vc) + wb * (vb - vc);
  // A triangle without area can give 0/0 and so NaN; the nearest point's value is used then.
  if (!std::isnan(inside)) return inside;
  return value(on.nearest.Nearest(q));
}

}  // namespace qevhost
