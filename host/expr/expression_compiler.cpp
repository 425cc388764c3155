/*
 * Compiles expression text by recursive descent into flat tables of nodes, operands, constants and
 * plugin functions. Each parsing step consumes text at a shared position and returns the index of
 * its node, so operands are in the table before the node that refers to them. Operators on
 * constants are folded on the way. An error is put in a list and ends the parse through an
 * exception that Parse catches, except that a collecting parser notes unknown names and goes on
 * with a placeholder. Compile stops at the first error, CheckExpression collects.
 */
#include "host/expr/expression_compiler.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <initializer_list>

#include "host/expr/expression_messages.h"
#include "host/expr/name_resolver.h"
#include "platform/system/printf_format.h"

namespace qevhost {
namespace {

// Carries nothing because Stop has put the error in errors_ before it throws.
struct ParseStopped {};

// Measures first and prints second. Measuring uses up its va_list, so it works on a copy and
// leaves the original for printing. A negative length, vsnprintf's sign of failure, gives an empty
// string.
QEV_PRINTF_FORMAT(1, 2) std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list copy;
  va_copy(copy, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool StartsName(char c) {
  return IsWordCharacter(c) && !IsDigit(c);
}

constexpr std::string_view kNotAvailable = "$N/A";

// The token an error message shows at pos.
std::string_view TokenAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return {};
  if (text.substr(pos).starts_with(kNotAvailable)) return text.substr(pos, kNotAvailable.size());
  std::size_t end = pos;
  while (end < text.size() && IsWordCharacter(text[end])) ++end;
  if (end > pos) return text.substr(pos, end - pos);
  for (std::string_view pair : {">=", "<=", "!="})
    if (text.substr(pos).starts_with(pair)) return text.substr(pos, 2);
  return text.substr(pos, 1);
}

struct OperatorToken {
  std::string_view token;
  BinaryOperator op;
};

// Loosest first; within a level, longer tokens before their prefixes.
constexpr OperatorToken kOr[] = {{"|", BinaryOperator::Or}};
constexpr OperatorToken kAnd[] = {{"&", BinaryOperator::And}};
// The scan in ParseLevel takes the first token that fits. With ">" ahead of ">=", "3>=3" would
// leave "=3" as the right operand and fail as unexpected.
constexpr OperatorToken kComparison[] = {
    {">=", BinaryOperator::GreaterEqual}, {"<=", BinaryOperator::LessEqual},
    {"!=", BinaryOperator::NotEqual},     {">", BinaryOperator::Greater},
    {"<", BinaryOperator::Less},          {"=", BinaryOperator::Equal}};
constexpr OperatorToken kSum[] = {{"+", BinaryOperator::Add}, {"-", BinaryOperator::Subtract}};
constexpr OperatorToken kProduct[] = {{"*", BinaryOperator::Multiply},
                                      {"/", BinaryOperator::Divide}};
// The index is the binding strength that ParseLevel counts up, from 0 for "|" to 4 for "*" and
// "/". A new level goes in at its place by strength.
constexpr std::span<const OperatorToken> kLevels[] = {kOr, kAnd, kComparison, kSum, kProduct};
constexpr std::size_t kLevelCount = std::size(kLevels);

std::string ArgumentRule(int minimum, bool orMore) {
  if (minimum == 0 && !orMore) return messages::kNoArguments;
  const char* plural = minimum == 1 ? "" : "s";
  return orMore ? Format(messages::kAtLeastArguments, minimum, plural)
                : Format(messages::kExactlyArguments, minimum, plural);
}

}  // namespace

std::string CompileError::Describe() const {
  return Format(messages::kAtColumn, column, message.c_str());
}

class ExpressionParser {
 public:
  ExpressionParser(std::string_view text, const ExpressionEnvironment& environment,
                   bool collectUnknownNames)
      : text_(text), environment_(environment), collect_(collectUnknownNames) {}

  // False when anything was wrong; the errors are in errors().
  bool Parse(CompiledExpression& out) {
    // The parser is good for one call: pos_, depths_ and errors_ are not reset. The expression
    // must start empty, because depths_ gets one entry for each node added here and is read with
    // the same indices as nodes_.
    out_ = &out;
    try {
      SkipBlanks();
      if (AtEnd()) Stop(pos_, {}, messages::kEmptyExpression);
      out.root_ = ParseLevel(0);
      SkipBlanks();
      if (!AtEnd()) Unexpected();
    } catch (const ParseStopped&) {
    }
    // Judged by the list rather than by the catch, since a collecting parse can reach its end
    // normally with errors noted.
    return errors_.empty();
  }

