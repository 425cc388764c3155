/*
 * Checks that a refusal converts to the result type at hand, with its message set and the other
 * members at their defaults.
 */
#include "platform/system/result.h"

#include <gtest/gtest.h>

#include <vector>

namespace qev {
namespace {

struct Made : Status {
  int handle = 7;  // a default the refusal must keep
  std::vector<std::string> notes;
};

Result<int> Half(int n) {
  // Compared with 0 because a negative odd number leaves -1: -3 % 2 is -1, not 1.
  if (n % 2 != 0) return Refused(std::to_string(n) + " is odd");
  Result<int> half;
  half.value = n / 2;
  return half;
}

TEST(ResultTest, ARefusalGivesAnyResultItsMessageAndNothingElse) {
  EXPECT_TRUE(Half(8).ok());
  EXPECT_EQ(Half(8).value, 4);
  const Result<int> odd = Half(3);
  EXPECT_FALSE(odd.ok());
  EXPECT_EQ(odd.error, "3 is odd");
  EXPECT_EQ(odd.value, 0);

  const Made made = Refused("no room");
  EXPECT_FALSE(made.ok());
  EXPECT_EQ(made.error, "no room");
  EXPECT_EQ(made.handle, 7);
  EXPECT_TRUE(made.notes.empty());
  EXPECT_TRUE(Made{}.ok());
}

}  // namespace
}  // namespace qev
