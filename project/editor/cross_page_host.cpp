#include "project/editor/cross_page_host.h"

#include <cstring>

#include "contract/services.h"
#include "contract/registration.h"

namespace qev::testing {
namespace {

constexpr std::int32_t kGridLayer = 41;
bool hasGrid = false;
std::int32_t gridRows = 0;
std::int32_t gridColumns = 0;

void ShowAlert(std::int32_t host, const char* message) {
  Alerts().push_back({host, message ? message : ""});
}

std::int32_t FindLayer(std::int32_t, const char* name) {
  return hasGrid && name && std::strcmp(name, "AQUINOX FD Grid") == 0 ? kGridLayer : 0;
}

std::int32_t EvaluateExpression(std::int32_t, std::int32_t layer, std::int32_t type,
                                const char* expression, void* result) {
  const std::string text = expression ? expression : "";
  Evaluations().push_back(std::to_string(layer) + ":" + text);
  if (layer != kGridLayer || type != IntegerValue || !result) return 0;
  if (text == "NumRows()")
    *static_cast<std::int32_t*>(result) = gridRows;
  else if (text == "NumColumns()")
    *static_cast<std::int32_t*>(result) = gridColumns;
  else
    return 0;
  return 1;
}

}  // namespace

std::vector<HostAlert>& Alerts() {
  static std::vector<HostAlert> alerts;
  return alerts;
}

std::vector<std::string>& Evaluations() {
  static std::vector<std::string> evaluations;
  return evaluations;
}

void ResetHost() {
  hasGrid = false;
  gridRows = gridColumns = 0;
  Alerts().clear();
  Evaluations().clear();
}

void SetGrid(std::int32_t rows, std::int32_t columns) {
  hasGrid = true;
  gridRows = rows;
  gridColumns = columns;
}

}  // namespace qev::testing

extern "C" void* QEVCB_Service(int32_t ordinal) {
  switch (ordinal) {
    case ShowAlertOrdinal:
      return reinterpret_cast<void*>(&qev::testing::ShowAlert);
    case FindLayerOrdinal:
      return reinterpret_cast<void*>(&qev::testing::FindLayer);
    case EvaluateExpressionOrdinal:
      return reinterpret_cast<void*>(&qev::testing::EvaluateExpression);
    default:
      return nullptr;
  }
}
