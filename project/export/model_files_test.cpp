// The model input files of a small site project, as the skeleton beside the
// built plug-in writes them: compared byte for byte with the files kept in
// testing/data/model_files/, then read back by the layout docs/model-files.md gives, to find
// each value at its cell. QEV_UPDATE_GOLDEN=1 rewrites the golden files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/system/shell_command.h"
#include "testing/file_text.h"
#include "testing/model_check/model_check.h"
#include "testing/qevhost_run.h"
#include "testing/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using qev::model_check::CheckModelFiles;
using qev::model_check::Describe;
using qev::testing::ReadFile;
using qev::testing::TemporaryFolder;

// A 6 x 8 grid of 100 m blocks (row 1 at y 0..100), two units of which the
// lower one may be divided, a well screened across the lower unit, a river
// line over three blocks, a drain polygon, recharge, two periods that differ,
// transport over rows 2..5 and columns 2..7, one observation well.
// `more` adds what the golden project leaves out: a convertible top unit,
// transient flow with wetting, general-head boundaries and evapotranspiration.
// `edits` are session lines run just before the export.
std::string SiteScript(int lowerDivisions, bool rivers, const fs::path& out, bool more,
                       const std::string& edits) {
  std::string s =
      "new AQUINOX\n"
      "grid 6 8 100 100\n"
      "edit\n"
      "set HEADING1 \"Small valley\"\n"
      "set HEADING2 \"two units\"\n"
      "tab \"Geology\"\n" +
      std::string(more ? "row 0\nchoose LAYCON \"Convertible (3)\"\nclick Modify\n" : "") +
      "row 1\n"
      "click Delete\n"
      "row 1\n"
      "set NDIV \"" +
      std::to_string(lowerDivisions) +
      "\"\n"
      "click Modify\n"
      "tab \"Stresses/Solvers\"\n"
      "click RCH\n"
      "click WEL\n" +
      std::string(rivers ? "click RIV\nchoose STDYRIV #1\n" : "") + "click DRN\n" +
      std::string(more ? "click GHB\nclick EVT\n" : "") +
      "click TransportFlag\n"
      "choose STDYRCH #1\n"
      "choose STDYWEL #1\n"
      "choose STDYDRN #1\n"
      "tab \"Time\"\n" +
      std::string(more ? "choose ISS \"Transient flow (0)\"\n"
                         "tab \"Misc. Controls\"\n"
                         "choose IWDFLG \"Wetting Capability Active (1)\"\n"
                         "tab \"Time\"\n"
                       : "") +
      "row 0\n"
      "set PERLEN \"10\"\n"
      "click Modify\n"
      "row 1\n"
      "set PERLEN \"20\"\n"
      "set NSTP \"2\"\n"
      "click Insert\n"
      "ok\n"
      "end\n"
      "edit\n"
      "tab \"Transport Subgrid\"\n"
      "set TRX_ISROW1 \"2\"\n"
      "set TRX_ISROW2 \"5\"\n"
      "set TRX_ISCOL1 \"2\"\n"
      "set TRX_ISCOL2 \"7\"\n"
      "ok\n"
      "end\n"
      "layer-value \"Elevation Top Unit1\" \"Elevation Top Unit1\" 100\n"
      "layer-value \"Elevation Bottom Unit1\" \"Elevation Bottom Unit1\" 60\n"
      "layer-value \"Elevation Top Unit2\" \"Elevation Top Unit2\" 60\n"
      "layer-value \"Elevation Bottom Unit2\" \"Elevation Bottom Unit2\" 0\n"
      "layer-value \"Initial Head Unit1\" \"Initial Head Unit1\" 98\n"
      "layer-value \"Initial Head Unit2\" \"Initial Head Unit2\" 98\n"
      "object \"Prescribed Head Unit1\" line 50 0 50 600 \"Prescribed Head Unit1=95\"\n"
      "object \"Wells Unit2\" point 350 250 \"Top Elevation=50\" \"Bottom Elevation=0\" "
      "Stress1=-400 Stress2=-800 Concentration1=5 Concentration2=6\n"
      "object \"Area Drain Unit1\" polygon 610 10 790 10 790 160 610 160 Conductance=0.01 "
      "Elevation=92 \"On or Off Stress1=1\" \"On or Off Stress2=0\"\n"
      "layer-value \"Recharge\" \"Stress1\" 0.001\n"
      "layer-value \"Recharge\" \"Stress2\" 0.002\n"
      "layer-value \"Recharge Concentration\" \"Concentration1\" 1\n"
      "object \"TRAXO Observation Wells\" point 450 350 Elevation1=80 Elevation2=20\n";
  if (rivers)
    s += "object \"Line River Unit1\" line 110 450 390 450 Conductance=2 Bottom=95 "
         "\"Stage Stress1=98\" \"Stage Stress2=97\" Concentration1=3 Concentration2=4\n";
  if (more)
    s += "object \"Line Gen Head Bound Unit1\" line 750 350 750 550 Conductance=1 "
         "\"Head Stress1=99\" \"Head Stress2=99.5\"\n"
         "layer-value \"Evapotranspiration\" \"EVT Surface\" 99\n"
         "layer-value \"Evapotranspiration\" \"EVT Flux Stress1\" 0.0005\n";
  s += edits + "export \"" + out.string() +
       "\"\n"
       "click \"Create AQUINOX and/or TRAXO     input files only\"\n"
       "ok\n"
       "end\n";
  return s;
}

