/*
 * Builds a constant table that ties each expression-function name to a guarded callback, a result
 * type and an argument signature, then hands it to the host's registration list. Callbacks come
 * from a template that reads one field of the project record, a template that reads one field of a
 * numbered table entry, and plain functions for the directory, the zones and the well screen.
 * AppendExpressionFunctions fills one static entry per descriptor and appends its address, so the
 * list refers to storage in this library. The order of the table is the order the list receives.
 */
#include "project/functions/expression_functions.h"

#include "framework/function_arguments.h"
#include "project/functions/directory_function.h"
#include "project/functions/effective_k.h"
#include "project/functions/record_value_functions.h"
#include "project/functions/zone_functions.h"
#include "project/record/project_type_name.h"

namespace qev {
namespace {

// The argument part of a descriptor, shared by functions of the same shape. Describe takes over
// the two array addresses and not their contents, so the arrays need static storage. Names end
// with a null pointer and types with 0.
struct Signature {
  int16_t argumentCount;
  // 0 for a fixed argument list, -1 when further arguments may follow. With -1, argumentTypes
  // holds one type more than there are names.
  int16_t extraArguments;
  const char* const* argumentNames;
  const int32_t* argumentTypes;
};

// Just the terminators, so that a function without arguments still has readable, empty lists
// instead of null pointers.
const char* const kNoNames[] = {nullptr};
const int32_t kNoTypes[] = {0};
const char* const kNumberNames[] = {"Number", nullptr};
const int32_t kIntegerNumberTypes[] = {IntegerValue, 0};
const int32_t kRealNumberTypes[] = {RealValue, 0};
const char* const kEffectiveKNames[] = {"WellTop", "WellBot", "Top", "Bot", "K", nullptr};
// The sixth type is that of every further argument.
const int32_t kEffectiveKTypes[] = {RealValue, RealValue, RealValue, RealValue,
                                    RealValue, RealValue, 0};

constexpr Signature kNoArguments{0, 0, kNoNames, kNoTypes};
constexpr Signature kIntegerNumber{1, 0, kNumberNames, kIntegerNumberTypes};
constexpr Signature kRealNumber{1, 0, kNumberNames, kRealNumberTypes};
// The count of 5 covers both screen ends and the first layer's Top, Bot and K; further layers come
// in through the -1.
constexpr Signature kScreenAndLayers{5, -1, kEffectiveKNames, kEffectiveKTypes};

// Gives EffectiveK, which returns a plain double, the shape that Call expects. Calls with too few
// arguments still write a result, namely 0.0.
void EffectiveKFunction(const FunctionCall& call) {
  WriteResult(call.result, EffectiveK(call.arguments));
}

constexpr FunctionDescriptor Describe(const char* name, FunctionCallback callback,
                                      ValueType resultType, const Signature& signature) {
  // The leading 2 and 9 and the trailing 0 and null are the same for each function; only the
  // fields between them vary. The signature itself is not referred to after this copy.
  return FunctionDescriptor{2,
                            9,
                            name,
                            callback,
                            resultType,
                            signature.argumentCount,
                            signature.extraArguments,
                            signature.argumentNames,
                            signature.argumentTypes,
                            0,
                            nullptr,
                            kProjectTypeName};
}

// One separate function per field, because the field is a template argument and the callback is
// told nothing about which function was called. The callback writes the field's own type, while
// Describe is given the result type by hand, so the two must agree.
template <auto Field>
constexpr FunctionCallback Value = &GuardedCallback<&RecordValueFunction<Field>>;
// The same for a field of a table entry. The callback reads its first argument as an integer, so
// these functions are declared with kIntegerNumber.
template <auto Table, auto Field>
constexpr FunctionCallback Entry = &GuardedCallback<&TableValueFunction<Table, Field>>;
// Puts a plain function behind the same guard as the templates above.
template <void (*Body)(const FunctionCall&)>
constexpr FunctionCallback Call = &GuardedCallback<Body>;

using R = ProjectRecord;

// Registration order is part of the contract with the host.
const FunctionDescriptor kDescriptors[kExpressionFunctionCount] = {
    Describe("AQUINOX_GetDirectory", Call<&GetDirectoryFunction>, TextValue, kNoArguments),
    Describe("AQUINOX_NPER", Value<&R::NPER>, IntegerValue, kNoArguments),
    Describe("AQUINOX_PERLEN", Entry<&R::StressPeriods, &StressPeriod::PERLEN>, RealValue,
             kIntegerNumber),
    Describe("AQUINOX_NSTP", Entry<&R::StressPeriods, &StressPeriod::NSTP>, IntegerValue,
             kIntegerNumber),
    Describe("AQUINOX_TSMULT", Entry<&R::StressPeriods, &StressPeriod::TSMULT>, RealValue,
             kIntegerNumber),
    Describe("AQUINOX_NLAY", Value<&R::NLAY>, IntegerValue, kNoArguments),
    Describe("AQUINOX_TRPY", Entry<&R::GeologicUnits, &GeologicUnit::TRPY>, RealValue,
             kIntegerNumber),
    Describe("AQUINOX_SIMUL", Entry<&R::GeologicUnits, &GeologicUnit::SIMUL>, IntegerValue,
             kIntegerNumber),
    Describe("AQUINOX_AVEMETHOD", Entry<&R::GeologicUnits, &GeologicUnit::AVEMETHOD>, IntegerValue,
             kIntegerNumber),
    Describe("AQUINOX_LAYCON", Entry<&R::GeologicUnits, &GeologicUnit::LAYCON>, IntegerValue,
             kIntegerNumber),
    Describe("AQUINOX_NDIV", Entry<&R::GeologicUnits, &GeologicUnit::NDIV>, IntegerValue,
             kIntegerNumber),
    Describe("TRX_ISROW1", Value<&R::TRX_ISROW1>, IntegerValue, kNoArguments),
    Describe("TRX_ISROW2", Value<&R::TRX_ISROW2>, IntegerValue, kNoArguments),
    Describe("TRX_ISCOL1", Value<&R::TRX_ISCOL1>, IntegerValue, kNoArguments),
    Describe("TRX_ISCOL2", Value<&R::TRX_ISCOL2>, IntegerValue, kNoArguments),
    Describe("AQUINOX_TRX_ALONG", Entry<&R::TransportUnits, &TransportUnit::TRX_ALONG>, RealValue,
             kIntegerNumber),
    Describe("AQUINOX_TRX_ATRANH", Entry<&R::TransportUnits, &TransportUnit::TRX_ATRANH>, RealValue,
             kIntegerNumber),
    Describe("AQUINOX_TRX_ATRANV", Entry<&R::TransportUnits, &TransportUnit::TRX_ATRANV>, RealValue,
             kIntegerNumber),
    Describe("AQUINOX_TRX_RF", Entry<&R::TransportUnits, &TransportUnit::TRX_RF>, RealValue,
             kIntegerNumber),
    Describe("AQUINOX_TRX_CINFL", Entry<&R::TransportUnits, &TransportUnit::TRX_CINFL>, RealValue,
             kIntegerNumber),
    Describe("AQUINOX_TRX_PNEWL", Entry<&R::ParticlePositions, &ParticlePosition::TRX_PNEWL>,
             RealValue, kIntegerNumber),
    Describe("AQUINOX_TRX_PNEWR", Entry<&R::ParticlePositions, &ParticlePosition::TRX_PNEWR>,
             RealValue, kIntegerNumber),
    Describe("AQUINOX_TRX_PNEWC", Entry<&R::ParticlePositions, &ParticlePosition::TRX_PNEWC>,
             RealValue, kIntegerNumber),
    Describe("AQUINOX_TRX_StartZones", Call<&StartZonesFunction>, IntegerValue, kNoArguments),
    Describe("AQUINOX_TRX_EndZones", Call<&EndZonesFunction>, IntegerValue, kNoArguments),
    Describe("AQUINOX_TRX_NZONES", Call<&NZonesFunction>, IntegerValue, kNoArguments),
    Describe("AQUINOX_TRX_AddZone", Call<&AddZoneFunction>, IntegerValue, kRealNumber),
    Describe("AQUINOX_TRX_GetZoneIndex", Call<&GetZoneIndexFunction>, IntegerValue, kRealNumber),
    Describe("AQUINOX_TRX_NthZone", Call<&NthZoneFunction>, RealValue, kIntegerNumber),
    Describe("AQUINOX_EffectiveK", Call<&EffectiveKFunction>, RealValue, kScreenAndLayers),
};

// Static because the list stores pointers to these entries. A repeated call fills them again with
// the same values.
RegistrationEntry entries[kExpressionFunctionCount];

}  // namespace

void AppendExpressionFunctions(RegistrationList& list) {
  for (int i = 0; i < kExpressionFunctionCount; ++i) {
    // The entry shares its index and its name pointer with the descriptor, and it is filled before
    // the list gets to see it.
    FillEntry(entries[i], kDescriptors[i].name, FunctionKind, &kDescriptors[i]);
    list.Append(&entries[i]);
  }
}

}  // namespace qev
