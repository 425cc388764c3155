/*
 * Writes meshes, value sets and charts of layers as sections of counted lines, and reads them back
 * strictly. Writing goes straight from a model, or from a list of sections, through one section
 * writer. Reading splits the text into lines and moves a cursor over them: each part consumes its
 * header and then the lines it announced, and the first error ends the reading. Restoring is a
 * separate step that finds each layer by name and hands its contents to the model. Counts are
 * checked against the lines left before storage is sized, and the loops over counted lines rely on
 * that.
 */
#include "host/model/layer_contents.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <set>

#include "host/model/chart_parser.h"
#include "host/model/layer_model.h"
#include "host/model/saved_numbers.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// The keys end in a blank, so the count or name starts directly after them. kEnd has none because
// its line is compared as a whole.
constexpr std::string_view kContents = "contents ";
constexpr std::string_view kNodes = "nodes ";
constexpr std::string_view kTriangles = "triangles ";
constexpr std::string_view kSet = "set ";
constexpr std::string_view kCharts = "charts ";
constexpr std::string_view kEnd = "end";

void AppendCount(std::string& out, std::string_view key, std::size_t count) {
  out.append(key);
  out += std::to_string(count);
}

void WriteSection(std::string& out, const LayerContents& section) {
  const MeshData& mesh = section.mesh;
  out.append(kContents);
  out += section.layer + '\n';
  // Nodes and triangles are written together even if one count is 0, because the reader requires
  // the triangles header once it has seen a nodes header.
  if (!mesh.x.empty() || !mesh.first.empty()) {
    AppendCount(out, kNodes, mesh.x.size());
    out += '\n';
    for (std::size_t i = 0; i < mesh.x.size(); ++i) {
      AppendReal(out, mesh.x[i]);
      out += ' ';
      AppendReal(out, mesh.y[i]);
      out += '\n';
    }
    AppendCount(out, kTriangles, mesh.first.size());
    out += '\n';
    for (std::size_t t = 0; t < mesh.first.size(); ++t) {
      out += std::to_string(mesh.first[t]) + ' ' + std::to_string(mesh.second[t]) + ' ' +
             std::to_string(mesh.third[t]) + '\n';
    }
  }
  for (const ValueSet& set : mesh.sets) {
    // The count stands before the name, so the name can run to the end of the line and hold
    // blanks.
    AppendCount(out, kSet, set.values.size());
    out += ' ' + set.name + '\n';
    for (double value : set.values) {
      AppendReal(out, value);
      out += '\n';
    }
  }
  if (!section.charts.empty()) {
    std::string text = ChartText(section.charts);
    // The line end added below replaces this one. Keeping both would put an extra empty line
    // between the charts and "end".
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // Counted with the same splitter the reader uses, so that both sides agree on what a line is.
    AppendCount(out, kCharts, SplitLines(text).size());
    out += '\n' + text + '\n';
  }
  out.append(kEnd);
  out += '\n';
}

// Reads the saved form line by line; blank lines count, as chart texts hold them.
class Reader {
 public:
  // The lines are views into `text`, which must therefore outlive the reader.
  explicit Reader(std::string_view text) : lines_(SplitLines(text)) {}

  Parsed<std::vector<LayerContents>> Read();

 private:
  // Returns null at the end and otherwise moves on by one; Peek looks at the same line without
  // moving.
  const TextLine* Next() { return next_ < lines_.size() ? &lines_[next_++] : nullptr; }
  const TextLine* Peek() const { return next_ < lines_.size() ? &lines_[next_] : nullptr; }
  int Last() const { return lines_.empty() ? 0 : lines_.back().number; }
  // False at the end of the text. A line shorter than the key is no problem, since substr cuts the
  // length to what is there.
  bool Starts(std::string_view key) const {
    const TextLine* line = Peek();
    return line != nullptr && line->text.substr(0, key.size()) == key;
  }

  // "<key><count>" and, for sets, what follows the count.
  std::optional<TextError> Count(std::string_view key, std::size_t& count, std::string_view* rest);
  std::optional<TextError> Section(LayerContents& section);
  std::optional<TextError> Mesh(MeshData& mesh);
  std::optional<TextError> Set(MeshData& mesh);
  std::optional<TextError> Charts(std::vector<Chart>& charts);

  std::vector<TextLine> lines_;
  // Index of the next unread line. It stays at or below lines_.size(), because Next stops there
  // and Charts skips only a number of lines that Count has checked.
  std::size_t next_ = 0;
};

