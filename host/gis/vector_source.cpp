/*
 * Extracts one layer of a vector source as GeoJSON text. A first ogrinfo run lists the layers,
 * from which one is chosen; a second one on that layer yields its reference; ogr2ogr then converts
 * it into a scratch file, which is read back if it is within the size limit. The order is fixed,
 * since each step needs what the one before it found, and the first failure ends the read with its
 * error text.
 */
#include "host/gis/vector_source.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/gis/coordinate_reference.h"
#include "host/gis/gis_tool.h"
#include "host/model/text_lines.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// The source's layer the request names: exactly, else the one that matches
// without case; its only layer when none is named.
qev::Result<std::string> ChooseLayer(const std::vector<std::string>& names,
                                     const std::string& wanted) {
  if (names.empty()) return qev::Refused("it holds no vector layer GDAL can read");
  qev::Result<std::string> chosen;
  if (wanted.empty()) {
    // Without a name, a choice is made only where there is none to make; several layers are listed
    // back to the modeller.
    if (names.size() == 1) return chosen.value = names[0], chosen;
    return qev::Refused("it holds " + std::to_string(names.size()) + " layers (" +
                        qev::QuotedPlainList(names) + "); choose one with --layer NAME");
  }
  std::vector<std::string> matches;
  for (const std::string& n : names) {
    // An exact match wins at once, even after names that differ in case were collected. With
    // layers "Wells" and "WELLS", asking for "wells" finds two candidates and is refused as
    // ambiguous.
    if (n == wanted) return chosen.value = n, chosen;
    if (EqualsNoCase(n, wanted)) matches.push_back(n);
  }
  if (matches.size() == 1) return chosen.value = matches[0], chosen;
  return qev::Refused("no layer " + qev::QuotedPlain(wanted) +
                      " in it; its layers: " + qev::QuotedPlainList(names));
}

// A file that cannot be opened reads as empty, so the caller checks its size first.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<std::string> ParseLayerList(const std::string& listing) {
  std::vector<std::string> names;
  for (const TextLine& line : SplitLines(listing)) {
    const std::string_view text = Trim(line.text);
    const std::size_t colon = text.find(": ");
    // Only lines with digits before the first ": " name a layer, which skips any other text the
    // tool prints.
    if (colon == std::string_view::npos || colon == 0) continue;
    bool numbered = true;
    for (char c : text.substr(0, colon)) numbered = numbered && c >= '0' && c <= '9';
    if (!numbered) continue;
    std::string_view name = text.substr(colon + 2);
    // "wells (Point)": the geometry type in parentheses at the end is no part of the name.
    if (!name.empty() && name.back() == ')') {
      // The search runs from the end, so "old (1990) (Point)" loses just its last part and stays
      // "old (1990)".
      const std::size_t open = name.rfind(" (");
      if (open != std::string_view::npos) name = name.substr(0, open);
    }
    names.emplace_back(name);
  }
  return names;
}

std::string ParseLayerReference(const std::string& summary) {
  const std::size_t at = summary.find("Layer SRS WKT:\n");
  if (at == std::string::npos) return {};
  std::string wkt;
  int depth = 0;
  bool opened = false;
  // The 15 is the length of the heading with its line end. Brackets are counted from there, and
  // the WKT ends where the first one opened is closed again.
  for (std::size_t i = at + 15; i < summary.size(); ++i) {
    const char c = summary[i];
    if (!opened && c == '\n') break;  // "(unknown)", or nothing, on its line
    if (c == '[') depth += 1, opened = true;
    if (c == ']') depth -= 1;
    if (c == '\n' || c == '\r') continue;
    // Drops the indentation after a comma and repeated spaces but keeps single spaces inside
    // names, so a DATUM on its own indented line follows the comma before it directly.
    if (c == ' ' && (wkt.empty() || wkt.back() == ',' || wkt.back() == ' ')) continue;
    wkt += c;
    if (opened && depth == 0) break;
  }
  // Text that breaks off before the brackets balance counts as no reference.
  return opened && depth == 0 ? wkt : std::string();
}

VectorSourceRead ReadVectorSource(const VectorSourceRequest& request) {
  VectorSourceRead out;
  const qev::Result<std::string> local = LocalPathForTool(request.path);
  if (!local.ok()) return out.error = local.error, out;
  const std::string& path = local.value;
  const GisToolRun listing = RunGisTool(GisTool::OgrInfo, {"-ro", "-q", path});
  if (!listing.ok())
    return out.error =
               listing.ran ? "GDAL cannot read it as vector data: " + listing.error : listing.error,
           out;
  qev::Result<std::string> layer = ChooseLayer(ParseLayerList(listing.output), request.layer);
  if (!layer.ok()) return out.error = std::move(layer.error), out;
  out.layer = std::move(layer.value);
  const GisToolRun summary =
      RunGisTool(GisTool::OgrInfo, {"-ro", "-so", "-nocount", "-noextent", path, out.layer});
  if (!summary.ok()) return out.error = summary.error, out;
  const std::string stated = ParseLayerReference(summary.output);
  // What the modeller states wins over the source's own reference, which is reported by name.
  out.sourceReference =
      !request.sourceReference.empty() ? request.sourceReference : ReferenceName(stated);

  ScratchFolder scratch;
  if (!scratch.ok()) return out.error = scratch.error(), out;
  // The scratch folder has to stay in scope until the converted text has been read at the end.
  const std::string converted = scratch.File("layer.geojson").string();
  // Curves become lines and polygons; a feature that fails stops the whole import.
  std::vector<std::string> args = {"-f",   "GeoJSON",           converted, path,        out.layer,
                                   "-nlt", "CONVERT_TO_LINEAR", "-lco",    "RFC7946=NO"};
  // The plan adds the reference options to the conversion. RFC7946=NO above goes with it: the
  // newer GeoJSON rules would demand WGS 84, whatever the project's reference is.
  const Reprojection plan =
      PlanReprojection(stated, request.sourceReference, request.targetReference,
                       "its layer " + qev::QuotedPlain(out.layer));
  args.insert(args.end(), plan.arguments.begin(), plan.arguments.end());
  if (!plan.note.empty()) out.notes.push_back(plan.note);
  const GisToolRun conversion = RunGisTool(GisTool::Ogr2Ogr, args);
  if (!conversion.ok()) {
    // Coordinates that do not fit the reference they were read in are most
    // often in another one (a GeoJSON file without "crs" is read as WGS 84).
    out.error = conversion.error;
    // A prefix test on the note's wording: if PlanReprojection phrases it differently, the hint
    // about --crs is silently lost.
    if (plan.note.rfind("reprojected from", 0) == 0)
      out.error += "; it was to be " + plan.note +
                   ": if it is in another reference, state it with --crs REFERENCE";
    return out;
  }
  std::error_code code;
  // Checked before loading, so an oversized layer does not fill memory. A file that is missing
  // sets the code and is refused here too; the default limit of 0 refuses any file with content.
  if (std::filesystem::file_size(converted, code) > request.maxBytes || code)
    return out.error = "its layer is larger than a site file may be", out;
  out.geojson = ReadWhole(converted);
  return out;
}

}  // namespace qevhost
