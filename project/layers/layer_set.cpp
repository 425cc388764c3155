/*
 * Composes project text by walking the tables of layer_set_texts. A part that is off yields an
 * empty string, so the block builders join the parts in kUnitParts order without checking them.
 * Tab lines differ between the two kinds of text: inside a layer they stand between parameter
 * blocks, while a grid parameter carries one after itself so that it can be joined to whatever
 * follows. Callers mostly pass a unit index, which PartLayers and the PartGridParameters overload
 * with a record turn into the unit number by adding 1.
 */
#include "project/layers/layer_set.h"

#include <string_view>

namespace qev {
namespace {

// The filled-in strings are held in locals because the block is described by plain char pointers,
// which must stay valid until AppendParameterBlock returns. The number is the unit's or, for a
// period parameter, the period's: "Stress%1$ld" with 3 gives "Stress3".
void AppendParameter(std::string& text, const ParameterText& parameter, int number,
                     ParameterType type) {
  const std::string name = UnitNamed(parameter.name, number);
  // Only grid formulas name the unit; layer defaults are plain values.
  const std::string value =
      type == ParameterType::Block ? UnitNamed(parameter.value, number) : parameter.value;
  AppendParameterBlock(text,
                       {name.c_str(), parameter.units, parameter.valueType, value.c_str(), type});
}

// A line holding one tab follows the attribute lines and stands between
// the parameter blocks; the last block is followed by the closing brace.
void AppendLayer(std::string& text, const LayerText& layer, int unitNumber, int periods,
                 bool transport) {
  const std::string name = UnitNamed(layer.name, unitNumber);
  AppendLayerOpening(text,
                     {name.c_str(), layer.units, LayerType::Information, false, layer.method});
  AppendTabLine(text);
  // A flag, and not the position in a table, decides about the tab line, because a layer without
  // fixed parameters starts with the block of period 1.
  bool first = true;
  auto add = [&](const ParameterText& parameter, int number) {
    if (!first) AppendTabLine(text);
    first = false;
    AppendParameter(text, parameter, number, ParameterType::Layer);
  };
  for (const ParameterText& parameter : layer.parameters) add(parameter, unitNumber);
  if (layer.transportParameter != nullptr && transport) add(*layer.transportParameter, unitNumber);
  // With two periods and transport on, wells get Stress1, Concentration1, Stress2 and
  // Concentration2 after their fixed parameters. A period count of 0 adds nothing.
  if (layer.periodParameter != nullptr) {
    for (int period = 1; period <= periods; ++period) {
      add(*layer.periodParameter, period);
      if (layer.periodConcentration && transport) add(kPeriodConcentration, period);
    }
  }
  AppendLayerClosing(text);
}

std::string PartLayers(UnitPart part, int unitIndex, const ProjectRecord& record) {
  if (!UnitPartIsOn(part, record)) return {};
  const UnitPartTexts& texts = UnitPartTextsOf(part);
  std::string text;
  for (const LayerText& layer : texts.layers) {
    // Comparing addresses singles out the first layer, so the separator stands only between
    // layers; for drains it is an empty line.
    if (&layer != &texts.layers.front()) text += texts.layerSeparator;
    AppendLayer(text, layer, unitIndex + 1, record.NPER, TransportIsOn(record));
  }
  return text;
}

// Takes the unit number and does not ask whether the part is on; the overload below does that
// first.
std::string PartGridParameters(UnitPart part, int unitNumber) {
  std::string text;
  for (const ParameterText& parameter : UnitPartTextsOf(part).gridParameters) {
    AppendParameter(text, parameter, unitNumber, ParameterType::Block);
    AppendTabLine(text);
  }
  return text;
}

std::string PartGridParameters(UnitPart part, const ProjectRecord& record, int unitIndex) {
  return UnitPartIsOn(part, record) ? PartGridParameters(part, unitIndex + 1) : std::string();
}

// The project-wide layer names and fixed parameters hold no placeholder, so unit number 0 never
// shows in the text.
std::string ProjectLayer(const LayerText& layer, const ProjectRecord& record) {
  std::string text;
  AppendLayer(text, layer, 0, record.NPER, TransportIsOn(record));
  return text;
}

}  // namespace

bool TransportIsOn(const ProjectRecord& record) {
  return record.Transport == 0 || record.Transport == 1;
}

bool UnitPartIsOn(UnitPart part, const ProjectRecord& record) {
  switch (part) {
    case UnitPart::Main:
      return true;
    case UnitPart::Wells:
      return record.WEL != 0;
    case UnitPart::River:
      return record.RIV != 0;
    case UnitPart::Drain:
      return record.DRN != 0;
    case UnitPart::Ghb:
      return record.GHB != 0;
    case UnitPart::Transport:
      return TransportIsOn(record);
  }
  // A value that matches no case counts as off.
  return false;
}

// The templates name their number by position ("%1$ld", as often as they
// need it), which the Windows runtimes' printf cannot read; so the number is
// put in here, as printf would put it, on every platform.
std::string UnitNamed(const char* format, int unitNumber) {
  static constexpr std::string_view kNumber = "%1$ld";
  const std::string number = std::to_string(unitNumber);
  std::string text = format;
  // The search resumes behind the inserted digits, so the scan moves forward and fills each later
  // placeholder too. With unit 10, "Hydraulic Cond Unit%1$ld.Kx" becomes "Hydraulic Cond
  // Unit10.Kx".
  for (std::size_t at = text.find(kNumber); at != std::string::npos;
       at = text.find(kNumber, at + number.size()))
    text.replace(at, kNumber.size(), number);
  return text;
}

std::string NewProjectText(const ProjectRecord& record) {
  // The opening leaves the grid layer's brace open, so the optional grid parameters must be added
  // before the closing text.
  std::string text = kNewProjectLayersOpening;
  text += EtGridParameter(record);
  text += RechargeGridParameter(record);
  text += kNewProjectGridClosing;
  text += kNewProjectMapsLayer;
  return text;
}

std::string UnitMainLayers(int unitIndex, const ProjectRecord& record) {
  return PartLayers(UnitPart::Main, unitIndex, record);
}
std::string UnitWellLayers(int unitIndex, const ProjectRecord& record) {
  return PartLayers(UnitPart::Wells, unitIndex, record);
}
std::string UnitRiverLayers(int unitIndex, const ProjectRecord& record) {
  return PartLayers(UnitPart::River, unitIndex, record);
}
std::string UnitDrainLayers(int unitIndex, const ProjectRecord& record) {
  return PartLayers(UnitPart::Drain, unitIndex, record);
}
std::string UnitGhbLayers(int unitIndex, const ProjectRecord& record) {
  return PartLayers(UnitPart::Ghb, unitIndex, record);
}
std::string UnitTransportLayers(int unitIndex, const ProjectRecord& record) {
  return PartLayers(UnitPart::Transport, unitIndex, record);
}

std::string UnitLayerBlock(int unitIndex, const ProjectRecord& record) {
  std::string text;
  for (UnitPart part : kUnitParts) text += PartLayers(part, unitIndex, record);
  return text;
}

// The main part is on for any record, so none is needed. The argument is one more than the index
// that the other grid parameter builders take for the same unit.
std::string UnitMainGridParameters(int unitNumber) {
  return PartGridParameters(UnitPart::Main, unitNumber);
}
std::string UnitWellGridParameter(const ProjectRecord& record, int unitIndex) {
  return PartGridParameters(UnitPart::Wells, record, unitIndex);
}
std::string UnitRiverGridParameter(const ProjectRecord& record, int unitIndex) {
  return PartGridParameters(UnitPart::River, record, unitIndex);
}
std::string UnitDrainGridParameter(const ProjectRecord& record, int unitIndex) {
  return PartGridParameters(UnitPart::Drain, record, unitIndex);
}
std::string UnitGhbGridParameter(const ProjectRecord& record, int unitIndex) {
  return PartGridParameters(UnitPart::Ghb, record, unitIndex);
}
std::string UnitTransportGridParameters(const ProjectRecord& record, int unitIndex) {
  return PartGridParameters(UnitPart::Transport, record, unitIndex);
}

std::string UnitGridBlock(const ProjectRecord& record, int unitIndex) {
  std::string text;
  for (UnitPart part : kUnitParts) text += PartGridParameters(part, record, unitIndex);
  return text;
}

std::string EtGridParameter(const ProjectRecord& record) {
  return record.EVT != 0 ? kEtGridParameterText : std::string();
}
std::string RechargeGridParameter(const ProjectRecord& record) {
  return record.RCH != 0 ? kRechargeGridParameterText : std::string();
}

std::string RechargeLayer(const ProjectRecord& record) {
  return ProjectLayer(kRechargeLayer, record);
}
std::string RechargeConcentrationLayer(const ProjectRecord& record) {
  return ProjectLayer(kRechargeConcentrationLayer, record);
}
std::string EvapotranspirationLayer(const ProjectRecord& record) {
  return ProjectLayer(kEvapotranspirationLayer, record);
}
// The elevations are a fixed set, so zero periods and transport off are passed and the layer does
// not depend on the record.
std::string ObservationWellsLayer() {
  std::string text;
  AppendLayer(text, kObservationWellsLayer, 0, 0, false);
  return text;
}

std::string ConcentrationParameter() {
  return kConcentrationParameterText;
}

// Here the tab line follows the block, whereas AppendLayer writes it in front of the second and
// later blocks of a layer.
std::string PeriodParameter(const ParameterText& parameter, int period) {
  std::string text;
  AppendParameter(text, parameter, period, ParameterType::Layer);
  AppendTabLine(text);
  return text;
}

}  // namespace qev
