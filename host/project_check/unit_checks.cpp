// The geologic units block by block: geometry, conductivity, storage and
// starting heads in every active block, and the layer type the model takes.
#include <cmath>
#include <numeric>

#include "host/core/host_state.h"
#include "host/project_check/model_names.h"
#include "host/project_check/project_check_context.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

using model_names::Numbered;

// Blocks where one rule fails: how many, the first, and its value(s).
struct Tally {
  // While count is 0, first and firstValues mean nothing, so the callers test count before they
  // build a message.
  std::size_t count = 0;
  std::size_t first = 0;
  std::string firstValues;
  // `values` says the block's values; asked only for the first block.
  template <class F>
  void Add(std::size_t block, F values) {
    // The callable runs at once and only for the first failure. That lets the callers capture
    // references to row cells that the next row overwrites, and spares making text for each of
    // many failing blocks.
    if (count++ == 0) {
      first = block;
      firstValues = values();
    }
  }
};

std::string ValueText(const Scalar& v) {
  return v.isNumber() ? NumberText(v.number()) : "$N/A";
}
// $N/A fails as well as 0 and negative numbers, so a missing value is tallied like a bad one.
bool PositiveNumber(const Scalar& v) {
  return v.isNumber() && v.number() > 0;
}

// The grid parameters of one unit over one row.
class UnitRow {
 public:
  // Handles are looked up once for the unit, in the order of kParameters, and the value buffers
  // are reused from row to row. The unit is 0-based here while parameter names count from 1, hence
  // unit + 1.
  UnitRow(ProjectCheckContext& context, std::size_t unit) : context_(context) {
    for (const char* base : kParameters)
      handles_.push_back(
          context.environment.FindParameter(context.gridLayer, Numbered(base, unit + 1)));
    values_.resize(handles_.size());
  }
  bool Has(int k) const { return handles_[static_cast<std::size_t>(k)] != 0; }
  // Parameter k alone over the columns (the rest: $N/A).
  void Evaluate(int k, int32_t row, std::span<const int32_t> columns) {
    RowValues& values = values_[static_cast<std::size_t>(k)];
    const int32_t handle = handles_[static_cast<std::size_t>(k)];
    // A parameter the grid layer lacks still gets a cell for each column, so At stays in range and
    // the rules that need a positive number fail in every active block.
    if (handle == 0) return values.Reset(columns.size());
    values.Resize(columns.size());
    context_.environment.RowValuesOf(NameRef{context_.gridLayer, handle}, row, columns, values);
  }
  // Every parameter but IBOUND, over the columns.
  void EvaluateRest(int32_t row, std::span<const int32_t> columns) {
    // Starting after kIbound relies on it being the first enumerator. IBOUND keeps the cells of
    // the full row while the others are replaced.
    for (int k = kIbound + 1; k < static_cast<int>(handles_.size()); ++k) Evaluate(k, row, columns);
  }
  // The column is a position in the span last passed to Evaluate for this parameter, not a grid
  // column number. The reference is good only until that parameter is evaluated again.
  const Scalar& At(int k, std::size_t column) const {
    return values_[static_cast<std::size_t>(k)].cells()[column];
  }

  // These enumerators index kParameters, handles_ and values_ alike, so a new parameter must go in
  // at the same place in both lists, with kIbound staying first.
  enum { kIbound, kTop, kBottom, kThickness, kStartHead, kKx, kKz, kYield, kStorage };
  static constexpr const char* kParameters[] = {
      model_names::kIbound,    model_names::kTop,           model_names::kBottom,
      model_names::kThickness, model_names::kStartHead,     model_names::kKx,
      model_names::kKz,        model_names::kSpecificYield, model_names::kSpecificStorage};

 private:
  ProjectCheckContext& context_;
  std::vector<int32_t> handles_;
  std::vector<RowValues> values_;
};

// Needs a tally with at least one block. Three failures read "in 3 active blocks, first at", then
// the block's name and its values.
std::string Blocks(const ProjectCheckContext& context, const Tally& tally) {
  return "in " + std::to_string(tally.count) + " active block" + (tally.count == 1 ? "" : "s") +
         ", first at " + BlockName(context.frame, tally.first) + ": " + tally.firstValues;
}

std::string Quoted(const char* base, std::size_t unit) {
  return qev::QuotedPlain(Numbered(base, unit + 1));
}

