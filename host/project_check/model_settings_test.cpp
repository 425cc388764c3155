// The settings the project check reads from the project type's saved text.
#include "host/project_check/model_settings.h"

#include <gtest/gtest.h>

namespace qevhost {
namespace {

// A new project's text, as the project type saves it, with unit 1 made
// unconfined and NDIV 2, the wells time-variable and the flow transient.
constexpr char kText[] =
    "ZOVA-AQUINOX 2 8 USERSPEC 1 1.000000 1 1.000000 3 11 Top Aquifer 1 0 1 1.000000 2 8 Aquitard "
    "0 0 0 1.000000 1 14 Bottom Aquifer 1 0 0 1.000000 1 0  0  0  0 0 1 0 0 0 1 0 -1 1 1 0 0 0 0 0 "
    "0 0 13 Project title 0  0 4 FREE 0 1 999999.000000 0 1 1 -1 1 1 -1 0 0 -999999.000000 0 "
    "0.500000 1 1 1 0 0 1 0 0 1 0 100 1.670000 0.001000 999 100 5 1.000000 0.001000 1 9999.000000 "
    "999.000000 20 30 1 0.010000 1000.000000 1.000000 2 1 1 1 5 0 0 0 3 0 1.000000 0.001000 1 1 -1 "
    "5 35 10 40 0 0.000000 0.000000 0 -999.900000 0 1 0 0.500000 0.050000 0 1 0.000000 0.000000 "
    "0.000000 1 0 1 1 0 1 2 1 0 0 1 3 0.000000 0.000000 ";

TEST(ModelSettings, ReadsWhatTheCheckNeeds) {
  const std::optional<ModelSettings> s = ReadModelSettings(kText);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->units.size(), 3u);
  EXPECT_EQ(s->units[0].name, "Top Aquifer");
  EXPECT_EQ(s->units[0].laycon, 1);
  EXPECT_EQ(s->units[0].ndiv, 2);
  EXPECT_EQ(s->units[1].simulated, 0);
  // Units 1 and 2 take 2 + 1 model layers, so the third starts at layer 4.
  EXPECT_EQ(s->FirstModelLayer(2), 4);
  EXPECT_TRUE(s->packageOn[static_cast<int>(Package::WEL)]);
  // The stored flag is 1 for WEL and 0 for RCH, and 0 stands for steady.
  EXPECT_FALSE(s->packageSteady[static_cast<int>(Package::WEL)]);
  EXPECT_TRUE(s->packageSteady[static_cast<int>(Package::RCH)]);
  EXPECT_FALSE(s->steadyFlow);
  // The stored pair is 0 and -1; transport needs a flag of 1 followed by 0 or 1.
  EXPECT_FALSE(s->transport);
  EXPECT_EQ(s->hnoflo, 999999.0);
  EXPECT_EQ(s->hdry, -999999.0);
  EXPECT_EQ(s->cnoflo, -999.9);
  // These lie behind the 30 skipped solver numbers, so a wrong skip count before them would shift
  // the values seen here.
  EXPECT_EQ(s->isrow1, 5);
  EXPECT_EQ(s->iscol2, 40);
}

TEST(ModelSettings, TextsItCannotReadGiveNothing) {
  const std::string full = kText;
  // In turn: the text ends among the values of its one period, the header is missing, 1000 periods
  // exceed the limit of 100, the record stops halfway, and a unit name claims 900 bytes where 4
  // are left.
  for (const std::string& text :
       {std::string("ZOVA-AQUINOX 2 8 USERSPEC 1 1.0"), std::string("a text of another type"),
        std::string("ZOVA-AQUINOX 2 8 USERSPEC 1000 1.0"), full.substr(0, full.size() / 2),
        std::string("ZOVA-AQUINOX 2 8 USERSPEC 1 1.0 1 1.0 1 900 Unit")})
    EXPECT_FALSE(ReadModelSettings(text)) << text;
}

}  // namespace
}  // namespace qevhost
