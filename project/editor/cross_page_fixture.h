// The editor's sheet as the editing procedure builds it, with the real pages
// that read each other and stand-ins for the rest, for the cross-page tests,
// on the in-process host.
#pragma once

#include <string>

#include "contract/project_record.h"
#include "platform/toolkit/test_input.h"
#include "project/editing/editing_names.h"
#include "project/editor/fil_page.h"
#include "project/editor/layers_page.h"
#include "project/editor/oc_page.h"
#include "project/editor/packages_page.h"
#include "project/editor/tabbed_dialog.h"
#include "project/editor/traxo_output_page.h"
#include "project/editor/traxo_particles_page.h"
#include "project/editor/traxo_subgrid_page.h"
#include "testing/in_process_host.h"

namespace qev::testing {

inline constexpr std::int32_t kTestHost = kHost;

class StandInPage : public qevtk::PropertyPage {
 public:
  using PropertyPage::PropertyPage;
};

struct CrossPageSheet {
  explicit CrossPageSheet(const ProjectRecord& loaded) : record(loaded) {
    sheet.SetHost(kTestHost);
    sheet.AddPage(&project);
    sheet.AddLayersPage(&layers);
    sheet.AddPage(&misc);
    sheet.AddPackagesPage(&packages);
    sheet.AddPage(&time);
    sheet.AddFilesPage(&files);
    sheet.AddPage(&oc);
    qevtk::PropertyPage* solvers[] = {&sip, &pcg, &de4, &sor};
    for (int s = 0; s < 4; ++s) sheet.SetAlternativePage(SolverGroup, s, 0, solvers[s]);
    sheet.SetAlternativePage(TransportGroup, 0, 0, &subgrid);
    sheet.SetAlternativePage(TransportGroup, 0, 1, &particles);
    sheet.SetAlternativePage(TransportGroup, 0, 2, &output);
    sheet.SelectAlternative(SolverGroup, record.Solver);
    sheet.SelectAlternative(TransportGroup, record.TransportFlag ? 0 : -1);
    layers.LoadFromRecord(record);
    packages.LoadFromRecord(record);
    files.LoadFromRecord(record);
    oc.LoadFromRecord(record);
    subgrid.LoadFromRecord(record);
    particles.LoadFromRecord(record);
    output.LoadFromRecord(record);
  }

  // Runs the sheet with the installed input; after OK every page is stored into `record`.
  bool Run() {
    if (sheet.DoModal() != qevtk::IdOk) return false;
    layers.StoreToRecord(record);
    packages.StoreToRecord(record);
    files.StoreToRecord(record);
    oc.StoreToRecord(record);
    subgrid.StoreToRecord(record);
    particles.StoreToRecord(record);
    output.StoreToRecord(record);
    return true;
  }

  // The grid layer over a grid of rows x columns; without it FindLayer finds
  // no grid.
  void SetGrid(std::int32_t rows, std::int32_t columns) {
    host.AddGridLayer(kGridLayerName, rows, columns);
  }
  // Every expression the pages had the host evaluate, with its value.
  std::vector<std::string> Evaluations() const { return host.Calls({"EvaluateExpression"}); }

  InProcessHost host;  // first: the pages' host while they are made and run
  ProjectRecord record;
  StandInPage project{"Project"};
  CLayersPage layers;
  StandInPage misc{"Misc. Controls"};
  CPackagesPage packages;
  StandInPage time{"Time"};
  CFILPage files;
  COCPage oc;
  StandInPage sip{"SIP"}, pcg{"PCG"}, de4{"DE4"}, sor{"SOR"};
  CTRAXO_1 subgrid;
  CTRAXO_2 particles;
  CTRAXO_3 output;
  CTabbedDialog sheet{kTabbedDialogCaption};
};

// The line of a rendering that starts with `start` ("" when there is none).
inline std::string LineOf(const std::string& rendering, const std::string& start) {
  std::size_t at = 0;
  if (!rendering.starts_with(start)) {
    at = rendering.find("\n" + start);
    if (at == std::string::npos) return {};
    ++at;
  }
  return rendering.substr(at, rendering.find('\n', at) - at);
}

inline bool Disabled(const std::string& rendering, const std::string& start) {
  return LineOf(rendering, start).ends_with("[disabled]");
}

}  // namespace qev::testing
