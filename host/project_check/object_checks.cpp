// Objects as the model would get them: where they lie against the grid and
// its active blocks, well screens against their unit, and river and drain
// levels against the blocks they reach.
#include <algorithm>
#include <cmath>

#include "host/core/host_state.h"
#include "host/project_check/model_names.h"
#include "host/project_check/project_check_context.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

using model_names::Numbered;

// More than this many grid sizes away from the grid, an object is taken for
// one drawn in another coordinate system.
constexpr double kFarInGridSizes = 10.0;
constexpr std::size_t kObjectsNamed = 10;

std::string ObjectName(const HostLayer& layer, std::size_t object) {
  std::string name = "object " + std::to_string(object + 1);
  const std::string& label = layer.objects()[object].label;
  if (!label.empty()) name += " " + qev::QuotedPlain(label);
  return name;
}

// "objects 1, 4 \"PW-2\" and 7 lie" (the first ten, then how many more).
std::string ObjectList(const HostLayer& layer, const std::vector<std::size_t>& objects) {
  std::string text = objects.size() == 1 ? "object " : "objects ";
  for (std::size_t k = 0; k < objects.size() && k < kObjectsNamed; ++k) {
    // The " and " goes before the last object just when the list is complete; twelve objects give
    // ten names parted by commas, then " and 2 more".
    if (k > 0) text += k + 1 == objects.size() ? " and " : ", ";
    // Cuts the seven characters of "object " that ObjectName puts first, since the list opens with
    // the word once.
    text += ObjectName(layer, objects[k]).substr(7);
  }
  if (objects.size() > kObjectsNamed)
    text += " and " + std::to_string(objects.size() - kObjectsNamed) + " more";
  return text + (objects.size() == 1 ? " lies" : " lie");
}

// The unit (0-based) of a layer named "… Unit<n>", none for another name.
std::optional<std::size_t> UnitOf(const std::string& name, std::size_t units) {
  // Searches from the end, so an earlier " Unit" in the name does no harm; the five characters
  // skipped below are " Unit" itself.
  const std::size_t at = name.rfind(" Unit");
  if (at == std::string::npos || at + 5 >= name.size()) return std::nullopt;
  std::size_t n = 0;
  for (std::size_t k = at + 5; k < name.size(); ++k) {
    // Testing n against units before it grows also keeps a long run of digits from overflowing:
    // with 3 units, "Unit1234" stops at the 3, when n is 12.
    if (name[k] < '0' || name[k] > '9' || n > units) return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(name[k] - '0');
  }
  if (n < 1 || n > units) return std::nullopt;
  return n - 1;
}

// Every block an object reaches, some more than once: a point's block, the
// blocks a line touches, those a polygon's outline touches or whose centre it
// holds. The object's vertices in the grid's frame go to `local`.
template <class F>
void ForEachBlockOf(const GridFrame& frame, const SiteObject& object, std::vector<Vertex>& local,
                    F reached) {
  local.clear();
  for (const Vertex& v : object.vertices) local.push_back(frame.ToLocal(v));
  if (object.kind == ObjectKind::Point) {
    if (const auto b = frame.BlockHolding(local.front())) reached(*b);
    return;
  }
  // A polygon closes from its last vertex back to its first, so four vertices make four segments;
  // a line of four makes three.
  const std::size_t segments = object.kind == ObjectKind::Polygon ? local.size() : local.size() - 1;
  for (std::size_t k = 0; k < segments; ++k)
    frame.ForEachBlockTouched(local[k], local[(k + 1) % local.size()], reached);
  // The outline alone would miss the blocks wholly inside a large polygon; the centres bring those
  // in, and blocks near the edge may come twice.
  if (object.kind == ObjectKind::Polygon) frame.ForEachCentreHeld(local, reached);
}

// Sorted and without repeats, so a caller can count blocks and take the first as the lowest row,
// then the lowest column.
std::vector<std::size_t> BlocksOf(const GridFrame& frame, const SiteObject& object,
                                  std::vector<Vertex>& local) {
  std::vector<std::size_t> blocks;
  ForEachBlockOf(frame, object, local, [&](std::size_t b) { blocks.push_back(b); });
  std::sort(blocks.begin(), blocks.end());
  blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
  return blocks;
}

// How far the object's box lies outside the grid's, 0 when they meet.
double DistanceFromGrid(const GridFrame& frame, const std::vector<Vertex>& local) {
  // The vertex farthest outside sets the gap. On a grid from 0 to 1200 by 0 to 1000, a vertex at
  // (1300, 500) gives dx 100, dy 0 and a gap of 100.
  double gap = 0;
  for (const Vertex& v : local) {
    const double dx = std::max({frame.xs().front() - v.x, v.x - frame.xs().back(), 0.0});
    const double dy = std::max({frame.ys().front() - v.y, v.y - frame.ys().back(), 0.0});
    gap = std::max(gap, std::hypot(dx, dy));
  }
  return gap;
}

