// The expression engine's view of this host: layers and parameters from the
// layer model, the grid, and the functions plug-ins registered. Make one per
// evaluation pass: it keeps the formulas it compiled, which a later edit of
// the layers would make stale.
#pragma once

#include <string>
#include <unordered_map>

#include "host/expr/compiled_expression.h"
#include "host/expr/expression_environment.h"
#include "host/expr/site_values.h"

namespace qevhost {

class HostState;
class HostLayer;
struct Parameter;

// How many Block formulas deep an evaluation follows one formula reading
// another; past it a value is $N/A, so rings of formulas end.
inline constexpr int kMaxFormulaDepth = 32;

class HostEnvironment : public ExpressionEnvironment {
 public:
  explicit HostEnvironment(HostState& state);

  int32_t FindLayer(std::string_view name) const override;
  int32_t FindParameter(int32_t layer, std::string_view name) const override;
  std::optional<FunctionTarget> FindFunction(std::string_view name) const override;
  // A Layer parameter gives its default value; a Block parameter its formula
  // evaluated at the block; a layer alone the parameter named like the layer
  // (or its first one). At a block, an information or domain layer with
  // objects gives what its objects say there (SiteValues).
  Value ValueOf(NameRef name, const Block* block) override;
  // One lookup for the whole row: a Layer parameter's value is read once
  // (its objects' values block by block where the layer has objects), a
  // Block parameter's formula is evaluated over the row.
  void RowValuesOf(NameRef name, int32_t row, std::span<const int32_t> columns,
                   RowValues& out) override;
  bool NameCallsPluginFunctions(NameRef name) const override;
  Value InterpolatedValueOf(NameRef name, const Block& block) override;
  int32_t CountObjectsInBlock(NameRef name, ObjectKindMask kinds, const Block& block) override;
  void CountObjectsInRow(NameRef name, ObjectKindMask kinds, int32_t row,
                         std::span<const int32_t> columns, RowValues& out) override;
  double MeasureInBlock(NameRef name, ObjectKind kind, const Block& block) override;
  Value NthObjectInBlock(NameRef name, int32_t n, ObjectKindMask kinds,
                         const Block& block) override;
  int32_t MostObjectsInBlock(NameRef name, ObjectKindMask kinds) override;
  bool BlockIsActive(const Block& block) override;
  const Grid& grid() const override;
  void FreeHostText(char* text) override;

  // The parameter a name reads: its own, or for a layer alone the
  // parameter named like the layer (or its first one); 0 when none.
  int32_t ParameterOf(NameRef name) const;

 private:
  // The parameter a name stands for: its own, or a layer's self-named or first.
  const Parameter* Resolve(NameRef name, const HostLayer*& layer, int32_t& handle) const;
  Value FormulaValue(int32_t parameter, const std::string& formula, const Block* block);
  // The compiled formula of a Block parameter, null when it does not compile.
  const CompiledExpression* Formula(int32_t parameter, const std::string& formula) const;

  struct CachedFormula {
    std::string text;
    std::optional<CompiledExpression> compiled;  // none: it does not compile
  };
  HostState& state_;
  SiteValues site_;
  // Filled while compiling too: a formula asks about the formulas it names.
  mutable std::unordered_map<int32_t, CachedFormula> formulas_;
  int depth_ = 0;
  mutable int compiling_ = 0;  // formulas compiled for the names of the one compiling
};

// A parameter's stored value text ("1", "0.1", "1.E-5", "$N/A") as a value
// of its type; $N/A for anything else.
Value ParameterValue(const std::string& text, bool integer);

}  // namespace qevhost
