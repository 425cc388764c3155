/*
 * Finds the name a unit's text ends with by walking the parts in block order and keeping the last
 * entry of the last part that is on. Both functions take the unit number, not the index.
 */
#include "project/layers/layer_placement.h"

#include "project/layers/layer_set.h"

namespace qev {
namespace {

// The main part is always on, so every unit has a last name.
template <typename Pick>
std::string LastOfOnParts(const ProjectRecord& record, int unitNumber, Pick pick) {
  const char* last = "";
  // Later parts overwrite earlier ones: with wells and river on, the river's "Area River
  // Unit%1$ld" remains.
  for (UnitPart part : kUnitParts)
    if (UnitPartIsOn(part, record)) last = pick(UnitPartTextsOf(part));
  return UnitNamed(last, unitNumber);
}

}  // namespace

std::string LastUnitLayer(const ProjectRecord& record, int unitNumber) {
  return LastOfOnParts(record, unitNumber,
                       [](const UnitPartTexts& texts) { return texts.layers.back().name; });
}

std::string LastUnitGridParameter(const ProjectRecord& record, int unitNumber) {
  return LastOfOnParts(record, unitNumber,
                       [](const UnitPartTexts& texts) { return texts.gridParameters.back().name; });
}

}  // namespace qev
