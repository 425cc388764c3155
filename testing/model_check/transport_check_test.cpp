// The transport side of the model-file checker, on a small hand-written
// flow and transport model: the files pass as they are, and each fault the
// transport model would stop on or misread is found at its line.
#include <gtest/gtest.h>

#include <string>

#include "testing/model_check/model_check.h"

namespace {

using qev::model_check::CheckModelFiles;
using qev::model_check::Describe;
using qev::model_check::ModelFiles;

// Three confined layers of 3 x 4 blocks, one period, recharge; transport in
// layer 2 over rows 2-3 and columns 2-3, so the subgrid is smaller than the
// grid in plan and has a layer above and below it (three boundary values),
// with two custom particle positions, two observation points and a well
// with its concentration.
ModelFiles TransportModel() {
  return {
      {"T.nam",
       "LIST 6 T.lst\nBAS 1 T.bas\nBCF 11 T.bcf\nRCH 18 T.rch\nWEL 12 T.wel\nCONC 50 T.tnm\n"},
      {"T.wel", "1 0 CBCALLOCATE AUXILIARY CONCENTRATION\n1\n2 2 2 -400 5\n"},
      {"T.bas",
       "Title\n\n3 3 4 1 4\n\n0 0\nCONSTANT 1\nCONSTANT 1\nCONSTANT 1\n999999\n"
       "CONSTANT 98\nCONSTANT 98\nCONSTANT 98\n10 1 1\n"},
      {"T.bcf",
       "1 0 -999999 0 0.5 1 1\n0 0 0\nINTERNAL 1.0 (FREE) -1\n1 1 1\n"
       "INTERNAL 1.0 (FREE) -1\n100 100 100 100\nINTERNAL 1.0 (FREE) -1\n100 100 100\n"
       "CONSTANT 10\nCONSTANT 0.1\nCONSTANT 10\nCONSTANT 0.1\nCONSTANT 10\n"},
      {"T.rch", "1 0\n1 -1\nCONSTANT 0.001\n"},
      {"T.tnm",
       "# transport\nCLST 61 T.tls\nMOC 62 T.moc\nCRCH 63 T.crc\n\nOBS 64 T.obs\n"
       "DATA 65 T.oba\nCNCA 66 T.CNA\n"},
      {"T.moc",
       "Title\n\n2 2 2 3 2 3\n0 0 0\n0 -2\n0.25 0 0\n-0.25 0 0.5\n0.5 0.05 1\n"
       "-2 0 -1 0 0 0 -2\n-999.9\nINTERNAL 1.0 (FREE) -1\n0 1\n2 3\n"
       "INTERNAL 1.0 (FREE) -1\n5 1 2\n0\nCONSTANT 0\n"
       "INTERNAL 1.0 (FREE) -1\n10\nINTERNAL 1.0 (FREE) -1\n1\nINTERNAL 1.0 (FREE) -1\n0.1\n"
       "INTERNAL 1.0 (FREE) -1\n1\nCONSTANT 30\nCONSTANT 0.2\n"},
      {"T.crc", "0\nINTERNAL 1.0 (FREE) -1\n1 1\n1 1\n"},
      {"T.obs", "2 1\n2 2 2 65\n2 3 3\n"},
  };
}

TEST(TransportCheck, TheSmallTransportModelPasses) {
  EXPECT_EQ(Describe(CheckModelFiles(TransportModel())), "");
}

struct Fault {
  const char* file;
  const char* from;
  const char* to;
  const char* problem;
};

TEST(TransportCheck, AFlowModelNotExportedStillNamesItsTransportModel) {
  ModelFiles files = TransportModel();
  files.erase("T.bas");
  EXPECT_EQ(Describe(CheckModelFiles(files)), "");
}

TEST(TransportCheck, FindsEachFaultAtItsLine) {
  const Fault faults[] = {
      // The name files: the listing first, one main file, recharge
      // concentrations with recharge, known types, units of their own.
      {"T.tnm", "CLST 61 T.tls", "LIST 61 T.tls",
       "T.tnm line 2: the first entry is LIST; the transport model wants its listing, CLST"},
      {"T.tnm", "CNCA 66 T.CNA", "SRC 66 T.src",
       "T.tnm line 8: the transport model has no file type SRC"},
      {"T.tnm", "CRCH 63 T.crc\n", "", "no CRCH file, which the model needs"},
      {"T.tnm", "CNCA 66 T.CNA", "MOCIMP 66 T.CNA", "2 main files (MOC or MOCIMP)"},
      {"T.tnm", "CNCA 66", "CNCA 98", "T.tnm line 8: unit 98 is one the transport model keeps"},
      {"T.tnm", "CNCA 66", "CNCA 18", "unit 18 is opened twice"},
      {"T.nam", "CONC 50 T.tnm\n", "",
       "T.tnm: no flow name file names it in a CONC or GWT line, so the transport model never"},
      // The main file: the subgrid on line 3, within the grid.
      {"T.moc", "Title\n\n2 2 2 3 2 3\n", "Title\n\n1\n2 2 2 3 2 3\n",
       "T.moc line 3: ISLAY1 ISLAY2 ISROW1 ISROW2 ISCOL1 ISCOL2: 1 values where 6 belong"},
      {"T.moc", "2 2 2 3 2 3", "2 2 2 4 2 3", "leaves the flow grid of 3 layers of 3 x 4"},
      {"T.moc", "2 2 2 3 2 3", "2 1 2 3 2 3", "is empty"},
      // Particles, interpolation, the implicit solution.
      {"T.moc", "0 -2\n", "0 -5\n", "T.moc line 5: NPTPND -5: the model takes 1, 2, 3, 4, 8"},
      {"T.moc", "-0.25 0 0.5", "-0.25 0 0.6", "T.moc line 7: position 2 leaves its cell"},
      {"T.moc", "0.5 0.05 1", "0.5 0.05 0", "T.moc line 8: INTRPL 0: 1 (linear) or 2 (bilinear)"},
      {"T.tnm", "MOC 62", "MOCIMP 62",
       "T.moc line 10: NPNTCL ICONFM NPNTVL IVELFM NPNTDL IDSPFM NPNTPL: 1 values"},
      // Arrays over the subgrid, not the grid.
      {"T.moc", "0 1\n2 3\n", "0 1 0 0\n2 3 0 0\n1 1 1 1\n",
       "T.moc line 12: the initial concentration of layer 2: 4 values on a row of 2"},
      // Boundary concentrations: per layer when the subgrid is smaller in
      // plan, then above and below; one short misplaces NZONES.
      {"T.moc", "5 1 2\n", "1 2\n", "NZONES"},
      {"T.moc", "-999.9\n", "-999.9.1\n", "CNOFLO: \"-999.9.1\" is not a number"},
      // Recharge concentrations: period 1 reads.
      {"T.crc", "0\n", "-1\n", "T.crc line 1: INCRCH of period 1 reuses concentrations"},
      {"T.crc", "1 1\n1 1\n", "1 1 1 1\n1 1 1 1\n1 1 1 1\n", "4 values on a row of 2"},
      // Observation points: the first gives its unit, a DATA unit, inside the subgrid.
      {"T.obs", "2 2 2 65", "2 2 2",
       "T.obs line 2: K I J UNIT of point 1: 3 values where 4 belong"},
      {"T.obs", "2 2 2 65", "2 2 2 66", "point 1 writes to unit 66, which the transport name file"},
      {"T.obs", "2 3 3\n", "2 1 3\n", "T.obs line 3: point 2 (2, 1, 3) lies outside the subgrid"},
      {"T.obs", "2 1\n", "2 0\n", "T.obs line 3: K I J UNIT of point 2: 3 values where 4 belong"},
      // Well, river and head-boundary concentrations: an auxiliary column.
      {"T.wel", " AUXILIARY CONCENTRATION", "",
       "T.wel line 1: no AUXILIARY CONCENTRATION: the transport model finds no source"},
      {"T.wel", "CBCALLOCATE ", "", "T.wel line 1: no CBCALLOCATE, which the transport run needs"},
      {"T.wel", "-400 5", "-400", "T.wel line 3: a cell of period 1: 4 values where 5 belong"},
      {"T.wel", " CONCENTRATION", "", "T.wel line 1: the option \"AUXILIARY\" is none the model"},
      // The later release takes the thickness from its discretization file.
      {"T.nam", "CONC 50", "GWT 50", "T.moc line 26: more lines than the records of the file"},
  };
  for (const Fault& fault : faults) {
    ModelFiles files = TransportModel();
    std::string& text = files.at(fault.file);
    const std::size_t at = text.find(fault.from);
    ASSERT_NE(at, std::string::npos) << fault.from;
    text.replace(at, std::string(fault.from).size(), fault.to);
    const std::string problems = Describe(CheckModelFiles(files));
    EXPECT_NE(problems.find(fault.problem), std::string::npos) << fault.to << " gives\n"
                                                               << problems;
  }
}

// The same model in the later release's flow files: a discretization file,
// BAS6 and BCF6 without what it holds, GWT for the transport name file, and
// no thickness arrays in the main file.
ModelFiles LaterRelease() {
  ModelFiles files = TransportModel();
  files["T.nam"] =
      "LIST 6 T.lst\nDIS 10 T.dis\nBAS6 1 T.bas\nBCF6 11 T.bcf\nRCH 18 T.rch\nGWT 50 T.gwt\n";
  files["T.dis"] =
      "3 3 4 1 4 0\n0 0 0\nINTERNAL 1.0 (FREE) -1\n100 100 100 100\nINTERNAL 1.0 (FREE) -1\n"
      "100\n100\n100\nCONSTANT 100\nCONSTANT 60\nCONSTANT 30\nCONSTANT 0\n10 1 1 SS\n";
  files["T.bas"] =
      "FREE\nCONSTANT 1\nCONSTANT 1\nCONSTANT 1\n999999\nCONSTANT 98\nCONSTANT 98\n"
      "CONSTANT 98\n";
  files["T.bcf"] =
      "0 -999999 0 0.5 1 1\n0 0 0\nINTERNAL 1.0 (FREE) -1\n1 1 1\n"
      "CONSTANT 10\nCONSTANT 0.1\nCONSTANT 10\nCONSTANT 0.1\nCONSTANT 10\n";
  files["T.gwt"] = files.at("T.tnm");
  files.erase("T.tnm");
  std::string& main = files.at("T.moc");
  main.erase(main.find("CONSTANT 30\n"), std::string("CONSTANT 30\n").size());
  return files;
}

TEST(TransportCheck, TheLaterReleaseReadsItsGridFromTheDiscretization) {
  EXPECT_EQ(Describe(CheckModelFiles(LaterRelease())), "");
  const Fault faults[] = {
      {"T.dis", "10 1 1 SS", "10 1 1", "T.dis line 13: PERLEN NSTP TSMULT SS|TR of period 1: not"},
      {"T.dis", "CONSTANT 0\n", "", "the bottom of layer or bed 3 control record"},
      {"T.bas", "FREE\n", "\n", "T.bas line 1: the options lack FREE"},
      {"T.bcf", "0 -999999 0", "1 0 -999999 0", "T.bcf line 1: IBCFCB HDRY IWDFLG WETFCT IWETIT"},
      // A main file with the 1996 thickness arrays has a record too many.
      {"T.moc", "CONSTANT 0.2\n", "CONSTANT 30\nCONSTANT 0.2\n", "T.moc line 26: more lines"},
  };
  for (const Fault& fault : faults) {
    ModelFiles files = LaterRelease();
    std::string& text = files.at(fault.file);
    const std::size_t at = text.find(fault.from);
    ASSERT_NE(at, std::string::npos) << fault.from;
    text.replace(at, std::string(fault.from).size(), fault.to);
    const std::string problems = Describe(CheckModelFiles(files));
    EXPECT_NE(problems.find(fault.problem), std::string::npos) << fault.to << " gives\n"
                                                               << problems;
  }
}

}  // namespace
