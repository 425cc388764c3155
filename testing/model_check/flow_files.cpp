/*
 * Reads the 1996 flow model's input files record by record and notes where the text departs from
 * the layout. `CheckBasicFile` has to come first, because the `FlowDimensions` it returns set how
 * many layers, rows, columns and periods the other readers expect. Flags in a file's leading
 * records decide which arrays follow, so a reader that fails on a record returns at once, while a
 * bad value in a well-formed record is noted and reading goes on. Readers that get through their
 * last record call `ExpectEnd`. The position and the problems found live in the `RecordReader`.
 */
#include "testing/model_check/flow_files.h"

#include <string>
#include <string_view>

namespace qev::model_check {
namespace {

constexpr Number I = Number::Integer;
constexpr Number R = Number::Real;

// The options after MXACT ICB: CBCALLOCATE, and AUXILIARY (or AUX) NAME,
// each of which adds a value to every cell line. Nullopt (noted) on a word
// the model does not know.
std::optional<std::size_t> AuxiliaryColumns(RecordReader& file,
                                            const std::vector<std::string_view>& options) {
  std::size_t columns = 0;
  // The words AUXILIARY CONCENTRATION CBCALLOCATE give 1: the first word counts a column and skips
  // its name, the third adds nothing. AUX as the last word has no name to skip, so it falls
  // through to the note.
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i] == "CBCALLOCATE") continue;
    if ((options[i] == "AUXILIARY" || options[i] == "AUX") && i + 1 < options.size()) {
      ++columns;
      ++i;
      continue;
    }
    file.Note("the option \"" + std::string(options[i]) + "\" is none the model knows");
    return std::nullopt;
  }
  return columns;
}

// A cell list of wells, rivers, drains or boundaries: MXACT ICB and its
// options, then per period ITMP and that many lines of layer, row, column,
// `values` reals and one real per auxiliary column.
void CheckCellList(RecordReader& file, const FlowDimensions& model, std::size_t values) {
  const auto header = file.Words("the largest cell count, budget unit and options");
  if (!header) return;
  // The size test must come first, as it guards both the two element reads and the `begin() + 2`
  // below.
  if (header->size() < 2 || !IsNumberWord((*header)[0], I) || !IsNumberWord((*header)[1], I)) {
    file.Note("the first record is not MXACT ICB [options]");
    return;
  }
  // Without a known number of auxiliary columns the width of the cell lines is unknown, so nothing
  // after this record can be read.
  const auto auxiliary = AuxiliaryColumns(file, {header->begin() + 2, header->end()});
  if (!auxiliary) return;
  // A river line with one auxiliary column has 3 + 3 + 1 = 7 numbers: three whole ones for the
  // cell, then four reals.
  std::vector<Number> line = {I, I, I};
  line.insert(line.end(), values + *auxiliary, R);
  for (int p = 1; p <= model.periods; ++p) {
    const auto count = file.Record(Numbered("the cell count of period", p), {I});
    if (!count) return;
    // A negative count, by which the model reuses the cells of the period before, runs the loop
    // zero times, as zero does. No cell lines follow in either case.
    for (int c = 0; c < Whole((*count)[0]); ++c) {
      const auto cell = file.Record(Numbered("a cell of period", p), line);
      if (!cell) return;
      const int layer = Whole((*cell)[0]), row = Whole((*cell)[1]), column = Whole((*cell)[2]);
      // Cell indices count from 1. A cell outside the grid is only noted, because its line had the
      // right form and the next one can still be placed.
      if (layer < 1 || layer > model.layers || row < 1 || row > model.rows || column < 1 ||
          column > model.columns)
        file.Note("cell (" + std::to_string(layer) + ", " + std::to_string(row) + ", " +
                  std::to_string(column) + ") lies outside the model's " +
                  std::to_string(model.layers) + " layers of " + std::to_string(model.rows) +
                  " x " + std::to_string(model.columns));
    }
  }
  ExpectEnd(file);
}

}  // namespace

