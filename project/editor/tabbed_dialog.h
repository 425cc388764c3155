// The modal property sheet in which a project's control values are edited:
// fixed pages, one solver page chosen from its group and the transport pages
// shown together or not at all. The sheet references its pages, never owns them.
#pragma once

#include <cstdint>

#include "platform/toolkit/hook_list.h"
#include "platform/toolkit/property_sheet.h"

namespace qev {

inline constexpr int SolverGroup = 0;
inline constexpr int TransportGroup = 1;
inline constexpr int kAlternativeGroups = 2;
inline constexpr int kAlternativesPerGroup = 10;
inline constexpr int kPagesPerAlternative = 5;

inline constexpr char kTabbedDialogCaption[] = "AQUINOX/TRAXO DataSets";

class CTabbedDialog : public qevtk::PropertySheet {
 public:
  explicit CTabbedDialog(const char* caption);
  ~CTabbedDialog() override;

  std::int32_t PageCounts[kAlternativeGroups][kAlternativesPerGroup] = {};
  std::int32_t SelectedAlternative[kAlternativeGroups] = {-1, -1};
  qevtk::PropertyPage* AlternativePages[kAlternativeGroups][kAlternativesPerGroup]
                                       [kPagesPerAlternative] = {};
  qevtk::PropertyPage* PackagesPage = nullptr;
  qevtk::PropertyPage* LayersPage = nullptr;
  qevtk::PropertyPage* FilesPage = nullptr;

  // Remembers the host and hooks the editor's input so that the host gets a
  // turn at every action and every pass of the modal loop.
  void SetHost(std::int32_t host);
  std::int32_t GetHost() const;

  void AddPackagesPage(qevtk::PropertyPage* page);
  void AddLayersPage(qevtk::PropertyPage* page);
  void AddFilesPage(qevtk::PropertyPage* page);

  void SetAlternativePage(int group, int alternative, int position, qevtk::PropertyPage* page);
  qevtk::PropertyPage* GetAlternativePage(int group, int alternative, int position) const;
  // Puts the pages of `alternative` (-1: none) of `group` into the sheet; the
  // solver page stays right after the fixed pages and the transport pages last.
  void SelectAlternative(int group, int alternative);

 private:
  int PagesOf(int group, int alternative) const;
  void RemovePages(int group, int alternative);
  void AppendPages(int group, int alternative);
};

}  // namespace qev
