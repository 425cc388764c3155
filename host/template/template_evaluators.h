// How a template run gets its values: one evaluator for expressions on
// the layer as a whole, one that prepares a Grid: expression once and then
// gives its value per block. Tests bind them to fakes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/expr/expression_environment.h"
#include "host/expr/value.h"

namespace qevhost {

// An expression's value, or why there is none.
struct ExpressionOutcome {
  std::optional<Value> value;
  std::string error;
};
using ExpressionEvaluator = std::function<ExpressionOutcome(std::string_view expression)>;

// Grid: prepares its expression once and then asks for runs of blocks of a
// row: the values at (row, firstColumn) .. (row, firstColumn + count - 1).
struct GridExpression {
  std::function<void(int32_t row, int32_t firstColumn, int32_t count, RowValues& out)>
      rowValues;      // set when prepared
  std::string error;  // set when not
  // Whether a plug-in function may be called (and may keep state between
  // calls); unknown counts as yes.
  bool callsPlugins = true;
};
using GridEvaluator = std::function<GridExpression(std::string_view expression)>;

struct TemplateEvaluators {
  ExpressionEvaluator evaluate;
  GridEvaluator grid;
};

// Both evaluators on an expression environment: compiled by the host's
// engine, evaluated on the layer as a whole or per block. The environment
// must outlive the evaluators.
TemplateEvaluators EnvironmentEvaluators(ExpressionEnvironment& environment);

}  // namespace qevhost
