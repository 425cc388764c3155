/*
 * Shows the record in a tabbed dialog and writes the pages back when the user accepts. One object
 * owns all the pages and fixes three separate orders: tabs, loading and storing. The record is
 * only read until the dialog returns OK, so a cancelled run leaves it as it was.
 */
#include "project/editing/editing_sheet.h"

#include "platform/toolkit/form_template.h"
#include "project/editor/bas_page.h"
#include "project/editor/de4_page.h"
#include "project/editor/fil_page.h"
#include "project/editor/layers_page.h"
#include "project/editor/oc_page.h"
#include "project/editor/packages_page.h"
#include "project/editor/pcg_page.h"
#include "project/editor/project_page.h"
#include "project/editor/sip_page.h"
#include "project/editor/sor_page.h"
#include "project/editor/stress_periods_page.h"
#include "project/editor/tabbed_dialog.h"
#include "project/editor/traxo_output_page.h"
#include "project/editor/traxo_particles_page.h"
#include "project/editor/traxo_subgrid_page.h"

namespace qev {
namespace {

// The pages of one editing run; the sheet only references them.
struct EditorPages {
  CProjectPage project;
  CLayersPage geology;
  CBASPage misc;
  CPackagesPage packages;
  CStressPeriodsPage time;
  CFILPage files;
  COCPage outputControls;
  CSIPPage sip;
  CPCGPage pcg;
  CDE4Page de4;
  CSORPage sor;
  CTRAXO_1 subgrid;
  CTRAXO_2 particles;
  CTRAXO_3 output;

  void AddTo(CTabbedDialog& sheet, const ProjectRecord& R) {
    sheet.AddPage(&project);
    sheet.AddLayersPage(&geology);
    sheet.AddPage(&misc);
    sheet.AddPackagesPage(&packages);
    sheet.AddPage(&time);
    sheet.AddFilesPage(&files);
    sheet.AddPage(&outputControls);
    // The second argument is the solver number, so a Solver value of 2 brings up the de4 page.
    sheet.SetAlternativePage(SolverGroup, 0, 0, &sip);
    sheet.SetAlternativePage(SolverGroup, 1, 0, &pcg);
    sheet.SetAlternativePage(SolverGroup, 2, 0, &de4);
    sheet.SetAlternativePage(SolverGroup, 3, 0, &sor);
    // The three transport pages share alternative 0 and differ in their place within it, so they
    // appear and disappear together.
    sheet.SetAlternativePage(TransportGroup, 0, 0, &subgrid);
    sheet.SetAlternativePage(TransportGroup, 0, 1, &particles);
    sheet.SetAlternativePage(TransportGroup, 0, 2, &output);
    sheet.SelectAlternative(SolverGroup, R.Solver);
    // -1 matches none of the alternatives registered above, so no transport page is selected.
    sheet.SelectAlternative(TransportGroup, R.TransportFlag != 0 ? 0 : -1);
  }

  // Pages read each other's values, so the orders of loading and storing
  // are not the tab order.
  void Load(const ProjectRecord& R) {
    // Pages that are not selected are loaded too, because Store later writes every page back,
    // whichever solver is shown.
    project.LoadFromRecord(R);
    geology.LoadFromRecord(R);
    time.LoadFromRecord(R);
    files.LoadFromRecord(R);
    misc.LoadFromRecord(R);
    outputControls.LoadFromRecord(R);
    sor.LoadFromRecord(R);
    pcg.LoadFromRecord(R);
    de4.LoadFromRecord(R);
    sip.LoadFromRecord(R);
    packages.LoadFromRecord(R);
    subgrid.LoadFromRecord(R);
    particles.LoadFromRecord(R);
    output.LoadFromRecord(R);
  }

  void Store(ProjectRecord& R) const {
    // Units and packages are stored before the project page, whereas loading starts with the
    // project page and takes the packages late. Keep both sequences when adding a page.
    geology.StoreToRecord(R);
    packages.StoreToRecord(R);
    project.StoreToRecord(R);
    time.StoreToRecord(R);
    files.StoreToRecord(R);
    misc.StoreToRecord(R);
    outputControls.StoreToRecord(R);
    sor.StoreToRecord(R);
    pcg.StoreToRecord(R);
    de4.StoreToRecord(R);
    sip.StoreToRecord(R);
    subgrid.StoreToRecord(R);
    particles.StoreToRecord(R);
    output.StoreToRecord(R);
  }
};

}  // namespace

bool RunEditorSheet(int32_t host, ProjectRecord& R) {
  // The pages outlive the sheet, which references them to the end.
  EditorPages pages;
  CTabbedDialog sheet(kTabbedDialogCaption);
  sheet.SetHost(host);
  pages.AddTo(sheet, R);
  pages.Load(R);
  // Any result but OK returns before Store, the only step here that writes to R.
  if (sheet.DoModal() != qevtk::IdOk) return false;
  pages.Store(R);
  return true;
}

}  // namespace qev
