/*
 * Directive text passes through here in stages: SubstituteVariables turns a written line into a
 * Substituted, and SplitProgramWords cuts that into words, heeding the flags that mark bytes put
 * in by escapes. The helpers that split arguments and conditions rest on ScanOutside, so quotes
 * and parentheses hide separators in the same way. Values are printed through AppendTemplateValue,
 * which refuses reals the single form cannot hold. Pieces returned as string_view point into the
 * caller's text, which must outlive them.
 */
#include "host/template/template_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "host/template/template_escape.h"
#include "host/template/template_messages.h"

namespace qevhost {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Walks `text` and calls `visit(i)` for every position outside quotes and
// parentheses; stops early when it returns true.
template <typename Visit>
std::optional<std::size_t> ScanOutside(std::string_view text, Visit visit) {
  bool quoted = false;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Quotes and parentheses themselves are never visited, so neither can serve as a separator or
    // start a word. Parentheses inside quotes do not count, and an unclosed quote hides the rest
    // of the text.
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == '(') {
      ++depth;
    } else if (!quoted && c == ')') {
      // A stray closing parenthesis is ignored; a negative depth would hide what follows it.
      if (depth > 0) --depth;
    } else if (!quoted && depth == 0 && visit(i)) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsVariableName(std::string_view text) {
  if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return false;
  for (const char c : text)
    if (!IsNameCharacter(c)) return false;
  return true;
}

std::string TemplateValueText(const Value& value) {
  return FormatValue(value);
}

bool AppendTemplateScalar(std::string& out, Scalar value, RealForm form) {
  if (form == RealForm::Double || value.kind != Value::Kind::Real) {
    AppendScalarText(out, value);
    return true;
  }
  // Halfway between the largest single and the next power of two: a double
  // below it rounds to a finite single.
  constexpr double kSingleLimit = 3.4028235677973366e+38;
  const double real = value.real;
  // The negated comparison also refuses NaN, which compares false with everything, along with the
  // infinities.
  if (!(std::fabs(real) < kSingleLimit)) return false;
  // A real between the largest float and the limit is clamped to that float, keeping its sign.
  const float single =
      std::fabs(real) > std::numeric_limits<float>::max()
          ? std::copysign(std::numeric_limits<float>::max(), static_cast<float>(real))
          : static_cast<float>(real);
  // 32 bytes hold the shortest form of any float, so the result needs no error check.
  char buffer[32];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, single);
  out.append(buffer, result.ptr);
  return true;
}

bool AppendTemplateValue(std::string& out, const Value& value, RealForm form) {
  if (value.kind() == Value::Kind::Text) {
    out += value.text();
    return true;
  }
  return AppendTemplateScalar(out, ToScalar(value), form);
}

std::optional<std::string> FieldText(const Value& value, RealForm form) {
  std::string text;
  if (!AppendTemplateValue(text, value, form)) return std::nullopt;
  if (value.kind() != Value::Kind::Real) return text;
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  // For 1e-04 the sign is skipped, then zeros while another digit remains, giving 1e-4; an
  // exponent of 00 would keep one zero.
  std::size_t digits = e + 1;
  const bool negative = digits < text.size() && text[digits] == '-';
  if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
  while (digits + 1 < text.size() && text[digits] == '0') ++digits;
  return text.substr(0, e + 1) + (negative ? "-" : "") + text.substr(digits);
}

