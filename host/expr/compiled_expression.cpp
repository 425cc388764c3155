/*
 * Evaluates a compiled expression tree either for one block or for a run of blocks in one row.
 * EvaluateNode recurses and returns a Value; EvaluateLanes recurses the same way but fills a
 * RowValues for the run, holding operands in buffers taken from scratch_ in stack order. Both ways
 * must give the same values and the same order of plug-in calls. Nodes marked blockByBlock
 * therefore go to LanesBlockByBlock, which works out plug-in-free operands for the run and hands
 * them to EvaluateNode through Known. Row evaluation is const yet changes scratch_, so one object
 * must not run it on two threads at once.
 */
#include "host/expr/compiled_expression.h"

#include <algorithm>
#include <new>
#include <numeric>

namespace qevhost {
namespace {

// An integer argument such as a boundary index or an object kind: an
// integer, or a real truncated toward zero; nothing for $N/A and texts.
std::optional<int32_t> IntegerArgument(Scalar value) {
  if (value.kind == Value::Kind::Integer) return value.integer;
  if (value.kind == Value::Kind::Real) return TruncateToInteger(value.real);
  return std::nullopt;
}
std::optional<int32_t> IntegerArgument(const Value& value) {
  return IntegerArgument(ToScalar(value));
}

// The kinds CountObjectsInBlock counts; no kind given means every kind.
// Nothing when a kind is not a number from 0 to 31 (later ones are not asked).
template <typename Argument>
std::optional<ObjectKindMask> KindMask(uint32_t count, Argument&& argument) {
  // Starts with every bit set when no kind is given, otherwise empty: kinds 0 and 2 give 1 | 4 =
  // 5.
  ObjectKindMask kinds = count == 0 ? ~ObjectKindMask{0} : 0;
  for (uint32_t i = 0; i < count; ++i) {
    const std::optional<int32_t> kind = IntegerArgument(argument(i));
    // Has to come before the shift, which needs a count from 0 to 31.
    if (!kind || *kind < 0 || *kind >= 32) return std::nullopt;
    kinds |= ObjectKindMask{1} << *kind;
  }
  return kinds;
}

Value Position(std::optional<double> position) {
  return position ? Value::Real(*position) : Value::NA();
}

// No limit on what a plug-in function may take: calls with more arguments use a vector instead.
constexpr std::size_t kInlinePluginArguments = 16;

// Up to kInlinePluginArguments values on the stack, constructed as they come.
class InlineValues {
 public:
  InlineValues() = default;
  InlineValues(const InlineValues&) = delete;
  InlineValues& operator=(const InlineValues&) = delete;
  // Only the first size_ slots hold constructed values; destroying the rest would touch raw bytes.
  ~InlineValues() {
    for (std::size_t i = 0; i < size_; ++i) data()[i].~Value();
  }
  // Does not check for room, so callers compare the argument count with kInlinePluginArguments
  // first.
  void Push(Value value) { new (&storage_[size_++ * sizeof(Value)]) Value(std::move(value)); }
  std::span<const Value> view() const { return {data(), size_}; }

