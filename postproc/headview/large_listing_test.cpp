// A listing of more than 2 GiB, made sparse so it costs no disk: the first
// data set at the start, the second behind the 2 GiB mark. Every build,
// the 32-bit one included, must find both.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "postproc/headview/listing_reader.h"
#include "testing/temporary_folder.h"

namespace qev::headview {
namespace {

constexpr long long kPastTwoGiB = (1LL << 31) + 4096;

const char kDataSet[] =
    "     1     1  0.1000000E+03  0.2000000E+03              HEAD     2     1     1\n"
    " 0.1000000E+01 0.2000000E+01\n";
const char kLateDataSet[] =
    "\n     1     2  0.1000000E+03  0.2000000E+03              HEAD     2     1     2\n"
    " 0.3000000E+01 0.4000000E+01\n";

TEST(LargeListing, DataSetsPastTwoGiBAreListed) {
  testing::TemporaryFile file(kDataSet);
  std::FILE* out = std::fopen(file.path(), "r+b");
  ASSERT_NE(out, nullptr);
  // The zeros between are a hole: no disk is used for them.
  ASSERT_EQ(ftruncate(fileno(out), static_cast<off_t>(kPastTwoGiB)), 0)
      << "no large-file support in this build";
  ASSERT_EQ(fseeko(out, static_cast<off_t>(kPastTwoGiB), SEEK_SET), 0);
  ASSERT_GE(std::fputs(kLateDataSet, out), 0);
  ASSERT_EQ(std::fclose(out), 0);

  ListingReader reader;
  reader.ListDataSets(file.path());
  ASSERT_EQ(reader.Count(), 2);
  EXPECT_EQ(reader.Catalogue().At(1)->stressPeriod, 2);
  EXPECT_EQ(reader.Catalogue().At(1)->layer, 2);
}

}  // namespace
}  // namespace qev::headview
