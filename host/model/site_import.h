// Site objects from files: GeoJSON feature collections and CSV point lists.
// Coordinates are taken as they stand, in the grid's units. Properties or
// columns named like a parameter of the layer set that value; the others
// are listed as ignored. Every object is checked as the layer would check
// it, so a file either goes in whole or not at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/model/site_object.h"
#include "platform/system/result.h"

namespace qevhost {

class HostLayer;

// `error`: "feature 3: ..." or "line 7: ..."; nothing is imported then.
struct ImportedObjects : qev::Status {
  std::vector<SiteObject> objects;
  std::vector<std::string> ignored;  // names that are no parameter, each once
};

// A FeatureCollection of Point, MultiPoint, LineString, MultiLineString,
// Polygon and MultiPolygon features; a multi-part feature gives one object
// per part, all with the feature's values. Polygons with holes are refused.
ImportedObjects ImportGeoJson(const HostLayer& layer, std::string_view text);
// A header "x,y,PARAM,..." and one point per line; an empty cell sets nothing.
ImportedObjects ImportCsv(const HostLayer& layer, std::string_view text);

}  // namespace qevhost
