// The model control record of one AQUINOX/TRAXO project. aquinox, headview
// and concview are all built against this one declaration: the
// post-processors read `FileName` through the host's project data pointer.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace qev {

inline constexpr int32_t MaxTableEntries = 100;

// What an edit must still do to a geologic unit's host layers.
enum UnitEditState : int32_t {
  Kept = 0,
  Inserted = 1,
  Deleted = 2,
};

struct StressPeriod {
  double PERLEN = 0.0;
  int32_t NSTP = 0;
  double TSMULT = 0.0;
};

struct GeologicUnit {
  std::string NAME;
  int32_t SIMUL = 0;
  int32_t AVEMETHOD = 0;
  int32_t LAYCON = 0;
  double TRPY = 0.0;
  int32_t NDIV = 0;
  int32_t EditState = Kept;  // a UnitEditState; never stored in the project text
};

struct ParticlePosition {
  double TRX_PNEWL = 0.0;
  double TRX_PNEWR = 0.0;
  double TRX_PNEWC = 0.0;
};

struct TransportUnit {
  double TRX_ALONG = 0.0;
  double TRX_ATRANH = 0.0;
  double TRX_ATRANV = 0.0;
  double TRX_RF = 0.0;
  double TRX_CINFL = 0.0;
};

// Selects the constructor that stops after the built-in defaults, so a
// caller can see them without a site's value file.
struct BuiltInDefaultsOnly {};

// Table entries beyond the built-in defaults start zeroed; copy and
// assignment transfer all entries of every table, in use or not.
// The first word of every record. The host hands out whatever project is
// open, so a reader looks for it before it takes the data for a record.
inline constexpr uint32_t kProjectRecordTag = 0x58515541;  // "AQUX"

struct ProjectRecord {
  // Built-in defaults, then the value file beside the aquinox module.
  ProjectRecord();
  explicit ProjectRecord(BuiltInDefaultsOnly);

  uint32_t typeTag = kProjectRecordTag;

  // Time discretisation
  int32_t NPER = 1;
  std::array<StressPeriod, MaxTableEntries> StressPeriods{};

  // Geologic units
  int32_t NLAY = 3;
  std::array<GeologicUnit, MaxTableEntries> GeologicUnits{};

  // Project description and files
  std::string PRNAME;
  std::string PRDATE;
  std::string PRDESC;
  std::string FileName = "USERSPEC";

  // Packages and solution choices
  int32_t RCH = 0;
  int32_t RIV = 0;
  int32_t WEL = 0;
  int32_t DRN = 0;
  int32_t GHB = 0;
  int32_t EVT = 0;
  int32_t Solver = 1;
  int32_t TransportFlag = 0;
  int32_t Transport = -1;

  // Output files
  int32_t HDFLAG = 1;
  int32_t DNFLAG = 1;
  int32_t IRIVCB = 0;
  int32_t IRCHCB = 0;
  int32_t IWELCB = 0;
  int32_t IDRNCB = 0;
  int32_t IEVTCB = 0;
  int32_t IGHBCB = 0;
  int32_t CBFILE = 0;

  // Basic package
  std::string HEADING1 = "Project title";
  std::string HEADING2;
  int32_t ITMUNI = 0;
  std::string OPTION = "FREE";
  int32_t IAPART = 0;
  int32_t ISTRT = 1;
  double HNOFLO = 999999.0;

  // Output control and flow package
  int32_t COMPACTBUD = 0;
  int32_t HDLIST = 1;
  int32_t DNLIST = 1;
  int32_t BUDGETLIST = -1;
  int32_t HDEXP = 1;
  int32_t DNEXP = 1;
  int32_t FLOWEXP = -1;
  int32_t ISS = 1;
  int32_t IBCFCB = 0;
  double HDRY = -999999.0;
  int32_t IWDFLG = 0;
  double WETFCT = 0.5;
  int32_t IWETIT = 1;
  int32_t IHDWET = 1;

  // Stresses
  int32_t NRCHOP = 1;
  int32_t STDYRCH = 0;
  int32_t STDYRIV = 0;
  int32_t STDYWEL = 0;
  int32_t STDYDRN = 0;
  int32_t STDYEVT = 0;
  int32_t NEVTOP = 1;
  int32_t STDYGHB = 0;

