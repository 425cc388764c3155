#include "project/editor/tabbed_dialog.h"

#include "framework/host_services.h"

namespace qev {
namespace {

// Held once for the process: only one sheet runs at a time.
std::int32_t g_host = 0;
qevtk::HookId g_hook = 0;

bool ValidGroup(int group) {
  return group >= 0 && group < kAlternativeGroups;
}

bool ValidAlternative(int alternative) {
  return alternative >= 0 && alternative < kAlternativesPerGroup;
}

bool ValidSlot(int group, int alternative, int position) {
  return ValidGroup(group) && ValidAlternative(alternative) && position >= 0 &&
         position < kPagesPerAlternative;
}

}  // namespace

CTabbedDialog::CTabbedDialog(const char* caption) : PropertySheet(caption ? caption : "") {
  Style().applyButton = false;
  // Eleven tabs do not fit one row of the page's width: rows of tabs show
  // every caption whole.
  Style().stackedTabs = true;
  g_host = 0;
}

CTabbedDialog::~CTabbedDialog() {
  if (g_hook) {
    qevtk::RemoveHook(g_hook);
    g_hook = 0;
  }
}

void CTabbedDialog::SetHost(std::int32_t host) {
  g_host = host;
  if (!g_hook)
    g_hook = qevtk::InstallHook([](qevtk::HookEvent) { HostServices().YieldToHost(g_host); });
}

std::int32_t CTabbedDialog::GetHost() const {
  return g_host;
}

void CTabbedDialog::AddPackagesPage(qevtk::PropertyPage* page) {
  PackagesPage = page;
  AddPage(page);
}

void CTabbedDialog::AddLayersPage(qevtk::PropertyPage* page) {
  LayersPage = page;
  AddPage(page);
}

void CTabbedDialog::AddFilesPage(qevtk::PropertyPage* page) {
  FilesPage = page;
  AddPage(page);
}

void CTabbedDialog::SetAlternativePage(int group, int alternative, int position,
                                       qevtk::PropertyPage* page) {
  if (!ValidSlot(group, alternative, position)) return;
  AlternativePages[group][alternative][position] = page;
  PageCounts[group][alternative] = position + 1;
}

qevtk::PropertyPage* CTabbedDialog::GetAlternativePage(int group, int alternative,
                                                       int position) const {
  return ValidSlot(group, alternative, position) ? AlternativePages[group][alternative][position]
                                                 : nullptr;
}

// An alternative outside the table (a corrupt Solver value) has no pages.
int CTabbedDialog::PagesOf(int group, int alternative) const {
  return ValidGroup(group) && ValidAlternative(alternative) ? PageCounts[group][alternative] : 0;
}

// The alternative's pages stand last; they are taken out by identity, so a
// slot given no page can never take a fixed page with it.
void CTabbedDialog::RemovePages(int group, int alternative) {
  for (int position = PagesOf(group, alternative) - 1; position >= 0; --position)
    RemovePage(AlternativePages[group][alternative][position]);
}

void CTabbedDialog::AppendPages(int group, int alternative) {
  for (int position = 0; position < PagesOf(group, alternative); ++position)
    if (qevtk::PropertyPage* page = AlternativePages[group][alternative][position]) AddPage(page);
}

void CTabbedDialog::SelectAlternative(int group, int alternative) {
  if (!ValidGroup(group)) return;
  const int transport = SelectedAlternative[TransportGroup];
  const bool transportStandsLast = group == SolverGroup && transport != -1;
  if (transportStandsLast) RemovePages(TransportGroup, transport);
  if (SelectedAlternative[group] != -1) RemovePages(group, SelectedAlternative[group]);
  SelectedAlternative[group] = alternative;
  if (alternative != -1) AppendPages(group, alternative);
  if (transportStandsLast) AppendPages(TransportGroup, transport);
}

}  // namespace qev