std::optional<std::size_t> ParseCount(std::string_view text) {
  std::size_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The digits must fill the whole text: "3x" leaves a rest, "-3" is no unsigned number, and a
  // number too large for size_t sets ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The caller must have seen the key with Starts, so Next can't return null here. For "set 3 Head"
// the text after the key is "3 Head", the blank is at 1, the count becomes 3 and `rest` becomes
// "Head". Without `rest`, everything after the key must be the number.
std::optional<TextError> Reader::Count(std::string_view key, std::size_t& count,
                                       std::string_view* rest) {
  const TextLine* line = Next();
  std::string_view text = line->text.substr(key.size());
  std::size_t blank = rest != nullptr ? text.find(' ') : std::string_view::npos;
  std::optional<std::size_t> parsed = ParseCount(text.substr(0, blank));
  const std::string what =
      qev::QuotedPlain(std::string(key) + (rest != nullptr ? "<count> <name>" : "<count>"));
  if (!parsed || (rest != nullptr && blank == std::string_view::npos)) {
    return ExpectedAt(*line, what);
  }
  // Each counted item takes a line, so a count beyond the lines left is damage.
  if (*parsed > lines_.size() - next_) {
    return ErrorAt(line->number, "expected " + std::to_string(*parsed) +
                                     " lines after it, but the text has only " +
                                     std::to_string(lines_.size() - next_));
  }
  count = *parsed;
  if (rest != nullptr) *rest = text.substr(blank + 1);
  return std::nullopt;
}

std::optional<TextError> Reader::Mesh(MeshData& mesh) {
  std::size_t nodes = 0;
  if (auto error = Count(kNodes, nodes, nullptr)) return error;
  mesh.x.resize(nodes);
  mesh.y.resize(nodes);
  for (std::size_t i = 0; i < nodes; ++i) {
    const TextLine* line = Next();
    double xy[2];
    if (!ParseReals(line->text, xy, 2)) return ExpectedAt(*line, "a node line \"<x> <y>\"");
    mesh.x[i] = xy[0];
    mesh.y[i] = xy[1];
  }
  // Required even after "nodes 0". The two errors keep a text that ended apart from one that goes
  // on with another line.
  if (!Starts(kTriangles)) {
    return Peek() == nullptr ? ExpectedAtEnd(Last(), "\"triangles <count>\"")
                             : ExpectedAt(*Peek(), "\"triangles <count>\"");
  }
  std::size_t triangles = 0;
  if (auto error = Count(kTriangles, triangles, nullptr)) return error;
  std::vector<int32_t>* corners[] = {&mesh.first, &mesh.second, &mesh.third};
  for (auto* corner : corners) corner->resize(triangles);
  for (std::size_t t = 0; t < triangles; ++t) {
    const TextLine* line = Next();
    std::string_view rest = line->text;
    for (int c = 0; c < 3; ++c) {
      if (c > 0) {
        // Exactly one blank separates the indices. With two, the second stays in front of the
        // number, and from_chars does not skip blanks, so the line is refused.
        if (rest.empty() || rest.front() != ' ') return ExpectedAt(*line, "three node indices");
        rest.remove_prefix(1);
      }
      int32_t index = -1;
      auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
      if (ec != std::errc()) return ExpectedAt(*line, "three node indices");
      // The sign is tested first, because a negative index cast to size_t would become a huge
      // number. With 3 nodes, the indices 0 to 2 pass.
      if (index < 0 || static_cast<std::size_t>(index) >= nodes) {
        return ExpectedAt(*line, "node indices below " + std::to_string(nodes));
      }
      (*corners[c])[t] = index;
      rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    }
    // Refuses whatever is left after the third index, such as a fourth number.
    if (!rest.empty()) return ExpectedAt(*line, "three node indices");
  }
  return std::nullopt;
}

std::optional<TextError> Reader::Set(MeshData& mesh) {
  // Taken before Count moves the cursor, so later errors can still name the header's line.
  int at = Peek()->number;
  std::size_t count = 0;
  std::string_view name;
  if (auto error = Count(kSet, count, &name)) return error;
  if (Trim(name).empty()) return ErrorAt(at, "expected a value set name");
  // The model never holds a name with a line end; a file that gives one is damaged.
  if (name.find('\r') != std::string_view::npos)
    return ErrorAt(at, "a value set name must not hold a line end");
  // Sets follow the nodes, so the node count is final here. In a section without nodes only a set
  // of 0 values fits.
  if (count != mesh.x.size()) {
    return ErrorAt(at, "expected " + std::to_string(mesh.x.size()) + " values, one per node");
  }
  for (const ValueSet& set : mesh.sets) {
    if (set.name == name)
      return ErrorAt(at, "value set " + qev::QuotedPlain(set.name) + " appears twice");
  }
  // Filled on the side and moved into the mesh only when its last value has been read, so a bad
  // value adds no partial set.
  ValueSet set{std::string(name), std::vector<double>(count)};
  for (double& value : set.values) {
    const TextLine* line = Next();
    if (!ParseReals(line->text, &value, 1)) return ExpectedAt(*line, "a value");
  }
  mesh.sets.push_back(std::move(set));
  return std::nullopt;
}

std::optional<TextError> Reader::Charts(std::vector<Chart>& charts) {
  int at = Peek()->number;
  std::size_t count = 0;
  if (auto error = Count(kCharts, count, nullptr)) return error;
  // Without this return, the first line taken below might not exist and the last one would be the
  // header.
  if (count == 0) return std::nullopt;
  const TextLine& first = lines_[next_];
  const TextLine& last = lines_[next_ + count - 1];
  next_ += count;
  // The lines are views into one continuous text, so the span from the start of the first to the
  // end of the last is the chart text with its line ends, without a copy.
  std::string_view text(
      first.text.data(),
      static_cast<std::size_t>(last.text.data() + last.text.size() - first.text.data()));
  Parsed<std::vector<Chart>> parsed = ParseChartText(text);
  if (!parsed.ok()) {
    TextError error = *parsed.error;
    error.line += at;
    return error;
  }
  charts = std::move(parsed.value);
  return std::nullopt;
}

// Read calls this only when a line is left, so the header is not null. The order is fixed by the
// sequence of checks: a part out of place isn't picked up by its check and fails at the latest
// where "end" is expected.
std::optional<TextError> Reader::Section(LayerContents& section) {
  const TextLine* header = Next();
  if (header->text.substr(0, kContents.size()) != kContents) {
    return ExpectedAt(*header, "\"contents <layer name>\"");
  }
  section.layer.assign(header->text.substr(kContents.size()));
  if (Trim(section.layer).empty()) return ExpectedAt(*header, "a layer name after \"contents\"");
  if (section.layer.find('\r') != std::string::npos)
    return ErrorAt(header->number, "a layer name must not hold a line end");
  if (Starts(kNodes)) {
    if (auto error = Mesh(section.mesh)) return error;
  }
  while (Starts(kSet)) {
    if (auto error = Set(section.mesh)) return error;
  }
  if (Starts(kCharts)) {
    if (auto error = Charts(section.charts)) return error;
  }
  const TextLine* end = Next();
  if (end == nullptr) return ExpectedAtEnd(Last(), "\"end\"");
  if (end->text != kEnd) return ExpectedAt(*end, "\"set\", \"charts\" or \"end\"");
  return std::nullopt;
}

Parsed<std::vector<LayerContents>> Reader::Read() {
  Parsed<std::vector<LayerContents>> result;
  std::set<std::string, std::less<>> names;
  while (Peek() != nullptr) {
    // Blank lines are skipped between sections only; inside one, a blank line where a header or
    // "end" is due is an error.
    if (IsBlank(Peek()->text)) {
      ++next_;
      continue;
    }
    int at = Peek()->number;
    LayerContents section;
    if (auto error = Section(section)) {
      result.error = error;
      return result;
    }
    // insert reports false for a name already there. The error names the header of the second
    // section, and the sections read earlier stay in the result beside it.
    if (!names.insert(section.layer).second) {
      result.error =
          ErrorAt(at, "layer " + qev::QuotedPlain(section.layer) + " has two contents sections");
      return result;
    }
    result.value.push_back(std::move(section));
  }
  return result;
}

}  // namespace

