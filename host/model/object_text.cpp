/*
 * Carries objects between a model and text in two stages. Reader turns the text into LayerObjects,
 * which name layers and parameters instead of holding handles, and RestoreObjects then looks those
 * names up in a model and hands each layer its objects. Reading needs no model, so damage in the
 * text is found before a model is touched. WriteObjects goes the other way, straight from the
 * model. Both directions share the keywords below, and reading and restoring each stop at the
 * first error.
 */
#include "host/model/object_text.h"

#include <charconv>
#include <cstdio>
#include <set>

#include "host/model/layer_model.h"
#include "host/model/saved_numbers.h"
#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// These keywords include their blank, so what follows their length is the rest of the line as it
// stands. "end" has none because the whole line must equal it.
constexpr std::string_view kObjects = "objects ";
constexpr std::string_view kValue = "value ";
constexpr std::string_view kLabel = "label ";
constexpr std::string_view kEnd = "end";

// A reader for one pass: next_ is the first line not yet taken, and Next() is what the parsing
// steps use to move past a line.
class Reader {
 public:
  explicit Reader(std::string_view text) : lines_(SplitLines(text)) {}

  // Blank lines are skipped only between sections; inside one they are refused as a bad object or
  // vertex line. On an error the sections read so far are still in value, so a caller must look at
  // the error first.
  Parsed<std::vector<LayerObjects>> Read() {
    Parsed<std::vector<LayerObjects>> result;
    std::set<std::string, std::less<>> names;
    while (next_ < lines_.size()) {
      if (IsBlank(lines_[next_].text)) {
        ++next_;
        continue;
      }
      // Kept before Section moves on, so a repeated section is reported at its own header and not
      // at the line after its "end".
      const int at = lines_[next_].number;
      LayerObjects section;
      if (auto error = Section(section)) return result.error = error, result;
      if (!names.insert(section.layer).second)
        return result.error = ErrorAt(
                   at, "layer " + qev::QuotedPlain(section.layer) + " has two objects sections"),
               result;
      result.value.push_back(std::move(section));
    }
    return result;
  }

 private:
  const TextLine* Next() { return next_ < lines_.size() ? &lines_[next_++] : nullptr; }
  int Last() const { return lines_.empty() ? 0 : lines_.back().number; }

  // Needs at least one line left, since the header is taken without a null test; Read's loop sees
  // to that.
  std::optional<TextError> Section(LayerObjects& section) {
    const TextLine* header = Next();
    if (header->text.substr(0, kObjects.size()) != kObjects)
      return ExpectedAt(*header, "\"objects <layer name>\"");
    section.layer.assign(header->text.substr(kObjects.size()));
    // A carriage return would otherwise become part of the layer's name.
    if (Trim(section.layer).empty() || section.layer.find('\r') != std::string::npos)
      return ExpectedAt(*header, "a layer name after \"objects\"");
    for (;;) {
      const TextLine* line = Next();
      if (line == nullptr) return ExpectedAtEnd(Last(), "\"end\"");
      if (line->text == kEnd) return std::nullopt;
      if (line->text.substr(0, kLabel.size()) == kLabel) {
        // An empty label means the object has none yet, which works as a test for a second one
        // only because an empty "label " line is refused below. Label and value lines belong to
        // the last object read and may come in either order.
        if (section.objects.empty() || !section.objects.back().label.empty())
          return ExpectedAt(*line, "one label after an object's vertices");
        section.objects.back().label.assign(line->text.substr(kLabel.size()));
        if (section.objects.back().label.empty()) return ExpectedAt(*line, "\"label <text>\"");
        continue;
      }
      if (line->text.substr(0, kValue.size()) == kValue) {
        if (section.objects.empty()) return ExpectedAt(*line, "an object before its values");
        if (auto error = Value(*line, section.objects.back())) return error;
        continue;
      }
      SavedObject object;
      if (auto error = Object(*line, object)) return error;
      section.objects.push_back(std::move(object));
    }
  }

