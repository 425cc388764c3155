/*
 * Checks the listing writer in three ways: single numbers against their exact text, a head listing
 * written to memory and read back through the reader, and the example listings on disk against the
 * counts expected of them. The second test needs the writer and the reader to agree on the layout,
 * so a change to either alone can break it.
 */
#include "postproc/tools/listing_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testing/temporary_folder.h"

namespace qev::listings {
namespace {

TEST(ListingWriter, FormatsFortranEValues) {
  struct Case {
    double value;
    int width, digits;
    const char* text;
  };
  // The fifth case rounds up into a new digit: 9.99999999 prints as 1.000000E+01, so the exponent
  // becomes 2. The last has a three-digit exponent, which uses up the leading blank.
  const Case cases[] = {
      {123.4567, 14, 7, " 0.1234567E+03"},   {-0.0001234567, 14, 7, "-0.1234567E-03"},
      {0.0, 14, 7, " 0.0000000E+00"},        {1.0, 10, 4, "0.1000E+01"},
      {9.99999999, 14, 7, " 0.1000000E+02"}, {1e-300, 14, 7, "0.1000000E-299"},
  };
  for (const Case& c : cases) {
    char text[32];
    FormatFortranE(text, sizeof text, c.value, c.width, c.digits);
    EXPECT_STREQ(text, c.text);
  }
  // The padded text is 14 characters long; five of them and the terminator fit here.
  char small[6];
  EXPECT_EQ(FormatFortranE(small, sizeof small, 123.0, 14, 7), 5u);
}

// What the writer writes, the readers read back: headers and values.
TEST(ListingWriter, ListingsReadBackThroughTheReaders) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* file = open_memstream(&buffer, &size);
  headview::DataSetHeader head;
  std::snprintf(head.text, sizeof head.text, "DRAWDOWN");
  head.timeStep = 4;
  head.stressPeriod = 2;
  head.layer = 3;
  head.periodTime = 10.0;
  head.totalTime = 20.0;
  head.columnCount = 13;  // more than a line of ten
  head.rowCount = 2;
  std::vector<double> values;
  // Multiples of 0.125 from -1.625 to 1.5 need at most four significant digits, so seven digits
  // hold them in full and the values can be compared exactly.
  for (int k = 0; k < 26; ++k) values.push_back((k - 13) * 0.125);
  WriteHeadHeader(file, head);
  WriteValues(file, values, head.columnCount);
  // The memory stream sets buffer and size when flushed or closed, so the text is taken only after
  // this; the buffer is then the caller's to free.
  std::fclose(file);
  const std::string text(buffer, size);
  std::free(buffer);

  testing::TemporaryFile listing(text);
  headview::ListingReader reader;
  reader.ListDataSets(listing.path());
  // ASSERT rather than EXPECT: the test must stop here if there is no first data set to
  // dereference.
  ASSERT_EQ(reader.Count(), 1);
  const headview::DataSetHeader& back = *reader.Catalogue().At(0);
  EXPECT_STREQ(back.text, "DRAWDOWN");
  EXPECT_EQ(back.timeStep, 4);
  EXPECT_EQ(back.layer, 3);
  EXPECT_EQ(back.totalTime, 20.0);
  std::vector<double> read(26);
  EXPECT_EQ(reader.ReadDataSet(listing.path(), 0, read), 26);
  EXPECT_EQ(read, values);
}

// The shipped examples must stay readable by the readers they are for.
TEST(ListingWriter, ExampleListingsAreReadable) {
  // QEV_SOURCE_DIR must be a string literal macro, since it is joined to the literal after it.
  const std::string dir = QEV_SOURCE_DIR "/examples/listings/";
  const concview::GridWindow grid = concview::MakeGridWindow(50, 1, -1, 40, 1, -1);
  for (const char* name : {"WELL.FHD", "WELL.FDN"}) {
    headview::ListingReader reader;
    reader.ListDataSets((dir + name).c_str());
    // Two stress periods of three layers each, as make_listings writes them, so index 5 is the
    // last data set.
    EXPECT_EQ(reader.Count(), 6) << name;
    EXPECT_EQ(reader.ColumnCount(5), 50);
    EXPECT_EQ(reader.RowCount(5), 40);
  }
  const struct {
    const char* name;
    int32_t kind;
    // Four are two times by two layers, six are two layers by three directions.
    int count;
  } transport[] = {{"PLUME.CNA", concview::Concentration, 4}, {"PLUME.VLA", concview::Velocity, 6}};
  for (const auto& t : transport) {
    const std::string path = dir + t.name;
    EXPECT_EQ(concview::DetectKindOfFile(path.c_str()), t.kind);
    concview::ListingReader reader;
    reader.ListDataSets(path.c_str(), static_cast<concview::ListingKind>(t.kind), grid);
    EXPECT_EQ(reader.Count(), t.count) << t.name;
  }
}

}  // namespace
}  // namespace qev::listings
