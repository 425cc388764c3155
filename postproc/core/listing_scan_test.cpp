#include "postproc/core/listing_scan.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testing/temporary_folder.h"

namespace qev {
namespace {

using testing::TemporaryFile;

// "SET id count" headers; a fixed count, when set, stands for a grid window.
struct SetFormat {
  struct Header {
    int id = -1;
    int count = 0;
  };
  int64_t fixedCount = -1;
  bool ParseHeader(const char* line, Header& header) const {
    return std::sscanf(line, "SET %d %d", &header.id, &header.count) == 2;
  }
  int64_t ValueCount(const Header& header) const {
    return fixedCount >= 0 ? fixedCount : header.count;
  }
  double ValueSign(const Header&) const { return 1.0; }
};

constexpr char kListing[] =
    "title line\n"
    "SET 0 3\n 0.1000000E+01 0.2000000E+01\n 0.3000000E+01\n"
    "SET 1 2\n0.4000000E+01 -0.5000000E+01 SET 9 9 is no header\n"
    "SET 2 4\n 0.6000000E+01 0.7000000E+01 0.8000000E+01 0.9000000E+01\n"
    "SET 3 1\n 0.1100000E+02\n";

std::vector<double> Read(const char* path, int32_t i, const SetFormat& format,
                         const DataSetCatalogue<SetFormat::Header>* catalogue) {
  std::vector<double> values(4, -1.0);
  if (ScanDataSet(path, i, format, std::span<double>(values), catalogue) < 0) values.clear();
  return values;
}

// Overwrites bytes in place, then gives the file back its modification time,
// so that it looks unchanged by size, time and identity.
void OverwriteKeepingStamp(const char* path, long offset, const std::string& bytes) {
  struct stat before {};
  ASSERT_EQ(stat(path, &before), 0);
  std::FILE* file = std::fopen(path, "r+b");
  ASSERT_NE(file, nullptr);
  std::fseek(file, offset, SEEK_SET);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path, times, 0), 0);
}

TEST(ListingScan, ADataSetReadAfterTheCatalogueEqualsAScanFromTheStart) {
  TemporaryFile file(kListing);
  const SetFormat format;
  DataSetCatalogue<SetFormat::Header> catalogue;
  ScanCatalogue(file.path(), format, catalogue);
  ASSERT_EQ(catalogue.Count(), 4);
  for (int32_t i = 0; i < 5; ++i)
    EXPECT_EQ(Read(file.path(), i, format, &catalogue), Read(file.path(), i, format, nullptr))
        << "data set " << i;
  EXPECT_EQ(Read(file.path(), 2, format, &catalogue), (std::vector<double>{6, 7, 8, 9}));
}

TEST(ListingScan, AnUnchangedFileIsReadFromTheDataSetsPlace) {
  TemporaryFile file(kListing);
  const SetFormat format;
  DataSetCatalogue<SetFormat::Header> catalogue;
  ScanCatalogue(file.path(), format, catalogue);
  // A word among data set 0's values would stop a scan from the start; the
  // stamp is kept, so the read starts at data set 2's header and never sees it.
  OverwriteKeepingStamp(file.path(), std::string(kListing).find("0.2000000E+01"), "0.2000000D+01");
  EXPECT_EQ(Read(file.path(), 2, format, nullptr), std::vector<double>{});
  EXPECT_EQ(Read(file.path(), 2, format, &catalogue), (std::vector<double>{6, 7, 8, 9}));
}

// The title line becomes an empty data set of the same length, so that every
// data set moves up one in the count while the places stay where they were.
void AddDataSetInFront(const char* path) {
  std::FILE* file = std::fopen(path, "r+b");
  ASSERT_NE(file, nullptr);
  std::fputs("SET 5 0\nab\n", file);  // as long as "title line\n"
  std::fclose(file);
}

void SetModified(const char* path, long secondsFromNow) {
  struct timespec times[2] = {{0, UTIME_OMIT}, {}};
  clock_gettime(CLOCK_REALTIME, &times[1]);
  times[1].tv_sec += secondsFromNow;
  ASSERT_EQ(utimensat(AT_FDCWD, path, times, 0), 0);
}

TEST(ListingScan, AFileChangedSinceTheCatalogueIsScannedFromTheStart) {
  for (const bool longer : {false, true}) {
    SCOPED_TRACE(longer ? "longer, same time" : "same size, later time");
    TemporaryFile file(kListing);
    const SetFormat format;
    DataSetCatalogue<SetFormat::Header> catalogue;
    SetModified(file.path(), -100);
    ScanCatalogue(file.path(), format, catalogue);
    AddDataSetInFront(file.path());
    if (longer) {
      std::FILE* append = std::fopen(file.path(), "ab");
      std::fputs("\n", append);
      std::fclose(append);
      SetModified(file.path(), -100);
    } else {
      SetModified(file.path(), 5);
    }
    for (int32_t i = 0; i < 5; ++i)
      EXPECT_EQ(Read(file.path(), i, format, &catalogue), Read(file.path(), i, format, nullptr));
    // Data set 2 is now the one that was data set 1.
    EXPECT_EQ(Read(file.path(), 2, format, &catalogue), (std::vector<double>{4, -5, 0, 0}));
  }
}

TEST(ListingScan, AnotherPathOrAnotherValueCountIsScannedFromTheStart) {
  TemporaryFile file(kListing);
  TemporaryFile copy(kListing);
  DataSetCatalogue<SetFormat::Header> catalogue;
  ScanCatalogue(file.path(), SetFormat{}, catalogue);
  EXPECT_EQ(Read(copy.path(), 3, SetFormat{}, &catalogue), (std::vector<double>{11, 0, 0, 0}));
  // Two values per data set, as a narrower grid window would give: the
  // places the catalogue's scan found do not hold, so the read scans anew.
  SetFormat narrow;
  narrow.fixedCount = 2;
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(Read(file.path(), i, narrow, &catalogue), Read(file.path(), i, narrow, nullptr));
}

}  // namespace
}  // namespace qev
