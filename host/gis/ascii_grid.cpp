#include "host/gis/ascii_grid.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "host/model/text_lines.h"

namespace qevhost {
namespace {

std::string Number(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  return buffer;
}

// The next blank-separated word of the text, from `at` on.
std::string_view Word(std::string_view text, std::size_t& at) {
  at = text.find_first_not_of(" \t\r\n", at);
  if (at == std::string_view::npos) return at = text.size(), std::string_view();
  const std::size_t end = std::min(text.find_first_of(" \t\r\n", at), text.size());
  const std::string_view word = text.substr(at, end - at);
  at = end;
  return word;
}

bool ToNumber(std::string_view word, double& v) {
  const std::string text(word);
  errno = 0;
  char* end = nullptr;
  v = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && errno != ERANGE;
}

}  // namespace

std::string WriteAsciiGrid(const Raster& r) {
  std::string out;
  out.reserve(static_cast<std::size_t>(r.columns) * static_cast<std::size_t>(r.rows) * 12 + 200);
  out += "ncols " + std::to_string(r.columns) + "\n";
  out += "nrows " + std::to_string(r.rows) + "\n";
  out += "xllcorner " + Number(r.left) + "\n";
  out += "yllcorner " + Number(r.top - r.rows * r.dy) + "\n";
  if (r.dx == r.dy) {
    out += "cellsize " + Number(r.dx) + "\n";
  } else {
    out += "dx " + Number(r.dx) + "\ndy " + Number(r.dy) + "\n";
  }
  out += "NODATA_value " + Number(r.noData) + "\n";
  for (int row = 0; row < r.rows; ++row) {
    for (int column = 0; column < r.columns; ++column) {
      const double v = r.at(row, column);
      if (column > 0) out += ' ';
      out += r.HasValue(v) ? Number(v) : Number(r.noData);
    }
    out += '\n';
  }
  return out;
}

std::optional<Raster> ReadAsciiGrid(const std::string& text, std::string& error) {
  Raster r;
  std::size_t at = 0;
  double xll = NAN, yll = NAN, size = NAN;
  bool xCentre = false, yCentre = false;
  r.noData = NAN;
  for (;;) {
    const std::size_t before = at;
    const std::string_view key = Word(text, at);
    if (key.empty() || !std::isalpha(static_cast<unsigned char>(key[0]))) {
      at = before;
      break;
    }
    double v = 0.0;
    if (!ToNumber(Word(text, at), v))
      return error = "the header's " + std::string(key) + " is no number", std::nullopt;
    if (EqualsNoCase(key, "ncols"))
      r.columns = static_cast<int>(v);
    else if (EqualsNoCase(key, "nrows"))
      r.rows = static_cast<int>(v);
    else if (EqualsNoCase(key, "xllcorner") || EqualsNoCase(key, "xllcenter"))
      xll = v, xCentre = EqualsNoCase(key, "xllcenter");
    else if (EqualsNoCase(key, "yllcorner") || EqualsNoCase(key, "yllcenter"))
      yll = v, yCentre = EqualsNoCase(key, "yllcenter");
    else if (EqualsNoCase(key, "cellsize"))
      size = v, r.dx = r.dy = v;
    else if (EqualsNoCase(key, "dx"))
      r.dx = v, size = 0;
    else if (EqualsNoCase(key, "dy"))
      r.dy = v, size = 0;
    else if (EqualsNoCase(key, "nodata_value"))
      r.noData = v;
    else
      return error = "an unknown header line \"" + std::string(key) + "\"", std::nullopt;
  }
  if (r.columns < 1 || r.rows < 1 || r.columns > 100000 || r.rows > 100000 || std::isnan(xll) ||
      std::isnan(yll) || std::isnan(size) || !(r.dx > 0) || !(r.dy > 0))
    return error = "the header needs ncols, nrows, xllcorner, yllcorner and cellsize", std::nullopt;
  r.left = xCentre ? xll - r.dx / 2 : xll;
  r.top = (yCentre ? yll - r.dy / 2 : yll) + r.rows * r.dy;
  const std::size_t count = static_cast<std::size_t>(r.columns) * static_cast<std::size_t>(r.rows);
  r.values.reserve(count);
  const char* p = text.data() + at;
  const char* end = text.data() + text.size();
  while (p < end && r.values.size() <= count) {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
    if (p == end) break;
    char* stop = nullptr;
    const double v = std::strtod(p, &stop);
    if (stop == p)
      return error = "value " + std::to_string(r.values.size() + 1) + " is no number", std::nullopt;
    r.values.push_back(v);
    p = stop;
  }
  if (r.values.size() != count)
    return error = "it holds " + std::string(r.values.size() > count ? "more" : "fewer") +
                   " values than ncols x nrows (" + std::to_string(count) + ")",
           std::nullopt;
  return r;
}

}  // namespace qevhost
