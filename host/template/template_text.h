// Small text tools of the export-template language: trimming, variable
// names, {VAR} substitution and splitting an argument where a separator
// stands outside double-quoted texts and parentheses.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct Substituted {
  std::string text;
  std::string error;  // set when a variable is unknown or the line too long
  // One flag per byte of `text`, true where an escape put it (see
  // template_escape.h); empty when the line held no escape.
  std::vector<bool> literal;
  bool IsLiteral(std::size_t i) const { return i < literal.size() && literal[i]; }
};

// Replaces every {NAME} whose NAME is a variable name by the variable's
// value, and every escape {%XX} by its byte, in one pass: inserted values
// are not searched again. Braces around anything else stay as they are.
Substituted SubstituteVariables(std::string_view text, const TemplateVariables& variables);

// The pieces of `text` between the separators that stand outside quotes
// and parentheses, untrimmed.
std::vector<std::string_view> SplitOutside(std::string_view text, char separator);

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