// The transport site: three units, the middle one divided into three model
// layers and the only one with transport, over rows 2..5 and columns 2..7,
// so the subgrid is narrower than the grid with a unit above and below it
// (five boundary concentrations); four custom particle positions, an
// initial plume, recharge, well, river and general-head concentrations that
// change with the period, two observation points. `choice` picks the
// position of each print-time list (the velocity list has three).
std::string TransportSiteScript(const fs::path& out, int choice, const std::string& edits = "") {
  const std::string c = std::to_string(choice), v = std::to_string(std::min(choice, 2));
  return "new AQUINOX\n"
         "grid 6 8 100 100\n"
         "edit\n"
         "set HEADING1 \"Plume\"\n"
         "set HEADING2 \"three units\"\n"
         "tab \"Geology\"\n"
         "row 1\n"
         "click SIMUL\n"
         "set NDIV \"3\"\n"
         "click Modify\n"
         "tab \"Stresses/Solvers\"\n"
         "click RCH\nclick WEL\nclick RIV\nclick DRN\nclick GHB\n"
         "choose STDYRCH #1\nchoose STDYWEL #1\nchoose STDYRIV #1\n"
         "click TransportFlag\n"
         "tab \"Time\"\n"
         "row 0\nset PERLEN \"10\"\nclick Modify\n"
         "row 1\nset PERLEN \"20\"\nset NSTP \"2\"\nclick Insert\n"
         "ok\n"
         "end\n"
         "edit\n"
         "tab \"Transport Subgrid\"\n"
         "set TRX_ISLAY1 \"2\"\nset TRX_ISLAY2 \"2\"\n"
         "set TRX_ISROW1 \"2\"\nset TRX_ISROW2 \"5\"\n"
         "set TRX_ISCOL1 \"2\"\nset TRX_ISCOL2 \"7\"\n"
         "set TRX_DECAY \"0.001\"\n"
         "choose TRX_INTRPL #1\n"
         "tab \"Particles\"\n"
         "set TRX_NPMAX \"5000\"\n"
         "click TRX_NPCUST\n"
         "set TRX_PNEWL \"-0.25\"\nclick Insert\n"
         "set TRX_PNEWR \"-0.25\"\nclick Insert\n"
         "set TRX_PNEWC \"-0.25\"\nclick Insert\n"
         "tab \"TRAXO Output + Dispersivities\"\n"
         "choose TRX_NPNTCL #" +
         c +
         "\nset TRX_NPNTCLN \"5\"\n"
         "choose TRX_VEL_OPT #3\nchoose TRX_NPNTVL #" +
         v +
         "\nset TRX_NPNTVLN \"2\"\n"
         "choose TRX_NPNTDL #" +
         c +
         "\nset TRX_NPNTDLN \"3\"\n"
         "choose TRX_PRT_OPT #1\nchoose TRX_NPNTPL #" +
         c +
         "\nset TRX_NPNTPLN \"4\"\n"
         "row 0\nset TRX_CINFL \"7\"\nclick Modify\n"
         "row 1\nset TRX_ALONG \"10\"\nset TRX_ATRANH \"1\"\nset TRX_ATRANV \"0.1\"\n"
         "set TRX_RF \"1.5\"\nset TRX_CINFL \"3\"\nclick Modify\n"
         "row 2\nset TRX_CINFL \"9\"\nclick Modify\n"
         "ok\n"
         "end\n"
         "layer-value \"Elevation Top Unit1\" \"Elevation Top Unit1\" 100\n"
         "layer-value \"Elevation Bottom Unit1\" \"Elevation Bottom Unit1\" 60\n"
         "layer-value \"Elevation Top Unit2\" \"Elevation Top Unit2\" 60\n"
         "layer-value \"Elevation Bottom Unit2\" \"Elevation Bottom Unit2\" 30\n"
         "layer-value \"Elevation Top Unit3\" \"Elevation Top Unit3\" 30\n"
         "layer-value \"Elevation Bottom Unit3\" \"Elevation Bottom Unit3\" 0\n"
         "layer-value \"Initial Head Unit1\" \"Initial Head Unit1\" 98\n"
         "layer-value \"Initial Head Unit2\" \"Initial Head Unit2\" 98\n"
         "layer-value \"Initial Head Unit3\" \"Initial Head Unit3\" 98\n"
         "layer-value \"Porosity Unit2\" \"Porosity Unit2\" 0.25\n"
         "object \"Init Concentration Unit2\" polygon 210 210 390 210 390 390 210 390 "
         "\"Init Concentration Unit2=100\"\n"
         "object \"Prescribed Head Unit1\" line 50 0 50 600 \"Prescribed Head Unit1=95\"\n"
         "object \"Wells Unit2\" point 350 250 \"Top Elevation=55\" \"Bottom Elevation=35\" "
         "Stress1=200 Stress2=100 Concentration1=50 Concentration2=25\n"
         "object \"Line River Unit1\" line 110 450 390 450 Conductance=2 Bottom=95 "
         "\"Stage Stress1=98\" \"Stage Stress2=97\" Concentration1=3 Concentration2=4\n"
         "object \"Area Drain Unit1\" polygon 610 10 790 10 790 160 610 160 Conductance=0.01 "
         "Elevation=92 \"On or Off Stress1=1\" \"On or Off Stress2=1\"\n"
         "object \"Line Gen Head Bound Unit2\" line 750 350 750 550 Conductance=1 "
         "\"Head Stress1=99\" \"Head Stress2=99.5\" Concentration1=8 Concentration2=9\n"
         "layer-value \"Recharge\" \"Stress1\" 0.001\n"
         "layer-value \"Recharge\" \"Stress2\" 0.002\n"
         "layer-value \"Recharge Concentration\" \"Concentration1\" 1\n"
         "layer-value \"Recharge Concentration\" \"Concentration2\" 2\n"
         "object \"TRAXO Observation Wells\" point 450 350 Elevation1=80 Elevation2=50 "
         "Elevation3=35\n" +
         edits + "export \"" + out.string() +
         "\"\n"
         "click \"Create AQUINOX and/or TRAXO     input files only\"\n"
         "ok\n"
         "end\n";
}

