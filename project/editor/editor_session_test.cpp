// The editor end to end on the host: one field on every page, typed through
// a qevhost edit block, reaches the stored record.
#include <gtest/gtest.h>

#include "testing/qevhost_run.h"

namespace {

TEST(EditorSession, AFieldOnEveryPageReachesTheRecord) {
  qev::testing::TemporaryFolder folder("editor_session");
  const auto plugins = qev::testing::PluginFolder(folder, {"aquinox"});
  const auto run = qev::testing::RunHost(plugins, R"script(new AQUINOX
grid 10 12 10 10
edit
set PRNAME "Every page"
tab "Time"
choose ITMUNI "Days (4)"
tab "Geology"
row 0
set TRPY "0.5"
click Modify
tab "Misc. Controls"
set HNOFLO "12345"
tab "Stresses/Solvers"
click DE4
tab "DE4"
set DE4_ITMX "77"
tab "Output Files"
set FileName "MODEL"
tab "Output Controls"
set HDLIST.N "5"
tab "Stresses/Solvers"
click TransportFlag
tab "Transport Subgrid"
set TRX_DECAY "0.25"
tab "Particles"
set TRX_CELDIS "0.75"
tab "TRAXO Output + Dispersivities"
row 0
set TRX_ALONG "12.5"
click Modify
show
ok
end
project-text
check formulas
)script");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string& out = run.output;
  EXPECT_NE(
      out.find("tabs: \"Project\" \"Geology\" \"Misc. Controls\" \"Stresses/Solvers\" \"Time\" "
               "\"Output Files\" \"Output Controls\" \"DE4\" \"Transport Subgrid\" "
               "\"Particles\" [TRAXO Output + Dispersivities]"),
      std::string::npos)
      << out;
  const auto text = out.find("ZOVA-AQUINOX 2 5 MODEL ");
  ASSERT_NE(text, std::string::npos) << out;
  const std::string stored = out.substr(text, out.find('\n', text) - text);
  for (const char* token :
       {" 11 Top Aquifer 1 0 0 0.500000 1 ", " 10 Every page ", " 0 0 0 0 0 2 1 0 ",
        " 13 Project title 0  4 4 FREE ", " 12345.000000 0 5 ", " 77 0 0 0 3 ", " 0.250000 ",
        " 0.750000 ", " 12.500000 "})
    EXPECT_NE(stored.find(token), std::string::npos) << token << "\n" << stored;
  EXPECT_NE(out.find("check: ok"), std::string::npos);
}

}  // namespace
