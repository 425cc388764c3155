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
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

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

struct Export {
  std::map<std::string, std::string> files;  // by name, as written
  std::string log;
};

// The plug-in with its skeleton, and a fresh folder for each export.
struct Session {
  fs::path plugins, out;
};

Session NewSession() {
  static TemporaryFolder folder("model_files");
  static int serial = 0;
  const fs::path plugins = folder.path() / "plugins";
  if (!fs::exists(plugins)) {
    fs::create_directories(plugins);
    for (const char* name : {"aquinox.so", "AQUINOX.MET"})
      fs::copy_file(fs::path(QEV_BUILD_DIR) / "plugins" / name, plugins / name);
  }
  const fs::path out = folder.path() / ("out" + std::to_string(++serial));
  fs::create_directories(out);
  return {plugins, out};
}

// Runs the script and reads what it exported, holding every export to the
// models' reading rules as it is made.
Export RunSession(const Session& session, const std::string& script) {
  Export result;
  result.log = qev::testing::RunHost(session.plugins, script).output;
  for (const auto& entry : fs::directory_iterator(session.out))
    if (entry.is_regular_file())
      result.files[entry.path().filename().string()] = ReadFile(entry.path());
  EXPECT_EQ(Describe(CheckModelFiles(result.files)), "") << session.out;
  return result;
}

Export RunExport(int lowerDivisions, bool rivers, bool more = false,
                 const std::string& edits = "") {
  const Session session = NewSession();
  return RunSession(session, SiteScript(lowerDivisions, rivers, session.out, more, edits));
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
  return Numbers(Lines(text).at(3));
}

// ---- the tests ----

TEST(ModelFiles, MatchTheGoldenFilesByteForByte) {
  const Export& site = Divided(2);
  ASSERT_FALSE(site.files.empty()) << site.log;
  const fs::path golden = fs::path(QEV_SOURCE_DIR) / "testing" / "data" / "model_files";
  if (std::getenv("QEV_UPDATE_GOLDEN") != nullptr) {
    fs::remove_all(golden);
    fs::create_directories(golden);
    for (const auto& [name, text] : site.files) qev::testing::WriteFile(golden / name, text);
  }
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(golden))
    kept.push_back(entry.path().filename().string());
  std::vector<std::string> written;
  for (const auto& [name, text] : site.files) written.push_back(name);
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(written, kept);
  for (const auto& [name, text] : site.files)
    EXPECT_EQ(text, ReadFile(golden / name)) << name << " differs from " << (golden / name);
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

// The concentrations of a list of cells in the source file: per period the
// recharge array (CONSTANT here), then the well cells.
std::vector<std::vector<Cell>> WellSources(const std::string& text, int periods) {
  const std::vector<std::string> lines = Lines(text);
  std::vector<std::vector<Cell>> out;
  std::size_t at = 0;
  for (int p = 0; p < periods; ++p) {
    EXPECT_EQ(lines.at(at++).rfind("CONSTANT ", 0), 0u);
    std::vector<Cell> cells;
    const int count = static_cast<int>(Numbers(lines.at(at++)).at(0));
    for (int i = 0; i < count; ++i) {
      cells.push_back(ReadCell(lines.at(at++)));
    }
    out.push_back(cells);
    for (int lists = 0; lists < 2; ++lists)
      at += 1 + static_cast<std::size_t>(Numbers(lines.at(at)).at(0));
  }
  return out;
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
  const auto sources = WellSources(site.files.at("USERSPEC.src"), 2);
  for (const auto& [period, first, second] : {std::tuple{0, -400.0, -100.0}, {1, -800.0, -200.0}}) {
    const auto& cells = wells.periods[static_cast<std::size_t>(period)];
    ASSERT_EQ(cells.size(), 3u);
    std::vector<std::pair<int, double>> rates;
    double sum = 0.0;
    for (const Cell& c : cells) {
      EXPECT_EQ(c.row, 3);
      EXPECT_EQ(c.column, 4);
      rates.emplace_back(c.layer, c.values.at(0));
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
    // The transport sources list the same cells, each well its own concentration.
    const auto& listed = sources[static_cast<std::size_t>(period)];
    ASSERT_EQ(listed.size(), cells.size());
    std::vector<double> concentrations;
    for (const Cell& c : listed) concentrations.push_back(c.values.at(0));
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
  // The transport sources list no river cells.
  const std::vector<std::string> sources = Lines(site.files.at("USERSPEC.src"));
  EXPECT_NE(std::find(sources.begin(), sources.end(), "0"), sources.end());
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
