#include "host/core/host_environment.h"

#include <cerrno>
#include <cstdlib>

#include "host/core/host_state.h"
#include "host/expr/expression_compiler.h"

namespace qevhost {
namespace {

// Formulas that name each other in a ring would never end.
constexpr int kMaxFormulaDepth = 32;

}  // namespace

Value ParameterValue(const std::string& text, bool integer) {
  if (text.empty()) return Value::NA();
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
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
  return l ? l->ParameterHandle(name) : 0;
}

std::optional<FunctionTarget> HostEnvironment::FindFunction(std::string_view name) const {
  const FunctionInfo* f = state_.plugins().FindFunction(name);
  if (f == nullptr || f->descriptor == nullptr) return std::nullopt;
  return FunctionTarget{f->descriptor, TheHostHandle};
}

const Parameter* HostEnvironment::NamedParameter(NameRef name, int32_t* handle) const {
  const HostLayer* layer = state_.layers().Layer(name.layer);
  if (layer == nullptr) return nullptr;
  *handle = name.parameter;
  if (*handle == 0) {
    // A layer alone stands for its self-named parameter, else its first.
    *handle = layer->ParameterHandle(layer->name());
    if (*handle == 0 && !layer->parameterHandles().empty()) *handle = layer->parameterHandles()[0];
  }
  return layer->ParameterOf(*handle);
}

Value HostEnvironment::ValueOf(NameRef name, const Block* block) {
  int32_t handle = 0;
  const Parameter* p = NamedParameter(name, &handle);
  if (p == nullptr) return Value::NA();
  if (p->kind == ParameterKind::Block) return FormulaValue(handle, p->value, block);
  return ParameterValue(p->value, p->valueType != ParameterValueType::Real);
}

void HostEnvironment::RowValuesOf(NameRef name, int32_t row, std::span<const int32_t> columns,
                                  RowValues& out) {
  int32_t handle = 0;
  const Parameter* p = NamedParameter(name, &handle);
  if (p == nullptr) return;  // out is $N/A throughout
  if (p->kind != ParameterKind::Block) {
    const Value value = ParameterValue(p->value, p->valueType != ParameterValueType::Real);
    for (std::size_t k = 0; k < columns.size(); ++k) out.Set(k, value);
    return;
  }
  if (depth_ >= kMaxFormulaDepth) return;
  const CompiledExpression* formula = Formula(handle, p->value);
  if (formula == nullptr) return;
  ++depth_;
  formula->EvaluateBlocks(*this, row, columns, out);
  --depth_;
}

const CompiledExpression* HostEnvironment::Formula(int32_t parameter, const std::string& formula) {
  auto [it, fresh] = formulas_.try_emplace(parameter);
  CachedFormula& cached = it->second;
  if (fresh || cached.text != formula) {
    cached.text = formula;
    cached.compiled = std::move(Compile(formula, *this).expression);
  }
  return cached.compiled ? &*cached.compiled : nullptr;
}

Value HostEnvironment::FormulaValue(int32_t parameter, const std::string& formula,
                                    const Block* block) {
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
  state_.memory().Free(text);
}

}  // namespace qevhost
