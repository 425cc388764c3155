/*
 * Checks how the catalogue's room grows with the count, and that entries stored beyond the count
 * stay hidden.
 */
#include "postproc/core/data_set_catalogue.h"

#include <gtest/gtest.h>

namespace qev {
namespace {

TEST(DataSetCatalogue, RoomStartsAtFiftyAndGrowsByHalf) {
  DataSetCatalogue<int> catalogue;
  EXPECT_EQ(catalogue.Capacity(), 0);
  catalogue.SetCount(0);
  EXPECT_EQ(catalogue.Capacity(), 50);
  catalogue.SetCount(49);
  EXPECT_EQ(catalogue.Capacity(), 50);
  catalogue.SetCount(50);  // entry 50 must fit the next header
  EXPECT_EQ(catalogue.Capacity(), 75);
  // Entry 75 would not fit in a room of 75, so it grows to 75 * 3 / 2 = 112.
  catalogue.SetCount(75);
  EXPECT_EQ(catalogue.Capacity(), 112);
  for (int i = 0; i < 112; ++i) catalogue.Store(i, i * 10);
  EXPECT_EQ(*catalogue.At(74), 740);
  EXPECT_EQ(catalogue.At(75), nullptr) << "beyond the count";
  EXPECT_EQ(catalogue.At(-1), nullptr);
}

}  // namespace
}  // namespace qev