struct Export {
  std::map<std::string, std::string> files;  // by name, as written
  std::string log;
};

// The site defaults that make the transport solution implicit.
constexpr char kImplicitValues[] = "@Transport@ 1\n";

// The skeleton the build installs for the later release, beside AQUINOX.MET.
constexpr char kLaterRelease[] = "AQUINOX-2000.MET";

// The plug-in with its skeleton and `values` as its AQUINOX.VAL, and a
// fresh folder for each export.
struct Session {
  fs::path plugins, out;
};

Session NewSession(const std::string& values = "") {
  static TemporaryFolder folder("model_files");
  static int serial = 0;
  static std::map<std::string, fs::path> installs;
  fs::path& plugins = installs[values];
  if (plugins.empty()) {
    plugins = folder.path() / ("plugins" + std::to_string(installs.size()));
    fs::create_directories(plugins);
    for (const char* name : {"aquinox.so", "AQUINOX.MET"})
      fs::copy_file(fs::path(QEV_BUILD_DIR) / "plugins" / name, plugins / name);
    if (!values.empty()) qev::testing::WriteFile(plugins / "AQUINOX.VAL", values);
  }
  const fs::path out = folder.path() / ("out" + std::to_string(++serial));
  fs::create_directories(out);
  return {plugins, out};
}

// Runs the script and reads what it exported, holding every export to the
// models' reading rules as it is made.
Export RunSession(const Session& session, const std::string& script,
                  const std::string& options = "") {
  Export result;
  result.log = qev::testing::RunHost(session.plugins, script, options).output;
  for (const auto& entry : fs::directory_iterator(session.out))
    if (entry.is_regular_file())
      result.files[entry.path().filename().string()] = ReadFile(entry.path());
  EXPECT_EQ(Describe(CheckModelFiles(result.files)), "") << session.out << "\n" << result.log;
  return result;
}

Export RunExport(int lowerDivisions, bool rivers, bool more = false,
                 const std::string& edits = "") {
  const Session session = NewSession();
  return RunSession(session, SiteScript(lowerDivisions, rivers, session.out, more, edits));
}

// Runs `script` (given the export folder), exporting with `skeleton`.
Export RunScript(const std::function<std::string(const fs::path&)>& script,
                 const std::string& values = "", const std::string& skeleton = "AQUINOX.MET") {
  const Session session = NewSession(values);
  // Another skeleton is exported with as qevhost --skeleton installs it.
  const std::string options =
      skeleton == "AQUINOX.MET"
          ? ""
          : "--skeleton " +
                qev::ShellQuoted((fs::path(QEV_BUILD_DIR) / "plugins" / skeleton).string());
  return RunSession(session, script(session.out), options);
}

Export TransportSite(int choice, const std::string& values = kImplicitValues,
                     const std::string& skeleton = "AQUINOX.MET") {
  return RunScript([&](const fs::path& out) { return TransportSiteScript(out, choice); }, values,
                   skeleton);
}

// The transport site with every "Every Nth" print choice, exported once.
const Export& GoldenTransportSite() {
  static const Export site = TransportSite(3);
  return site;
}

const Export& Divided(int lowerDivisions) {
  static std::map<int, Export> exports;
  auto found = exports.find(lowerDivisions);
  if (found == exports.end())
    found = exports.emplace(lowerDivisions, RunExport(lowerDivisions, true)).first;
  return found->second;
}

// ---- reading the files back by their documented layout ----

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<double> Numbers(const std::string& line) {
  std::vector<double> values;
  std::istringstream in(line);
  for (double v; in >> v;) values.push_back(v);
  return values;
}

struct Cell {
  int layer, row, column;
  std::vector<double> values;
};

// A cell line: layer, row, column, then its values.
Cell ReadCell(const std::string& line) {
  const std::vector<double> v = Numbers(line);
  return {static_cast<int>(v.at(0)),
          static_cast<int>(v.at(1)),
          static_cast<int>(v.at(2)),
          {v.begin() + 3, v.end()}};
}

// A list package: its header, then per period a count (or -1 to reuse the
// last) and that many cell lines.
struct CellList {
  int most = 0;
  std::vector<std::vector<Cell>> periods;
};

CellList ReadCellList(const std::string& text, int periods) {
  const std::vector<std::string> lines = Lines(text);
  CellList list;
  std::size_t at = 0;
  list.most = static_cast<int>(Numbers(lines.at(at++)).at(0));
  for (int p = 0; p < periods; ++p) {
    const int count = static_cast<int>(Numbers(lines.at(at++)).at(0));
    if (count < 0) {
      list.periods.push_back(list.periods.back());
      continue;
    }
    std::vector<Cell> cells;
    for (int i = 0; i < count; ++i) {
      cells.push_back(ReadCell(lines.at(at++)));
    }
    list.periods.push_back(cells);
  }
  EXPECT_EQ(at, lines.size()) << "the list ends with its last period";
  return list;
}

const Cell* Find(const std::vector<Cell>& cells, int layer, int row, int column) {
  for (const Cell& c : cells)
    if (c.layer == layer && c.row == row && c.column == column) return &c;
  return nullptr;
}

