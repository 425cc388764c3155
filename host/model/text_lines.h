// Line-level helpers shared by the host's text readers: lines numbered from
// 1, "key: value" splitting, quoted values and the error that names a line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qevhost {

// Where a text went wrong: the 1-based line and what was expected there.
struct TextError {
  int line = 0;
  std::string message;
  // "line 7: expected ..." as the trace and the session print it.
  std::string Describe() const;
};

// A value or the error that kept it from being read.
template <class T>
struct Parsed {
  T value{};
  std::optional<TextError> error;
  bool ok() const { return !error.has_value(); }
};

struct TextLine {
  int number = 0;
  std::string_view text;  // without its line end
};

// Splits at line feeds; a final line end opens no further line. A carriage
// return before a line feed is dropped so texts saved elsewhere still read.
std::vector<TextLine> SplitLines(std::string_view text);

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);

struct KeyValue {
  std::string_view key;    // trimmed
  std::string_view value;  // trimmed
};
// "Key: value" split at the first colon; none when the line has no colon.
std::optional<KeyValue> SplitKey(std::string_view line);

// The text between two quotes that stand first and last (blanks aside);
// there is no escape, so a quote inside the text makes it no quoted text.
std::optional<std::string_view> Unquote(std::string_view value);

// Walks the lines of a text, stepping over blank ones (the one-tab lines of
// the description text among them).
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : lines_(SplitLines(text)) {}

  const TextLine* Peek();
  const TextLine* Take();
  int LastLine() const { return lines_.empty() ? 0 : lines_.back().number; }
  // The line the last Take returned, or null before the first.
  const TextLine* LastTaken() const { return taken_; }
  // The number the next line would carry, for errors about a block's header.
  int NextNumber();

 private:
  std::vector<TextLine> lines_;
  std::size_t next_ = 0;
  const TextLine* taken_ = nullptr;
};

// A line holding one brace and nothing else but blanks.
bool IsBrace(const TextLine& line, char brace);

// What a line held, cut short, for "found ..." in error messages.
std::string Shown(std::string_view text);

TextError ErrorAt(int line, std::string message);
// "expected X, found Y" at a line of the text.
TextError ExpectedAt(const TextLine& line, std::string_view expected);
// "expected X, found the end of the text" just past the last line.
TextError ExpectedAtEnd(int lastLine, std::string_view expected);

}  // namespace qevhost
