// The objects a modeller draws on information and domain layers: points,
// open contours (lines) and closed contours (polygons), each with the values
// it gives its layer's parameters. A parameter an object does not set takes
// the layer's own value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/model/layer_description.h"
#include "host/model/plane_geometry.h"

namespace qevhost {

// The numbers are the object kinds CountObjectsInBlock names (3, a closed
// contour holding the block centre, is a way of touching, not a kind).
enum class ObjectKind : uint8_t { Point = 0, Line = 1, Polygon = 2 };

struct ObjectValue {
  int32_t parameter = 0;  // the parameter's handle, which survives renaming
  std::string value;      // a number of the parameter's type, or "$N/A"
  bool operator==(const ObjectValue&) const = default;
};

struct SiteObject {
  ObjectKind kind = ObjectKind::Point;
  std::vector<Vertex> vertices;  // a polygon's outline is closed implicitly
  std::vector<ObjectValue> values;
  std::string label;  // a name for people, shown on the map; empty for none
  bool operator==(const SiteObject&) const = default;

  // The value it sets for the parameter, null when it sets none.
  const std::string* ValueOf(int32_t parameter) const;
  void SetValue(int32_t parameter, std::string value);
};

// "point", "line", "polygon".
std::string_view ObjectKindName(ObjectKind kind);
std::optional<ObjectKind> ObjectKindFromName(std::string_view word);

// How far from the origin a vertex may lie, in either coordinate: doubles
// there still resolve an eighth of a unit, and the exact geometric tests
// cannot overflow. A stray coordinate beyond it is a mistake, refused.
constexpr double kCoordinateLimit = 1e15;

// Why these vertices make no object of that kind (a count, a coordinate that
// is not finite or lies beyond kCoordinateLimit, a polygon with a vertex
// repeated, without area or whose outline crosses itself); empty when they
// do.
std::string ShapeProblem(ObjectKind kind, const std::vector<Vertex>& vertices);
// Why the text cannot be an object's label (a control character, a line end
// or NUL among them; over 200 characters).
std::string LabelProblem(std::string_view label);
// A value as a command or an import gives it, in the one form it is kept and
// saved in: without the blanks around it.
std::string NormalisedValue(std::string_view text);
// Why the text is no value of that parameter ("$N/A", or a number: whole for
// Integer, 0 or 1 for Boolean; no blank or control character anywhere, so
// that the project file reads it back as it is); empty when it is.
std::string ValueProblem(const Parameter& parameter, std::string_view text);

}  // namespace qevhost