// Each test stands before its `array` call so that an array the file does not hold is never read.
// With `laycon` 3 and every flag set, a layer above the last gives storage, conductivity, bottom,
// leakance, secondary storage, top and wetting threshold, in that order. With `laycon` 0 in a
// steady run it gives just transmissivity and leakance. False means an array could not be read and
// the caller must stop.
bool CheckLayerArrays(RecordReader& file, const FlowDimensions& model, int layer, int laycon,
                      bool transient, bool wetting, bool elevations) {
  const auto array = [&](const char* what) {
    return file.Array(Numbered(what, layer), model.rows, model.columns, R);
  };
  // Types 1 and 3 work out transmissivity from the saturated thickness, so they need conductivity
  // and a bottom where the others give transmissivity itself.
  const bool convertible = laycon == 1 || laycon == 3;
  const bool withTop = laycon == 2 || laycon == 3;
  if (transient && !array("the primary storage of layer")) return false;
  if (!array(convertible ? "the hydraulic conductivity of layer" : "the transmissivity of layer"))
    return false;
  if (elevations && convertible && !array("the bottom of layer")) return false;
  // Leakance couples a layer to the one below it, so the last layer has none.
  if (layer < model.layers && !array("the vertical leakance below layer")) return false;
  if (transient && withTop && !array("the secondary storage of layer")) return false;
  if (elevations && withTop && !array("the top of layer")) return false;
  if (wetting && convertible && !array("the wetting threshold of layer")) return false;
  return true;
}

// The dimensions come back only if the whole sequence could be read; a failure after the dimension
// record still gives nullopt, and the caller then has nothing to size other files with.
std::optional<FlowDimensions> CheckBasicFile(RecordReader& file) {
  if (!file.TextLine("the first title line") || !file.TextLine("the second title line"))
    return std::nullopt;
  const auto dims = file.Record("NLAY NROW NCOL NPER ITMUNI", {I, I, I, I, I});
  if (!dims) return std::nullopt;
  FlowDimensions model{Whole((*dims)[0]), Whole((*dims)[1]), Whole((*dims)[2]), Whole((*dims)[3])};
  // The options line is taken as text whatever it says; its words are not checked here.
  if (!file.TextLine("the options") || !file.Record("IAPART ISTRT", {I, I})) return std::nullopt;
  for (int k = 1; k <= model.layers; ++k)
    if (!file.Array(Numbered("the IBOUND of layer", k), model.rows, model.columns, I))
      return std::nullopt;
  if (!file.Record("HNOFLO", {R})) return std::nullopt;
  // The starting heads form a second pass over the layers, after every IBOUND array and HNOFLO,
  // and are not interleaved with the IBOUND arrays.
  for (int k = 1; k <= model.layers; ++k)
    if (!file.Array(Numbered("the starting heads of layer", k), model.rows, model.columns, R))
      return std::nullopt;
  for (int p = 1; p <= model.periods; ++p)
    if (!file.Record(Numbered("PERLEN NSTP TSMULT of period", p), {R, I, R})) return std::nullopt;
  ExpectEnd(file);
  return model;
}

void CheckBlockFlowFile(RecordReader& file, const FlowDimensions& model) {
  const auto first =
      file.Record("ISS IBCFCB HDRY IWDFLG WETFCT IWETIT IHDWET", {I, I, R, I, R, I, I});
  if (!first) return;
  // ISS is zero for a transient run, so the flag is turned round here. It decides whether storage
  // arrays are expected below.
  const bool transient = Whole((*first)[0]) == 0;
  const bool wetting = Whole((*first)[3]) != 0;
  const auto types = file.Record("the layer types",
                                 std::vector<Number>(static_cast<std::size_t>(model.layers), I));
  if (!types) return;
  std::vector<int> laycon;
  for (int k = 1; k <= model.layers; ++k) {
    const int type = Whole((*types)[static_cast<std::size_t>(k - 1)]);
    // The last digit is the layer type and the rest the averaging method: 23 means averaging 2 and
    // type 3. Values outside the scheme are noted but kept, so reading goes on with whatever
    // arrays `CheckLayerArrays` picks for them.
    laycon.push_back(type % 10);
    if (type < 0 || type % 10 > 3)
      file.Note("layer " + std::to_string(k) + " has type " + std::to_string(type) +
                ", not 10 x averaging + 0 to 3");
    // The model stops on an unconfined layer below its top layer.
    if (k > 1 && type % 10 == 1)
      file.Note("layer " + std::to_string(k) +
                " has type 1 (unconfined), which the model takes only in layer 1");
  }
  // The lengths differ: TRPY has one value per layer, DELR one per column and DELC one per row.
  if (!file.Vector("TRPY", model.layers, R) || !file.Vector("DELR", model.columns, R) ||
      !file.Vector("DELC", model.rows, R))
    return;
  // All arrays of one layer come before those of the next, so the first failure ends the file.
  for (int k = 1; k <= model.layers; ++k)
    if (!CheckLayerArrays(file, model, k, laycon[static_cast<std::size_t>(k - 1)], transient,
                          wetting, true))
      return;
  ExpectEnd(file);
}

