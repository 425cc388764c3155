// Reads a model file a record at a time as the models' readers take it, and
// notes each place where they would stop or take another value.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/model_check/model_check.h"

namespace qev::model_check {

// The longest number word the models' free-format readers convert.
inline constexpr std::size_t kMaxNumberWord = 20;

enum class Number { Integer, Real };

// A word the models take as a number of that kind (a real may hold a
// decimal point and an E or D exponent; an integer is digits only).
bool IsNumberWord(std::string_view word, Number kind);

class RecordReader {
 public:
  RecordReader(std::string file, std::string_view text, std::vector<Problem>& problems);

  bool AtEnd() const { return next_ >= lines_.size(); }

  // The next line as it stands (a title); nullopt at the end, noted.
  std::optional<std::string_view> TextLine(std::string_view what);
  // The next line as a free-format record of these numbers, in order;
  // nullopt (noted) when a value is missing or not a number of its kind.
  std::optional<std::vector<double>> Record(std::string_view what, std::vector<Number> kinds);
  // The next line as words, each at most kMaxNumberWord characters long.
  std::optional<std::vector<std::string_view>> Words(std::string_view what);
  // A two-dimensional array: its control record, then `rows` lines of
  // `columns` values unless it is a constant. False (noted) on a fault.
  bool Array(std::string_view what, int rows, int columns, Number kind);
  // A one-dimensional array of `count` values, read across lines.
  bool Vector(std::string_view what, int count, Number kind);
  // The next line read in fixed fields of `width` columns each, each
  // holding one right-aligned number of its kind.
  std::optional<std::vector<double>> FixedRecord(std::string_view what, std::size_t width,
                                                 std::vector<Number> kinds);

  // A problem at the line last read (or the file when none was).
  void Note(std::string what);
  const std::string& file() const { return file_; }

 private:
  std::optional<std::string_view> NextLine(std::string_view what);
  // Checks the word's length and kind; false (noted) when it is no number.
  bool NumberWord(std::string_view word, Number kind, std::string_view what, double* value);
  bool ArrayControl(std::string_view what, Number kind, bool* constant);
  bool Values(std::string_view what, std::size_t count, Number kind, bool lineByLine,
              std::size_t perLine);

  std::string file_;
  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  std::vector<Problem>& problems_;
};

// A value read as a count or an index.
inline int Whole(double value) {
  return static_cast<int>(value);
}

// "what n", naming the nth of a kind of record.
inline std::string Numbered(const char* what, int n) {
  return std::string(what) + " " + std::to_string(n);
}

// An integer word's value, held to the range of int (a unit number, a count).
int IntegerWord(std::string_view word);

// Every line after the last record is a fault the model would not see, but
// a sign that the writer and this reader disagree on the layout.
void ExpectEnd(RecordReader& file);

// Blank-separated words of a line.
std::vector<std::string_view> SplitWords(std::string_view line);

}  // namespace qev::model_check
