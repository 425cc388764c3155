/*
 * Pins down how many characters ScanNumber takes, which status it returns and which value it
 * stores. One table of cases feeds two tests: the first scans without readable bytes past the end,
 * the second compares that scan with one that may load beyond the end. A last test ends the scan
 * in the middle of a number.
 */
#include "postproc/core/number_token.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace qev {
namespace {

struct Case {
  const char* text;
  int taken;  // characters the scan takes
  NumberStatus status;
  double value;  // when converted
};

class ScanNumberTable : public ::testing::TestWithParam<Case> {};

TEST_P(ScanNumberTable, TakesTheGrammarsExtentAndValue) {
  const Case& c = GetParam();
  const std::string text = c.text;
  double value = -12345.0;
  const NumberScan scan = ScanNumber(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(scan.end - text.data(), c.taken);
  EXPECT_EQ(scan.status, c.status);
  if (c.status == NumberStatus::Converted) {
    EXPECT_EQ(value, c.value);
    // Needed besides the comparison above, as -0.0 equals 0.0.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
  } else {
    EXPECT_EQ(value, -12345.0) << "a failed extraction changes no target";
  }
}

constexpr NumberStatus kOk = NumberStatus::Converted;
// Stands for the status NotANumber, not for a floating-point NaN.
constexpr NumberStatus kNaN = NumberStatus::NotANumber;
constexpr NumberStatus kOver = NumberStatus::Overflow;

// Statuses other than kOk ignore the value column. The 0.00...12 case loses its final 2 to the cap
// and so reads as 1e-25. 9007199254740993 lies halfway between two doubles and rounds to the even
// one, ...992.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ScanNumberTable,
    ::testing::Values(
        Case{"0.1234567E+03", 13, kOk, 123.4567}, Case{"-0.1234567E-03", 14, kOk, -0.0001234567},
        Case{"+1.5", 4, kOk, 1.5}, Case{"-0", 2, kOk, -0.0}, Case{"007", 3, kOk, 7.0},
        Case{"1.", 2, kOk, 1.0}, Case{".5", 2, kOk, 0.5}, Case{"+.5e1", 5, kOk, 5.0},
        Case{"1e", 2, kNaN, 0}, Case{"1E+", 3, kNaN, 0}, Case{"1e-x", 3, kNaN, 0},
        Case{"1.5D+02", 3, kOk, 1.5}, Case{"D+02", 0, kNaN, 0}, Case{".", 1, kNaN, 0},
        Case{"-", 1, kNaN, 0}, Case{"+-1", 1, kNaN, 0}, Case{"inf", 0, kNaN, 0},
        Case{"nan", 0, kNaN, 0}, Case{"0x1A", 1, kOk, 0.0}, Case{"1.5.3", 3, kOk, 1.5},
        Case{"2e5.3", 3, kOk, 2e5}, Case{"-0.5E+01-0.2E+01", 8, kOk, -5.0},
        Case{"1e400", 5, kOver, 0}, Case{"-1e400", 6, kOver, 0},
        Case{"1.7976931348623159e308", 22, kOver, 0},
        Case{"1.7976931348623157e308", 22, kOk, 1.7976931348623157e308},
        Case{"1e-400", 6, kOk, 0.0}, Case{"-1e-400", 7, kOk, -0.0},
        Case{"4.9406564584124654e-324", 23, kOk, std::numeric_limits<double>::denorm_min()},
        Case{"0e999999999999999999", 20, kOk, 0.0},
        // The cap: 27 characters, the rest left for the next number.
        Case{"123456789012345678901234567890", 27, kOk, 123456789012345678901234567.0},
        Case{"0.00000000000000000000000012", 27, kOk, 1e-25},
        Case{"12345678901234567890123456e5", 27, kNaN, 0},
        Case{"9007199254740993", 16, kOk, 9007199254740992.0},
        Case{"1.00000000000000011102230246", 27, kOk, 1.0}));

// The wide path (bytes readable past the end) must agree with the narrow one,
// whatever follows the number in memory.
TEST_P(ScanNumberTable, ReadableBytesPastTheEndChangeNothing) {
  const Case& c = GetParam();
  // Each text would change some number if it were read: "1e" followed by "5" must still fail after
  // two characters rather than become 1e5. The 40 NULs keep the loads past the end inside the
  // string.
  for (const char* behind : {"", "5", "e+05", ".25", "0000000000000000"}) {
    std::string padded = std::string(c.text) + behind + std::string(40, '\0');
    const std::size_t length = std::strlen(c.text);
    double narrow = -1.0, wide = -1.0;
    const NumberScan a = ScanNumber(padded.data(), padded.data() + length, narrow);
    const NumberScan b =
        ScanNumber(padded.data(), padded.data() + length, wide, padded.data() + padded.size());
    EXPECT_EQ(a.end, b.end) << behind;
    EXPECT_EQ(a.status, b.status) << behind;
    // Also holds for failed scans, since both targets start at -1.0 and must keep it.
    EXPECT_EQ(std::memcmp(&narrow, &wide, sizeof wide), 0) << behind;
  }
}

TEST(ScanNumber, StopsAtTheGivenEnd) {
  const char text[] = "123.75";
  double value = 0.0;
  // The end falls behind the point, which is still taken: "123." is a complete number, and 75 is
  // left unread.
  const NumberScan scan = ScanNumber(text, text + 4, value);
  EXPECT_EQ(scan.end, text + 4);
  EXPECT_EQ(value, 123.0);
}

}  // namespace
}  // namespace qev
