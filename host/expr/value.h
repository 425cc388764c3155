// A value of the host's expression language: a 32-bit integer, a real, a
// text, or $N/A (no value). A real is always finite: whatever would be
// infinite or not a number is $N/A instead.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "contract/registration.h"

namespace qevhost {

class Value {
 public:
  enum class Kind : uint8_t { NA, Integer, Real, Text };

  Value() = default;  // $N/A
  static Value NA() { return Value(); }
  static Value Integer(int32_t v) { return Value(Data(std::in_place_index<1>, v)); }
  static Value Real(double v);
  static Value Text(std::string v) { return Value(Data(std::in_place_index<3>, std::move(v))); }
  // Comparisons and logic give these.
  static Value Boolean(bool v) { return Integer(v ? 1 : 0); }

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isNA() const { return kind() == Kind::NA; }
  bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Real; }
  int32_t integer() const { return std::get<1>(data_); }
  double real() const { return std::get<2>(data_); }
  const std::string& text() const { return std::get<3>(data_); }
  // An integer or real as a double; only for numbers.
  double number() const { return kind() == Kind::Integer ? integer() : real(); }

  friend bool operator==(const Value&, const Value&) = default;

 private:
  using Data = std::variant<std::monostate, int32_t, double, std::string>;
  explicit Value(Data data) : data_(std::move(data)) {}
  Data data_;
};

// A real as an integer, truncated toward zero; nullopt outside int32.
std::optional<int32_t> TruncateToInteger(double v);

// The value in the form `type` asks for: integers and reals convert both
// ways (reals truncate toward zero), numbers become texts; nullopt for
// $N/A, a text asked for as a number, an unrepresentable real or an
// unknown type code.
std::optional<Value> ConvertTo(const Value& value, int32_t type);

// As the host shows a value: "$N/A", the integer, the shortest real that
// reads back the same, or the text itself.
std::string FormatValue(const Value& value);

}  // namespace qevhost
