// Menu commands of plug-ins, and what they leave in data and maps layers.
#include <algorithm>
#include <cmath>
#include <memory>

#include "host/charts/field_mesh.h"
#include "host/charts/render_charts.h"
#include "host/core/host_state.h"
#include "host/session/arguments.h"
#include "host/session/name_lookup.h"
#include "host/session/session.h"
#include "platform/system/quoting.h"
#include "platform/system/real_text.h"

namespace qevhost {
namespace {

// The command's entry in the table asks for one or two arguments, so args[0] is there. Without a
// path the callback gets an empty text, not a null pointer.
void RunCommand(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const CommandInfo* command = s.host().plugins().FindCommand(args[0]);
  if (command == nullptr)
    return s.Fail("no menu command " + qev::QuotedPlain(args[0]) + " is registered");
  const std::string path = args.size() > 1 ? args[1] : std::string();
  // The text belongs to a local string, so the pointer is good only until this function returns.
  command->callback(TheHostHandle, path.c_str());
}

// The first line counts the mesh as stored; the sets below are listed with the host's no-value
// numbers taken out, so that such a number does not show up as a minimum or maximum.
void Data(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const HostLayer* layer = FindNamedLayer(s, args[0]);
  // The lookup has already failed the line with its own message, so nothing is added here.
  if (layer == nullptr) return;
  const MeshData& mesh = layer->mesh();
  s.out() << "data " << qev::QuotedPlain(layer->name()) << ": " << mesh.x.size() << " nodes, "
          << mesh.first.size() << " triangles, " << mesh.sets.size() << " sets\n";
  // A null result means that the stored mesh can be used as it is. The copy is held in this
  // variable because the loop below refers to sets inside it.
  const std::unique_ptr<MeshData> masked = WithoutNoValues(mesh, s.host().noValues());
  for (const ValueSet& set : (masked ? *masked : mesh).sets) {
    s.out() << "  set " << qev::QuotedPlain(set.name) << " " << set.values.size() << " values";
    const ValueRange range = RangeOf(set.values);
    // A NaN low marks a set without any usable value; its count is still printed, but no range.
    if (!std::isnan(range.low))
      s.out() << " min " << qev::RealText(range.low, 6) << " max " << qev::RealText(range.high, 6);
    if (const std::size_t none = NoValueCount(set.values); none > 0)
      s.out() << ", " << none << " without a value";
    s.out() << '\n';
  }
}

// A line per chart, with the optional parts printed only where the chart has them, so a reader of
// the output can't count on a fixed number of words.
void Charts(Session& s, const std::vector<std::string>& args, const CommandBlock&) {
  const HostLayer* layer = FindNamedLayer(s, args[0]);
  if (layer == nullptr) return;
  s.out() << "charts " << qev::QuotedPlain(layer->name()) << ": " << layer->charts().size() << '\n';
  for (const Chart& c : layer->charts()) {
    s.out() << "  " << ChartKindName(c.kind) << " of " << qev::QuotedPlain(c.sourceLayer) << " at ("
            << qev::RealText(c.origin.x, 6) << ", " << qev::RealText(c.origin.y, 6) << ") size ("
            << qev::RealText(c.extent.x, 6) << ", " << qev::RealText(c.extent.y, 6) << ")";
    if (!c.value.empty()) s.out() << " value " << qev::QuotedPlain(c.value);
    // The name for x decides for both: y is printed along with it, even when empty.
    if (!c.xValue.empty())
      s.out() << " x " << qev::QuotedPlain(c.xValue) << " y " << qev::QuotedPlain(c.yValue);
    for (const std::string& p : c.parameters) s.out() << " parameter " << qev::QuotedPlain(p);
    if (c.showHeadTitle) s.out() << " title " << qev::QuotedPlain(c.headTitle);
    if (c.overlaySourceData) s.out() << " overlay";
    s.out() << '\n';
  }
}

// Every `--over "SITE LAYER"` taken out of `args`, each layer once; false
// (and the line failed) when one names no layer of site objects.
bool TakeOverLayers(Session& s, std::vector<std::string>& args,
                    std::vector<const HostLayer*>& over) {
  // erase returns the place after the removed pair, and the search goes on from there; the old
  // iterator is no longer valid. {"L", "D", "--over", "A"} becomes {"L", "D"}.
  for (auto at = std::find(args.begin(), args.end(), "--over"); at != args.end();
       at = std::find(at, args.end(), "--over")) {
    // Checked before at[1] is read, which would lie past the end when --over is the last word.
    if (at + 1 == args.end()) {
      s.Fail("render: --over takes the name of a layer of site objects");
      return false;
    }
    const HostLayer* site = FindObjectLayer(s, at[1]);
    if (site == nullptr) return false;
    // Layers stay in the order of their first mention, and a repeated name is dropped, even if
    // written in another case, because the layers found are compared, not the texts.
    if (std::find(over.begin(), over.end(), site) == over.end()) over.push_back(site);
    at = args.erase(at, at + 2);
  }
  return true;
}

// Options are taken out of the arguments first, so what remains must be exactly the layer and the
// folder, wherever the options stood on the line.
void Render(Session& s, const std::vector<std::string>& given, const CommandBlock&) {
  // A copy, since the given arguments are const and the options are erased from the list.
  std::vector<std::string> args = given;
  ChartContext context{ProjectChartUnits(s.host()), &s.host().grid(), {}};
  // Goes before --force is taken, so the word after --over is read as a layer name whatever it is.
  if (!TakeOverLayers(s, args, context.over)) return;
  const bool force = TakeFlag(args, "--force");
  if (args.size() != 2)
    return s.Fail("render takes \"LAYER\" DIR, --over \"SITE LAYER\" (any number) and --force");
  const HostLayer* layer = FindNamedLayer(s, args[0]);
  if (layer == nullptr) return;
  const RenderedCharts rendered = RenderCharts(s.host().layers(), layer->handle(), args[1], {},
                                               s.host().noValues(), context, force);
  // An error ends the command here with nothing listed. Skipped files are no error: they are
  // printed below and the line still succeeds.
  if (!rendered.error.empty()) return s.Fail("render: " + rendered.error);
  for (const auto& file : rendered.files) s.out() << "render: wrote " << file.string() << '\n';
  for (const std::string& skipped : rendered.skipped)
    s.out() << "render: skipped " << skipped << '\n';
  for (const std::string& note : rendered.notes) s.out() << "render: " << note << '\n';
  for (const auto& file : rendered.removed)
    s.out() << "render: removed the older " << file.string() << '\n';
  // Comes after the lists, so the pictures finished before the interruption have already been
  // named, and the count in the message agrees with them.
  if (rendered.interrupted)
    return s.Fail("render: interrupted after " + std::to_string(rendered.files.size()) +
                  " pictures; the later charts were not drawn");
  // Both lists must be empty: a layer whose pictures were all skipped does hold charts.
  if (rendered.files.empty() && rendered.skipped.empty())
    s.out() << "render: " << qev::QuotedPlain(layer->name()) << " holds no charts\n";
}

}  // namespace

// The two numbers after the help text are the fewest and the most arguments a command takes, and
// the functions above rely on them when they read args[0] without a check.
void AddResultCommands(std::vector<Command>& commands) {
  commands.push_back({"command", "command \"MENU TEXT\" [PATH]",
                      "run a plug-in's menu command with a path text", 1, 2, false, &RunCommand});
  commands.push_back({"data", "data \"LAYER\"",
                      "a data layer's nodes, triangles and value sets (count, min, max)", 1, 1,
                      false, &Data});
  commands.push_back(
      {"charts", "charts \"LAYER\"", "the charts of a maps layer", 1, 1, false, &Charts});
  // With -1 there is no upper limit, as --over may be repeated; Render therefore counts the
  // arguments itself once the options are gone.
  commands.push_back({"render", "render \"LAYER\" DIR [--over \"SITE LAYER\"]... [--force]",
                      "one SVG picture per chart of a maps layer, written into DIR (--over: site "
                      "layers drawn over the plan charts; --force: also over files that are not "
                      "its pictures)",
                      2, -1, false, &Render});
  // These three append their own entries to the same list, so the order of the calls is the order
  // of the entries.
  AddNoValueCommand(commands);
  AddUnitsCommand(commands);
  AddGridMapCommand(commands);
}

}  // namespace qevhost
