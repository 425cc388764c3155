// An expression compiled once (by Compile) and evaluated any number of
// times, typically once per grid block. Evaluation never fails: whatever has
// no value ($N/A operands, division by zero, an index off the grid, a
// missing block) gives $N/A.
#pragma once

#include <cstdint>
#include <vector>

#include "host/expr/builtin_functions.h"
#include "host/expr/expression_environment.h"
#include "host/expr/operators.h"
#include "host/expr/plugin_function.h"
#include "host/expr/value.h"

namespace qevhost {

class CompiledExpression {
 public:
  // `block` is null when the expression is evaluated on a layer as a whole;
  // Row(), Column(), BlockIsActive() and CountObjectsInBlock() are $N/A then.
  Value Evaluate(ExpressionEnvironment& environment, const Block* block) const;

  // The names whose values an evaluation may ask the environment for, in
  // node order: how `check` finds formulas that reach one another.
  std::vector<NameRef> ValueNames() const;

 private:
  friend class ExpressionParser;

  enum class NodeKind : uint8_t { Constant, Name, Unary, Binary, Builtin, Plugin };
  struct Node {
    NodeKind kind = NodeKind::Constant;
    uint8_t op = 0;        // BinaryOperator, UnaryOperator or Builtin
    uint32_t first = 0;    // first operand in operands_
    uint32_t count = 0;    // number of operands
    uint32_t payload = 0;  // index into constants_ or plugins_
    NameRef name;          // Name nodes, and the name argument of a built-in
  };

  Value EvaluateNode(uint32_t index, ExpressionEnvironment& environment, const Block* block) const;
  Value EvaluateBuiltin(const Node& node, ExpressionEnvironment& environment,
                        const Block* block) const;
  Value EvaluatePlugin(const Node& node, ExpressionEnvironment& environment,
                       const Block* block) const;
  uint32_t Operand(const Node& node, uint32_t i) const { return operands_[node.first + i]; }

  std::vector<Node> nodes_;
  std::vector<uint32_t> operands_;
  std::vector<Value> constants_;
  std::vector<PluginFunction> plugins_;
  uint32_t root_ = 0;
};

}  // namespace qevhost
