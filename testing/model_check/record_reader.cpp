/*
 * Splits a model file's text into lines once and then hands them out strictly in order, one record
 * or array row at a time. Each read names what it expects, and that name heads the problem noted
 * when the line is missing, short or malformed. Problems go to a list the caller owns, so several
 * readers can add to the same one, and a false or empty result tells the caller that a fault was
 * already noted. The lines are views into the text passed in, which must outlive the reader and
 * any words taken from it.
 */
#include "testing/model_check/record_reader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/system/quoting.h"

namespace qev::model_check {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Digits from `at` on; moves past them and says how many there were.
std::size_t Digits(std::string_view word, std::size_t& at) {
  const std::size_t start = at;
  while (at < word.size() && IsDigit(word[at])) ++at;
  return at - start;
}

const char* KindName(Number kind) {
  return kind == Number::Integer ? "an integer" : "a number";
}

}  // namespace

// Walks the word once: sign, digits, then for a real an optional point and exponent. Digits are
// counted on both sides of the point together, so "5." and ".5" pass while "." fails. "-999.9.1"
// fails because the walk stops at the second point, short of the end.
bool IsNumberWord(std::string_view word, Number kind) {
  std::size_t at = 0;
  if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
  std::size_t digits = Digits(word, at);
  if (kind == Number::Integer) return digits > 0 && at == word.size();
  if (at < word.size() && word[at] == '.') {
    ++at;
    digits += Digits(word, at);
  }
  if (digits == 0) return false;
  if (at < word.size() &&
      (word[at] == 'e' || word[at] == 'E' || word[at] == 'd' || word[at] == 'D')) {
    ++at;
    if (at < word.size() && (word[at] == '+' || word[at] == '-')) ++at;
    if (Digits(word, at) == 0) return false;
  }
  return at == word.size();
}

// For use once every record has been read. The problem lands on the last line read, not on the
// first extra one, and a blank line left over counts as an extra line too.
void ExpectEnd(RecordReader& file) {
  if (!file.AtEnd()) file.Note("more lines than the records of the file");
}

