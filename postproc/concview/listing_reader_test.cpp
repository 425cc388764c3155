/*
 * Checks kind detection, header parsing, cataloguing and value reading on small listings written
 * to temporary files. Two helpers build header lines, and the tests put values after them, sized
 * for a shared nine-cell window that is passed directly, so no host takes part. Most reading tests
 * first list the file and then read data sets by their index in file order.
 */
#include "postproc/concview/listing_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/temporary_folder.h"

namespace qev::concview {
namespace {

using testing::TemporaryFile;

// The arguments follow the order of the header line, not that of the data set name, which puts the
// stress period before the step. The time is passed as text so that a test chooses its exact
// notation.
std::string ConcentrationHeader(int layer, int m, int step, int period, const char* time) {
  char line[200];
  std::snprintf(line, sizeof line,
                "CONCENTRATION FOR SOLUTE IN AQUIFER LAYER %5d , MOVE %5d , STEP %5d , PERIOD "
                "%5d , TIME= %s\n",
                layer, m, step, period, time);
  return line;
}

// Pads the direction to seven characters, so COLUMN is followed by an extra blank while COLUMNS
// fills the field. The time is the same in every header.
std::string VelocityHeader(const char* direction, int layer, int step, int period) {
  char line[200];
  std::snprintf(line, sizeof line,
                "VEL. IN %-7s DIRECTION AT CELL-FACES OF LAYER %5d , STEP %5d , PERIOD %5d , "
                "TIME=  0.1000000E+03\n",
                direction, layer, step, period);
  return line;
}

// A 10 × 8 grid whose transport subgrid is columns 3-5 and rows 2-4.
const GridWindow kSubgrid = MakeGridWindow(10, 3, 5, 8, 2, 4);
// Three rows of three, as many values as the window has cells: columns 3-5 by rows 2-4.
const std::string kNineValues = " 1 2 3\n 4 5 6\n 7 8 9\n";

std::string Name(const ListingReader& reader, int i, ListingKind kind) {
  char name[100];
  reader.DataSetName(i, name, sizeof name, kind);
  return name;
}

TEST(ConcentrationListingReader, KindComesFromTheFirstWordCutToFourCharacters) {
  struct Case {
    const char* firstLine;
    int32_t kind;
  };
  // Leading blanks are skipped and case matters. VELOCITY is cut to VELO, which differs from
  // "VEL.", and the blank in "CON CENTRATION" ends the first word after three letters.
  const Case cases[] = {
      {"CONCENTRATION FOR SOLUTE\n", Concentration},
      {"  CONC\n", Concentration},
      {"VEL. IN COLUMN DIRECTION\n", Velocity},
      {"VELOCITY IN COLUMN DIRECTION\n", kUnknownKind},
      {"CON CENTRATION\n", kUnknownKind},
      {"conc\n", kUnknownKind},
      {"\n", kUnknownKind},
      {"", kUnknownKind},
  };
  for (const Case& c : cases) {
    TemporaryFile file(c.firstLine);
    EXPECT_EQ(DetectKindOfFile(file.path()), c.kind) << c.firstLine;
  }
  EXPECT_EQ(DetectKindOfFile("/nonexistent/PLUME.CNA"), kUnknownKind);
}

TEST(ConcentrationListingReader, ASubgridDataSetHoldsTheWindowsValues) {
  ASSERT_EQ(kSubgrid.NodeCount(), 9);
  // The second data set has its nine values on one line, the first on three: the window sets the
  // count, not the line layout.
  TemporaryFile file(ConcentrationHeader(1, 12, 3, 2, "0.1000E+03") + kNineValues +
                     ConcentrationHeader(2, 13, 4, 2, "0.2000E+03") +
                     " 11 12 13 14 15 16 17 18 19\n");
  ListingReader reader;
  reader.ListDataSets(file.path(), Concentration, kSubgrid);
  ASSERT_EQ(reader.Count(), 2);
  EXPECT_EQ(Name(reader, 0, Concentration), "Layer:1 SP:2 S:3 M:12 Type:CONCENTRATION");
  EXPECT_EQ(Name(reader, 1, Concentration), "Layer:2 SP:2 S:4 M:13 Type:CONCENTRATION");
  EXPECT_EQ(reader.Catalogue().At(1)->time, 200.0);
  // Starting from 99.0 makes any element the read fails to write show up in the comparison.
  std::vector<double> values(9, 99.0);
  EXPECT_EQ(reader.ReadDataSet(file.path(), 1, values, Concentration, kSubgrid), 9);
  EXPECT_EQ(values, (std::vector<double>{11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST(ConcentrationListingReader, AHeaderWithoutItsTimeIsPassedOver) {
  // Nothing follows "TIME=", so the last field cannot convert and the whole header is refused,
  // although all fields before it are valid.
  const std::string eighteen =
      "CONCENTRATION FOR SOLUTE IN AQUIFER LAYER 1 , MOVE 1 , STEP 1 , PERIOD 1 , TIME=\n";
  DataSetHeader header;
  EXPECT_FALSE(ParseHeader(Concentration, eighteen.c_str(), header));
  EXPECT_TRUE(ParseHeader(Concentration, ConcentrationHeader(1, 1, 1, 1, "0.5").c_str(), header));
  EXPECT_EQ(header.time, 0.5);
  // A velocity header is no concentration header, and the other way round.
  EXPECT_FALSE(ParseHeader(Concentration, VelocityHeader("ROW", 1, 1, 1).c_str(), header));
  EXPECT_FALSE(ParseHeader(Velocity, ConcentrationHeader(1, 1, 1, 1, "0.5").c_str(), header));
}

TEST(VelocityListingReader, ColumnVelocitiesAreNegatedAndOthersKept) {
  // The three data sets differ only in the direction word, so any difference in the values read
  // comes from the sign rule.
  TemporaryFile file(VelocityHeader("COLUMN", 1, 2, 3) + kNineValues +
                     VelocityHeader("ROW", 1, 2, 3) + kNineValues +
                     VelocityHeader("COLUMNS", 1, 2, 3) + kNineValues);
  ListingReader reader;
  reader.ListDataSets(file.path(), Velocity, kSubgrid);
  ASSERT_EQ(reader.Count(), 3);
  EXPECT_EQ(Name(reader, 0, Velocity), "Layer:1 SP:3 S:2 Direction:COLUMN");
  EXPECT_EQ(Name(reader, 1, Velocity), "Layer:1 SP:3 S:2 Direction:ROW");
  EXPECT_EQ(reader.Catalogue().At(0)->M, 0) << "velocity headers carry no M";
  const std::vector<double> plain{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<double> negated{-1, -2, -3, -4, -5, -6, -7, -8, -9};
  std::vector<double> values(9);
  reader.ReadDataSet(file.path(), 0, values, Velocity, kSubgrid);
  EXPECT_EQ(values, negated);
  reader.ReadDataSet(file.path(), 1, values, Velocity, kSubgrid);
  EXPECT_EQ(values, plain);
  reader.ReadDataSet(file.path(), 2, values, Velocity, kSubgrid);
  EXPECT_EQ(values, plain) << "only the exact word COLUMN";
  // The array still holds the values of the previous read, so this also shows that a read that
  // finds no data set clears it.
  reader.ReadDataSet(file.path(), 0, values, Concentration, kSubgrid);
  EXPECT_EQ(values, (std::vector<double>(9, 0.0))) << "no concentration header in the file";
}

TEST(VelocityListingReader, AShortDataSetLeavesZerosNotOldValues) {
  // Supplies three of the nine values the window asks for, then the file ends.
  TemporaryFile file(VelocityHeader("ROW", 1, 1, 1) + " 1 2 3\n");
  ListingReader reader;
  std::vector<double> values(9, 99.0);
  // No listing came before this read, so it has to work with an empty catalogue. The result 3
  // counts the values found, not the size of the array.
  EXPECT_EQ(reader.ReadDataSet(file.path(), 0, values, Velocity, kSubgrid), 3);
  EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace qev::concview
