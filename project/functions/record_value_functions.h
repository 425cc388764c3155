// The value functions: each copies one field of the current project's
// record, fetched afresh on every call. No record, or a table index outside
// 1..MaxTableEntries, gives 0 (0.0 for reals); an index past the table's
// count reads the entry as stored.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "contract/project_record.h"
#include "framework/function_arguments.h"

namespace qev {

// The record the host keeps for the project of `host`; null when it has none
// or the open project is of another type.
const ProjectRecord* CurrentRecord(int32_t host);

template <auto Field>
void RecordValueFunction(const FunctionCall& call) {
  using Value = std::remove_cvref_t<decltype(std::declval<const ProjectRecord&>().*Field)>;
  const ProjectRecord* record = CurrentRecord(call.host);
  WriteResult(call.result, record != nullptr ? record->*Field : Value{});
}

template <auto Table, auto Field>
void TableValueFunction(const FunctionCall& call) {
  using Entry = std::remove_cvref_t<decltype((std::declval<const ProjectRecord&>().*Table)[0])>;
  using Value = std::remove_cvref_t<decltype(std::declval<const Entry&>().*Field)>;
  const ProjectRecord* record = CurrentRecord(call.host);
  if (record == nullptr || !call.arguments.Has(1)) return WriteResult(call.result, Value{});
  const int32_t number = call.arguments.Integer(0);
  if (number < 1 || number > MaxTableEntries) return WriteResult(call.result, Value{});
  WriteResult(call.result, (record->*Table)[number - 1].*Field);
}

}  // namespace qev
