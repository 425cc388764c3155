// Names the editing procedure looks up that no layer-set table holds as a
// name of its own.
#pragma once

namespace qev {

// Said when an edit finds no grid layer to give the units' grid parameters to.
inline constexpr char kNoGridLayerAlert[] =
    "The project has no layer \"AQUINOX FD Grid\": the layers and grid parameters of its "
    "geologic units are made at the first edit that finds it.";

inline constexpr char kGridLayerName[] = "AQUINOX FD Grid";
// Unit 1's layers are created after the project's maps layer.
inline constexpr char kFirstUnitAnchorLayer[] = "Map Unit1";
// The grid parameters of EtGridParameter and RechargeGridParameter.
inline constexpr char kEtGridParameterName[] = "ET Surface Elevation";
inline constexpr char kRechargeGridParameterName[] = "Recharge Elevation";
// A unit's prescribed-head layer, which holds "Concentration" while
// transport is on.
inline constexpr char kPrescribedHeadLayer[] = "Prescribed Head Unit%1$ld";
inline constexpr char kPrescribedHeadConcentration[] = "Concentration";

}  // namespace qev
