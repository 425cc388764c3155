#include "platform/toolkit/number_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace qevtk {
namespace {

struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> value;
};

TEST(NumberText, IntegerAcceptanceRules) {
  const IntegerCase cases[] = {
      {"42", 42},
      {" \t-17\t ", -17},
      {"+5", 5},
      {"0", 0},
      {"  007", 7},
      {"-2147483648", -2147483647 - 1},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},  // beyond 32 bits: refused, not cut
      {"", std::nullopt},            // zero without a written 0
      {"   ", std::nullopt},
      {"-0", std::nullopt},
      {"+0", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"1.5", std::nullopt},
      {"- 1", std::nullopt},
  };
  for (const IntegerCase& c : cases)
    EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, OnlyTheFirst31CharactersCount) {
  std::string padded = "12" + std::string(29, ' ');  // 31 characters
  EXPECT_EQ(ParseInteger(padded + "x"), 12);         // the 32nd is not looked at
  EXPECT_EQ(ParseInteger(std::string(30, ' ') + "7" + "junk"), 7);
  EXPECT_EQ(ParseInteger(std::string(31, ' ') + "7"), std::nullopt);
  EXPECT_EQ(ParseReal(std::string(29, ' ') + "2.5"), 2.0);  // "2." is all that is seen
}

struct RealCase {
  const char* text;
  std::optional<double> value;
};

TEST(NumberText, RealAcceptanceRules) {
  const RealCase cases[] = {
      {"1.5", 1.5},
      {" -2.25e3\t", -2250.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"+1E-2", 0.01},
      {"0", 0.0},
      {"0.000", 0.0},
      {"0e7", 0.0},
      {".0", std::nullopt},  // zero not written with a leading 0
      {"-0.0", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x1p3", std::nullopt},
      {"1.5.2", std::nullopt},
      {"1e999", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const RealCase& c : cases) EXPECT_EQ(ParseReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, MembersAreShownAsLdAnd15SignificantDigits) {
  EXPECT_EQ(FormatInteger(-12), "-12");
  EXPECT_EQ(FormatReal(0.1), "0.1");
  EXPECT_EQ(FormatReal(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(FormatReal(999999.0), "999999");
  EXPECT_EQ(FormatReal(1e20), "1e+20");
  EXPECT_EQ(FormatReal(-1e-5), "-1e-05");
}

}  // namespace
}  // namespace qevtk
