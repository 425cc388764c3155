// vecstore: one scratch array of reals for the host's expressions.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "contract/registration.h"
#include "framework/function_arguments.h"
#include "framework/registration_list.h"
#include "platform/system/load_hook.h"
#include "vecstore/array_store.h"
#include "vecstore/module_base_name.h"

namespace qev {
namespace {

// Shared by the four callbacks, so what one call stores a later one reads. Before the first Init
// it holds no array, and Get answers 0.0.
ArrayStore store;

constexpr int kFunctionCount = 4;
constexpr std::size_t kNameCapacity = 512;

struct Function {
  const char* suffix;
  FunctionCallback callback;
  int16_t argumentCount;
  const char* const* argumentNames;
  const int32_t* argumentTypes;
};

// Without its argument the call leaves the existing array alone, but a result is written either
// way, as in the other callbacks.
void Init(const FunctionCall& call) {
  if (call.arguments.Has(1)) store.Init(call.arguments.Integer(0));
  WriteResult(call.result, 0.0);
}

void Dispose(const FunctionCall& call) {
  store.Dispose();
  WriteResult(call.result, 0.0);
}

void Set(const FunctionCall& call) {
  if (call.arguments.Has(2)) store.Set(call.arguments.Integer(0), call.arguments.Real(1));
  WriteResult(call.result, 0.0);
}

void Get(const FunctionCall& call) {
  // A missing argument, a missing array and an index out of range all give 0.0, so a caller cannot
  // tell them from a stored zero.
  WriteResult(call.result, call.arguments.Has(1) ? store.Get(call.arguments.Integer(0)) : 0.0);
}

// Name lists end with a null pointer and type lists with 0. The entries before the end must agree
// in number with the argument count in kFunctions; Dispose, with none, still points at lists
// holding just the end mark.
const char* const kInitNames[] = {"Count", nullptr};
const int32_t kInitTypes[] = {IntegerValue, 0};
const char* const kNoNames[] = {nullptr};
const int32_t kNoTypes[] = {0};
const char* const kSetNames[] = {"Index", "Value", nullptr};
const int32_t kSetTypes[] = {IntegerValue, RealValue, 0};
const char* const kGetNames[] = {"Index", nullptr};
const int32_t kGetTypes[] = {IntegerValue, 0};

// Row i goes with names[i] in Register, and kFunctionCount must grow with any added row, since it
// also sizes names and list.
const Function kFunctions[kFunctionCount] = {
    {"Init", &GuardedCallback<&Init>, 1, kInitNames, kInitTypes},
    {"Dispose", &GuardedCallback<&Dispose>, 0, kNoNames, kNoTypes},
    {"Set", &GuardedCallback<&Set>, 2, kSetNames, kSetTypes},
    {"Get", &GuardedCallback<&Get>, 1, kGetNames, kGetTypes},
};

// Static because the descriptors keep pointers into it after Register returns. A later call
// rewrites the same rows, so records from earlier calls share the text.
char names[kFunctionCount][kNameCapacity];
RegistrationEntry* list[kFunctionCount];

// Records are allocated afresh on every call and never released; chaining
// them keeps the earlier ones reachable, as the host may still hold them.
struct Allocated {
  RegistrationEntry entry;
  FunctionDescriptor descriptor;
  Allocated* previous;
};
// The newest record, from which the earlier ones are reached through previous.
Allocated* allocated = nullptr;

void Register(int32_t* count, RegistrationEntry*** out) {
  RegistrationList builder(count, list, kFunctionCount);
  const std::string base = ModuleBaseName(LoadedModuleFileName());
  for (int i = 0; i < kFunctionCount; ++i) {
    const Function& f = kFunctions[i];
    // A file named vecstore.so yields "vecstoreInit", and a copy named my.vec.so yields "myInit".
    // snprintf keeps at most 511 characters and the terminating zero.
    std::snprintf(names[i], kNameCapacity, "%s%s", base.c_str(), f.suffix);
    auto* record = new Allocated{};
    record->previous = allocated;
    allocated = record;
    record->descriptor = FunctionDescriptor{2,
                                            8,
                                            names[i],
                                            f.callback,
                                            RealValue,
                                            f.argumentCount,
                                            0,
                                            f.argumentNames,
                                            f.argumentTypes,
                                            0,
                                            "",
                                            ""};
    // The entry points to the descriptor in the same record, so the two share one lifetime and
    // neither can outlive the other.
    FillEntry(record->entry, names[i], FunctionKind, &record->descriptor);
    builder.Append(&record->entry);
  }
  builder.Finish(out);
}

}  // namespace
}  // namespace qev

// The entry point a host finds by this exact name, as LoadedPlugin does. It may be called again;
// each call to Register makes four new records and leaves the stored array untouched.
QEV_EXPORT void QEV_CALL GetQEVFunctions(int32_t* count, RegistrationEntry*** list) {
  qev::ServeRegistration(count, list, &qev::Register);
}
