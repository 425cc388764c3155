// The expression environment the expression and template targets evaluate
// in: a 3 x 4 grid at an angle, a few layers and parameters, and plug-in
// functions of each result type.
#pragma once

#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "host/expr/fake_expression_environment.h"

namespace qevfuzz {

using qevhost::Value;

// Sums its reals, the first declared and any further ones.
inline void SumReals(int32_t, int32_t, int32_t count, void** arguments, int32_t, void* result) {
  double sum = 0.0;
  for (int32_t i = 0; i < count; ++i) sum += *static_cast<double*>(arguments[i]);
  std::memcpy(result, &sum, sizeof sum);
}

inline void Twice(int32_t, int32_t, int32_t, void** arguments, int32_t, void* result) {
  const int32_t value =
      static_cast<int32_t>(2u * static_cast<uint32_t>(*static_cast<int32_t*>(arguments[0])));
  std::memcpy(result, &value, sizeof value);
}

// The text with "/" added, in memory the host frees.
inline void Directory(int32_t, int32_t, int32_t, void** arguments, int32_t, void* result) {
  const char* text = *static_cast<const char**>(arguments[0]);
  const std::size_t length = std::strlen(text);
  char* out = static_cast<char*>(std::malloc(length + 2));
  std::memcpy(out, text, length);
  out[length] = '/';
  out[length + 1] = '\0';
  std::memcpy(result, &out, sizeof out);
}

inline constexpr int32_t kReal[] = {RealValue, 0};
inline constexpr int32_t kInteger[] = {IntegerValue, 0};
inline constexpr int32_t kText[] = {TextValue, 0};
inline const FunctionDescriptor kSum{2,  9,       "SumReals", SumReals, RealValue, 1,
                                     -1, nullptr, kReal,      0,        nullptr,   "AQUINOX"};
inline const FunctionDescriptor kTwice{2, 9,       "Twice",  Twice, IntegerValue, 1,
                                       0, nullptr, kInteger, 0,     nullptr,      "AQUINOX"};
inline const FunctionDescriptor kDirectory{2,       9,     "Directory", Directory, TextValue, 1, 0,
                                           nullptr, kText, 0,           nullptr,   "AQUINOX"};

// Made per input: the environment keeps every text it frees.
inline void Populate(qevhost::FakeExpressionEnvironment& environment) {
  if (!environment.mutableGrid().SetUniform(3, 4, 10.0, 5.0, 30.0).ok())
    Fail("the fuzz target's grid is refused");
  environment.AddLayer("NPER", Value::Integer(3));
  environment.AddLayer("Initial Head Unit1", Value::Real(12.5));
  environment.AddLayer("Prescribed Head Unit1", Value::NA());
  const int32_t top = environment.AddLayer("Top Unit1", Value::Real(100.0));
  environment.AddParameter(top, "Elevation", Value::Real(98.25));
  environment.AddParameter(top, "Name", Value::Text("sand"));
  environment.AddFunction("SumReals", &kSum);
  environment.AddFunction("Twice", &kTwice);
  environment.AddFunction("Directory", &kDirectory);
}

}  // namespace qevfuzz
