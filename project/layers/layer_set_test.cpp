/*
 * Compares the composed layer and grid parameter texts, byte for byte, with expectations from two
 * sources: golden files, and helper functions that spell out the project format as literals. The
 * helpers build up from one parameter block to a whole layer and then to a unit's block, and they
 * leave tab lines and closing braces to their callers, because those depend on what comes next.
 * The tests switch packages, transport and period count through Record and check the builders,
 * their order within a unit and the placement anchors. Layer builders are called with the unit
 * index and the placement functions with the number, so index 1 and number 2 mean the same unit.
 */
#include "project/layers/layer_set.h"

#include <gtest/gtest.h>

#include <string>

#include "project/layers/layer_placement.h"
#include "testing/file_text.h"

namespace qev {
namespace {

// Starts from the built-in defaults and sets what the unit texts depend on; EVT and RCH keep their
// defaults, since they affect only the new project's text.
ProjectRecord Record(int wel, int riv, int drn, int ghb, int transport, int nper) {
  ProjectRecord record{BuiltInDefaultsOnly{}};
  record.WEL = wel;
  record.RIV = riv;
  record.DRN = drn;
  record.GHB = ghb;
  record.Transport = transport;
  // Keeps the flag consistent with Transport by the same rule as TransportIsOn. The builders
  // tested here read Transport and not this flag.
  record.TransportFlag = transport == 0 || transport == 1 ? 1 : 0;
  record.NPER = nper;
  return record;
}

// The fixed texts of a new project, the golden ones the host's tests read too.
const std::string kDomainDensityAndGridOpening = testing::GoldenText("layers/new_project_head.txt");
// The grid texts are joined directly to the opening and closing, so each golden file must include
// the tab line that follows its block.
const std::string kEtGrid = testing::GoldenText("layers/et_grid_parameter.txt");
const std::string kRechargeGrid = testing::GoldenText("layers/recharge_grid_parameter.txt");
const std::string kGridClosingAndMaps = testing::GoldenText("layers/new_project_tail.txt");

// The four cases cover both parameters absent, both present with EVT first, and each one alone.
TEST(NewProjectText, GridParametersFollowEvtAndRch) {
  const std::string opening = kDomainDensityAndGridOpening;
  struct Case {
    int evt, rch;
    std::string expected;
  } cases[] = {
      {0, 0, opening + kGridClosingAndMaps},
      {1, 1, opening + kEtGrid + kRechargeGrid + kGridClosingAndMaps},
      {1, 0, opening + kEtGrid + kGridClosingAndMaps},
      {0, 5, opening + kRechargeGrid + kGridClosingAndMaps},
  };
  // RCH 5 shows that a nonzero value other than 1 also counts as on.
  for (const Case& c : cases) {
    ProjectRecord record{BuiltInDefaultsOnly{}};
    record.EVT = c.evt;
    record.RCH = c.rch;
    EXPECT_EQ(NewProjectText(record), c.expected) << "EVT " << c.evt << " RCH " << c.rch;
    EXPECT_EQ(EtGridParameter(record), c.evt ? kEtGrid : "");
    EXPECT_EQ(RechargeGridParameter(record), c.rch ? kRechargeGrid : "");
  }
}

// An information layer's opening, up to its first parameter block.
std::string InformationLayer(const char* name, const char* units, const char* method) {
  // Written out as literals and not through AppendLayerOpening, so that a change in the writer
  // shows up as a mismatch. The closing tab line belongs to the opening and is there even when
  // only one parameter follows.
  return std::string("Layer:\n{\n\tName: \"") + name + "\"\n\tUnits: \"" + units +
         "\"\n\tType: \"Information\"\n\tVisible: No\n\tInterpretation Method: " + method +
         "\n\t\n";
}

// Gives the bare block, with no tab line before or after it. The space behind "Parameter:" is part
// of the format and counts in the comparison.
std::string LayerParameter(const char* name, const char* units, const char* type,
                           const char* value) {
  return std::string("\tParameter: \n\t{\n\t\tName: \"") + name + "\"\n\t\tUnits: \"" + units +
         "\"\n\t\tValue Type: " + type + "\n\t\tValue: \"" + value +
         "\"\n\t\tParameter Type: Layer\n\t}\n";
}

// A period parameter block with the tab line before it.
std::string Period(const char* name, const char* units, const char* type, int i) {
  // The joined name is a temporary that lives until the whole expression is done, so its pointer
  // is valid throughout the call. Name "Stress" with i = 2 gives "Stress2", with the default value
  // "0".
  return "\t\n" + LayerParameter((name + std::to_string(i)).c_str(), units, type, "0");
}

// The result starts with a tab line, so it fits only behind another parameter block. With nper = 2
// and concentration on, the order is Stress1, Concentration1, Stress2, Concentration2.
std::string Periods(const char* name, const char* units, const char* type, int nper,
                    bool concentration) {
  std::string text;
  for (int i = 1; i <= nper; ++i) {
    text += Period(name, units, type, i);
    if (concentration) text += Period("Concentration", "", "Real", i);
  }
  return text;
}

// The layer of unit 2 whose one parameter carries the layer's own name.
std::string OwnNameLayer(const char* name, const char* units, const char* method, const char* type,
                         const char* value) {
  // The closing brace is left to the caller, because some layers, such as the prescribed head and
  // the wetting threshold, take a further parameter first.
  return InformationLayer(name, units, method) + LayerParameter(name, units, type, value);
}

std::string ExpectedUnit2Block(bool transport) {
  // Must equal the NPER of the records whose output is compared with this text.
  const int nper = 3;
  const char* const tab = "\t\n";
  std::string text = OwnNameLayer("Elevation Top Unit2", "L", "Interpolate", "Real", "0") + "}\n" +
                     OwnNameLayer("Elevation Bottom Unit2", "L", "Interpolate", "Real", "0") +
                     "}\n" +
                     OwnNameLayer("Added Inactive Area Unit2", "", "Exact", "Integer", "1") +
                     "}\n" + OwnNameLayer("Prescribed Head Unit2", "L", "Exact", "Real", "$N/A");
  // The concentration belongs inside the prescribed head layer, so it has to be added before the
  // brace that opens the next statement.
  if (transport) text += tab + LayerParameter("Concentration", "", "Real", "0");
  text += "}\n" + OwnNameLayer("Initial Head Unit2", "L", "Interpolate", "Real", "0") + "}\n" +
          InformationLayer("Hydraulic Cond Unit2", "L/T", "Interpolate") +
          LayerParameter("Kx", "L/T", "Real", "100") + tab +
          LayerParameter("Kz", "L/T", "Real", "1") + "}\n" +
          OwnNameLayer("Specific Yield Unit2", "L^3/L^3", "Interpolate", "Real", "0.1") + "}\n" +
          OwnNameLayer("Specific Storage Unit2", "1/L", "Interpolate", "Real", "1.E-5") + "}\n" +
          OwnNameLayer("Wetting Threshold Unit2", "L", "Exact", "Real", "0") + tab +
          LayerParameter("Wetting Flag", "-1 or 0 or 1", "Integer", "0") + "}\n";
  // Without transport the wells layer has five parameters, two fixed and three stresses; with
  // transport it has eight, as each stress is followed by the concentration of its period.
  text += InformationLayer("Wells Unit2", "", "Nearest") +
          LayerParameter("Top Elevation", "L", "Real", "0") + tab +
          LayerParameter("Bottom Elevation", "L", "Real", "0") +
          Periods("Stress", "L^3/T", "Real", nper, transport) + "}\n";
  text += InformationLayer("Line River Unit2", "", "Nearest") +
          LayerParameter("Conductance", "L/T", "Real", "0") + tab +
          LayerParameter("Bottom", "L", "Real", "0") +
          Periods("Stage Stress", "L", "Real", nper, transport) + "}\n";
  // The area variant differs from the line variant in method, in conductance unit and in its fixed
  // defaults, which are $N/A and not 0. The period parameters are the same.
  text += InformationLayer("Area River Unit2", "", "Exact") +
          LayerParameter("Conductance", "1/T", "Real", "$N/A") + tab +
          LayerParameter("Bottom", "L", "Real", "$N/A") +
          Periods("Stage Stress", "L", "Real", nper, transport) + "}\n";
  // The transport layers come after the packages, so switching transport on changes the unit's
  // last layer from the area river to the porosity.
  if (transport)
    text += OwnNameLayer("Init Concentration Unit2", "", "Exact", "Real", "0") + "}\n" +
            OwnNameLayer("Particle Regeneration Unit2", "0 or 1", "Exact", "Integer", "$N/A") +
            "}\n" + OwnNameLayer("Porosity Unit2", "", "Exact", "Real", "0.2") + "}\n";
  return text;
}

// The same unit is index 1 for the block and number 2 for the anchor; mixing them up would give
// the texts of a neighbouring unit.
TEST(UnitLayerBlock, Unit2WithWellsAndRiversOverThreePeriods) {
  const ProjectRecord off = Record(1, 1, 0, 0, -1, 3);
  EXPECT_EQ(UnitLayerBlock(1, off), ExpectedUnit2Block(false));
  EXPECT_EQ(LastUnitLayer(off, 2), "Area River Unit2");

  // Both solutions must give the same text, as only on or off matters to the layers.
  for (int transport : {0, 1}) {
    const ProjectRecord on = Record(1, 1, 0, 0, transport, 3);
    EXPECT_EQ(UnitLayerBlock(1, on), ExpectedUnit2Block(true)) << "Transport " << transport;
    EXPECT_EQ(LastUnitLayer(on, 2), "Porosity Unit2");
  }
}

// With each package and transport on, none of the pieces is empty, so a swapped or dropped part
// would show.
TEST(UnitLayerBlock, IsThePartsInBlockOrder) {
  const ProjectRecord record = Record(1, 1, 1, 1, 0, 2);
  EXPECT_EQ(UnitLayerBlock(4, record), UnitMainLayers(4, record) + UnitWellLayers(4, record) +
                                           UnitRiverLayers(4, record) + UnitDrainLayers(4, record) +
                                           UnitGhbLayers(4, record) +
                                           UnitTransportLayers(4, record));
  // UnitMainGridParameters takes the number, hence 5 beside the index 4 of the other calls.
  EXPECT_EQ(UnitGridBlock(record, 4),
            UnitMainGridParameters(5) + UnitWellGridParameter(record, 4) +
                UnitRiverGridParameter(record, 4) + UnitDrainGridParameter(record, 4) +
                UnitGhbGridParameter(record, 4) + UnitTransportGridParameters(record, 4));
}

// Covers a value below the accepted range 0 to 1, the first one above it and one further off.
TEST(UnitLayerBlock, TransportOtherThanZeroOrOneGivesNoTransportTexts) {
  for (int transport : {-1, 2, 7}) {
    const ProjectRecord record = Record(1, 1, 0, 1, transport, 3);
    SCOPED_TRACE(transport);
    EXPECT_EQ(UnitTransportLayers(1, record), "");
    EXPECT_EQ(UnitTransportGridParameters(record, 1), "");
    // A record of its own is needed here, because the expected block has wells and rivers but no
    // general head layers.
    EXPECT_EQ(UnitLayerBlock(1, Record(1, 1, 0, 0, transport, 3)), ExpectedUnit2Block(false));
    // The general head layers would carry a concentration per period if transport were on, so
    // finding none shows that the switch reaches into package layers too.
    EXPECT_EQ(UnitGhbLayers(1, record).find("Concentration"), std::string::npos);
    // Among the grid parameters, "Subgrid" occurs only in one of the transport part.
    EXPECT_EQ(UnitGridBlock(record, 1).find("Subgrid"), std::string::npos);
  }
}

TEST(UnitLayerBlock, PackagesOffGiveEmptyTexts) {
  const ProjectRecord record = Record(0, 0, 0, 0, -1, 2);
  EXPECT_EQ(UnitWellLayers(0, record), "");
  EXPECT_EQ(UnitRiverLayers(0, record), "");
  EXPECT_EQ(UnitDrainLayers(0, record), "");
  EXPECT_EQ(UnitGhbLayers(0, record), "");
  EXPECT_EQ(UnitWellGridParameter(record, 0), "");
  EXPECT_EQ(UnitRiverGridParameter(record, 0), "");
  EXPECT_EQ(UnitDrainGridParameter(record, 0), "");
  EXPECT_EQ(UnitGhbGridParameter(record, 0), "");
  // The main part has no switch, so it is what remains; index 0 and number 1 name the first unit.
  EXPECT_EQ(UnitLayerBlock(0, record), UnitMainLayers(0, record));
  EXPECT_EQ(UnitGridBlock(record, 0), UnitMainGridParameters(1));
}

std::string DrainsUnit1() {
  // The concentration argument is false although the test using this text has transport on: drains
  // never get one.
  const std::string stress = Periods("On or Off Stress", "0 or 1", "Boolean", 1, false);
  // The lone newline between the two layers is the drain part's separator. It is written once,
  // between them, and not after the second.
  return InformationLayer("Line Drain Unit1", "", "Nearest") +
         LayerParameter("Conductance", "L/T", "Real", "0") + "\t\n" +
         LayerParameter("Elevation", "L", "Real", "0") + stress + "}\n" + "\n" +
         InformationLayer("Area Drain Unit1", "", "Exact") +
         LayerParameter("Conductance", "1/T", "Real", "$N/A") + "\t\n" +
         LayerParameter("Elevation", "L", "Real", "$N/A") + stress + "}\n";
}

std::string GhbUnit1() {
  // One period with transport on: each of the three layers gets Head Stress1 followed by
  // Concentration1.
  const std::string stress = Periods("Head Stress", "L", "Real", 1, true);
  // The conductance unit loses one length for each dimension of the shape: L^2/T for points, L/T
  // for lines and 1/T for areas.
  return InformationLayer("Point Gen Head Bound Unit1", "", "Exact") +
         LayerParameter("Conductance", "L^2/T", "Real", "0") + stress + "}\n" +
         InformationLayer("Line Gen Head Bound Unit1", "", "Exact") +
         LayerParameter("Conductance", "L/T", "Real", "0") + stress + "}\n" +
         InformationLayer("Area Gen Head Bound Unit1", "", "Exact") +
         LayerParameter("Conductance", "1/T", "Real", "$N/A") + stress + "}\n";
}

// The host's tests feed the same golden texts to its layer model.
TEST(UnitLayers, Unit2AndItsPrescribedHeadAreTheGoldenTexts) {
  // Transport is off here, so the wells and rivers of the golden text hold stresses only.
  const ProjectRecord record = Record(1, 1, 1, 0, -1, 3);
  EXPECT_EQ(UnitWellLayers(1, record) + UnitRiverLayers(1, record),
            testing::GoldenText("layers/unit2_well_and_river_layers.txt"));
  EXPECT_EQ(UnitDrainLayers(1, record), testing::GoldenText("layers/unit2_drain_layers.txt"));
  // The golden text is looked for within the main layers of unit 1, so the layers around it do not
  // affect this check.
  EXPECT_NE(UnitMainLayers(0, Record(1, 1, 1, 0, 0, 3))
                .find(testing::GoldenText("layers/prescribed_head_with_concentration.txt")),
            std::string::npos);
}

// Both packages run with transport on and one period, which makes the drains' missing
// concentration stand out against the general head layers that have it.
TEST(UnitLayers, DrainsStandApartAndCarryNoConcentration) {
  const ProjectRecord record = Record(0, 0, 1, 1, 1, 1);
  EXPECT_EQ(UnitDrainLayers(0, record), DrainsUnit1());
  EXPECT_EQ(UnitGhbLayers(0, record), GhbUnit1());
}

// Every grid parameter of unit 10, all packages and transport on, with the
// line holding one tab after each.
std::string GridBlockUnit10() {
  // The formulas are written with the number already filled in. A two-digit unit shows that a
  // replacement of different length than the placeholder is handled, also where a formula names
  // the unit several times.
  const struct {
    const char* name;
    const char* units;
    const char* type;
    const char* formula;
  } rows[] = {
      {"IBOUND Unit10", "-1 or 0  or 1", "Integer",
       "If((CountObjectsInBlock(Prescribed Head Unit10,0,1,2,3)>0),-1, 1)*BlockIsActive()*Added "
       "Inactive Area Unit10"},
      {"Elev Top Unit10", "L", "Real", "Elevation Top Unit10"},
      {"Elev Bot Unit10", "L", "Real", "Elevation Bottom Unit10"},
      {"Thickness Unit10", "L", "Real", "Elevation Top Unit10-Elevation Bottom Unit10"},
      {"Initial Head Unit10", "L", "Real",
       "If(((CountObjectsInBlock(Prescribed Head Unit10,0,1,2,3))>0),Interpolate(Prescribed Head "
       "Unit10),Initial Head Unit10)*Abs(AQUINOX FD Grid.IBOUND Unit10)"},
      {"Kx Unit10", "L/T", "Real", "Hydraulic Cond Unit10.Kx"},
      {"Kz Unit10", "L/T", "Real", "Hydraulic Cond Unit10.Kz"},
      {"Sp_Yield Unit10", "L^3/L^3", "Real", "Specific Yield Unit10"},
      {"Sp_Storage Unit10", "1/L", "Real", "Specific Storage Unit10"},
      {"Wetting Unit10", "", "Real",
       "Wetting Threshold Unit10*Wetting Threshold Unit10.Wetting Flag"},
      {"Well Location Unit10", "", "Integer",
       "If(CountObjectsInBlock(Wells Unit10.Top Elevation,0)>0, 1, 0)"},
      {"River Location Unit10", "", "Integer",
       "If(CountObjectsInBlock(Line River Unit10.Conductance,1)>0|CountObjectsInBlock(Area River "
       "Unit10.Conductance,2)>0|Area River Unit10.Conductance!=$N/A, 1, 0)"},
      {"Drain Location Unit10", "", "Integer",
       "If(CountObjectsInBlock(Line Drain Unit10.Conductance,1)>0|CountObjectsInBlock(Area Drain "
       "Unit10.Conductance,2)>0|Area Drain Unit10.Conductance!=$N/A, 1, 0)"},
      {"Gen Head B Location Unit10", "", "Integer",
       "If(CountObjectsInBlock(Point Gen Head Bound Unit10.Conductance,0)>0|CountObjectsInBlock("
       "Line Gen Head Bound Unit10.Conductance,1)>0|CountObjectsInBlock(Area Gen Head Bound "
       "Unit10.Conductance,2)>0|Area Gen Head Bound Unit10.Conductance!=$N/A, 1, 0)"},
      {"Init Concentration Unit10", "", "Real", "Init Concentration Unit10"},
      {"Subgrid Boundary10", "", "Integer",
       "(Row() >= TRX_ISROW1()) & (Row() <= (If(TRX_ISROW2()<=-1,NumRows(),TRX_ISROW2()))) & "
       "(Column() >= TRX_ISCOL1()) & ((Column() <= "
       "(If(TRX_ISCOL2()<=-1,NumColumns(),TRX_ISCOL2()))))"},
      {"Particle Regeneration Unit10", "", "Integer",
       "If((CountObjectsInBlock(Particle Regeneration Unit10,0)>0)|(CountObjectsInBlock(Particle "
       "Regeneration Unit10,1)>0)|Particle Regeneration Unit10!=$N/A,1,0)"},
      {"Porosity Unit10", "", "Real", "Porosity Unit10"},
  };
  std::string text;
  // The tab line is part of each row's text, the last one included, unlike in a layer, where it
  // stands only between blocks.
  for (const auto& row : rows)
    text += std::string("\tParameter: \n\t{\n\t\tName: \"") + row.name + "\"\n\t\tUnits: \"" +
            row.units + "\"\n\t\tValue Type: " + row.type + "\n\t\tValue: \"" + row.formula +
            "\"\n\t\tParameter Type: Block\n\t}\n\t\n";
  return text;
}

TEST(UnitGridBlock, Unit10WithEveryPackageAndTransport) {
  // The period count has no effect here, because grid parameters do not repeat per period.
  const ProjectRecord record = Record(1, 1, 1, 1, 0, 1);
  EXPECT_EQ(UnitGridBlock(record, 9), GridBlockUnit10());
  // Layer and grid parameter share this name, so the two anchors agree here although they point
  // into different texts.
  EXPECT_EQ(LastUnitGridParameter(record, 10), "Porosity Unit10");
  EXPECT_EQ(LastUnitLayer(record, 10), "Porosity Unit10");
}

// The golden file is compared with the main parameters alone, so it also pins where the first
// package parameter would follow.
TEST(UnitGridBlock, MainParametersOfUnit10AreTheGoldenText) {
  EXPECT_EQ(UnitMainGridParameters(10),
            testing::GoldenText("layers/unit10_main_grid_parameters.txt"));
}

// The cases move the anchor from part to part. In the third, Transport 2 counts as off, so the
// river stays last; in the last one, transport alone is enough to move the anchor past the main
// part.
TEST(Placement, LastNamesFollowTheLastPartThatIsOn) {
  struct Case {
    int wel, riv, drn, ghb, transport;
    const char* layer;
    const char* parameter;
  } cases[] = {
      {0, 0, 0, 0, -1, "Wetting Threshold Unit3", "Wetting Unit3"},
      {1, 0, 0, 0, -1, "Wells Unit3", "Well Location Unit3"},
      {1, 1, 0, 0, 2, "Area River Unit3", "River Location Unit3"},
      {0, 1, 1, 0, -1, "Area Drain Unit3", "Drain Location Unit3"},
      {1, 0, 1, 1, -1, "Area Gen Head Bound Unit3", "Gen Head B Location Unit3"},
      {0, 0, 0, 0, 1, "Porosity Unit3", "Porosity Unit3"},
  };
  // Number 3 for the anchors and index 2 for the block below stand for the same unit.
  for (const Case& c : cases) {
    const ProjectRecord record = Record(c.wel, c.riv, c.drn, c.ghb, c.transport, 1);
    EXPECT_EQ(LastUnitLayer(record, 3), c.layer);
    EXPECT_EQ(LastUnitGridParameter(record, 3), c.parameter);
    // The anchor is the last layer block of the unit's own text.
    const std::string block = UnitLayerBlock(2, record);
    // Needed for the next check to mean anything: if the name were missing, rfind would give npos,
    // and a search starting there finds nothing and would pass.
    EXPECT_NE(block.rfind(std::string("\tName: \"") + c.layer + "\""), std::string::npos);
    // No later "Layer:" means that no other layer follows. The parameters' "Parameter Type: Layer"
    // lines have no colon behind the word, so they do not match.
    EXPECT_EQ(block.find("Layer:", block.rfind(std::string("\"") + c.layer + "\"")),
              std::string::npos);
  }
}

// The two periods give Stress1 and Stress2 behind the fixed elevation, with no concentration
// between them.
std::string RechargeTwoPeriods() {
  return InformationLayer("Recharge", "", "Exact") + LayerParameter("Elevation", "", "Real", "0") +
         Periods("Stress", "L/T", "Real", 2, false) + "}\n";
}

// This layer has no fixed parameters, so the block of period 1 comes straight after the opening.
// It is written with LayerParameter, because Period would put a second tab line in front of it.
std::string RechargeConcentrationTwoPeriods() {
  return InformationLayer("Recharge Concentration", "", "Exact") +
         LayerParameter("Concentration1", "", "Real", "0") +
         Period("Concentration", "", "Real", 2) + "}\n";
}

// The extinction depth defaults to 1 and the surface to 0; the fluxes then follow, one per period.
std::string EvapotranspirationTwoPeriods() {
  return InformationLayer("Evapotranspiration", "", "Exact") +
         LayerParameter("EVT Surface", "L", "Real", "0") + "\t\n" +
         LayerParameter("EVT Extinction Depth", "L", "Real", "1") +
         Periods("EVT Flux Stress", "L/T", "Real", 2, false) + "}\n";
}

TEST(PackageLayers, RechargeAndEvapotranspirationPerPeriod) {
  // Transport on: the recharge layer still carries no concentrations of its own.
  const ProjectRecord record = Record(0, 0, 0, 0, 0, 2);
  EXPECT_EQ(RechargeLayer(record), RechargeTwoPeriods());
  // The concentrations have a layer of their own, numbered by period like the stresses.
  EXPECT_EQ(RechargeConcentrationLayer(record), RechargeConcentrationTwoPeriods());
  EXPECT_EQ(EvapotranspirationLayer(record), EvapotranspirationTwoPeriods());
}

// The elevation names end in fixed digits and do not depend on the number of periods, so the
// builder takes no record.
TEST(PackageLayers, ObservationWellsIsAClosedBlockOfFiveElevations) {
  std::string expected = InformationLayer("TRAXO Observation Wells", "", "Exact");
  for (int i = 1; i <= 5; ++i) {
    // A tab line goes in front of the second and later blocks only; the opening already ends with
    // one.
    if (i > 1) expected += "\t\n";
    expected += LayerParameter(("Elevation" + std::to_string(i)).c_str(), "L", "Real", "$N/A");
  }
  expected += "}\n";
  EXPECT_EQ(ObservationWellsLayer(), expected);
}

// These texts are meant to go into a layer that already exists, so both end with a tab line after
// the block.
TEST(ParameterTexts, AddedLaterToExistingLayers) {
  EXPECT_EQ(ConcentrationParameter(),
            "\tParameter: \n\t{\n\t\tName: \"Concentration\"\n\t\tUnits: \"\"\n\t\tValue Type: "
            "Real\n\t\tValue: \"0\"\n\t\tParameter Type: Layer\n\t}\n\t\n");
  // Index 1 is the area drain layer; the line drain layer points to the same period parameter.
  const ParameterText* drainStress = UnitPartTextsOf(UnitPart::Drain).layers[1].periodParameter;
  // An assertion that ends the test, because the pointer is dereferenced next.
  ASSERT_NE(drainStress, nullptr);
  // Period 12 checks that the number is filled in with both digits: "On or Off Stress12".
  EXPECT_EQ(
      PeriodParameter(*drainStress, 12),
      "\tParameter: \n\t{\n\t\tName: \"On or Off Stress12\"\n\t\tUnits: \"0 or 1\"\n\t\tValue "
      "Type: Boolean\n\t\tValue: \"0\"\n\t\tParameter Type: Layer\n\t}\n\t\n");
}

}  // namespace
}  // namespace qev
