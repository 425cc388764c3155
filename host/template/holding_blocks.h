// The blocks where a Count: or Cells: condition holds, kept by the
// condition's text for one template run: the skeleton asks the same
// condition for a count and then for its lines, once per stress period,
// and a condition's blocks cannot change while the project is exported.
#pragma once

#include <algorithm>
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

// The blocks of a rows x columns grid where a condition holds, rows outer:
// their numbers while they are few (most conditions hold at a river's or a
// well's blocks), a bit per block once that takes less room.
class HoldingBlocks {
 public:
  HoldingBlocks(int32_t rows, int32_t columns)
      : columns_(columns),
        blocks_(static_cast<std::size_t>(std::max(rows, 0)) *
                static_cast<std::size_t>(std::max(columns, 0))),
        bits_(static_cast<uint64_t>(std::max(rows, 0)) *
                  static_cast<uint64_t>(std::max(columns, 0)) >
              UINT32_MAX) {
    if (bits_) words_.assign((blocks_ + 63) / 64, 0);
  }

  // Blocks are set in increasing order, rows outer.
  void Set(const Block& block) {
    const std::size_t b = Index(block);
    if (!bits_) {
      numbers_.push_back(static_cast<uint32_t>(b));
      if (numbers_.size() * sizeof(uint32_t) <= (blocks_ + 63) / 64 * sizeof(uint64_t)) return;
      words_.assign((blocks_ + 63) / 64, 0);
      for (const uint32_t n : numbers_) words_[n / 64] |= uint64_t{1} << (n % 64);
      numbers_ = {};
      bits_ = true;
      return;
    }
    words_[b / 64] |= uint64_t{1} << (b % 64);
  }
  std::size_t bytes() const {
    return words_.size() * sizeof(uint64_t) + numbers_.size() * sizeof(uint32_t);
  }

  // Calls visit(block) for each block set, rows outer, until it returns true
  // (a failure); returns whether one did.
  template <typename Visit>
  bool ForEach(Visit visit) const {
    return ForEachNumber([&](std::size_t b) { return visit(At(b)); });
  }

  // Calls visit(row, firstColumn, count) for each run of blocks set side by
  // side in a row, rows outer, until it returns true; returns whether one did.
  template <typename Visit>
  bool ForEachRun(Visit visit) const {
    const auto columns = static_cast<std::size_t>(columns_);
    std::size_t start = 0, length = 0;  // the run being gathered
    const auto flush = [&] {
      if (length == 0) return false;
      const Block first = At(start);
      const bool stop = visit(first.row, first.column, static_cast<int32_t>(length));
      length = 0;
      return stop;
    };
    return ForEachNumber([&](std::size_t b) {
             if (length > 0 && b == start + length && b % columns != 0) {
               ++length;
               return false;
             }
             if (flush()) return true;
             start = b;
             length = 1;
             return false;
           }) ||
           flush();
  }

 private:
  template <typename Visit>
  bool ForEachNumber(Visit visit) const {
    for (const uint32_t n : numbers_)
      if (visit(std::size_t{n})) return true;
    for (std::size_t w = 0; w < words_.size(); ++w) {
      for (uint64_t word = words_[w]; word != 0; word &= word - 1)
        if (visit(w * 64 + static_cast<std::size_t>(std::countr_zero(word)))) return true;
    }
    return false;
  }
  std::size_t Index(const Block& block) const {
    return static_cast<std::size_t>(block.row - 1) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(block.column - 1);
  }
  Block At(std::size_t b) const {
    const auto columns = static_cast<std::size_t>(columns_);
    return Block{static_cast<int32_t>(b / columns) + 1, static_cast<int32_t>(b % columns) + 1};
  }
  int32_t columns_;
  std::size_t blocks_;
  bool bits_;
  std::vector<uint32_t> numbers_;  // while few, in increasing order
  std::vector<uint64_t> words_;    // once many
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
