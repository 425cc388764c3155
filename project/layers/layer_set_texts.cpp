/*
 * Holds the wording of the project's layers and grid parameters as constant tables, from which
 * layer_set.cpp composes the text. Parameter tables come first, layer rows refer to them, and
 * kUnitPartTexts joins the layers, separator and grid parameters of each unit part, which
 * UnitPartTextsOf looks up. A "%1$ld" stands for the unit number or, in a period parameter, for
 * the period number. Formulas refer to layers and parameters by their literal names, so a renamed
 * layer has to be renamed in the formulas too. The char arrays near the end are finished text,
 * added as they are.
 */
#include "project/layers/layer_set_texts.h"

namespace qev {
namespace {

// Short names for the table rows, kept inside the unnamed namespace because the words are so
// common.
constexpr auto Real = ParameterValueType::Real;
constexpr auto Integer = ParameterValueType::Integer;
constexpr auto Boolean = ParameterValueType::Boolean;
constexpr auto Nearest = InterpretationMethod::Nearest;
constexpr auto Exact = InterpretationMethod::Exact;
constexpr auto Interpolate = InterpretationMethod::Interpolate;

// Main layers of unit n.
constexpr ParameterText kElevationTop[] = {{"Elevation Top Unit%1$ld", "L", Real, "0"}};
constexpr ParameterText kElevationBottom[] = {{"Elevation Bottom Unit%1$ld", "L", Real, "0"}};
// The IBOUND formula multiplies by this layer: the default 1 leaves the product as it is, and 0
// turns it into 0.
constexpr ParameterText kAddedInactive[] = {{"Added Inactive Area Unit%1$ld", "", Integer, "1"}};
// No number is given by default; the grid formulas recognise prescribed heads by counting the
// objects in a block.
constexpr ParameterText kPrescribedHead[] = {{"Prescribed Head Unit%1$ld", "L", Real, "$N/A"}};
// A single entry and not an array, because the layer row points to it as its transport parameter
// and AppendLayer adds it only with transport on.
constexpr ParameterText kPrescribedHeadConcentration = {"Concentration", "", Real, "0"};
constexpr ParameterText kInitialHead[] = {{"Initial Head Unit%1$ld", "L", Real, "0"}};
// These names need no unit number, since formulas reach them through the layer, as in "Hydraulic
// Cond Unit%1$ld.Kx".
constexpr ParameterText kHydraulicCond[] = {{"Kx", "L/T", Real, "100"}, {"Kz", "L/T", Real, "1"}};
constexpr ParameterText kSpecificYield[] = {{"Specific Yield Unit%1$ld", "L^3/L^3", Real, "0.1"}};
constexpr ParameterText kSpecificStorage[] = {{"Specific Storage Unit%1$ld", "1/L", Real, "1.E-5"}};
// The Wetting grid parameter is threshold times flag, so the default flag 0 gives 0 and a flag of
// -1 turns the sign of the threshold.
constexpr ParameterText kWettingThreshold[] = {{"Wetting Threshold Unit%1$ld", "L", Real, "0"},
                                               {"Wetting Flag", "-1 or 0 or 1", Integer, "0"}};

// Each row gives name, units, method, fixed parameters, period parameter, whether a concentration
// follows each period, and the parameter added for transport. Row order is output order, and the
// last row is the unit's anchor when no other part is on.
constexpr LayerText kMainLayers[] = {
    {"Elevation Top Unit%1$ld", "L", Interpolate, kElevationTop, nullptr, false, nullptr},
    {"Elevation Bottom Unit%1$ld", "L", Interpolate, kElevationBottom, nullptr, false, nullptr},
    {"Added Inactive Area Unit%1$ld", "", Exact, kAddedInactive, nullptr, false, nullptr},
    {"Prescribed Head Unit%1$ld", "L", Exact, kPrescribedHead, nullptr, false,
     &kPrescribedHeadConcentration},
    {"Initial Head Unit%1$ld", "L", Interpolate, kInitialHead, nullptr, false, nullptr},
    {"Hydraulic Cond Unit%1$ld", "L/T", Interpolate, kHydraulicCond, nullptr, false, nullptr},
    {"Specific Yield Unit%1$ld", "L^3/L^3", Interpolate, kSpecificYield, nullptr, false, nullptr},
    {"Specific Storage Unit%1$ld", "1/L", Interpolate, kSpecificStorage, nullptr, false, nullptr},
    {"Wetting Threshold Unit%1$ld", "L", Exact, kWettingThreshold, nullptr, false, nullptr},
};

// Package layers of unit n; their period parameters take the period number.
constexpr ParameterText kWellsFixed[] = {{"Top Elevation", "L", Real, "0"},
                                         {"Bottom Elevation", "L", Real, "0"}};
constexpr ParameterText kWellStress = {"Stress%1$ld", "L^3/T", Real, "0"};
// The true asks for a concentration behind each period's stress, which takes effect only with
// transport on.
constexpr LayerText kWellLayers[] = {
    {"Wells Unit%1$ld", "", Nearest, kWellsFixed, &kWellStress, true, nullptr},
};

constexpr ParameterText kLineRiverFixed[] = {{"Conductance", "L/T", Real, "0"},
                                             {"Bottom", "L", Real, "0"}};
// The $N/A default matters: the river location formula tests the area conductance with !=$N/A, so
// a number here would mark blocks as river that no object covers.
constexpr ParameterText kAreaRiverFixed[] = {{"Conductance", "1/T", Real, "$N/A"},
                                             {"Bottom", "L", Real, "$N/A"}};
// Shared by the line and area layers, so a change here alters both.
constexpr ParameterText kRiverStress = {"Stage Stress%1$ld", "L", Real, "0"};
constexpr LayerText kRiverLayers[] = {
    {"Line River Unit%1$ld", "", Nearest, kLineRiverFixed, &kRiverStress, true, nullptr},
    {"Area River Unit%1$ld", "", Exact, kAreaRiverFixed, &kRiverStress, true, nullptr},
};

constexpr ParameterText kLineDrainFixed[] = {{"Conductance", "L/T", Real, "0"},
                                             {"Elevation", "L", Real, "0"}};
// As with the area river, the drain location formula relies on $N/A to tell blocks without a
// drain.
constexpr ParameterText kAreaDrainFixed[] = {{"Conductance", "1/T", Real, "$N/A"},
                                             {"Elevation", "L", Real, "$N/A"}};
// Drains are switched by period and not given a value, hence the Boolean type. Their rows below
// set the concentration flag to false, so transport adds nothing to them.
constexpr ParameterText kDrainStress = {"On or Off Stress%1$ld", "0 or 1", Boolean, "0"};
constexpr LayerText kDrainLayers[] = {
    {"Line Drain Unit%1$ld", "", Nearest, kLineDrainFixed, &kDrainStress, false, nullptr},
    {"Area Drain Unit%1$ld", "", Exact, kAreaDrainFixed, &kDrainStress, false, nullptr},
};

// Points, lines and areas each need a table of their own because the conductance unit changes with
// the shape, from L^2/T over L/T to 1/T.
constexpr ParameterText kPointGhbFixed[] = {{"Conductance", "L^2/T", Real, "0"}};
constexpr ParameterText kLineGhbFixed[] = {{"Conductance", "L/T", Real, "0"}};
constexpr ParameterText kAreaGhbFixed[] = {{"Conductance", "1/T", Real, "$N/A"}};
constexpr ParameterText kGhbStress = {"Head Stress%1$ld", "L", Real, "0"};
constexpr LayerText kGhbLayers[] = {
    {"Point Gen Head Bound Unit%1$ld", "", Exact, kPointGhbFixed, &kGhbStress, true, nullptr},
    {"Line Gen Head Bound Unit%1$ld", "", Exact, kLineGhbFixed, &kGhbStress, true, nullptr},
    {"Area Gen Head Bound Unit%1$ld", "", Exact, kAreaGhbFixed, &kGhbStress, true, nullptr},
};

constexpr ParameterText kInitConcentration[] = {{"Init Concentration Unit%1$ld", "", Real, "0"}};
// With $N/A as the default, the grid formula's !=$N/A test gives 0 where nothing has been set; a
// numeric default would give 1.
constexpr ParameterText kParticleRegeneration[] = {
    {"Particle Regeneration Unit%1$ld", "0 or 1", Integer, "$N/A"}};
constexpr ParameterText kPorosity[] = {{"Porosity Unit%1$ld", "", Real, "0.2"}};
// The porosity stays last as long as the placement anchor is expected to be "Porosity Unit" with
// the number; a row added behind it would become the new anchor.
constexpr LayerText kTransportLayers[] = {
    {"Init Concentration Unit%1$ld", "", Exact, kInitConcentration, nullptr, false, nullptr},
    {"Particle Regeneration Unit%1$ld", "0 or 1", Exact, kParticleRegeneration, nullptr, false,
     nullptr},
    {"Porosity Unit%1$ld", "", Exact, kPorosity, nullptr, false, nullptr},
};

// Grid parameters of unit n: Block parameters whose formulas name the unit's layers.
constexpr ParameterText kMainGridParameters[] = {
    {"IBOUND Unit%1$ld", "-1 or 0  or 1", Integer,
     "If((CountObjectsInBlock(Prescribed Head Unit%1$ld,0,1,2,3)>0),-1, 1)*BlockIsActive()*Added "
     "Inactive Area Unit%1$ld"},
    {"Elev Top Unit%1$ld", "L", Real, "Elevation Top Unit%1$ld"},
    {"Elev Bot Unit%1$ld", "L", Real, "Elevation Bottom Unit%1$ld"},
    {"Thickness Unit%1$ld", "L", Real, "Elevation Top Unit%1$ld-Elevation Bottom Unit%1$ld"},
    {"Initial Head Unit%1$ld", "L", Real,
     "If(((CountObjectsInBlock(Prescribed Head Unit%1$ld,0,1,2,3))>0),Interpolate(Prescribed Head "
     "Unit%1$ld),Initial Head Unit%1$ld)*Abs(AQUINOX FD Grid.IBOUND Unit%1$ld)"},
    {"Kx Unit%1$ld", "L/T", Real, "Hydraulic Cond Unit%1$ld.Kx"},
    {"Kz Unit%1$ld", "L/T", Real, "Hydraulic Cond Unit%1$ld.Kz"},
    {"Sp_Yield Unit%1$ld", "L^3/L^3", Real, "Specific Yield Unit%1$ld"},
    {"Sp_Storage Unit%1$ld", "1/L", Real, "Specific Storage Unit%1$ld"},
    {"Wetting Unit%1$ld", "", Real,
     "Wetting Threshold Unit%1$ld*Wetting Threshold Unit%1$ld.Wetting Flag"},
};
// Wells are counted through their Top Elevation parameter, so that name must match the one in the
// fixed well parameters.
constexpr ParameterText kWellGridParameters[] = {
    {"Well Location Unit%1$ld", "", Integer,
     "If(CountObjectsInBlock(Wells Unit%1$ld.Top Elevation,0)>0, 1, 0)"},
};
// Three tests joined by | give 1 when a line object, an area object or an area conductance other
// than $N/A is found, and 0 otherwise.
constexpr ParameterText kRiverGridParameters[] = {
    {"River Location Unit%1$ld", "", Integer,
     "If(CountObjectsInBlock(Line River Unit%1$ld.Conductance,1)>0|CountObjectsInBlock(Area River "
     "Unit%1$ld.Conductance,2)>0|Area River Unit%1$ld.Conductance!=$N/A, 1, 0)"},
};
constexpr ParameterText kDrainGridParameters[] = {
    {"Drain Location Unit%1$ld", "", Integer,
     "If(CountObjectsInBlock(Line Drain Unit%1$ld.Conductance,1)>0|CountObjectsInBlock(Area Drain "
     "Unit%1$ld.Conductance,2)>0|Area Drain Unit%1$ld.Conductance!=$N/A, 1, 0)"},
};
// Works like the river formula with a further test for point objects, as this part has three
// layers.
constexpr ParameterText kGhbGridParameters[] = {
    {"Gen Head B Location Unit%1$ld", "", Integer,
     "If(CountObjectsInBlock(Point Gen Head Bound Unit%1$ld.Conductance,0)>0|CountObjectsInBlock("
     "Line Gen Head Bound Unit%1$ld.Conductance,1)>0|CountObjectsInBlock(Area Gen Head Bound "
     "Unit%1$ld.Conductance,2)>0|Area Gen Head Bound Unit%1$ld.Conductance!=$N/A, 1, 0)"},
};
// The subgrid formula does not name the unit, so the units share the same bounds. An upper bound
// of -1 or less stands for the last row or column: with a first row of 3, a last row of -1 and 40
// rows, rows 3 to 40 are inside.
constexpr ParameterText kTransportGridParameters[] = {
    {"Init Concentration Unit%1$ld", "", Real, "Init Concentration Unit%1$ld"},
    {"Subgrid Boundary%1$ld", "", Integer,
     "(Row() >= TRX_ISROW1()) & (Row() <= (If(TRX_ISROW2()<=-1,NumRows(),TRX_ISROW2()))) & "
     "(Column() >= TRX_ISCOL1()) & ((Column() <= "
     "(If(TRX_ISCOL2()<=-1,NumColumns(),TRX_ISCOL2()))))"},
    {"Particle Regeneration Unit%1$ld", "", Integer,
     "If((CountObjectsInBlock(Particle Regeneration Unit%1$ld,0)>0)|(CountObjectsInBlock(Particle "
     "Regeneration Unit%1$ld,1)>0)|Particle Regeneration Unit%1$ld!=$N/A,1,0)"},
    {"Porosity Unit%1$ld", "", Real, "Porosity Unit%1$ld"},
};

// Indexed by UnitPart.
const UnitPartTexts kUnitPartTexts[] = {
    {kMainLayers, "", kMainGridParameters},   {kWellLayers, "", kWellGridParameters},
    {kRiverLayers, "", kRiverGridParameters}, {kDrainLayers, "\n", kDrainGridParameters},
    {kGhbLayers, "", kGhbGridParameters},     {kTransportLayers, "", kTransportGridParameters},
};

constexpr ParameterText kRechargeFixed[] = {{"Elevation", "", Real, "0"}};
// The same name pattern as the well stress but in L/T; the names do not clash because each belongs
// to its own layer.
constexpr ParameterText kRechargeStress = {"Stress%1$ld", "L/T", Real, "0"};
constexpr ParameterText kEvapotranspirationFixed[] = {{"EVT Surface", "L", Real, "0"},
                                                      {"EVT Extinction Depth", "L", Real, "1"}};
constexpr ParameterText kEvtFluxStress = {"EVT Flux Stress%1$ld", "L/T", Real, "0"};
// The digits are part of the names and not placeholders, because these five entries are fixed
// parameters and do not follow the periods.
constexpr ParameterText kObservationElevations[] = {
    {"Elevation1", "L", Real, "$N/A"}, {"Elevation2", "L", Real, "$N/A"},
    {"Elevation3", "L", Real, "$N/A"}, {"Elevation4", "L", Real, "$N/A"},
    {"Elevation5", "L", Real, "$N/A"},
};

}  // namespace

const UnitPartTexts& UnitPartTextsOf(UnitPart part) {
  // The value serves as the index, so the rows of the table must keep the order of the
  // enumerators, and a new part needs a row at its place. The returned reference points into a
  // static table and stays valid while the program runs.
  return kUnitPartTexts[static_cast<int>(part)];
}

// Ends inside the grid layer, behind its attributes and a tab line, with the brace still open.
// Grid parameters may follow, and then the grid closing must. The name "AQUINOX FD Grid" also
// occurs in the initial head formula of the units.
const char kNewProjectLayersOpening[] =
    "Layer:\n{\n\tName: \"AQUINOX Domain Outline\"\n\tUnits: \"Density\"\n\tType: "
    "\"Domain\"\n\tVisible: No\n\tInterpretation Method: Nearest\n\t\n\tParameter: "
    "\n\t{\n\t\tName: "
    "\"Density\"\n\t\tUnits: \"Density\"\n\t\tValue Type: Real\n\t\tValue: \"0\"\n\t\tParameter "
    "Type: Layer\n\t}\n}\nLayer:\n{\n\tName: \"AQUINOX Grid Density\"\n\tUnits: \"\"\n\tType: "
    "\"Information\"\n\tVisible: No\n\tInterpretation Method: Nearest\n\t\n\tParameter: "
    "\n\t{\n\t\tName: \"AQUINOX Grid Density\"\n\t\tUnits: \"\"\n\t\tValue Type: Real\n\t\tValue: "
    "\"0\"\n\t\tParameter Type: Layer\n\t}\n}\nLayer:\n{\n\tName: \"AQUINOX FD Grid\"\n\tUnits: "
    "\"\"\n\tType: \"Grid\"\n\tVisible: Yes\n\tLock: \"Lock Name, Lock All Params, Inhibit "
    "Delete\"\n\tDomain Layer: \"AQUINOX Domain Outline\"\n\tDensity Layer: \"AQUINOX Grid "
    "Density\"\n\t\n";
// The first brace closes the template and the second the grid layer left open by the opening text.
const char kNewProjectGridClosing[] = "\tTemplate: \n\t{\n\t\tLine: \"\"\n\t}\n}\n";
const char kNewProjectMapsLayer[] =
    "Layer:\n{\n\tName: \"Map Unit1\"\n\tUnits: \"\"\n\tType: \"Maps\"\n\tVisible: No\n}\n";

// The value is the name of the evapotranspiration layer. The closing tab line belongs to the
// block, so leaving the block out leaves the text around it well formed.
const char kEtGridParameterText[] =
    "\tParameter: \n\t{\n\t\tName: \"ET Surface Elevation\"\n\t\tUnits: \"L\"\n\t\tValue Type: "
    "Real\n\t\tValue: \"Evapotranspiration\"\n\t\tParameter Type: Block\n\t}\n\t\n";
// Refers to the "Recharge" layer by name, in the same way as the parameter above.
const char kRechargeGridParameterText[] =
    "\tParameter: \n\t{\n\t\tName: \"Recharge Elevation\"\n\t\tUnits: \"L\"\n\t\tValue Type: "
    "Real\n\t\tValue: \"Recharge\"\n\t\tParameter Type: Block\n\t}\n\t\n";
// The same content as kPrescribedHeadConcentration, but as finished text with a tab line behind
// it; the two have to be kept in step.
const char kConcentrationParameterText[] =
    "\tParameter: \n\t{\n\t\tName: \"Concentration\"\n\t\tUnits: \"\"\n\t\tValue Type: "
    "Real\n\t\tValue: \"0\"\n\t\tParameter Type: Layer\n\t}\n\t\n";

// The concentration flag is false because recharge concentrations have the next layer to
// themselves.
const LayerText kRechargeLayer = {"Recharge",       "",    Exact,  kRechargeFixed,
                                  &kRechargeStress, false, nullptr};
// Without fixed parameters, the first block is Concentration1. The period parameter is already the
// concentration, so a true flag would write each one twice with transport on.
const LayerText kRechargeConcentrationLayer = {"Recharge Concentration", "",    Exact,  {},
                                               &kPeriodConcentration,    false, nullptr};
const LayerText kEvapotranspirationLayer = {
    "Evapotranspiration", "", Exact, kEvapotranspirationFixed, &kEvtFluxStress, false, nullptr};
// No period parameter, so the layer has just its five elevations whatever the number of periods.
const LayerText kObservationWellsLayer = {
    "TRAXO Observation Wells", "", Exact, kObservationElevations, nullptr, false, nullptr};

// Used in two ways: AppendLayer adds it behind the stress of each period in layers that ask for
// it, and the recharge concentration layer has it as its own period parameter.
const ParameterText kPeriodConcentration = {"Concentration%1$ld", "", Real, "0"};

}  // namespace qev
