/*
 * Reads head listings by handing `HeadFormat` to the shared scan functions, which do the file
 * work. `ListDataSets` fills `catalogue_`, from which names and sizes are then answered by index.
 * `ReadDataSet` goes back to the file for the values and passes the catalogue along.
 */
#include "postproc/headview/listing_reader.h"

#include <cstdio>
#include <cstring>

#include "postproc/core/listing_scan.h"

namespace qev::headview {
namespace {

// `%18s` and its terminator fill the 19 characters of `text` exactly, so the width and the array
// size must change together.
constexpr char kHeaderFormat[] = "%6ld %5ld %15lf %15lf %18s %5ld %5ld %5ld";
constexpr int kHeaderFields = 8;
constexpr char kNameFormat[] = "Layer:%ld SP:%ld S:%ld Type:%s";

// Tells the scan which lines are headers, how many values follow one, and that values keep their
// sign.
struct HeadFormat {
  using Header = DataSetHeader;
  bool ParseHeader(const char* line, Header& header) const {
    return headview::ParseHeader(line, header);
  }
  int64_t ValueCount(const Header& header) const {
    return GridValueCount(header.columnCount, header.rowCount);
  }
  double ValueSign(const Header&) const { return 1.0; }
};

}  // namespace

bool ParseHeader(const char* line, DataSetHeader& header) {
  long timeStep = 0, stressPeriod = 0, columns = 0, rows = 0, layer = 0;
  double periodTime = 0.0, totalTime = 0.0;
  // Scanned into locals, because sscanf may convert some fields before one fails; `header` stays
  // as it was on false.
  char text[sizeof header.text] = {};
  if (std::sscanf(line, kHeaderFormat, &timeStep, &stressPeriod, &periodTime, &totalTime, text,
                  &columns, &rows, &layer) != kHeaderFields) {
    return false;
  }
  // The field widths keep every integer within 32 bits.
  std::memcpy(header.text, text, sizeof header.text);
  header.layer = static_cast<int32_t>(layer);
  header.stressPeriod = static_cast<int32_t>(stressPeriod);
  header.timeStep = static_cast<int32_t>(timeStep);
  header.periodTime = periodTime;
  header.totalTime = totalTime;
  header.columnCount = static_cast<int32_t>(columns);
  header.rowCount = static_cast<int32_t>(rows);
  return true;
}

void ListingReader::ListDataSets(const char* path) {
  ScanCatalogue(path, HeadFormat{}, catalogue_);
}

void ListingReader::DataSetName(int32_t i, char* name, std::size_t size) const {
  if (!name || size == 0) return;
  const DataSetHeader* header = catalogue_.At(i);
  if (!header) {
    name[0] = '\0';
    return;
  }
  // A name longer than size - 1 is cut and still terminated. `%ld` needs the casts, as int32_t
  // need not be long.
  std::snprintf(name, size, kNameFormat, static_cast<long>(header->layer),
                static_cast<long>(header->stressPeriod), static_cast<long>(header->timeStep),
                header->text);
}

int32_t ListingReader::ColumnCount(int32_t i) const {
  const DataSetHeader* header = catalogue_.At(i);
  return header ? header->columnCount : 0;
}

int32_t ListingReader::RowCount(int32_t i) const {
  const DataSetHeader* header = catalogue_.At(i);
  return header ? header->rowCount : 0;
}

int64_t ListingReader::ReadDataSet(const char* path, int32_t i, std::span<double> values) const {
  return ScanDataSet(path, i, HeadFormat{}, values, &catalogue_);
}

}  // namespace qev::headview
