// A 99-unit project as an edit builds it: per unit its layers placed after the
// previous unit's last layer and its grid parameters after the previous
// unit's last one; then the renumbering calls of an edit (find, rename, set
// formula) over every unit.
#include <chrono>
#include <cstdio>
#include <string>

#include "host/model/layer_model.h"

namespace {

// The layer and its single parameter get the same name, such as "L0 Unit1"; the loops in main find
// the layer again by that name.
std::string LayerText(const std::string& name) {
  return "Layer:\n{\n\tName: \"" + name +
         "\"\n\tUnits: \"\"\n\tType: \"Information\"\n\tVisible: No\n\tInterpretation Method: "
         "Exact\n\t\n\tParameter: \n\t{\n\t\tName: \"" +
         name +
         "\"\n\t\tUnits: \"L\"\n\t\tValue Type: Real\n\t\tValue: \"0\"\n\t\tParameter "
         "Type: Layer\n\t}\n}\n";
}

// A bare parameter block with no layer around it, since AddParameters puts it into the existing
// grid layer. The formula is the same text for every unit until the renumbering replaces it.
std::string ParameterText(const std::string& name) {
  return "\tParameter: \n\t{\n\t\tName: \"" + name +
         "\"\n\t\tUnits: \"L\"\n\t\tValue Type: Real\n\t\tValue: \"Elevation Top Unit1\"\n\t\t"
         "Parameter Type: Block\n\t}\n\t\n";
}

// With 20 layers and 18 parameters per unit, 99 units add 1980 layers beside the grid and 1782
// grid parameters.
constexpr int kUnits = 99;
constexpr int kLayersPerUnit = 20;
constexpr int kParametersPerUnit = 18;

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  qevhost::LayerModel model;
  int32_t grid = model
                     .CreateLayers(
                         "Layer:\n{\n\tName: \"AQUINOX FD Grid\"\n\tUnits: \"\"\n\tType: "
                         "\"Grid\"\n\tVisible: Yes\n}\n",
                         0)
                     .handle;
  auto start = Clock::now();
  int32_t anchorLayer = grid;
  // No unit has a parameter yet, so the first batch goes after whatever the grid layer already
  // holds.
  int32_t anchorParameter = qevhost::LayerModel::kAfterEveryParameter;
  for (int unit = 1; unit <= kUnits; ++unit) {
    std::string layers, parameters;
    const std::string n = std::to_string(unit);
    for (int k = 0; k < kLayersPerUnit; ++k)
      layers += LayerText("L" + std::to_string(k) + " Unit" + n);
    for (int k = 0; k < kParametersPerUnit; ++k) {
      parameters += ParameterText("P" + std::to_string(k) + " Unit" + n);
    }
    model.CreateLayers(layers, anchorLayer);
    model.AddParameters(grid, parameters, anchorParameter);
    // The next unit goes after this one's last layer, "L19 Unit1" after the first round. With the
    // anchors left unmoved, later units would not follow earlier ones. These lookups and the text
    // building count in the build time.
    anchorLayer = model.FindLayer("L" + std::to_string(kLayersPerUnit - 1) + " Unit" + n).handle;
    anchorParameter =
        model.FindParameter(grid, "P" + std::to_string(kParametersPerUnit - 1) + " Unit" + n)
            .handle;
  }
  auto built = Clock::now();
  long calls = 0;
  // Goes from the highest unit down so that each new name is free: Unit99 becomes Unit100 before
  // Unit98 becomes Unit99. Going up, Unit1 would take names Unit2 still holds, and the next lookup
  // by name would be ambiguous.
  for (int unit = kUnits; unit >= 1; --unit) {
    const std::string from = std::to_string(unit), to = std::to_string(unit + 1);
    for (int k = 0; k < kLayersPerUnit; ++k) {
      const std::string base = "L" + std::to_string(k) + " Unit";
      model.RenameLayer(model.FindLayer(base + from).handle, base + to);
      calls += 2;
    }
    for (int k = 0; k < kParametersPerUnit; ++k) {
      const std::string base = "P" + std::to_string(k) + " Unit";
      model.RenameParameter(grid, model.FindParameter(grid, base + from).handle, base + to);
      // Looks the parameter up again under its new name, so a lookup right after a rename is timed
      // too.
      model.SetParameterFormula(grid, model.FindParameter(grid, base + to).handle, "1");
      // Two lookups, a rename and a formula. Over all units that makes 99 * (20 * 2 + 18 * 4) =
      // 11088 calls.
      calls += 4;
    }
  }
  auto renumbered = Clock::now();
  auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  std::printf("layer model, %d units: %zu layers, %zu grid parameters\n", kUnits,
              model.LayerCount(), model.Layer(grid)->parameterHandles().size());
  std::printf("  build (CreateLayers + AddParameters per unit): %.2f ms\n", ms(start, built));
  std::printf("  renumber every unit: %ld calls in %.2f ms (%.3f us per call)\n", calls,
              ms(built, renumbered), ms(built, renumbered) * 1000.0 / static_cast<double>(calls));
  return 0;
}
