#include "host/expr/compiled_expression.h"

#include <new>

namespace qevhost {
namespace {

// An integer argument such as a boundary index or an object kind.
std::optional<int32_t> IntegerArgument(const Value& value) {
  const std::optional<Value> converted = ConvertTo(value, IntegerValue);
  if (!converted) return std::nullopt;
  return converted->integer();
}

Value Position(std::optional<double> position) {
  return position ? Value::Real(*position) : Value::NA();
}

constexpr std::size_t kInlinePluginArguments = 16;

// Up to kInlinePluginArguments values on the stack, constructed as they come.
class InlineValues {
 public:
  InlineValues() = default;
  InlineValues(const InlineValues&) = delete;
  InlineValues& operator=(const InlineValues&) = delete;
  ~InlineValues() {
    for (std::size_t i = 0; i < size_; ++i) data()[i].~Value();
  }
  void Push(Value value) { new (&storage_[size_++ * sizeof(Value)]) Value(std::move(value)); }
  std::span<const Value> view() const { return {data(), size_}; }

 private:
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
                                       const Block* block) const {
  const Node& node = nodes_[index];
  switch (node.kind) {
    case NodeKind::Constant:
      return constants_[node.payload];
    case NodeKind::Name:
      return environment.ValueOf(node.name, block);
    case NodeKind::Unary:
      return ApplyUnary(static_cast<UnaryOperator>(node.op),
                        EvaluateNode(Operand(node, 0), environment, block));
    case NodeKind::Binary: {
      const Value left = EvaluateNode(Operand(node, 0), environment, block);
      return ApplyBinary(static_cast<BinaryOperator>(node.op), left,
                         EvaluateNode(Operand(node, 1), environment, block));
    }
    case NodeKind::Builtin:
      return EvaluateBuiltin(node, environment, block);
    case NodeKind::Plugin:
      return EvaluatePlugin(node, environment, block);
  }
  return Value::NA();
}

Value CompiledExpression::EvaluateBuiltin(const Node& node, ExpressionEnvironment& environment,
                                          const Block* block) const {
  const auto argument = [&](uint32_t i) {
    return EvaluateNode(Operand(node, i), environment, block);
  };
  switch (static_cast<Builtin>(node.op)) {
    case Builtin::If: {
      const std::optional<bool> condition = Truth(argument(0));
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
      ObjectKindMask kinds = node.count == 0 ? ~ObjectKindMask{0} : 0;
      for (uint32_t i = 0; i < node.count; ++i) {
        const std::optional<int32_t> kind = IntegerArgument(argument(i));
        if (!kind || *kind < 0 || *kind >= 32) return Value::NA();
        kinds |= ObjectKindMask{1} << *kind;
      }
      return Value::Integer(environment.CountObjectsInBlock(node.name, kinds, *block));
    }
    case Builtin::Interpolate:
      return block ? environment.InterpolatedValueOf(node.name, *block)
                   : environment.ValueOf(node.name, nullptr);
  }
  return Value::NA();
}

Value CompiledExpression::EvaluatePlugin(const Node& node, ExpressionEnvironment& environment,
                                         const Block* block) const {
  const PluginFunction& function = plugins_[node.payload];
  if (node.count <= kInlinePluginArguments) {
    // Only the values given are constructed: a per-block call costs no 16 Values.
    InlineValues arguments;
    for (uint32_t i = 0; i < node.count; ++i)
      arguments.Push(EvaluateNode(Operand(node, i), environment, block));
    return CallPluginFunction(function, arguments.view(), environment);
  }
  std::vector<Value> arguments;
  arguments.reserve(node.count);
  for (uint32_t i = 0; i < node.count; ++i)
    arguments.push_back(EvaluateNode(Operand(node, i), environment, block));
  return CallPluginFunction(function, arguments, environment);
}

std::vector<NameRef> CompiledExpression::ValueNames() const {
  std::vector<NameRef> names;
  for (const Node& node : nodes_)
    if (node.kind == NodeKind::Name ||
        (node.kind == NodeKind::Builtin && static_cast<Builtin>(node.op) == Builtin::Interpolate))
      names.push_back(node.name);
  return names;
}

}  // namespace qevhost
