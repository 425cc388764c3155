// What the model check needs of the project's control values, read from the
// text the project type saves ("ZOVA-AQUINOX 2 …"): the host keeps that text
// in its project file, so it can read it as a saved file is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qevhost {

struct UnitSettings {
  std::string name;
  int32_t simulated = 1;
  int32_t laycon = 0;  // 0 confined, 1 unconfined, 2 or 3 convertible
  int32_t ndiv = 1;    // model layers the unit is divided into
};

// The packages whose stress may vary per period, in the order of the record.
enum class Package { RCH, RIV, WEL, DRN, GHB, EVT };
inline constexpr int kPackageCount = 6;

struct ModelSettings {
  int32_t nper = 1;
  std::vector<UnitSettings> units;
  bool packageOn[kPackageCount] = {};
  bool packageSteady[kPackageCount] = {true, true, true, true, true, true};  // STDY… 0
  bool transport = false;
  bool steadyFlow = true;  // ISS 1
  int32_t itmuni = 0;      // the time unit: 0 undefined, 1 s, 2 min, 3 h, 4 d, 5 years
  double hnoflo = 999999.0;
  double hdry = -999999.0;
  double cnoflo = -999.9;
  // The transport subgrid as stored: -1 for the last row or column.
  int32_t isrow1 = 1, isrow2 = -1, iscol1 = 1, iscol2 = -1;

  // The first model layer of unit u (0-based), counted from 1.
  int32_t FirstModelLayer(std::size_t u) const;
};

// Nullopt when the text is not one the project type writes: another header,
// or one that ends before the fields the check reads.
std::optional<ModelSettings> ReadModelSettings(std::string_view text);

}  // namespace qevhost
