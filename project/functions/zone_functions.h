// The six AQUINOX_TRX_ zone functions over the extension's one ZoneList.
// StartZones, EndZones and AddZone write no result.
#pragma once

#include "framework/function_arguments.h"

namespace qev {

void StartZonesFunction(const FunctionCall& call);
void EndZonesFunction(const FunctionCall& call);
void NZonesFunction(const FunctionCall& call);
void AddZoneFunction(const FunctionCall& call);
void GetZoneIndexFunction(const FunctionCall& call);
void NthZoneFunction(const FunctionCall& call);

}  // namespace qev
