#include "project/export/export_markers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "project/record/record_field_table_test.h"

namespace qev {
namespace {

std::string Composed(std::string text, const ProjectRecord& record, int32_t runChoice = 0,
                     GridSize grid = {40, 50}) {
  ReplaceMarkers(text, record, {runChoice, [grid] { return grid; }});
  return text;
}

ProjectRecord Defaults() {
  return ProjectRecord{BuiltInDefaultsOnly{}};
}

TEST(ExportMarkers, DefaultRecordWithRunChoiceZero) {
  const ProjectRecord record = Defaults();
  const struct {
    const char* marker;
    const char* value;
  } cases[] = {
      {"@RunAQUINOX@", "1"},      {"@Solver@", "3"},          {"@Transport@", "0"},
      {"@HNOFLO@", "999999"},     {"@HDRY@", "-999999"},      {"@SOR_ACCL@", "1.67"},
      {"@TRX_ISLAY2@", "3"},      {"@TRX_ISROW2@", "40"},     {"@TRX_ISCOL2@", "50"},
      {"@FileName@", "USERSPEC"}, {"@OPTION@", "FREE"},       {"@PCG_RCLOSE@", "1000"},
      {"@TRX_EPSSLV@", "0.0001"}, {"@TRX_CNOFLO@", "-999.9"}, {"@RunTraxo@", "0"},
      {"@ExportBAS@", "1"},       {"@HEADING2@", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Composed(c.marker, record), c.value) << c.marker;
  EXPECT_EQ(Composed("@RunAQUINOX@", record, 1), "0");
}

TEST(ExportMarkers, SolverAndTransportBecomeTheModelsNumbers) {
  ProjectRecord record = Defaults();
  // Record codes SIP 0, PCG 1, DE4 2, SOR 3; the models' SOR 1, SIP 2, PCG 3, DE4 4.
  const char* expected[] = {"2", "3", "4", "1"};
  for (int32_t solver = 0; solver < 4; ++solver) {
    record.Solver = solver;
    EXPECT_EQ(Composed("@Solver@", record), expected[solver]) << solver;
  }
  for (int32_t transport : {-1, 0, 1}) {
    record.Transport = transport;
    EXPECT_EQ(Composed("@Transport@", record), std::to_string(transport + 1));
  }
}

TEST(ExportMarkers, SubgridEndsAreCutToTheGrid) {
  ProjectRecord record = Defaults();
  const struct {
    int32_t stored;
    const char* value;
  } cases[] = {{-1, "40"}, {50, "40"}, {41, "40"}, {40, "40"}, {20, "20"}};
  for (const auto& c : cases) {
    record.TRX_ISROW2 = c.stored;
    record.TRX_ISCOL2 = c.stored;
    record.TRX_ISLAY2 = c.stored;
    EXPECT_EQ(Composed("@TRX_ISROW2@", record, 0, {40, 50}), c.value) << c.stored;
    EXPECT_EQ(Composed("@TRX_ISCOL2@", record, 0, {50, 40}), c.value) << c.stored;
    // Units are not cut, only -1 stands for the last one.
    EXPECT_EQ(Composed("@TRX_ISLAY2@", record), c.stored == -1 ? "3" : std::to_string(c.stored));
  }
  // A grid the host could not count gives 0 for every end that refers to it.
  record.TRX_ISROW2 = 20;
  EXPECT_EQ(Composed("@TRX_ISROW2@ @TRX_ISROW1@", record, 0, {0, 0}), "0 1");
}

TEST(ExportMarkers, TheGridIsCountedOnceBeforeTheSubgridMarkers) {
  ProjectRecord record = Defaults();
  int calls = 0;
  std::string text = "@TRX_ISROW2@ @TRX_ISCOL2@ @TRX_ISROW2@";
  ReplaceMarkers(text, record, {0, [&calls] {
                                  ++calls;
                                  return GridSize{7, 9};
                                }});
  EXPECT_EQ(text, "7 9 7");
  EXPECT_EQ(calls, 1);
}

// No character of a text field changes what the template does: markers in
// a value stay as they are, and what the template language would read
// (braces, quotes, blanks at the ends) goes in as its escape.
TEST(ExportMarkers, TextFieldsGoInLiterally) {
  struct Case {
    std::string value;
    const char* composed;
  };
  const Case cases[] = {
      {"<@PRNAME@>", "<@PRNAME@>|<@PRNAME@>"},
      {"@HDRY@", "@HDRY@|@HDRY@"},
      {"Scenario {A}", "Scenario {%7B}A{%7D}|Scenario {%7B}A{%7D}"},
      {"x\" \"--evil", "x{%22} {%22}--evil|x{%22} {%22}--evil"},
      {" padded\t", "{%20}padded{%09}|{%20}padded{%09}"},
      {"{%41}", "{%7B}%41{%7D}|{%7B}%41{%7D}"},
  };
  for (const Case& c : cases) {
    ProjectRecord record = Defaults();
    record.PRNAME = c.value;
    EXPECT_EQ(Composed("@PRNAME@|@PRNAME@", record), c.composed) << c.value;
  }
  // The skeleton's own markers are still replaced in the table's order.
  ProjectRecord record = Defaults();
  record.PRDESC = "@PRNAME@";
  EXPECT_EQ(Composed("@PRDESC@ @HDRY@", record), "@PRNAME@ -999999");
}

TEST(ExportMarkers, TextWithoutMarkersIsLeftAsItIs) {
  const std::string text = "File: a.dat\nText: @ @@ @NOTAMARKER@ @PRNAME\n\xff\n";
  EXPECT_EQ(Composed(text, Defaults()), text);
  EXPECT_EQ(Composed("", Defaults()), "");
}

TEST(ExportMarkers, EveryMarkerShowsTheStoredFieldOfItsName) {
  // Each stored field gets a value of its own; a marker mapped to the wrong
  // field shows another field's value.
  ProjectRecord record = Defaults();
  std::map<std::string, const test::FieldStep*> steps;
  int k = 0;
  for (const auto& step : test::StoredFieldSteps()) {
    step.assign(record, ++k);
    steps["@" + step.name + "@"] = &step;
  }
  std::set<std::string> seen;
  int compared = 0;
  for (const ExportMarker& marker : kExportMarkers) {
    EXPECT_TRUE(seen.insert(marker.marker).second) << marker.marker << " twice";
    const auto step = steps.find(marker.marker);
    if (marker.rule != MarkerRule::Field || step == steps.end()) continue;
    std::string expected = step->second->valueText(record);
    if (std::holds_alternative<double ProjectRecord::*>(marker.field)) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%lg", std::stod(expected));
      expected = buffer;
    }
    EXPECT_EQ(MarkerValue(marker, record, 0, {}), expected) << marker.marker;
    ++compared;
  }
  // All but the six exceptions and the thirteen export choices, which are not stored.
  EXPECT_EQ(compared, 132 - 6 - 13);
}

}  // namespace
}  // namespace qev