Substituted SubstituteVariables(std::string_view text, const TemplateVariables& variables,
                                RealForm form) {
  // A line as long as it is written is never refused; only its growth is.
  const std::size_t limit = std::max(kMaxDirectiveLength, text.size());
  Substituted out;
  std::size_t done = 0;
  while (done < text.size()) {
    const std::size_t open = text.find('{', done);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (const std::optional<char> escaped = TemplateEscape(name)) {
      out.text.append(text.substr(done, open - done));
      // The flags start empty and are filled with false up to the text's length at each escape, so
      // that the new flag lands on the escaped byte's index.
      out.literal.resize(out.text.size(), false);
      out.text.push_back(*escaped);
      out.literal.push_back(true);
      done = close + 1;
      continue;
    }
    if (!IsVariableName(name)) {
      // Not a variable reference: keep the brace and look again after it.
      out.text.append(text.substr(done, open + 1 - done));
      // Moving on by one byte lets a later brace still open a reference: in {{A} the first try
      // reads {A as the name, the second finds A.
      done = open + 1;
      continue;
    }
    const auto found = variables.find(name);
    if (found == variables.end()) {
      out.error = template_messages::UnknownVariable(name);
      return out;
    }
    out.text.append(text.substr(done, open - done));
    if (!AppendTemplateValue(out.text, found->second, form)) {
      out.error = template_messages::BeyondSingle(TemplateValueText(found->second));
      return out;
    }
    done = close + 1;
    // Growth past the limit ends the loop early; the check after it drops the text and sets the
    // error.
    if (out.text.size() > limit) break;
  }
  if (done < text.size()) out.text.append(text.substr(done));
  if (!out.literal.empty()) out.literal.resize(out.text.size(), false);
  if (out.text.size() > limit) {
    out.text.clear();
    out.literal.clear();
    out.error = template_messages::LineTooLong(kMaxDirectiveLength);
  }
  return out;
}

std::vector<std::string_view> SplitOutside(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  ScanOutside(text, [&](std::size_t i) {
    if (text[i] == separator) {
      pieces.push_back(text.substr(start, i - start));
      start = i + 1;
    }
    return false;
  });
  // The rest after the last separator is always a piece: a,(b,c), gives a, (b,c) and an empty one,
  // and empty text gives one empty piece.
  pieces.push_back(text.substr(start));
  return pieces;
}

std::optional<NestedCondition> SplitNestedCondition(std::string_view condition) {
  constexpr std::string_view kOpen = "If(";
  const std::string_view text = TrimBlanks(condition);
  if (!text.starts_with(kOpen) || !text.ends_with(')')) return std::nullopt;
  const std::string_view arguments = text.substr(kOpen.size(), text.size() - kOpen.size() - 1);
  // The closing parenthesis must be the one that closes If( itself.
  bool quoted = false;
  int depth = 0;
  for (const char c : arguments) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(') ++depth;
    // If(a)+(b) also starts and ends as required, but its arguments read a)+(b, whose first
    // parenthesis takes the depth to -1.
    if (c == ')' && --depth < 0) return std::nullopt;
  }
  if (quoted || depth != 0) return std::nullopt;
  const std::vector<std::string_view> pieces = SplitOutside(arguments, ',');
  // Only a literal 0 as the third argument makes the whole condition false wherever the outer one
  // is.
  if (pieces.size() != 3 || TrimBlanks(pieces[2]) != "0") return std::nullopt;
  const std::string_view outer = TrimBlanks(pieces[0]), inner = TrimBlanks(pieces[1]);
  if (outer.empty() || inner.empty()) return std::nullopt;
  return NestedCondition{outer, inner};
}

std::optional<std::size_t> FindWordOutside(std::string_view text, std::string_view word) {
  return ScanOutside(text, [&](std::size_t i) {
    if (text.compare(i, word.size(), word) != 0) return false;
    // A match at the very start or end of the text fails, since a blank must stand on both sides.
    const bool blankBefore = i > 0 && IsBlank(text[i - 1]);
    const std::size_t after = i + word.size();
    const bool blankAfter = after < text.size() && IsBlank(text[after]);
    return blankBefore && blankAfter;
  });
}

SplitWords SplitProgramWords(const Substituted& line) {
  const std::string_view text = line.text;
  auto blank = [&](std::size_t i) { return IsBlank(text[i]) && !line.IsLiteral(i); };
  auto quote = [&](std::size_t i) { return text[i] == '"' && !line.IsLiteral(i); };
  SplitWords out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (blank(i)) {
      ++i;
      continue;
    }
    std::string word;
    bool quoted = false;
    for (; i < text.size() && (quoted || !blank(i)); ++i) {
      // Quotes are dropped and may open in mid-word: a"b c"d gives the one word ab cd, and a bare
      // pair of quotes gives an empty word.
      if (quote(i)) {
        quoted = !quoted;
      } else {
        word.push_back(text[i]);
      }
    }
    if (quoted) {
      out.unclosedQuote = true;
      return out;
    }
    out.words.push_back(std::move(word));
  }
  return out;
}

}  // namespace qevhost
