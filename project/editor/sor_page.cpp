#include "project/editor/sor_page.h"

#include "project/editor/labelled_field.h"

namespace qev {
namespace {

enum : int { kGroup = 1700, kMxiter, kAccl, kHclose, kIprsor };

constexpr char kCaption[] = "SOR";
constexpr char kGroupCaption[] = "Slice-Successive Overrelaxation Package";

}  // namespace

CSORPage::CSORPage() : PropertyPage(kCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(kGroup, kGroupCaption);
  AddLabelledEdit(form, kMxiter, "SOR_MXITER", "Max number of iterations:", "(MXITER)")
      .DigitsOnly();
  AddLabelledEdit(form, kAccl, "SOR_ACCL", "Acceleration parameter:", "(ACCL)");
  AddLabelledEdit(form, kHclose, "SOR_HCLOSE", "Convergence criterion:", "(HCLOSE)");
  AddLabelledEdit(form, kIprsor, "SOR_IPRSOR", "Printout interval:", "(IPRSOR)").DigitsOnly();
}

void CSORPage::LoadFromRecord(const ProjectRecord& record) {
  MXITER = record.SOR_MXITER;
  ACCL = record.SOR_ACCL;
  HCLOSE = record.SOR_HCLOSE;
  IPRSOR = record.SOR_IPRSOR;
}

void CSORPage::StoreToRecord(ProjectRecord& record) const {
  record.SOR_MXITER = MXITER;
  record.SOR_ACCL = ACCL;
  record.SOR_HCLOSE = HCLOSE;
  record.SOR_IPRSOR = IPRSOR;
}

void CSORPage::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeText(dx, kIprsor, IPRSOR);
  qevtk::ExchangeText(dx, kMxiter, MXITER);
  qevtk::ExchangeText(dx, kAccl, ACCL);
  qevtk::ExchangeText(dx, kHclose, HCLOSE);
}

}  // namespace qev
