// An expression compiled once (by Compile) and evaluated any number of
// times, typically once per grid block. Evaluation never fails: whatever has
// no value ($N/A operands, division by zero, an index off the grid, a
// missing block) gives $N/A.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/expr/builtin_functions.h"
#include "host/expr/expression_environment.h"
#include "host/expr/operators.h"
#include "host/expr/plugin_function.h"
#include "host/expr/row_values.h"
#include "host/expr/value.h"

namespace qevhost {

class CompiledExpression {
 public:
  // `block` is null when the expression is evaluated on a layer as a whole;
  // Row(), Column(), BlockIsActive() and CountObjectsInBlock() are $N/A then.
  Value Evaluate(ExpressionEnvironment& environment, const Block* block) const;

  // The values at the blocks (row, columns[k]), the same as Evaluate gives
  // block by block, with the tree walked once for all of them. Plug-in
  // functions are called in the order Evaluate calls them block after block:
  // a part of the tree where calls could otherwise interleave across blocks
  // (a function may keep state between calls) is evaluated one block at a
  // time, its parts that call no plug-in function still a run at a time.
  void EvaluateBlocks(ExpressionEnvironment& environment, int32_t row,
                      std::span<const int32_t> columns, RowValues& out) const;
  // The same for columns firstColumn .. firstColumn + count - 1 of the row.
  void EvaluateRow(ExpressionEnvironment& environment, int32_t row, int32_t firstColumn,
                   int32_t count, RowValues& out) const;

  // Some part of the expression calls a plug-in function, or reads a name
  // whose formula does.
  bool CallsPluginFunctions() const { return nodes_[root_].callsPlugin; }

  // The names whose values an evaluation may ask the environment for, in
  // node order: how `check` finds formulas that reach one another.
  std::vector<NameRef> ValueNames() const;

 private:
  friend class ExpressionParser;

  enum class NodeKind : uint8_t { Constant, Name, Unary, Binary, Builtin, Plugin };
  struct Node {
    NodeKind kind = NodeKind::Constant;
    uint8_t op = 0;             // BinaryOperator, UnaryOperator or Builtin
    uint32_t first = 0;         // first operand in operands_
    uint32_t count = 0;         // number of operands
    uint32_t payload = 0;       // index into constants_ or plugins_
    NameRef name;               // Name nodes, and the name argument of a built-in
    bool callsPlugin = false;   // a plug-in function is called in this subtree
    bool blockByBlock = false;  // more than one operand calls one, or a call's argument does
  };

  // The values of some nodes at a run of blocks, worked out beforehand; an
  // evaluation at place k of the run reads them instead of the nodes.
  struct Known {
    std::span<const RowValues* const> byNode;
    std::size_t k = 0;
  };

  Value EvaluateNode(uint32_t index, ExpressionEnvironment& environment, const Block* block,
                     const Known* known = nullptr) const;
  Value EvaluateBuiltin(const Node& node, ExpressionEnvironment& environment, const Block* block,
                        const Known* known) const;
  Value EvaluatePlugin(const Node& node, ExpressionEnvironment& environment, const Block* block,
                       const Known* known) const;
  uint32_t Operand(const Node& node, uint32_t i) const { return operands_[node.first + i]; }

  using Columns = std::span<const int32_t>;
  void EvaluateLanes(uint32_t index, ExpressionEnvironment& environment, int32_t row,
                     Columns columns, RowValues& out) const;
  void LanesBinary(const Node& node, ExpressionEnvironment& environment, int32_t row,
                   Columns columns, RowValues& out) const;
  void LanesBuiltin(uint32_t index, ExpressionEnvironment& environment, int32_t row,
                    Columns columns, RowValues& out) const;
  void LanesIf(const Node& node, ExpressionEnvironment& environment, int32_t row, Columns columns,
               RowValues& out) const;
  void LanesPlugin(const Node& node, ExpressionEnvironment& environment, int32_t row,
                   Columns columns, RowValues& out) const;
  // Any node, block by block: for what has no row form.
  void LanesOneByOne(uint32_t index, ExpressionEnvironment& environment, int32_t row,
                     Columns columns, RowValues& out) const;
  // A blockByBlock node: block after block, its operands that call no
  // plug-in function worked out for the run first.
  void LanesBlockByBlock(uint32_t index, ExpressionEnvironment& environment, int32_t row,
                         Columns columns, RowValues& out) const;
  bool IsConstant(uint32_t index) const { return nodes_[index].kind == NodeKind::Constant; }

  // Row buffers reused from row to row, taken and given back in stack
  // order (a formula may be evaluated again from inside its own name
  // lookups). A copy starts with none.
  class Scratch {
   public:
    Scratch() = default;
    Scratch(const Scratch&) {}
    Scratch& operator=(const Scratch&) { return *this; }
    Scratch(Scratch&&) = default;
    Scratch& operator=(Scratch&&) = default;
    RowValues& Take();
    void GiveBack() { --top_; }

   private:
    std::vector<std::unique_ptr<RowValues>> buffers_;
    std::size_t top_ = 0;
  };
  // A scratch buffer for the length of a scope.
  class ScratchValues {
   public:
    explicit ScratchValues(Scratch& scratch) : scratch_(scratch), values_(scratch.Take()) {}
    ScratchValues(const ScratchValues&) = delete;
    ScratchValues& operator=(const ScratchValues&) = delete;
    ~ScratchValues() { scratch_.GiveBack(); }
    RowValues& operator*() const { return values_; }
    RowValues* operator->() const { return &values_; }

   private:
    Scratch& scratch_;
    RowValues& values_;
  };

  std::vector<Node> nodes_;
  std::vector<uint32_t> operands_;
  std::vector<Value> constants_;
  std::vector<PluginFunction> plugins_;
  uint32_t root_ = 0;
  mutable Scratch scratch_;
};

}  // namespace qevhost