// Object indices from 0, one list per line of output; CheckPlacement puts an object in at most one
// of them.
struct LayerFindings {
  std::vector<std::size_t> far, outside, inactive;
};

void CheckPlacement(ProjectCheckContext& context, const HostLayer& layer) {
  const std::optional<std::size_t> unit = UnitOf(layer.name(), context.settings.units.size());
  // The longer side of the grid, the measure for "far": a grid of 1200 by 1000 sets the limit at
  // 12000.
  const double size = std::max(context.frame.xs().back() - context.frame.xs().front(),
                               context.frame.ys().back() - context.frame.ys().front());
  // Interpolated layers take values from objects anywhere around a block, so
  // only their objects far from the grid say something is wrong.
  const bool spreads = layer.description().interpretation == Interpretation::Interpolate;
  LayerFindings found;
  std::vector<Vertex> local;
  for (std::size_t k = 0; k < layer.objects().size(); ++k) {
    bool reachesGrid = false, reachesActive = false;
    ForEachBlockOf(context.frame, layer.objects()[k], local, [&](std::size_t b) {
      reachesGrid = true;
      // One active block is enough, so later ones are not looked up; a layer without a unit number
      // counts a block active in any unit.
      if (!reachesActive)
        reachesActive = unit ? context.active[*unit][b] != 0 : context.AnyUnitActive(b);
    });
    // Far comes first so that interpolated layers are still tested for it before the next branch
    // lets them go. The vertices in local are this object's, left there by the call above.
    if (!reachesGrid && DistanceFromGrid(context.frame, local) > kFarInGridSizes * size)
      found.far.push_back(k);
    else if (spreads)
      continue;
    else if (!reachesGrid)
      found.outside.push_back(k);
    else if (!reachesActive)
      found.inactive.push_back(k);
  }
  const std::string name = qev::QuotedPlain(layer.name()) + ": ";
  if (!found.far.empty())
    context.Warning(name + ObjectList(layer, found.far) +
                    " far from the grid (more than ten times its size away): drawn in another"
                    " coordinate system?");
  if (!found.outside.empty())
    context.Warning(name + ObjectList(layer, found.outside) +
                    " outside the grid: the model gets nothing of them");
  if (!found.inactive.empty())
    context.Warning(name + ObjectList(layer, found.inactive) + " only on inactive blocks" +
                    (unit ? " of unit " + std::to_string(*unit + 1) : std::string()) +
                    ": the model gets nothing of them");
}

void CheckWellScreens(ProjectCheckContext& context, std::size_t u) {
  const HostLayer* layer = context.host.layers().Layer(
      context.host.layers().LayerHandle(Numbered(model_names::kWells, u + 1)));
  if (layer == nullptr) return;
  for (std::size_t k = 0; k < layer->objects().size(); ++k) {
    const SiteObject& well = layer->objects()[k];
    if (well.kind != ObjectKind::Point) continue;
    const auto block = context.frame.BlockHolding(context.frame.ToLocal(well.vertices.front()));
    // A well off the grid has no unit elevations to compare with; CheckPlacement deals with its
    // position.
    if (!block) continue;
    const auto top = context.ObjectValue(*layer, k, model_names::kWellTop);
    const auto bottom = context.ObjectValue(*layer, k, model_names::kWellBottom);
    const auto unitTop = context.GridValue(Numbered(model_names::kTop, u + 1), *block);
    const auto unitBottom = context.GridValue(Numbered(model_names::kBottom, u + 1), *block);
    if (!top || !bottom || !unitTop || !unitBottom) continue;
    // Ordered by height, so a screen entered upside down is still measured against the unit.
    const double high = std::max(*top, *bottom), low = std::min(*top, *bottom);
    const bool within = high <= *unitTop && low >= *unitBottom;
    if (within && *top >= *bottom) continue;
    // A screen that just meets the unit's edge from outside is apart too. In a unit from 60 to
    // 100, a screen from 20 to 40 is apart; in one from 50 to 60, a screen from 55 to 70 reaches
    // beyond.
    const bool apart = low >= *unitTop || high <= *unitBottom;
    std::string text = qev::QuotedPlain(layer->name()) + " " + ObjectName(*layer, k) + " at " +
                       BlockName(context.frame, *block) + ": its screen (Top Elevation " +
                       NumberText(*top) + ", Bottom Elevation " + NumberText(*bottom) + ") ";
    // A swapped screen is named as such wherever it lies, so a well gets one warning even when it
    // is outside the unit as well.
    if (*top < *bottom)
      text += "has its top below its bottom";
    else if (apart)
      text += "lies outside unit " + std::to_string(u + 1) + " (" + NumberText(*unitBottom) +
              " to " + NumberText(*unitTop) +
              "): the export shares its rate evenly over the unit's model layers";
    else
      text += "reaches beyond unit " + std::to_string(u + 1) + " (" + NumberText(*unitBottom) +
              " to " + NumberText(*unitTop) + "): its whole rate goes to the part inside";
    context.Warning(text);
  }
}

