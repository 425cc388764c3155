/*
 * Fills a project record in two stages: one constructor sets the built-in table entries, and the
 * default constructor delegates to it and then applies the value file.
 */
#include "contract/project_record.h"

#include "project/record/value_file.h"

namespace qev {

ProjectRecord::ProjectRecord(BuiltInDefaultsOnly) {
  StressPeriods[0] = {1.0, 1, 1.0};
  GeologicUnits[0] = {"Top Aquifer", 1, 0, 0, 1.0, 1, Inserted};
  GeologicUnits[1] = {"Aquitard", 0, 0, 0, 1.0, 1, Inserted};
  GeologicUnits[2] = {"Bottom Aquifer", 1, 0, 0, 1.0, 1, Inserted};
  for (int32_t i = 0; i < NLAY; ++i) TransportUnits[i] = {0.0, 0.0, 0.0, 1.0, 0.0};
}

ProjectRecord::ProjectRecord() : ProjectRecord(BuiltInDefaultsOnly{}) {
  ApplyValueFile(*this);
}

}  // namespace qev
