/*
 * Holds the rules for a site object's shape, label and values, and the lookup of values by
 * parameter handle. The three Problem functions offered to callers return an empty string when the
 * input is accepted and otherwise a message that counts vertices and characters from 1.
 * ShapeProblem goes from cheap to geometric tests, each relying on those before it. ValueProblem
 * expects text already passed through NormalisedValue, since it refuses blanks instead of trimming
 * them.
 */
#include "host/model/site_object.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "host/model/printable_text.h"
#include "host/model/saved_numbers.h"

namespace qevhost {
namespace {

// Indexed by the number of the ObjectKind, so the order must follow the enum; both name lookups
// depend on it.
constexpr std::array<std::string_view, 3> kKindNames = {"point", "line", "polygon"};

// The shoelace sum, whose sign depends on the direction of the outline. j trails i and starts at
// the last vertex, which includes the closing edge. The triangle (0,0), (4,0), (0,3) gives 12,
// twice its area of 6.
double TwiceArea(const std::vector<Vertex>& outline) {
  double sum = 0.0;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++)
    sum += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
  return sum;
}

// A vertex given twice makes the outline touch itself there; said as that,
// not as a crossing.
std::string RepeatedVertexProblem(const std::vector<Vertex>& outline) {
  const auto repeat = RepeatedVertex(outline);
  if (!repeat) return {};
  const auto [earlier, i] = *repeat;
  // The pair holds indices from 0. In an outline of four, (0, 3) means the ring was closed by
  // hand; (1, 2) reads "vertex 3 repeats vertex 2".
  if (earlier == 0 && i + 1 == outline.size())
    return "the last vertex repeats the first; a polygon's outline closes by itself, so leave "
           "it out";
  if (earlier + 1 == i)
    return "vertex " + std::to_string(i + 1) + " repeats vertex " + std::to_string(i) +
           " (the same point twice in a row)";
  return "vertex " + std::to_string(i + 1) + " is the same point as vertex " +
         std::to_string(earlier + 1) + ", so the outline touches itself there";
}

}  // namespace

// The pointer leads into values, so adding a value may invalidate it.
const std::string* SiteObject::ValueOf(int32_t parameter) const {
  for (const ObjectValue& v : values)
    if (v.parameter == parameter) return &v.value;
  return nullptr;
}

// Replaces the value in place or appends a new entry, so a parameter set only through here has one
// entry.
void SiteObject::SetValue(int32_t parameter, std::string value) {
  for (ObjectValue& v : values)
    if (v.parameter == parameter) {
      v.value = std::move(value);
      return;
    }
  values.push_back({parameter, std::move(value)});
}

std::string_view ObjectKindName(ObjectKind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<ObjectKind> ObjectKindFromName(std::string_view word) {
  for (std::size_t i = 0; i < kKindNames.size(); ++i)
    if (kKindNames[i] == word) return static_cast<ObjectKind>(i);
  return std::nullopt;
}

std::string ShapeProblem(ObjectKind kind, const std::vector<Vertex>& vertices) {
  const std::size_t least = kind == ObjectKind::Point ? 1 : kind == ObjectKind::Line ? 2 : 3;
  const std::string name(ObjectKindName(kind));
  // The least count alone would let a point with several vertices through.
  if (kind == ObjectKind::Point && vertices.size() != 1)
    return "a point has one vertex, not " + std::to_string(vertices.size());
  if (vertices.size() < least)
    return "a " + name + " needs at least " + std::to_string(least) + " vertices, not " +
           std::to_string(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex v = vertices[i];
    // Must precede the limit test, as a NaN compares false with everything and would pass it.
    if (!std::isfinite(v.x) || !std::isfinite(v.y))
      return "vertex " + std::to_string(i + 1) + " has a coordinate that is not a finite number";
    if (std::fabs(v.x) > kCoordinateLimit || std::fabs(v.y) > kCoordinateLimit) {
      std::string text = "vertex " + std::to_string(i + 1) + " has the coordinate ";
      AppendReal(text, std::fabs(v.x) > kCoordinateLimit ? v.x : v.y);
      return text + ", more than 1e15 from 0";
    }
  }
  if (kind == ObjectKind::Polygon) {
    // Repeats are looked for before crossings, so that the message can name the two vertices.
    if (std::string repeated = RepeatedVertexProblem(vertices); !repeated.empty()) return repeated;
    if (OutlineCrossesItself(vertices)) return "the polygon's outline crosses itself";
    if (TwiceArea(vertices) == 0.0) return "the polygon has no area";
  }
  return {};
}

std::string LabelProblem(std::string_view label) {
  if (const std::size_t at = FirstControlCharacter(label); at != std::string_view::npos)
    return "a label must not hold " + ControlCharacterName(label[at]) + " (character " +
           std::to_string(at + 1) + " of " + Quoted(label) + ")";
  if (label.size() > 200) return "a label is at most 200 characters long";
  return {};
}

std::string NormalisedValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Only spaces are trimmed: " 5 " becomes "5", while a tab stays and is refused by ValueProblem.
  return std::string(text);
}

std::string ValueProblem(const Parameter& parameter, std::string_view text) {
  // The missing value is accepted for every parameter type, before any test for a number.
  if (text == kMissingValue) return {};
  const std::string what = "the value " + Quoted(text) + " of " + Quoted(parameter.name);
  // The saved form ends a value at its first blank and a line at its line
  // end; strtod would also read past a leading blank or stop at a NUL.
  if (const std::size_t at = FirstControlCharacter(text); at != std::string_view::npos)
    return what + " holds " + ControlCharacterName(text[at]) + " (character " +
           std::to_string(at + 1) + ")";
  if (const std::size_t at = text.find(' '); at != std::string_view::npos)
    return what + " holds a blank (character " + std::to_string(at + 1) + ")";
  // strtod needs a terminating NUL, which a string_view does not promise.
  const std::string copy(text);
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(copy.c_str(), &end);
  if (copy.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v))
    return what + " is not a number";
  // Judged by value and not by spelling: "2.0" and "1e3" are whole, "2.5" is not.
  if (parameter.valueType == ParameterValueType::Integer && v != std::trunc(v))
    return what + " is not a whole number";
  if (parameter.valueType == ParameterValueType::Integer && (v < -2147483648.0 || v > 2147483647.0))
    return what + " is outside the whole numbers -2147483648 to 2147483647";
  if (parameter.valueType == ParameterValueType::Boolean && v != 0.0 && v != 1.0)
    return what + " is not 0 or 1";
  return {};
}

}  // namespace qevhost
