// The values of an expression at a run of blocks of one row, as the row
// evaluator produces them: a Scalar per block, and the texts (rare) aside.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/expr/scalar.h"
#include "host/expr/value.h"

namespace qevhost {

class RowValues {
 public:
  // n values of $N/A, no texts.
  void Reset(std::size_t n) {
    cells_.assign(n, Scalar::NA());
    texts_.clear();
  }
  // n places whose values are left to be set, no texts.
  void Resize(std::size_t n) {
    cells_.resize(n);
    texts_.clear();
  }
  std::size_t size() const { return cells_.size(); }
  bool hasTexts() const { return !texts_.empty(); }

  // The cells; a cell of kind Text holds the index of its text.
  Scalar* cells() { return cells_.data(); }
  const Scalar* cells() const { return cells_.data(); }
  bool IsText(std::size_t k) const { return cells_[k].kind == Value::Kind::Text; }
  const std::string& TextAt(std::size_t k) const {
    return texts_[static_cast<std::size_t>(cells_[k].integer)];
  }

  void Set(std::size_t k, Scalar value) { cells_[k] = value; }
  void Set(std::size_t k, const Value& value) {
    if (value.kind() == Value::Kind::Text) return SetText(k, value.text());
    cells_[k] = ToScalar(value);
  }
  // Value k of `from` into place `k` here, texts included.
  void CopyFrom(std::size_t k, const RowValues& from, std::size_t j) {
    if (from.IsText(j)) return SetText(k, from.TextAt(j));
    cells_[k] = from.cells_[j];
  }
  // Value k as the host shows it, appended to `out`.
  void AppendText(std::string& out, std::size_t k) const {
    if (IsText(k))
      out += TextAt(k);
    else
      AppendScalarText(out, cells_[k]);
  }
  // Out of line: texts are rare, and numbers are set in tight loops.
  [[gnu::noinline]] void SetText(std::size_t k, const std::string& text) {
    cells_[k] = Scalar::Of(Value::Kind::Text, static_cast<int32_t>(texts_.size()));
    texts_.push_back(text);
  }
  Value ValueAt(std::size_t k) const {
    return IsText(k) ? Value::Text(TextAt(k)) : ToValue(cells_[k]);
  }

 private:
  std::vector<Scalar> cells_;
  std::vector<std::string> texts_;
};

}  // namespace qevhost
