// Grid parameters over 1000 x 1000 blocks that read information layers with
// 0, 100 and 10,000 objects, against the same formulas on layer defaults
// (no objects). The first pass builds the index of objects by block; later
// passes find it built, as every evaluation does until the grid or the
// layer's objects change.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "host/core/host_environment.h"
#include "host/core/host_state.h"

namespace {

using qevhost::Block;
using qevhost::HostState;

// Rows and columns alike. With the spacing of 10 the site is 10,000 units on a side, and one pass
// covers 1,000,000 blocks.
constexpr int32_t kBlocks = 1000;
constexpr double kSpacing = 10.0;

// The value goes between quotes as it stands, so a formula passed here must not contain a quote.
std::string Parameter(const std::string& name, const std::string& type, const std::string& value,
                      const std::string& kind) {
  return "\tParameter: \n\t{\n\t\tName: \"" + name +
         "\"\n\t\tUnits: \"\"\n\t\tValue Type: " + type + "\n\t\tValue: \"" + value +
         "\"\n\t\tParameter Type: " + kind + "\n\t}\n";
}

// The parameters land just before the closing brace, so pass whole Parameter blocks or an empty
// string.
std::string Layer(const std::string& name, const std::string& type, const std::string& method,
                  const std::string& parameters) {
  return "Layer:\n{\n\tName: \"" + name + "\"\n\tUnits: \"\"\n\tType: \"" + type +
         "\"\n\tVisible: No\n\tInterpretation Method: " + method + "\n" + parameters + "}\n";
}

const std::string kIbound =
    "If((CountObjectsInBlock(Prescribed Head Unit1,0,1,2,3)>0),-1, 1)*BlockIsActive()*Added "
    "Inactive Area Unit1";

// The Grid layer is spelled out because its Domain Layer line has no place in Layer(). Its two
// block parameters are the ones main() times.
std::string Layers() {
  return Layer("Domain", "Domain", "Nearest", Parameter("Density", "Real", "0", "Layer")) +
         Layer("Prescribed Head Unit1", "Information", "Exact",
               Parameter("Prescribed Head Unit1", "Real", "0", "Layer")) +
         Layer("Added Inactive Area Unit1", "Information", "Exact",
               Parameter("Added Inactive Area Unit1", "Integer", "1", "Layer")) +
         Layer("Hydraulic Cond Unit1", "Information", "Interpolate",
               Parameter("Kx", "Real", "100", "Layer")) +
         "Layer:\n{\n\tName: \"Grid\"\n\tUnits: \"\"\n\tType: \"Grid\"\n\tVisible: Yes\n"
         "\tDomain Layer: \"Domain\"\n" +
         Parameter("IBOUND Unit1", "Integer", kIbound, "Block") +
         Parameter("Kx Unit1", "Real", "Hydraulic Cond Unit1.Kx", "Block") + "}\n";
}

// `count` objects spread over the site: a third each points, short lines and
// small polygons, half on the head layer and half on the inactive-area layer;
// conductivity points with values; one domain polygon of 200 vertices.
void PlaceObjects(HostState& host, int count) {
  qevhost::LayerModel& layers = host.layers();
  // The generator is seeded afresh on each call, so both parameters are timed over the same
  // objects for a given count.
  std::mt19937 random(5);
  const double extent = kBlocks * kSpacing;
  // Only the centres are kept inside the site; a line may end up to 150 units beyond its edge.
  std::uniform_real_distribution<double> at(0.0, extent), step(-150.0, 150.0);
  std::vector<qevhost::SiteObject> head, inactive, conductivity;
  // Object values are keyed by parameter handle, so the layers must have been created before this
  // lookup.
  const int32_t kx =
      layers.Layer(layers.LayerHandle("Hydraulic Cond Unit1"))->ParameterHandle("Kx");
  for (int k = 0; k < count; ++k) {
    const qevhost::Vertex c{at(random), at(random)};
    qevhost::SiteObject o;
    // Shape goes by k % 3 and layer by k % 2, so the pattern repeats every six objects and each
    // layer gets every shape: 0 is a point on the head layer, 3 a point on the inactive-area
    // layer.
    if (k % 3 == 0) {
      o = {qevhost::ObjectKind::Point, {c}, {}, {}};
    } else if (k % 3 == 1) {
      o = {qevhost::ObjectKind::Line, {c, {c.x + step(random), c.y + step(random)}}, {}, {}};
    } else {
      // A hexagon of radius 60 around c, six blocks across at its widest. The first vertex is not
      // repeated at the end.
      o = {qevhost::ObjectKind::Polygon, {}, {}, {}};
      for (int v = 0; v < 6; ++v)
        o.vertices.push_back(
            {c.x + 60 * std::cos(v * M_PI / 3), c.y + 60 * std::sin(v * M_PI / 3)});
    }
    (k % 2 == 0 ? head : inactive).push_back(o);
    // Each k also adds a conductivity point at the same centre, with values cycling from 1 to 50:
    // k = 49 gives 50 and k = 50 gives 1 again.
    conductivity.push_back(
        {qevhost::ObjectKind::Point, {c}, {{kx, std::to_string(1 + k % 50)}}, {}});
  }
  // A circle of radius 4500 around (5000, 5000), reaching from 500 to 9500, so the grid's corners
  // lie outside the domain.
  qevhost::SiteObject domain{qevhost::ObjectKind::Polygon, {}, {}, {}};
  for (int v = 0; v < 200; ++v) {
    const double a = 2 * M_PI * v / 200;
    domain.vertices.push_back(
        {extent / 2 + 0.45 * extent * std::cos(a), extent / 2 + 0.45 * extent * std::sin(a)});
  }
  // A refusal is only printed and the run goes on, so figures after such a line belong to a layer
  // without those objects.
  auto add = [&](const char* name, std::vector<qevhost::SiteObject> objects) {
    const auto outcome = layers.AddObjects(layers.LayerHandle(name), std::move(objects));
    if (!outcome.ok()) std::printf("refused: %s\n", outcome.error.c_str());
  };
  // With a count of 0 the domain outline is left out too, so the baseline has no objects on any
  // layer.
  if (count > 0) add("Domain", {domain});
  add("Prescribed Head Unit1", std::move(head));
  add("Added Inactive Area Unit1", std::move(inactive));
  add("Hydraulic Cond Unit1", std::move(conductivity));
}

// One evaluation pass over every block; seconds and a checksum.
double Pass(HostState& host, const std::string& parameter, double& checksum) {
  // The clock starts before the environment is made, so its construction and the name lookup count
  // towards the pass.
  const auto start = std::chrono::steady_clock::now();
  qevhost::HostEnvironment environment(host);
  const int32_t grid = host.layers().LayerHandle("Grid");
  // The name is resolved to handles once, which keeps text lookups out of the block loop.
  const qevhost::NameRef name{grid, host.layers().Layer(grid)->ParameterHandle(parameter)};
  checksum = 0;
  // Blocks are numbered from 1.
  for (int32_t r = 1; r <= kBlocks; ++r)
    for (int32_t c = 1; c <= kBlocks; ++c) {
      const Block block{r, c};
      const qevhost::Value v = environment.ValueOf(name, &block);
      // A value that is not a number adds nothing, so such results show up only as a changed
      // checksum.
      checksum += v.isNumber() ? v.number() : 0.0;
    }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  HostState& host = HostState::Instance();
  std::printf("%d x %d blocks, blocks per second (first pass builds the index; best of 3 after)\n",
              kBlocks, kBlocks);
  for (const char* parameter : {"IBOUND Unit1", "Kx Unit1"}) {
    // Set by the count of 0, which must therefore stay first in the list; the later ratios divide
    // by it.
    double defaultRate = 0;
    for (int count : {0, 100, 10000}) {
      // All cases share the one host instance, so the layers and object indexes of the previous
      // case are dropped before the next is set up.
      host.layers().Clear();
      host.objectIndexes().Clear();
      // Layers come before PlaceObjects, which looks them up by name.
      host.layers().CreateLayers(Layers(), 0);
      host.grid().SetUniform(kBlocks, kBlocks, kSpacing, kSpacing, std::nullopt);
      PlaceObjects(host, count);
      double checksum = 0;
      const double first = Pass(host, parameter, checksum);
      // Larger than any real pass, so the first repeat always replaces it.
      double best = 1e300;
      for (int repeat = 0; repeat < 3; ++repeat)
        best = std::min(best, Pass(host, parameter, checksum));
      const double rate = kBlocks * kBlocks / best;
      if (count == 0) defaultRate = rate;
      // Dividing the default rate by this one gives the ratio of times: 10 against 5 Mblocks/s
      // prints 2.00x, and the count of 0 prints 1.00x.
      std::printf(
          "%-13s %6d objects: first %6.2f Mblocks/s, then %6.2f Mblocks/s (%.2fx the "
          "layer-default time), checksum %.0f\n",
          parameter, count, kBlocks * kBlocks / first / 1e6, rate / 1e6, defaultRate / rate,
          checksum);
    }
  }
  return 0;
}
