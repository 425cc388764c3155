// The post-processors' chart templates, as they fill them for AddMapsObject.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>

namespace qevhost::testing {

inline constexpr const char* kContoursTemplate =
    "\nContours Chart:{\n\tSOURCE LAYER: \"TRAXO Data\"\n\tBOUND "
    "RECT:{\n\t\tOrigin:\n\t\t{\n\t\tx: "
    "%lf\n\t\ty: %lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tVALUE: "
    "\"%s\"\n\tShow Head Title: 1\n\tHead Title: \"%s\"\n\tOverlay Source Data: %ld\n}\n";
inline constexpr const char* kColorMapTemplate =
    "\nColor Map Chart:{\n\tSource Layer: \"TRAXO Data\"\n\tBound "
    "Rect:{\n\t\tOrigin:\n\t\t{\n\t\tx: "
    "%lf\n\t\ty: %lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: "
    "%lf\n\t\t}\n\t}\n\tShow Legend: 1\n\tDraw Axes: 1\n\tKeep Ratio: 1\n\tValue: \"%s\"\n\tShow "
    "Head Title: 1\n\tHead Title: \"%s\"\n\tOverlay Source Data: %ld\n}\n";
inline constexpr const char* kSurfaceTemplate =
    "\n3D Chart:{ \n\tSource Layer: \"TRAXO Data\"\n\tBound Rect:{\n\t\tOrigin:\n\t\t{\n\t\tx: "
    "%lf\n\t\ty: %lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: "
    "%lf\n\t\t}\n\t}\n\tShow Legend: 1\n\tDraw Axes: 1\n\tValue: \"%s\"\n\tColor Value: "
    "\"%s\"\n\tMatrix: { \n\t\tCell11:0.925417 Cell12: -0.163176 Cell13: 0.34202 Cell14: "
    "0\n\t\tCell21:0.378522 Cell22: 0.44097 Cell23: -0.813798 Cell24: 0\n\t\tCell31:-0.0180283 "
    "Cell32: 0.882564 Cell33: 0.469846 Cell34: 0\n\t\tCell41:0 Cell42: 0 Cell43: 0 Cell44: "
    "1\n\t}\n\tShow Color: 1\n\tAdd Shading: 1\n\tShow Head Title: 1\n\tHead Title: "
    "\"%s\"\n\tOverlay Source Data: 0\n}\n";
inline constexpr const char* kCrossSectionHeader =
    "\nCrossSection Chart:\n{\n\tSource Layer: \"TRAXO Data\"\n\tBound "
    "Rect:{\n\t\tOrigin:\n\t\t{\n\t\tx: %lf\n\t\ty: %lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: "
    "%lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tShow Legend: 1\n\tDraw Axes: 1\n\tKeep Ratio: "
    "1\n\tPolygon:\n\t{\n\t\tVertex:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: "
    "%lf\n\t\t}\n\t\tVertex:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tUse Color: "
    "1\n\tShow Head Title: 0\n\tOverlay Source Data: 0\n";
inline constexpr const char* kCrossSectionParameter = "\tParameter: \"%s\"\n";
inline constexpr const char* kCrossSectionClose = "}\n";
inline constexpr const char* kArrowsTemplate =
    "\nArrows Chart:{\n\tSOURCE LAYER: \"TRAXO Data\"\n\tBOUND RECT:{\n\t\tOrigin:\n\t\t{\n\t\tx: "
    "%lf\n\t\ty: %lf\n\t\t}\n\t\tExtent:\n\t\t{\n\t\t\tx: %lf\n\t\t\ty: %lf\n\t\t}\n\t}\n\tX "
    "VALUE: \"%s\"\n\tY VALUE: \"%s\"\n\tShow Head Title: 1\n\tHead Title: \"%s\"\n\tOverlay "
    "Source Data: %ld\n}\n";

// Every filled template of these tests fits the buffer; a longer one is cut.
template <class... Args>
std::string Fill(const char* format, Args... args) {
  char buffer[4096];
  int length = std::snprintf(buffer, sizeof buffer, format, args...);
  if (length < 0) return {};
  return std::string(buffer, std::min(static_cast<std::size_t>(length), sizeof buffer - 1));
}

}  // namespace qevhost::testing
