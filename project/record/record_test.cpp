/*
 * Checks what a project record holds after construction and after being copied. Most tests build
 * it with BuiltInDefaultsOnly, which keeps a value file on the machine from affecting them; one
 * compares that result with the default constructor's. The copy test covers table entries beyond
 * the counts and fields that the project text leaves out.
 */
#include "contract/project_record.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "project/record/project_text.h"
#include "project/record/value_file.h"

namespace qev {
namespace {

TEST(ProjectRecord, BuiltInDefaults) {
  const ProjectRecord r(BuiltInDefaultsOnly{});
  EXPECT_EQ(r.NPER, 1);
  EXPECT_EQ(r.StressPeriods[0].PERLEN, 1.0);
  EXPECT_EQ(r.StressPeriods[0].NSTP, 1);
  EXPECT_EQ(r.StressPeriods[0].TSMULT, 1.0);
  // Stops the test on a wrong count, before the loop compares units by name.
  ASSERT_EQ(r.NLAY, 3);
  const struct {
    const char* name;
    int32_t simul;
  } units[] = {{"Top Aquifer", 1}, {"Aquitard", 0}, {"Bottom Aquifer", 1}};
  for (int i = 0; i < 3; ++i) {
    const GeologicUnit& u = r.GeologicUnits[i];
    EXPECT_EQ(u.NAME, units[i].name);
    EXPECT_EQ(u.SIMUL, units[i].simul);
    EXPECT_EQ(u.AVEMETHOD, 0);
    EXPECT_EQ(u.LAYCON, 0);
    EXPECT_EQ(u.TRPY, 1.0);
    EXPECT_EQ(u.NDIV, 1);
    EXPECT_EQ(u.EditState, Inserted);
  }
  // The constructor fills the transport units by looping to NLAY, so this separate count has to
  // agree with it for those entries to be the ones in use.
  EXPECT_EQ(r.TRX_NSLAY, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(r.TransportUnits[i].TRX_RF, 1.0);
    EXPECT_EQ(r.TransportUnits[i].TRX_ALONG, 0.0);
  }
  EXPECT_EQ(r.FileName, "USERSPEC");
  EXPECT_EQ(r.HEADING1, "Project title");
  EXPECT_EQ(r.OPTION, "FREE");
  EXPECT_EQ(r.Transport, -1);
  EXPECT_EQ(r.TRX_CNOFLO, -999.9);
  EXPECT_EQ(r.ExportOBS, 1);
  EXPECT_EQ(r.RunTraxo, 0);
}

TEST(ProjectRecord, EntriesTheConstructorLeavesAreZeroed) {
  const ProjectRecord r(BuiltInDefaultsOnly{});
  EXPECT_EQ(r.StressPeriods[1].PERLEN, 0.0);
  EXPECT_EQ(r.StressPeriods[99].NSTP, 0);
  EXPECT_EQ(r.GeologicUnits[3].NAME, "");
  EXPECT_EQ(r.GeologicUnits[99].TRPY, 0.0);
  EXPECT_EQ(r.GeologicUnits[99].EditState, Kept);
  EXPECT_EQ(r.ParticlePositions[0].TRX_PNEWL, 0.0);
  EXPECT_EQ(r.TransportUnits[3].TRX_RF, 0.0);
}

TEST(ProjectRecord, ConstructionWithoutAValueFileGivesTheBuiltInDefaults) {
  // The default constructor applies the value file, so with one present a difference would be
  // legitimate and the test says nothing.
  if (std::filesystem::exists(ValueFilePath()))
    GTEST_SKIP() << "a value file lies beside the tests";
  // Comparing texts covers the stored fields and the entries within the counts. EditState and the
  // Export fields are not part of the text.
  EXPECT_EQ(WriteProjectText(ProjectRecord()),
            WriteProjectText(ProjectRecord(BuiltInDefaultsOnly{})));
}

TEST(ProjectRecord, AssigningACopyBackRestoresEveryEntry) {
  ProjectRecord original(BuiltInDefaultsOnly{});
  original.StressPeriods[99] = {7.5, 3, 1.2};  // beyond the count
  original.GeologicUnits[1].EditState = Deleted;
  original.GeologicUnits[42].NAME = "kept while unused";
  original.ParticlePositions[10].TRX_PNEWC = 0.25;
  original.TransportUnits[50].TRX_CINFL = 3.0;
  original.ExportSOL = 0;
  const ProjectRecord copy = original;

  // Undoes each change made to the original above, so a member that assignment failed to copy
  // would keep its edited value and fail a check below.
  ProjectRecord edited = original;
  edited.StressPeriods[99] = {};
  edited.GeologicUnits[1].EditState = Kept;
  edited.GeologicUnits[42].NAME.clear();
  edited.ParticlePositions[10] = {};
  edited.TransportUnits[50] = {};
  edited.ExportSOL = 1;
  // A different count at the time of assignment shows that restoring entries does not depend on
  // how many are in use.
  edited.NLAY = 7;
  edited = copy;

  EXPECT_EQ(edited.StressPeriods[99].PERLEN, 7.5);
  EXPECT_EQ(edited.StressPeriods[99].NSTP, 3);
  EXPECT_EQ(edited.GeologicUnits[1].EditState, Deleted);
  EXPECT_EQ(edited.GeologicUnits[42].NAME, "kept while unused");
  EXPECT_EQ(edited.ParticlePositions[10].TRX_PNEWC, 0.25);
  EXPECT_EQ(edited.TransportUnits[50].TRX_CINFL, 3.0);
  EXPECT_EQ(edited.ExportSOL, 0);
  EXPECT_EQ(edited.NLAY, 3);
}

}  // namespace
}  // namespace qev
