#include "testing/model_check/model_check.h"

#include <string_view>

#include "testing/model_check/flow_files.h"
#include "testing/model_check/transport_files.h"

namespace qev::model_check {
namespace {

using FlowReader = void (*)(RecordReader&, const FlowDimensions&);
using TransportReader = void (*)(RecordReader&);

// The flow name file's types and how each file is read; BAS is read first,
// since every other file takes its dimensions from it.
struct FlowKind {
  std::string_view type;
  FlowReader read;
};
constexpr FlowKind kFlowKinds[] = {
    {"BCF", CheckBlockFlowFile}, {"OC", CheckOutputControlFile},
    {"SOR", CheckSorFile},       {"SIP", CheckSipFile},
    {"PCG", CheckPcgFile},       {"DE4", CheckDe4File},
    {"WEL", CheckWellFile},      {"RIV", CheckRiverFile},
    {"DRN", CheckDrainFile},     {"GHB", CheckHeadBoundaryFile},
    {"RCH", CheckRechargeFile},  {"EVT", CheckEvapotranspirationFile},
};

// The transport name file's types; LIST, FLOW and the output files are not input.
struct TransportKind {
  std::string_view type;
  TransportReader read;
};
constexpr TransportKind kTransportKinds[] = {
    {"TRX", CheckTransportFile},
    {"SRC", CheckSourceFile},
    {"OBS", CheckObservationFile},
};

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct Entry {
  std::string type;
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
    if (words.size() != 3 || !IsNumberWord(words[1], Number::Integer)) {
      file.Note("\"" + std::string(*line) + "\" is not TYPE UNIT FILE");
      continue;
    }
    entries.push_back({std::string(words[0]), std::string(words[2])});
  }
  return entries;
}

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

void CheckFlowModel(const ModelFiles& files, const std::string& nameFile,
                    std::vector<Problem>& problems) {
  const std::vector<Entry> entries = ReadNameFile(nameFile, files.at(nameFile), problems);
  std::string name;
  const std::string* basic = Find(files, entries, "BAS", &name);
  if (basic == nullptr) return;  // nothing else can be placed without its dimensions
  RecordReader basicReader(name, *basic, problems);
  const std::optional<FlowDimensions> model = CheckBasicFile(basicReader);
  if (!model) return;
  for (const FlowKind& kind : kFlowKinds) {
    if (const std::string* text = Find(files, entries, kind.type, &name)) {
      RecordReader reader(name, *text, problems);
      kind.read(reader, *model);
    }
  }
}

void CheckTransportModel(const ModelFiles& files, const std::string& nameFile,
                         std::vector<Problem>& problems) {
  const std::vector<Entry> entries = ReadNameFile(nameFile, files.at(nameFile), problems);
  std::string name;
  for (const TransportKind& kind : kTransportKinds) {
    if (const std::string* text = Find(files, entries, kind.type, &name)) {
      RecordReader reader(name, *text, problems);
      kind.read(reader);
    }
  }
}

}  // namespace

std::vector<Problem> CheckModelFiles(const ModelFiles& files) {
  std::vector<Problem> problems;
  for (const auto& [name, text] : files) {
    if (EndsWith(name, ".nam")) CheckFlowModel(files, name, problems);
    if (EndsWith(name, ".tnm")) CheckTransportModel(files, name, problems);
  }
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
