/*
 * Forwards each call to the host's services, with the stored host handle as first argument and
 * strings passed as C strings. Nothing is cached, so a name is searched afresh on every call and
 * finds layers created or renamed a moment earlier.
 */
#include "project/editing/editing_host_calls.h"

#include "framework/host_services.h"

namespace qev {

int32_t HostLayerCalls::FindLayer(const std::string& name) const {
  return HostServices().FindLayer(host_, name.c_str());
}

// Parameter names are looked up within one layer, so the handle found is used together with that
// same layer.
int32_t HostLayerCalls::FindParameter(int32_t layer, const std::string& name) const {
  return HostServices().FindParameter(host_, layer, name.c_str());
}

void HostLayerCalls::ShowAlert(const char* message) const {
  HostServices().ShowAlert(host_, message);
}

// The result is the new layer's handle, or 0 if the host refused, and callers use it as the next
// anchor.
int32_t HostLayerCalls::CreateLayer(const std::string& text, int32_t placeBy) const {
  return HostServices().CreateLayer(host_, text.c_str(), placeBy);
}

// The host's delete services always get 1 as their last argument.
void HostLayerCalls::DeleteLayer(int32_t layer) const {
  HostServices().DeleteLayer(host_, layer, 1);
}

void HostLayerCalls::RenameLayer(int32_t layer, const std::string& name) const {
  HostServices().RenameLayer(host_, layer, name.c_str());
}

// The creation passes give placeBy either the handle of the parameter to follow or one of
// PlaceBeforeAll and PlaceAfterAll.
void HostLayerCalls::AddParameter(int32_t layer, const std::string& text, int32_t placeBy) const {
  HostServices().AddParameter(host_, layer, text.c_str(), placeBy);
}

void HostLayerCalls::DeleteParameter(int32_t layer, int32_t parameter) const {
  HostServices().DeleteParameter(host_, layer, parameter, 1);
}

void HostLayerCalls::RenameParameter(int32_t layer, int32_t parameter,
                                     const std::string& name) const {
  HostServices().RenameParameter(host_, layer, parameter, name.c_str());
}

void HostLayerCalls::SetParameterFormula(int32_t layer, int32_t parameter,
                                         const std::string& formula) const {
  HostServices().SetParameterFormula(host_, layer, parameter, formula.c_str());
}

}  // namespace qev
