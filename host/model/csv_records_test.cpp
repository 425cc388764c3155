// CSV as RFC 4180 writes it, and as spreadsheets save it.
#include "host/model/csv_records.h"

#include <gtest/gtest.h>

namespace qevhost {
namespace {

using Fields = std::vector<std::vector<std::string>>;

// Leaves out the line numbers, so a whole table compares with a plain nested list.
Fields FieldsOf(const CsvTable& table) {
  Fields fields;
  for (const CsvRecord& r : table.records) fields.push_back(r.fields);
  return fields;
}

TEST(ReadCsv, QuotedFieldsHoldCommasQuotesAndLineEnds) {
  struct Case {
    const char* name;
    std::string text;
    Fields want;
  };
  const Case cases[] = {
      {"plain", "x,y,Kx\n1,2,3\n", {{"x", "y", "Kx"}, {"1", "2", "3"}}},
      {"quoted comma", "x,y,label\n1,2,\"-1,500\"\n", {{"x", "y", "label"}, {"1", "2", "-1,500"}}},
      {"doubled quotes", "a\n\"the \"\"town\"\" well\"\n", {{"a"}, {"the \"town\" well"}}},
      {"line end inside quotes", "a,b\n\"two\nlines\",3\n", {{"a", "b"}, {"two\nlines", "3"}}},
      {"byte order mark and CRLF", "\xEF\xBB\xBFx,y\r\n1,2\r\n", {{"x", "y"}, {"1", "2"}}},
      {"no last line end", "x,y\n1,2", {{"x", "y"}, {"1", "2"}}},
      {"empty and blank cells, blank lines",
       "x,y,k\n\n1, 2 ,\n",
       {{"x", "y", "k"}, {"1", "2", ""}}},
      {"quoted empty cell", "a,b\n\"\",1\n", {{"a", "b"}, {"", "1"}}},
  };
  for (const Case& c : cases) {
    const CsvTable table = ReadCsv(c.text);
    // EXPECT lets the remaining cases run after a failure, and the case name tells which one
    // broke.
    EXPECT_TRUE(table.ok()) << c.name << ": " << table.error;
    EXPECT_EQ(FieldsOf(table), c.want) << c.name;
  }
}

TEST(ReadCsv, RecordsKnowTheLineTheyStartOn) {
  const CsvTable table = ReadCsv("a\n\"x\ny\"\n\nb\n");
  ASSERT_EQ(table.records.size(), 3u);
  EXPECT_EQ(table.records[1].line, 2);
  EXPECT_EQ(table.records[2].line, 5);
}

TEST(ReadCsv, MalformedQuotingNamesTheLine) {
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"a\n\"open,1\n2\n", "line 2: a quoted cell is not closed"},
      {"a\nab\"c\n", "line 2: a quote inside a cell that does not start with one"},
      {"a\n\"ab\"c\n", "line 2: text after a quoted cell's closing quote"},
  };
  for (const Case& c : cases) {
    const CsvTable table = ReadCsv(c.text);
    EXPECT_EQ(table.error, c.error) << c.text;
    // The valid first record "a" must be gone too: an error leaves no partial table.
    EXPECT_TRUE(table.records.empty());
  }
}

}  // namespace
}  // namespace qevhost
