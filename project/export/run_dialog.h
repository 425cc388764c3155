// The dialog of the export command "Run AQUINOX/TRAXO": run the model or
// only write its input files, and which package files to write. The check
// boxes start from the record's export choices and go back to them on OK.
#pragma once

#include <array>
#include <cstdint>

#include "platform/toolkit/dialog.h"
#include "platform/toolkit/hook_list.h"
#include "contract/project_record.h"

namespace qev {

inline constexpr char kRunDialogCaption[] = "Run AQUINOX/TRAXO";

// Control ids the dialog refers to.
enum RunDialogControl : int {
  kEditParametersButton = 1085,
  kRunModelRadio = 1086,
  kFilesOnlyRadio = 1087,
  kRunTraxoBox = 1120,
  kBasBox = 1119,
  kOcBox = 1111,
  kBcfBox = 1113,
  kRchBox = 1118,
  kRivBox = 1106,
  kWelBox = 1107,
  kDrnBox = 1112,
  kGhbBox = 1108,
  kEvtBox = 1109,
  kSolverBox = 1110,
  kTransportBox = 1116,
  kObservationBox = 1117,
};

// The boxes of the "Output packages" group, BAS to OBS.
inline constexpr std::size_t kPackageBoxCount = 12;

// Run choices, in the order of the radio buttons.
inline constexpr int32_t kRunModelChoice = 0;
inline constexpr int32_t kFilesOnlyChoice = 1;

// The project editing procedure as Edit Parameters calls it: on the record
// itself, so that its changes stay even when the dialog is cancelled.
using EditingProcedure = int32_t (*)(int32_t host, ProjectRecord& record);

class RunDialog : public qevtk::Dialog {
 public:
  static constexpr int IDD = 145;

  RunDialog(int32_t host, ProjectRecord& record, EditingProcedure editParameters);
  ~RunDialog() override;
  RunDialog(const RunDialog&) = delete;
  RunDialog& operator=(const RunDialog&) = delete;

  // Every check box back to its export field, box 1120 to RunTraxo; a
  // disabled box is taken as it shows.
  void StoreChoices() const;

  int32_t RunChoice() const { return runChoice_; }

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
  void OnClicked(int id) override;

 private:
  void UpdateEnabling();
  void UpdateRunTraxoEnabling();

  int32_t host_;
  ProjectRecord& record_;
  EditingProcedure editParameters_;
  qevtk::HookId yieldHook_ = 0;
  int32_t runChoice_ = kRunModelChoice;
  int32_t runTraxo_ = 0;
  std::array<int32_t, kPackageBoxCount> exportChecks_{};
};

}  // namespace qev
