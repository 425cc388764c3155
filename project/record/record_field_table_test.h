// Test oracle: every stored field of a ProjectRecord, written down a second
// time in the order of the project text with its value-file name, so that
// tests can give each field a value of its own and predict the text.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "contract/project_record.h"

namespace qev::test {

// One field: `assign` gives it a value made from k and returns that value's
// project-text token; `name` is its value-file name (entry 1 for table fields).
struct FieldStep {
  std::string name;
  // True for the fields that VisitStoredFields passes on only when io.Version2() holds. Such a
  // field has no place in a stream without version 2, so the flag has to agree with the guards
  // there.
  bool version2;
  // Changes the record it is given. The returned token includes its trailing space, so tokens can
  // be joined without a separator. Steps made by Count ignore k.
  std::function<std::string(ProjectRecord&, int k)> assign;
  // Reads whatever the record holds at the time of the call, so it has to run after assign to
  // describe the assigned value. Unlike the token, it has no length prefix and no trailing space.
  std::function<std::string(const ProjectRecord&)>
      valueText;  // the value as the value file gives it
};

// The space ends the token, as in ProjectTextWriter::Int, so even the last token of a text is
// followed by one.
inline std::string IntToken(int32_t v) {
  return std::to_string(v) + " ";
}
// Formats with snprintf, separately from the AppendFixedReal that the writer uses, so the two can
// be checked against each other. The result has six decimals: 3.125 gives "3.125000 ". The buffer
// suits the small values made here; snprintf would cut off a number too long for it.
inline std::string RealToken(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%lf ", v);
  return buffer;
}
// The length counts bytes and leaves out both spaces: "text 1" gives "6 text 1 ".
inline std::string TextToken(const std::string& v) {
  return std::to_string(v.size()) + " " + v + " ";
}

// The offset keeps these integers away from the table counts, which are held at 1, and from the
// reals, which stay close to k. A swapped or shifted field therefore shows up in the text.
inline int32_t IntValue(int k) {
  return 1000 + k;
}
// An eighth is exact in binary and needs only three decimals, so six-decimal text holds the value
// without rounding.
inline double RealValue(int k) {
  return k + 0.125;
}
// The space inside the value matters: a reader has to use the length prefix, since splitting at
// white space would break the text in two.
inline std::string TextValue(int k) {
  return "text " + std::to_string(k);
}

// Picks value and token by the field's type at compile time. The token is built from the field
// after the assignment, so it describes what the record really holds.
template <class T>
std::string Assign(T& field, int k) {
  if constexpr (std::is_same_v<T, int32_t>) {
    field = IntValue(k);
    return IntToken(field);
  } else if constexpr (std::is_same_v<T, double>) {
    field = RealValue(k);
    return RealToken(field);
  } else {
    // Every type other than int32_t and double lands here, so a field of a new type has to accept
    // a std::string or the template does not compile.
    field = TextValue(k);
    return TextToken(field);
  }
}

// std::to_string gives a double six decimals, so 3.125 becomes "3.125000", while a string is
// returned as it is.
template <class T>
std::string ValueText(const T& field) {
  if constexpr (std::is_same_v<T, std::string>) {
    return field;
  } else {
    return std::to_string(field);
  }
}

// Captures a pointer to member and not a record, so one step can serve any number of records. The
// template parameter T carries the field's type through to Assign and ValueText.
template <class T>
FieldStep Field(std::string name, T ProjectRecord::*field, bool version2 = false) {
  return {std::move(name), version2,
          [field](ProjectRecord& r, int k) { return Assign(r.*field, k); },
          [field](const ProjectRecord& r) { return ValueText(r.*field); }};
}

// Like Field, but goes through two member pointers: first to the table in the record, then to the
// field in its entry.
template <class E, class T>
FieldStep Entry(std::string name, std::array<E, MaxTableEntries> ProjectRecord::*table, T E::*field,
                bool version2 = false) {
  // The value file numbers entries from 1 while the array starts at 0, so the name ends in "1"
  // although element 0 is used. PERLEN becomes "PERLEN1". The initializers follow the member order
  // of FieldStep.
  return {std::move(name) + "1", version2,
          [table, field](ProjectRecord& r, int k) { return Assign((r.*table)[0].*field, k); },
          [table, field](const ProjectRecord& r) { return ValueText((r.*table)[0].*field); }};
}

// A table count, held at 1 so that entry 1 is the one entry stored.
inline FieldStep Count(std::string name, int32_t ProjectRecord::*field, bool version2 = false) {
  // A larger count would make the visitor go through further entries, for which StoredFieldSteps
  // has no steps, and the predicted text would come out too short.
  return {std::move(name), version2,
          [field](ProjectRecord& r, int) {
            r.*field = 1;
            return IntToken(1);
          },
          [field](const ProjectRecord& r) { return std::to_string(r.*field); }};
}

// The one integer that the project text writes in real form.
inline FieldStep IntAsReal(std::string name, int32_t ProjectRecord::*field) {
  // The integer turns into a double on its way into RealToken: for k = 5 the record holds 1005 and
  // the token is "1005.000000 ". The value text stays in integer form, so it reads "1005".
  return {std::move(name), false,
          [field](ProjectRecord& r, int k) {
            r.*field = IntValue(k);
            return RealToken(r.*field);
          },
          [field](const ProjectRecord& r) { return std::to_string(r.*field); }};
}

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid until the program ends. Callers get it as const because they all see the same steps.
inline const std::vector<FieldStep>& StoredFieldSteps() {
  using R = ProjectRecord;
  constexpr bool v2 = true;
  // The order has to match VisitStoredFields line by line; a field added, moved or guarded there
  // needs the same change here. A count precedes the entries it governs. TRX_CINFLBefore and
  // TRX_CINFLAfter stand between the TRX_NSLAY count and its entries, because the visitor places
  // them there too.
  static const std::vector<FieldStep> steps = {
      Field("FileName", &R::FileName, v2),
      Count("NPER", &R::NPER),
      Entry("PERLEN", &R::StressPeriods, &StressPeriod::PERLEN),
      Entry("NSTP", &R::StressPeriods, &StressPeriod::NSTP),
      Entry("TSMULT", &R::StressPeriods, &StressPeriod::TSMULT),
      Count("NLAY", &R::NLAY),
      Entry("NAME", &R::GeologicUnits, &GeologicUnit::NAME),
      Entry("SIMUL", &R::GeologicUnits, &GeologicUnit::SIMUL),
      Entry("AVEMETHOD", &R::GeologicUnits, &GeologicUnit::AVEMETHOD),
      Entry("LAYCON", &R::GeologicUnits, &GeologicUnit::LAYCON),
      Entry("TRPY", &R::GeologicUnits, &GeologicUnit::TRPY),
      Entry("NDIV", &R::GeologicUnits, &GeologicUnit::NDIV),
      Field("PRNAME", &R::PRNAME),
      Field("PRDATE", &R::PRDATE),
      Field("PRDESC", &R::PRDESC),
      Field("RCH", &R::RCH),
      Field("RIV", &R::RIV),
      Field("WEL", &R::WEL),
      Field("DRN", &R::DRN),
      Field("GHB", &R::GHB),
      Field("EVT", &R::EVT),
      Field("Solver", &R::Solver),
      Field("TransportFlag", &R::TransportFlag, v2),
      Field("Transport", &R::Transport, v2),
      Field("HDFLAG", &R::HDFLAG),
      Field("DNFLAG", &R::DNFLAG),
      Field("IRIVCB", &R::IRIVCB),
      Field("IRCHCB", &R::IRCHCB),
      Field("IWELCB", &R::IWELCB),
      Field("IDRNCB", &R::IDRNCB),
      Field("IEVTCB", &R::IEVTCB),
      Field("IGHBCB", &R::IGHBCB),
      Field("CBFILE", &R::CBFILE),
      Field("HEADING1", &R::HEADING1),
      Field("HEADING2", &R::HEADING2),
      Field("ITMUNI", &R::ITMUNI),
      Field("OPTION", &R::OPTION),
      Field("IAPART", &R::IAPART),
      Field("ISTRT", &R::ISTRT),
      Field("HNOFLO", &R::HNOFLO),
      Field("COMPACTBUD", &R::COMPACTBUD),
      Field("HDLIST", &R::HDLIST),
      Field("DNLIST", &R::DNLIST),
      Field("BUDGETLIST", &R::BUDGETLIST),
      Field("HDEXP", &R::HDEXP),
      Field("DNEXP", &R::DNEXP),
      Field("FLOWEXP", &R::FLOWEXP),
      Field("ISS", &R::ISS),
      Field("IBCFCB", &R::IBCFCB),
      Field("HDRY", &R::HDRY),
      Field("IWDFLG", &R::IWDFLG),
      Field("WETFCT", &R::WETFCT),
      Field("IWETIT", &R::IWETIT),
      Field("IHDWET", &R::IHDWET),
      Field("NRCHOP", &R::NRCHOP),
      Field("STDYRCH", &R::STDYRCH),
      Field("STDYRIV", &R::STDYRIV),
      Field("STDYWEL", &R::STDYWEL),
      Field("STDYDRN", &R::STDYDRN),
      Field("STDYEVT", &R::STDYEVT),
      Field("NEVTOP", &R::NEVTOP),
      Field("STDYGHB", &R::STDYGHB),
      Field("SOR_MXITER", &R::SOR_MXITER),
      Field("SOR_ACCL", &R::SOR_ACCL),
      Field("SOR_HCLOSE", &R::SOR_HCLOSE),
      Field("SOR_IPRSOR", &R::SOR_IPRSOR),
      Field("SIP_MXITER", &R::SIP_MXITER),
      Field("SIP_NPARM", &R::SIP_NPARM),
      Field("SIP_ACCL", &R::SIP_ACCL),
      Field("SIP_HCLOSE", &R::SIP_HCLOSE),
      Field("SIP_IPCALC", &R::SIP_IPCALC),
      Field("SIP_WSEED", &R::SIP_WSEED),
      IntAsReal("SIP_IPRSIP", &R::SIP_IPRSIP),
      Field("PCG_MXITER", &R::PCG_MXITER),
      Field("PCG_ITER1", &R::PCG_ITER1),
      Field("PCG_NPCOND", &R::PCG_NPCOND),
      Field("PCG_HCLOSE", &R::PCG_HCLOSE),
      Field("PCG_RCLOSE", &R::PCG_RCLOSE),
      Field("PCG_RELAX", &R::PCG_RELAX),
      Field("PCG_NBPOL", &R::PCG_NBPOL),
      Field("PCG_IPRPCG", &R::PCG_IPRPCG),
      Field("PCG_MUTPCG", &R::PCG_MUTPCG),
      Field("PCG_IPCGCD", &R::PCG_IPCGCD),
      Field("DE4_ITMX", &R::DE4_ITMX),
      Field("DE4_MXUP", &R::DE4_MXUP),
      Field("DE4_MXLOW", &R::DE4_MXLOW),
      Field("DE4_MXBW", &R::DE4_MXBW),
      Field("DE4_IFREQ", &R::DE4_IFREQ),
      Field("DE4_MUTD4", &R::DE4_MUTD4),
      Field("DE4_ACCL", &R::DE4_ACCL),
      Field("DE4_HCLOSE", &R::DE4_HCLOSE),
      Field("DE4_IPRD4", &R::DE4_IPRD4),
      Field("TRX_ISLAY1", &R::TRX_ISLAY1, v2),
      Field("TRX_ISLAY2", &R::TRX_ISLAY2, v2),
      Field("TRX_ISROW1", &R::TRX_ISROW1, v2),
      Field("TRX_ISROW2", &R::TRX_ISROW2, v2),
      Field("TRX_ISCOL1", &R::TRX_ISCOL1, v2),
      Field("TRX_ISCOL2", &R::TRX_ISCOL2, v2),
      Field("TRX_NODISP", &R::TRX_NODISP, v2),
      Field("TRX_DECAY", &R::TRX_DECAY, v2),
      Field("TRX_DIFFUS", &R::TRX_DIFFUS, v2),
      Field("TRX_INTRPL", &R::TRX_INTRPL, v2),
      Field("TRX_CNOFLO", &R::TRX_CNOFLO, v2),
      Field("TRX_INCRCH", &R::TRX_INCRCH, v2),
      Field("TRX_IOBSFL", &R::TRX_IOBSFL, v2),
      Field("TRX_NPMAX", &R::TRX_NPMAX, v2),
      Field("TRX_CELDIS", &R::TRX_CELDIS, v2),
      Field("TRX_FZERO", &R::TRX_FZERO, v2),
      Field("TRX_NPCUST", &R::TRX_NPCUST, v2),
      Count("TRX_NPTPND", &R::TRX_NPTPND, v2),
      Entry("TRX_PNEWL", &R::ParticlePositions, &ParticlePosition::TRX_PNEWL, v2),
      Entry("TRX_PNEWR", &R::ParticlePositions, &ParticlePosition::TRX_PNEWR, v2),
      Entry("TRX_PNEWC", &R::ParticlePositions, &ParticlePosition::TRX_PNEWC, v2),
      Field("TRX_CNC_OPT", &R::TRX_CNC_OPT, v2),
      Field("TRX_NPNTCL", &R::TRX_NPNTCL, v2),
      Field("TRX_NPNTCLN", &R::TRX_NPNTCLN, v2),
      Field("TRX_VEL_OPT", &R::TRX_VEL_OPT, v2),
      Field("TRX_NPNTVL", &R::TRX_NPNTVL, v2),
      Field("TRX_NPNTVLN", &R::TRX_NPNTVLN, v2),
      Field("TRX_NPNTDL", &R::TRX_NPNTDL, v2),
      Field("TRX_NPNTDLN", &R::TRX_NPNTDLN, v2),
      Field("TRX_PRT_OPT", &R::TRX_PRT_OPT, v2),
      Field("TRX_NPNTPL", &R::TRX_NPNTPL, v2),
      Field("TRX_NPNTPLN", &R::TRX_NPNTPLN, v2),
      Count("TRX_NSLAY", &R::TRX_NSLAY, v2),
      Field("TRX_CINFLBefore", &R::TRX_CINFLBefore, v2),
      Field("TRX_CINFLAfter", &R::TRX_CINFLAfter, v2),
      Entry("TRX_ALONG", &R::TransportUnits, &TransportUnit::TRX_ALONG, v2),
      Entry("TRX_ATRANH", &R::TransportUnits, &TransportUnit::TRX_ATRANH, v2),
      Entry("TRX_ATRANV", &R::TransportUnits, &TransportUnit::TRX_ATRANV, v2),
      Entry("TRX_RF", &R::TransportUnits, &TransportUnit::TRX_RF, v2),
      Entry("TRX_CINFL", &R::TransportUnits, &TransportUnit::TRX_CINFL, v2),
      Field("TRX_EPSSLV", &R::TRX_EPSSLV, v2),
      Field("TRX_FDTMTH", &R::TRX_FDTMTH, v2),
      Field("TRX_IDIREC", &R::TRX_IDIREC, v2),
      Field("TRX_MAXIT", &R::TRX_MAXIT, v2),
      Field("TRX_NCXIT", &R::TRX_NCXIT, v2),
  };
  return steps;
}

// Gives every stored field a value of its own (counts 1) and returns the
// text the writer must produce for it.
inline std::string AssignEveryField(ProjectRecord& record) {
  // Spelled out instead of taken from ProjectTextHeader and ProjectTextVersion, so a change to
  // either constant makes the prediction differ from the written text.
  std::string text = "ZOVA-AQUINOX 2 ";
  int k = 0;
  // k rises before each call, so the first field gets 1, and a count uses up a number without
  // showing it. FileName becomes "text 1", NPER takes k = 2 but holds 1, PERLEN becomes 3.125,
  // NSTP 1004 and TSMULT 5.125. After the header the text thus begins "6 text 1 1 3.125000 1004
  // 5.125000 ".
  for (const auto& step : StoredFieldSteps()) text += step.assign(record, ++k);
  return text;
}

}  // namespace qev::test
