// The engine's error texts, as printf formats. Each quoted %s is the
// offending text of the expression.
#pragma once

namespace qevhost::messages {

// The column must be passed as a std::size_t, because %zu reads exactly that type.
inline constexpr char kAtColumn[] = "column %zu: %s";
inline constexpr char kEmptyExpression[] = "empty expression";
inline constexpr char kUnexpectedEnd[] = "unexpected end of expression";
inline constexpr char kUnexpected[] = "unexpected \"%s\"";
// The one argument is the text found where the parenthesis was expected; kMissingCloseAtEnd has no
// argument, for when nothing is left to quote.
inline constexpr char kMissingClose[] = "\"(\" is not closed: expected \")\" but found \"%s\"";
inline constexpr char kMissingCloseAtEnd[] = "\"(\" is not closed: expected \")\"";
inline constexpr char kUnterminatedText[] = "text %s has no closing quote";
inline constexpr char kNumberOutOfRange[] = "number \"%s\" is out of range";
inline constexpr char kUnknownName[] = "unknown name \"%s\"";
inline constexpr char kUnknownParameter[] = "unknown parameter \"%s\" of layer \"%s\"";
inline constexpr char kUnknownFunction[] = "unknown function \"%s\"";
inline constexpr char kMiscasedFunction[] =
    "unknown function \"%s\" (names are case-sensitive: \"%s\")";
// The middle %s takes a whole phrase, which the three formats below supply, and the count after it
// is unsigned: "F" takes 2 arguments, 3 given.
inline constexpr char kArgumentCount[] = "\"%s\" takes %s, %u given";
// The %s is the plural ending: 1 with "" gives "1 argument", 2 with "s" gives "2 arguments".
inline constexpr char kExactlyArguments[] = "%d argument%s";
inline constexpr char kAtLeastArguments[] = "at least %d argument%s";
inline constexpr char kNoArguments[] = "no arguments";
inline constexpr char kNameArgument[] = "\"%s\" needs a layer or layer.parameter name first";
inline constexpr char kUncallable[] = "function \"%s\" cannot be called: %s";
inline constexpr char kTooDeep[] = "expression is nested too deeply";

}  // namespace qevhost::messages
