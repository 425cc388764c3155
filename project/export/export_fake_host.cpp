#include "project/export/export_fake_host.h"

#include <cstdlib>
#include <cstring>

#include "contract/services.h"
#include "contract/registration.h"

namespace qev::exportfake {
namespace {

void GetProjectData(int32_t, void** project) {
  *project = Host().project;
}

void YieldToHost(int32_t host) {
  Host().yields.push_back(host);
}

void* AllocateHostMemory(int32_t, int32_t bytes) {
  return std::malloc(static_cast<std::size_t>(bytes));
}

void ShowAlert(int32_t, const char* message) {
  Host().alerts.emplace_back(message);
}

int32_t EvaluateExpression(int32_t host, int32_t layer, int32_t valueType, const char* expression,
                           void* result) {
  FakeHost& fake = Host();
  fake.evaluations.push_back({host, layer, valueType, expression});
  const std::string text = expression;
  // An expression other than the two counts gives 0 and still reports success while evaluates is
  // true.
  int32_t value = text == "NumRows()" ? fake.rows : text == "NumColumns()" ? fake.columns : 0;
  // A host that cannot evaluate may still have scribbled on the result.
  if (!fake.evaluates) value = 0x55555555;
  // Other value types leave result untouched, although the return status is the same.
  if (valueType == IntegerValue) std::memcpy(result, &value, sizeof value);
  return fake.evaluates ? 1 : 0;
}

}  // namespace

FakeHost& Host() {
  static FakeHost host;
  return host;
}

// Assigns to the same object, so references taken from Host() stay valid.
void Reset() {
  Host() = FakeHost{};
}

}  // namespace qev::exportfake

// Visible, so that a plug-in loaded by the test binds these services too.
extern "C" __attribute__((visibility("default"))) void* QEVCB_Service(int32_t ordinal) {
  using namespace qev::exportfake;
  switch (ordinal) {
    case GetProjectDataOrdinal:
      return reinterpret_cast<void*>(&GetProjectData);
    case YieldToHostOrdinal:
      return reinterpret_cast<void*>(&YieldToHost);
    case AllocateHostMemoryOrdinal:
      return reinterpret_cast<void*>(&AllocateHostMemory);
    case ShowAlertOrdinal:
      return reinterpret_cast<void*>(&ShowAlert);
    case EvaluateExpressionOrdinal:
      return reinterpret_cast<void*>(&EvaluateExpression);
    default:
      return nullptr;
  }
}