// A river's stage against its bottom, and a river bottom or drain elevation
// against the bottom of the model layer it goes to (the unit's top one).
void CheckLevels(ProjectCheckContext& context, std::size_t u, const char* base, const char* level,
                 bool stage) {
  const HostLayer* layer =
      context.host.layers().Layer(context.host.layers().LayerHandle(Numbered(base, u + 1)));
  if (layer == nullptr) return;
  const std::string top = Numbered(model_names::kTop, u + 1);
  const std::string thickness = Numbered(model_names::kThickness, u + 1);
  // Kept at 1 or more, as it divides the thickness below.
  const int32_t ndiv = std::max(context.settings.units[u].ndiv, 1);
  std::vector<Vertex> local;
  for (std::size_t k = 0; k < layer->objects().size(); ++k) {
    const auto bottom = context.ObjectValue(*layer, k, level);
    if (!bottom) continue;
    const std::string name = qev::QuotedPlain(layer->name()) + " " + ObjectName(*layer, k);
    if (stage)
      for (int32_t p = 1; p <= context.settings.nper; ++p) {
        const auto s = context.ObjectValue(*layer, k, Numbered(model_names::kStage, p));
        // A stage equal to the bottom passes, and a period without a stage is skipped.
        if (!s || *s >= *bottom) continue;
        context.Warning(name + ": its stage in period " + std::to_string(p) + " (" +
                        NumberText(*s) + ") lies below its bottom (" + NumberText(*bottom) + ")");
        // The first such period stands for the object, so a long record does not repeat the line.
        break;
      }
    std::size_t count = 0, first = 0;
    double firstBottom = 0;
    for (std::size_t b : BlocksOf(context.frame, layer->objects()[k], local)) {
      if (context.active[u][b] == 0) continue;
      const auto t = context.GridValue(top, b), h = context.GridValue(thickness, b);
      if (!t || !h) continue;
      // The bottom of the unit's top model layer, with the thickness split evenly: top 100 and
      // thickness 40 give 60 undivided, 80 for two layers. A river bottom of 55 lies below either.
      const double layerBottom = *t - *h / ndiv;
      if (*bottom >= layerBottom) continue;
      if (count++ == 0) first = b, firstBottom = layerBottom;
    }
    if (count > 0)
      context.Warning(name + ": its " + (stage ? "bottom (" : "elevation (") + NumberText(*bottom) +
                      ") lies below the bottom of model layer " +
                      std::to_string(context.settings.FirstModelLayer(u)) + " in " +
                      std::to_string(count) + " block" + (count == 1 ? "" : "s") + ", first at " +
                      BlockName(context.frame, first) + ": " + NumberText(firstBottom));
  }
}

}  // namespace

void CheckObjects(ProjectCheckContext& context) {
  const LayerModel& layers = context.host.layers();
  const std::size_t units = context.settings.units.size();
  for (std::size_t i = 0; i < layers.LayerCount(); ++i) {
    const HostLayer& layer = layers.LayerAt(i);
    if (layer.kind() != LayerKind::Information || layer.objects().empty()) continue;
    const auto unit = UnitOf(layer.name(), units);
    // Objects that add inactive area are left out, or they could be listed as lying only on
    // inactive blocks.
    if (unit && layer.name() == Numbered(model_names::kAddedInactive, *unit + 1)) continue;
    CheckPlacement(context, layer);
  }
  // These find a unit's layers by name, and a missing layer simply ends the call. Rivers are
  // tested for stage and bottom, drains for elevation alone.
  for (std::size_t u = 0; u < units; ++u) {
    CheckWellScreens(context, u);
    CheckLevels(context, u, model_names::kLineRiver, model_names::kRiverBottom, true);
    CheckLevels(context, u, model_names::kAreaRiver, model_names::kRiverBottom, true);
    CheckLevels(context, u, model_names::kLineDrain, model_names::kDrainElevation, false);
    CheckLevels(context, u, model_names::kAreaDrain, model_names::kDrainElevation, false);
  }
}

}  // namespace qevhost