// The basic file: title lines, the dimensions, then IBOUND arrays until
// HNOFLO and starting-head arrays to the periods; the number of arrays is
// the layer count. An array is INTERNAL and NROW lines, or one CONSTANT line.
struct BasicFile {
  int layers = 0, rows = 0, columns = 0, periods = 0;
  int iboundArrays = 0, headArrays = 0;
};

// The number of arrays from line `at` on, which moves past them.
int SkipArrays(const std::vector<std::string>& lines, std::size_t& at, int rows) {
  int arrays = 0;
  for (; at < lines.size(); ++arrays) {
    if (lines[at].rfind("INTERNAL", 0) == 0) {
      at += 1 + static_cast<std::size_t>(rows);
    } else if (lines[at].rfind("CONSTANT ", 0) == 0) {
      at += 1;
    } else {
      break;
    }
  }
  return arrays;
}

BasicFile ReadBasic(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  BasicFile b;
  const std::vector<double> dims = Numbers(lines.at(2));
  b.layers = static_cast<int>(dims.at(0));
  b.rows = static_cast<int>(dims.at(1));
  b.columns = static_cast<int>(dims.at(2));
  b.periods = static_cast<int>(dims.at(3));
  std::size_t at = 5;
  b.iboundArrays = SkipArrays(lines, at, b.rows);
  ++at;  // HNOFLO
  b.headArrays = SkipArrays(lines, at, b.rows);
  EXPECT_EQ(lines.size() - at, static_cast<std::size_t>(b.periods)) << "one line per period";
  return b;
}

// The layer types of the flow file: one per model layer, on its second line.
int FlowLayerTypes(const std::string& text) {
  return static_cast<int>(Numbers(Lines(text).at(1)).size());
}

// The observation file: the count and the save flag, then layer, row, column.
std::vector<Cell> ReadObservations(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  const int count = static_cast<int>(Numbers(lines.at(0)).at(0));
  std::vector<Cell> cells;
  for (int i = 1; i <= count; ++i) {
    const std::vector<double> v = Numbers(lines.at(static_cast<std::size_t>(i)));
    cells.push_back(
        {static_cast<int>(v.at(0)), static_cast<int>(v.at(1)), static_cast<int>(v.at(2)), {}});
  }
  return cells;
}

// The transport file's subgrid record: first and last model layer.
std::vector<double> TransportSubgrid(const std::string& text) {
  return Numbers(Lines(text).at(2));
}

// ---- the tests ----

// The files of `site` against those kept in testing/data/`name`/.
void ExpectGolden(const Export& site, const std::string& name) {
  ASSERT_FALSE(site.files.empty()) << site.log;
  const fs::path golden = fs::path(QEV_SOURCE_DIR) / "testing" / "data" / name;
  if (std::getenv("QEV_UPDATE_GOLDEN") != nullptr) {
    fs::remove_all(golden);
    fs::create_directories(golden);
    for (const auto& [file, text] : site.files) qev::testing::WriteFile(golden / file, text);
  }
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(golden))
    kept.push_back(entry.path().filename().string());
  std::vector<std::string> written;
  for (const auto& [file, text] : site.files) written.push_back(file);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(written, kept) << name;
  for (const auto& [file, text] : site.files)
    EXPECT_EQ(text, ReadFile(golden / file)) << file << " differs from " << (golden / file);
}

TEST(ModelFiles, MatchTheGoldenFilesByteForByte) {
  ExpectGolden(Divided(2), "model_files");
  ExpectGolden(GoldenTransportSite(), "model_files_transport");
}

// The same two sites with the later release's skeleton.
TEST(ModelFiles, TheLaterReleaseMatchesItsGoldenFiles) {
  const Export flow = RunScript(
      [](const fs::path& out) { return SiteScript(2, true, out, false, ""); }, "", kLaterRelease);
  ExpectGolden(flow, "model_files_2000");
  const Export transport = TransportSite(3, kImplicitValues, kLaterRelease);
  ExpectGolden(transport, "model_files_transport_2000");
  // The discretization file holds the grid, the elevations and the periods.
  ASSERT_TRUE(flow.files.count("USERSPEC.dis")) << flow.log;
  EXPECT_EQ(Lines(flow.files.at("USERSPEC.dis")).at(0), "3 6 8 2 0 0");
  EXPECT_EQ(Lines(flow.files.at("USERSPEC.bas")).at(0), "FREE");
  EXPECT_NE(flow.files.at("USERSPEC_trx.nam").find("\nGWT 50 USERSPEC.gwt\n"), std::string::npos);
  EXPECT_FALSE(flow.files.count("USERSPEC.tnm"));
  for (const char* name : {"USERSPEC.wel", "USERSPEC.riv", "USERSPEC.drn", "USERSPEC.pcg",
                           "USERSPEC.oc", "USERSPEC.rch", "USERSPEC.obs", "USERSPEC.crc"})
    EXPECT_EQ(flow.files.at(name), Divided(2).files.at(name)) << name << " is the same in both";
}

