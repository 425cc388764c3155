#include "project/editor/project_page.h"

#include "project/editor/labelled_field.h"

namespace qev {
namespace {

enum : int { kGroup = 1000, kName, kDate, kDescription, kTitle1, kTitle2 };

constexpr char kCaption[] = "Project";
constexpr char kGroupCaption[] = "Project Information for AQUINOX Simulation";
constexpr char kNameLabel[] = "Project name:";
constexpr char kDateLabel[] = "Date";
constexpr char kDescriptionLabel[] = "Description:";
constexpr char kTitleLabel[] = "Project title:                       (exported to AQUINOX files)";

// The model files hold title lines of this many characters.
constexpr int kTitleChars = 80;

}  // namespace

CProjectPage::CProjectPage() : PropertyPage(kCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(kGroup, kGroupCaption);
  AddLabelledEdit(form, kName, "PRNAME", kNameLabel, nullptr);
  AddLabelledEdit(form, kDate, "PRDATE", kDateLabel, nullptr);
  AddLabelledEdit(form, kDescription, "PRDESC", kDescriptionLabel, nullptr).MultiLine(true);
  // One label stands for both title lines.
  AddLabelledEdit(form, kTitle1, "HEADING1", kTitleLabel, nullptr);
  form.Edit(kTitle2, "HEADING2", kTitleLabel).LabelledBy(kTitle1 + kFieldLabelIdOffset);
}

void CProjectPage::LoadFromRecord(const ProjectRecord& record) {
  projectName = record.PRNAME;
  date = record.PRDATE;
  description = record.PRDESC;
  titleLine1 = record.HEADING1;
  titleLine2 = record.HEADING2;
}

void CProjectPage::StoreToRecord(ProjectRecord& record) const {
  record.PRNAME = projectName;
  record.PRDATE = date;
  record.PRDESC = description;
  record.HEADING1 = titleLine1;
  record.HEADING2 = titleLine2;
}

void CProjectPage::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeText(dx, kTitle1, titleLine1);
  qevtk::CheckMaxChars(dx, titleLine1, kTitleChars);
  qevtk::ExchangeText(dx, kTitle2, titleLine2);
  qevtk::CheckMaxChars(dx, titleLine2, kTitleChars);
  qevtk::ExchangeText(dx, kDescription, description);
  qevtk::ExchangeText(dx, kName, projectName);
  qevtk::ExchangeText(dx, kDate, date);
}

}  // namespace qev