  std::vector<CompileError>& errors() { return errors_; }

 private:
  using Node = CompiledExpression::Node;
  using NodeKind = CompiledExpression::NodeKind;

  // Counts recursion so that deep nesting ends in an error, not a crash.
  class DepthGuard {
   public:
    // Guards sit in ParseUnary and ParseCall, so a parenthesis or a sign costs one level and a
    // nested call two. 255 parentheses around "1" still fit, as the number itself takes the last
    // of the 256. If Stop throws here the destructor doesn't run and recursion_ stays one too
    // high, which has no effect because the parse is over.
    explicit DepthGuard(ExpressionParser& parser) : parser_(parser) {
      if (++parser_.recursion_ > kMaxExpressionDepth)
        parser_.Stop(parser_.pos_, {}, messages::kTooDeep);
    }
    ~DepthGuard() { --parser_.recursion_; }

   private:
    ExpressionParser& parser_;
  };

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  }

  [[noreturn]] void Stop(std::size_t at, std::string_view text, std::string message) {
    errors_.push_back({at + 1, std::string(text), std::move(message)});
    throw ParseStopped{};
  }
  // An unknown name: noted and skipped when collecting, else the end.
  void Missing(std::size_t at, std::string_view text, std::string message) {
    // When collecting, control comes back, so callers see to it that pos_ gets past the text and
    // that a placeholder takes its place.
    if (!collect_) Stop(at, text, std::move(message));
    errors_.push_back({at + 1, std::string(text), std::move(message)});
  }
  [[noreturn]] void Unexpected() {
    if (AtEnd()) Stop(pos_, {}, messages::kUnexpectedEnd);
    const std::string_view token = TokenAt(text_, pos_);
    Stop(pos_, token, Format(messages::kUnexpected, std::string(token).c_str()));
  }

  uint32_t Add(Node node, std::initializer_list<uint32_t> operands) {
    return Add(node, std::span(operands.begin(), operands.size()));
  }
  // Appends a node whose operands are already in the tables and derives its depth, plugin flags
  // and operand range from them. Nodes have to come through here, or depths_ falls out of step
  // with nodes_.
  uint32_t Add(Node node, std::span<const uint32_t> operands) {
    // A leaf has depth 1, other nodes one more than their deepest operand. This catches what
    // DepthGuard can't: a chain "a+b+c" is parsed by a loop, yet its tree grows one deeper with
    // each operator, so 257 layer names joined by "+" are refused.
    uint32_t depth = 1;
    for (uint32_t operand : operands) depth = std::max(depth, depths_[operand] + 1);
    if (depth > kMaxExpressionDepth) Stop(pos_, {}, messages::kTooDeep);
    const auto calling = std::count_if(operands.begin(), operands.end(),
                                       [&](uint32_t o) { return out_->nodes_[o].callsPlugin; });
    node.callsPlugin = node.callsPlugin || node.kind == NodeKind::Plugin || calling > 0;
    // One plugin-calling operand is enough to mark a plugin node, other nodes need two. With F and
    // G plugin functions, F(G(1)) and F(1)+G(1) are marked, F(1)+2 is not.
    node.blockByBlock = calling > (node.kind == NodeKind::Plugin ? 0 : 1);
    // The operands of a node lie side by side in operands_ from first on. That works because
    // subexpressions are complete by now and have appended their own ranges earlier.
    node.first = static_cast<uint32_t>(out_->operands_.size());
    node.count = static_cast<uint32_t>(operands.size());
    out_->operands_.insert(out_->operands_.end(), operands.begin(), operands.end());
    out_->nodes_.push_back(node);
    depths_.push_back(depth);
    return static_cast<uint32_t>(out_->nodes_.size() - 1);
  }
  uint32_t AddConstant(Value value) {
    Node node;
    node.kind = NodeKind::Constant;
    node.payload = static_cast<uint32_t>(out_->constants_.size());
    out_->constants_.push_back(std::move(value));
    return Add(node, {});
  }
  // The pointer is into constants_ and goes stale when another constant is appended. AddUnary and
  // AddBinary respect this by computing the folded value before AddConstant stores it.
  const Value* ConstantOf(uint32_t index) const {
    const Node& node = out_->nodes_[index];
    return node.kind == NodeKind::Constant ? &out_->constants_[node.payload] : nullptr;
  }
  // Operators on constants are worked out here, once ("-1" is a constant).
  uint32_t AddUnary(UnaryOperator op, uint32_t operand) {
    if (const Value* value = ConstantOf(operand)) return AddConstant(ApplyUnary(op, *value));
    Node node;
    node.kind = NodeKind::Unary;
    node.op = static_cast<uint8_t>(op);
    return Add(node, {operand});
  }
  uint32_t AddBinary(BinaryOperator op, uint32_t left, uint32_t right) {
    const Value* a = ConstantOf(left);
    const Value* b = ConstantOf(right);
    // Folding leaves the operand nodes in the table, unreferenced: "1+2*3" appends 1, 2, 3, 6 and
    // 7, and the root is node 4, counted from 0. The result is a leaf of depth 1, so a long chain
    // of constants doesn't run into the depth limit.
    if (a && b) return AddConstant(ApplyBinary(op, *a, *b));
    Node node;
    node.kind = NodeKind::Binary;
    node.op = static_cast<uint8_t>(op);
    return Add(node, {left, right});
  }