// Record 8 of the main file, NPNTCL ICONFM NPNTVL IVELFM NPNTDL IDSPFM NPNTPL,
// for each position of the print-time lists (velocity has three: the last
// repeats), with N = 5, 2, 3 and 4. Choices 0 to 2 run the explicit solution,
// whose file has no record 7a.
TEST(ModelFiles, EachPrintChoiceGivesTheModelsCode) {
  const std::vector<double> expected[] = {{-2, 0, -1, 0, -2, 0, -2},
                                          {-1, 0, 0, 0, -1, 0, -1},
                                          {0, 0, 2, 0, 0, 0, 0},
                                          {5, 0, 2, 0, 3, 0, 4}};
  for (int choice = 0; choice < 4; ++choice) {
    const bool implicit = choice == 3;
    const Export site = TransportSite(choice, implicit ? kImplicitValues : "");
    ASSERT_TRUE(site.files.count("USERSPEC.trx")) << site.log;
    const std::vector<std::string> main = Lines(site.files.at("USERSPEC.trx"));
    // Titles, subgrid, dispersion, particles, four positions, interpolation.
    const std::size_t printCodes = 2 + 1 + 1 + 1 + 4 + 1 + (implicit ? 1 : 0);
    EXPECT_EQ(Numbers(main.at(printCodes)), expected[choice]) << "choice " << choice;
    EXPECT_NE(site.files.at("USERSPEC.tnm").find(implicit ? "\nMOCIMP 62 " : "\nMOC 62 "),
              std::string::npos);
  }
}

// With transport the wells, rivers and general-head boundaries end each cell
// line with that period's concentration, and a steady list is written each
// period for it; without transport the flow files stand alone.
TEST(ModelFiles, SourceConcentrationsAreAColumnOfTheirLists) {
  const Export& site = GoldenTransportSite();
  ASSERT_TRUE(site.files.count("USERSPEC.ghb")) << site.log;
  for (const char* name : {"USERSPEC.wel", "USERSPEC.riv", "USERSPEC.ghb"})
    EXPECT_NE(Lines(site.files.at(name)).at(0).find(" 0 CBCALLOCATE AUXILIARY CONCENTRATION"),
              std::string::npos)
        << name;
  EXPECT_EQ(Lines(site.files.at("USERSPEC.drn")).at(0), "4 0 CBCALLOCATE");
  const CellList wells = ReadCellList(site.files.at("USERSPEC.wel"), 2);
  EXPECT_EQ(Find(wells.periods[1], 3, 3, 4)->values, (std::vector<double>{50, 25}));
  const CellList heads = ReadCellList(site.files.at("USERSPEC.ghb"), 2);
  EXPECT_EQ(Find(heads.periods[0], 2, 5, 8)->values.back(), 8);
  EXPECT_EQ(Find(heads.periods[1], 2, 5, 8)->values.back(), 9) << "steady, yet written again";
  EXPECT_FALSE(site.files.count("USERSPEC.src"));

  const Export alone =
      RunExport(2, true, false, "edit\ntab \"Stresses/Solvers\"\nclick TransportFlag\nok\nend\n");
  ASSERT_TRUE(alone.files.count("USERSPEC.wel")) << alone.log;
  EXPECT_EQ(Lines(alone.files.at("USERSPEC.wel")).at(0), "2 0");
  EXPECT_EQ(Lines(alone.files.at("USERSPEC.drn")).at(0), "4 0");
  for (const char* name : {"USERSPEC.tnm", "USERSPEC_trx.nam", "USERSPEC.trx"})
    EXPECT_FALSE(alone.files.count(name)) << name;
}

// A subgrid without cells, a particle count the transport model cannot
// place, or no dispersion with the implicit solution is refused with an
// alert: no main file is written, nor the files read on the subgrid.
TEST(ModelFiles, ChoicesTheTransportModelStopsOnAreRefused) {
  const struct {
    const char* edits;
    const char* alert;
  } cases[] = {
      {"edit\ntab \"Particles\"\nset TRX_PNEWL \"0.1\"\nclick Insert\nok\nend\n",
       "alert: The transport model places 1, 2, 3, 4, 8, 9, 16 or 27 particles per cell, not 5 "
       "(Particles page): USERSPEC.trx is not written."},
      {"edit\ntab \"Transport Subgrid\"\nset TRX_ISROW1 \"6\"\nok\nend\n",
       "alert: The transport subgrid holds no cell (model layers 2 to 4, rows 6 to 5, columns 2 to "
       "7): choose its units, rows and columns on the Transport Subgrid page. USERSPEC.trx is not "
       "written."},
      {"edit\ntab \"Transport Subgrid\"\nclick TRX_NODISP\nok\nend\n",
       "alert: The implicit transport solution needs dispersion: clear No dispersion on the "
       "Transport Subgrid page. USERSPEC.trx is not written."},
  };
  for (const auto& c : cases) {
    const Export site = RunScript(
        [&](const fs::path& out) { return TransportSiteScript(out, 3, c.edits); }, kImplicitValues);
    EXPECT_NE(site.log.find(c.alert), std::string::npos) << site.log;
    for (const char* name : {"USERSPEC.trx", "USERSPEC.crc", "USERSPEC.obs"})
      EXPECT_FALSE(site.files.count(name)) << name;
    EXPECT_TRUE(site.files.count("USERSPEC.tnm"));
  }
}

