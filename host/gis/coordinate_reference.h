// The project's coordinate reference: the text the modeller gave (an EPSG
// code, a WKT or a PROJ text), checked and named by PROJ's projinfo, and
// handed as it stands to GDAL's tools, which read all three forms.
#pragma once

#include <string>
#include <vector>

namespace qevhost {

struct ResolvedReference {
  std::string name;   // "WGS 84 / UTM zone 33N"; "unknown" for an unnamed one
  std::string wkt;    // on one line (WKT2)
  std::string error;  // why the text names no reference, or why it cannot be checked
  bool ok() const { return error.empty(); }
};

// What the text stands for. A PROJ text without "+type=crs" is taken as one
// with it; a text starting with "-" is refused (the tools would read an option).
ResolvedReference ResolveReference(const std::string& text);

// The text GDAL's tools are given for the reference: the modeller's, with
// "+type=crs" added to a PROJ text that lacks it.
std::string ToolReference(const std::string& text);

// The name a WKT gives its reference, its first quoted text; empty if none.
std::string ReferenceName(const std::string& wkt);

// How a source is brought into the project's reference: the arguments for
// ogr2ogr or gdalwarp (-s_srs, -t_srs) and what the modeller is told.
struct Reprojection {
  std::vector<std::string> arguments;
  std::string note;  // a reprojection, an unknown reference; empty when there is nothing to say
};

// `stated`: the WKT the source gives (empty for none); `given`: the reference
// the modeller states for it (--crs, over the stated one); `project`: the
// project's (empty for none). `what` names the source in the note ("it").
Reprojection PlanReprojection(const std::string& stated, const std::string& given,
                              const std::string& project, const std::string& what);

}  // namespace qevhost
