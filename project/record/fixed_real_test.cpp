/*
 * Holds AppendFixedReal to the output of snprintf with "%lf", on chosen edge values, on random
 * values and on values around rounding ties. The function under test has two paths, digit
 * arithmetic below 1e6 and std::to_chars for the rest and for near ties, so the inputs lie on both
 * sides of each limit.
 */
#include "project/record/fixed_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace qev {
namespace {

std::string Printed(double value) {
  // The longest result, the negative of the largest double, takes a sign, 309 digits, a point, six
  // decimals and the terminator, 318 characters.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%lf", value);
  return buffer;
}

std::string Appended(double value) {
  std::string out;
  AppendFixedReal(out, value);
  return out;
}

TEST(AppendFixedReal, PrintsAsPercentLf) {
  // Negative zero and -0.0000001 must both print as -0.000000, because the sign is kept when the
  // digits round to zero.
  const double cases[] = {
      0.0,
      -0.0,
      0.001,
      1.67,
      999999.0,
      -999999.0,
      -999.9,
      0.0000005,
      0.0000015,
      0.0000025,
      0.0000004999,
      -0.0000001,
      1e-300,
      0.1234565,
      2.5e-6,
      999999.9999995,
      1e6,
      1e20,
      -1e300,
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
  };
  for (double value : cases) EXPECT_EQ(Appended(value), Printed(value)) << value;
  EXPECT_EQ(Appended(0.001), "0.001000");
  EXPECT_EQ(Appended(std::nan("")), "nan");
}

TEST(AppendFixedReal, AgreesWithPercentLfOnRandomValues) {
  // A fixed seed gives the same values on a repeated run, so a failure can be reproduced.
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<int> exponent(-12, 12);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  for (int i = 0; i < 200000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    ASSERT_EQ(Appended(value), Printed(value)) << value;
  }
  // Values that sit on or next to a half at the sixth decimal.
  for (int64_t units = 0; units < 20000; ++units) {
    // For units 0 this is 0.0000005. Its neighbours differ in the last bit only, yet may round to
    // different sixth decimals.
    const double half = (static_cast<double>(units) + 0.5) / 1e6;
    for (double value : {half, std::nextafter(half, 0.0), std::nextafter(half, 1.0)}) {
      ASSERT_EQ(Appended(value), Printed(value)) << value;
    }
  }
}

}  // namespace
}  // namespace qev