TEST(ModelFiles, EachValueIsAtItsCell) {
  const Export& site = Divided(2);
  ASSERT_TRUE(site.files.count("USERSPEC.wel")) << site.log;

  // The well screen 50..0 reaches 20 m of the first layer of unit 2 (60..30)
  // and 30 m of the second (30..0): layers 2 and 3 share the rate 2 : 3.
  const CellList wells = ReadCellList(site.files.at("USERSPEC.wel"), 2);
  EXPECT_EQ(wells.most, 2);
  ASSERT_EQ(wells.periods.size(), 2u);
  for (const auto& [period, rate] : {std::pair{0, -400.0}, {1, -800.0}}) {
    const Cell* upper = Find(wells.periods[period], 2, 3, 4);
    const Cell* lower = Find(wells.periods[period], 3, 3, 4);
    ASSERT_TRUE(upper && lower);
    EXPECT_DOUBLE_EQ(upper->values.at(0), rate * 0.4);
    EXPECT_DOUBLE_EQ(lower->values.at(0), rate * 0.6);
    EXPECT_DOUBLE_EQ(upper->values.at(0) + lower->values.at(0), rate);
  }

  // The river crosses columns 2, 3 and 4 of row 5 over 90, 100 and 90 m at
  // a conductance of 2 per metre.
  const CellList rivers = ReadCellList(site.files.at("USERSPEC.riv"), 2);
  for (const auto& [column, length] : {std::pair{2, 90.0}, {3, 100.0}, {4, 90.0}}) {
    const Cell* cell = Find(rivers.periods[0], 1, 5, column);
    ASSERT_TRUE(cell) << "column " << column;
    EXPECT_DOUBLE_EQ(cell->values.at(0), 98.0);           // stage
    EXPECT_NEAR(cell->values.at(1), 2.0 * length, 1e-9);  // conductance
    EXPECT_DOUBLE_EQ(cell->values.at(2), 95.0);           // bottom
    EXPECT_DOUBLE_EQ(Find(rivers.periods[1], 1, 5, column)->values.at(0), 97.0);
  }
  EXPECT_EQ(rivers.periods[0].size(), 3u);

  // The drain polygon holds the centres of columns 7 and 8 in rows 1 and 2:
  // 90 x 90 and 90 x 60 m of them at 0.01 per square metre; it is off in
  // the second period.
  const CellList drains = ReadCellList(site.files.at("USERSPEC.drn"), 2);
  EXPECT_EQ(drains.most, 4);
  ASSERT_EQ(drains.periods[0].size(), 4u);
  EXPECT_NEAR(Find(drains.periods[0], 1, 1, 7)->values.at(1), 81.0, 1e-9);
  EXPECT_NEAR(Find(drains.periods[0], 1, 2, 8)->values.at(1), 54.0, 1e-9);
  EXPECT_DOUBLE_EQ(Find(drains.periods[0], 1, 2, 8)->values.at(0), 92.0);
  EXPECT_TRUE(drains.periods[1].empty());

  // The observation well's elevations 80 and 20 lie in layers 1 and 3.
  const std::vector<Cell> observed = ReadObservations(site.files.at("USERSPEC.obs"));
  ASSERT_EQ(observed.size(), 2u);
  EXPECT_TRUE(Find(observed, 1, 4, 5));
  EXPECT_TRUE(Find(observed, 3, 4, 5));

  // The name file gives each package its unit; the list packages name theirs.
  const std::string names = site.files.at("USERSPEC.nam");
  for (const char* line :
       {"BAS 1 USERSPEC.bas", "BCF 11 USERSPEC.bcf", "WEL 12 USERSPEC.wel", "DRN 13 USERSPEC.drn",
        "RIV 14 USERSPEC.riv", "RCH 18 USERSPEC.rch", "PCG 19 USERSPEC.pcg", "OC 22 USERSPEC.oc"})
    EXPECT_NE(names.find(std::string(line) + "\n"), std::string::npos) << line;
}

TEST(ModelFiles, EveryFileCountsTheSameModelLayers) {
  for (const int divisions : {1, 2, 5}) {
    const Export& site = Divided(divisions);
    ASSERT_TRUE(site.files.count("USERSPEC.bas")) << site.log;
    const int layers = 1 + divisions;
    const BasicFile basic = ReadBasic(site.files.at("USERSPEC.bas"));
    EXPECT_EQ(basic.layers, layers) << "NDIV " << divisions;
    EXPECT_EQ(basic.iboundArrays, layers);
    EXPECT_EQ(basic.headArrays, layers);
    EXPECT_EQ(FlowLayerTypes(site.files.at("USERSPEC.bcf")), layers);
    // Transport covers both units, so all model layers.
    const std::vector<double> subgrid = TransportSubgrid(site.files.at("USERSPEC.trx"));
    EXPECT_EQ(subgrid.at(0), 1);
    EXPECT_EQ(subgrid.at(1), layers);
    // The well reaches the lower unit's layers its screen crosses, rates summing up.
    const CellList wells = ReadCellList(site.files.at("USERSPEC.wel"), 2);
    double sum = 0.0;
    for (const Cell& c : wells.periods[0]) {
      EXPECT_GE(c.layer, 2);
      EXPECT_LE(c.layer, layers);
      sum += c.values.at(0);
    }
    EXPECT_NEAR(sum, -400.0, 1e-9) << "NDIV " << divisions;
    // The lower observation elevation (20) sits in the lower unit's layer
    // that holds it.
    const std::vector<Cell> observed = ReadObservations(site.files.at("USERSPEC.obs"));
    ASSERT_EQ(observed.size(), 2u);
    const int holding = 1 + static_cast<int>(std::ceil((60.0 - 20.0) / (60.0 / divisions)));
    EXPECT_TRUE(Find(observed, holding, 4, 5)) << "NDIV " << divisions;
  }
}

