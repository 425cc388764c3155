#include "postproc/concview/listing_reader.h"

#include <cstdio>
#include <cstring>

#include "postproc/core/listing_scan.h"
#include "postproc/core/listing_stream.h"

namespace qev::concview {
namespace {

constexpr char kConcentrationHeaderFormat[] =
    "%14s %3s %6s %3s %8s %6s %5ld %1s %6s %5ld %1s %6s %5ld %1s %6s %5ld %1s %8s %10lf";
constexpr int kConcentrationHeaderFields = 19;
constexpr char kVelocityHeaderFormat[] =
    "%4s %3s %7s %10s %4s %10s %8s %6s %5ld %1s %6s %5ld %1s %6s %5ld %1s %7s %15lf";
constexpr int kVelocityHeaderFields = 18;

constexpr char kConcentrationNameFormat[] = "Layer:%ld SP:%ld S:%ld M:%ld Type:%s";
constexpr char kVelocityNameFormat[] = "Layer:%ld SP:%ld S:%ld Direction:%s";

constexpr char kKindWordFormat[] = "%4s";
constexpr char kConcentrationWord[] = "CONC";
constexpr char kVelocityWord[] = "VEL.";
constexpr char kNegatedDirection[] = "COLUMN";

// Room for the widest word field (%14s) and its end.
using Word = char[16];

// The fields a header keeps, as the scan formats convert them.
struct KeptFields {
  Word text = {};
  long layer = 0, m = 0, timeStep = 0, stressPeriod = 0;
  double time = 0.0;

  // The field widths keep every integer within 32 bits.
  void StoreInto(DataSetHeader& header) const {
    std::memcpy(header.text, text, sizeof header.text);
    header.layer = static_cast<int32_t>(layer);
    header.M = static_cast<int32_t>(m);
    header.timeStep = static_cast<int32_t>(timeStep);
    header.stressPeriod = static_cast<int32_t>(stressPeriod);
    header.time = time;
  }
};

bool ParseConcentration(const char* line, KeptFields& f) {
  Word w2, w3, w4, w5, w6, w8, w9, w11, w12, w14, w15, w17, w18;
  return std::sscanf(line, kConcentrationHeaderFormat, f.text, w2, w3, w4, w5, w6, &f.layer, w8, w9,
                     &f.m, w11, w12, &f.timeStep, w14, w15, &f.stressPeriod, w17, w18,
                     &f.time) == kConcentrationHeaderFields;
}

bool ParseVelocity(const char* line, KeptFields& f) {
  Word w1, w2, w4, w5, w6, w7, w8, w10, w11, w13, w14, w16, w17;
  return std::sscanf(line, kVelocityHeaderFormat, w1, w2, f.text, w4, w5, w6, w7, w8, &f.layer, w10,
                     w11, &f.timeStep, w13, w14, &f.stressPeriod, w16, w17,
                     &f.time) == kVelocityHeaderFields;
}

struct WindowFormat {
  using Header = DataSetHeader;
  ListingKind kind;
  int64_t valueCount;
  bool ParseHeader(const char* line, Header& header) const {
    return concview::ParseHeader(kind, line, header);
  }
  int64_t ValueCount(const Header&) const { return valueCount; }
  double ValueSign(const Header& header) const {
    return kind == Velocity && std::strcmp(header.text, kNegatedDirection) == 0 ? -1.0 : 1.0;
  }
};

}  // namespace

bool ParseHeader(ListingKind kind, const char* line, DataSetHeader& header) {
  KeptFields fields;
  if (!(kind == Velocity ? ParseVelocity(line, fields) : ParseConcentration(line, fields))) {
    return false;
  }
  fields.StoreInto(header);
  return true;
}

int32_t DetectKindOfFile(const char* path) {
  ListingStream stream(ListingStream::kMinimumBufferSize * 4);
  if (!stream.Open(path)) return kUnknownKind;
  char line[kLineBufferSize];
  stream.ReadLine(line);
  char word[5] = {};
  if (std::sscanf(line, kKindWordFormat, word) != 1) return kUnknownKind;
  if (std::strcmp(word, kConcentrationWord) == 0) return Concentration;
  if (std::strcmp(word, kVelocityWord) == 0) return Velocity;
  return kUnknownKind;
}

int64_t FirstDataSetValueCount(const char* path, ListingKind kind) {
  ListingStream stream;
  if (!stream.Open(path)) return -1;
  char line[kLineBufferSize];
  while (stream.Usable() && !stream.AtEnd()) {
    stream.ReadLine(line);
    DataSetHeader header;
    if (!ParseHeader(kind, line, header)) continue;
    int64_t count = 0;
    // The next header's first word ends the numbers.
    for (double value = 0.0; stream.ExtractNumber(value);) ++count;
    return count;
  }
  return -1;
}

void ListingReader::ListDataSets(const char* path, ListingKind kind, const GridWindow& window) {
  ScanCatalogue(path, WindowFormat{kind, window.NodeCount()}, catalogue_);
}

void ListingReader::DataSetName(int32_t i, char* name, std::size_t size, ListingKind kind) const {
  if (!name || size == 0) return;
  const DataSetHeader* header = catalogue_.At(i);
  if (!header) {
    name[0] = '\0';
  } else if (kind == Velocity) {
    std::snprintf(name, size, kVelocityNameFormat, static_cast<long>(header->layer),
                  static_cast<long>(header->stressPeriod), static_cast<long>(header->timeStep),
                  header->text);
  } else {
    std::snprintf(name, size, kConcentrationNameFormat, static_cast<long>(header->layer),
                  static_cast<long>(header->stressPeriod), static_cast<long>(header->timeStep),
                  static_cast<long>(header->M), header->text);
  }
}

int64_t ListingReader::ReadDataSet(const char* path, int32_t i, std::span<double> values,
                                   ListingKind kind, const GridWindow& window) const {
  return ScanDataSet(path, i, WindowFormat{kind, window.NodeCount()}, values, &catalogue_);
}

}  // namespace qev::concview
