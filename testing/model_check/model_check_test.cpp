// The model-file checker on a small hand-written model: the files pass as
// they are, and each fault a model would stop on or misread is found at its
// line.
#include "testing/model_check/model_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/file_text.h"

namespace {

using qev::model_check::CheckModelFiles;
using qev::model_check::Describe;
using qev::model_check::ModelFiles;

// Two layers (the lower one confined) of 2 x 3 blocks, one steady period.
ModelFiles SmallModel() {
  return {
      {"M.nam",
       "LIST 6 M.lst\nBAS 1 M.bas\nBCF 11 M.bcf\nOC 22 M.oc\nWEL 12 M.wel\n"
       "RCH 18 M.rch\nPCG 19 M.pcg\n"},
      {"M.bas",
       "Title\n\n2 2 3 1 4\n\n0 0\nINTERNAL 1 (FREE) -1\n1 1 1\n-1 1 0\nCONSTANT 1\n"
       "999999\nCONSTANT 98\nINTERNAL 1.0 (FREE) -1\n98 97.5 97\n96 95.25 95\n"
       "10 1 1\n"},
      {"M.bcf",
       "1 0 -999999 0 0.5 1 1\n1 0\nINTERNAL 1.0 (FREE) -1\n1\n1\n"
       "INTERNAL 1.0 (FREE) -1\n100\n100\n100\nINTERNAL 1.0 (FREE) -1\n100\n100\n"
       "CONSTANT 10\nCONSTANT 60\nCONSTANT 0.1\nCONSTANT 3000\n"},
      {"M.oc", "HEAD PRINT FORMAT 0\nPERIOD 1 STEP 1\nPRINT HEAD\n"},
      {"M.wel", "1 0\n1\n2 1 3 -400\n"},
      {"M.rch", "1 0\n1 -1\nCONSTANT 0.001\n"},
      {"M.pcg",
       "        20        30         1\n"
       "      0.01      1000         1         2         1         1         1\n"},
  };
}

TEST(ModelCheck, TheSmallModelPasses) {
  EXPECT_EQ(Describe(CheckModelFiles(SmallModel())), "");
}

// Each fault, put into one file of the small model, and the problem the
// checker reports for it.
struct Fault {
  const char* file;
  const char* from;
  const char* to;
  const char* problem;
};

TEST(ModelCheck, FindsEachFaultAtItsLine) {
  const Fault faults[] = {
      // Numbers of more than 20 characters stop the model's conversion.
      {"M.bcf", "CONSTANT 0.1\n", "CONSTANT 0.00030000000000000003\n",
       "M.bcf line 15: the vertical leakance below layer 1 control record: "
       "\"0.00030000000000000003\" has 22 characters; the model converts at most 20"},
      {"M.bas", "98 97.5 97\n", "98 97.5 97.000000000000000001\n",
       "M.bas line 13: the starting heads of layer 2: \"97.000000000000000001\" has 21 characters"},
      {"M.wel", "2 1 3 -400", "2 1 3 -400.00000000000000001", "M.wel line 3: a cell of period 1"},
      {"M.oc", "PRINT HEAD", "PRINT HEADANDDRAWDOWNANDBUDGET", "M.oc line 3: an instruction"},
      // Read in fixed columns, free-format values run into each other.
      {"M.pcg", "        20        30         1", "20 30 1",
       "M.pcg line 1: MXITER ITER1 NPCOND, columns 1-10: \"20 30 1\" is not one value "
       "right-aligned in its 10 columns"},
      {"M.pcg", "      0.01", "0.01      ",
       "M.pcg line 2: HCLOSE RCLOSE RELAX NBPOL IPRPCG "
       "MUTPCG DAMP, columns 1-10: \"0.01      \" is not one value right-aligned"},
      {"M.pcg", "      0.01", "0.00000001", ""},
      {"M.pcg", "      0.01", "   0.01   1000", "74 columns where 7 fields of 10 end at column 70"},
      // Unconfined only in the top layer.
      {"M.bcf", "1 0\n", "1 1\n",
       "M.bcf line 2: layer 2 has type 1 (unconfined), which the model takes only in layer 1"},
      // Structure: missing values, a short array, a cell off the grid.
      {"M.bas", "10 1 1\n", "10 1\n",
       "M.bas line 15: PERLEN NSTP TSMULT of period 1: 2 values "
       "where 3 belong"},
      {"M.bas", "96 95.25 95\n", "96 95.25\n",
       "M.bas line 14: the starting heads of layer 2: "
       "2 values on a row of 3"},
      {"M.bas", "-1 1 0\n", "-1 1.5 0\n", "\"1.5\" is not an integer"},
      {"M.bcf", "CONSTANT 60\n", "CONST 60\n", "is neither CONSTANT v nor INTERNAL f (FREE) p"},
      {"M.wel", "2 1 3 -400", "3 1 3 -400", "cell (3, 1, 3) lies outside the model's 2 layers"},
      {"M.rch", "CONSTANT 0.001\n", "",
       "M.rch line 2: the file ends where the recharge of "
       "period 1 control record should follow"},
  };
  for (const Fault& fault : faults) {
    ModelFiles files = SmallModel();
    std::string& text = files.at(fault.file);
    const std::size_t at = text.find(fault.from);
    ASSERT_NE(at, std::string::npos) << fault.from;
    text.replace(at, std::string(fault.from).size(), fault.to);
    const std::string problems = Describe(CheckModelFiles(files));
    if (std::string(fault.problem).empty()) {
      EXPECT_EQ(problems, "") << fault.to;
    } else {
      EXPECT_NE(problems.find(fault.problem), std::string::npos) << fault.to << " gives\n"
                                                                 << problems;
    }
  }
}

// The golden exports of testing/data/model_files*/, as the models read them.
TEST(ModelCheck, TheGoldenModelFilesPass) {
  for (const char* folder :
       {"model_files", "model_files_transport", "model_files_2000", "model_files_transport_2000"}) {
    ModelFiles files;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(QEV_SOURCE_DIR) / "testing" / "data" / folder))
      files[entry.path().filename().string()] = qev::testing::ReadFile(entry.path());
    ASSERT_TRUE(files.count("USERSPEC.nam")) << folder;
    EXPECT_EQ(Describe(CheckModelFiles(files)), "") << folder;
  }
}

TEST(ModelCheck, AFileListedButNotExportedIsSkipped) {
  ModelFiles files = SmallModel();
  files.erase("M.wel");
  EXPECT_EQ(Describe(CheckModelFiles(files)), "");
}

}  // namespace
