// An ExpressionEnvironment for tests and benchmarks: layers, parameters and
// values in maps, plug-in functions as plain descriptors.
// A fake, not the in-process host: it counts the lookups and keeps each
// freed text, to show a lookup repeated or a plug-in's text not freed.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "host/expr/expression_environment.h"

namespace qevhost {

class FakeExpressionEnvironment : public ExpressionEnvironment {
 public:
  // Adds a layer whose value (where no parameter is named) is `value`.
  int32_t AddLayer(const std::string& name, Value value = Value::NA()) {
    const int32_t handle = static_cast<int32_t>(layers_.size()) + 1;
    layers_[name] = handle;
    values_[{handle, 0}] = std::move(value);
    return handle;
  }
  int32_t AddParameter(int32_t layer, const std::string& name, Value value) {
    const int32_t handle = nextParameter_++;
    parameters_[{layer, name}] = handle;
    values_[{layer, handle}] = std::move(value);
    return handle;
  }
  void AddFunction(const std::string& name, const FunctionDescriptor* descriptor,
                   int32_t host = 7) {
    functions_[name] = {descriptor, host};
  }
  Grid& mutableGrid() { return grid_; }
  const std::vector<std::string>& freedTexts() const { return freedTexts_; }
  int32_t lookups() const { return lookups_; }

  int32_t FindLayer(std::string_view name) const override {
    ++lookups_;
    const auto found = layers_.find(std::string(name));
    return found == layers_.end() ? 0 : found->second;
  }
  int32_t FindParameter(int32_t layer, std::string_view name) const override {
    ++lookups_;
    const auto found = parameters_.find({layer, std::string(name)});
    return found == parameters_.end() ? 0 : found->second;
  }
  std::optional<FunctionTarget> FindFunction(std::string_view name) const override {
    const auto found = functions_.find(std::string(name));
    if (found == functions_.end()) return std::nullopt;
    return found->second;
  }
  Value ValueOf(NameRef name, const Block*) override {
    const auto found = values_.find({name.layer, name.parameter});
    return found == values_.end() ? Value::NA() : found->second;
  }
  const Grid& grid() const override { return grid_; }
  void FreeHostText(char* text) override {
    freedTexts_.emplace_back(text);
    std::free(text);
  }

 private:
  std::map<std::string, int32_t> layers_;
  std::map<std::pair<int32_t, std::string>, int32_t> parameters_;
  std::map<std::pair<int32_t, int32_t>, Value> values_;
  std::map<std::string, FunctionTarget> functions_;
  std::vector<std::string> freedTexts_;
  Grid grid_;
  int32_t nextParameter_ = 1000;
  mutable int32_t lookups_ = 0;
};

}  // namespace qevhost