std::string WriteContents(const std::vector<LayerContents>& contents) {
  std::string out;
  for (const LayerContents& section : contents) WriteSection(out, section);
  return out;
}

std::string WriteContents(const LayerModel& model) {
  std::string out;
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    const HostLayer& layer = model.LayerAt(i);
    const MeshData& mesh = layer.mesh();
    // Layers that hold nothing get no section, so reading gives fewer sections than the model has
    // layers.
    if (mesh.x.empty() && mesh.sets.empty() && layer.charts().empty()) continue;
    WriteSection(out, LayerContents{layer.name(), mesh, layer.charts()});
  }
  return out;
}

Parsed<std::vector<LayerContents>> ReadContents(std::string_view text) {
  return Reader(text).Read();
}

std::string RestoreContents(LayerModel& model, const std::vector<LayerContents>& contents) {
  for (const LayerContents& section : contents) {
    Outcome found = model.FindLayer(section.layer);
    if (!found.ok()) return found.error;
    Outcome restored = model.RestoreContents(found.handle, section.mesh, section.charts);
    // The model's reason is prefixed with the layer's name. Sections before this one have already
    // been restored and stay so.
    if (!restored.ok()) return "layer " + qev::QuotedPlain(section.layer) + ": " + restored.error;
  }
  return {};
}

}  // namespace qevhost
