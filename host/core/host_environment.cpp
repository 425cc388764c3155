/*
 * Answers the expression engine's questions from the host's state, turning names into handles and
 * handles into values. A value comes from one of three sources: a Block parameter's formula, the
 * objects of its layer, or the parameter's stored text. Formulas are compiled on first use and
 * evaluated through this same environment, so one formula reading another comes back here, and
 * depth_ bounds that recursion. Compiling can come back here as well, which compiling_ bounds.
 * What cannot be found gives $N/A, zero or an empty result, not an error.
 */
#include "host/core/host_environment.h"

#include <cerrno>
#include <cstdlib>

#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"

namespace qevhost {
Value ParameterValue(const std::string& text, bool integer) {
  if (text.empty()) return Value::NA();
  // strtod reports a number out of range through errno but never resets it, so an old ERANGE would
  // spoil a good value.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "x1" and "$N/A" stop before the terminator and give $N/A.
  // "7.9" passes, and read as an integer becomes 7.
  if (*end != '\0' || errno == ERANGE) return Value::NA();
  if (!integer) return Value::Real(v);
  const auto i = TruncateToInteger(v);
  return i ? Value::Integer(*i) : Value::NA();
}

int32_t HostEnvironment::FindLayer(std::string_view name) const {
  return state_.layers().LayerHandle(name);
}

int32_t HostEnvironment::FindParameter(int32_t layer, std::string_view name) const {
  const HostLayer* l = state_.layers().Layer(layer);
  // Handle 0 stands for no parameter, so an unknown layer and an unknown name look the same to the
  // caller.
  return l ? l->ParameterHandle(name) : 0;
}

std::optional<FunctionTarget> HostEnvironment::FindFunction(std::string_view name) const {
  const FunctionInfo* f = state_.plugins().FindFunction(name);
  if (f == nullptr || f->descriptor == nullptr) return std::nullopt;
  return FunctionTarget{f->descriptor, TheHostHandle};
}

HostEnvironment::HostEnvironment(HostState& state)
    : state_(state), site_(state.objectIndexes(), state.layers(), state.grid()) {}

int32_t HostEnvironment::ParameterOf(NameRef name) const {
  const HostLayer* layer = state_.layers().Layer(name.layer);
  // A parameter the name already carries is returned without checking that the layer has it;
  // Resolve makes that lookup.
  if (layer == nullptr || name.parameter != 0) return layer ? name.parameter : 0;
  // A layer alone stands for its self-named parameter, else its first.
  const int32_t handle = layer->ParameterHandle(layer->name());
  if (handle == 0 && !layer->parameterHandles().empty()) return layer->parameterHandles()[0];
  return handle;
}

const Parameter* HostEnvironment::Resolve(NameRef name, const HostLayer*& layer,
                                          int32_t& handle) const {
  // `layer` is written even when the result is null, and `handle` only once the layer is found, so
  // callers must test the result before using either.
  layer = state_.layers().Layer(name.layer);
  if (layer == nullptr) return nullptr;
  handle = ParameterOf(name);
  return layer->ParameterOf(handle);
}

namespace {

bool HoldsObjects(const HostLayer& layer) {
  return !layer.objects().empty() &&
         (layer.kind() == LayerKind::Information || layer.kind() == LayerKind::Domain);
}

}  // namespace

Value HostEnvironment::ValueOf(NameRef name, const Block* block) {
  const HostLayer* layer = nullptr;
  int32_t handle = 0;
  const Parameter* p = Resolve(name, layer, handle);
  if (p == nullptr) return Value::NA();
  // The kind is tested before the objects, so a Block parameter is evaluated as a formula even on
  // a layer that has objects.
  if (p->kind == ParameterKind::Block) return FormulaValue(handle, p->value, block);
  if (block != nullptr && HoldsObjects(*layer)) return site_.At(*layer, handle, *block, false);
  // Without a block, or on a layer without objects, the stored default counts. Any value type but
  // Real is read as an integer.
  return ParameterValue(p->value, p->valueType != ParameterValueType::Real);
}

Value HostEnvironment::InterpolatedValueOf(NameRef name, const Block& block) {
  const HostLayer* layer = nullptr;
  int32_t handle = 0;
  const Parameter* p = Resolve(name, layer, handle);
  if (p != nullptr && p->kind == ParameterKind::Layer && HoldsObjects(*layer))
    return site_.At(*layer, handle, block, true);
  // Block formulas and layers without objects have nothing to interpolate and give their ordinary
  // value.
  return ValueOf(name, &block);
}

int32_t HostEnvironment::CountObjectsInBlock(NameRef name, ObjectKindMask kinds,
                                             const Block& block) {
  const HostLayer* layer = state_.layers().Layer(name.layer);
  if (layer == nullptr || !HoldsObjects(*layer)) return 0;
  // name.parameter is passed on unresolved, so a layer named alone arrives as 0 and not as its
  // self-named parameter.
  return site_.Count(*layer, name.parameter, kinds, block);
}

void HostEnvironment::CountObjectsInRow(NameRef name, ObjectKindMask kinds, int32_t row,
                                        std::span<const int32_t> columns, RowValues& out) {
  const HostLayer* layer = state_.layers().Layer(name.layer);
  if (layer == nullptr || !HoldsObjects(*layer)) {
    // The zeros have to be written out to match the 0 that CountObjectsInBlock gives for such a
    // layer.
    for (std::size_t k = 0; k < columns.size(); ++k) out.Set(k, Scalar::Integer(0));
    return;
  }
  site_.CountRow(*layer, name.parameter, kinds, row, columns, out);
}

Value HostEnvironment::NthObjectInBlock(NameRef name, int32_t n, ObjectKindMask kinds,
                                        const Block& block) {
  const HostLayer* layer = nullptr;
  int32_t handle = 0;
  const Parameter* p = Resolve(name, layer, handle);
  if (p == nullptr || p->kind != ParameterKind::Layer || !HoldsObjects(*layer)) return Value::NA();
  return site_.Nth(*layer, handle, n, kinds, block);
}

int32_t HostEnvironment::MostObjectsInBlock(NameRef name, ObjectKindMask kinds) {
  const HostLayer* layer = state_.layers().Layer(name.layer);
  if (layer == nullptr || !HoldsObjects(*layer)) return 0;
  return site_.Most(*layer, name.parameter, kinds);
}

double HostEnvironment::MeasureInBlock(NameRef name, ObjectKind kind, const Block& block) {
  const HostLayer* layer = state_.layers().Layer(name.layer);
  if (layer == nullptr || !HoldsObjects(*layer)) return 0.0;
  return site_.Measure(*layer, name.parameter, kind, block);
}

bool HostEnvironment::BlockIsActive(const Block& block) {
  return site_.Active(block);
}

void HostEnvironment::RowValuesOf(NameRef name, int32_t row, std::span<const int32_t> columns,
                                  RowValues& out) {
  const HostLayer* layer = nullptr;
  int32_t handle = 0;
  const Parameter* p = Resolve(name, layer, handle);
  if (p == nullptr) return;  // out is $N/A throughout
  if (p->kind == ParameterKind::Block) {
    // The same limit as in FormulaValue, so a row and its single blocks give up at the same depth;
    // returning early leaves the row $N/A.
    if (depth_ >= kMaxFormulaDepth) return;
    const CompiledExpression* formula = Formula(handle, p->value);
    if (formula == nullptr) return;
    ++depth_;
    formula->EvaluateBlocks(*this, row, columns, out);
    --depth_;
    return;
  }
  if (HoldsObjects(*layer)) return site_.AtRow(*layer, handle, row, columns, out);
  const Value value = ParameterValue(p->value, p->valueType != ParameterValueType::Real);
  for (std::size_t k = 0; k < columns.size(); ++k) out.Set(k, value);
}

bool HostEnvironment::NameCallsPluginFunctions(NameRef name) const {
  const HostLayer* layer = nullptr;
  int32_t handle = 0;
  const Parameter* p = Resolve(name, layer, handle);
  if (p == nullptr || p->kind != ParameterKind::Block || compiling_ >= kMaxFormulaDepth)
    return false;
  // A formula on a cycle is met again while it compiles: it has no
  // compiled form yet and counts as calling none.
  ++compiling_;
  // Compiling this formula may ask the same about the names in it, so the call can nest; at the
  // limit the answer is false.
  const CompiledExpression* formula = Formula(handle, p->value);
  --compiling_;
  return formula != nullptr && formula->CallsPluginFunctions();
}

const CompiledExpression* HostEnvironment::Formula(int32_t parameter,
                                                   const std::string& formula) const {
  // References to unordered_map elements survive a rehash, so `cached` and the returned pointer
  // stay valid when nested compiling adds entries.
  auto [it, fresh] = formulas_.try_emplace(parameter);
  CachedFormula& cached = it->second;
  // A new entry has empty text, which would match an empty formula; `fresh` makes sure that one is
  // compiled too.
  if (fresh || cached.text != formula) {
    // The text is stored before compiling. A new formula in a ring then finds its own entry with
    // matching text and no compiled form, and gets null where it would otherwise compile itself
    // again without end.
    cached.text = formula;
    cached.compiled = std::move(Compile(formula, *this).expression);
  }
  return cached.compiled ? &*cached.compiled : nullptr;
}

Value HostEnvironment::FormulaValue(int32_t parameter, const std::string& formula,
                                    const Block* block) {
  // depth_ runs from 0 to 31 for formulas that are evaluated, so the 33rd nested one gives $N/A.
  if (depth_ >= kMaxFormulaDepth) return Value::NA();
  const CompiledExpression* compiled = Formula(parameter, formula);
  if (compiled == nullptr) return Value::NA();
  ++depth_;
  Value v = compiled->Evaluate(*this, block);
  --depth_;
  return v;
}

const Grid& HostEnvironment::grid() const {
  return state_.grid();
}

void HostEnvironment::FreeHostText(char* text) {
  // The text must come from the host's own memory; Free leaves any other pointer alone, and its
  // false result is dropped here.
  state_.memory().Free(text);
}

}  // namespace qevhost
