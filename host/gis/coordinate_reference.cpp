/*
 * Normalises a reference text, resolves it through projinfo and plans how a source gets into the
 * project's reference. The text passes ToolReference first, so projinfo and the GDAL tools see the
 * same form. ResolveReference accepts an answer only if it begins like a coordinate reference, and
 * takes the name from its WKT. PlanReprojection uses those names only to word the note; the
 * arguments carry the texts themselves.
 */
#include "host/gis/coordinate_reference.h"

#include <string_view>

#include "host/gis/gis_tool.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// What projinfo writes first for each kind of coordinate reference.
constexpr std::string_view kReferenceKeywords[] = {
    "PROJCRS[",  "GEOGCRS[", "GEODCRS[", "COMPOUNDCRS[",
    "BOUNDCRS[", "VERTCRS[", "ENGCRS[",  "DERIVEDPROJCRS[",
};

// A text of blanks alone gives an empty string, which ResolveReference reports as no reference
// given.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

}  // namespace

std::string ToolReference(const std::string& text) {
  const std::string given = Trimmed(text);
  // "+proj=utm +zone=33" becomes "+proj=utm +zone=33 +type=crs"; without that word PROJ takes the
  // text for a coordinate operation.
  if (given.rfind("+", 0) == 0 && given.find("+type=crs") == std::string::npos)
    return given + " +type=crs";
  return given;
}

std::string ReferenceName(const std::string& wkt) {
  const std::size_t open = wkt.find('"');
  if (open == std::string::npos) return {};
  const std::size_t close = wkt.find('"', open + 1);
  return close == std::string::npos ? std::string() : wkt.substr(open + 1, close - open - 1);
}

ResolvedReference ResolveReference(const std::string& text) {
  ResolvedReference out;
  const std::string given = ToolReference(text);
  if (given.empty()) return out.error = "no coordinate reference given", out;
  if (given[0] == '-') return out.error = "a coordinate reference does not start with \"-\"", out;
  const GisToolRun run =
      RunGisTool(GisTool::ProjInfo, {"-k", "crs", "-o", "WKT2_2019", "--single-line", "-q", given});
  if (!run.ran) return out.error = run.error, out;
  const std::string wkt = Trimmed(run.output);
  bool reference = false;
  for (std::string_view keyword : kReferenceKeywords)
    reference = reference || wkt.rfind(keyword, 0) == 0;
  // Success of the tool is not enough: its output must also open with one of the keywords. Only
  // the first line of its errors goes into the message.
  if (!run.ok() || !reference) {
    const std::string why = Trimmed(run.errors);
    return out.error = qev::QuotedPlain(given) + " is no coordinate reference PROJ knows" +
                       (why.empty() ? "" : " (" + why.substr(0, why.find('\n')) + ")"),
           out;
  }
  out.wkt = wkt;
  out.name = ReferenceName(wkt);
  return out;
}

Reprojection PlanReprojection(const std::string& stated, const std::string& given,
                              const std::string& project, const std::string& what) {
  Reprojection plan;
  // A source that states its own reference needs no -s_srs, as the tool reads it from the source.
  if (!given.empty()) plan.arguments = {"-s_srs", ToolReference(given)};
  const bool known = !given.empty() || !stated.empty();
  if (!project.empty() && known) {
    plan.arguments.push_back("-t_srs");
    plan.arguments.push_back(ToolReference(project));
    const std::string target = ResolveReference(project).name;
    // Only the names are compared, and only for the note: -t_srs is passed even when they match.
    const std::string source = given.empty() ? ReferenceName(stated) : ResolveReference(given).name;
    if (source != target)
      plan.note = "reprojected from " + qev::QuotedPlain(source) + " to the project's " +
                  qev::QuotedPlain(target);
  } else if (!project.empty()) {
    // No -t_srs here: without a source reference there is nothing to transform from.
    plan.note = what +
                " states no coordinate reference; its coordinates are taken as the project's "
                "(state another with --crs)";
  } else if (known) {
    plan.note = what + " is in " + qev::QuotedPlain(given.empty() ? ReferenceName(stated) : given) +
                ", but the project has no coordinate reference (set one with crs): its "
                "coordinates are taken as they stand";
  }
  return plan;
}

}  // namespace qevhost
