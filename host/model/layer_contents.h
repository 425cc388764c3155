// The saved form of what data and maps layers hold, for the host's project
// files. A line-based text, one section per layer that holds anything:
//
//   contents <layer name>         the name is the rest of the line
//   nodes <N>                     then N lines "<x> <y>"
//   triangles <T>                 then T lines "<first> <second> <third>", 0-based
//   set <K> <set name>            then K lines "<value>"; K is the node count
//   charts <L>                    then L lines: the layer's chart text
//   end
//
// "nodes" and "triangles" come together, sets follow them, "charts" comes
// last; a part a layer does not need is left out. Reals are printed with
// "%.17g", so they read back to the same bits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/model/chart.h"
#include "host/model/mesh_data.h"
#include "host/model/text_lines.h"

namespace qevhost {

class LayerModel;

struct LayerContents {
  std::string layer;
  MeshData mesh;
  std::vector<Chart> charts;
  bool operator==(const LayerContents&) const = default;
};

// A section for every data or maps layer of the stack that holds anything.
std::string WriteContents(const LayerModel& model);
std::string WriteContents(const std::vector<LayerContents>& contents);
// A damaged text is an error naming its line.
Parsed<std::vector<LayerContents>> ReadContents(std::string_view text);
// Gives each named layer its contents; stops at the first that fails, whose
// reason it returns (empty when all went in). Check on a model of its own
// first where a failure must change nothing.
std::string RestoreContents(LayerModel& model, const std::vector<LayerContents>& contents);

}  // namespace qevhost