TEST(ModelFiles, EveryWellOfABlockHasItsOwnLines) {
  // A second well in the first one's block (row 3, column 4), screened over
  // the upper layer of unit 2 only.
  const Export site =
      RunExport(2, true, false,
                "object \"Wells Unit2\" point 360 260 \"Top Elevation=60\" \"Bottom Elevation=30\" "
                "Stress1=-100 Stress2=-200 Concentration1=7 Concentration2=8\n");
  ASSERT_TRUE(site.files.count("USERSPEC.wel")) << site.log;
  const CellList wells = ReadCellList(site.files.at("USERSPEC.wel"), 2);
  EXPECT_EQ(wells.most, 3);
  for (const auto& [period, first, second] : {std::tuple{0, -400.0, -100.0}, {1, -800.0, -200.0}}) {
    const auto& cells = wells.periods[static_cast<std::size_t>(period)];
    ASSERT_EQ(cells.size(), 3u);
    std::vector<std::pair<int, double>> rates;
    std::vector<double> concentrations;
    double sum = 0.0;
    for (const Cell& c : cells) {
      EXPECT_EQ(c.row, 3);
      EXPECT_EQ(c.column, 4);
      rates.emplace_back(c.layer, c.values.at(0));
      concentrations.push_back(c.values.at(1));
      sum += c.values.at(0);
    }
    std::sort(rates.begin(), rates.end());
    EXPECT_EQ(rates[0].first, 2);
    EXPECT_EQ(rates[1].first, 2);
    EXPECT_EQ(rates[2].first, 3);
    EXPECT_DOUBLE_EQ(rates[0].second, std::min(first * 0.4, second));
    EXPECT_DOUBLE_EQ(rates[1].second, std::max(first * 0.4, second));
    EXPECT_DOUBLE_EQ(rates[2].second, first * 0.6);
    EXPECT_NEAR(sum, first + second, 1e-9);
    // Each line carries its own well's concentration for the transport model.
    std::sort(concentrations.begin(), concentrations.end());
    const std::vector<double> want =
        period == 0 ? std::vector<double>{5, 5, 7} : std::vector<double>{6, 6, 8};
    EXPECT_EQ(concentrations, want);
  }
}

TEST(ModelFiles, ARiverAlongAGridLineGivesHalfItsConductanceToEachSide) {
  // A second river on the line between rows 4 and 5, beside the first one
  // inside row 5: 280 m at 2 per metre, 560 in all, half to each row.
  const Export site =
      RunExport(2, true, false,
                "object \"Line River Unit1\" line 110 400 390 400 Conductance=2 Bottom=95 "
                "\"Stage Stress1=98\" \"Stage Stress2=97\"\n");
  ASSERT_TRUE(site.files.count("USERSPEC.riv")) << site.log;
  const CellList rivers = ReadCellList(site.files.at("USERSPEC.riv"), 2);
  ASSERT_EQ(rivers.periods[0].size(), 6u);
  double sum = 0.0;
  for (const auto& [column, length] : {std::pair{2, 90.0}, {3, 100.0}, {4, 90.0}}) {
    const Cell* below = Find(rivers.periods[0], 1, 4, column);
    const Cell* above = Find(rivers.periods[0], 1, 5, column);
    ASSERT_TRUE(below && above) << "column " << column;
    EXPECT_NEAR(below->values.at(1), length, 1e-9);
    EXPECT_NEAR(above->values.at(1), 2.0 * length + length, 1e-9);
    sum += below->values.at(1) + above->values.at(1);
  }
  EXPECT_NEAR(sum, 2 * 280.0 + 2 * 280.0, 1e-9);
}

TEST(ModelFiles, APackageSwitchedOffWritesNoFileAndNoNameLine) {
  const Export site = RunExport(2, false);
  ASSERT_TRUE(site.files.count("USERSPEC.nam")) << site.log;
  EXPECT_FALSE(site.files.count("USERSPEC.riv"));
  EXPECT_EQ(site.files.at("USERSPEC.nam").find("RIV"), std::string::npos);
  EXPECT_TRUE(site.files.count("USERSPEC.wel"));
  EXPECT_FALSE(site.files.count("USERSPEC.src")) << "the sources go with their packages";
}

