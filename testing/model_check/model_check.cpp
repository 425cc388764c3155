/*
 * Checks a whole set of model files held in memory, starting from each flow name file. The name
 * file lists the other files by type; the grid comes from DIS or BAS, and then the readers in
 * `kFlowKinds` and the transport check run with it. Each reader appends to one shared list of
 * problems, which `Describe` turns into text. Transport name files that no flow name file mentions
 * are reported at the end.
 */
#include "testing/model_check/model_check.h"

#include <set>
#include <string_view>

#include "testing/model_check/flow_files.h"
#include "testing/model_check/later_release_files.h"
#include "testing/model_check/transport_files.h"

namespace qev::model_check {
namespace {

using FlowReader = void (*)(RecordReader&, const FlowDimensions&);

// The flow name file's types and how each file is read; BAS is read first,
// since every other file takes its dimensions from it.
struct FlowKind {
  // The type word as it stands in the name file; it must match exactly, case included.
  std::string_view type;
  FlowReader read;
};
// The files are checked in the order of this table, whatever the order in the name file, and a
// type the name file lacks is passed over. To add a file type, add a row with a reader of the same
// signature.
constexpr FlowKind kFlowKinds[] = {
    {"BCF", CheckBlockFlowFile}, {"OC", CheckOutputControlFile},
    {"SOR", CheckSorFile},       {"SIP", CheckSipFile},
    {"PCG", CheckPcgFile},       {"DE4", CheckDe4File},
    {"WEL", CheckWellFile},      {"RIV", CheckRiverFile},
    {"DRN", CheckDrainFile},     {"GHB", CheckHeadBoundaryFile},
    {"RCH", CheckRechargeFile},  {"EVT", CheckEvapotranspirationFile},
};

bool EndsWith(std::string_view text, std::string_view end) {
  // The length test comes first, since the subtraction would wrap round for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// One line of a name file. `file` is also the key under which the contents are looked up in
// `ModelFiles`.
struct Entry {
  std::string type;
  int unit = 0;
  std::string file;
};

// TYPE UNIT FILE lines.
std::vector<Entry> ReadNameFile(const std::string& name, const std::string& text,
                                std::vector<Problem>& problems) {
  RecordReader file(name, text, problems);
  std::vector<Entry> entries;
  while (!file.AtEnd()) {
    const std::optional<std::string_view> line = file.TextLine("an entry");
    const std::vector<std::string_view> words = SplitWords(*line);
    // A malformed line is noted and left out, and the lines after it still count. The number test
    // must pass before `IntegerWord` converts the unit.
    if (words.size() != 3 || !IsNumberWord(words[1], Number::Integer)) {
      file.Note("\"" + std::string(*line) + "\" is not TYPE UNIT FILE");
      continue;
    }
    entries.push_back({std::string(words[0]), IntegerWord(words[1]), std::string(words[2])});
  }
  return entries;
}

// Only the first entry of the type is considered. Null means either that there is no such entry or
// that its file is not in the set; `*name` is set only on success, so read it only then.
const std::string* Find(const ModelFiles& files, const std::vector<Entry>& entries,
                        std::string_view type, std::string* name) {
  for (const Entry& entry : entries) {
    if (entry.type != type) continue;
    const auto found = files.find(entry.file);
    if (found == files.end()) return nullptr;
    *name = entry.file;
    return &found->second;
  }
  return nullptr;
}

// The later release's discretization file, and the basic and flow files
// that read their grid from it; nullopt without one.
std::optional<FlowDimensions> LaterReleaseGrid(const ModelFiles& files,
                                               const std::vector<Entry>& entries,
                                               std::vector<Problem>& problems) {
  std::string name;
  const std::string* text = Find(files, entries, "DIS", &name);
  if (text == nullptr) return std::nullopt;
  RecordReader discretization(name, *text, problems);
  const std::optional<Discretization> grid = CheckDiscretizationFile(discretization);
  // Without a readable grid the BAS6 and BCF6 files are not opened, as their array sizes would be
  // unknown.
  if (!grid) return std::nullopt;
  if (const std::string* basic = Find(files, entries, "BAS6", &name)) {
    RecordReader reader(name, *basic, problems);
    CheckBasic6File(reader, grid->model);
  }
  if (const std::string* flow = Find(files, entries, "BCF6", &name)) {
    RecordReader reader(name, *flow, problems);
    CheckBlockFlow6File(reader, *grid);
  }
  return grid->model;
}

// The files the transport model reads sources from, and whether each must
// carry the concentration column or only allocate its budget.
struct SourceFile {
  std::string_view type;
  bool concentration;
};
// A drain only takes water out of the model, so it needs no source concentration, but its budget
// must be allocated like the others'.
constexpr SourceFile kSourceFiles[] = {{"WEL", true}, {"RIV", true}, {"GHB", true}, {"DRN", false}};

// With transport, the first record of each source file names its options.
void CheckSourceOptions(const ModelFiles& files, const std::vector<Entry>& entries,
                        std::vector<Problem>& problems) {
  for (const SourceFile& source : kSourceFiles) {
    std::string name;
    const std::string* text = Find(files, entries, source.type, &name);
    if (text == nullptr) continue;
    // `words` holds views into `first`, so `first` has to outlive it. Without a newline `find`
    // gives `npos` and the whole text is taken.
    const std::string first = text->substr(0, text->find('\n'));
    const std::vector<std::string_view> words = SplitWords(first);
    // True when `a` occurs and `b` is the very next word; an empty `b` asks for `a` alone.
    // AUXILIARY followed by some other name does not count as AUXILIARY CONCENTRATION.
    const auto has = [&](std::string_view a, std::string_view b) {
      for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == a && (b.empty() || (i + 1 < words.size() && words[i + 1] == b)))
          return true;
      return false;
    };
    if (!has("CBCALLOCATE", ""))
      problems.push_back({name, 1, "no CBCALLOCATE, which the transport run needs"});
    if (source.concentration && !has("AUXILIARY", "CONCENTRATION") && !has("AUX", "CONCENTRATION"))
      problems.push_back({name, 1,
                          "no AUXILIARY CONCENTRATION: the transport model finds no source "
                          "concentrations"});
  }
}

// The flow model's name file and its files; with a CONC line (a GWT line
// in the later release) the transport model it runs too.
void CheckFlowModel(const ModelFiles& files, const std::string& nameFile,
                    std::set<std::string>& transportNames, std::vector<Problem>& problems) {
  const std::vector<Entry> entries = ReadNameFile(nameFile, files.at(nameFile), problems);
  // The names are collected before anything can return early, so a broken basic file does not also
  // bring a report that the transport model never runs.
  for (const Entry& entry : entries)
    if (entry.type == "CONC" || entry.type == "GWT") transportNames.insert(entry.file);
  std::optional<FlowDimensions> model = LaterReleaseGrid(files, entries, problems);
  std::string name;
  // When there is a BAS file, its result replaces the grid from DIS, even if it is nullopt.
  if (const std::string* basic = Find(files, entries, "BAS", &name)) {
    RecordReader basicReader(name, *basic, problems);
    model = CheckBasicFile(basicReader);
  }
  if (!model) return;  // nothing else can be placed without its dimensions
  for (const FlowKind& kind : kFlowKinds) {
    if (const std::string* text = Find(files, entries, kind.type, &name)) {
      RecordReader reader(name, *text, problems);
      kind.read(reader, *model);
    }
  }
  TransportRun run;
  run.flow = *model;
  // All entries are gone through before any transport model is checked, because a CONC line may
  // stand above the RCH line or the units it depends on.
  for (const Entry& entry : entries) {
    run.flowUnits.push_back(entry.unit);
    run.recharge = run.recharge || entry.type == "RCH";
  }
  for (const Entry& entry : entries) {
    if (entry.type != "CONC" && entry.type != "GWT") continue;
    // Set anew for each transport entry, as one name file could list both kinds: true for CONC,
    // false for GWT.
    run.thicknessArrays = entry.type == "CONC";
    CheckSourceOptions(files, entries, problems);
    CheckTransportModel(files, entry.file, run, problems);
  }
}

}  // namespace

std::vector<Problem> CheckModelFiles(const ModelFiles& files) {
  std::vector<Problem> problems;
  std::set<std::string> transportNames;  // named by a flow name file
  // All flow name files are handled before the second loop, which needs the complete set of
  // transport names.
  for (const auto& [name, text] : files)
    if (EndsWith(name, ".nam")) CheckFlowModel(files, name, transportNames, problems);
  for (const auto& [name, text] : files)
    if ((EndsWith(name, ".tnm") || EndsWith(name, ".gwt")) && transportNames.count(name) == 0)
      problems.push_back(
          {name, 0,
           "no flow name file names it in a CONC or GWT line, so the transport model never runs"});
  return problems;
}

std::string Describe(const std::vector<Problem>& problems) {
  std::string text;
  for (const Problem& problem : problems) {
    text += problem.file;
    if (problem.line > 0) text += " line " + std::to_string(problem.line);
    text += ": " + problem.what + "\n";
  }
  return text;
}

}  // namespace qev::model_check
