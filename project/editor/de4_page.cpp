#include "project/editor/de4_page.h"

#include "project/editor/labelled_field.h"
#include "project/editor/list_items.h"

namespace qev {
namespace {

enum : int { kGroup = 1600, kItmx, kMxup, kMxlow, kMxbw, kIfreq, kMutd4, kAccl, kHclose, kIprd4 };

constexpr char kCaption[] = "DE4";
constexpr char kGroupCaption[] = "DE4 Package";
const char* const kIfreqItems[] = {
    "Flow equations are linear (1)",
    ("Flow equations are linear but coefficients of simulated head may change at the beginning "
     "of stress period (2)"),
    "Nonlinear flow equations (3)"};
const char* const kMutd4Items[] = {"Number of iterations printed & maximum head change (0)",
                                   "Number of iterations printed (1)",
                                   "No information printed (2)"};

// The frequency list numbers its entries from 1.
constexpr std::int32_t kFirstFrequency = 1;

}  // namespace

CDE4Page::CDE4Page() : PropertyPage(kCaption) {
  qevtk::FormTemplate& form = Template();
  form.Group(kGroup, kGroupCaption);
  AddLabelledEdit(form, kItmx, "DE4_ITMX", "Maximum number of iterations:", "(ITMX)").DigitsOnly();
  AddLabelledEdit(form, kMxup, "DE4_MXUP", "Max. number of equations in upper part:", "(MXUP)")
      .DigitsOnly();
  AddLabelledEdit(form, kMxlow, "DE4_MXLOW", "Max. number of equations in lower part:", "(MXLOW)")
      .DigitsOnly();
  AddLabelledEdit(form, kMxbw, "DE4_MXBW", "Maximum bandwidth:", "(MXBW)").DigitsOnly();
  AddLabelledDropDown(form, kIfreq, "DE4_IFREQ",
                      "Frequency of change in coefficient matrix:", "(IFREQ)",
                      ListItems(kIfreqItems));
  AddLabelledDropDown(form, kMutd4, "DE4_MUTD4", "Printing at convergence:", "(MUTD4)",
                      ListItems(kMutd4Items));
  AddLabelledEdit(form, kAccl, "DE4_ACCL", "Acceleration parameter:", "(ACCL)");
  AddLabelledEdit(form, kHclose, "DE4_HCLOSE", "Convergence criteria for head:", "(HCLOSE)");
  AddLabelledEdit(form, kIprd4, "DE4_IPRD4",
                  "Time step interval when printing out convergence information:", "(IPRD4)")
      .DigitsOnly();
}

void CDE4Page::LoadFromRecord(const ProjectRecord& record) {
  ITMX = record.DE4_ITMX;
  MXUP = record.DE4_MXUP;
  MXLOW = record.DE4_MXLOW;
  MXBW = record.DE4_MXBW;
  IFREQChoice = record.DE4_IFREQ - kFirstFrequency;
  MUTD4Choice = record.DE4_MUTD4;
  ACCL = record.DE4_ACCL;
  HCLOSE = record.DE4_HCLOSE;
  IPRD4 = record.DE4_IPRD4;
}

void CDE4Page::StoreToRecord(ProjectRecord& record) const {
  record.DE4_ITMX = ITMX;
  record.DE4_MXUP = MXUP;
  record.DE4_MXLOW = MXLOW;
  record.DE4_MXBW = MXBW;
  record.DE4_IFREQ = IFREQChoice + kFirstFrequency;
  record.DE4_MUTD4 = MUTD4Choice;
  record.DE4_ACCL = ACCL;
  record.DE4_HCLOSE = HCLOSE;
  record.DE4_IPRD4 = IPRD4;
}

void CDE4Page::DoDataExchange(qevtk::DataExchange& dx) {
  qevtk::ExchangeText(dx, kAccl, ACCL);
  qevtk::ExchangeText(dx, kHclose, HCLOSE);
  qevtk::ExchangeListIndex(dx, kIfreq, IFREQChoice);
  qevtk::ExchangeText(dx, kIprd4, IPRD4);
  qevtk::ExchangeText(dx, kItmx, ITMX);
  qevtk::ExchangeListIndex(dx, kMutd4, MUTD4Choice);
  qevtk::ExchangeText(dx, kMxbw, MXBW);
  qevtk::ExchangeText(dx, kMxlow, MXLOW);
  qevtk::ExchangeText(dx, kMxup, MXUP);
}

}  // namespace qev
