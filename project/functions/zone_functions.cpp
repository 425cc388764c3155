/*
 * Connects six callbacks to the shared zone list, checking that an argument was given before
 * reading it. Without one, the queries write zero and AddZone does nothing.
 */
#include "project/functions/zone_functions.h"

#include "project/functions/zone_list.h"

namespace qev {

void StartZonesFunction(const FunctionCall&) {
  SharedZoneList().Start();
}

void EndZonesFunction(const FunctionCall&) {
  SharedZoneList().End();
}

void NZonesFunction(const FunctionCall& call) {
  WriteResult(call.result, SharedZoneList().count());
}

void AddZoneFunction(const FunctionCall& call) {
  if (call.arguments.Has(1)) SharedZoneList().Add(call.arguments.Real(0));
}

void GetZoneIndexFunction(const FunctionCall& call) {
  const bool given = call.arguments.Has(1);
  // Positions start at 1, so 0 can stand for both a missing argument and an unknown value.
  WriteResult(call.result, given ? SharedZoneList().IndexOf(call.arguments.Real(0)) : 0);
}

void NthZoneFunction(const FunctionCall& call) {
  const bool given = call.arguments.Has(1);
  WriteResult(call.result, given ? SharedZoneList().Nth(call.arguments.Integer(0)) : 0.0);
}

}  // namespace qev
