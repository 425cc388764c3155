// The literal texts of a project's layers and grid parameters: the fixed
// layers of a new project, the information layers of one geologic unit, the
// unit's grid parameters and the project-wide package layers. Names and
// formulas are printf formats in which %1$ld stands for the unit number (or,
// in a per-period parameter, the stress period number).
#pragma once

#include <span>

#include "framework/description_text.h"

namespace qev {

struct ParameterText {
  const char* name;
  const char* units;
  ParameterValueType valueType;
  const char* value;  // a layer parameter's default, or a grid parameter's formula
};

struct LayerText {
  const char* name;
  const char* units;
  InterpretationMethod method;
  std::span<const ParameterText> parameters;
  // Written once per stress period after `parameters`; null when none.
  const ParameterText* periodParameter;
  // With transport on, each period parameter is followed by "Concentration" i.
  bool periodConcentration;
  // With transport on, written after `parameters`; null when none.
  const ParameterText* transportParameter;
};

// The parts of one unit's layer and grid blocks, in block order.
enum class UnitPart { Main, Wells, River, Drain, Ghb, Transport };
inline constexpr UnitPart kUnitParts[] = {UnitPart::Main,  UnitPart::Wells, UnitPart::River,
                                          UnitPart::Drain, UnitPart::Ghb,   UnitPart::Transport};

struct UnitPartTexts {
  std::span<const LayerText> layers;
  // Stands between two of the part's layer blocks.
  const char* layerSeparator;
  std::span<const ParameterText> gridParameters;
};

const UnitPartTexts& UnitPartTextsOf(UnitPart part);

// The fixed parts of the new project's text (the grid layer stays open
// between the first and the second).
extern const char kNewProjectLayersOpening[];
extern const char kNewProjectGridClosing[];
extern const char kNewProjectMapsLayer[];

extern const char kEtGridParameterText[];
extern const char kRechargeGridParameterText[];
// Added to "Prescribed Head Unit" n when transport is switched on later.
extern const char kConcentrationParameterText[];

extern const LayerText kRechargeLayer;
extern const LayerText kRechargeConcentrationLayer;
extern const LayerText kEvapotranspirationLayer;
extern const LayerText kObservationWellsLayer;

extern const ParameterText kPeriodConcentration;

}  // namespace qev
