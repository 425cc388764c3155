/*
 * Checks a transport model from its name file down: the name file gives the entries, the main file
 * among them gives the subgrid, and the recharge-concentration and observation files are then read
 * against that subgrid. Each file gets its own reader, and all of them add to one list of
 * problems. A fault that leaves the position of the next record known is noted and reading goes
 * on; one that does not ends the reading of that file. The order of the reads is the file layout
 * itself, so moving one shifts every record after it.
 */
#include "testing/model_check/transport_files.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>

namespace qev::model_check {
namespace {

constexpr Number I = Number::Integer;
constexpr Number R = Number::Real;

// The part of the flow grid the transport model works on, in model layers.
struct Subgrid {
  // Limits are 1-based flow-grid numbers with both ends included, so rows 2 to 3 are two rows and
  // equal limits are one.
  int layer1 = 0, layer2 = 0, row1 = 0, row2 = 0, column1 = 0, column2 = 0;
  int layers() const { return layer2 - layer1 + 1; }
  int rows() const { return row2 - row1 + 1; }
  int columns() const { return column2 - column1 + 1; }
  bool Holds(int layer, int row, int column) const {
    return layer >= layer1 && layer <= layer2 && row >= row1 && row <= row2 && column >= column1 &&
           column <= column2;
  }
};

struct NameEntry {
  std::string type;
  int unit = 0;
  std::string file;
};

// The file types the transport model knows; any other stops it.
constexpr std::string_view kTransportTypes[] = {"CLST", "MOC",  "MOCIMP", "CRCH", "OBS",  "DATA",
                                                "CNCA", "CNCB", "VELA",   "VELB", "PRTA", "PRTB"};
constexpr int kFirstReservedUnit = 97, kLastReservedUnit = 99;

// TYPE UNIT FILE lines, blank and "#" lines skipped.
std::vector<NameEntry> ReadTransportNames(RecordReader& file, const TransportRun& run) {
  std::vector<NameEntry> entries;
  // Starting from the flow model's units makes a clash between the two name files show up just
  // like one within this file.
  std::set<int> units(run.flowUnits.begin(), run.flowUnits.end());
  while (!file.AtEnd()) {
    const std::string_view line = *file.TextLine("an entry");
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || words[0].front() == '#') continue;
    // A malformed line is left out of the entries, so the test for the first entry below applies
    // to the first well-formed line.
    if (words.size() != 3 || !IsNumberWord(words[1], Number::Integer)) {
      file.Note("\"" + std::string(line) + "\" is not TYPE UNIT FILE");
      continue;
    }
    NameEntry entry{std::string(words[0]), IntegerWord(words[1]), std::string(words[2])};
    if (std::find(std::begin(kTransportTypes), std::end(kTransportTypes), entry.type) ==
        std::end(kTransportTypes))
      file.Note("the transport model has no file type " + entry.type);
    if (entries.empty() && entry.type != "CLST")
      file.Note("the first entry is " + entry.type +
                "; the transport model wants its listing, CLST");
    if (entry.unit >= kFirstReservedUnit && entry.unit <= kLastReservedUnit)
      file.Note("unit " + std::to_string(entry.unit) +
                " is one the transport model keeps for itself");
    if (!units.insert(entry.unit).second)
      file.Note("unit " + std::to_string(entry.unit) +
                " is opened twice (flow and transport run as one program)");
    // Entries are kept even when a problem was noted for them, so the files they name can still be
    // checked.
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::size_t CountOf(const std::vector<NameEntry>& entries, std::string_view type) {
  return static_cast<std::size_t>(std::count_if(
      entries.begin(), entries.end(), [&](const NameEntry& e) { return e.type == type; }));
}

// Gives the first entry of that type or null. The pointer is into the vector and holds only while
// the vector is unchanged.
const NameEntry* FindEntry(const std::vector<NameEntry>& entries, std::string_view type) {
  for (const NameEntry& entry : entries)
    if (entry.type == type) return &entry;
  return nullptr;
}

// Record 3: the subgrid, which must lie within the flow grid.
std::optional<Subgrid> ReadSubgrid(RecordReader& file, const FlowDimensions& flow) {
  const auto v = file.Record("ISLAY1 ISLAY2 ISROW1 ISROW2 ISCOL1 ISCOL2", {I, I, I, I, I, I});
  if (!v) return std::nullopt;
  const Subgrid s{Whole((*v)[0]), Whole((*v)[1]), Whole((*v)[2]),
                  Whole((*v)[3]), Whole((*v)[4]), Whole((*v)[5])};
  const auto within = [](int first, int last, int count) {
    return first >= 1 && first <= last && last <= count;
  };
  // In a grid of 3 layers of 3 x 4, "2 2 2 3 2 3" passes; a first layer of 2 with a last of 1 is
  // empty, and a last row of 4 leaves the grid. No subgrid is returned then, because the array
  // sizes that follow depend on it.
  if (!within(s.layer1, s.layer2, flow.layers) || !within(s.row1, s.row2, flow.rows) ||
      !within(s.column1, s.column2, flow.columns)) {
    file.Note("the subgrid (layers " + std::to_string(s.layer1) + "-" + std::to_string(s.layer2) +
              ", rows " + std::to_string(s.row1) + "-" + std::to_string(s.row2) + ", columns " +
              std::to_string(s.column1) + "-" + std::to_string(s.column2) +
              ") is empty or leaves the flow grid of " + std::to_string(flow.layers) +
              " layers of " + std::to_string(flow.rows) + " x " + std::to_string(flow.columns));
    return std::nullopt;
  }
  return s;
}

// The particle counts per cell the model can place without custom positions.
bool AllowedParticleCount(int count) {
  constexpr int kAllowed[] = {1, 2, 3, 4, 8, 9, 16, 27};
  return std::find(std::begin(kAllowed), std::end(kAllowed), count) != std::end(kAllowed);
}

// Layers are numbered as in the flow grid, so the first array of a subgrid starting at layer 2 is
// reported as layer 2. Stops at the first array that fails, since the start of the next one is
// then unknown.
bool LayerArrays(RecordReader& file, const Subgrid& s, const char* what, Number kind) {
  for (int k = s.layer1; k <= s.layer2; ++k)
    if (!file.Array(Numbered(what, k), s.rows(), s.columns(), kind)) return false;
  return true;
}

// Records 4 to 7a: dispersion, particles, interpolation, the implicit
// solution. False (noted) when a later record could not be placed.
bool CheckSolutionRecords(RecordReader& file, bool implicit, bool* noDispersion) {
  const auto dispersion = file.Record("NODISP DECAY DIFFUS", {I, R, R});
  if (!dispersion) return false;
  *noDispersion = Whole((*dispersion)[0]) == 1;
  if (*noDispersion && implicit)
    file.Note("NODISP 1 (no dispersion) with the implicit solution stops the model");
  const auto particles = file.Record("NPMAX NPTPND", {I, I});
  if (!particles) return false;
  const int count = Whole((*particles)[1]);
  // The sign only says whether custom positions follow, so the size alone is tested: -2 passes as
  // 2, while -5 is noted and its five positions are still read.
  if (!AllowedParticleCount(std::abs(count)))
    file.Note("NPTPND " + std::to_string(count) + ": the model takes 1, 2, 3, 4, 8, 9, 16 or 27");
  // A negative count is followed by one record per particle; a positive one has none, and the loop
  // does not run.
  for (int j = 1; count < 0 && j <= -count; ++j) {
    const auto position = file.Record(Numbered("PNEWL PNEWR PNEWC of position", j), {R, R, R});
    if (!position) return false;
    // Offsets run from -0.5 to 0.5 with both ends allowed, so 0.5 passes and 0.6 is noted. The
    // record itself was readable, so reading goes on.
    for (const double v : *position)
      if (std::fabs(v) > 0.5)
        file.Note(Numbered("position", j) + " leaves its cell: " + std::to_string(v));
  }
  const auto interpolation = file.Record("CELDIS FZERO INTRPL", {R, R, I});
  if (!interpolation) return false;
  const int intrpl = Whole((*interpolation)[2]);
  if (intrpl != 1 && intrpl != 2)
    file.Note("INTRPL " + std::to_string(intrpl) + ": 1 (linear) or 2 (bilinear)");
  // Only the implicit main file has this record. If an explicit file is read as implicit, the
  // seven-value print record is taken here, its extra words ignored, and the fault appears one
  // record later, at the print record's own read.
  if (implicit && !file.Record("FDTMTH NCXIT IDIREC EPSSLV MAXIT", {R, I, I, R, I})) return false;
  return file.Record("NPNTCL ICONFM NPNTVL IVELFM NPNTDL IDSPFM NPNTPL", {I, I, I, I, I, I, I}) &&
         file.Record("CNOFLO", {R});
}

// The main file, MOC or MOCIMP; its subgrid, when it could be read.
std::optional<Subgrid> CheckMainFile(RecordReader& file, const TransportRun& run, bool implicit) {
  if (!file.TextLine("the first title line") || !file.TextLine("the second title line"))
    return std::nullopt;
  // From here on a fault returns the subgrid read so far, not an empty result, so the caller can
  // still check the files that depend on it.
  const std::optional<Subgrid> subgrid = ReadSubgrid(file, run.flow);
  if (!subgrid) return std::nullopt;
  const Subgrid& s = *subgrid;
  bool noDispersion = false;
  if (!CheckSolutionRecords(file, implicit, &noDispersion) ||
      !LayerArrays(file, s, "the initial concentration of layer", R))
    return subgrid;
  // One boundary value per subgrid layer is needed when the subgrid is smaller than the grid in
  // plan, plus one if there are layers above and one if there are layers below. Layer 2 of 3 over
  // part of the rows gives 1 + 1 + 1 = 3; a subgrid covering the whole grid gives 0 and has no
  // record.
  const bool partial = s.rows() < run.flow.rows || s.columns() < run.flow.columns;
  const int boundaries =
      (partial ? s.layers() : 0) + (s.layer1 > 1 ? 1 : 0) + (s.layer2 < run.flow.layers ? 1 : 0);
  // A vector reads on across lines, so a missing value shows up later: with "1 2" for three
  // values, the NZONES line is taken as the third and the next array's control record fails as
  // NZONES.
  if (boundaries > 0 && !file.Vector("CINFL", boundaries, R)) return subgrid;
  const auto zones = file.Record("NZONES", {I});
  if (!zones) return subgrid;
  for (int z = 1; z <= Whole((*zones)[0]); ++z)
    if (!file.Record(Numbered("IZONE ZONCON of zone", z), {I, R})) return subgrid;
  if (!LayerArrays(file, s, "the particle regeneration of layer", I)) return subgrid;
  // Without dispersion these three vectors are absent from the file, so reading them would take
  // the records that follow.
  if (!noDispersion) {
    for (const char* what : {"ALONG", "ATRANH", "ATRANV"})
      if (!file.Vector(what, s.layers(), R)) return subgrid;
  }
  if (!file.Vector("RF", s.layers(), R)) return subgrid;
  if (run.thicknessArrays && !LayerArrays(file, s, "the thickness of layer", R)) return subgrid;
  // The end is tested only after the last array was read whole; after a fault the unread lines
  // would be reported as surplus too.
  if (LayerArrays(file, s, "the porosity of layer", R)) ExpectEnd(file);
  return subgrid;
}

void CheckRechargeConcentrations(RecordReader& file, const TransportRun& run, const Subgrid& s) {
  for (int p = 1; p <= run.flow.periods; ++p) {
    const auto read = file.Record(Numbered("INCRCH of period", p), {I});
    if (!read) return;
    // A negative value means no array follows for this period; zero or more means one does, sized
    // by the subgrid. In period 1 there is nothing earlier to reuse.
    if ((*read)[0] < 0) {
      if (p == 1) file.Note("INCRCH of period 1 reuses concentrations that were never read");
      continue;
    }
    if (!file.Array(Numbered("the recharge concentrations of period", p), s.rows(), s.columns(), R))
      return;
  }
  ExpectEnd(file);
}

void CheckObservations(RecordReader& file, const Subgrid& s, const std::vector<NameEntry>& names) {
  const auto first = file.Record("NUMOBS IOBSFL", {I, I});
  if (!first) return;
  // With a positive second value only the first point carries a unit. For "2 1" that means four
  // values for point 1 and three for point 2; for "2 0" both need four.
  const bool eachItsUnit = (*first)[1] <= 0;
  for (int j = 1; j <= Whole((*first)[0]); ++j) {
    const bool withUnit = j == 1 || eachItsUnit;
    const auto point = file.Record(Numbered(withUnit ? "K I J UNIT of point" : "K I J of point", j),
                                   withUnit ? std::vector{I, I, I, I} : std::vector{I, I, I});
    if (!point) return;
    const int layer = Whole((*point)[0]), row = Whole((*point)[1]), column = Whole((*point)[2]);
    if (!s.Holds(layer, row, column))
      file.Note(Numbered("point", j) + " (" + std::to_string(layer) + ", " + std::to_string(row) +
                ", " + std::to_string(column) + ") lies outside the subgrid");
    if (!withUnit) continue;
    const int unit = Whole((*point)[3]);
    const bool listed = std::any_of(names.begin(), names.end(), [&](const NameEntry& e) {
      return e.type == "DATA" && e.unit == unit;
    });
    if (!listed)
      file.Note(Numbered("point", j) + " writes to unit " + std::to_string(unit) +
                ", which the transport name file does not open as DATA");
  }
  ExpectEnd(file);
}

}  // namespace

void CheckTransportModel(const ModelFiles& files, const std::string& nameFile,
                         const TransportRun& run, std::vector<Problem>& problems) {
  const auto text = files.find(nameFile);
  // Files that are listed but not exported are passed over silently, here and for the main file
  // below. Without the main file there is no subgrid, so nothing that depends on it is checked.
  if (text == files.end()) return;
  RecordReader names(nameFile, text->second, problems);
  const std::vector<NameEntry> entries = ReadTransportNames(names, run);
  const std::size_t mains = CountOf(entries, "MOC") + CountOf(entries, "MOCIMP");
  // The whole name file has been read by now, so these problems are reported at its last line.
  // With two main files the check goes on with MOC, or with the first MOCIMP if there is none.
  if (mains != 1)
    names.Note(std::to_string(mains) + " main files (MOC or MOCIMP) where the model reads one");
  if (run.recharge && CountOf(entries, "CRCH") == 0)
    names.Note("no CRCH file, which the model needs when the flow model has recharge");
  const NameEntry* main = FindEntry(entries, "MOC");
  if (main == nullptr) main = FindEntry(entries, "MOCIMP");
  if (main == nullptr) return;
  const auto mainText = files.find(main->file);
  if (mainText == files.end()) return;
  RecordReader mainFile(main->file, mainText->second, problems);
  const std::optional<Subgrid> subgrid = CheckMainFile(mainFile, run, main->type == "MOCIMP");
  if (!subgrid) return;  // the other files are read on the subgrid
  // Only recharge-concentration and observation entries are read here; for other types the reader
  // is built but no record is taken.
  for (const NameEntry& entry : entries) {
    const auto found = files.find(entry.file);
    if (found == files.end()) continue;
    RecordReader file(entry.file, found->second, problems);
    if (entry.type == "CRCH") CheckRechargeConcentrations(file, run, *subgrid);
    if (entry.type == "OBS") CheckObservations(file, *subgrid, entries);
  }
}

}  // namespace qev::model_check
