// The layer and parameter texts of an AQUINOX project, composed from the
// record: the new project's fixed layers, the layers and grid parameters of
// one geologic unit, and the project-wide package layers. Each builder
// returns a new text and changes nothing; a builder whose package is off
// returns the empty text.
//
// Units are named by number n = index + 1. Note the argument conventions:
// layer builders take (unit index, record), grid parameter builders
// (record, unit index), and UnitMainGridParameters takes the unit number.
#pragma once

#include <string>

#include "project/layers/layer_set_texts.h"
#include "contract/project_record.h"

namespace qev {

// Transport counts as on for the explicit (0) and implicit (1) solutions.
bool TransportIsOn(const ProjectRecord& record);
// Whether the record's packages and transport call for this part of a unit.
bool UnitPartIsOn(UnitPart part, const ProjectRecord& record);

// Domain outline, grid density, grid (with the EVT and RCH grid parameters
// the record calls for) and maps layer.
std::string NewProjectText(const ProjectRecord& record);

std::string UnitMainLayers(int unitIndex, const ProjectRecord& record);
std::string UnitWellLayers(int unitIndex, const ProjectRecord& record);
std::string UnitRiverLayers(int unitIndex, const ProjectRecord& record);
std::string UnitDrainLayers(int unitIndex, const ProjectRecord& record);
std::string UnitGhbLayers(int unitIndex, const ProjectRecord& record);
std::string UnitTransportLayers(int unitIndex, const ProjectRecord& record);
// All of the above for one unit, in that order.
std::string UnitLayerBlock(int unitIndex, const ProjectRecord& record);

std::string UnitMainGridParameters(int unitNumber);
std::string UnitWellGridParameter(const ProjectRecord& record, int unitIndex);
std::string UnitRiverGridParameter(const ProjectRecord& record, int unitIndex);
std::string UnitDrainGridParameter(const ProjectRecord& record, int unitIndex);
std::string UnitGhbGridParameter(const ProjectRecord& record, int unitIndex);
std::string UnitTransportGridParameters(const ProjectRecord& record, int unitIndex);
// All of the above for one unit, in that order.
std::string UnitGridBlock(const ProjectRecord& record, int unitIndex);

std::string EtGridParameter(const ProjectRecord& record);
std::string RechargeGridParameter(const ProjectRecord& record);

// Project-wide layers; the caller decides whether the project needs them.
std::string RechargeLayer(const ProjectRecord& record);
std::string RechargeConcentrationLayer(const ProjectRecord& record);
std::string EvapotranspirationLayer(const ProjectRecord& record);
std::string ObservationWellsLayer();

// Parameter texts for adding to existing layers: "Concentration" of a
// prescribed-head layer, and one period's parameter of a layer's table row
// (for example UnitPartTextsOf(UnitPart::Wells).layers[0].periodParameter).
std::string ConcentrationParameter();
std::string PeriodParameter(const ParameterText& parameter, int period);

// A unit-numbered name or formula: `format` of the tables with n filled in.
std::string UnitNamed(const char* format, int unitNumber);

}  // namespace qev