// Goes through the unit row by row, tallies each rule by itself, and reports after the sweep. A
// rule broken in thousands of blocks therefore gives one message, with the count and the first
// block.
void SweepUnit(ProjectCheckContext& context, std::size_t u) {
  const UnitSettings& unit = context.settings.units[u];
  const bool transient = !context.settings.steadyFlow;
  UnitRow row(context, u);
  // The reference needs context.active to have an entry for this unit already, which
  // CheckUnitBlocks provides before the first sweep.
  std::vector<uint8_t>& active = context.active[u];
  active.assign(context.frame.blocks(), 0);
  std::vector<int32_t> columns(static_cast<std::size_t>(context.frame.columns()));
  std::iota(columns.begin(), columns.end(), 1);
  // A unit whose top layer is unconfined reads specific yield as its storage
  // there; a convertible one reads both.
  const bool yieldOnly = unit.laycon == 1 && u == 0 && unit.ndiv == 1;
  // Laycon 0 reads only specific storage, laycon 1 in an undivided first unit only specific yield,
  // and the rest both. A first unit with laycon 1 split into three layers reads both, because its
  // lower layers are written as convertible.
  const bool readsYield = unit.laycon != 0;
  const bool readsStorage = !yieldOnly;
  Tally inverted, thin, kx, kz, storage, yield, negativeStorage, negativeYield, lowHead;
  std::vector<int32_t> activeColumns;
  // Without an IBOUND parameter the loop doesn't run at all: the unit's blocks stay marked
  // inactive and no rule is tallied.
  for (int32_t r = 1; r <= context.frame.rows() && row.Has(UnitRow::kIbound); ++r) {
    // The other parameters only where the model computes: the active blocks.
    row.Evaluate(UnitRow::kIbound, r, columns);
    activeColumns.clear();
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const Scalar& ibound = row.At(UnitRow::kIbound, c);
      // Any number other than 0 makes the block active, negative ones included; $N/A leaves it
      // inactive.
      if (ibound.isNumber() && ibound.number() != 0) activeColumns.push_back(columns[c]);
    }
    if (activeColumns.empty()) continue;
    // From here on the cells follow activeColumns. If columns 2 and 5 are active, position 1 holds
    // column 5, so IBOUND, still laid out by the full row, must not be read with the inner loop's
    // c.
    row.EvaluateRest(r, activeColumns);
    const std::size_t base = static_cast<std::size_t>(r - 1) * columns.size();
    for (std::size_t c = 0; c < activeColumns.size(); ++c) {
      // Blocks are numbered from 0, row by row. In a grid of 10 columns, row 3 and column 4 give
      // 20 + 3 = 23.
      const std::size_t block = base + static_cast<std::size_t>(activeColumns[c] - 1);
      active[block] = 1;
      const Scalar &top = row.At(UnitRow::kTop, c), &bottom = row.At(UnitRow::kBottom, c);
      // A top of 10 over a bottom of 12 is tallied as inverted only, so the same block isn't
      // reported again for its thickness. Equal elevations, or one that is $N/A, go on to the
      // thickness test.
      const bool elevations = top.isNumber() && bottom.isNumber();
      if (elevations && top.number() < bottom.number())
        inverted.Add(block,
                     [&] { return "top " + ValueText(top) + ", bottom " + ValueText(bottom); });
      else if (!PositiveNumber(row.At(UnitRow::kThickness, c)))
        thin.Add(block, [&] { return ValueText(row.At(UnitRow::kThickness, c)); });
      if (!PositiveNumber(row.At(UnitRow::kKx, c)))
        kx.Add(block, [&] { return ValueText(row.At(UnitRow::kKx, c)); });
      if (!PositiveNumber(row.At(UnitRow::kKz, c)))
        kz.Add(block, [&] { return ValueText(row.At(UnitRow::kKz, c)); });
      const Scalar &s = row.At(UnitRow::kStorage, c), &y = row.At(UnitRow::kYield, c);
      // A transient run needs a positive number, so 0 and $N/A are errors. In a steady run only a
      // negative number is noted, as a warning; 0 and $N/A pass.
      if (transient) {
        if (readsStorage && !PositiveNumber(s)) storage.Add(block, [&] { return ValueText(s); });
        if (readsYield && !PositiveNumber(y)) yield.Add(block, [&] { return ValueText(y); });
      } else {
        if (readsStorage && s.isNumber() && s.number() < 0)
          negativeStorage.Add(block, [&] { return ValueText(s); });
        if (readsYield && y.isNumber() && y.number() < 0)
          negativeYield.Add(block, [&] { return ValueText(y); });
      }
      const Scalar& head = row.At(UnitRow::kStartHead, c);
      // A head exactly at the bottom passes, and a $N/A on either side skips the comparison.
      if (head.isNumber() && bottom.isNumber() && head.number() < bottom.number())
        lowHead.Add(block,
                    [&] { return "head " + ValueText(head) + ", bottom " + ValueText(bottom); });
    }
  }
  const std::string name = context.UnitName(u) + ": ";
  if (inverted.count > 0)
    context.Error(name + "its top " + Quoted(model_names::kTop, u) + " lies below its bottom " +
                  Quoted(model_names::kBottom, u) + " " + Blocks(context, inverted) +
                  "; a negative thickness");
  if (thin.count > 0)
    context.Error(name + Quoted(model_names::kThickness, u) + " is 0 or less " +
                  Blocks(context, thin) + "; its transmissivity and leakance are 0 there and the" +
                  " model cuts those blocks off (elevations from \"Elevation Top Unit" +
                  std::to_string(u + 1) + "\" and \"Elevation Bottom Unit" + std::to_string(u + 1) +
                  "\")");
  // An empty tally says nothing, so both helpers can be called for every rule, including those
  // this run never checked.
  const auto positive = [&](const Tally& tally, const char* base, const std::string& what) {
    if (tally.count > 0)
      context.Error(name + Quoted(base, u) + " is 0 or less " + Blocks(context, tally) + " (" +
                    what + ")");
  };
  positive(kx, model_names::kKx, "\"Hydraulic Cond Unit" + std::to_string(u + 1) + "\" Kx");
  positive(kz, model_names::kKz, "\"Hydraulic Cond Unit" + std::to_string(u + 1) + "\" Kz");
  positive(storage, model_names::kSpecificStorage, "the storage a transient run reads");
  positive(yield, model_names::kSpecificYield, "the storage a transient run reads");
  const auto negative = [&](const Tally& tally, const char* base) {
    if (tally.count > 0)
      context.Warning(name + Quoted(base, u) + " is negative " + Blocks(context, tally) +
                      " (a steady-state run does not read it; a transient one would stop)");
  };
  negative(negativeStorage, model_names::kSpecificStorage);
  negative(negativeYield, model_names::kSpecificYield);
  if (lowHead.count > 0)
    context.Warning(name + "its starting head " + Quoted(model_names::kStartHead, u) +
                    " lies below its bottom " + Blocks(context, lowHead));
}

}  // namespace