  // Parses operands of the next tighter level joined by this level's operators, and returns at the
  // first token that isn't one of them, leaving it for a looser level.
  uint32_t ParseLevel(std::size_t level) {
    if (level == kLevelCount) return ParseUnary();
    uint32_t left = ParseLevel(level + 1);
    for (;;) {
      SkipBlanks();
      const OperatorToken* found = nullptr;
      for (const OperatorToken& candidate : kLevels[level]) {
        if (text_.substr(pos_).starts_with(candidate.token)) {
          found = &candidate;
          break;
        }
      }
      if (found == nullptr) return left;
      pos_ += found->token.size();
      // The loop takes the result as the new left side, which makes the operators
      // left-associative: "10-4-3" becomes 6-3, so 3.
      left = AddBinary(found->op, left, ParseLevel(level + 1));
    }
  }

  // Prefix operators recurse and so apply from the inside out, before a binary operator sees the
  // result: "!0+1" is (!0)+1, so 2.
  uint32_t ParseUnary() {
    DepthGuard guard(*this);
    SkipBlanks();
    const char c = Peek();
    if (c == '-' || c == '+' || c == '!') {
      ++pos_;
      const UnaryOperator op = c == '-'   ? UnaryOperator::Negate
                               : c == '+' ? UnaryOperator::Plus
                                          : UnaryOperator::Not;
      return AddUnary(op, ParseUnary());
    }
    return ParsePrimary();
  }