 private:
  // The storage is declared as bytes, so launder is needed to reach the Value objects that
  // placement new made in it.
  Value* data() { return std::launder(reinterpret_cast<Value*>(storage_)); }
  const Value* data() const { return std::launder(reinterpret_cast<const Value*>(storage_)); }
  alignas(Value) unsigned char storage_[kInlinePluginArguments * sizeof(Value)];
  std::size_t size_ = 0;
};

}  // namespace

Value CompiledExpression::Evaluate(ExpressionEnvironment& environment, const Block* block) const {
  return EvaluateNode(root_, environment, block);
}

Value CompiledExpression::EvaluateNode(uint32_t index, ExpressionEnvironment& environment,
                                       const Block* block, const Known* known) const {
  // An entry stands for the node's whole subtree, already worked out for the run; a null entry
  // means the node is evaluated here.
  if (known != nullptr && known->byNode[index] != nullptr)
    return known->byNode[index]->ValueAt(known->k);
  const Node& node = nodes_[index];
  switch (node.kind) {
    case NodeKind::Constant:
      return constants_[node.payload];
    case NodeKind::Name:
      return environment.ValueOf(node.name, block);
    case NodeKind::Unary:
      return ApplyUnary(static_cast<UnaryOperator>(node.op),
                        EvaluateNode(Operand(node, 0), environment, block, known));
    case NodeKind::Binary: {
      // The left value gets its own statement because C++ does not fix the order in which function
      // arguments are evaluated, and plug-in functions may depend on the order of their calls.
      const Value left = EvaluateNode(Operand(node, 0), environment, block, known);
      return ApplyBinary(static_cast<BinaryOperator>(node.op), left,
                         EvaluateNode(Operand(node, 1), environment, block, known));
    }
    case NodeKind::Builtin:
      return EvaluateBuiltin(node, environment, block, known);
    case NodeKind::Plugin:
      return EvaluatePlugin(node, environment, block, known);
  }
  return Value::NA();
}

Value CompiledExpression::EvaluateBuiltin(const Node& node, ExpressionEnvironment& environment,
                                          const Block* block, const Known* known) const {
  // Evaluates operand i when called, and again at a second call. This is what lets If leave a
  // branch alone, and why no operand is asked for twice below.
  const auto argument = [&](uint32_t i) {
    return EvaluateNode(Operand(node, i), environment, block, known);
  };
  switch (static_cast<Builtin>(node.op)) {
    case Builtin::If: {
      const std::optional<bool> condition = Truth(argument(0));
      // A condition without a truth value, such as $N/A or a text, gives $N/A with neither branch
      // evaluated.
      if (!condition) return Value::NA();
      return argument(*condition ? 1 : 2);
    }
    case Builtin::IsNA:
      return Value::Boolean(argument(0).isNA());
    case Builtin::Abs:
      return AbsoluteValue(argument(0));
    case Builtin::NumRows:
      return Value::Integer(environment.grid().NumRows());
    case Builtin::NumColumns:
      return Value::Integer(environment.grid().NumColumns());
    case Builtin::NthRowPos: {
      const std::optional<int32_t> i = IntegerArgument(argument(0));
      return i ? Position(environment.grid().NthRowPos(*i)) : Value::NA();
    }
    case Builtin::NthColumnPos: {
      const std::optional<int32_t> i = IntegerArgument(argument(0));
      return i ? Position(environment.grid().NthColumnPos(*i)) : Value::NA();
    }
    case Builtin::GridAngle:
      return Position(environment.grid().angle());
    case Builtin::Row:
      return block ? Value::Integer(block->row) : Value::NA();
    case Builtin::Column:
      return block ? Value::Integer(block->column) : Value::NA();
    case Builtin::BlockIsActive:
      return block ? Value::Boolean(environment.BlockIsActive(*block)) : Value::NA();
    case Builtin::CountObjectsInBlock: {
      if (!block) return Value::NA();
      // The name argument is held in node.name and is not among the operands, so operand 0 is
      // already the first kind.
      const std::optional<ObjectKindMask> kinds = KindMask(node.count, argument);
      if (!kinds) return Value::NA();
      return Value::Integer(environment.CountObjectsInBlock(node.name, *kinds, *block));
    }
    case Builtin::Interpolate:
      // Without a block there is no place to interpolate at, so the name's value for the layer as
      // a whole is used.
      return block ? environment.InterpolatedValueOf(node.name, *block)
                   : environment.ValueOf(node.name, nullptr);
    case Builtin::LengthInBlock:
      return block ? Value::Real(environment.MeasureInBlock(node.name, ObjectKind::Line, *block))
                   : Value::NA();
    case Builtin::AreaInBlock:
      return block ? Value::Real(environment.MeasureInBlock(node.name, ObjectKind::Polygon, *block))
                   : Value::NA();
    case Builtin::NthObjectInBlock: {
      if (!block) return Value::NA();
      const std::optional<int32_t> n = IntegerArgument(argument(0));
      // Operand 0 is n, so the kinds start at operand 1. They are evaluated even when n has no
      // integer value, so plug-in calls in them still happen. The subtraction relies on n being
      // present; with a count of 0 it would wrap around.
      const std::optional<ObjectKindMask> kinds =
          KindMask(node.count - 1, [&](uint32_t i) { return argument(i + 1); });
      if (!n || !kinds) return Value::NA();
      return environment.NthObjectInBlock(node.name, *n, *kinds, *block);
    }
    case Builtin::MostObjectsInBlock: {
      // The largest count concerns no particular block, so this works without one.
      const std::optional<ObjectKindMask> kinds = KindMask(node.count, argument);
      return kinds ? Value::Integer(environment.MostObjectsInBlock(node.name, *kinds))
                   : Value::NA();
    }
  }
  return Value::NA();
}

Value CompiledExpression::EvaluatePlugin(const Node& node, ExpressionEnvironment& environment,
                                         const Block* block, const Known* known) const {
  const PluginFunction& function = plugins_[node.payload];
  if (node.count <= kInlinePluginArguments) {
    // Only the values given are constructed: a per-block call costs no 16 Values.
    InlineValues arguments;
    // Arguments are evaluated from left to right, which keeps the order of nested plug-in calls
    // fixed.
    for (uint32_t i = 0; i < node.count; ++i)
      arguments.Push(EvaluateNode(Operand(node, i), environment, block, known));
    return CallPluginFunction(function, arguments.view(), environment);
  }
  std::vector<Value> arguments;
  arguments.reserve(node.count);
  for (uint32_t i = 0; i < node.count; ++i)
    arguments.push_back(EvaluateNode(Operand(node, i), environment, block, known));
  return CallPluginFunction(function, arguments, environment);
}

// top_ counts the buffers in use; those above it are kept for later calls. The vector holds
// pointers, so a reference handed out earlier stays valid when a nested evaluation makes buffers_
// grow.
RowValues& CompiledExpression::Scratch::Take() {
  if (top_ == buffers_.size()) buffers_.push_back(std::make_unique<RowValues>());
  return *buffers_[top_++];
}

void CompiledExpression::EvaluateBlocks(ExpressionEnvironment& environment, int32_t row,
                                        std::span<const int32_t> columns, RowValues& out) const {
  EvaluateLanes(root_, environment, row, columns, out);
}

void CompiledExpression::EvaluateRow(ExpressionEnvironment& environment, int32_t row,
                                     int32_t firstColumn, int32_t count, RowValues& out) const {
  // A negative count is treated as 0; cast directly it would ask for an enormous vector. With
  // firstColumn 3 and count 5 the columns are 3 to 7.
  std::vector<int32_t> columns(static_cast<std::size_t>(std::max(count, 0)));
  std::iota(columns.begin(), columns.end(), firstColumn);
  EvaluateLanes(root_, environment, row, columns, out);
}

void CompiledExpression::EvaluateLanes(uint32_t index, ExpressionEnvironment& environment,
                                       int32_t row, Columns columns, RowValues& out) const {
  const Node& node = nodes_[index];
  const std::size_t n = columns.size();
  // Every place is set below; those without a value get $N/A explicitly.
  out.Resize(n);
  // Must be decided before the row forms below. For Logged(Column()) + Logged(Row() * 10) a row
  // form would make every left call of the run before the first right one, while Evaluate
  // alternates them.
  if (node.blockByBlock) return LanesBlockByBlock(index, environment, row, columns, out);
  switch (node.kind) {
    case NodeKind::Constant: {
      const Value& constant = constants_[node.payload];
      // A text has to be set as a Value place by place; other constants fit a Scalar and can be
      // filled in at once.
      if (constant.kind() == Value::Kind::Text) {
        for (std::size_t k = 0; k < n; ++k) out.Set(k, constant);
      } else {
        std::fill(out.cells(), out.cells() + n, ToScalar(constant));
      }
      return;
    }
    case NodeKind::Name:
      // Puts $N/A in every place first, so one the environment leaves alone reads as having no
      // value.
      out.Reset(n);
      return environment.RowValuesOf(node.name, row, columns, out);
    case NodeKind::Unary: {
      const ScratchValues operand(scratch_);
      EvaluateLanes(Operand(node, 0), environment, row, columns, *operand);
      // A text is no number, so it gives $N/A as ApplyUnary does.
      WithUnaryOperator(static_cast<UnaryOperator>(node.op), [&](auto op) {
        for (std::size_t k = 0; k < n; ++k)
          out.Set(k, ApplyUnaryScalar<decltype(op)::value>(operand->cells()[k]));
      });
      return;
    }
    case NodeKind::Binary:
      return LanesBinary(node, environment, row, columns, out);
    case NodeKind::Builtin:
      return LanesBuiltin(index, environment, row, columns, out);
    case NodeKind::Plugin:
      return LanesPlugin(node, environment, row, columns, out);
  }
}

void CompiledExpression::LanesBinary(const Node& node, ExpressionEnvironment& environment,
                                     int32_t row, Columns columns, RowValues& out) const {
  // Both buffers are held until the end, since the loops read them side by side; evaluations
  // nested in the operands take theirs further up the stack.
  const ScratchValues left(scratch_), right(scratch_);
  EvaluateLanes(Operand(node, 0), environment, row, columns, *left);
  EvaluateLanes(Operand(node, 1), environment, row, columns, *right);
  const auto op = static_cast<BinaryOperator>(node.op);
  const std::size_t n = columns.size();
  // The scalar loop below cannot see texts, so a single text on either side sends the whole run
  // through ApplyBinary, which takes full Values.
  if (left->hasTexts() || right->hasTexts()) {
    for (std::size_t k = 0; k < n; ++k)
      out.Set(k, ApplyBinary(op, left->ValueAt(k), right->ValueAt(k)));
    return;
  }
  // Picks the operator once, outside the loop, so the loop itself is compiled for one fixed
  // operator.
  WithBinaryOperator(op, [&](auto o) {
    const Scalar* a = left->cells();
    const Scalar* b = right->cells();
    Scalar* result = out.cells();
    for (std::size_t k = 0; k < n; ++k)
      result[k] = ApplyBinaryScalar<decltype(o)::value>(a[k], b[k]);
  });
}

void CompiledExpression::LanesIf(const Node& node, ExpressionEnvironment& environment, int32_t row,
                                 Columns columns, RowValues& out) const {
  const std::size_t n = columns.size();
  // Counts the places that take the then branch [0] and the else branch [1]. For Column() > 3 over
  // columns 3 to 7 this gives {4, 1}; places without a number count in neither.
  std::size_t chosen[2] = {0, 0};
  {
    const ScratchValues condition(scratch_);
    EvaluateLanes(Operand(node, 0), environment, row, columns, *condition);
    // Where the condition is a number its cell becomes the branch, 0 or 1;
    // $N/A and texts choose neither and stay $N/A.
    for (std::size_t k = 0; k < n; ++k) {
      const Scalar c = condition->cells()[k];
      if (!c.isNumber()) continue;
      const int side = c.number() != 0.0 ? 0 : 1;
      ++chosen[side];
    }
    // When one side has the whole run, its branch writes straight into out with no copying. An
    // empty run ends here too, since chosen[0] is then 0 and equals n.
    for (int side = 0; side < 2; ++side) {
      // The usual case: every block takes the same branch.
      if (chosen[side] == n)
        return EvaluateLanes(Operand(node, static_cast<uint32_t>(1 + side)), environment, row,
                             columns, out);
    }
    out.Reset(n);
    for (int side = 0; side < 2; ++side) {
      // A branch that no block chose is not evaluated, so plug-in functions in it are not called.
      if (chosen[side] == 0) continue;
      // The branch is evaluated over a shorter list of columns, and places remembers where each
      // result belongs. For Column() > 3 over columns 3 to 7, side 0 gets columns 4 to 7 and
      // places 1 to 4, so its first result goes to out's place 1.
      std::vector<int32_t> branchColumns;
      std::vector<std::size_t> places;
      branchColumns.reserve(chosen[side]);
      places.reserve(chosen[side]);
      for (std::size_t k = 0; k < n; ++k) {
        const Scalar c = condition->cells()[k];
        if (c.isNumber() && (c.number() != 0.0 ? 0 : 1) == side) {
          branchColumns.push_back(columns[k]);
          places.push_back(k);
        }
      }
      const ScratchValues values(scratch_);
      EvaluateLanes(Operand(node, static_cast<uint32_t>(1 + side)), environment, row, branchColumns,
                    *values);
      for (std::size_t j = 0; j < places.size(); ++j) out.CopyFrom(places[j], *values, j);
    }
  }
}

void CompiledExpression::LanesBuiltin(uint32_t index, ExpressionEnvironment& environment,
                                      int32_t row, Columns columns, RowValues& out) const {
  const Node& node = nodes_[index];
  const std::size_t n = columns.size();
  // One buffer serves every call of argument below, so a second call would overwrite the first
  // result. The cases here ask for one operand at most.
  const ScratchValues x(scratch_);
  const auto argument = [&](uint32_t i) -> const RowValues& {
    EvaluateLanes(Operand(node, i), environment, row, columns, *x);
    return *x;
  };
  const auto fill = [&](Scalar value) { std::fill(out.cells(), out.cells() + n, value); };
  switch (static_cast<Builtin>(node.op)) {
    case Builtin::If:
      return LanesIf(node, environment, row, columns, out);
    case Builtin::IsNA: {
      const RowValues& a = argument(0);
      for (std::size_t k = 0; k < n; ++k)
        out.Set(k, Scalar::Boolean(a.cells()[k].kind == Value::Kind::NA));
      return;
    }
    case Builtin::Abs: {
      const RowValues& a = argument(0);
      for (std::size_t k = 0; k < n; ++k) out.Set(k, AbsoluteScalar(a.cells()[k]));
      return;
    }
    case Builtin::NumRows:
    case Builtin::NumColumns:
    case Builtin::GridAngle:
      // These have no operands and do not depend on the block, so one evaluation without a block
      // serves the whole run.
      return fill(ToScalar(EvaluateBuiltin(node, environment, nullptr, nullptr)));
    case Builtin::NthRowPos:
    case Builtin::NthColumnPos: {
      const RowValues& a = argument(0);
      const bool rows = static_cast<Builtin>(node.op) == Builtin::NthRowPos;
      const Grid& grid = environment.grid();
      for (std::size_t k = 0; k < n; ++k) {
        const std::optional<int32_t> i = IntegerArgument(a.cells()[k]);
        // Stays empty both for an argument that is no integer and for an index off the grid, so
        // either gives $N/A.
        std::optional<double> p;
        if (i) p = rows ? grid.NthRowPos(*i) : grid.NthColumnPos(*i);
        out.Set(k, p ? Scalar::Real(*p) : Scalar::NA());
      }
      return;
    }
    case Builtin::Row:
      return fill(Scalar::Integer(row));
    case Builtin::Column:
      for (std::size_t k = 0; k < n; ++k) out.Set(k, Scalar::Integer(columns[k]));
      return;
    case Builtin::BlockIsActive:
      for (std::size_t k = 0; k < n; ++k)
        out.Set(k, Scalar::Boolean(environment.BlockIsActive(Block{row, columns[k]})));
      return;
    case Builtin::CountObjectsInBlock: {
      // Kinds written as numbers are worked out once for the whole row.
      bool constantKinds = true;
      for (uint32_t i = 0; i < node.count; ++i)
        constantKinds = constantKinds && IsConstant(Operand(node, i));
      // Kinds that may differ from block to block, as in CountObjectsInBlock(name, Column()),
      // leave the switch for LanesOneByOne. With no kinds at all the flag stays true and the mask
      // covers every kind.
      if (!constantKinds) break;
      // The operands were just found to be constants, so their payload can index constants_
      // directly.
      const std::optional<ObjectKindMask> kinds = KindMask(
          node.count, [&](uint32_t i) { return constants_[nodes_[Operand(node, i)].payload]; });
      if (!kinds) return fill(Scalar::NA());
      return environment.CountObjectsInRow(node.name, *kinds, row, columns, out);
    }
    // Built-ins without a row form, such as Interpolate and LengthInBlock, are evaluated block by
    // block below.
    default:
      break;
  }
  LanesOneByOne(index, environment, row, columns, out);
}

void CompiledExpression::LanesPlugin(const Node& node, ExpressionEnvironment& environment,
                                     int32_t row, Columns columns, RowValues& out) const {
  const PluginFunction& function = plugins_[node.payload];
  // The argument buffers, given back when the call is done.
  struct Arguments {
    Scratch& scratch;
    std::vector<RowValues*> values;
    ~Arguments() {
      // Gives back as many buffers as were taken, also when an evaluation throws, so scratch_ is
      // back at its earlier depth.
      for (std::size_t i = 0; i < values.size(); ++i) scratch.GiveBack();
    }
  } given{scratch_, {}};
  // With the room reserved, push_back cannot fail after Take and leave a buffer that is not given
  // back.
  given.values.reserve(node.count);
  for (uint32_t i = 0; i < node.count; ++i) {
    given.values.push_back(&scratch_.Take());
    // Working out one argument for the whole run is allowed because no argument here calls a
    // plug-in function; a call with such an argument is blockByBlock and does not get here. The
    // calls below then follow block order.
    EvaluateLanes(Operand(node, i), environment, row, columns, *given.values.back());
  }
  const std::size_t n = columns.size();
  if (node.count <= kInlinePluginArguments) {
    for (std::size_t k = 0; k < n; ++k) {
      InlineValues arguments;
      for (const RowValues* values : given.values) arguments.Push(values->ValueAt(k));
      out.Set(k, CallPluginFunction(function, arguments.view(), environment));
    }
    return;
  }
  std::vector<Value> arguments;
  for (std::size_t k = 0; k < n; ++k) {
    // Clearing keeps the memory, so only the first block pays for the allocation.
    arguments.clear();
    for (const RowValues* values : given.values) arguments.push_back(values->ValueAt(k));
    out.Set(k, CallPluginFunction(function, arguments, environment));
  }
}

void CompiledExpression::LanesOneByOne(uint32_t index, ExpressionEnvironment& environment,
                                       int32_t row, Columns columns, RowValues& out) const {
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const Block block{row, columns[k]};
    out.Set(k, EvaluateNode(index, environment, &block));
  }
}

