// The saved form of the objects of information and domain layers, for the
// host's project files. A line-based text, one section per layer that holds
// objects, the objects in drawing order:
//
//   objects <layer name>           the name is the rest of the line
//   <point|line|polygon> <V>       then V lines "<x> <y>"
//   label <text>                   when the object has one
//   value <text> <parameter name>  once per value the object sets
//   end
//
// Reals are printed with "%.17g", so they read back to the same bits.
// Values name their parameter, so a file reads into any model of that stack.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/model/site_object.h"
#include "host/model/text_lines.h"

namespace qevhost {

class LayerModel;

struct SavedObject {
  ObjectKind kind = ObjectKind::Point;
  std::vector<Vertex> vertices;
  std::vector<std::pair<std::string, std::string>> values;  // parameter name, value
  std::string label;
  bool operator==(const SavedObject&) const = default;
};

struct LayerObjects {
  std::string layer;
  std::vector<SavedObject> objects;
  bool operator==(const LayerObjects&) const = default;
};

std::string WriteObjects(const LayerModel& model);
// A damaged text is an error naming its line.
Parsed<std::vector<LayerObjects>> ReadObjects(std::string_view text);
// Gives each named layer its objects; stops at the first that fails (an
// unknown layer or parameter, a shape or value its layer refuses), whose
// reason it returns. Check on a model of its own where a failure must change
// nothing.
std::string RestoreObjects(LayerModel& model, const std::vector<LayerObjects>& layers);

}  // namespace qevhost
