/*
 * Prints data set headers and their values as fixed-width text. Real numbers go through
 * FormatFortranE, because printf puts one digit before the point where Fortran's E format puts a
 * zero. For each data set the caller writes the header first and then passes the values to
 * WriteValues; both append to the same open file, which the caller owns and closes.
 */
#include "postproc/tools/listing_writer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace qev::listings {
namespace {

// The widths fix the position of each field: with values that fit, the line is 6 + 6 + 15 + 15 +
// 17 + 3 * 6 = 77 characters before the line end.
constexpr char kHeadHeaderFormat[] = " %5ld %5ld %14s %14s %16s %5ld %5ld %5ld\n";
constexpr char kConcentrationHeaderFormat[] =
    "%-14s FOR SOLUTE IN AQUIFER LAYER %5ld , MOVE %5ld , STEP %5ld , PERIOD %5ld , TIME= %10s\n";
constexpr char kVelocityHeaderFormat[] =
    "VEL. IN %-7s DIRECTION AT CELL-FACES OF LAYER %5ld , STEP %5ld , PERIOD %5ld , TIME= %15s\n";
// Concentration times carry only four significant digits: 3650 is written as 0.3650E+04, but 12347
// becomes 0.1235E+05.
constexpr int kTimeDigits = 4;
constexpr int kTimeWidth = 10;

// Returned by value, so that several numbers can be formatted within one fprintf call; each
// temporary lives until that call has finished.
struct Field {
  char text[40];
};

Field FortranE(double value, int width, int digits) {
  Field field;
  FormatFortranE(field.text, sizeof field.text, value, width, digits);
  return field;
}

}  // namespace

// Lets printf do the rounding, then moves the point one place left and raises the exponent by one.
// With 7 digits, 123.4567 gives 1.234567E+02, then the digits 1234567 and exponent 3, hence
// 0.1234567E+03.
std::size_t FormatFortranE(char* out, std::size_t size, double value, int width, int digits) {
  if (!out || size == 0) return 0;
  // Keeps the precision digits - 1 from going negative and the digits within the mantissa buffer.
  digits = std::clamp(digits, 1, 17);
  char scientific[40];
  // d.ddddE±xx, from which 0.dddddE±(xx+1) follows.
  std::snprintf(scientific, sizeof scientific, "%.*E", digits - 1, value);
  const char* p = scientific;
  const bool negative = *p == '-';
  if (negative) ++p;
  char mantissa[24] = {};
  std::size_t n = 0;
  for (; *p && *p != 'E' && n + 1 < sizeof mantissa; ++p) {
    if (*p != '.') mantissa[n++] = *p;
  }
  int exponent = *p == 'E' ? std::atoi(p + 1) : 0;
  // Zero has no leading digit to shift, so it keeps the exponent +00.
  if (value != 0.0) ++exponent;
  // %02d is a minimum: an exponent of -299 takes three digits, and with 7 digits the text is then
  // 14 characters long even without a sign.
  char body[48];
  std::snprintf(body, sizeof body, "%s0.%sE%c%02d", negative ? "-" : "", mantissa,
                exponent < 0 ? '-' : '+', std::abs(exponent));
  const int written = std::snprintf(out, size, "%*s", width, body);
  // snprintf reports the length it wanted, not what fitted, hence the cap at size - 1.
  return written < 0 ? 0 : std::min(static_cast<std::size_t>(written), size - 1);
}

void WriteHeadHeader(std::FILE* file, const headview::DataSetHeader& header) {
  std::fprintf(file, kHeadHeaderFormat, static_cast<long>(header.timeStep),
               static_cast<long>(header.stressPeriod),
               FortranE(header.periodTime, kValueWidth, kValueDigits).text,
               FortranE(header.totalTime, kValueWidth, kValueDigits).text, header.text,
               static_cast<long>(header.columnCount), static_cast<long>(header.rowCount),
               static_cast<long>(header.layer));
}

void WriteConcentrationHeader(std::FILE* file, const concview::DataSetHeader& header) {
  std::fprintf(file, kConcentrationHeaderFormat, header.text, static_cast<long>(header.layer),
               static_cast<long>(header.M), static_cast<long>(header.timeStep),
               static_cast<long>(header.stressPeriod),
               FortranE(header.time, kTimeWidth, kTimeDigits).text);
}

void WriteVelocityHeader(std::FILE* file, const concview::DataSetHeader& header) {
  std::fprintf(file, kVelocityHeaderFormat, header.text, static_cast<long>(header.layer),
               static_cast<long>(header.timeStep), static_cast<long>(header.stressPeriod),
               FortranE(header.time, kValueWidth + 1, kValueDigits).text);
}

void WriteValues(std::FILE* file, std::span<const double> values, int32_t columns) {
  if (columns <= 0) return;
  char line[kValuesPerLine * 24 + 2];  // room for the widest value text
  std::size_t used = 0;
  int32_t column = 0;
  int inLine = 0;
  for (const double value : values) {
    char text[32];
    FormatFortranE(text, sizeof text, value, kValueWidth, kValueDigits);
    // A three-digit exponent fills the width; the next number must not run on.
    if (used > 0 && text[0] != ' ' && text[0] != '-') line[used++] = ' ';
    const int written = std::snprintf(line + used, sizeof line - used, "%s", text);
    // Stops two short of the buffer's end, so the line end added below still fits.
    used = std::min(used + static_cast<std::size_t>(std::max(written, 0)), sizeof line - 2);
    ++column;
    // A line closes after ten values or at the end of a row, whichever comes first: 13 columns
    // give lines of ten and three. Only the row's end resets column.
    if (++inLine == kValuesPerLine || column == columns) {
      line[used++] = '\n';
      std::fwrite(line, 1, used, file);
      used = 0;
      inLine = 0;
      if (column == columns) column = 0;
    }
  }
  // Reached with text only when the number of values is not a multiple of columns.
  if (used) {
    line[used++] = '\n';
    std::fwrite(line, 1, used, file);
  }
}

}  // namespace qev::listings
