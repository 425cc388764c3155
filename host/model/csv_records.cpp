/*
 * Splits CSV text into records in one pass, with one index moving forward and a line counter
 * beside it. The outer loop reads a record, the inner one a field, which is either quoted or
 * plain; a comma asks for another field and anything else ends the record. The first quoting error
 * ends the read.
 */
#include "host/model/csv_records.h"

#include "host/model/text_lines.h"

namespace qevhost {

CsvTable ReadCsv(std::string_view text) {
  CsvTable table;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::size_t i = 0;
  int line = 1;
  // Drops the records read so far, so a failed table holds only its error.
  auto fail = [&](int at, const std::string& why) {
    table.records.clear();
    table.error = "line " + std::to_string(at) + ": " + why;
    return table;
  };
  while (i < text.size()) {
    CsvRecord record;
    record.line = line;
    bool onlyBlank = true;
    for (;;) {  // one field
      std::string field;
      if (std::size_t lead = text.find_first_not_of(" \t", i);
          lead != std::string_view::npos && text[lead] == '"') {
        const int opened = line;
        i = lead + 1;
        for (;;) {
          if (i >= text.size()) return fail(opened, "a quoted cell is not closed");
          const char c = text[i++];
          if (c == '"') {
            if (i < text.size() && text[i] == '"') {
              field += '"';
              ++i;
              continue;
            }
            break;
          }
          if (c == '\n') ++line;
          field += c;
        }
        // With nothing but blanks left, find_first_not_of gives npos, which min turns into the end
        // of the text.
        i = std::min(text.find_first_not_of(" \t", i), text.size());
        if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
          return fail(line, "text after a quoted cell's closing quote");
        onlyBlank = false;
      } else {
        const std::size_t end = std::min(text.find_first_of(",\r\n", i), text.size());
        const std::string_view raw = text.substr(i, end - i);
        if (raw.find('"') != std::string_view::npos)
          return fail(line, "a quote inside a cell that does not start with one");
        field = std::string(Trim(raw));
        if (!field.empty()) onlyBlank = false;
        i = end;
      }
      record.fields.push_back(std::move(field));
      if (i < text.size() && text[i] == ',') {
        ++i;
        // A comma makes the record count even when its cells are empty: "," gives two empty
        // fields, and "1," ends with an empty one.
        onlyBlank = false;
        continue;
      }
      break;
    }
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i, ++line;
    if (!onlyBlank) table.records.push_back(std::move(record));
  }
  return table;
}

}  // namespace qevhost
