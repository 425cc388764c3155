// Layer and parameter services over the host's layer model. Every call is
// traced with the names of the layers and parameters it touches; a call
// that does nothing says why.
#include <string>
#include <vector>

#include "host/core/host_state.h"
#include "host/model/description_parser.h"
#include "host/services/services.h"
#include "platform/system/quoting.h"

namespace qevhost::services {
namespace {

// Fetches the model from the shared state at each call, so this file holds no state of its own.
LayerModel& Model() {
  return HostState::Instance().layers();
}
Trace& TheTrace() {
  return HostState::Instance().trace();
}

// Never fails, so it can describe bad handles too: 0 gives "layer 0", a live handle gives the
// quoted name, and a stale handle 7 gives "layer #7 (none)".
std::string LayerLabel(int32_t layer) {
  if (layer == 0) return "layer 0";
  const HostLayer* l = Model().Layer(layer);
  return l ? "layer " + qev::QuotedPlain(l->name()) : "layer #" + std::to_string(layer) + " (none)";
}

// Looks the parameter up inside the given layer. A good parameter handle together with a bad layer
// is therefore labelled "(none)" as well.
std::string ParameterLabel(int32_t layer, int32_t parameter) {
  if (parameter == 0) return "param 0";
  if (const HostLayer* l = Model().Layer(layer))
    if (const Parameter* p = l->ParameterOf(parameter)) return "param " + qev::QuotedPlain(p->name);
  return "param #" + std::to_string(parameter) + " (none)";
}

// Where AddParameter puts the new parameters: a position value or an anchor.
std::string PlacementLabel(int32_t layer, int32_t placeBy) {
  // The two anchors are tested first, because they are reserved values and not parameter handles
  // to look up.
  if (placeBy == PlaceBeforeAll) return "before all";
  if (placeBy == PlaceAfterAll) return "after all";
  return "after " + ParameterLabel(layer, placeBy);
}

// The names of the layers (or parameters) a text describes, for the trace.
std::string Described(const char* text, bool layers) {
  // Parses the text for its names alone. A parse error is not reported here; the label then shows
  // the names that were read, or "none".
  if (text == nullptr) return "null";
  std::vector<std::string> names;
  if (layers) {
    const auto parsed = ParseLayerText(text);
    for (const auto& l : parsed.value) names.push_back(l.name);
  } else {
    const auto parsed = ParseParameterText(text);
    for (const auto& p : parsed.value) names.push_back(p.name);
  }
  return (layers ? "layers " : "params ") +
         (names.empty() ? std::string("none") : qev::QuotedPlainList(names));
}

// Traces the call and its outcome, with the reason when nothing was done.
void Report(const std::string& call, const Outcome& outcome, const std::string& result = {}) {
  // The call line goes first and the reason after it, so that a reader finds each reason right
  // below its call. Only a successful outcome marks the project as changed, while a note may go
  // with either outcome.
  TheTrace().Call(call, result);
  if (!outcome.ok()) TheTrace().Note(outcome.error);
  if (outcome.ok()) HostState::Instance().MarkProjectChanged();
  if (!outcome.note.empty()) TheTrace().Note(outcome.note);
}

// The guard that the services here run first. The default for `text` is a dummy non-null address,
// which is only compared and never read, so services without a text pass the null check. The
// handle is checked before the text, so a call with both wrong is noted for its handle.
bool Usable(int32_t host, const char* service, const void* text = reinterpret_cast<void*>(1)) {
  if (!KnownHost(host, service)) return false;
  if (text == nullptr) {
    TheTrace().Note(std::string(service) + ": null text, nothing done");
    return false;
  }
  return true;
}

}  // namespace

int32_t FindLayer(int32_t host, const char* name) {
  if (!Usable(host, "FindLayer", name)) return 0;
  // Lookups write their own trace line and bypass Report, which would mark the project as changed
  // on success. A miss is simply "0".
  const Outcome o = Model().FindLayer(name);
  TheTrace().Call("FindLayer(" + TraceText(name) + ")", o.handle ? LayerLabel(o.handle) : "0");
  return o.handle;
}

int32_t CreateLayer(int32_t host, const char* text, int32_t placeBy) {
  if (!Usable(host, "CreateLayer", text)) return 0;
  // Naming the described layers means parsing the whole text, so it is done only while the trace
  // is on.
  const std::string call = "CreateLayer(" + (TheTrace().enabled() ? Described(text, true) : "") +
                           ", after " + LayerLabel(placeBy) + ")";
  // One text can describe several layers, but the caller gets a single handle back, or 0.
  const Outcome o = Model().CreateLayers(text, placeBy);
  Report(call, o, o.handle ? LayerLabel(o.handle) : "0");
  return o.handle;
}

// The unnamed last argument belongs to the service's signature and has no effect here.
void ClearLayer(int32_t host, int32_t layer, int32_t) {
  if (!Usable(host, "ClearLayer")) return;
  const std::string call = "ClearLayer(" + LayerLabel(layer) + ")";
  Report(call, Model().ClearLayer(layer));
}

// The chart text goes to the model as it came; the trace shows it through TraceText without
// parsing it for names.
void AddMapsObject(int32_t host, int32_t layer, const char* chartText) {
  if (!Usable(host, "AddMapsObject", chartText)) return;
  const std::string call = "AddMapsObject(" + LayerLabel(layer) + ", " + TraceText(chartText) + ")";
  Report(call, Model().AddCharts(layer, chartText));
}

void DeleteLayer(int32_t host, int32_t layer, int32_t) {
  if (!Usable(host, "DeleteLayer")) return;
  // The label must be built before the delete, since afterwards the handle would read "(none)". It
  // has a statement of its own because C++ does not fix the order in which the arguments of Report
  // are evaluated.
  const std::string call = "DeleteLayer(" + LayerLabel(layer) + ")";
  Report(call, Model().DeleteLayer(layer));
}

void RenameLayer(int32_t host, int32_t layer, const char* name) {
  if (!Usable(host, "RenameLayer", name)) return;
  // Built before the rename so that the trace shows the old name and then the new one, as in
  // RenameLayer(layer "Wells", "X").
  const std::string call = "RenameLayer(" + LayerLabel(layer) + ", " + TraceText(name) + ")";
  Report(call, Model().RenameLayer(layer, name));
}

// The search is limited to one layer, and the handle it returns is only meaningful together with
// that layer.
int32_t FindParameter(int32_t host, int32_t layer, const char* name) {
  if (!Usable(host, "FindParameter", name)) return 0;
  const Outcome o = Model().FindParameter(layer, name);
  TheTrace().Call("FindParameter(" + LayerLabel(layer) + ", " + TraceText(name) + ")",
                  o.handle ? ParameterLabel(layer, o.handle) : "0");
  return o.handle;
}

void RenameParameter(int32_t host, int32_t layer, int32_t parameter, const char* name) {
  if (!Usable(host, "RenameParameter", name)) return;
  // As with layers, the parameter's old name has to be read before the model changes it.
  const std::string call = "RenameParameter(" + LayerLabel(layer) + ", " +
                           ParameterLabel(layer, parameter) + ", " + TraceText(name) + ")";
  Report(call, Model().RenameParameter(layer, parameter, name));
}

void SetParameterFormula(int32_t host, int32_t layer, int32_t parameter, const char* formula) {
  if (!Usable(host, "SetParameterFormula", formula)) return;
  const std::string call = "SetParameterFormula(" + LayerLabel(layer) + ", " +
                           ParameterLabel(layer, parameter) + ", " + TraceText(formula, 200) + ")";
  // Handles are not checked here: a stale layer or parameter goes through to the model, whose
  // Outcome carries the reason that Report traces.
  Report(call, Model().SetParameterFormula(layer, parameter, formula));
}

void AddParameter(int32_t host, int32_t layer, const char* text, int32_t placeBy) {
  if (!Usable(host, "AddParameter", text)) return;
  const std::string call = "AddParameter(" + LayerLabel(layer) + ", " +
                           (TheTrace().enabled() ? Described(text, false) : "") + ", " +
                           PlacementLabel(layer, placeBy) + ")";
  Report(call, Model().AddParameters(layer, text, placeBy));
}

void DeleteParameter(int32_t host, int32_t layer, int32_t parameter, int32_t) {
  if (!Usable(host, "DeleteParameter")) return;
  // Both labels are taken while the parameter still exists; after the delete its name could not be
  // found.
  const std::string call =
      "DeleteParameter(" + LayerLabel(layer) + ", " + ParameterLabel(layer, parameter) + ")";
  Report(call, Model().DeleteParameter(layer, parameter));
}

// Only the handle is checked here. The counts and arrays go on to the model as they came, and the
// trace gives the counts without reading the arrays, so a call of 1 node, 0 triangles and 1 set is
// traced with just those numbers.
void SetMeshData(int32_t host, int32_t layer, int32_t nodes, const double* x, const double* y,
                 int32_t triangles, const int32_t* first, const int32_t* second,
                 const int32_t* third, int32_t sets, const double* const* values,
                 const char* const* names) {
  if (!Usable(host, "SetMeshData")) return;
  const std::string call = "SetMeshData(" + LayerLabel(layer) + ", " + std::to_string(nodes) +
                           " nodes, " + std::to_string(triangles) + " triangles, " +
                           std::to_string(sets) + " sets)";
  Report(call, Model().SetMeshData(layer, nodes, x, y, triangles, first, second, third, sets,
                                   values, names));
}

// Works like SetMeshData for nodes without triangles.
void SetPointData(int32_t host, int32_t layer, int32_t nodes, const double* x, const double* y,
                  int32_t sets, const double* const* values, const char* const* names) {
  if (!Usable(host, "SetPointData")) return;
  const std::string call = "SetPointData(" + LayerLabel(layer) + ", " + std::to_string(nodes) +
                           " nodes, " + std::to_string(sets) + " sets)";
  Report(call, Model().SetPointData(layer, nodes, x, y, sets, values, names));
}

}  // namespace qevhost::services
