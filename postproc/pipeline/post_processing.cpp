/*
 * Takes one run from the host's path text to the charts: choose a listing, choose among its data
 * sets, find the window they cover, read the values, place the nodes, store them in the data layer
 * and add the charts. Each step needs the result of the one before and may end the run, so the
 * checks on the choice come before a layer is created. The source must have detected the kind and
 * listed its data sets before it is asked for names, window or values. The names and values stay
 * in local vectors, and the host calls get pointers into them.
 */
#include "postproc/pipeline/post_processing.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "contract/project_record.h"
#include "contract/registration.h"
#include "framework/host_services.h"
#include "postproc/pipeline/chart_text.h"
#include "postproc/pipeline/node_mesh.h"
#include "postproc/pipeline/post_processing_texts.h"
#include "postproc/pipeline/window_frame.h"

namespace qev::postproc {
namespace {

constexpr std::size_t kPathSize = 256;
constexpr std::size_t kNameSize = 100;

// The index list ChooseItems hands over goes back to the host however the
// run ends.
class Selection {
 public:
  explicit Selection(int32_t host) : host_(host) {}
  ~Selection() {
    // The host writes the list's address through indices(), so a null pointer here means that no
    // list was handed over.
    if (indices_ != nullptr) HostServices().FreeHostMemory(host_, indices_);
  }
  // A copy would give the same list back twice.
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

  // The host writes through these two addresses; the starting values 0 and null make an untouched
  // selection an empty one.
  int32_t* count() { return &count_; }
  int32_t** indices() { return &indices_; }
  // The chosen catalogue indices; empty when the host's list is unusable.
  std::span<const int32_t> Chosen(int32_t catalogueCount) const {
    if (indices_ == nullptr || count_ <= 0) return {};
    const std::span<const int32_t> chosen(indices_, static_cast<std::size_t>(count_));
    // One bad index rejects the whole list: with three data sets, the choice 0 2 3 comes back
    // empty because of the 3. Run uses the indices afterwards without a further check. The span
    // points into the host's list, so it is valid only while the Selection lives.
    for (const int32_t i : chosen)
      if (i < 0 || i >= catalogueCount) return {};
    return chosen;
  }

