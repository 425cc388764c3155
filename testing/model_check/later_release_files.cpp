/*
 * Checks the later release's discretization, basic and block-centred flow files.
 * `CheckDiscretizationFile` must run first: its `Discretization` gives the other two the grid size
 * and tells the flow reader whether storage arrays are due. The flow reader shares
 * `CheckLayerArrays` with the older format but asks for no elevations, which this release keeps in
 * the discretization file.
 */
#include "testing/model_check/later_release_files.h"

#include <algorithm>
#include <string>
#include <vector>

namespace qev::model_check {
namespace {

constexpr Number I = Number::Integer;
constexpr Number R = Number::Real;

// Reads one array per layer and stops at the first that fails, so callers can chain it with the
// records around it.
bool LayerArrays(RecordReader& file, const FlowDimensions& model, const char* what, Number kind) {
  for (int k = 1; k <= model.layers; ++k)
    if (!file.Array(Numbered(what, k), model.rows, model.columns, kind)) return false;
  return true;
}

}  // namespace

std::optional<Discretization> CheckDiscretizationFile(RecordReader& file) {
  const auto dims = file.Record("NLAY NROW NCOL NPER ITMUNI LENUNI", {I, I, I, I, I, I});
  if (!dims) return std::nullopt;
  Discretization grid;
  grid.model = {Whole((*dims)[0]), Whole((*dims)[1]), Whole((*dims)[2]), Whole((*dims)[3])};
  const FlowDimensions& model = grid.model;
  // The `max` keeps a negative layer count from turning into a huge vector size.
  const auto beds = file.Record(
      "LAYCBD", std::vector<Number>(static_cast<std::size_t>(std::max(model.layers, 0)), I));
  if (!beds) return std::nullopt;
  int confiningBeds = 0;
  // A nonzero entry means one confining bed under that layer, and each bed has a bottom array of
  // its own. Three layers with LAYCBD 0 1 0 therefore need 3 + 1 = 4 bottom arrays.
  for (const double bed : *beds) confiningBeds += bed != 0 ? 1 : 0;
  if (!file.Vector("DELR", model.columns, R) || !file.Vector("DELC", model.rows, R) ||
      !file.Array("the top of layer 1", model.rows, model.columns, R))
    return std::nullopt;
  for (int k = 1; k <= model.layers + confiningBeds; ++k)
    if (!file.Array(Numbered("the bottom of layer or bed", k), model.rows, model.columns, R))
      return std::nullopt;
  for (int p = 1; p <= model.periods; ++p) {
    const std::string what = Numbered("PERLEN NSTP TSMULT SS|TR of period", p);
    const auto words = file.Words(what);
    if (!words) return std::nullopt;
    // The count is tested first so that the four words can be indexed. Words after the fourth are
    // let through.
    if (words->size() < 4 || !IsNumberWord((*words)[0], R) || !IsNumberWord((*words)[1], I) ||
        !IsNumberWord((*words)[2], R) || ((*words)[3] != "SS" && (*words)[3] != "TR")) {
      file.Note(what + ": not a length, a step count, a multiplier and SS or TR");
      return std::nullopt;
    }
    // One TR period is enough: SS, TR, SS makes the whole run transient, and the flow file then
    // holds storage arrays.
    grid.transient = grid.transient || (*words)[3] == "TR";
  }
  ExpectEnd(file);
  return grid;
}

void CheckBasic6File(RecordReader& file, const FlowDimensions& model) {
  const auto options = file.Words("the options");
  if (!options) return;
  bool free = false;
  // FREE may stand anywhere among the options. Its absence is noted, but the arrays are still read
  // as free format, so that further problems come out in the same run.
  for (const auto word : *options) free = free || word == "FREE";
  // Without FREE the arrays would be read in fixed columns.
  if (!free) file.Note("the options lack FREE, which every free-format record here needs");
  if (!LayerArrays(file, model, "the IBOUND of layer", I) || !file.Record("HNOFLO", {R}) ||
      !LayerArrays(file, model, "the starting heads of layer", R))
    return;
  ExpectEnd(file);
}

void CheckBlockFlow6File(RecordReader& file, const Discretization& grid) {
  const FlowDimensions& model = grid.model;
  const auto first = file.Record("IBCFCB HDRY IWDFLG WETFCT IWETIT IHDWET", {I, R, I, R, I, I});
  if (!first) return;
  // The record has no ISS in front, so IWDFLG is at index 2 here and not at 3 as in the older
  // file.
  const bool wetting = Whole((*first)[2]) != 0;
  const auto types = file.Record("the layer types",
                                 std::vector<Number>(static_cast<std::size_t>(model.layers), I));
  if (!types || !file.Vector("TRPY", model.layers, R)) return;
  // Only the last digit of the type picks the arrays: 13 is read as 3. The final `false` leaves
  // out bottom and top.
  for (int k = 1; k <= model.layers; ++k)
    if (!CheckLayerArrays(file, model, k, Whole((*types)[static_cast<std::size_t>(k - 1)]) % 10,
                          grid.transient, wetting, false))
      return;
  ExpectEnd(file);
}

}  // namespace qev::model_check
