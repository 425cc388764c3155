/*
 * Checks a list of distinct doubles that numbers its values from 1 in the order first added,
 * answers 0 for an unknown one and grows as it fills. Start begins an empty list, Add and the
 * lookups work on it, and End brings count and capacity back to 0.
 */
#include "project/functions/zone_list.h"

#include <gtest/gtest.h>

namespace qev {
namespace {

TEST(ZoneList, NumbersDistinctValuesInTheOrderFirstAdded) {
  ZoneList zones;
  zones.Start();
  zones.Add(5.0);
  zones.Add(2.0);
  zones.Add(5.0);
  EXPECT_EQ(zones.count(), 2);
  EXPECT_EQ(zones.IndexOf(2.0), 2);
  EXPECT_EQ(zones.IndexOf(5.0), 1);
  EXPECT_EQ(zones.IndexOf(7.0), 0);
  EXPECT_EQ(zones.Nth(1), 5.0);
  EXPECT_EQ(zones.Nth(2), 2.0);
}

TEST(ZoneList, ComparesExactly) {
  ZoneList zones;
  zones.Start();
  // In double arithmetic this sum is 0.30000000000000004, so 0.3 must become a second entry; a
  // comparison with a tolerance would merge the two.
  const double sum = 0.1 + 0.2;
  zones.Add(sum);
  zones.Add(0.3);
  EXPECT_EQ(zones.count(), 2);
  EXPECT_EQ(zones.IndexOf(0.3), 2);
}

TEST(ZoneList, GrowsByHalfBeforeTheLastFreeSlotIsTaken) {
  ZoneList zones;
  zones.Start();
  EXPECT_EQ(zones.capacity(), 10);
  for (int i = 1; i <= 9; ++i) zones.Add(i);
  EXPECT_EQ(zones.capacity(), 10);
  zones.Add(10);
  EXPECT_EQ(zones.capacity(), 15);
  EXPECT_EQ(zones.count(), 10);

  // Each growth comes with the add that fills the old capacity, and keeps
  // the values and their order.
  const struct { int32_t from, to; } steps[] = {{15, 22}, {22, 33}, {33, 49}, {49, 73}};
  // Half of the old capacity is rounded down: 15 + 7 = 22, 33 + 16 = 49, 49 + 24 = 73.
  int value = 10;
  for (const auto& step : steps) {
    while (zones.capacity() == step.from) zones.Add(++value);
    EXPECT_EQ(zones.capacity(), step.to);
    EXPECT_EQ(zones.count(), step.from);
  }
  for (int32_t n = 1; n <= zones.count(); ++n) ASSERT_EQ(zones.Nth(n), n) << n;
}

TEST(ZoneList, StartDropsAnEarlierList) {
  ZoneList zones;
  zones.Start();
  // Twenty values push the capacity past 10, so the checks below show that Start also returns to
  // the initial size.
  for (int i = 0; i < 20; ++i) zones.Add(i);
  zones.Start();
  EXPECT_EQ(zones.count(), 0);
  EXPECT_EQ(zones.capacity(), 10);
  EXPECT_EQ(zones.IndexOf(3.0), 0);
}

// Out-of-range numbers and calls without a started list read 0, never
// outside the array; adding to no list starts one.
TEST(ZoneList, OutOfRangeAndUnstartedCallsAreHarmless) {
  ZoneList zones;
  EXPECT_EQ(zones.count(), 0);
  EXPECT_EQ(zones.IndexOf(1.0), 0);
  EXPECT_EQ(zones.Nth(1), 0.0);

  zones.Add(4.0);
  EXPECT_EQ(zones.capacity(), 10);
  EXPECT_EQ(zones.IndexOf(4.0), 1);
  // With one value stored, 2 is past the count but within the capacity, while 10 and 11 sit around
  // the capacity itself.
  for (int32_t n : {0, -1, 2, 10, 11, INT32_MIN, INT32_MAX}) EXPECT_EQ(zones.Nth(n), 0.0) << n;

  zones.End();
  EXPECT_EQ(zones.count(), 0);
  EXPECT_EQ(zones.capacity(), 0);
  EXPECT_EQ(zones.IndexOf(4.0), 0);
  EXPECT_EQ(zones.Nth(1), 0.0);
  zones.End();
  zones.Add(6.0);
  EXPECT_EQ(zones.count(), 1);
  EXPECT_EQ(zones.Nth(1), 6.0);
}

}  // namespace
}  // namespace qev