  // Solvers
  int32_t SOR_MXITER = 100;
  double SOR_ACCL = 1.67;
  double SOR_HCLOSE = 0.001;
  int32_t SOR_IPRSOR = 999;
  int32_t SIP_MXITER = 100;
  int32_t SIP_NPARM = 5;
  double SIP_ACCL = 1.0;
  double SIP_HCLOSE = 0.001;
  int32_t SIP_IPCALC = 1;
  double SIP_WSEED = 9999.0;
  int32_t SIP_IPRSIP = 999;
  double PCG_HCLOSE = 0.01;
  int32_t PCG_IPCGCD = 1;
  int32_t PCG_IPRPCG = 1;
  int32_t PCG_ITER1 = 30;
  int32_t PCG_MUTPCG = 1;
  int32_t PCG_MXITER = 20;
  int32_t PCG_NBPOL = 2;
  int32_t PCG_NPCOND = 1;
  double PCG_RCLOSE = 1000.0;
  double PCG_RELAX = 1.0;
  int32_t DE4_ITMX = 5;
  int32_t DE4_MXUP = 0;
  int32_t DE4_MXLOW = 0;
  int32_t DE4_MXBW = 0;
  int32_t DE4_IFREQ = 3;
  int32_t DE4_MUTD4 = 0;
  double DE4_ACCL = 1.0;
  double DE4_HCLOSE = 0.001;
  int32_t DE4_IPRD4 = 1;

  // Transport subgrid and transport parameters
  int32_t TRX_ISLAY1 = 1;
  int32_t TRX_ISLAY2 = -1;
  int32_t TRX_ISROW1 = 1;
  int32_t TRX_ISROW2 = -1;
  int32_t TRX_ISCOL1 = 1;
  int32_t TRX_ISCOL2 = -1;
  int32_t TRX_NODISP = 0;
  double TRX_DECAY = 0.0;
  double TRX_DIFFUS = 0.0;
  int32_t TRX_INTRPL = 0;
  double TRX_CNOFLO = -999.9;
  int32_t TRX_INCRCH = 0;
  int32_t TRX_IOBSFL = 1;
  int32_t TRX_NPMAX = 0;
  double TRX_CELDIS = 0.5;
  double TRX_FZERO = 0.05;
  int32_t TRX_NPCUST = 0;
  int32_t TRX_NPTPND = 1;
  std::array<ParticlePosition, MaxTableEntries> ParticlePositions{};
  int32_t TRX_CNC_OPT = 1;
  int32_t TRX_NPNTCL = 0;
  int32_t TRX_NPNTCLN = 1;
  int32_t TRX_VEL_OPT = 1;
  int32_t TRX_NPNTVL = 0;
  int32_t TRX_NPNTVLN = 1;
  int32_t TRX_NPNTDL = 2;
  int32_t TRX_NPNTDLN = 1;
  int32_t TRX_PRT_OPT = 0;
  int32_t TRX_NPNTPL = 0;
  int32_t TRX_NPNTPLN = 1;
  int32_t TRX_NSLAY = 3;  // = NLAY
  double TRX_CINFLBefore = 0.0;
  double TRX_CINFLAfter = 0.0;
  std::array<TransportUnit, MaxTableEntries> TransportUnits{};

  // Export choices (not stored in the project text)
  int32_t RunTraxo = 0;
  int32_t ExportBAS = 1;
  int32_t ExportOC = 1;
  int32_t ExportBCF = 1;
  int32_t ExportRCH = 1;
  int32_t ExportRIV = 1;
  int32_t ExportWEL = 1;
  int32_t ExportDRN = 1;
  int32_t ExportGHB = 1;
  int32_t ExportEVT = 1;
  int32_t ExportSOL = 1;
  int32_t ExportTRANS = 1;
  int32_t ExportOBS = 1;

  // Implicit transport solution (TRXIMP)
  double TRX_EPSSLV = 0.0001;
  double TRX_FDTMTH = 0.5;
  int32_t TRX_IDIREC = 1;
  int32_t TRX_MAXIT = 100;
  int32_t TRX_NCXIT = 2;
};

// What a plug-in says when the open project is not one of these records.
inline constexpr char kForeignProjectAlert[] =
    "The open project is not an AQUINOX project: its model settings cannot be read.";

// The record behind a project data pointer from the host; null when there is
// none or the open project is of another type. Only the first word is read,
// which every project type's data has.
inline const ProjectRecord* AsProjectRecord(const void* project) {
  if (project == nullptr) return nullptr;
  uint32_t tag = 0;
  std::memcpy(&tag, project, sizeof tag);
  return tag == kProjectRecordTag ? static_cast<const ProjectRecord*>(project) : nullptr;
}
inline ProjectRecord* AsProjectRecord(void* project) {
  return const_cast<ProjectRecord*>(AsProjectRecord(static_cast<const void*>(project)));
}

}  // namespace qev