TEST(ModelFiles, ConvertibleTransientLayersAndTheOtherPackages) {
  const Export site = RunExport(2, true, true);
  ASSERT_TRUE(site.files.count("USERSPEC.bcf")) << site.log;
  // After the layer types, TRPY, DELR and DELC: per model layer its arrays.
  // Layer 1 (convertible, transient, wetting): storage, conductivity,
  // bottom, leakance, specific yield, top, wetting threshold; layer 2:
  // storage, transmissivity, leakance; layer 3: storage, transmissivity.
  const std::vector<std::string> flow = Lines(site.files.at("USERSPEC.bcf"));
  EXPECT_EQ(flow.at(0), "0 0 -999999 1 0.5 1 1");
  EXPECT_EQ(flow.at(1), "3 0 0");
  std::size_t at = 2 + 2 + (1 + 8) + (1 + 6);
  const std::vector<std::string> expected = {
      "CONSTANT 4e-04", "CONSTANT 100",         "CONSTANT 60",    "CONSTANT 0.028571429",
      "CONSTANT 0.1",   "CONSTANT 100",         "CONSTANT 0",     "CONSTANT 3e-04",
      "CONSTANT 3000",  "CONSTANT 0.033333335", "CONSTANT 3e-04", "CONSTANT 3000"};
  std::vector<std::string> arrays(flow.begin() + static_cast<std::ptrdiff_t>(at), flow.end());
  EXPECT_EQ(arrays, expected);

  // The general-head line crosses rows 4, 5 and 6 of column 8 over 50, 100
  // and 50 m at a conductance of 1 per metre.
  const CellList heads = ReadCellList(site.files.at("USERSPEC.ghb"), 2);
  ASSERT_EQ(heads.periods[0].size(), 3u);
  EXPECT_NEAR(Find(heads.periods[0], 1, 4, 8)->values.at(1), 50.0, 1e-9);
  EXPECT_NEAR(Find(heads.periods[0], 1, 5, 8)->values.at(1), 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(Find(heads.periods[0], 1, 6, 8)->values.at(0), 99.0);
  EXPECT_NE(site.files.at("USERSPEC.nam").find("GHB 17 USERSPEC.ghb\n"), std::string::npos);

  // Evapotranspiration: surface, rate and depth read in period 1, all reused after.
  EXPECT_EQ(site.files.at("USERSPEC.evt"),
            "1 0\n1 1 1 -1\nCONSTANT 99\nCONSTANT 5e-04\nCONSTANT 1\n-1 -1 -1 -1\n");
}

// The conjugate-gradient solver reads its two records in columns of ten:
// each value right-aligned in its own, and one that cannot fit refused by
// name rather than run into its neighbour.
TEST(ModelFiles, TheConjugateGradientFileIsWrittenInColumnsOfTen) {
  EXPECT_EQ(Divided(2).files.at("USERSPEC.pcg"),
            "        20        30         1\n"
            "      0.01      1000         1         2         1         1         1\n");
  const Export tight = RunExport(
      2, true, false,
      "edit\ntab \"PCG\"\nset PCG_HCLOSE \"1.5e-10\"\nset PCG_RCLOSE \"0.00025\"\nok\nend\n");
  EXPECT_EQ(Lines(tight.files.at("USERSPEC.pcg")).at(1).substr(0, 20), "   1.5e-10   0.00025");
  const Export refused =
      RunExport(2, true, false, "edit\ntab \"PCG\"\nset PCG_HCLOSE \"1.23456e-10\"\nok\nend\n");
  EXPECT_NE(
      refused.log.find("Field \"PCG_HCLOSE\" refused: 1.23456e-10 does not fit its 10 columns"),
      std::string::npos)
      << refused.log;
  EXPECT_FALSE(refused.files.count("USERSPEC.pcg"));
}

// The model takes an unconfined layer only at its top: below it, every
// model layer of an unconfined unit is convertible, with its own top and,
// in a transient run, its specific yield as secondary storage.
TEST(ModelFiles, UnconfinedLayersBelowTheTopAreConvertible) {
  const Export site =
      RunExport(1, false, false,
                "edit\ntab \"Geology\"\n"
                "row 0\nchoose LAYCON \"Unconfined (1)\"\nset NDIV \"2\"\nclick Modify\n"
                "row 1\nchoose LAYCON \"Unconfined (1)\"\nclick Modify\n"
                "tab \"Time\"\nchoose ISS \"Transient flow (0)\"\nok\nend\n");
  ASSERT_TRUE(site.files.count("USERSPEC.bcf")) << site.log;
  const std::vector<std::string> flow = Lines(site.files.at("USERSPEC.bcf"));
  EXPECT_EQ(flow.at(1), "1 3 3");
  const std::size_t at = 2 + 2 + (1 + 8) + (1 + 6);
  const std::vector<std::string> arrays(flow.begin() + static_cast<std::ptrdiff_t>(at), flow.end());
  // Layer 1 (100..80): specific yield, conductivity, bottom, leakance.
  // Layer 2 (80..60): confined storage, conductivity, bottom, leakance to
  // unit 2, specific yield, top. Layer 3 (60..0): likewise, without leakance.
  EXPECT_EQ(arrays,
            std::vector<std::string>(
                {"CONSTANT 0.1", "CONSTANT 100", "CONSTANT 80", "CONSTANT 0.05", "CONSTANT 2e-04",
                 "CONSTANT 100", "CONSTANT 60", "CONSTANT 0.025", "CONSTANT 0.1", "CONSTANT 80",
                 "CONSTANT 6e-04", "CONSTANT 100", "CONSTANT 0", "CONSTANT 0.1", "CONSTANT 60"}));
}

// A unit whose drop-downs were left empty has no layer type the model
// takes: the flow file is refused with an alert naming the unit, and the
// model is not started on the files.
TEST(ModelFiles, AUnitWithoutALayerTypeRefusesTheFlowFile) {
  const Session session = NewSession();
  const fs::path project = session.out / "project";
  fs::create_directories(project);
  const std::string saved = project.string() + "/p.qevp";
  qev::testing::RunHost(session.plugins,
                        "new AQUINOX\ngrid 2 2 10 10\nedit\nok\nend\nsave \"" + saved + "\"\n");
  std::string text = ReadFile(saved);
  const std::string unit = " 11 Top Aquifer 1 0 0 ";
  ASSERT_NE(text.find(unit), std::string::npos);
  const std::string typeless = " 11 Top Aquifer 1 -1 -1 ";
  text.replace(text.find(unit), unit.size(), typeless);
  // The host's file gives the length of the extension's text.
  const std::size_t length = text.find("extension ") + 10;
  const std::size_t end = text.find('\n', length);
  text.replace(length, end - length,
               std::to_string(std::stoul(text.substr(length, end - length)) + typeless.size() -
                              unit.size()));
  qev::testing::WriteFile(saved, text);
  const Export site = RunSession(
      session, "open \"" + saved + "\"\nexport \"" + session.out.string() + "\"\nok\nend\n");
  EXPECT_NE(site.log.find("alert: Unit 1 has no layer type the model takes (interblock "
                          "transmissivity -1, aquifer type -1): choose both on the Geology page. "
                          "USERSPEC.bcf is not written."),
            std::string::npos)
      << site.log;
  EXPECT_TRUE(site.files.count("USERSPEC.bas"));
  EXPECT_FALSE(site.files.count("USERSPEC.bcf"));
  EXPECT_EQ(site.log.find("AQUINOX\" was not started"), std::string::npos) << site.log;
}

}  // namespace
