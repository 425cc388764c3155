#include "project/functions/effective_k.h"

#include <gtest/gtest.h>

#include <vector>

namespace qev {
namespace {

double EffectiveKOf(std::vector<double> values) {
  std::vector<void*> pointers;
  for (double& v : values) pointers.push_back(&v);
  return EffectiveK(FunctionArguments(static_cast<int32_t>(values.size()), pointers.data()));
}

TEST(EffectiveK, SumsKTimesScreenedThicknessOverTriples) {
  // (10 - 5) * 2 + (5 - 0) * 3
  EXPECT_EQ(EffectiveKOf({10, 0, 20, 5, 2, 5, -5, 3}), 25.0);
  // The five declared arguments are one triple.
  EXPECT_EQ(EffectiveKOf({10, 0, 20, 5, 2}), 10.0);
  // Wholly above, wholly below, Top <= Bot: nothing.
  EXPECT_EQ(EffectiveKOf({10, 0, 30, 20, 7, -5, -9, 7, 4, 6, 7}), 0.0);
  // A layer inside the screen counts whole; not divided by screen length.
  EXPECT_EQ(EffectiveKOf({100, 0, 60, 40, 0.5}), 10.0);
  // A trailing incomplete triple is ignored.
  EXPECT_EQ(EffectiveKOf({10, 0, 20, 5, 2, 5, -5}), 10.0);
  EXPECT_EQ(EffectiveKOf({10, 0}), 0.0);
}

TEST(EffectiveK, ReadsNothingACallDoesNotGive) {
  EXPECT_EQ(EffectiveKOf({}), 0.0);
  EXPECT_EQ(EffectiveKOf({10}), 0.0);
  EXPECT_EQ(EffectiveK(FunctionArguments(8, nullptr)), 0.0);
  double v = 1.0;
  void* withHole[] = {&v, &v, &v, nullptr, &v};
  EXPECT_EQ(EffectiveK(FunctionArguments(5, withHole)), 0.0);
  // A negative 16-bit count in the 32-bit slot gives nothing to read.
  EXPECT_EQ(EffectiveK(FunctionArguments(0xFFFF, withHole)), 0.0);
}

}  // namespace
}  // namespace qev
