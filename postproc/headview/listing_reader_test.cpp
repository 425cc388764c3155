/*
 * Checks the head listing reader against small listings written to temporary files. `Header`
 * builds header lines and `Name` fetches a catalogue name; most tests list the file first and then
 * compare count, names or values. Cataloguing and reading are checked separately, since a data set
 * can be missing from the count and still give values. Arrays prefilled with 99.0 show whether the
 * reader clears what it does not fill.
 */
#include "postproc/headview/listing_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/temporary_folder.h"

namespace qev::headview {
namespace {

using testing::TemporaryFile;

// Header fields: time step, stress period, period time, total time, text,
// columns, rows, layer.
std::string Header(int step, int period, const char* text, int columns, int rows, int layer) {
  char line[200];
  // The columns are as wide as in a fixed-format listing: 12 + 15 + 15 + 18 + 18 characters and
  // the line end make 79, well within the buffer.
  std::snprintf(line, sizeof line, "%6d%6d  0.1000000E+03  0.2000000E+03 %17s%6d%6d%6d\n", step,
                period, text, columns, rows, layer);
  return line;
}

const std::string kTwoDataSets = Header(1, 1, "HEAD", 2, 2, 1) +
                                 " 0.1000000E+01 0.2000000E+01\n 0.3000000E+01 0.4000000E+01\n" +
                                 Header(1, 2, "DRAWDOWN", 2, 2, 3) +
                                 " 0.5000000E+01 0.6000000E+01\n 0.7000000E+01 0.8000000E+01\n";

std::string Name(const ListingReader& reader, int i) {
  char name[kDataSetNameSize];
  reader.DataSetName(i, name, sizeof name);
  return name;
}

TEST(HeadListingReader, ListsDataSetsInFileOrderWithTheirNamesAndCounts) {
  TemporaryFile file(kTwoDataSets);
  ListingReader reader;
  reader.ListDataSets(file.path());
  ASSERT_EQ(reader.Count(), 2);
  EXPECT_EQ(Name(reader, 0), "Layer:1 SP:1 S:1 Type:HEAD");
  EXPECT_EQ(Name(reader, 1), "Layer:3 SP:2 S:1 Type:DRAWDOWN");
  // Index 2 is one past the end and gives an empty name.
  EXPECT_EQ(Name(reader, 2), "");
  EXPECT_EQ(reader.ColumnCount(1), 2);
  EXPECT_EQ(reader.RowCount(1), 2);
  EXPECT_EQ(reader.ColumnCount(5), 0);
  const DataSetHeader& h = *reader.Catalogue().At(0);
  EXPECT_EQ(h.periodTime, 100.0);
  EXPECT_EQ(h.totalTime, 200.0);
}

TEST(HeadListingReader, ADataSetEndingTheFileWithoutALineEndIsNotCounted) {
  // The last value ends the file, whether it is short or as long as the
  // 27-character cap.
  const std::string lastValues[] = {" 0.8000000E+01", " 0.8" + std::string(22, '0') + "E1"};
  // Cuts 15 characters: the last value with its leading space is 14 long, and the line end is one
  // more.
  const std::string kept = kTwoDataSets.substr(0, kTwoDataSets.size() - 15);
  for (const std::string& last : lastValues) {
    SCOPED_TRACE(last);
    const std::string text = kept + last;
    TemporaryFile file(text);
    ListingReader reader;
    reader.ListDataSets(file.path());
    EXPECT_EQ(reader.Count(), 1);
    // The values are there all the same.
    std::vector<double> values(4);
    // Index 1 is outside the catalogue of one entry, yet the data set is found in the file and
    // read in full.
    EXPECT_EQ(reader.ReadDataSet(file.path(), 1, values), 4);
    EXPECT_EQ(values, (std::vector<double>{5, 6, 7, 8}));
  }
}

TEST(HeadListingReader, TheLastCatalogueIndexGetsOnlyItsOwnValues) {
  // Three values in one column, one to a line, differ in shape from the 2 by 2 sets before them,
  // so values taken from a neighbour would show.
  TemporaryFile file(kTwoDataSets + Header(2, 2, "HEAD", 1, 3, 1) + " 9\n 10\n 11\n");
  ListingReader reader;
  reader.ListDataSets(file.path());
  ASSERT_EQ(reader.Count(), 3);
  std::vector<double> values(3, 99.0);
  EXPECT_EQ(reader.ReadDataSet(file.path(), reader.Count() - 1, values), 3);
  EXPECT_EQ(values, (std::vector<double>{9, 10, 11}));
  // Index 3 equals the count, so there is no such data set.
  EXPECT_EQ(reader.ReadDataSet(file.path(), 3, values), -1);
}

TEST(HeadListingReader, HeaderRecognitionFollowsTheScanFormat) {
  struct Case {
    std::string line;
    bool header;
  };
  // Field widths decide these cases as much as spaces do. In the last one `%6ld` takes 123456 and
  // `%5ld` takes 7, so every later field moves up by one: 2.0 becomes the text and HEAD fails as
  // the column count.
  const Case cases[] = {
      {Header(1, 1, "HEAD", 3, 4, 2), true},
      {"     1     1  1.0  2.0  HEAD  3  4  2  ninth field\n", true},
      {"1 1 1.0 2.0 HEAD 3 4\n", false},  // seven fields
      // An over-long text: 18 characters, the rest taken as the column count.
      {"1 1 1.0 2.0 ABCDEFGHIJKLMNOPQRSTU 3 4 2\n", false},
      {"1 1 1.0 2.0 ABCDEFGHIJKLMNOPQR12 3 4\n", true},
      {"  HEAD 1 1 1.0 2.0 HEAD 3 4 2\n", false},
      {"1234567 1 1.0 2.0 HEAD 3 4 2\n", false},  // the 7th digit feeds the 2nd field
  };
  for (const Case& c : cases) {
    DataSetHeader header;
    EXPECT_EQ(ParseHeader(c.line.c_str(), header), c.header) << c.line;
  }
  // Shows where the split text goes: 18 characters stay as the text, and the 12 behind them
  // becomes the column count, which moves 3 to the rows and 4 to the layer.
  DataSetHeader header;
  ASSERT_TRUE(ParseHeader("1 1 1.0 2.0 ABCDEFGHIJKLMNOPQR12 3 4\n", header));
  EXPECT_STREQ(header.text, "ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(header.columnCount, 12);
  EXPECT_EQ(header.rowCount, 3);
  EXPECT_EQ(header.layer, 4);
}

TEST(HeadListingReader, ADExponentEndsTheScanAfterItsMantissa) {
  // The scan takes 1.5 and stops at the D. The first data set is then incomplete, and the whole
  // one after it is not counted either.
  const std::string text = Header(1, 1, "HEAD", 2, 2, 1) + " 1.5D+02 2.0 3.0 4.0\n" +
                           Header(1, 2, "HEAD", 1, 1, 1) + " 5.0\n";
  TemporaryFile file(text);
  ListingReader reader;
  reader.ListDataSets(file.path());
  EXPECT_EQ(reader.Count(), 0);
  std::vector<double> values(4, 99.0);
  EXPECT_EQ(reader.ReadDataSet(file.path(), 0, values), 1);
  EXPECT_EQ(values, (std::vector<double>{1.5, 0, 0, 0})) << "the rest is cleared, not left";
}

TEST(HeadListingReader, TheCatalogueGrowsPastItsFirstFiftyEntries) {
  std::string text;
  // 120 entries need three growth steps, each adding half of the capacity, rounded down: 50 + 25 =
  // 75, 75 + 37 = 112, 112 + 56 = 168.
  for (int k = 1; k <= 120; ++k) text += Header(k, 1, "HEAD", 1, 1, 1) + " 1.0\n";
  TemporaryFile file(text);
  ListingReader reader;
  reader.ListDataSets(file.path());
  EXPECT_EQ(reader.Count(), 120);
  EXPECT_EQ(reader.Catalogue().Capacity(), 168);  // 50, 75, 112, 168
  EXPECT_EQ(Name(reader, 119), "Layer:1 SP:1 S:120 Type:HEAD");
}

TEST(HeadListingReader, TakesWindowsLineEnds) {
  std::string text;
  // Turns each line end into a carriage return and line feed and leaves the other characters
  // alone.
  for (char c : kTwoDataSets) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  TemporaryFile file(text);
  ListingReader reader;
  reader.ListDataSets(file.path());
  EXPECT_EQ(reader.Count(), 2);
}

// Each malformed file gives a bounded outcome: a known count, a known return
// of ReadDataSet(0) and an array that holds only file values or 0.0.
TEST(HeadListingReader, MalformedFilesGiveClearBoundedOutcomes) {
  struct Case {
    const char* what;
    std::string content;
    int count;
    int64_t read;  // ReadDataSet(0) into 4 values
    std::vector<double> values;
  };
  const std::vector<double> zeros(4, 0.0);
  std::string binary;
  // 37 is odd, so each run of 256 steps yields every byte value once, zero bytes and line ends
  // included.
  for (int k = 0; k < 2000; ++k) binary += static_cast<char>((k * 37) & 0xff);
  // A result of -1 means that no header was found, while 0 means a header without values. With the
  // huge count the result is 6 although the array holds 4: it counts the values extracted, not
  // those stored. A negative count reads nothing, and the header after it is still listed. The
  // words nan and inf are not taken as numbers, so reading stops before them.
  const Case cases[] = {
      {"empty", "", 0, -1, zeros},
      {"truncated header", "     1     1  0.1000000E+03", 0, -1, zeros},
      {"header only", Header(1, 1, "HEAD", 2, 2, 1), 0, 0, zeros},
      {"garbage", "this is not\na listing at all\n\n", 0, -1, zeros},
      {"very long lines", std::string(100000, 'x') + "\n" + kTwoDataSets, 2, 4, {1, 2, 3, 4}},
      {"binary bytes", binary, 0, -1, zeros},
      {"binary inside values",
       Header(1, 1, "HEAD", 2, 2, 1) + "1 2\x01\x02 3 4\n",
       0,
       2,
       {1, 2, 0, 0}},
      {"huge count", Header(1, 1, "HEAD", 99999, 99999, 1) + " 1 2 3 4 5 6\n", 0, 6, {1, 2, 3, 4}},
      {"negative count", Header(1, 1, "HEAD", -5, 2, 1) + Header(1, 2, "HEAD", 1, 1, 1) + " 7\n", 2,
       0, zeros},
      {"nan and inf", Header(1, 1, "HEAD", 2, 2, 1) + " 1 nan inf 4\n", 0, 1, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFile file(c.content);
    ListingReader reader;
    reader.ListDataSets(file.path());
    EXPECT_EQ(reader.Count(), c.count);
    // 99.0 occurs in none of the expected arrays, so an element left untouched fails the
    // comparison.
    std::vector<double> values(4, 99.0);
    EXPECT_EQ(reader.ReadDataSet(file.path(), 0, values), c.read);
    EXPECT_EQ(values, c.values);
  }
}

TEST(HeadListingReader, AMissingFileGivesAnEmptyCatalogueAndAClearedArray) {
  ListingReader reader;
  reader.ListDataSets("/nonexistent/WELL.FHD");
  EXPECT_EQ(reader.Count(), 0);
  std::vector<double> values(2, 99.0);
  EXPECT_EQ(reader.ReadDataSet("/nonexistent/WELL.FHD", 0, values), -1);
  // The array is cleared even though the call reports -1.
  EXPECT_EQ(values, (std::vector<double>{0, 0}));
}

}  // namespace
}  // namespace qev::headview
