/*
 * Splits text into numbered lines and gives parsers the tools to walk, compare and take them
 * apart, and to report errors by line. LineCursor passes over blank lines, yet the numbers stay
 * those of the full text because SplitLines counts blank lines too. The lines, and the pieces that
 * Trim, SplitKey and Unquote return, are views, so the text must outlive them.
 */
#include "host/model/text_lines.h"

#include "host/model/printable_text.h"
#include "platform/system/quoting.h"

namespace qevhost {

std::string TextError::Describe() const {
  return "line " + std::to_string(line) + ": " + message;
}

std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  int number = 1;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a line end runs to the end of the text; start then passes the size and
    // the loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({number++, line});
    start = end + 1;
  }
  return lines;
}

namespace {
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}
char Lower(char c) {
  // Folds ASCII letters only, whatever the locale; bytes of other letters must match exactly.
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::optional<KeyValue> SplitKey(std::string_view line) {
  // Splits at the first colon, so the value may hold more: "time: 10:30" gives "time" and "10:30".
  std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return KeyValue{Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))};
}

std::optional<std::string_view> Unquote(std::string_view value) {
  value = Trim(value);
  // The size test stops a lone quote from counting as both the opening and the closing one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  std::string_view inner = value.substr(1, value.size() - 2);
  // There are no escapes, so an inner quote is refused. An empty pair of quotes gives an empty
  // view, not nullopt.
  if (inner.find('"') != std::string_view::npos) return std::nullopt;
  return inner;
}

std::string Shown(std::string_view text) {
  constexpr std::size_t kLimit = 40;
  text = Trim(text);
  if (text.empty()) return "an empty line";
  // Cut before escaping, so no escape is split; the result can therefore exceed 40 characters.
  return qev::QuotedPlain(Printable(text.substr(0, kLimit)) + (text.size() > kLimit ? "..." : ""));
}

// Moves past blank lines but not past the line it returns, so repeated calls give the same line
// until Take.
const TextLine* LineCursor::Peek() {
  while (next_ < lines_.size() && IsBlank(lines_[next_].text)) ++next_;
  return next_ < lines_.size() ? &lines_[next_] : nullptr;
}

const TextLine* LineCursor::Take() {
  const TextLine* line = Peek();
  if (line != nullptr) {
    ++next_;
    // At the end of the text, taken_ keeps the last line handed out.
    taken_ = line;
  }
  return line;
}

int LineCursor::NextNumber() {
  const TextLine* line = Peek();
  return line != nullptr ? line->number : LastLine() + 1;
}

bool IsBrace(const TextLine& line, char brace) {
  std::string_view text = Trim(line.text);
  return text.size() == 1 && text[0] == brace;
}

TextError ErrorAt(int line, std::string message) {
  return TextError{line, std::move(message)};
}

TextError ExpectedAt(const TextLine& line, std::string_view expected) {
  std::string message = "expected ";
  message.append(expected);
  message += ", found ";
  message += Shown(line.text);
  return ErrorAt(line.number, std::move(message));
}

TextError ExpectedAtEnd(int lastLine, std::string_view expected) {
  std::string message = "expected ";
  message.append(expected);
  message += ", found the end of the text";
  // The error is placed one line past the last, as NextNumber does at the end.
  return ErrorAt(lastLine + 1, std::move(message));
}

}  // namespace qevhost
