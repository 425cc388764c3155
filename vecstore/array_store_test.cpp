/*
 * Checks ArrayStore's promise that every index and count is accepted: bad ones store nothing and
 * read 0.0. Each test builds its own store, so none depends on another's state.
 */
#include "vecstore/array_store.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qev {
namespace {

TEST(ArrayStore, StoresAndReadsBackAtBothEnds) {
  ArrayStore s;
  s.Init(5);
  s.Set(0, 2.5);
  s.Set(4, -1.25);
  EXPECT_EQ(s.Get(0), 2.5);
  EXPECT_EQ(s.Get(4), -1.25);
  EXPECT_EQ(s.Get(2), 0.0) << "Init zeroes new elements";
}

TEST(ArrayStore, InitAgainDiscardsEverything) {
  ArrayStore s;
  s.Init(5);
  s.Set(1, 7.0);
  s.Init(3);
  EXPECT_EQ(s.count(), 3);
  EXPECT_EQ(s.Get(1), 0.0);
  s.Set(3, 9.0);  // was valid in the old array, not in the new
  EXPECT_EQ(s.Get(3), 0.0);
}

TEST(ArrayStore, OutOfRangeAndMissingArrayStoreAndReadNothing) {
  ArrayStore s;
  s.Set(0, 1.0);
  EXPECT_EQ(s.Get(0), 0.0);
  s.Dispose();  // nothing to release
  EXPECT_EQ(s.count(), 0);
  s.Init(2);
  // For two elements, -1 and 2 are the nearest indices outside the range; the extremes would
  // expose a wrapped offset.
  for (int32_t index : {-1, 2, INT32_MIN, INT32_MAX}) {
    s.Set(index, 3.0);
    EXPECT_EQ(s.Get(index), 0.0) << index;
  }
  // The rejected writes must not have landed in the valid elements either.
  EXPECT_EQ(s.Get(0), 0.0);
  EXPECT_EQ(s.Get(1), 0.0);
}

TEST(ArrayStore, CountBelowOneLeavesNoArray) {
  ArrayStore s;
  s.Init(4);
  s.Set(0, 1.0);
  // Only the first pass starts from a live array, and it shows that Init(0) releases the stored
  // 1.0.
  for (int32_t count : {0, -1, INT32_MIN}) {
    s.Init(count);
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.Get(0), 0.0);
  }
}

#if defined(QEV_ABI32)
TEST(ArrayStore, AllocationTooLargeForTheAddressSpaceLeavesNoArray) {
  ArrayStore s;
  s.Init(INT32_MAX);  // 16 GiB cannot exist in a 32-bit process
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.Get(0), 0.0);
}
#endif

}  // namespace
}  // namespace qev
