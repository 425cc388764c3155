#include "project/editor/sip_page.h"

#include "project/editor/labelled_field.h"
#include "project/editor/list_items.h"

namespace qev {
namespace {

enum : int { kGroup = 1400, kMxiter, kNparm, kAccl, kHclose, kIpcalc, kWseed, kIprsip };

constexpr char kCaption[] = "SIP";
constexpr char kGroupCaption[] = "Strongly Implicit Procedure Package";
const char* const kIpcalcItems[] = {"Given by the user (0)", "Calculated internaly (1)"};

}  // namespace

CSIPPage::CSIPPage() : PropertyPage(kCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(kGroup, kGroupCaption);
  AddLabelledEdit(form, kMxiter, "SIP_MXITER", "Max number of iterations:", "(MXITER)")
      .DigitsOnly();
  AddLabelledEdit(form, kNparm, "SIP_NPARM", "Number of iteration params:", "(NPARM)").DigitsOnly();
  AddLabelledEdit(form, kAccl, "SIP_ACCL", "Acceleration parameter:", "(ACCL)");
  AddLabelledEdit(form, kHclose, "SIP_HCLOSE", "Convergence criterion:", "(HCLOSESIP)");
  AddLabelledDropDown(form, kIpcalc, "SIP_IPCALC", "Iteration seed calculation:", "(IPCALC)",
                      ListItems(kIpcalcItems));
  AddLabelledEdit(form, kWseed, "SIP_WSEED", "Iteration parameters seed:", "(WSEED)");
  AddLabelledEdit(form, kIprsip, "SIP_IPRSIP", "Printout interval:", "(IPRSIP)").DigitsOnly();
}

void CSIPPage::LoadFromRecord(const ProjectRecord& record) {
  MXITER = record.SIP_MXITER;
  NPARM = record.SIP_NPARM;
  ACCL = record.SIP_ACCL;
  HCLOSE = record.SIP_HCLOSE;
  IPCALCChoice = record.SIP_IPCALC;
  WSEED = record.SIP_WSEED;
  IPRSIP = record.SIP_IPRSIP;
}

void CSIPPage::StoreToRecord(ProjectRecord& record) const {
  record.SIP_MXITER = MXITER;
  record.SIP_NPARM = NPARM;
  record.SIP_ACCL = ACCL;
  record.SIP_HCLOSE = HCLOSE;
  record.SIP_IPCALC = IPCALCChoice;
  record.SIP_WSEED = WSEED;
  record.SIP_IPRSIP = IPRSIP;
}

void CSIPPage::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeListIndex(dx, kIpcalc, IPCALCChoice);
  qevtk::ExchangeText(dx, kIprsip, IPRSIP);
  qevtk::ExchangeText(dx, kMxiter, MXITER);
  qevtk::ExchangeText(dx, kNparm, NPARM);
  qevtk::ExchangeText(dx, kAccl, ACCL);
  qevtk::ExchangeText(dx, kHclose, HCLOSE);
  qevtk::ExchangeText(dx, kWseed, WSEED);
}

}  // namespace qev
