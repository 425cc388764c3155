/*
 * Applies marker texts to records holding the built-in defaults and checks which fields change.
 * In-memory cases go straight to ApplyValueFileText: a table pairs each text with its own check,
 * and a second test writes a marker for each stored field and compares the values read back. The
 * fixture puts real files in a temporary folder for what ApplyValueFileFrom adds, such as turning
 * CR LF into a line feed and ignoring an absent file. The last tests compare the example file with
 * the defaults and the value file's path with the module's directory.
 */
#include "project/record/value_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/system/module_path.h"
#include "project/record/project_text.h"
#include "project/record/record_field_table_test.h"
#include "testing/file_text.h"
#include "testing/temporary_folder.h"

namespace qev {
namespace {

// Each call starts from a fresh record, so no case sees values left by another.
ProjectRecord Applied(const std::string& text) {
  ProjectRecord record(BuiltInDefaultsOnly{});
  ApplyValueFileText(text, record);
  return record;
}

// Also proves copying: an entry not yet in use holds a PERLEN of 0.0, so 1.0 in a later period can
// only have come from the first.
void ExpectDefaultPeriod(const StressPeriod& p, const char* label) {
  EXPECT_EQ(p.PERLEN, 1.0) << label;
  EXPECT_EQ(p.NSTP, 1) << label;
  EXPECT_EQ(p.TSMULT, 1.0) << label;
}

TEST(ApplyValueFileText, FindingRules) {
  struct Case {
    const char* name;
    const char* text;
    // Rows look at different fields, so each brings its own check instead of an expected value.
    std::function<void(const ProjectRecord&)> check;
  } cases[] = {
      {"count and one entry", "@NPER@ = 3\n@PERLEN2@ 10.5\n",
       [](const ProjectRecord& r) {
         EXPECT_EQ(r.NPER, 3);
         // Markers number entries from 1 and the table from 0, so @PERLEN2@ lands in index 1.
         EXPECT_EQ(r.StressPeriods[1].PERLEN, 10.5);
         EXPECT_EQ(r.StressPeriods[1].NSTP, 1);  // the first entry's value
         ExpectDefaultPeriod(r.StressPeriods[0], "period 1");
         ExpectDefaultPeriod(r.StressPeriods[2], "period 3");
       }},
      {"count above the table", "@NPER@ 250\n",
       [](const ProjectRecord& r) {
         // The count is cut to the table size before any entry is copied or read, which keeps
         // index 99 the last one touched.
         EXPECT_EQ(r.NPER, 100);
         ExpectDefaultPeriod(r.StressPeriods[99], "period 100");
       }},
      {"huge count", "@NPER@ 99999999999999999\n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.NPER, 100); }},
      {"zero count reads no entries", "@NPER@ 0\n@PERLEN1@ 5\n",
       [](const ProjectRecord& r) {
         // With a count of 0 the entry loop never runs, so @PERLEN1@ is not even looked up.
         EXPECT_EQ(r.NPER, 0);
         EXPECT_EQ(r.StressPeriods[0].PERLEN, 1.0);
       }},
      {"negative count stays", "@NLAY@ -2\n@NAME1@ X\n",
       [](const ProjectRecord& r) {
         // Only the upper bound is enforced. The negative number is stored as it is, and both
         // entry loops end at once.
         EXPECT_EQ(r.NLAY, -2);
         EXPECT_EQ(r.GeologicUnits[0].NAME, "Top Aquifer");
       }},
      {"text after = and blanks", "@HEADING1@=  Regional model\n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.HEADING1, "Regional model"); }},
      {"text without a final line feed", "@HEADING1@=  Regional model",
       [](const ProjectRecord& r) { EXPECT_EQ(r.HEADING1, "Project title"); }},
      {"marker then line feed is empty text", "@HEADING1@\nnext line\n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.HEADING1, ""); }},
      {"trailing blanks kept, tab skipped", "@HEADING2@\t= \tTwo  words  \n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.HEADING2, "Two  words  "); }},
      {"first occurrence, even in a comment", "# set @PERLEN1@ 7 below\n@PERLEN1@ 9\n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.StressPeriods[0].PERLEN, 7.0); }},
      {"case-sensitive", "@nper@ 5\n@Nper@ 6\n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.NPER, 1); }},
      {"number on the next line", "@NPER@\n7\n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.NPER, 7); }},
      {"marker right after marker", "@NPER@@NLAY@ 4\n",
       [](const ProjectRecord& r) {
         // The scan for NPER begins at the second "@" and finds no number. NLAY is searched from
         // the start of the text again, so it still gets its 4.
         EXPECT_EQ(r.NPER, 1);
         EXPECT_EQ(r.NLAY, 4);
       }},
      {"entry number is whole", "@NPER@ 12\n@PERLEN12@ 5\n",
       [](const ProjectRecord& r) {
         // The closing "@" is part of the marker searched for, so "@PERLEN1@" does not match
         // inside "@PERLEN12@".
         EXPECT_EQ(r.StressPeriods[0].PERLEN, 1.0);
         EXPECT_EQ(r.StressPeriods[11].PERLEN, 5.0);
       }},
      {"entries beyond the count are not read", "@PERLEN2@ 5\n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.StressPeriods[1].PERLEN, 0.0); }},
      {"integer scan stops at the point", "@NPER@ 2.9\n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.NPER, 2); }},
      {"no number keeps the value", "@HNOFLO@ = none\n@ISS@=\n",
       [](const ProjectRecord& r) {
         EXPECT_EQ(r.HNOFLO, 999999.0);
         EXPECT_EQ(r.ISS, 1);
       }},
      {"reals in any notation", "@HNOFLO@=-1e3 @HDRY@ 0.25\n",
       [](const ProjectRecord& r) {
         // Markers need no line of their own: the first number ends at the blank, and the second
         // marker is found by its own search.
         EXPECT_EQ(r.HNOFLO, -1000.0);
         EXPECT_EQ(r.HDRY, 0.25);
       }},
      {"iprsip is an integer here", "@SIP_IPRSIP@ 12\n",
       [](const ProjectRecord& r) { EXPECT_EQ(r.SIP_IPRSIP, 12); }},
      {"new units are Inserted copies of the first", "@NLAY@ 5\n@NAME5@ Deep\n",
       [](const ProjectRecord& r) {
         ASSERT_EQ(r.NLAY, 5);
         for (int i = 0; i < 5; ++i) EXPECT_EQ(r.GeologicUnits[i].EditState, Inserted) << i;
         // Copying starts after the units already in use, so indexes 3 and 4 begin as the first
         // unit while index 2 keeps its own name. Only index 4 then finds a name marker.
         EXPECT_EQ(r.GeologicUnits[3].NAME, "Top Aquifer");
         EXPECT_EQ(r.GeologicUnits[3].NDIV, 1);
         EXPECT_EQ(r.GeologicUnits[4].NAME, "Deep");
         EXPECT_EQ(r.GeologicUnits[2].NAME, "Bottom Aquifer");
       }},
      {"new transport units", "@TRX_NSLAY@ 104\n",
       [](const ProjectRecord& r) {
         EXPECT_EQ(r.TRX_NSLAY, 100);
         EXPECT_EQ(r.TransportUnits[99].TRX_RF, 1.0);
       }},
      {"new particles copy the first", "@TRX_PNEWL1@ 0.5\n@TRX_NPTPND@ 3\n@TRX_PNEWC3@ 0.75\n",
       [](const ProjectRecord& r) {
         // The count takes effect first although its marker comes second in the text: fields are
         // applied in the order VisitStoredFields names them, not in text order.
         EXPECT_EQ(r.TRX_NPTPND, 3);
         EXPECT_EQ(r.ParticlePositions[0].TRX_PNEWL, 0.5);
         EXPECT_EQ(r.ParticlePositions[1].TRX_PNEWL, 0.0);  // copied before entry 1 was set
         EXPECT_EQ(r.ParticlePositions[2].TRX_PNEWC, 0.75);
       }},
      {"export choices have no marker", "@ExportBAS@ 0\n@RunTraxo@ 1\n@EditState1@ 2\n",
       [](const ProjectRecord& r) {
         EXPECT_EQ(r.ExportBAS, 1);
         EXPECT_EQ(r.RunTraxo, 0);
         // EditState is set from an entry's index, never from the text, so @EditState1@ has no
         // effect.
         EXPECT_EQ(r.GeologicUnits[0].EditState, Inserted);
       }},
      {"a lone @ and a marker at the very end", "@@ @NPER@",
       [](const ProjectRecord& r) { EXPECT_EQ(r.NPER, 1); }},
  };
  for (const auto& c : cases) {
    // The expectations inside the checks do not name their row; this trace adds it to their
    // failure messages.
    SCOPED_TRACE(c.name);
    c.check(Applied(c.text));
  }
}

TEST(ApplyValueFileText, EveryMarkerReachesItsField) {
  ProjectRecord expected(BuiltInDefaultsOnly{});
  test::AssignEveryField(expected);
  std::string text;
  for (const auto& step : test::StoredFieldSteps()) {
    // The line feed matters for text fields, which take no value unless one follows.
    text += "@" + step.name + "@ " + step.valueText(expected) + "\n";
  }
  const ProjectRecord applied = Applied(text);
  for (const auto& step : test::StoredFieldSteps()) {
    // Values are compared in their written form, so one loop serves fields of different types.
    EXPECT_EQ(step.valueText(applied), step.valueText(expected)) << step.name;
  }
}

class ValueFileOnDisk : public ::testing::Test {
 protected:
  // Written in binary, so the CR LF pairs in a test reach the disk unchanged.
  void Write(const std::string& bytes) { testing::WriteFile(path_, bytes); }
  // Must stay declared before path_, which is built from it; members are initialized in
  // declaration order.
  testing::TemporaryFolder folder_{"value_file_test"};
  std::filesystem::path path_ = folder_ / "AQUINOX.VAL";
};

TEST_F(ValueFileOnDisk, LineEndsAreReadAsText) {
  Write("@PRNAME@ Site A\r\n@HEADING2@ Second\r\n@NPER@ 2\r\n");
  ProjectRecord r(BuiltInDefaultsOnly{});
  ApplyValueFileFrom(path_.string(), r);
  // A text value runs up to the line feed, so a carriage return left in place would show up here
  // as part of the name.
  EXPECT_EQ(r.PRNAME, "Site A");
  EXPECT_EQ(r.HEADING2, "Second");
  EXPECT_EQ(r.NPER, 2);
}

TEST_F(ValueFileOnDisk, MissingFileKeepsTheDefaults) {
  ProjectRecord r(BuiltInDefaultsOnly{});
  ApplyValueFileFrom(path_.string(), r);
  // An empty path returns before any file is opened; the call above gets as far as a failed open.
  ApplyValueFileFrom("", r);
  EXPECT_EQ(r.NPER, 1);
  EXPECT_EQ(r.FileName, "USERSPEC");
}

// The example a site starts from states the built-in defaults, no more.
TEST(ValueFileExample, RestatesTheBuiltInDefaults) {
  const std::string example = std::string(QEV_SOURCE_DIR) + "/examples/AQUINOX.VAL";
  // ApplyValueFileFrom passes over a missing file silently, so its absence is reported here by
  // itself.
  ASSERT_TRUE(std::filesystem::exists(example));
  ProjectRecord r(BuiltInDefaultsOnly{});
  r.FileName = "CHANGED";
  ApplyValueFileFrom(example, r);
  const ProjectRecord defaults(BuiltInDefaultsOnly{});
  EXPECT_EQ(WriteProjectText(r), WriteProjectText(defaults));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.GeologicUnits[i].EditState, Inserted) << i;
}

TEST(ValueFilePath, LiesBesideTheModuleHoldingTheRecordCode) {
  const std::string path = ValueFilePath();
  // An unknown module directory gives an empty path, while the expression below would still yield
  // the bare file name.
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path, ModuleDirectory(reinterpret_cast<const void*>(&ValueFilePath)) + "AQUINOX.VAL");
}

}  // namespace
}  // namespace qev
