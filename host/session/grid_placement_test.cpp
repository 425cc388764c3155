// A grid placed in world coordinates is the same model as one from 0: the
// same site moved with it exports the same files, byte for byte, and row 1
// is the north row unless the modeller asks for the south one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "testing/file_text.h"
#include "testing/qevhost_run.h"

namespace {

using qev::testing::HostRun;

qev::testing::TemporaryFolder& Folder() {
  static qev::testing::TemporaryFolder folder("grid_placement");
  return folder;
}

HostRun RunScript(const std::string& script) {
  static const auto plugins = [] {
    const auto folder = qev::testing::PluginFolder(Folder(), {"aquinox"});
    std::filesystem::copy_file(std::filesystem::path(QEV_BUILD_DIR) / "plugins" / "AQUINOX.MET",
                               folder / "AQUINOX.MET");
    return folder;
  }();
  return qev::testing::RunHost(plugins, script);
}

struct SiteObject {
  const char* layer;
  const char* kind;
  std::vector<double> xy;
  const char* values;
};

// A valley on a 20 x 25 grid of 100 m blocks from 0, nothing on a block edge
// or centre except where both rows of a mirrored pair see it alike.
const std::vector<SiteObject> kSite = {
    {"AQUINOX Domain Outline",
     "polygon",
     {130, 720, 910, 230, 2380, 260, 2430, 1730, 640, 1880},
     ""},
    {"Wells Unit1", "point", {1230, 1460}, "\"Stress1=-500\""},
    {"Wells Unit1", "point", {1770, 520}, "\"Stress1=-300\""},
    {"Line River Unit1",
     "line",
     {210, 1010, 1190, 870, 2330, 1140},
     "Conductance=0.5 \"Stage Stress1=95\" Bottom=90"},
    {"Prescribed Head Unit1", "line", {2390, 310, 2410, 1690}, "\"Prescribed Head Unit1=94\""},
};

std::string Script(const std::string& grid, const std::function<std::string(double, double)>& at,
                   const std::filesystem::path& exportFolder) {
  std::ostringstream s;
  s << "new AQUINOX\n"
    << grid << "\nedit\ntab \"Stresses/Solvers\"\nclick WEL\nclick RIV\nok\nend\n";
  for (const SiteObject& o : kSite) {
    s << "object \"" << o.layer << "\" " << o.kind;
    for (std::size_t i = 0; i < o.xy.size(); i += 2) s << ' ' << at(o.xy[i], o.xy[i + 1]);
    s << ' ' << o.values << '\n';
  }
  s << "export \"" << exportFolder.string() << "\"\n"
    << "click \"Create AQUINOX and/or TRAXO     input files only\"\nok\nend\n";
  return s.str();
}

std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files[entry.path().filename().string()] = qev::testing::ReadFile(entry.path());
  return files;
}

std::string Xy(double x, double y) {
  std::ostringstream s;
  s.precision(17);
  s << x << ' ' << y;
  return s.str();
}

TEST(GridPlacement, APlacedGridExportsTheModelOfTheSameSiteFromZero) {
  const auto from0 = Folder().path() / "from0";
  const HostRun legacy = RunScript(Script(
      "grid 20 25 100 100", [](double x, double y) { return Xy(x, y); }, from0));
  ASSERT_EQ(legacy.status, 0) << legacy.output;
  const auto expected = Files(from0);
  ASSERT_GT(expected.size(), 3u) << legacy.output;

  constexpr double kX = 512345, kY = 5123456, kHeight = 2000;
  struct Case {
    const char* name;
    std::string grid;
    std::function<std::string(double, double)> at;
  };
  const std::vector<Case> cases = {
      // Row 1 at the origin's edge, as from 0: the site moved by the origin.
      {"south", "grid 20 25 100 --origin 512345 5123456 --row1 south",
       [&](double x, double y) { return Xy(kX + x, kY + y); }},
      // Row 1 the north row: the same rows hold the site mirrored north to south.
      {"north", "grid 20 25 100 100 --origin 512345 5123456",
       [&](double x, double y) { return Xy(kX + x, kY + kHeight - y); }},
  };
  for (const Case& c : cases) {
    const auto folder = Folder().path() / c.name;
    const HostRun placed = RunScript(Script(c.grid, c.at, folder));
    ASSERT_EQ(placed.status, 0) << c.name << '\n' << placed.output;
    EXPECT_EQ(Files(folder), expected) << c.name;
  }
}

TEST(GridPlacement, RowsRunFromTheNorthAndTheProjectKeepsItsPlacement) {
  const auto saved = Folder().path() / "placed.qevp";
  const HostRun run = RunScript(
      "new AQUINOX\n"
      "grid 3 4 50 --origin 1000 2000\n"
      "edit\nok\nend\n"
      "object \"Prescribed Head Unit1\" point 1010 2140 \"Prescribed Head Unit1=25\"\n"
      "grid-values \"IBOUND Unit1\"\n"
      "save \"" +
      saved.string() +
      "\"\n"
      "close\n"
      "open \"" +
      saved.string() +
      "\"\n"
      "grid-info\n"
      "grid 3 4 50 --origin 0 0 --angle 90 --row1 south\n"
      "eval real \"NthRowPos(0)\"\n"
      "grid-info\n");
  EXPECT_NE(run.output.find("grid: 3 rows x 4 columns, x 1000..1200, y 2000..2150; row 1 is the "
                            "top (north) row, column 1 the west column\n"),
            std::string::npos)
      << run.output;
  // The point lies in the north-west block, which is row 1, column 1.
  EXPECT_NE(run.output.find("-1 1 1 1\n1 1 1 1\n1 1 1 1\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("lower-left corner (0, 0) turned 90 degrees; row 1 is the bottom "
                            "(south) row of the grid's frame"),
            std::string::npos)
      << run.output;
}

}  // namespace
