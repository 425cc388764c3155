/*
 * Binds both evaluators of a template run to one expression environment. Each compiles its text
 * when called and turns a compile error into the result's error text. The first then evaluates at
 * once, while the grid one returns a callable that keeps the compiled form, so many row requests
 * cost one compilation.
 */
#include "host/template/template_evaluators.h"

#include <memory>

#include "host/expr/expression_compiler.h"

namespace qevhost {

TemplateEvaluators EnvironmentEvaluators(ExpressionEnvironment& environment) {
  TemplateEvaluators evaluators;
  evaluators.evaluate = [&environment](std::string_view text) {
    ExpressionOutcome out;
    CompileResult compiled = Compile(text, environment);
    if (!compiled.ok()) return out.error = compiled.error.Describe(), out;
    out.value = compiled.expression->Evaluate(environment, nullptr);
    return out;
  };
  evaluators.grid = [&environment](std::string_view text) {
    GridExpression out;
    CompileResult compiled = Compile(text, environment);
    if (!compiled.ok()) return out.error = compiled.error.Describe(), out;
    // std::function wants a copyable callable; the compiled form is shared.
    auto expression = std::make_shared<const CompiledExpression>(std::move(*compiled.expression));
    out.callsPlugins = expression->CallsPluginFunctions();
    // Holding expression by value keeps the compiled form alive as long as a copy of rowValues
    // exists; the environment is held by reference.
    out.rowValues = [&environment, expression](int32_t row, int32_t firstColumn, int32_t count,
                                               RowValues& values) {
      expression->EvaluateRow(environment, row, firstColumn, count, values);
    };
    return out;
  };
  return evaluators;
}

}  // namespace qevhost
