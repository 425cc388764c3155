// The post-processors' chart templates, as they fill them for AddMapsObject:
// the golden texts of testing/data/charts/, which the plug-ins' chart writer
// is checked against too.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

#include "testing/file_text.h"

namespace qevhost::testing {

inline const std::string kContoursTemplate = qev::testing::GoldenText("charts/contours.txt");
inline const std::string kColorMapTemplate = qev::testing::GoldenText("charts/color_map.txt");
inline const std::string kSurfaceTemplate = qev::testing::GoldenText("charts/surface.txt");
inline const std::string kCrossSectionHeader =
    qev::testing::GoldenText("charts/cross_section_header.txt");
inline const std::string kCrossSectionParameter =
    qev::testing::GoldenText("charts/cross_section_parameter.txt");
inline const std::string kCrossSectionClose =
    qev::testing::GoldenText("charts/cross_section_close.txt");
inline const std::string kArrowsTemplate = qev::testing::GoldenText("charts/arrows.txt");

// Every filled template of these tests fits the buffer; a longer one is cut.
template <class... Args>
std::string Fill(const std::string& format, Args... args) {
  char buffer[4096];
  int length = std::snprintf(buffer, sizeof buffer, format.c_str(), args...);
  if (length < 0) return {};
  return std::string(buffer, std::min(static_cast<std::size_t>(length), sizeof buffer - 1));
}

}  // namespace qevhost::testing