  std::optional<TextError> Object(const TextLine& line, SavedObject& object) {
    const std::string_view text = line.text;
    const std::size_t blank = text.find(' ');
    const auto kind = ObjectKindFromName(text.substr(0, blank));
    std::size_t count = 0;
    const std::string_view rest =
        blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
    if (!kind || ec != std::errc() || end != rest.data() + rest.size() || rest.empty())
      return ExpectedAt(line, "\"point|line|polygon <vertex count>\", a value or \"end\"");
    // Each vertex takes a line, so a count beyond the lines left is damage.
    if (count > lines_.size() - next_)
      return ErrorAt(line.number, "expected " + std::to_string(count) + " vertex lines after it");
    object.kind = *kind;
    object.vertices.resize(count);
    for (Vertex& v : object.vertices) {
      const TextLine* vertex = Next();
      const std::size_t gap = vertex->text.find(' ');
      if (gap == std::string_view::npos || !ParseReal(vertex->text.substr(0, gap), v.x) ||
          !ParseReal(vertex->text.substr(gap + 1), v.y))
        return ExpectedAt(*vertex, "a vertex line \"<x> <y>\"");
    }
    return std::nullopt;
  }

  // The value ends at the first blank and the name takes the rest, so a name may hold blanks and a
  // value may not. "value -500 Stress1" is stored as {"Stress1", "-500"}, the name first.
  std::optional<TextError> Value(const TextLine& line, SavedObject& object) {
    const std::string_view rest = line.text.substr(kValue.size());
    const std::size_t blank = rest.find(' ');
    if (blank == 0 || blank == std::string_view::npos || Trim(rest.substr(blank + 1)).empty())
      return ExpectedAt(line, "\"value <text> <parameter name>\"");
    object.values.emplace_back(std::string(rest.substr(blank + 1)),
                               std::string(rest.substr(0, blank)));
    return std::nullopt;
  }

  std::vector<TextLine> lines_;
  std::size_t next_ = 0;
};

}  // namespace

std::string WriteObjects(const LayerModel& model) {
  std::string out;
  for (std::size_t i = 0; i < model.LayerCount(); ++i) {
    const HostLayer& layer = model.LayerAt(i);
    // A layer without objects gets no section, so restoring the text leaves such a layer as it is
    // in the target model and does not empty it.
    if (layer.objects().empty()) continue;
    out.append(kObjects);
    out += layer.name() + '\n';
    for (const SiteObject& object : layer.objects()) {
      out += std::string(ObjectKindName(object.kind)) + ' ' +
             std::to_string(object.vertices.size()) + '\n';
      for (const Vertex& v : object.vertices) {
        AppendReal(out, v.x);
        out += ' ';
        AppendReal(out, v.y);
        out += '\n';
      }
      if (!object.label.empty()) out += std::string(kLabel) + object.label + '\n';
      for (const ObjectValue& v : object.values) {
        // The text can only name a parameter, so a value whose handle the layer does not know is
        // left out.
        const Parameter* p = layer.ParameterOf(v.parameter);
        if (p != nullptr) out += std::string(kValue) + v.value + ' ' + p->name + '\n';
      }
    }
    out.append(kEnd);
    out += '\n';
  }
  return out;
}

Parsed<std::vector<LayerObjects>> ReadObjects(std::string_view text) {
  return Reader(text).Read();
}

std::string RestoreObjects(LayerModel& model, const std::vector<LayerObjects>& layers) {
  for (const LayerObjects& section : layers) {
    const Outcome found = model.FindLayer(section.layer);
    if (!found.ok()) return found.error;
    const HostLayer& layer = *model.Layer(found.handle);
    // The whole section is built before the model is given it, so an unknown parameter leaves this
    // layer as it was. Layers of earlier sections keep what they were given.
    std::vector<SiteObject> objects;
    for (std::size_t i = 0; i < section.objects.size(); ++i) {
      const SavedObject& saved = section.objects[i];
      SiteObject object{saved.kind, saved.vertices, {}, saved.label};
      for (const auto& [name, value] : saved.values) {
        const int32_t parameter = layer.ParameterHandle(name);
        if (parameter == 0)
          return "layer " + qev::QuotedPlain(section.layer) + " object " + std::to_string(i + 1) +
                 ": no parameter " + qev::QuotedPlain(name);
        object.values.push_back({parameter, value});
      }
      objects.push_back(std::move(object));
    }
    const Outcome restored = model.RestoreObjects(found.handle, std::move(objects));
    if (!restored.ok()) return "layer " + qev::QuotedPlain(section.layer) + ": " + restored.error;
  }
  return {};
}

}  // namespace qevhost
