/*
 * Checks name matching against a small set of layers held in the fake environment. The fixture
 * keeps the handles that setup receives, and the tests compare matches with them. Covered are the
 * longest match, word ends, the text shown for unknown names, and the number of lookups, which the
 * fake counts.
 */
#include "host/expr/name_resolver.h"

#include <gtest/gtest.h>

#include "host/expr/fake_expression_environment.h"

namespace qevhost {
namespace {

class NameResolver : public ::testing::Test {
 protected:
  void SetUp() override {
    top1 = env.AddLayer("Elevation Top Unit1");
    top10 = env.AddLayer("Elevation Top Unit10");
    bottom1 = env.AddLayer("Elevation Bottom Unit1");
    conductivity = env.AddLayer("Hydraulic Cond Unit1");
    kx = env.AddParameter(conductivity, "Kx", Value::Real(100));
    grid = env.AddLayer("AQUINOX FD Grid");
    ibound = env.AddParameter(grid, "IBOUND Unit1", Value::Integer(1));
    dashed = env.AddLayer("Well-Field A");
  }
  std::optional<NameMatch> Match(std::string_view text, std::size_t start = 0) {
    return MatchLongestName(text, start, env);
  }
  FakeExpressionEnvironment env;
  int32_t top1, top10, bottom1, conductivity, kx, grid, ibound, dashed;
};

TEST_F(NameResolver, TakesTheLongestExistingName) {
  struct Case {
    std::string_view text;
    std::size_t start;
    NameRef name;
    std::size_t length;
  };
  // The layers include one name that begins another and one that holds an operator character,
  // "Well-Field A". Starting at 20 skips the 19 characters of the first name and the minus sign.
  const Case cases[] = {
      {"Elevation Top Unit1-Elevation Bottom Unit1", 0, {top1, 0}, 19},
      {"Elevation Top Unit1-Elevation Bottom Unit1", 20, {bottom1, 0}, 22},
      {"Elevation Top Unit10*2", 0, {top10, 0}, 20},
      {"Elevation Top Unit1 * 2", 0, {top1, 0}, 19},
      {"Hydraulic Cond Unit1.Kx", 0, {conductivity, kx}, 23},
      {"Abs(AQUINOX FD Grid.IBOUND Unit1)", 4, {grid, ibound}, 28},
      {"Well-Field A>0", 0, {dashed, 0}, 12},
  };
  for (const Case& c : cases) {
    const std::optional<NameMatch> match = Match(c.text, c.start);
    // Stops the test here, since the next lines dereference the match.
    ASSERT_TRUE(match.has_value()) << c.text;
    EXPECT_EQ(match->name, c.name) << c.text;
    EXPECT_EQ(match->length, c.length) << c.text;
  }
}

TEST_F(NameResolver, NeverStopsInsideAWord) {
  // The first 19 characters are a layer, but the "2" after them continues the word, so that end is
  // refused.
  EXPECT_FALSE(Match("Elevation Top Unit12").has_value());
  EXPECT_FALSE(Match("Elevation Top Unit1x").has_value());
  // A missing parameter leaves the layer alone as the name.
  const std::optional<NameMatch> layerOnly = Match("Hydraulic Cond Unit1.Ky");
  ASSERT_TRUE(layerOnly.has_value());
  // The dot is no word character, so the layer may end before it; ".Ky" is left unmatched.
  EXPECT_EQ(layerOnly->name, (NameRef{conductivity, 0}));
}

TEST_F(NameResolver, UnknownNameTextStopsAtOperators) {
  EXPECT_EQ(UnknownNameText("Elevation Top Unit7 -Elevation Bottom Unit1", 0),
            "Elevation Top Unit7");
  EXPECT_EQ(UnknownNameText("Foo.Bar,1)", 0), "Foo.Bar");
}

// Each plus sign is a possible end, so only the length limit bounds the work. Ends from 256 down
// to 19 are looked up, 238 in all, and with no dot there are no parameter lookups.
TEST_F(NameResolver, LongTextsCostBoundedLookups) {
  const std::string text = "Elevation Top Unit1" + std::string(100000, '+');
  ASSERT_TRUE(Match(text).has_value());
  EXPECT_LE(static_cast<std::size_t>(env.lookups()), 2 * kMaxNameLength + 2);
}

}  // namespace
}  // namespace qevhost
