/*
 * Turns values computed at mesh nodes into a raster file with one cell per grid block.
 * ValuesAtBlocks assigns node values to blocks, and WriteBlockRaster takes such a list, reorders
 * it from the top row down and writes an ASCII grid directly or a GeoTIFF through gdal_translate.
 * Both formats are finished in a scratch folder first and reach the target path through MoveOver,
 * so a failure before that step leaves an existing target as it was. What stops the raster goes
 * into `error`; a missing .prj is only a note.
 */
#include "host/gis/raster_export.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "host/charts/field_mesh.h"
#include "host/geometry/block_geometry.h"
#include "host/geometry/grid_placement.h"
#include "host/gis/ascii_grid.h"
#include "host/gis/coordinate_reference.h"
#include "host/gis/gis_tool.h"
#include "platform/system/atomic_save.h"
#include "platform/system/real_text.h"

namespace qevhost {
namespace {

// A no-data mark that is no value of the set.
double NoDataFor(const std::vector<std::optional<double>>& values) {
  // Tried in order: if some block holds exactly -9999, the mark becomes -99999, and so on. Blocks
  // without a value don't count as a use.
  for (double mark : {-9999.0, -99999.0, -3.4028234663852886e38}) {
    bool used = false;
    for (const auto& v : values) used = used || (v && *v == mark);
    if (!used) return mark;
  }
  // Reached when all three marks occur as values; NaN compares equal to no number, so it cannot
  // clash.
  return NAN;
}

}  // namespace

// Gives the extension in lower case without its dot: "Map.TIF" gives "tif", and a name without an
// extension gives an empty string.
std::string PathExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which bytes above 127 can be in a plain char.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// The result has one entry per block, in the frame's block numbering; a block that no node gives a
// value stays empty.
std::vector<std::optional<double>> ValuesAtBlocks(const Grid& grid, const MeshData& mesh,
                                                  const ValueSet& set) {
  const GridFrame frame(grid);
  std::vector<std::optional<double>> values(frame.blocks());
  if (frame.empty()) return values;
  // Width plus height of the grid, which makes the tolerance below relative to its size: a grid of
  // 1000 by 500 accepts a node up to 0.0000015 from the centre.
  const double span =
      (frame.xs().back() - frame.xs().front()) + (frame.ys().back() - frame.ys().front());
  // Stops at the shorter of the two lists, so a value set that doesn't match the mesh in length is
  // never read past its end.
  for (std::size_t n = 0; n < mesh.x.size() && n < set.values.size(); ++n) {
    const Vertex local = frame.ToLocal({mesh.x[n], mesh.y[n]});
    const auto block = frame.BlockHolding(local);
    if (!block) continue;
    const Vertex centre = frame.Centre(*block);
    // Nodes are laid at the centres; one elsewhere belongs to another mesh.
    if (std::fabs(local.x - centre.x) + std::fabs(local.y - centre.y) > 1e-9 * span) continue;
    // If two nodes share a centre, the later one with a value wins; one without a value doesn't
    // clear what is there.
    if (HasValue(set.values[n])) values[*block] = set.values[n];
  }
  return values;
}

// Returns an empty string on success. Renaming fails when the temporary folder is on another file
// system than the target, hence the copy; the source then stays behind for the scratch folder to
// remove.
std::string MoveOver(const std::string& finished, const std::string& target) {
  std::error_code code;
  std::filesystem::rename(finished, target, code);
  if (!code) return {};
  std::filesystem::copy_file(finished, target, std::filesystem::copy_options::overwrite_existing,
                             code);
  return code ? "cannot write " + target + ": " + code.message() : std::string();
}

// `values` must hold one entry per block of `grid`, as ValuesAtBlocks returns them, because the
// cells are looked up by block number. The grid, spacing, extension and angle are checked before
// any file is made.
RasterWritten WriteBlockRaster(const Grid& grid, const std::vector<std::optional<double>>& values,
                               const std::string& path, const std::string& reference) {
  RasterWritten out;
  const GridFrame frame(grid);
  if (frame.empty()) return out.error = "the project has no grid", out;
  double dx = 0, dy = 0;
  // Besides testing the spacing, these calls fill in dx and dy, the cell size used from here on.
  if (!EquallySpaced(frame.xs(), &dx) || !EquallySpaced(frame.ys(), &dy))
    return out.error = "a raster needs a grid of equal columns and equal rows", out;
  const std::string extension = PathExtension(path);
  const bool tiff = extension == "tif" || extension == "tiff";
  if (!tiff && extension != "asc")
    return out.error = "a raster is written as GeoTIFF (.tif) or ESRI ASCII grid (.asc)", out;
  const double angle = grid.angle().value_or(0.0);
  if (!tiff && angle != 0.0)
    return out.error =
               "an ESRI ASCII grid cannot be turned; write the turned grid as GeoTIFF (.tif)",
           out;
  out.noData = NoDataFor(values);

  // Raster rows run from the grid's top edge down, its columns from the left.
  Raster raster;
  raster.columns = frame.columns();
  raster.rows = frame.rows();
  raster.dx = dx;
  raster.dy = dy;
  raster.noData = out.noData;
  raster.left = frame.xs().front();
  raster.top = frame.ys().back();
  raster.values.resize(values.size());
  // The frame counts rows from the bottom, the raster from the top. With 3 rows and 4 columns, q =
  // 0 reads grid row 2, and q = 1, p = 2 fills slot 1 * 4 + 2 = 6.
  for (std::size_t q = 0; q < static_cast<std::size_t>(raster.rows); ++q)
    for (std::size_t p = 0; p < static_cast<std::size_t>(raster.columns); ++p) {
      const auto& v = values[frame.BlockOfCell(p, static_cast<std::size_t>(raster.rows) - 1 - q)];
      raster.values[q * static_cast<std::size_t>(raster.columns) + p] = v ? *v : out.noData;
    }

  ScratchFolder scratch;
  if (!scratch.ok()) return out.error = scratch.error(), out;
  if (!tiff) {
    const std::string written = scratch.File("raster.asc").string();
    if (const std::string failure = qev::SaveFileAtomically(written, WriteAsciiGrid(raster));
        !failure.empty())
      return out.error = failure, out;
    if (std::string failure = MoveOver(written, path); !failure.empty())
      return out.error = failure, out;
    const std::string prj = std::filesystem::path(path).replace_extension(".prj").string();
    if (reference.empty()) return out;
    // projinfo prints the definition to standard output, which becomes the .prj as it is. The grid
    // is already in place by now, so a failure here is reported as a note and the export still
    // succeeds.
    const GisToolRun esri = RunGisTool(
        GisTool::ProjInfo,
        {"-k", "crs", "-o", "WKT1_ESRI", "--single-line", "-q", ToolReference(reference)});
    if (!esri.ok()) {
      out.notes.push_back("no .prj written beside it: " + esri.error);
      return out;
    }
    if (std::string failure = qev::SaveFileAtomically(prj, esri.output); !failure.empty())
      out.notes.push_back("no .prj written beside it: " + failure);
    return out;
  }

  // GeoTIFF: the values raw, described by a VRT (which can turn the raster
  // with the grid), translated by gdal_translate.
  const std::string raw = scratch.File("raster.bin").string();
  {
    // Bare doubles, row after row without a header; the VRT below has to describe exactly this
    // layout. The enclosing braces close the stream before gdal_translate opens the file.
    std::ofstream file(raw, std::ios::binary);
    file.write(reinterpret_cast<const char*>(raster.values.data()),
               static_cast<std::streamsize>(raster.values.size() * sizeof(double)));
    if (!file) return out.error = "cannot write a temporary raster in " + raw, out;
  }
  // The top left corner is turned and shifted from the grid's own coordinates into world
  // coordinates, as a geotransform starts from there.
  const Vertex corner = frame.ToWorld({raster.left, raster.top});
  const double c = std::cos(angle), s = std::sin(angle);
  // Order: x origin, x per column, x per row, y origin, y per column, y per row. An unturned grid
  // with dx = 10 and dy = 5 gives x, 10, 0, y, 0, -5; the last is negative because rows run
  // downwards. A positive angle turns the raster counterclockwise.
  const std::string geoTransform = qev::RealText(corner.x, 17) + ", " + qev::RealText(c * dx, 17) +
                                   ", " + qev::RealText(s * dy, 17) + ", " +
                                   qev::RealText(corner.y, 17) + ", " + qev::RealText(s * dx, 17) +
                                   ", " + qev::RealText(-c * dy, 17);
  // The offsets follow from the raw file: 8 bytes per double and 8 * columns per row, so 100
  // columns give a LineOffset of 800. A change of the value type must be made here and in the
  // write above. The source name is relative, so the VRT has to lie in the same folder as
  // raster.bin.
  const std::string vrt =
      "<VRTDataset rasterXSize=\"" + std::to_string(raster.columns) + "\" rasterYSize=\"" +
      std::to_string(raster.rows) + "\">\n  <GeoTransform>" + geoTransform +
      "</GeoTransform>\n  <VRTRasterBand dataType=\"Float64\" band=\"1\" "
      "subClass=\"VRTRawRasterBand\">\n    <NoDataValue>" +
      qev::RealText(out.noData, 17) +
      "</NoDataValue>\n    <SourceFilename relativeToVRT=\"1\">raster.bin</SourceFilename>\n"
      "    <ImageOffset>0</ImageOffset>\n    <PixelOffset>8</PixelOffset>\n    <LineOffset>" +
      std::to_string(8 * raster.columns) +
      "</LineOffset>\n    <ByteOrder>LSB</ByteOrder>\n"
      "  </VRTRasterBand>\n</VRTDataset>\n";
  const std::string vrtPath = scratch.File("raster.vrt").string();
  if (const std::string failure = qev::SaveFileAtomically(vrtPath, vrt); !failure.empty())
    return out.error = failure, out;
  const std::string tiffPath = scratch.File("raster.tif").string();
  std::vector<std::string> args = {"-q", "-of", "GTiff", "-co", "COMPRESS=DEFLATE"};
  // Without a reference the option is left out and the GeoTIFF is written without a coordinate
  // system.
  if (!reference.empty()) {
    args.push_back("-a_srs");
    args.push_back(ToolReference(reference));
  }
  args.push_back(vrtPath);
  args.push_back(tiffPath);
  const GisToolRun translate = RunGisTool(GisTool::GdalTranslate, args);
  if (!translate.ok()) return out.error = translate.error, out;
  // Must happen before the return, when the scratch folder and the finished GeoTIFF in it are
  // removed.
  if (std::string failure = MoveOver(tiffPath, path); !failure.empty()) out.error = failure;
  return out;
}

}  // namespace qevhost
