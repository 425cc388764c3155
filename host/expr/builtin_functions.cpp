/*
 * Holds the table of the expression language's own functions and finds entries in it by name,
 * either exactly or ignoring the case of ASCII letters. Both lookups scan the table in order and
 * return a pointer into it, which stays valid for the whole run, or null when nothing matches.
 */
#include "host/expr/builtin_functions.h"

#include <algorithm>
#include <iterator>

namespace qevhost {
namespace {

// The argument limits count the name argument too: NthObjectInBlock needs 2, its name and n.
constexpr BuiltinFunction kBuiltins[] = {
    {"If", Builtin::If, 3, 3, false},
    {"IsNA", Builtin::IsNA, 1, 1, false},
    {"Abs", Builtin::Abs, 1, 1, false},
    {"NumRows", Builtin::NumRows, 0, 0, false},
    {"NumColumns", Builtin::NumColumns, 0, 0, false},
    {"NthRowPos", Builtin::NthRowPos, 1, 1, false},
    {"NthColumnPos", Builtin::NthColumnPos, 1, 1, false},
    {"GridAngle", Builtin::GridAngle, 0, 0, false},
    {"Row", Builtin::Row, 0, 0, false},
    {"Column", Builtin::Column, 0, 0, false},
    {"BlockIsActive", Builtin::BlockIsActive, 0, 0, false},
    {"CountObjectsInBlock", Builtin::CountObjectsInBlock, 1, kAnyNumber, true},
    {"Interpolate", Builtin::Interpolate, 1, 1, true},
    {"LengthInBlock", Builtin::LengthInBlock, 1, 1, true},
    {"AreaInBlock", Builtin::AreaInBlock, 1, 1, true},
    {"NthObjectInBlock", Builtin::NthObjectInBlock, 2, kAnyNumber, true},
    {"MostObjectsInBlock", Builtin::MostObjectsInBlock, 1, kAnyNumber, true},
};

// Changes A to Z only, whatever the locale; other characters must match exactly.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

const BuiltinFunction* FindBuiltin(std::string_view name) {
  const auto found = std::find_if(std::begin(kBuiltins), std::end(kBuiltins),
                                  [&](const BuiltinFunction& f) { return name == f.name; });
  return found == std::end(kBuiltins) ? nullptr : found;
}

const BuiltinFunction* FindBuiltinIgnoringCase(std::string_view name) {
  const auto same = [&](const BuiltinFunction& f) {
    // Both sides are lowered while comparing, so "numrows" finds NumRows; names of different
    // length do not match.
    return std::ranges::equal(name, std::string_view(f.name), {}, Lower, Lower);
  };
  const auto found = std::find_if(std::begin(kBuiltins), std::end(kBuiltins), same);
  return found == std::end(kBuiltins) ? nullptr : found;
}

}  // namespace qevhost
