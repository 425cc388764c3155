// Vector data of any format GDAL reads (shapefile, GeoPackage, KML, GeoJSON,
// ...), one layer of it, turned by ogr2ogr into a GeoJSON feature collection
// in the project's coordinate reference, which the site import then reads
// as it reads any GeoJSON file.
#pragma once

#include <string>
#include <vector>

namespace qevhost {

struct VectorSourceRequest {
  std::string path;
  std::string layer;            // the source's layer; empty: its only one
  std::string targetReference;  // the project's; empty: coordinates as they stand
  std::string sourceReference;  // stated by the modeller, over what the source says
  std::size_t maxBytes = 0;     // the converted layer may be no larger
};

struct VectorSourceRead {
  std::string geojson;
  std::string layer;               // the layer read
  std::string sourceReference;     // the name of the source's reference; empty when it has none
  std::vector<std::string> notes;  // said to the modeller: a reprojection, an unknown reference
  std::string error;               // empty on success
  bool ok() const { return error.empty(); }
};

VectorSourceRead ReadVectorSource(const VectorSourceRequest& request);

// The layer names `ogrinfo -q` lists ("1: wells (Point)" -> "wells").
std::vector<std::string> ParseLayerList(const std::string& listing);
// The WKT after "Layer SRS WKT:" in `ogrinfo -so`, on one line; empty when
// the layer has none ("(unknown)").
std::string ParseLayerReference(const std::string& summary);

}  // namespace qevhost