// Takes the lines up to the end of the file without judging the words in them.
void CheckOutputControlFile(RecordReader& file, const FlowDimensions&) {
  while (!file.AtEnd()) file.Words("an instruction");
}

void CheckSorFile(RecordReader& file, const FlowDimensions&) {
  // The chain stops at the first record that fails, so `ExpectEnd` does not report leftovers that
  // come merely from an earlier misread. The other solver readers are built the same way.
  if (file.Record("MXITER", {I}) && file.Record("ACCL HCLOSE IPRSOR", {R, R, I})) ExpectEnd(file);
}

void CheckSipFile(RecordReader& file, const FlowDimensions&) {
  if (file.Record("MXITER NPARM", {I, I}) &&
      file.Record("ACCL HCLOSE IPCALC WSEED IPRSIP", {R, R, I, R, I}))
    ExpectEnd(file);
}

// Read in fixed columns of ten whatever the options say.
void CheckPcgFile(RecordReader& file, const FlowDimensions&) {
  // Each value occupies its own ten characters, so the position on the line counts and not the
  // spaces between values.
  if (file.FixedRecord("MXITER ITER1 NPCOND", 10, {I, I, I}) &&
      file.FixedRecord("HCLOSE RCLOSE RELAX NBPOL IPRPCG MUTPCG DAMP", 10, {R, R, R, I, I, I, R}))
    ExpectEnd(file);
}

void CheckDe4File(RecordReader& file, const FlowDimensions&) {
  if (file.Record("ITMX MXUP MXLOW MXBW", {I, I, I, I}) &&
      file.Record("IFREQ MUTD4 ACCL HCLOSE IPRD4", {I, I, R, R, I}))
    ExpectEnd(file);
}

void CheckWellFile(RecordReader& file, const FlowDimensions& model) {
  // One real after the cell: the pumping rate.
  CheckCellList(file, model, 1);
}
void CheckRiverFile(RecordReader& file, const FlowDimensions& model) {
  // Three reals after the cell: stage, conductance and river bottom.
  CheckCellList(file, model, 3);
}
void CheckDrainFile(RecordReader& file, const FlowDimensions& model) {
  // Two reals after the cell: drain elevation and conductance.
  CheckCellList(file, model, 2);
}
void CheckHeadBoundaryFile(RecordReader& file, const FlowDimensions& model) {
  // Two reals after the cell: boundary head and conductance.
  CheckCellList(file, model, 2);
}

void CheckRechargeFile(RecordReader& file, const FlowDimensions& model) {
  const auto first = file.Record("NRCHOP IRCHCB", {I, I});
  if (!first) return;
  // Only option 2 lets the file name the layer that takes the recharge, so only then do layer
  // arrays follow.
  const bool layerArray = Whole((*first)[0]) == 2;
  for (int p = 1; p <= model.periods; ++p) {
    // Both flags are read whatever the option, but the second matters only with `layerArray`. A
    // negative flag keeps the array of the period before, so none follows; zero or more means one
    // does.
    const auto flags = file.Record(Numbered("INRECH INIRCH of period", p), {I, I});
    if (!flags) return;
    if ((*flags)[0] >= 0 &&
        !file.Array(Numbered("the recharge of period", p), model.rows, model.columns, R))
      return;
    if (layerArray && (*flags)[1] >= 0 &&
        !file.Array(Numbered("the recharge layers of period", p), model.rows, model.columns, I))
      return;
  }
  ExpectEnd(file);
}

void CheckEvapotranspirationFile(RecordReader& file, const FlowDimensions& model) {
  const auto first = file.Record("NEVTOP IEVTCB", {I, I});
  if (!first) return;
  const bool layerArray = Whole((*first)[0]) == 2;
  for (int p = 1; p <= model.periods; ++p) {
    const auto flags =
        file.Record(Numbered("INSURF INEVTR INEXDP INIEVT of period", p), {I, I, I, I});
    if (!flags) return;
    // True both when the flag is negative and no array is due, and when the array was read. With
    // flags 0 -1 -1 0 and NEVTOP 1, only the surface is read, since the layer flag counts only
    // with NEVTOP 2.
    const auto array = [&](std::size_t flag, const char* what, Number kind) {
      return (*flags)[flag] < 0 || file.Array(Numbered(what, p), model.rows, model.columns, kind);
    };
    if (!array(0, "the surface of period", R) || !array(1, "the rate of period", R) ||
        !array(2, "the extinction depth of period", R))
      return;
    if (layerArray && !array(3, "the layers of period", I)) return;
  }
  ExpectEnd(file);
}

}  // namespace qev::model_check