  uint32_t ParsePrimary() {
    SkipBlanks();
    if (AtEnd()) Unexpected();
    const char c = Peek();
    if (c == '(') {
      const std::size_t open = pos_++;
      const uint32_t inner = ParseLevel(0);
      ExpectClose(open);
      return inner;
    }
    if (c == '"') return ParseText();
    if (text_.substr(pos_).starts_with(kNotAvailable)) {
      pos_ += kNotAvailable.size();
      return AddConstant(Value::NA());
    }
    if (IsDigit(c) || (c == '.' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1])))
      return ParseNumber();
    if (StartsName(c)) return ParseNameOrCall();
    Unexpected();
  }

  // Reports the place where the ")" was expected, not where the "(" stands: column 5 for "(1+2".
  void ExpectClose(std::size_t /*open*/) {
    SkipBlanks();
    if (Peek() == ')') {
      ++pos_;
      return;
    }
    if (AtEnd()) Stop(pos_, {}, messages::kMissingCloseAtEnd);
    const std::string token(TokenAt(text_, pos_));
    Stop(pos_, token, Format(messages::kMissingClose, token.c_str()));
  }

  uint32_t ParseText() {
    const std::size_t open = pos_;
    const std::size_t close = text_.find('"', open + 1);
    if (close == std::string_view::npos) {
      const std::string rest(text_.substr(open));
      Stop(open, rest, Format(messages::kUnterminatedText, rest.c_str()));
    }
    pos_ = close + 1;
    return AddConstant(Value::Text(std::string(text_.substr(open + 1, close - open - 1))));
  }

  uint32_t ParseNumber() {
    const std::size_t start = pos_;
    bool integral = true;
    while (IsDigit(Peek())) ++pos_;
    if (Peek() == '.') {
      integral = false;
      ++pos_;
      while (IsDigit(Peek())) ++pos_;
    }
    // The exponent is taken only if a digit follows it. In "1e" the number ends before the "e",
    // which is then refused as unexpected.
    if (Peek() == 'e' || Peek() == 'E') {
      std::size_t e = pos_ + 1;
      if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) ++e;
      if (e < text_.size() && IsDigit(text_[e])) {
        integral = false;
        pos_ = e;
        while (IsDigit(Peek())) ++pos_;
      }
    }
    const std::string_view token = text_.substr(start, pos_ - start);
    const char* first = token.data();
    const char* last = first + token.size();
    if (integral) {
      int32_t value = 0;
      const auto [end, status] = std::from_chars(first, last, value);
      // Digits that don't fit 32 bits fall through and become a real, as 2147483648 does. The sign
      // is a separate operator, so -2147483648 is a real as well.
      if (status == std::errc() && end == last) return AddConstant(Value::Integer(value));
    }
    double value = 0.0;
    const auto [end, status] = std::from_chars(first, last, value);
    if (status != std::errc() || end != last) {
      const std::string shown(token);
      Stop(start, shown, Format(messages::kNumberOutOfRange, shown.c_str()));
    }
    return AddConstant(Value::Real(value));
  }

  uint32_t ParseNameOrCall() {
    const std::size_t start = pos_;
    std::size_t wordEnd = start;
    while (wordEnd < text_.size() && IsWordCharacter(text_[wordEnd])) ++wordEnd;
    std::size_t afterWord = wordEnd;
    while (afterWord < text_.size() && IsBlank(text_[afterWord])) ++afterWord;
    const bool call = afterWord < text_.size() && text_[afterWord] == '(';
    const std::optional<NameMatch> match = MatchLongestName(text_, start, environment_);
    // A name longer than the word wins; "Word(" is otherwise always a call.
    if (call && (!match || match->length <= wordEnd - start)) {
      pos_ = afterWord + 1;
      return ParseCall(text_.substr(start, wordEnd - start), start);
    }
    if (match) {
      pos_ = start + match->length;
      SkipUnknownParameter(*match, start);
      Node node;
      node.kind = NodeKind::Name;
      node.name = match->name;
      node.callsPlugin = environment_.NameCallsPluginFunctions(match->name);
      return Add(node, {});
    }
    SkipUnknownName(start);
    return AddConstant(Value::NA());
  }

  void SkipUnknownName(std::size_t start) {
    const std::string name(UnknownNameText(text_, start));
    Missing(start, name, Format(messages::kUnknownName, name.c_str()));
    pos_ = start + name.size();
  }

  // "Layer.Missing": the layer exists, so the parameter is what is missing.
  void SkipUnknownParameter(const NameMatch& match, std::size_t start) {
    // Does nothing unless a bare layer is followed by a point and the start of a name. In
    // "Elevation Top Unit1." the point stays where it is and is refused later as unexpected.
    if (match.name.parameter != 0 || Peek() != '.' || pos_ + 1 >= text_.size() ||
        !StartsName(text_[pos_ + 1]))
      return;
    const std::size_t at = pos_ + 1;
    const std::string layer(text_.substr(start, match.length));
    const std::string parameter(UnknownNameText(text_, at));
    Missing(at, parameter, Format(messages::kUnknownParameter, parameter.c_str(), layer.c_str()));
    pos_ = at + parameter.size();
  }

  // The first argument of CountObjectsInBlock and Interpolate.
  NameRef ParseNameArgument(const char* function) {
    SkipBlanks();
    const std::size_t start = pos_;
    if (!StartsName(Peek())) {
      Stop(start, TokenAt(text_, start), Format(messages::kNameArgument, function));
    }
    if (const std::optional<NameMatch> match = MatchLongestName(text_, start, environment_)) {
      pos_ = start + match->length;
      SkipUnknownParameter(*match, start);
      return match->name;
    }
    SkipUnknownName(start);
    return {};
  }

  // Entered with pos_ just behind the "(". The arguments are parsed before the function is looked
  // up, so when collecting, errors inside them are listed ahead of an unknown function: Bottom2
  // before Foo in "Foo(Bottom2, 1)".
  uint32_t ParseCall(std::string_view name, std::size_t start) {
    DepthGuard guard(*this);
    const BuiltinFunction* builtin = FindBuiltin(name);
    const bool nameFirst = builtin != nullptr && builtin->firstArgumentIsName;
    NameRef nameArgument;
    std::vector<uint32_t> arguments;
    std::size_t given = 0;
    SkipBlanks();
    if (Peek() != ')') {
      for (;;) {
        if (given == 0 && nameFirst) {
          nameArgument = ParseNameArgument(builtin->name);
        } else {
          arguments.push_back(ParseLevel(0));
        }
        // Counts the name argument too, though it goes into the node's name and not into
        // arguments; the limits below are compared with this total.
        ++given;
        SkipBlanks();
        if (Peek() != ',') break;
        ++pos_;
      }
    }
    ExpectClose(start);

    if (builtin != nullptr) {
      const bool orMore = builtin->maxArguments == kAnyNumber;
      if (given < static_cast<std::size_t>(builtin->minArguments) ||
          (!orMore && given > static_cast<std::size_t>(builtin->maxArguments)))
        WrongCount(name, start, ArgumentRule(builtin->minArguments, orMore), given);
      Node node;
      node.kind = NodeKind::Builtin;
      node.op = static_cast<uint8_t>(builtin->id);
      node.name = nameArgument;
      return Add(node, arguments);
    }
    if (const std::optional<FunctionTarget> target = environment_.FindFunction(name))
      return AddPluginCall(name, start, *target, arguments);

    const std::string shown(name);
    if (const BuiltinFunction* meant = FindBuiltinIgnoringCase(name))
      Missing(start, shown, Format(messages::kMiscasedFunction, shown.c_str(), meant->name));
    else
      Missing(start, shown, Format(messages::kUnknownFunction, shown.c_str()));
    return AddConstant(Value::NA());
  }

  uint32_t AddPluginCall(std::string_view name, std::size_t start, const FunctionTarget& target,
                         const std::vector<uint32_t>& arguments) {
    const std::string shown(name);
    std::string problem;
    std::optional<PluginFunction> function = BindPluginFunction(name, target, &problem);
    if (!function)
      Stop(start, shown, Format(messages::kUncallable, shown.c_str(), problem.c_str()));
    // The callback receives the count as a 16-bit value.
    if (!function->AcceptsArgumentCount(arguments.size()) || arguments.size() > INT16_MAX) {
      const int declared = static_cast<int>(function->declaredTypes.size());
      WrongCount(name, start, ArgumentRule(declared, function->takesFurtherArguments),
                 arguments.size());
    }
    Node node;
    node.kind = NodeKind::Plugin;
    // Taken before the push, so it is the index the function is about to get. The move empties
    // *function, so the checks on it have to come first.
    node.payload = static_cast<uint32_t>(out_->plugins_.size());
    out_->plugins_.push_back(std::move(*function));
    return Add(node, arguments);
  }

  [[noreturn]] void WrongCount(std::string_view name, std::size_t start, const std::string& rule,
                               std::size_t given) {
    const std::string shown(name);
    Stop(start, shown,
         Format(messages::kArgumentCount, shown.c_str(), rule.c_str(),
                static_cast<unsigned>(given)));
  }

  std::string_view text_;
  const ExpressionEnvironment& environment_;
  const bool collect_;
  CompiledExpression* out_ = nullptr;
  std::size_t pos_ = 0;
  uint32_t recursion_ = 0;
  // Depth of the node with the same index in nodes_, needed only while parsing.
  std::vector<uint32_t> depths_;
  std::vector<CompileError> errors_;
};

// Without collecting, the first error ends the parse, so a failed Parse leaves exactly one error
// and front() is valid. The half-built expression is then dropped.
CompileResult Compile(std::string_view text, const ExpressionEnvironment& environment) {
  CompileResult result;
  CompiledExpression expression;
  ExpressionParser parser(text, environment, false);
  if (parser.Parse(expression))
    result.expression = std::move(expression);
  else
    result.error = std::move(parser.errors().front());
  return result;
}

std::vector<CompileError> CheckExpression(std::string_view text,
                                          const ExpressionEnvironment& environment) {
  CompiledExpression expression;
  ExpressionParser parser(text, environment, true);
  parser.Parse(expression);
  return std::move(parser.errors());
}

}  // namespace qevhost
