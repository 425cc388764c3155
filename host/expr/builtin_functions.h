// The host language's own functions. Their names are case-sensitive, like
// those plug-ins register: every use writes them capitalised as below, and
// a name that differs only in case is reported with the right spelling.
// Built-ins are looked up before plug-in functions.
#pragma once

#include <cstdint>
#include <string_view>

namespace qevhost {

enum class Builtin : uint8_t {
  If,       // If(condition, then, else): only the chosen branch is evaluated
  IsNA,     // IsNA(x): 1 for $N/A, else 0
  Abs,      // Abs(x)
  NumRows,  // blocks of the grid
  NumColumns,
  NthRowPos,  // NthRowPos(i): boundary i, from 0
  NthColumnPos,
  GridAngle,  // radians, $N/A without an angle
  Row,        // of the block being evaluated, from 1
  Column,
  BlockIsActive,        // 1 or 0
  CountObjectsInBlock,  // CountObjectsInBlock(name, kind...): no kind means every kind
  Interpolate,          // Interpolate(name)
  LengthInBlock,        // LengthInBlock(name): the layer's lines inside the block, by length
  AreaInBlock,          // AreaInBlock(name): the block's area inside the layer's polygons
  NthObjectInBlock,  // NthObjectInBlock(name, n, kind...): the name's value of the nth object there
  MostObjectsInBlock,  // MostObjectsInBlock(name, kind...): the largest count of any block
};

inline constexpr int16_t kAnyNumber = -1;

struct BuiltinFunction {
  const char* name;
  Builtin id;
  int16_t minArguments;
  int16_t maxArguments;  // kAnyNumber: no upper limit
  bool firstArgumentIsName;
};

const BuiltinFunction* FindBuiltin(std::string_view name);
// For the error message only: the built-in a miscased name meant.
const BuiltinFunction* FindBuiltinIgnoringCase(std::string_view name);

}  // namespace qevhost
