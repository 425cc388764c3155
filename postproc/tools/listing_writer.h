// Writes listings in the formatted layouts the readers take: one header line
// per data set, then its values row after row, each row starting a new line,
// ten values a line in Fortran E format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "postproc/concview/listing_reader.h"
#include "postproc/headview/listing_reader.h"

namespace qev::listings {

inline constexpr int kValueWidth = 14;
inline constexpr int kValueDigits = 7;
inline constexpr int kValuesPerLine = 10;

// `value` as Fortran's Ew.d: "0.1234567E+03", right-aligned in `width`
// characters. Returns the length written (at most size - 1).
std::size_t FormatFortranE(char* out, std::size_t size, double value, int width, int digits);

void WriteHeadHeader(std::FILE* file, const headview::DataSetHeader& header);
void WriteConcentrationHeader(std::FILE* file, const concview::DataSetHeader& header);
void WriteVelocityHeader(std::FILE* file, const concview::DataSetHeader& header);

// Rows of `columns` values; a final line end closes the last row.
void WriteValues(std::FILE* file, std::span<const double> values, int32_t columns);

}  // namespace qev::listings
