// The corners of a mesh's triangles read where they lie, in a data layer's
// own three arrays or in an array of corners, so that a chart of a big mesh
// does not copy them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace qevhost {

using Corners = std::array<int32_t, 3>;

class TriangleList {
 public:
  TriangleList() = default;
  // Not explicit: the charts' functions take an array of corners as it is.
  TriangleList(std::span<const Corners> corners)
      : corners_(corners.data()), size_(corners.size()) {}
  TriangleList(const std::vector<Corners>& corners)
      : TriangleList(std::span<const Corners>(corners)) {}
  // The first `count` entries of each array.
  TriangleList(const int32_t* first, const int32_t* second, const int32_t* third, std::size_t count)
      : first_(first), second_(second), third_(third), size_(count) {}

  Corners operator[](std::size_t t) const {
    return corners_ != nullptr ? corners_[t] : Corners{first_[t], second_[t], third_[t]};
  }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  class Iterator {
   public:
    Iterator(const TriangleList& list, std::size_t at) : list_(&list), at_(at) {}
    Corners operator*() const { return (*list_)[at_]; }
    Iterator& operator++() { return ++at_, *this; }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    const TriangleList* list_;
    std::size_t at_;
  };
  Iterator begin() const { return {*this, 0}; }
  Iterator end() const { return {*this, size_}; }

 private:
  const Corners* corners_ = nullptr;
  const int32_t* first_ = nullptr;
  const int32_t* second_ = nullptr;
  const int32_t* third_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace qevhost
