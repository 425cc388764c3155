/*
 * Checks that WriteProjectText and ReadProjectText are inverses, and that the reader copes with
 * older, damaged, cut and oversized texts. The writer is compared with a literal default text and
 * with tokens from a table of field steps, where assign sets a field and returns its token and
 * valueText gives the field's value for comparison. Reads go into a separate record built by
 * Defaults, so a field that was not reached shows the value it had before. Several tests splice
 * DefaultText, so a change of layout must also be made in the pieces they search for.
 */
#include "project/record/project_text.h"

#include <gtest/gtest.h>

#include <string>

#include "project/record/record_field_table_test.h"

namespace qev {
namespace {

ProjectRecord Defaults() {
  return ProjectRecord(BuiltInDefaultsOnly{});
}

std::string Reopened(const std::string& text) {
  ProjectRecord record = Defaults();
  ReadProjectText(text, record);
  return WriteProjectText(record);
}

// The built-in defaults, token by token in stored order.
const std::string DefaultText =
    "ZOVA-AQUINOX 2 8 USERSPEC "
    "1 1.000000 1 1.000000 "
    "3 11 Top Aquifer 1 0 0 1.000000 1 8 Aquitard 0 0 0 1.000000 1 "
    "14 Bottom Aquifer 1 0 0 1.000000 1 "
    "0  0  0  "
    "0 0 0 0 0 0 1 "
    "0 -1 "
    "1 1 0 0 0 0 0 0 0 "
    "13 Project title 0  0 4 FREE "
    "0 1 999999.000000 0 1 1 -1 1 1 -1 1 0 "
    "-999999.000000 0 0.500000 1 1 1 0 0 0 0 0 1 0 "
    "100 1.670000 0.001000 999 "
    "100 5 1.000000 0.001000 1 9999.000000 999.000000 "
    "20 30 1 0.010000 1000.000000 1.000000 2 1 1 1 "
    "5 0 0 0 3 0 1.000000 0.001000 1 "
    "1 -1 1 -1 1 -1 0 0.000000 0.000000 0 -999.900000 0 1 0 0.500000 0.050000 0 1 "
    "0.000000 0.000000 0.000000 "
    "1 0 1 1 0 1 2 1 0 0 1 3 0.000000 0.000000 "
    "0.000000 0.000000 0.000000 1.000000 0.000000 "
    "0.000000 0.000000 0.000000 1.000000 0.000000 "
    "0.000000 0.000000 0.000000 1.000000 0.000000 "
    "0.000100 0.500000 1 100 2 ";

TEST(WriteProjectText, DefaultRecordGivesTheCurrentLayout) {
  // The "0  0  0  " in the expected text is three empty strings: a length of 0, the separating
  // blank, no bytes, and the blank that ends the token.
  EXPECT_EQ(WriteProjectText(Defaults()), DefaultText);
}

TEST(WriteProjectText, EveryFieldInStoredOrder) {
  ProjectRecord record = Defaults();
  // The call does two things: it changes the record and returns the text that the changed record
  // must give.
  const std::string expected = test::AssignEveryField(record);
  EXPECT_EQ(WriteProjectText(record), expected);
}

TEST(ReadProjectText, EveryFieldComesBack) {
  ProjectRecord written = Defaults();
  const std::string text = test::AssignEveryField(written);
  ProjectRecord read = Defaults();
  // A number ends at its last digit. The blank after it is skipped only when another token is
  // read, so the last one stays unconsumed.
  EXPECT_EQ(ReadProjectText(text, read), text.size() - 1);  // all but the final blank
  for (const auto& step : test::StoredFieldSteps()) {
    EXPECT_EQ(step.valueText(read), step.valueText(written)) << step.name;
  }
  // The reader marks a unit Kept as soon as it reaches it, before reading the unit's fields.
  EXPECT_EQ(read.GeologicUnits[0].EditState, Kept);
}

TEST(ReadProjectText, ReopenAndSaveGivesTheSameText) {
  ProjectRecord changed = Defaults();
  test::AssignEveryField(changed);
  // DefaultText alone could not reveal a field the reader skips, because Reopened starts from the
  // same defaults. The changed record does reveal it.
  for (const std::string& text : {DefaultText, WriteProjectText(changed)}) {
    EXPECT_EQ(Reopened(text), text);
  }
}

TEST(ReadProjectText, StringsAreTakenByLength) {
  const char* cases[] = {
      "",
      " starts with a blank",
      "ends with blanks  ",
      "two\nlines\r\nand a third",
      "42 looks like a number",
      "  ",
  };
  for (const char* value : cases) {
    ProjectRecord record = Defaults();
    record.PRDESC = value;
    // A unit name has further fields and units behind it, so a string taken one byte short or long
    // would shift all that follows.
    record.GeologicUnits[1].NAME = value;
    ProjectRecord read = Defaults();
    // With a value already in place, the empty case proves that a stored empty string overwrites
    // the field.
    read.PRDESC = "constructed";
    ReadProjectText(WriteProjectText(record), read);
    EXPECT_EQ(read.PRDESC, value);
    EXPECT_EQ(read.GeologicUnits[1].NAME, value);
    EXPECT_EQ(WriteProjectText(read), WriteProjectText(record)) << value;
  }
}

TEST(ReadProjectText, RealsComeBackAtSixDecimals) {
  struct Case {
    double written;
    double read;
  } cases[] = {
      {0.0000001, 0.0}, {0.0000004999, 0.0}, {0.0000006, 0.000001}, {1.23456789, 1.234568},
      {-2.5, -2.5},     {1e20, 1e20},        {-0.0000001, 0.0},
  };
  for (const auto& c : cases) {
    ProjectRecord record = Defaults();
    record.SIP_HCLOSE = c.written;
    ProjectRecord read = Defaults();
    ReadProjectText(WriteProjectText(record), read);
    // 0.0000006 is written as 0.000001 and 1.23456789 as 1.234568, so the loss happens on writing.
    // -0.0000001 is written as -0.000000, and this comparison treats negative zero and zero as
    // equal.
    EXPECT_DOUBLE_EQ(read.SIP_HCLOSE, c.read) << c.written;
  }
}

TEST(ReadProjectText, IprsipIsStoredAsARealAndTruncated) {
  struct Case {
    // The fraction is cut toward zero, so -3.7 gives -3 and not -4, and 1e12 saturates at the
    // largest int32_t.
    const char* token;
    int32_t value;
  } cases[] = {{"999.000000", 999}, {"12.9", 12}, {"-3.7", -3}, {"7", 7}, {"1e12", INT32_MAX}};
  // The value before it is part of the search so that the match falls on SIP_IPRSIP and not on
  // another 999 in the text.
  const std::string before = "9999.000000 999.000000 ";  // SIP_WSEED, SIP_IPRSIP
  const auto at = DefaultText.find(before);
  ASSERT_NE(at, std::string::npos);
  for (const auto& c : cases) {
    std::string text = DefaultText;
    // The token is spliced in as text because the writer gives six decimals and could not produce
    // forms such as 12.9 or 7.
    text.replace(at, before.size(), "9999.000000 " + std::string(c.token) + " ");
    ProjectRecord read = Defaults();
    ReadProjectText(text, read);
    EXPECT_EQ(read.SIP_IPRSIP, c.value) << c.token;
    EXPECT_EQ(read.PCG_MXITER, 20) << c.token;
  }
}

// A version-1 text: the current layout without the version-2 groups.
std::string VersionOneText(ProjectRecord& written, const char* header) {
  std::string text = header;
  int k = 0;
  for (const auto& step : test::StoredFieldSteps()) {
    // assign also runs for the version-2 steps, so k advances for them and written gets their
    // values; only their tokens are left out.
    const std::string token = step.assign(written, ++k);
    if (!step.version2) text += token;
  }
  return text;
}

TEST(ReadProjectText, OlderLayoutKeepsTheConstructedTransportValues) {
  // These are the three ways into the older layout: version 1, a lower number, since the reader
  // asks only whether the version is above 1, and no header word, where reading starts at the
  // first character.
  for (const char* header : {"ZOVA-AQUINOX 1 ", "ZOVA-AQUINOX 0 ", ""}) {
    ProjectRecord written = Defaults();
    const std::string text = VersionOneText(written, header);
    ProjectRecord read = Defaults();
    // The older layout has no tokens for these four fields. Values set beforehand show that the
    // reader leaves three of them alone, while TransportFlag is cleared on purpose.
    read.FileName = "SITE";
    read.TransportFlag = 1;
    read.Transport = 0;
    read.TRX_CELDIS = 0.75;
    EXPECT_EQ(ReadProjectText(text, read), text.size() - 1) << header;
    for (const auto& step : test::StoredFieldSteps()) {
      if (!step.version2) {
        EXPECT_EQ(step.valueText(read), step.valueText(written)) << step.name;
      }
    }
    EXPECT_EQ(read.FileName, "SITE");
    EXPECT_EQ(read.TransportFlag, 0);
    EXPECT_EQ(read.Transport, 0);
    EXPECT_EQ(read.TRX_CELDIS, 0.75);
    EXPECT_EQ(read.TRX_NSLAY, 3);
  }
}

TEST(ReadProjectText, ExtraWhiteSpaceBetweenNumbersIsAccepted) {
  ProjectRecord read = Defaults();
  // Runs of blanks, tabs and line breaks are skipped before a number, but after a string's length
  // exactly one character is, so "1 A" must keep its single blank. The text ends before the second
  // of its two periods, so only the first is checked.
  ReadProjectText("ZOVA-AQUINOX\t2 \n 1 A\n\n 2  \t3.5\r\n7   2.0 ", read);
  EXPECT_EQ(read.FileName, "A");
  EXPECT_EQ(read.NPER, 2);
  EXPECT_EQ(read.StressPeriods[0].PERLEN, 3.5);
  EXPECT_EQ(read.StressPeriods[0].NSTP, 7);
  EXPECT_EQ(read.StressPeriods[0].TSMULT, 2.0);
}

TEST(ReadProjectText, EveryUnitReadIsKept) {
  ProjectRecord read = Defaults();
  ReadProjectText(DefaultText, read);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(read.GeologicUnits[i].EditState, Kept) << i;
  EXPECT_EQ(read.GeologicUnits[3].EditState, Kept);  // never in use: zeroed
}

// Where the text ends early or holds garbage, reading stops there and
// every later field keeps its constructed value.
TEST(ReadProjectText, StopsAtTheFirstBadToken) {
  struct Case {
    const char* name;
    std::string text;
    // Counts the characters up to the end of the last good token. The header word is 12 long, " 2"
    // brings it to 14 and " 4 NAME" to 21. A string whose length is bad or does not fit leaves the
    // position before its length, hence 14.
    std::size_t consumed;
  } cases[] = {
      {"empty", "", 0},
      {"header only", "ZOVA-AQUINOX", 12},
      {"no version", "ZOVA-AQUINOX x", 12},
      {"negative length", "ZOVA-AQUINOX 2 -1 X 5 ", 14},
      {"length past the end", "ZOVA-AQUINOX 2 9 SHORT ", 14},
      {"length without its blank", "ZOVA-AQUINOX 2 0", 14},
      {"letters for a count", "ZOVA-AQUINOX 2 4 NAME x 1.0 ", 21},
      {"a sign alone", "ZOVA-AQUINOX 2 4 NAME - ", 21},
  };
  for (const auto& c : cases) {
    ProjectRecord read = Defaults();
    EXPECT_EQ(ReadProjectText(c.text, read), c.consumed) << c.name;
    // NPER is the first number after the file name and TRX_NCXIT the last token of the text, so
    // the pair shows that reading did not resume further on.
    EXPECT_EQ(read.NPER, 1) << c.name;
    EXPECT_EQ(read.TRX_NCXIT, 2) << c.name;
  }
}

TEST(ReadProjectText, EveryPrefixOfATextIsReadSafely) {
  ProjectRecord written = Defaults();
  const std::string text = test::AssignEveryField(written);
  // The upper bound is included, so the run goes from the empty text to the whole one.
  for (std::size_t length = 0; length <= text.size(); ++length) {
    // A copy of exactly that length, so that any read beyond it is caught.
    const std::string prefix = text.substr(0, length);
    ProjectRecord read = Defaults();
    // A cut inside a number can leave a shorter valid number, so the test bounds the characters
    // consumed and does not say which fields were read.
    ASSERT_LE(ReadProjectText(std::string_view(prefix), read), length);
  }
}

TEST(ReadProjectText, NullTextReadsNothing) {
  ProjectRecord read = Defaults();
  // The cast selects the overload for NUL-terminated text, which returns 0 before it would measure
  // the string.
  EXPECT_EQ(ReadProjectText(static_cast<const char*>(nullptr), read), 0u);
  EXPECT_EQ(WriteProjectText(read), DefaultText);
}

// Stored counts above the tables: every stored entry is consumed, the first
// MaxTableEntries kept, and the fields after the table stay aligned.
TEST(ReadProjectText, CountAboveTheTableKeepsTheFirstEntries) {
  const std::string periodsBefore = "1 1.000000 1 1.000000 ";
  std::string periods = "150 ";
  for (int i = 1; i <= 150; ++i)
    periods += std::to_string(i) + ".000000 " + std::to_string(i) + " 1.500000 ";
  const std::string unitsBefore =
      "3 11 Top Aquifer 1 0 0 1.000000 1 8 Aquitard 0 0 0 1.000000 1 "
      "14 Bottom Aquifer 1 0 0 1.000000 1 ";
  std::string units = "101 ";
  // The remainder is a single digit, which keeps the name at the six characters its length
  // announces.
  for (int i = 1; i <= 101; ++i) units += "6 Unit " + std::to_string(i % 10) + " 1 2 3 1.000000 4 ";
  const std::string transportBefore =
      "3 0.000000 0.000000 "
      "0.000000 0.000000 0.000000 1.000000 0.000000 "
      "0.000000 0.000000 0.000000 1.000000 0.000000 "
      "0.000000 0.000000 0.000000 1.000000 0.000000 ";
  std::string transport = "102 0.000000 0.000000 ";
  for (int i = 1; i <= 102; ++i)
    transport += "1.000000 2.000000 3.000000 " + std::to_string(i) + ".000000 5.000000 ";

  std::string text = DefaultText;
  for (const auto& [before, after] :
       {std::pair{transportBefore, transport}, std::pair{unitsBefore, units},
        std::pair{periodsBefore, periods}}) {
    const auto at = text.rfind(before);
    ASSERT_NE(at, std::string::npos) << before;
    // Each searched piece holds a table's count and all its entries, so the splice exchanges the
    // whole table and leaves the fields around it at their defaults.
    text.replace(at, before.size(), after);
  }

  ProjectRecord read = Defaults();
  // If the surplus entries were not consumed, the 101st period would be read as the fields that
  // follow the table, and the count here would fall short.
  EXPECT_EQ(ReadProjectText(text, read), text.size() - 1);  // all but the final blank
  EXPECT_EQ(read.NPER, 100);
  EXPECT_EQ(read.StressPeriods[99].PERLEN, 100.0);
  EXPECT_EQ(read.NLAY, 100);
  // Index 99 is the entry made with i = 100, and 100 % 10 gives the 0 in the name. The 101st unit
  // goes into a scratch entry and is dropped.
  EXPECT_EQ(read.GeologicUnits[99].NAME, "Unit 0");
  EXPECT_EQ(read.GeologicUnits[99].EditState, Kept);
  EXPECT_EQ(read.TRX_NSLAY, 100);
  // The fourth value of a transport entry carries i, so 100 here means that the last slot was not
  // overwritten by entries 101 and 102.
  EXPECT_EQ(read.TransportUnits[99].TRX_RF, 100.0);
  // Every field after the three tables is where the text put it.
  EXPECT_EQ(read.PRDESC, "");
  EXPECT_EQ(read.HEADING1, "Project title");
  EXPECT_EQ(read.SIP_IPRSIP, 999);
  EXPECT_EQ(read.TRX_EPSSLV, 0.0001);
  EXPECT_EQ(read.TRX_NCXIT, 2);
}

}  // namespace
}  // namespace qev
