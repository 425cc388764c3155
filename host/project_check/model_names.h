// The names the project type gives its layers and grid parameters, as the
// model check reads them: a base name and the unit or period number after it.
#pragma once

#include <string>

#include "host/project_check/model_settings.h"

namespace qevhost::model_names {

inline constexpr char kGridLayer[] = "AQUINOX FD Grid";

// Grid parameters of unit n: base name + n.
inline constexpr char kIbound[] = "IBOUND Unit";
inline constexpr char kTop[] = "Elev Top Unit";
inline constexpr char kBottom[] = "Elev Bot Unit";
inline constexpr char kThickness[] = "Thickness Unit";
inline constexpr char kStartHead[] = "Initial Head Unit";
inline constexpr char kKx[] = "Kx Unit";
inline constexpr char kKz[] = "Kz Unit";
inline constexpr char kSpecificYield[] = "Sp_Yield Unit";
inline constexpr char kSpecificStorage[] = "Sp_Storage Unit";

// Information layers of unit n whose objects the check looks at.
inline constexpr char kWells[] = "Wells Unit";
inline constexpr char kLineRiver[] = "Line River Unit";
inline constexpr char kAreaRiver[] = "Area River Unit";
inline constexpr char kLineDrain[] = "Line Drain Unit";
inline constexpr char kAreaDrain[] = "Area Drain Unit";
inline constexpr char kAddedInactive[] = "Added Inactive Area Unit";
// Parameters of those layers.
inline constexpr char kWellTop[] = "Top Elevation";
inline constexpr char kWellBottom[] = "Bottom Elevation";
inline constexpr char kRiverBottom[] = "Bottom";
inline constexpr char kDrainElevation[] = "Elevation";
inline constexpr char kStage[] = "Stage Stress";

// Per package: its name, the layers of each unit (or, with no unit, the one
// layer) that hold its per-period values, and their base name + period.
struct PackageLayers {
  Package package;
  const char* name;
  const char* unitLayers[3];  // null-ended; empty for a package without units
  const char* layer;          // the package's own layer, null for unit layers
  const char* periodParameter;
};

inline constexpr PackageLayers kPackageLayers[] = {
    {Package::WEL, "WEL", {kWells, nullptr}, nullptr, "Stress"},
    {Package::RIV, "RIV", {kLineRiver, kAreaRiver, nullptr}, nullptr, "Stage Stress"},
    {Package::DRN, "DRN", {kLineDrain, kAreaDrain, nullptr}, nullptr, "On or Off Stress"},
    {Package::GHB,
     "GHB",
     {"Point Gen Head Bound Unit", "Line Gen Head Bound Unit", "Area Gen Head Bound Unit"},
     nullptr,
     "Head Stress"},
    {Package::RCH, "RCH", {nullptr}, "Recharge", "Stress"},
    {Package::EVT, "EVT", {nullptr}, "Evapotranspiration", "EVT Flux Stress"},
};

inline std::string Numbered(const char* base, std::size_t number) {
  return base + std::to_string(number);
}

}  // namespace qevhost::model_names
