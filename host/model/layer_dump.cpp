#include "host/model/layer_dump.h"

#include "host/model/layer_model.h"
#include "platform/system/quoting.h"

namespace qevhost {

std::string DumpLayers(const LayerModel& model) {
  std::string out;
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    const LayerDescription& layer = model.LayerAt(i).description();
    out += "layer " + qev::QuotedPlain(layer.name) + " ";
    out.append(LayerKindName(layer.kind));
    if (layer.interpretation != Interpretation::None) {
      out += " method=";
      out.append(InterpretationName(layer.interpretation));
    }
    out += '\n';
    for (const Parameter& p : layer.parameters) {
      out += "  param " + qev::QuotedPlain(p.name) + " units=" + qev::QuotedPlain(p.units) + " ";
      out.append(ValueTypeName(p.valueType));
      out += ' ';
      out.append(ParameterKindName(p.kind));
      out += " " + qev::QuotedPlain(p.value) + "\n";
    }
  }
  return out;
}

}  // namespace qevhost
