/*
 * Runs both scanners over tables of short texts and checks the value stored and the characters
 * taken. Each text is copied into a std::string and its exact range passed, so the end of the text
 * is also the end of what may be read. Failing rows must return null and leave the value alone.
 * Not-a-number results and null ranges have tests of their own, outside the tables.
 */
#include "project/record/text_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace qev {
namespace {

TEST(ScanInteger, TakesWhatDecimalExtractionTakes) {
  struct Case {
    const char* text;
    bool found;
    int32_t value;
    // Counted from the start of the text, skipped white space and sign included: seven white-space
    // characters and "-17" make 10. Saturated numbers still consume all their digits.
    std::size_t consumed;
  } cases[] = {
      {"42 ", true, 42, 2},
      {"  \t\n\r\v\f-17x", true, -17, 10},
      {"+5", true, 5, 2},
      {"007", true, 7, 3},
      {"3.9", true, 3, 1},
      {"2147483647", true, INT32_MAX, 10},
      {"-2147483648", true, INT32_MIN, 11},
      {"99999999999999999999", true, INT32_MAX, 20},
      {"-99999999999999999999", true, INT32_MIN, 21},
      {"", false, 0, 0},
      {"   ", false, 0, 0},
      {"-", false, 0, 0},
      {"- 5", false, 0, 0},
      {"x1", false, 0, 0},
      {"--1", false, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string text = c.text;  // exactly the text, nothing after it
    // No row expects -99, so finding it afterwards shows that a failed scan stored nothing.
    int32_t value = -99;
    const char* next = ScanInteger(text.data(), text.data() + text.size(), value);
    // Stops the whole test on a mismatch, since a null `next` must not reach the subtraction
    // below.
    ASSERT_EQ(next != nullptr, c.found) << c.text;
    if (!c.found) {
      EXPECT_EQ(value, -99) << c.text;
      continue;
    }
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(static_cast<std::size_t>(next - text.data()), c.consumed) << c.text;
  }
}

TEST(ScanReal, TakesWhatRealExtractionTakes) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    bool found;
    double value;
    // An incomplete tail is not consumed: "2e+" gives 2.0 after one character, and "0x" gives the
    // zero before the x.
    std::size_t consumed;
  } cases[] = {
      {"1.500000 ", true, 1.5, 8}, {"\n -0.001000", true, -0.001, 11},
      {"+2", true, 2.0, 2},        {".5", true, 0.5, 2},
      {"5.", true, 5.0, 2},        {"1e3x", true, 1000.0, 3},
      {"1E-2", true, 0.01, 4},     {"2e", true, 2.0, 1},
      {"2e+", true, 2.0, 1},       {"0x10", true, 16.0, 4},
      {"0x1p-1", true, 0.5, 6},    {"0x", true, 0.0, 1},
      {"inf", true, inf, 3},       {"-Infinity", true, -inf, 9},
      {"1e999", true, inf, 5},     {"-1e999", true, -inf, 6},
      {"1e-999", true, 0.0, 6},    {"0.000e999", true, 0.0, 9},
      {"", false, 0, 0},           {".", false, 0, 0},
      {"-", false, 0, 0},          {"+-1", false, 0, 0},
      {"e5", false, 0, 0},         {"@", false, 0, 0},
  };
  for (const auto& c : cases) {
    const std::string text = c.text;
    double value = -99.0;
    const char* next = ScanReal(text.data(), text.data() + text.size(), value);
    ASSERT_EQ(next != nullptr, c.found) << c.text;
    if (!c.found) {
      EXPECT_EQ(value, -99.0) << c.text;
      continue;
    }
    // Compared exactly, so a finite result must be the same double as the literal; infinities
    // compare equal too.
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(static_cast<std::size_t>(next - text.data()), c.consumed) << c.text;
  }
}

// NaN never equals itself, so these texts cannot join the table above. The length taken is not
// checked here.
TEST(ScanReal, ReadsNotANumber) {
  for (const char* text : {"nan", "-NaN", "nan(123)"}) {
    const std::string s = text;
    double value = 0.0;
    ASSERT_NE(ScanReal(s.data(), s.data() + s.size(), value), nullptr) << text;
    EXPECT_TRUE(std::isnan(value)) << text;
  }
}

TEST(ScanNumbers, NullReadsNothing) {
  int32_t i = 0;
  double d = 0.0;
  EXPECT_EQ(ScanInteger(nullptr, nullptr, i), nullptr);
  EXPECT_EQ(ScanReal(nullptr, nullptr, d), nullptr);
}

}  // namespace
}  // namespace qev
