// Arrays of millions of values: the system hands each 4 KiB page over on its
// first touch, which at these sizes costs more than filling them, so large
// blocks ask for the system's huge pages where it offers them.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace qev {

// The size of a huge page where the system has them.
inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

// Asks for huge pages over the whole huge pages inside a block not yet
// touched: a hint, never a failure, and given only where the system hands
// them over without making the first touch wait.
void AdviseLargePages(void* block, std::size_t bytes) noexcept;

// An array left unfilled, for a writer that sets every element once.
template <class T>
class LargeArray {
 public:
  LargeArray() = default;
  explicit LargeArray(std::size_t size)
      : data_(std::make_unique_for_overwrite<T[]>(size)), size_(size) {
    if (size * sizeof(T) >= kLargePageBytes) AdviseLargePages(data_.get(), size * sizeof(T));
  }

  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  std::size_t size() const { return size_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  operator std::span<T>() { return {data(), size_}; }
  operator std::span<const T>() const { return {data(), size_}; }

 private:
  std::unique_ptr<T[]> data_;
  std::size_t size_ = 0;
};

}  // namespace qev