void CompiledExpression::LanesBlockByBlock(uint32_t index, ExpressionEnvironment& environment,
                                           int32_t row, Columns columns, RowValues& out) const {
  // Indexed by node number like nodes_; null means that EvaluateNode works the node out itself.
  std::vector<const RowValues*> known(nodes_.size(), nullptr);
  // The buffers stay taken until the method returns because known points into them during the loop
  // over the blocks.
  struct Taken {
    Scratch& scratch;
    std::size_t count = 0;
    ~Taken() {
      for (; count > 0; --count) scratch.GiveBack();
    }
  } taken{scratch_};
  // Down to the operands that call no plug-in function, which keep the run.
  std::vector<uint32_t> calling = {index};
  // Walks down only through nodes that call plug-in functions. In Logged(Abs(Varying) + 1) +
  // Logged(Column()) * (Varying != 0) it works out Abs(Varying) + 1 and Varying != 0 for the run
  // and leaves both Logged calls and Column() to the loop over the blocks.
  while (!calling.empty()) {
    const Node& node = nodes_[calling.back()];
    calling.pop_back();
    for (uint32_t i = 0; i < node.count; ++i) {
      const uint32_t operand = Operand(node, i);
      const Node& o = nodes_[operand];
      // A name whose formula calls a plug-in function also lands here; it has no operands to
      // descend into and is looked up block by block. An If branch without such calls is worked
      // out even for blocks that do not choose it, which changes no result: evaluation gives $N/A
      // instead of failing.
      if (o.callsPlugin) {
        calling.push_back(operand);
      } else if (o.count > 0 || o.kind == NodeKind::Name) {
        // Leaves such as Row() cost no more at a block than read from a run.
        RowValues& values = scratch_.Take();
        // Counted before the evaluation, so the buffer is given back even if that throws.
        ++taken.count;
        EvaluateLanes(operand, environment, row, columns, values);
        known[operand] = &values;
      }
    }
  }
  for (std::size_t k = 0; k < columns.size(); ++k) {
    const Block block{row, columns[k]};
    const Known at{known, k};
    // The node itself has no entry in known, so this runs its operators and calls afresh for each
    // block, in the order Evaluate would.
    out.Set(k, EvaluateNode(index, environment, &block, &at));
  }
}

// Looks at every node, so names in branches that may not be chosen are included, and a name used
// twice appears twice. Interpolate counts because it reads the name's value; CountObjectsInBlock
// does not, as it only counts objects.
std::vector<NameRef> CompiledExpression::ValueNames() const {
  std::vector<NameRef> names;
  for (const Node& node : nodes_)
    if (node.kind == NodeKind::Name ||
        (node.kind == NodeKind::Builtin && static_cast<Builtin>(node.op) == Builtin::Interpolate))
      names.push_back(node.name);
  return names;
}

}  // namespace qevhost
