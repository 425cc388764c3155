/*
 * Pins how long set names are wrapped for narrow legends and how a name's last part becomes an
 * axis or legend title with units.
 */
#include "host/charts/chart_decorations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qevhost {
namespace {

using ::testing::ElementsAre;

TEST(WrapText, BreaksAtBlanksThenColonsAndLosesNothing) {
  // The first three words take 16 characters, and a blank plus "Type:HEAD" would pass 17, so the
  // break falls before it.
  EXPECT_THAT(WrapText("Layer:1 SP:2 S:1 Type:HEAD", 17),
              ElementsAre("Layer:1 SP:2 S:1", "Type:HEAD"));
  // At 18 characters the word is too long for 14, so it splits after its colon.
  EXPECT_THAT(WrapText("Type:CONCENTRATION", 14), ElementsAre("Type:", "CONCENTRATION"));
  EXPECT_THAT(WrapText("ABCDEFGHIJ", 4), ElementsAre("ABCD", "EFGH", "IJ"));
  EXPECT_THAT(WrapText("  a   b  ", 10), ElementsAre("a b"));
  EXPECT_THAT(WrapText("", 10), ElementsAre());
}

TEST(QuantityTitle, TheSetsNameTellsTheQuantityAndItsUnits) {
  EXPECT_EQ(QuantityTitle("Layer:1 SP:2 S:1 Type:HEAD"), "Head (model length units)");
  EXPECT_EQ(QuantityTitle("Layer:1 SP:2 S:1 Type:DRAWDOWN"), "Drawdown (model length units)");
  EXPECT_EQ(LegendTitle("Layer:1 SP:1 S:1 M:40 Type:CONCENTRATION"),
            "Layer:1 SP:1 S:1 M:40 Type:CONCENTRATION (model mass per volume)");
  EXPECT_EQ(QuantityTitle("Porosity"), "Porosity") << "a name that tells nothing stays as it is";
  EXPECT_EQ(LegendTitle("Porosity"), "Porosity");
}

}  // namespace
}  // namespace qevhost
