// The blocks where a Count: or Cells: condition holds, kept by the
// condition's text for one template run: the skeleton asks the same
// condition for a count and then for its lines, once per stress period,
// and a condition's blocks cannot change while the project is exported.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/expr/expression_environment.h"

namespace qevhost {

// One bit per block of a rows x columns grid, rows outer.
class HoldingBlocks {
 public:
  HoldingBlocks(int32_t rows, int32_t columns)
      : columns_(columns),
        words_((static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns) + 63) / 64, 0) {}

  void Set(const Block& block) {
    const std::size_t b = Index(block);
    words_[b / 64] |= uint64_t{1} << (b % 64);
  }
  std::size_t bytes() const { return words_.size() * sizeof(uint64_t); }

  // Calls visit(row, firstColumn, count) for each run of blocks set side by
  // side in a row, rows outer, until it returns true; returns whether one did.
  template <typename Visit>
  bool ForEachRun(Visit visit) const {
    const auto columns = static_cast<std::size_t>(columns_);
    std::size_t start = 0, length = 0;  // the run being gathered
    const auto flush = [&] {
      if (length == 0) return false;
      const bool stop =
          visit(static_cast<int32_t>(start / columns + 1),
                static_cast<int32_t>(start % columns + 1), static_cast<int32_t>(length));
      length = 0;
      return stop;
    };
    for (std::size_t w = 0; w < words_.size(); ++w) {
      for (uint64_t word = words_[w]; word != 0; word &= word - 1) {
        const std::size_t b = w * 64 + static_cast<std::size_t>(std::countr_zero(word));
        if (length > 0 && b == start + length && b % columns != 0) {
          ++length;
          continue;
        }
        if (flush()) return true;
        start = b;
        length = 1;
      }
    }
    return flush();
  }

  // Calls visit(block) for each block set, rows outer, until it returns true
  // (a failure); returns whether one did.
  template <typename Visit>
  bool ForEach(Visit visit) const {
    for (std::size_t w = 0; w < words_.size(); ++w) {
      for (uint64_t word = words_[w]; word != 0; word &= word - 1) {
        const std::size_t b = w * 64 + static_cast<std::size_t>(std::countr_zero(word));
        const auto row = static_cast<int32_t>(b / static_cast<std::size_t>(columns_));
        const auto column = static_cast<int32_t>(b % static_cast<std::size_t>(columns_));
        if (visit(Block{row + 1, column + 1})) return true;
      }
    }
    return false;
  }

 private:
  std::size_t Index(const Block& block) const {
    return static_cast<std::size_t>(block.row - 1) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(block.column - 1);
  }
  int32_t columns_;
  std::vector<uint64_t> words_;
};

// Conditions' blocks by their text, up to a memory budget; a condition past
// it is evaluated again each time, as without the cache.
class HoldingCache {
 public:
  static constexpr std::size_t kBudgetBytes = std::size_t{64} << 20;

  const HoldingBlocks* Find(std::string_view condition) const {
    const auto it = blocks_.find(std::string(condition));
    return it == blocks_.end() ? nullptr : &it->second;
  }
  bool HasRoomFor(const HoldingBlocks& blocks) const {
    return bytes_ + blocks.bytes() <= kBudgetBytes;
  }
  void Keep(std::string_view condition, HoldingBlocks blocks) {
    bytes_ += blocks.bytes();
    blocks_.insert_or_assign(std::string(condition), std::move(blocks));
  }

 private:
  std::unordered_map<std::string, HoldingBlocks> blocks_;
  std::size_t bytes_ = 0;
};

}  // namespace qevhost