 private:
  int32_t host_;
  int32_t count_ = 0;
  int32_t* indices_ = nullptr;
};

void Alert(int32_t host, const char* message) {
  HostServices().ShowAlert(host, message);
}

// The answer is what the host stores in value, and 0 if it stores nothing.
int32_t EvaluateInteger(int32_t host, int32_t gridLayer, const char* expression) {
  int32_t value = 0;
  HostServices().EvaluateExpression(host, gridLayer, IntegerValue, expression, &value);
  return value;
}

// Without a usable record the name is the extension alone. The alert is kept for a project that is
// there but is not recognised; having no project at all is silent.
std::string DefaultName(int32_t host, const char* extension) {
  void* project = nullptr;
  HostServices().GetProjectData(host, &project);
  const ProjectRecord* record = AsProjectRecord(project);
  if (project != nullptr && record == nullptr) Alert(host, kForeignProjectAlert);
  return (record != nullptr ? record->FileName : std::string()) + extension;
}

// A listing may have one column or row more than the grid, not two; one of
// another size than the grid is said.
bool GridHoldsWindow(int32_t host, int32_t gridLayer, const GridWindow& window) {
  const int32_t columns = EvaluateInteger(host, gridLayer, kColumnCountExpression);
  const int32_t rows = EvaluateInteger(host, gridLayer, kRowCountExpression);
  // A listing with 50 columns passes on a grid of 49, but not on one of 48, since 48 + 1 < 50.
  if (columns + 1 < window.ColumnCount()) {
    Alert(host, kColumnsAlert);
    return false;
  }
  if (rows + 1 < window.RowCount()) {
    Alert(host, kRowsAlert);
    return false;
  }
  // A window smaller than the grid is reported, and the run goes on.
  if (window.ColumnCount() < columns || window.RowCount() < rows) {
    std::array<char, 256> line{};
    std::snprintf(line.data(), line.size(), kSizeMismatchFormat,
                  static_cast<long>(window.RowCount()), static_cast<long>(window.ColumnCount()),
                  static_cast<long>(rows), static_cast<long>(columns));
    Alert(host, line.data());
  }
  return true;
}

int32_t FindOrCreateLayer(int32_t host, const char* name, const char* text) {
  const int32_t layer = HostServices().FindLayer(host, name);
  return layer != 0 ? layer : HostServices().CreateLayer(host, text, 0);
}

// 0 after the alert when the layer cannot be made.
int32_t PrepareMapsLayer(int32_t host, const PostProcessingVariant& variant) {
  // The question is asked only about a layer that already exists: OK clears it, and Cancel keeps
  // its charts so that the new ones are added to them.
  const int32_t layer = HostServices().FindLayer(host, variant.mapsLayerName);
  if (layer != 0) {
    if (HostServices().AskOkCancel(host, variant.mapsLayerQuestion) != 0)
      HostServices().ClearLayer(host, layer, 0);
    return layer;
  }
  const int32_t created = HostServices().CreateLayer(host, variant.mapsLayerText, 0);
  if (created == 0) Alert(host, kMapsLayerAlert);
  return created;
}

int32_t ChooseChartKind(int32_t host, bool arrows) {
  // Paired velocities can only be drawn as arrows, so there is no dialog. Otherwise the answer is
  // used directly as the kind, so the order of kChartChoices must follow the kinds from ContourMap
  // to CrossSection. An answer outside that range becomes kNoChart.
  if (arrows) return Arrows;
  const int32_t choice =
      HostServices().ChooseOneItem(host, kChartChoices, kChartChoiceTitle, kChartChoicePrompt);
  return choice >= ContourMap && choice <= CrossSection ? choice : kNoChart;
}

void StoreData(int32_t host, int32_t dataLayer, const GridWindow& window,
               const NodeCoordinates& nodes, bool arrows,
               const std::vector<LargeArray<double>>& values,
               const std::vector<const char*>& names) {
  // One pointer per data set, in the order of names; the arrays still belong to values.
  std::vector<const double*> arrays;
  arrays.reserve(values.size());
  for (const LargeArray<double>& set : values) arrays.push_back(set.data());
  const int32_t nodeCount = static_cast<int32_t>(nodes.x.size());
  const int32_t sets = static_cast<int32_t>(arrays.size());
  if (arrows) {
    HostServices().SetPointData(host, dataLayer, nodeCount, nodes.x.data(), nodes.y.data(), sets,
                                arrays.data(), names.data());
    return;
  }
  // Uses the same node numbering as PlaceNodes, rows outer and columns inner, so the indices fit
  // the coordinates.
  const Triangles triangles = Triangulate(window.ColumnCount(), window.RowCount());
  HostServices().SetMeshData(host, dataLayer, nodeCount, nodes.x.data(), nodes.y.data(),
                             static_cast<int32_t>(triangles.size()), triangles.first.data(),
                             triangles.second.data(), triangles.third.data(), sets, arrays.data(),
                             names.data());
}

void Run(int32_t host, const char* hostPath, const PostProcessingVariant& variant,
         ListingSource& source) {
  const int32_t gridLayer = HostServices().FindLayer(host, kGridLayerName);
  if (gridLayer == 0) return Alert(host, kNoGridLayerAlert);

  // A longer path text from the host is cut, never copied past the buffer.
  std::array<char, kPathSize> path{};
  std::snprintf(path.data(), path.size(), "%s", hostPath != nullptr ? hostPath : "");
  const std::string defaultName = DefaultName(host, variant.defaultExtension);
  if (HostServices().ChooseFile(host, kChooseFilePrompt, 0, defaultName.c_str(), 0, path.data(),
                                kPathSize - 1, variant.filter, variant.filterDescription,
                                kTextFileType) == 0)
    return;
  // The dialog may have filled the buffer, so the last byte is set to end the text in any case.
  path.back() = '\0';

  if (!source.DetectKind(host, path.data())) return;
  if (!source.ListDataSets(host, path.data())) return;
  const int32_t count = source.Count();
  if (count == 0) return Alert(host, kNoDataSetsAlert);
  // Sized once and never grown afterwards, because items and valueNames keep pointers into its
  // elements.
  std::vector<std::array<char, kNameSize>> names(static_cast<std::size_t>(count));
  std::vector<const char*> items;
  items.reserve(names.size() + 1);
  for (int32_t i = 0; i < count; ++i) {
    source.DataSetName(i, names[i].data(), kNameSize);
    items.push_back(names[i].data());
  }
  // The null marks the end of the list, as its length is not passed to ChooseItems.
  items.push_back(nullptr);

  const bool arrows = source.DrawsArrows();
  Selection selection(host);
  if (HostServices().ChooseItems(host, items.data(), arrows ? kVelocityTitle : kDataSetsTitle,
                                 arrows ? kVelocityPrompt : kDataSetsPrompt, selection.count(),
                                 selection.indices()) == 0)
    return;
  // OK with nothing chosen would make charts without values or names.
  const std::span<const int32_t> chosen = selection.Chosen(count);
  if (chosen.empty()) return;
  // Each arrows chart takes an x set and a y set, so three chosen sets would leave one without a
  // partner.
  if (arrows && chosen.size() % 2 != 0) return Alert(host, kOddVelocityAlert);

  const std::optional<GridWindow> window = source.Window(host, gridLayer, chosen);
  if (!window) return;
  if (window->NodeCount() == 0) return Alert(host, kEmptyWindowAlert);

  const int32_t dataLayer = FindOrCreateLayer(host, variant.dataLayerName, variant.dataLayerText);
  if (dataLayer == 0) return Alert(host, kDataLayerAlert);
  // The data layer exists by now, so a grid that is too small leaves it behind without new values.
  if (variant.checksGridSize && !GridHoldsWindow(host, gridLayer, *window)) return;

  // Left unfilled here: the source writes every value, 0.0 where the file
  // has none, so the pages are touched once and not twice.
  std::vector<LargeArray<double>> values;
  std::vector<const char*> valueNames;
  values.reserve(chosen.size());
  const auto nodeCount = static_cast<std::size_t>(window->NodeCount());
  for (const int32_t i : chosen) {
    values.emplace_back(nodeCount);
    source.ReadDataSet(path.data(), i, *window, values.back());
    // Names and values follow the order of the choice, which also decides which velocity sets form
    // a pair.
    valueNames.push_back(names[i].data());
  }

  const WindowFrame frame = EvaluateWindowFrame(host, gridLayer, *window);
  // The node count comes from the boundaries and the length of the value arrays from the window,
  // so the frame must describe this same window.
  const NodeCoordinates nodes = PlaceNodes(frame.columnBounds, frame.rowBounds, frame.angle);
  StoreData(host, dataLayer, *window, nodes, arrows, values, valueNames);

  const int32_t mapsLayer = PrepareMapsLayer(host, variant);
  if (mapsLayer == 0) return;
  const int32_t kind = ChooseChartKind(host, arrows);
  // With kNoChart the text is the opening mark alone; it still goes to the host, and the stored
  // values stay.
  const std::string chartText =
      ComposeChartText(kind, variant.dataLayerName, frame.Extent(), valueNames);
  HostServices().AddMapsObject(host, mapsLayer, chartText.c_str());
}

}  // namespace

void RunPostProcessing(int32_t host, const char* path, const PostProcessingVariant& variant,
                       ListingSource& source) {
  Run(host, path, variant, source);
}

}  // namespace qev::postproc
