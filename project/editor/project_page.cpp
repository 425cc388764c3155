#include "project/editor/project_page.h"

#include "project/editor/page_fields.h"

namespace qev {
namespace {

enum : int { kGroup = 1000, kName, kDate, kDescription, kTitle1, kTitle2 };

constexpr char kCaption[] = "Project";
constexpr char kTitleLabel[] = "Project title:                       (exported to AQUINOX files)";
// The model files hold title lines of this many characters.
constexpr int kTitleChars = 80;
using P = CProjectPage;
using R = ProjectRecord;

const PageField<P> kFields[] = {
    GroupRow<P>(kGroup, "Project Information for AQUINOX Simulation"),
    EditRow(kName, "PRNAME", "Project name:", nullptr, &P::projectName).Stores(&R::PRNAME).Turn(4),
    EditRow(kDate, "PRDATE", "Date", nullptr, &P::date).Stores(&R::PRDATE).Turn(5),
    EditRow(kDescription, "PRDESC", "Description:", nullptr, &P::description)
        .MultiLine()
        .Stores(&R::PRDESC)
        .Turn(3),
    EditRow(kTitle1, "HEADING1", kTitleLabel, nullptr, &P::titleLine1)
        .MaxChars(kTitleChars)
        .Stores(&R::HEADING1)
        .Turn(1),
    // One label stands for both title lines.
    EditRow(kTitle2, "HEADING2", kTitleLabel, nullptr, &P::titleLine2)
        .LabelledBy(kTitle1 + kFieldLabelIdOffset)
        .MaxChars(kTitleChars)
        .Stores(&R::HEADING2)
        .Turn(2),
};

}  // namespace

CProjectPage::CProjectPage() : PropertyPage(kCaption) {
  BuildFields<P>(Template(), kFields);
}

void CProjectPage::LoadFromRecord(const ProjectRecord& record) {
  LoadFields<P>(*this, record, kFields);
}

void CProjectPage::StoreToRecord(ProjectRecord& record) const {
  StoreFields<P>(*this, record, kFields);
}

void CProjectPage::DoDataExchange(qevtk::DataExchange& dx) {
  ExchangeFields<P>(dx, *this, kFields);
}

}  // namespace qev
