// CSV as RFC 4180 has it: records of comma-separated fields; a field in
// double quotes may hold commas, line ends and doubled quotes (""), and
// records end in CRLF or LF. A UTF-8 byte order mark before the first record
// is no part of it. Blanks around an unquoted field are dropped; a record
// that is one empty unquoted field (a blank line) is skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qevhost {

struct CsvRecord {
  int line = 0;  // where the record starts, from 1
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<CsvRecord> records;
  std::string error;  // "line 4: ...", empty when the text is well formed
  bool ok() const { return error.empty(); }
};

CsvTable ReadCsv(std::string_view text);

}  // namespace qevhost
