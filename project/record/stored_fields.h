// The stored fields of a ProjectRecord in the one order that both the
// project text and the value file follow. Each field goes to `io` with its
// value-file marker; a table entry's marker still lacks the entry number
// and the closing "@".
//
// `io` provides Version2(), Int, Real, Text, IntStoredAsReal (the one
// integer the project text writes as a real), Count (returns what Entries
// needs to know about the count) and Entries (visits the entries in use
// with the given field visitor).
#pragma once

#include "contract/project_record.h"

namespace qev {

// The sequence of calls is itself the format: moving, adding or dropping one shifts every later
// token, and StoredFieldSteps in the tests has to follow. Record is a template parameter so that a
// const record can be visited, as the project text writer does, while an io taking references
// could fill a mutable one through the same calls.
template <class Io, class Record>
void VisitStoredFields(Io& io, Record& r) {
  // Without version 2 the stream begins directly with the NPER count.
  if (io.Version2()) io.Text(r.FileName, "@FileName@");

  // The loop has to use the returned count, not r.NPER, because io may limit it: the project text
  // writer caps it at MaxTableEntries and writes that same number. The count goes first so that
  // the number of entries is known before they come. For zero or less the writer visits no
  // entries.
  const auto periods = io.Count(r.NPER, "@NPER@");
  // Entries go out one whole entry at a time, not column by column. Two periods of {1.0, 1, 1.0}
  // give "2 1.000000 1 1.000000 1.000000 1 1.000000 " in the project text, count included.
  io.Entries(periods, r.StressPeriods, [&io](auto& period) {
    io.Real(period.PERLEN, "@PERLEN");
    io.Int(period.NSTP, "@NSTP");
    io.Real(period.TSMULT, "@TSMULT");
  });

  const auto units = io.Count(r.NLAY, "@NLAY@");
  // EditState is not visited, so a unit's edit state does not reach the text.
  io.Entries(units, r.GeologicUnits, [&io](auto& unit) {
    io.Text(unit.NAME, "@NAME");
    io.Int(unit.SIMUL, "@SIMUL");
    io.Int(unit.AVEMETHOD, "@AVEMETHOD");
    io.Int(unit.LAYCON, "@LAYCON");
    io.Real(unit.TRPY, "@TRPY");
    io.Int(unit.NDIV, "@NDIV");
  });

  // Text carries its own length, so these may contain spaces or be empty. The project text writer
  // turns an empty string into a 0 followed by two spaces, one ending the length and one ending
  // the text.
  io.Text(r.PRNAME, "@PRNAME@");
  io.Text(r.PRDATE, "@PRDATE@");
  io.Text(r.PRDESC, "@PRDESC@");

  io.Int(r.RCH, "@RCH@");
  io.Int(r.RIV, "@RIV@");
  io.Int(r.WEL, "@WEL@");
  io.Int(r.DRN, "@DRN@");
  io.Int(r.GHB, "@GHB@");
  io.Int(r.EVT, "@EVT@");
  io.Int(r.Solver, "@Solver@");

  // These two sit in the middle of fields common to both forms, so they need a guard of their own.
  // Without version 2, HDFLAG follows Solver directly.
  if (io.Version2()) {
    io.Int(r.TransportFlag, "@TransportFlag@");
    io.Int(r.Transport, "@Transport@");
  }

  io.Int(r.HDFLAG, "@HDFLAG@");
  io.Int(r.DNFLAG, "@DNFLAG@");
  io.Int(r.IRIVCB, "@IRIVCB@");
  io.Int(r.IRCHCB, "@IRCHCB@");
  io.Int(r.IWELCB, "@IWELCB@");
  io.Int(r.IDRNCB, "@IDRNCB@");
  io.Int(r.IEVTCB, "@IEVTCB@");
  io.Int(r.IGHBCB, "@IGHBCB@");
  io.Int(r.CBFILE, "@CBFILE@");

  io.Text(r.HEADING1, "@HEADING1@");
  io.Text(r.HEADING2, "@HEADING2@");
  io.Int(r.ITMUNI, "@ITMUNI@");
  io.Text(r.OPTION, "@OPTION@");

  io.Int(r.IAPART, "@IAPART@");
  io.Int(r.ISTRT, "@ISTRT@");
  io.Real(r.HNOFLO, "@HNOFLO@");
  io.Int(r.COMPACTBUD, "@COMPACTBUD@");
  io.Int(r.HDLIST, "@HDLIST@");
  io.Int(r.DNLIST, "@DNLIST@");
  io.Int(r.BUDGETLIST, "@BUDGETLIST@");
  io.Int(r.HDEXP, "@HDEXP@");
  io.Int(r.DNEXP, "@DNEXP@");
  io.Int(r.FLOWEXP, "@FLOWEXP@");
  io.Int(r.ISS, "@ISS@");
  io.Int(r.IBCFCB, "@IBCFCB@");

  io.Real(r.HDRY, "@HDRY@");
  io.Int(r.IWDFLG, "@IWDFLG@");
  io.Real(r.WETFCT, "@WETFCT@");
  io.Int(r.IWETIT, "@IWETIT@");
  io.Int(r.IHDWET, "@IHDWET@");
  io.Int(r.NRCHOP, "@NRCHOP@");
  io.Int(r.STDYRCH, "@STDYRCH@");
  io.Int(r.STDYRIV, "@STDYRIV@");
  io.Int(r.STDYWEL, "@STDYWEL@");
  io.Int(r.STDYDRN, "@STDYDRN@");
  io.Int(r.STDYEVT, "@STDYEVT@");
  io.Int(r.NEVTOP, "@NEVTOP@");
  io.Int(r.STDYGHB, "@STDYGHB@");

  io.Int(r.SOR_MXITER, "@SOR_MXITER@");
  io.Real(r.SOR_ACCL, "@SOR_ACCL@");
  io.Real(r.SOR_HCLOSE, "@SOR_HCLOSE@");
  io.Int(r.SOR_IPRSOR, "@SOR_IPRSOR@");

  io.Int(r.SIP_MXITER, "@SIP_MXITER@");
  io.Int(r.SIP_NPARM, "@SIP_NPARM@");
  io.Real(r.SIP_ACCL, "@SIP_ACCL@");
  io.Real(r.SIP_HCLOSE, "@SIP_HCLOSE@");
  io.Int(r.SIP_IPCALC, "@SIP_IPCALC@");
  io.Real(r.SIP_WSEED, "@SIP_WSEED@");
  // An integer in the record but a real in the project text: 1 is written as "1.000000 ". Calling
  // Int here would change the token's form.
  io.IntStoredAsReal(r.SIP_IPRSIP, "@SIP_IPRSIP@");

  io.Int(r.PCG_MXITER, "@PCG_MXITER@");
  io.Int(r.PCG_ITER1, "@PCG_ITER1@");
  io.Int(r.PCG_NPCOND, "@PCG_NPCOND@");
  io.Real(r.PCG_HCLOSE, "@PCG_HCLOSE@");
  io.Real(r.PCG_RCLOSE, "@PCG_RCLOSE@");
  io.Real(r.PCG_RELAX, "@PCG_RELAX@");
  io.Int(r.PCG_NBPOL, "@PCG_NBPOL@");
  io.Int(r.PCG_IPRPCG, "@PCG_IPRPCG@");
  io.Int(r.PCG_MUTPCG, "@PCG_MUTPCG@");
  io.Int(r.PCG_IPCGCD, "@PCG_IPCGCD@");

  io.Int(r.DE4_ITMX, "@DE4_ITMX@");
  io.Int(r.DE4_MXUP, "@DE4_MXUP@");
  io.Int(r.DE4_MXLOW, "@DE4_MXLOW@");
  io.Int(r.DE4_MXBW, "@DE4_MXBW@");
  io.Int(r.DE4_IFREQ, "@DE4_IFREQ@");
  io.Int(r.DE4_MUTD4, "@DE4_MUTD4@");
  io.Real(r.DE4_ACCL, "@DE4_ACCL@");
  io.Real(r.DE4_HCLOSE, "@DE4_HCLOSE@");
  io.Int(r.DE4_IPRD4, "@DE4_IPRD4@");

  // Everything below belongs to version 2 alone. A field that both forms need has to be placed
  // above this return.
  if (!io.Version2()) return;

  io.Int(r.TRX_ISLAY1, "@TRX_ISLAY1@");
  io.Int(r.TRX_ISLAY2, "@TRX_ISLAY2@");
  io.Int(r.TRX_ISROW1, "@TRX_ISROW1@");
  io.Int(r.TRX_ISROW2, "@TRX_ISROW2@");
  io.Int(r.TRX_ISCOL1, "@TRX_ISCOL1@");
  io.Int(r.TRX_ISCOL2, "@TRX_ISCOL2@");
  io.Int(r.TRX_NODISP, "@TRX_NODISP@");
  io.Real(r.TRX_DECAY, "@TRX_DECAY@");
  io.Real(r.TRX_DIFFUS, "@TRX_DIFFUS@");
  io.Int(r.TRX_INTRPL, "@TRX_INTRPL@");
  io.Real(r.TRX_CNOFLO, "@TRX_CNOFLO@");
  io.Int(r.TRX_INCRCH, "@TRX_INCRCH@");
  io.Int(r.TRX_IOBSFL, "@TRX_IOBSFL@");
  io.Int(r.TRX_NPMAX, "@TRX_NPMAX@");
  io.Real(r.TRX_CELDIS, "@TRX_CELDIS@");
  io.Real(r.TRX_FZERO, "@TRX_FZERO@");
  io.Int(r.TRX_NPCUST, "@TRX_NPCUST@");
  // The same pattern as for the stress periods: the count, then three reals for each particle
  // position within it.
  const auto particles = io.Count(r.TRX_NPTPND, "@TRX_NPTPND@");
  io.Entries(particles, r.ParticlePositions, [&io](auto& particle) {
    io.Real(particle.TRX_PNEWL, "@TRX_PNEWL");
    io.Real(particle.TRX_PNEWR, "@TRX_PNEWR");
    io.Real(particle.TRX_PNEWC, "@TRX_PNEWC");
  });

  io.Int(r.TRX_CNC_OPT, "@TRX_CNC_OPT@");
  io.Int(r.TRX_NPNTCL, "@TRX_NPNTCL@");
  io.Int(r.TRX_NPNTCLN, "@TRX_NPNTCLN@");
  io.Int(r.TRX_VEL_OPT, "@TRX_VEL_OPT@");
  io.Int(r.TRX_NPNTVL, "@TRX_NPNTVL@");
  io.Int(r.TRX_NPNTVLN, "@TRX_NPNTVLN@");
  io.Int(r.TRX_NPNTDL, "@TRX_NPNTDL@");
  io.Int(r.TRX_NPNTDLN, "@TRX_NPNTDLN@");
  io.Int(r.TRX_PRT_OPT, "@TRX_PRT_OPT@");
  io.Int(r.TRX_NPNTPL, "@TRX_NPNTPL@");
  io.Int(r.TRX_NPNTPLN, "@TRX_NPNTPLN@");
  // The count is kept here because its entries do not follow at once: two single reals come in
  // between. With three units the order is the count, TRX_CINFLBefore, TRX_CINFLAfter, then
  // fifteen reals, five for each unit. Moving the two reals behind the entries would break that
  // order.
  const auto transportUnits = io.Count(r.TRX_NSLAY, "@TRX_NSLAY@");
  io.Real(r.TRX_CINFLBefore, "@TRX_CINFLBefore@");
  io.Real(r.TRX_CINFLAfter, "@TRX_CINFLAfter@");
  // This table has its own count, separate from NLAY, so the number of entries visited here can
  // differ from the number of geologic units.
  io.Entries(transportUnits, r.TransportUnits, [&io](auto& unit) {
    io.Real(unit.TRX_ALONG, "@TRX_ALONG");
    io.Real(unit.TRX_ATRANH, "@TRX_ATRANH");
    io.Real(unit.TRX_ATRANV, "@TRX_ATRANV");
    io.Real(unit.TRX_RF, "@TRX_RF");
    io.Real(unit.TRX_CINFL, "@TRX_CINFL");
  });

  // These close the sequence whatever the counts are; with no transport units they come right
  // after TRX_CINFLAfter.
  io.Real(r.TRX_EPSSLV, "@TRX_EPSSLV@");
  io.Real(r.TRX_FDTMTH, "@TRX_FDTMTH@");
  io.Int(r.TRX_IDIREC, "@TRX_IDIREC@");
  io.Int(r.TRX_MAXIT, "@TRX_MAXIT@");
  io.Int(r.TRX_NCXIT, "@TRX_NCXIT@");
}

}  // namespace qev