void CheckUnitTypes(ProjectCheckContext& context) {
  const std::vector<UnitSettings>& units = context.settings.units;
  for (std::size_t u = 0; u < units.size(); ++u) {
    // Only an unconfined unit with layers below the model's first is of interest. A first unit of
    // one layer is left out, while any deeper unconfined unit counts whatever its ndiv.
    if (units[u].laycon != 1 || (u == 0 && units[u].ndiv <= 1)) continue;
    // The first unit's top layer may stay unconfined, so its range starts one layer further down.
    // With ndiv 3 and FirstModelLayer giving 1, the layers named are 2-3.
    const int32_t first = context.settings.FirstModelLayer(u) + (u == 0 ? 1 : 0);
    const int32_t last = context.settings.FirstModelLayer(u) + units[u].ndiv - 1;
    const std::string layers =
        first == last ? "model layer " + std::to_string(first)
                      : "model layers " + std::to_string(first) + "-" + std::to_string(last);
    context.Warning(context.UnitName(u) + ": Unconfined below the model's first layer, which the" +
                    " model takes only in its top layer: the export writes " + layers +
                    " as type 3 (convertible)");
  }
}

void CheckUnitBlocks(ProjectCheckContext& context) {
  // Sized for all units before the first sweep, since SweepUnit keeps a reference to its entry
  // while it works.
  context.active.assign(context.settings.units.size(), {});
  for (std::size_t u = 0; u < context.settings.units.size(); ++u) SweepUnit(context, u);
}

}  // namespace qevhost
