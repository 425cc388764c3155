// Layer and parameter texts exactly as the project extension hands them to
// the host: a new project, unit 2's well and river layers (three stress
// periods), its drain pair, unit 10's main grid parameters. The texts are
// the golden ones of testing/data/layers/, which the plug-in's tests check
// its output against.
#pragma once

#include <string>

#include "testing/file_text.h"

namespace qevhost::testing {

// Items 1, 4 and 5 of a new project's text; items 2 and 3 are the grid
// parameters of EVT and RCH.
inline const std::string kNewProjectHead = qev::testing::GoldenText("layers/new_project_head.txt");
inline const std::string kEtGridParameter =
    qev::testing::GoldenText("layers/et_grid_parameter.txt");
inline const std::string kRechargeGridParameter =
    qev::testing::GoldenText("layers/recharge_grid_parameter.txt");
inline const std::string kNewProjectTail = qev::testing::GoldenText("layers/new_project_tail.txt");
inline const std::string kNewProjectText = kNewProjectHead + kNewProjectTail;
inline const std::string kNewProjectWithEtAndRecharge =
    kNewProjectHead + kEtGridParameter + kRechargeGridParameter + kNewProjectTail;

inline const std::string kUnit2WellAndRiverLayers =
    qev::testing::GoldenText("layers/unit2_well_and_river_layers.txt");

// An empty line stands between the two drain layers.
inline const std::string kUnit2DrainLayers =
    qev::testing::GoldenText("layers/unit2_drain_layers.txt");

inline const std::string kUnit10MainGridParameters =
    qev::testing::GoldenText("layers/unit10_main_grid_parameters.txt");

inline const std::string kPrescribedHeadWithConcentration =
    qev::testing::GoldenText("layers/prescribed_head_with_concentration.txt");

inline const std::string kTraxoDataLayer = qev::testing::GoldenText("layers/traxo_data_layer.txt");
inline const std::string kTraxoChartsLayer =
    qev::testing::GoldenText("layers/traxo_charts_layer.txt");

}  // namespace qevhost::testing
