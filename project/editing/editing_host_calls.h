// The host's layer services as the editing procedure and the unit
// renumbering use them, addressed by handle or by name. A name the host does
// not know yields 0, and that 0 goes on to the next service untested: the
// host does nothing for it.
#pragma once

#include <cstdint>
#include <string>

#include "project/editing/editing_names.h"

namespace qev {

class HostLayerCalls {
 public:
  explicit HostLayerCalls(int32_t host) : host_(host) {}

  int32_t FindLayer(const std::string& name) const;
  int32_t FindParameter(int32_t layer, const std::string& name) const;
  int32_t CreateLayer(const std::string& text, int32_t placeBy) const;
  void DeleteLayer(int32_t layer) const;
  void RenameLayer(int32_t layer, const std::string& name) const;
  void AddParameter(int32_t layer, const std::string& text, int32_t placeBy) const;
  void DeleteParameter(int32_t layer, int32_t parameter) const;
  void RenameParameter(int32_t layer, int32_t parameter, const std::string& name) const;
  void SetParameterFormula(int32_t layer, int32_t parameter, const std::string& formula) const;
  void ShowAlert(const char* message) const;

  int32_t FindGridLayer() const { return FindLayer(kGridLayerName); }
  void DeleteLayerNamed(const std::string& name) const { DeleteLayer(FindLayer(name)); }
  void DeleteParameterNamed(int32_t layer, const std::string& name) const {
    DeleteParameter(layer, FindParameter(layer, name));
  }
  int32_t CreateLayerAfter(const std::string& text, const std::string& anchor) const {
    return CreateLayer(text, FindLayer(anchor));
  }
  void AddParameterAfter(int32_t layer, const std::string& text, const std::string& anchor) const {
    AddParameter(layer, text, FindParameter(layer, anchor));
  }

 private:
  int32_t host_;
};

}  // namespace qev
