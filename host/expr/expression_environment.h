// What the expression engine needs from the host model, and nothing more.
//
// Compile resolves every name and function through this interface once;
// Evaluate then asks only for values, by the handles found at compile time.
// A compiled expression therefore stays valid while the layers, parameters
// and functions it named keep their handles.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "contract/registration.h"
#include "host/expr/row_values.h"
#include "host/expr/value.h"
#include "host/geometry/grid.h"
#include "host/model/site_object.h"

namespace qevhost {

// A name in an expression: a layer alone (parameter 0), or layer.parameter.
struct NameRef {
  int32_t layer = 0;
  int32_t parameter = 0;
  friend bool operator==(const NameRef&, const NameRef&) = default;
};

// A grid block; row and column count from 1, as Row() and Column() give them.
struct Block {
  int32_t row = 0;
  int32_t column = 0;
};

// A registered function as the engine calls it.
struct FunctionTarget {
  // Read only during Compile: the engine copies the callback, the result
  // type and the argument types, so the record need not outlive the call.
  const FunctionDescriptor* descriptor = nullptr;
  int32_t host = 0;  // the host handle passed to the callback
};

// Object kinds CountObjectsInBlock names, as bits of a mask (bit k: kind k).
using ObjectKindMask = uint32_t;

class ExpressionEnvironment {
 public:
  virtual ~ExpressionEnvironment() = default;

  // Handle of the layer whose name is exactly `name`, 0 if there is none.
  // The engine asks for many candidate prefixes of a text and keeps the
  // longest one that exists, so this must be a plain lookup.
  virtual int32_t FindLayer(std::string_view name) const = 0;
  // Handle of parameter `name` of `layer`, 0 if there is none.
  virtual int32_t FindParameter(int32_t layer, std::string_view name) const = 0;
  // A registered (plug-in) function of exactly this name; built-ins are
  // looked up first and never reach here.
  virtual std::optional<FunctionTarget> FindFunction(std::string_view name) const = 0;

  // The value a name stands for: at `block`, or without a block (null) when
  // the expression is evaluated on a layer as a whole.
  virtual Value ValueOf(NameRef name, const Block* block) = 0;
  // Whether the value of `name` comes from a formula that calls a plug-in
  // function, so that it is read block by block beside other such calls.
  virtual bool NameCallsPluginFunctions(NameRef /*name*/) const { return false; }
  // The values of `name` at the blocks (row, columns[k]) into `out`, which
  // has one place per column. By default ValueOf block by block; a host
  // whose names hold one value for many blocks answers with one lookup.
  virtual void RowValuesOf(NameRef name, int32_t row, std::span<const int32_t> columns,
                           RowValues& out) {
    for (std::size_t k = 0; k < columns.size(); ++k) {
      const Block block{row, columns[k]};
      out.Set(k, ValueOf(name, &block));
    }
  }
  // The grid of the layer the expression is evaluated on.
  virtual const Grid& grid() const = 0;
  // Gives back a text a function returned as its TextValue result; the
  // engine has copied it by then.
  virtual void FreeHostText(char* text) = 0;

  // Interpolate(name) at a block; until interpolation exists, the value.
  virtual Value InterpolatedValueOf(NameRef name, const Block& block) {
    return ValueOf(name, &block);
  }
  // CountObjectsInBlock(name, kinds...): objects of those kinds on the layer
  // that touch the block. Information-layer objects do not exist yet.
  virtual int32_t CountObjectsInBlock(NameRef /*name*/, ObjectKindMask /*kinds*/,
                                      const Block& /*block*/) {
    return 0;
  }
  // The same at the blocks (row, columns[k]) into out[k]; by default block
  // by block, a host with a layer model looks the layer up once per run.
  virtual void CountObjectsInRow(NameRef name, ObjectKindMask kinds, int32_t row,
                                 std::span<const int32_t> columns, RowValues& out) {
    for (std::size_t k = 0; k < columns.size(); ++k)
      out.Set(k, Scalar::Integer(CountObjectsInBlock(name, kinds, Block{row, columns[k]})));
  }
  // NthObjectInBlock(name, n, kinds...): the value of the name's parameter
  // for the nth (from 1) of the objects CountObjectsInBlock(layer, kinds...)
  // counts at the block, in drawing order; $N/A past the last.
  virtual Value NthObjectInBlock(NameRef /*name*/, int32_t /*n*/, ObjectKindMask /*kinds*/,
                                 const Block& /*block*/) {
    return Value::NA();
  }
  // MostObjectsInBlock(name, kinds...): the largest CountObjectsInBlock of
  // any block of the grid, one value for the layer.
  virtual int32_t MostObjectsInBlock(NameRef /*name*/, ObjectKindMask /*kinds*/) { return 0; }
  virtual bool BlockIsActive(const Block& /*block*/) { return true; }
  // LengthInBlock (lines) and AreaInBlock (polygons): the sum over the
  // layer's objects of that kind of the length of the line, or the area of
  // the block, inside the object, each weighted by the object's value of the
  // parameter when the name has one ($N/A objects left out).
  virtual double MeasureInBlock(NameRef /*name*/, ObjectKind /*kind*/, const Block& /*block*/) {
    return 0.0;
  }
};

}  // namespace qevhost
