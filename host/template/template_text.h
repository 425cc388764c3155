// Small text tools of the export-template language: trimming, variable
// names, {VAR} substitution and splitting an argument where a separator
// stands outside double-quoted texts and parentheses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/expr/scalar.h"
#include "host/expr/value.h"

namespace qevhost {

// Template variables by name; std::less<> lets a string_view find them.
using TemplateVariables = std::map<std::string, Value, std::less<>>;

// Substitution may not make a directive longer than this (or than it is
// written), so that a variable fed back into itself cannot double its way
// through memory.
inline constexpr std::size_t kMaxDirectiveLength = std::size_t{1} << 20;

std::string_view TrimBlanks(std::string_view text);

// Letters, digits and "_", not starting with a digit.
bool IsVariableName(std::string_view text);

// As a template prints a value: integers in decimal, reals in the shortest
// form that reads back the same, texts as they are, $N/A as "$N/A".
std::string TemplateValueText(const Value& value);

// How reals print, as the `Reals:` directive declares: the shortest form
// that reads back as the same double, or as the same single-precision value
// (at most 9 significant digits) for models that keep reals in single.
enum class RealForm : uint8_t { Double, Single };

// The value as TemplateValueText prints it, in `form`, appended to `out`;
// false, with nothing appended, for a real single precision cannot hold.
bool AppendTemplateValue(std::string& out, const Value& value, RealForm form);
bool AppendTemplateScalar(std::string& out, Scalar value, RealForm form);

// The value as a fixed-column field holds it: as AppendTemplateValue
// prints it, a real's exponent without its "+" and leading zeros ("1e-4",
// "2.5e12"), which every reader of such fields takes; nullopt for a real
// single precision cannot hold.
std::optional<std::string> FieldText(const Value& value, RealForm form);

struct Substituted {
  std::string text;
  std::string error;  // set when a variable is unknown or the line too long
  // One flag per byte of `text`, true where an escape put it (see
  // template_escape.h); empty when the line held no escape.
  std::vector<bool> literal;
  bool IsLiteral(std::size_t i) const { return i < literal.size() && literal[i]; }
};

// Replaces every {NAME} whose NAME is a variable name by the variable's
// value, its reals in `form`, and every escape {%XX} by its byte, in one
// pass: inserted values are not searched again. Braces around anything else
// stay as they are.
Substituted SubstituteVariables(std::string_view text, const TemplateVariables& variables,
                                RealForm form);

// The pieces of `text` between the separators that stand outside quotes
// and parentheses, untrimmed.
std::vector<std::string_view> SplitOutside(std::string_view text, char separator);

// A condition written If(OUTER, INNER, 0): true only where OUTER is.
struct NestedCondition {
  std::string_view outer;
  std::string_view inner;
};
std::optional<NestedCondition> SplitNestedCondition(std::string_view condition);

// Where the blank-delimited `word` first stands outside quotes and
// parentheses, or nullopt.
std::optional<std::size_t> FindWordOutside(std::string_view text, std::string_view word);

struct SplitWords {
  std::vector<std::string> words;
  bool unclosedQuote = false;
};

// Blank-separated words; a double-quoted word may hold blanks. A quote or
// blank that an escape gave is part of its word.
SplitWords SplitProgramWords(const Substituted& line);

}  // namespace qevhost
