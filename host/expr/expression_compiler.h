// From expression text to a CompiledExpression, once per formula.
//
// The language: numbers ("1", "0.1", "1.E-5"), double-quoted texts (no
// escapes), "$N/A", names of layers and layer.parameter (longest existing
// name, see name_resolver.h), function calls, parentheses, and the operators
// from the tightest: unary "-" "+" "!"; "*" "/"; "+" "-";
// ">" ">=" "<" "<=" "=" "!="; "&"; "|" (all left-associative, see
// operators.h for what they do with each kind of value).
// Function names are case-sensitive; built-ins (builtin_functions.h) are
// found before registered functions. Argument counts are checked here, so a
// compiled call always matches its function's declaration.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/expr/compiled_expression.h"
#include "host/expr/expression_environment.h"

namespace qevhost {

// Expressions deeper than this are refused rather than risk the stack.
inline constexpr uint32_t kMaxExpressionDepth = 256;

struct CompileError {
  std::size_t column = 0;  // 1-based, in bytes
  std::string text;        // the offending text, or empty at the end of the expression
  std::string message;     // what is wrong, naming the text

  // "column 12: unknown name "Elevation Top Unit7""
  std::string Describe() const;
};

struct CompileResult {
  std::optional<CompiledExpression> expression;  // set on success
  CompileError error;                            // set on failure
  bool ok() const { return expression.has_value(); }
};

CompileResult Compile(std::string_view text, const ExpressionEnvironment& environment);

// For checking stored formulas: every unknown name and function of `text`,
// in text order, and after them the first other error, where parsing stops.
// Empty when the text compiles.
std::vector<CompileError> CheckExpression(std::string_view text,
                                          const ExpressionEnvironment& environment);

}  // namespace qevhost
