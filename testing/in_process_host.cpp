/*
 * Runs tests against the process-wide host state and turns what the host reports into lines a test
 * can compare. An `InProcessHost` routes trace and user output into its own vectors while it
 * lives, and `Calls`, `Changes` and `Alerts` filter those vectors by prefix. The free functions
 * read the layer model instead: `LayerSet` flattens it into sorted text that `LayerSetDifference`
 * compares, and `FormulaProblems` compiles its Block formulas. Since the state is shared, two of
 * these objects must not be alive at once: the later one takes over the sinks, and either
 * destructor empties the state for both.
 */
#include "testing/in_process_host.h"

#include <gtest/gtest.h>

#include <cctype>

#include "host/core/host_environment.h"
#include "host/expr/expression_compiler.h"
#include "testing/plugin_loader.h"

namespace qev::testing {

InProcessHost::InProcessHost(bool traced) {
  auto& trace = State().trace();
  // The sinks capture `this`, which is why the class cannot be copied and why the destructor must
  // take them out again.
  trace.SetSink([this](const std::string& line) { lines_.push_back(line); });
  trace.SetEnabled(traced);
  State().SetOutput([this](const std::string& line) { shown_.push_back(line); });
}

InProcessHost::~InProcessHost() {
  auto& trace = State().trace();
  // Both sinks go before the state is emptied, so nothing the clearing reports ends up in the
  // collected lines. Plug-ins stay loaded, which matches the process-wide record in `LoadPlugin`.
  trace.SetEnabled(false);
  trace.SetSink(nullptr);
  State().SetOutput(nullptr);
  State().project() = {};
  State().grid() = {};
  Model().Clear();
}

void InProcessHost::LoadPlugin(const std::string& plugin) {
  static std::set<std::string> loaded;
  // The name is recorded before the load is tried, so a failed load is reported once and later
  // calls return without trying again.
  if (!loaded.insert(plugin).second) return;
  const std::string failure = State().plugins().Load(BuiltPlugin(plugin).string());
  if (!failure.empty()) ADD_FAILURE() << failure;
}

void InProcessHost::AddGridLayer(const std::string& name, int32_t rows, int32_t columns) {
  // A failure here is recorded but does not end the function, so the layer is still created and
  // its own error is reported too.
  if (const qev::Status made = State().grid().SetUniform(rows, columns, 1.0, 1.0, std::nullopt);
      !made.ok())
    ADD_FAILURE() << made.error;
  const qevhost::Outcome made = Model().CreateLayers(
      "Layer:\n{\n\tName: \"" + name + "\"\n\tUnits: \"\"\n\tType: \"Grid\"\n\tVisible: Yes\n}\n",
      0);
  if (!made.ok()) ADD_FAILURE() << made.error;
}

std::vector<std::string> InProcessHost::Calls(const std::vector<std::string>& services) const {
  std::vector<std::string> calls;
  for (const std::string& line : lines_) {
    // The prefix "trace: " is 7 characters long, hence the `substr(7)`. Results keep the order of
    // the trace, not the order of `services`.
    if (line.rfind("trace: ", 0) != 0) continue;
    const std::string call = line.substr(7);
    // The opening parenthesis makes the whole service name count: asking for "AddParameter" does
    // not match a line that starts with "AddParameterX(".
    for (const std::string& service : services)
      if (call.rfind(service + "(", 0) == 0) calls.push_back(call);
  }
  return calls;
}

std::vector<std::string> InProcessHost::Changes() const {
  return Calls({"CreateLayer", "DeleteLayer", "RenameLayer", "AddParameter", "DeleteParameter",
                "RenameParameter", "SetParameterFormula"});
}

std::vector<std::string> InProcessHost::Alerts() const {
  std::vector<std::string> alerts;
  for (const std::string& line : shown_)
    if (line.rfind("alert: ", 0) == 0) alerts.push_back(line.substr(7));
  return alerts;
}

const qevhost::Parameter* InProcessHost::FindParameter(const std::string& layer,
                                                       const std::string& name) {
  // An unknown layer and an unknown parameter both end in null. The result points into the model's
  // own list, so use it before changing the layers.
  const qevhost::HostLayer* l = Model().Layer(Model().FindLayer(layer).handle);
  if (l == nullptr) return nullptr;
  for (const qevhost::Parameter& p : l->description().parameters)
    if (p.name == name) return &p;
  return nullptr;
}

std::string Unnumbered(const std::string& name) {
  // "Info 12" gives "Info ", a name without trailing digits comes back whole, and one of digits
  // alone gives an empty string. The cast is needed because `isdigit` is undefined for negative
  // `char` values.
  std::size_t end = name.size();
  while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
  return name.substr(0, end);
}

LayerSetMap LayerSet(const qevhost::LayerModel& model) {
  LayerSetMap layers;
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    const qevhost::LayerDescription& layer = model.LayerAt(i).description();
    // Layers are keyed by name, so two of the same name would share one entry set.
    std::set<std::string>& entries = layers[layer.name];
    entries.insert("kind " + std::string(qevhost::LayerKindName(layer.kind)) + " units \"" +
                   layer.units + "\" " +
                   std::string(qevhost::InterpretationName(layer.interpretation)) +
                   (layer.visible ? " visible" : " hidden"));
    for (const qevhost::Parameter& p : layer.parameters) {
      std::string name = p.name;
      // In an information layer "Info 3", a parameter "Info 2" is listed as "Info 3". A parameter
      // plainly called "Info" keeps its name, because it has no number to drop.
      if (layer.kind == qevhost::LayerKind::Information && name != layer.name &&
          Unnumbered(name) == Unnumbered(layer.name) && Unnumbered(name) != name)
        name = layer.name;
      entries.insert("param \"" + name + "\" units=\"" + p.units + "\" " +
                     std::string(qevhost::ValueTypeName(p.valueType)) + " " +
                     std::string(qevhost::ParameterKindName(p.kind)) + " \"" + p.value + "\"");
    }
  }
  return layers;
}

std::string LayerSetDifference(const LayerSetMap& actual, const LayerSetMap& expected) {
  std::string out;
  // Walks the expected layers for what is missing or differs; the second loop can then only add
  // layers that are not expected at all.
  for (const auto& [name, entries] : expected) {
    const auto found = actual.find(name);
    if (found == actual.end()) {
      out += "missing layer \"" + name + "\"\n";
      continue;
    }
    for (const std::string& e : entries)
      if (!found->second.count(e)) out += "layer \"" + name + "\" lacks " + e + "\n";
    for (const std::string& e : found->second)
      if (!entries.count(e)) out += "layer \"" + name + "\" has extra " + e + "\n";
  }
  for (const auto& [name, entries] : actual)
    if (!expected.count(name)) out += "extra layer \"" + name + "\"\n";
  return out;
}

std::vector<std::string> FormulaProblems() {
  qevhost::HostState& host = qevhost::HostState::Instance();
  qevhost::HostEnvironment environment(host);
  std::vector<std::string> problems;
  const qevhost::LayerModel& model = host.layers();
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    const qevhost::HostLayer& layer = model.LayerAt(i);
    for (const qevhost::Parameter& p : layer.description().parameters) {
      // Other kinds are skipped, as their values are not checked as formulas here. One formula can
      // give several lines.
      if (p.kind != qevhost::ParameterKind::Block) continue;
      for (const qevhost::CompileError& e : qevhost::CheckExpression(p.value, environment))
        problems.push_back(layer.name() + "." + p.name + ": " + e.Describe());
    }
  }
  return problems;
}

}  // namespace qev::testing