// strtoll stops at the limits of long long and the clamp then narrows to int, so an overlong unit
// number becomes INT_MAX instead of wrapping. A word without leading digits gives 0, so test it
// with IsNumberWord first where that matters.
int IntegerWord(std::string_view word) {
  const long long value = std::strtoll(std::string(word).c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    std::size_t end = line.find_first_of(" \t", at);
    if (end == std::string_view::npos) end = line.size();
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

RecordReader::RecordReader(std::string file, std::string_view text, std::vector<Problem>& problems)
    : file_(std::move(file)), problems_(problems) {
  // Split here rather than by the host's reader, so that tests which stand
  // in for the host can link the checker.
  std::size_t at = 0;
  // Blank lines are kept, since they are records and count towards the line numbers. A final
  // newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.push_back(line);
    at = end + 1;
  }
}

void RecordReader::Note(std::string what) {
  // next_ is the index of the line to read next, which equals the 1-based number of the line last
  // read, and is 0 before the first read.
  problems_.push_back({file_, static_cast<int>(next_), std::move(what)});
}

std::optional<std::string_view> RecordReader::NextLine(std::string_view what) {
  if (AtEnd()) {
    Note("the file ends where " + std::string(what) + " should follow");
    return std::nullopt;
  }
  return lines_[next_++];
}

std::optional<std::string_view> RecordReader::TextLine(std::string_view what) {
  return NextLine(what);
}

bool RecordReader::NumberWord(std::string_view word, Number kind, std::string_view what,
                              double* value) {
  // An overlong word is noted but does not fail the read by itself: the layout is still known, so
  // later lines can be checked as well.
  if (word.size() > kMaxNumberWord)
    Note(std::string(what) + ": " + qev::QuotedPlain(word) + " has " + std::to_string(word.size()) +
         " characters; the model converts at most " + std::to_string(kMaxNumberWord));
  if (!IsNumberWord(word, kind)) {
    Note(std::string(what) + ": " + qev::QuotedPlain(word) + " is not " + KindName(kind));
    return false;
  }
  // strtod knows no D exponent, so "1.5D3" is turned into "1.5E3" and gives 1500.
  std::string text(word);
  for (char& c : text)
    if (c == 'd' || c == 'D') c = 'E';
  *value = std::strtod(text.c_str(), nullptr);
  return true;
}

std::optional<std::vector<double>> RecordReader::Record(std::string_view what,
                                                        std::vector<Number> kinds) {
  const std::optional<std::string_view> line = NextLine(what);
  if (!line) return std::nullopt;
  const std::vector<std::string_view> words = SplitWords(*line);
  // Words beyond the expected ones are ignored, so only a short line is a fault here.
  if (words.size() < kinds.size()) {
    // A free-format read would go on into the next line and misplace every
    // record after it.
    Note(std::string(what) + ": " + std::to_string(words.size()) + " values where " +
         std::to_string(kinds.size()) + " belong");
    return std::nullopt;
  }
  std::vector<double> values(kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (!NumberWord(words[i], kinds[i], what, &values[i])) return std::nullopt;
  return values;
}

std::optional<std::vector<std::string_view>> RecordReader::Words(std::string_view what) {
  const std::optional<std::string_view> line = NextLine(what);
  if (!line) return std::nullopt;
  std::vector<std::string_view> words = SplitWords(*line);
  for (const std::string_view word : words)
    if (word.size() > kMaxNumberWord)
      Note(std::string(what) + ": " + qev::QuotedPlain(word) + " has " +
           std::to_string(word.size()) + " characters; the model reads words of at most " +
           std::to_string(kMaxNumberWord));
  return words;
}

// Only the form of the record is checked; the constant or multiplier itself is dropped. The caller
// uses *constant to decide whether value lines follow, and it is set only when one of the two
// forms is recognised.
bool RecordReader::ArrayControl(std::string_view what, Number kind, bool* constant) {
  const std::string control = std::string(what) + " control record";
  const std::optional<std::string_view> line = NextLine(control);
  if (!line) return false;
  const std::vector<std::string_view> words = SplitWords(*line);
  double value = 0;
  if (words.size() >= 2 && words[0] == "CONSTANT") {
    *constant = true;
    return NumberWord(words[1], kind, control, &value);
  }
  if (words.size() >= 4 && words[0] == "INTERNAL" && words[2] == "(FREE)") {
    *constant = false;
    return NumberWord(words[1], kind, control, &value) &&
           NumberWord(words[3], Number::Integer, control, &value);
  }
  Note(control + ": " + qev::QuotedPlain(*line) + " is neither CONSTANT v nor INTERNAL f (FREE) p");
  return false;
}

// With lineByLine each line must hold exactly perLine values, so an array of 2 x 3 takes two lines
// of 3. Without it the count may be spread over lines freely: three values may stand as "1 1 1" or
// on three lines, and perLine is unused.
bool RecordReader::Values(std::string_view what, std::size_t count, Number kind, bool lineByLine,
                          std::size_t perLine) {
  std::size_t read = 0;
  while (read < count) {
    const std::optional<std::string_view> line = NextLine(what);
    if (!line) return false;
    const std::vector<std::string_view> words = SplitWords(*line);
    if (lineByLine && words.size() != perLine) {
      Note(std::string(what) + ": " + std::to_string(words.size()) + " values on a row of " +
           std::to_string(perLine));
      return false;
    }
    // A surplus can only show in the free layout or at an uneven count; a line is never split
    // between this array and the next record.
    if (read + words.size() > count) {
      Note(std::string(what) + ": more values than the " + std::to_string(count) + " of the array");
      return false;
    }
    double value = 0;
    for (const std::string_view word : words)
      if (!NumberWord(word, kind, what, &value)) return false;
    read += words.size();
  }
  return true;
}

bool RecordReader::Array(std::string_view what, int rows, int columns, Number kind) {
  bool constant = false;
  if (!ArrayControl(what, kind, &constant)) return false;
  if (constant) return true;
  return Values(what, static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), kind,
                true, static_cast<std::size_t>(columns));
}

bool RecordReader::Vector(std::string_view what, int count, Number kind) {
  bool constant = false;
  if (!ArrayControl(what, kind, &constant)) return false;
  if (constant) return true;
  // A read of no values still takes a record (a model of no layers gives
  // an empty TRPY line).
  if (count == 0) return NextLine(what).has_value();
  return Values(what, static_cast<std::size_t>(count), kind, false, 0);
}

std::optional<std::vector<double>> RecordReader::FixedRecord(std::string_view what,
                                                             std::size_t width,
                                                             std::vector<Number> kinds) {
  const std::optional<std::string_view> line = NextLine(what);
  if (!line) return std::nullopt;
  // Checked before the fields are cut, because characters past the last field would otherwise go
  // unnoticed: 74 columns do not fit 7 fields of 10.
  if (line->size() > width * kinds.size()) {
    Note(std::string(what) + ": " + std::to_string(line->size()) + " columns where " +
         std::to_string(kinds.size()) + " fields of " + std::to_string(width) + " end at column " +
         std::to_string(width * kinds.size()));
    return std::nullopt;
  }
  std::vector<double> values(kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // substr throws when it starts past the end of the line, so a field wholly missing is taken as
    // empty and rejected below.
    const std::string_view field =
        i * width < line->size() ? line->substr(i * width, width) : std::string_view();
    const std::string where = std::string(what) + ", columns " + std::to_string(i * width + 1) +
                              "-" + std::to_string((i + 1) * width);
    const std::size_t first = field.find_first_not_of(' ');
    // The size test comes first, which keeps back() away from an empty field. Leading blanks are
    // fine, but a value must reach the field's last column: "20 30 1" is only 7 characters long
    // and fails as the first field of 10.
    if (field.size() < width || first == std::string_view::npos || field.back() == ' ') {
      Note(where + ": " + qev::QuotedPlain(field) + " is not one value right-aligned in its " +
           std::to_string(width) + " columns");
      return std::nullopt;
    }
    if (!NumberWord(field.substr(first), kinds[i], where, &values[i])) return std::nullopt;
  }
  return values;
}

}  // namespace qev::model_check
