/*
 * Turns layer and parameter texts into descriptions by reading line by line through one shared
 * LineCursor. ReadBlocks repeats a block reader until the text is used up; the layer reader looks
 * at each line before taking it and passes nested blocks on to the parameter and template readers.
 * Each reader starts at its block's header and, on success, leaves the cursor just past the
 * closing brace, which is what lets them follow one another. The first error stops everything and
 * travels up unchanged.
 */
#include "host/model/description_parser.h"

#include <optional>
#include <set>
#include <string>

#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// "Word:" opening a block, with its "{" on the same line or the next one.
std::optional<TextError> OpenBlock(LineCursor& cursor, std::string_view word) {
  // Both failures below name the header that was wanted, so its quoted form is made once.
  const std::string quotedHeader = qev::QuotedPlain(std::string(word) + ":");
  const TextLine* header = cursor.Take();
  if (header == nullptr) return ExpectedAtEnd(cursor.LastLine(), quotedHeader);
  std::optional<KeyValue> kv = SplitKey(header->text);
  // An empty value means the brace must be on the next line, and "{" means the block is already
  // open. Any other value, as in "Layer: 5", is refused.
  if (!kv || !EqualsNoCase(kv->key, word) || (!kv->value.empty() && kv->value != "{")) {
    return ExpectedAt(*header, quotedHeader);
  }
  if (kv->value == "{") return std::nullopt;
  const TextLine* brace = cursor.Take();
  if (brace == nullptr) return ExpectedAtEnd(cursor.LastLine(), "\"{\"");
  if (!IsBrace(*brace, '{')) return ExpectedAt(*brace, "\"{\"");
  return std::nullopt;
}

// Accepts the same header lines as OpenBlock but takes nothing, so the caller can choose a reader
// that will then take the header itself.
bool IsBlockHeader(const TextLine& line, std::string_view word) {
  std::optional<KeyValue> kv = SplitKey(line.text);
  return kv && EqualsNoCase(kv->key, word) && (kv->value.empty() || kv->value == "{");
}

// Reads the fields of one block into their slots; each key at most once.
class FieldReader {
 public:
  // The block name is only viewed, not copied, so it must outlive the reader; the callers pass
  // literals.
  explicit FieldReader(std::string_view block) : block_(block) {}

  // Marks the key as seen; an error when it was seen before.
  std::optional<TextError> See(const TextLine& line, std::string_view canonical) {
    // Callers pass one fixed spelling of the key, so "UNITS" and "Units" in the text count as the
    // same key.
    if (!seen_.insert(std::string(canonical)).second) {
      return ErrorAt(line.number,
                     qev::QuotedPlain(canonical) + " given twice in this " + std::string(block_));
    }
    return std::nullopt;
  }

  static std::optional<TextError> Quoted(const TextLine& line, std::string_view value,
                                         std::string& out) {
    std::optional<std::string_view> text = Unquote(value);
    if (!text) return ExpectedAt(line, "a quoted text");
    out.assign(*text);
    return std::nullopt;
  }

  // The caller has already looked the word up; an empty optional means it is unknown, and then the
  // slot keeps its former value.
  template <class Enum>
  static std::optional<TextError> Word(const TextLine& line, std::optional<Enum> parsed,
                                       std::string_view expected, Enum& out) {
    if (!parsed) return ExpectedAt(line, expected);
    out = *parsed;
    return std::nullopt;
  }

 private:
  std::string_view block_;
  std::set<std::string> seen_;
};

Parsed<Parameter> ReadParameterBlock(LineCursor& cursor) {
  Parsed<Parameter> result;
  // Read before OpenBlock moves the cursor, because errors about the block as a whole point at its
  // header.
  int headerLine = cursor.NextNumber();
  if (auto error = OpenBlock(cursor, "Parameter")) {
    result.error = error;
    return result;
  }
  Parameter& p = result.value;
  FieldReader fields("parameter");
  bool named = false;
  for (;;) {
    const TextLine* line = cursor.Take();
    if (line == nullptr) {
      result.error = ExpectedAtEnd(
          cursor.LastLine(), "\"}\" closing the parameter of line " + std::to_string(headerLine));
      return result;
    }
    if (IsBrace(*line, '}')) break;
    std::optional<KeyValue> kv = SplitKey(line->text);
    if (!kv) {
      result.error = ExpectedAt(*line, "a parameter field or \"}\"");
      return result;
    }
    std::optional<TextError> error;
    if (EqualsNoCase(kv->key, "Name")) {
      error = fields.See(*line, "Name");
      if (!error) error = FieldReader::Quoted(*line, kv->value, p.name);
      // Quotes around nothing but blanks are well formed, yet they don't make a name.
      if (!error && Trim(p.name).empty()) error = ExpectedAt(*line, "a parameter name");
      named = true;
    } else if (EqualsNoCase(kv->key, "Units")) {
      error = fields.See(*line, "Units");
      if (!error) error = FieldReader::Quoted(*line, kv->value, p.units);
    } else if (EqualsNoCase(kv->key, "Value Type")) {
      error = fields.See(*line, "Value Type");
      if (!error) {
        error = FieldReader::Word(*line, ValueTypeFromName(kv->value), "Real, Integer or Boolean",
                                  p.valueType);
      }
    } else if (EqualsNoCase(kv->key, "Value")) {
      error = fields.See(*line, "Value");
      if (!error) error = FieldReader::Quoted(*line, kv->value, p.value);
    } else if (EqualsNoCase(kv->key, "Parameter Type")) {
      error = fields.See(*line, "Parameter Type");
      if (!error) {
        error =
            FieldReader::Word(*line, ParameterKindFromName(kv->value), "Layer or Block", p.kind);
      }
    } else if (kv->value == "{") {
      // An unknown key with a plain value falls through and is ignored. One that opens a sub-block
      // can't be: its "}" would be taken for the end of this parameter.
      error = ExpectedAt(*line, "a parameter field or \"}\"");
    }
    // Each branch leaves its result in error, so this is the one exit for bad fields.
    if (error) {
      result.error = error;
      return result;
    }
  }
  // Fields may come in any order, so a missing name is known only once the block has closed. The
  // other fields may be left out.
  if (!named) result.error = ErrorAt(headerLine, "the parameter has no \"Name\"");
  return result;
}

// Appends the template's lines in text order. Unlike the other keys, "Line" may repeat, so it is
// not checked for duplicates.
std::optional<TextError> ReadTemplateBlock(LineCursor& cursor, std::vector<std::string>& lines) {
  int headerLine = cursor.NextNumber();
  if (auto error = OpenBlock(cursor, "Template")) return error;
  for (;;) {
    const TextLine* line = cursor.Take();
    if (line == nullptr) {
      return ExpectedAtEnd(cursor.LastLine(),
                           "\"}\" closing the template of line " + std::to_string(headerLine));
    }
    if (IsBrace(*line, '}')) return std::nullopt;
    std::optional<KeyValue> kv = SplitKey(line->text);
    // A nested block is refused even under an unknown key, since its closing brace would end the
    // template early.
    if (!kv || kv->value == "{") return ExpectedAt(*line, "a \"Line:\" entry or \"}\"");
    if (!EqualsNoCase(kv->key, "Line")) continue;
    std::string text;
    if (auto error = FieldReader::Quoted(*line, kv->value, text)) return error;
    lines.push_back(std::move(text));
  }
}

// Line numbers of the attributes that only some kinds of layer may carry.
struct KindBoundLines {
  // 0 means that the attribute has not been seen.
  int interpretation = 0;
  int gridOnly = 0;  // the first of Lock, Domain Layer, Density Layer
};

// Runs once the attributes are all read, because "Lock" may stand above the "Type" that decides
// whether it is allowed. That is why the line numbers are kept: the error can still point at the
// attribute.
std::optional<TextError> CheckKind(const LayerDescription& layer, const KindBoundLines& at) {
  bool grid = layer.kind == LayerKind::Grid;
  if (at.gridOnly != 0 && !grid) {
    return ErrorAt(at.gridOnly,
                   "expected no Lock, Domain Layer or Density Layer in a layer that is not a Grid");
  }
  if (at.interpretation != 0 && (grid || layer.kind == LayerKind::Maps)) {
    return ErrorAt(at.interpretation, "expected no Interpretation Method in a " +
                                          std::string(LayerKindName(layer.kind)) + " layer");
  }
  return std::nullopt;
}

// One layer attribute line; unknown keys are passed over.
std::optional<TextError> ReadAttribute(const TextLine& line, const KeyValue& kv,
                                       FieldReader& fields, LayerDescription& layer,
                                       KindBoundLines& at, bool& named, bool& typed) {
  // The duplicate check comes first, so a repeated key is reported as such even when its second
  // value is also malformed.
  auto quoted = [&](std::string_view key, std::string& out) -> std::optional<TextError> {
    if (auto error = fields.See(line, key)) return error;
    return FieldReader::Quoted(line, kv.value, out);
  };
  auto gridOnly = [&](std::string_view key, std::string& out) {
    if (at.gridOnly == 0) at.gridOnly = line.number;
    return quoted(key, out);
  };
  if (EqualsNoCase(kv.key, "Name")) {
    named = true;
    if (auto error = quoted("Name", layer.name)) return error;
    if (Trim(layer.name).empty()) return ExpectedAt(line, "a layer name");
    return std::nullopt;
  }
  if (EqualsNoCase(kv.key, "Units")) return quoted("Units", layer.units);
  if (EqualsNoCase(kv.key, "Type")) {
    typed = true;
    // The layer's type is a quoted text, unlike the bare words of the parameter fields, so it is
    // unquoted before it is looked up.
    std::string word;
    if (auto error = quoted("Type", word)) return error;
    return FieldReader::Word(line, LayerKindFromName(word),
                             "\"Domain\", \"Grid\", \"Information\", \"Data\" or \"Maps\"",
                             layer.kind);
  }
  if (EqualsNoCase(kv.key, "Visible")) {
    if (auto error = fields.See(line, "Visible")) return error;
    if (EqualsNoCase(kv.value, "Yes")) {
      layer.visible = true;
    } else if (EqualsNoCase(kv.value, "No")) {
      layer.visible = false;
    } else {
      return ExpectedAt(line, "Yes or No");
    }
    return std::nullopt;
  }
  if (EqualsNoCase(kv.key, "Interpretation Method")) {
    if (auto error = fields.See(line, "Interpretation Method")) return error;
    // Only the line is noted here; whether the layer's kind allows the attribute is decided later
    // by CheckKind.
    at.interpretation = line.number;
    return FieldReader::Word(line, InterpretationFromName(kv.value),
                             "Nearest, Exact or Interpolate", layer.interpretation);
  }
  if (EqualsNoCase(kv.key, "Lock")) return gridOnly("Lock", layer.lock);
  if (EqualsNoCase(kv.key, "Domain Layer")) return gridOnly("Domain Layer", layer.domainLayer);
  if (EqualsNoCase(kv.key, "Density Layer")) return gridOnly("Density Layer", layer.densityLayer);
  // An unknown attribute is ignored, but an unknown sub-block would leave its contents and its
  // brace to be read as the layer's own.
  if (kv.value == "{") return ExpectedAt(line, "a layer attribute, a parameter block or \"}\"");
  return std::nullopt;
}

// A layer is a header of attributes, then parameter blocks, then at most one template. The loop
// keeps to that order with inHeader and hasTemplate.
Parsed<LayerDescription> ReadLayerBlock(LineCursor& cursor) {
  Parsed<LayerDescription> result;
  LayerDescription& layer = result.value;
  int headerLine = cursor.NextNumber();
  if (auto error = OpenBlock(cursor, "Layer")) {
    result.error = error;
    return result;
  }
  FieldReader fields("layer");
  KindBoundLines at;
  bool named = false;
  bool typed = false;
  bool inHeader = true;
  // Names are compared exactly, so "Kx" and "kx" are two parameters, although keys ignore case.
  std::set<std::string, std::less<>> parameterNames;
  // Called at every point where the attributes can end: a parameter, a template or the closing
  // brace. The first call checks them and later ones do nothing.
  auto closeHeader = [&]() -> std::optional<TextError> {
    if (!inHeader) return std::nullopt;
    inHeader = false;
    if (!named) return ErrorAt(headerLine, "the layer has no \"Name\"");
    if (!typed) return ErrorAt(headerLine, "the layer has no \"Type\"");
    return CheckKind(layer, at);
  };
  for (;;) {
    // Peek and not Take, because the parameter and template readers expect to find their header
    // still ahead.
    const TextLine* line = cursor.Peek();
    if (line == nullptr) {
      result.error = ExpectedAtEnd(cursor.LastLine(),
                                   "\"}\" closing the layer of line " + std::to_string(headerLine));
      return result;
    }
    std::optional<TextError> error;
    if (IsBrace(*line, '}')) {
      cursor.Take();
      error = closeHeader();
      if (error) result.error = error;
      return result;
    }
    if (IsBlockHeader(*line, "Parameter")) {
      error = closeHeader();
      if (!error && layer.hasTemplate) error = ExpectedAt(*line, "\"}\" after the template");
      if (!error) {
        // Kept so that a duplicate name is reported at the parameter's header and not at its
        // closing brace.
        int atLine = line->number;
        Parsed<Parameter> parameter = ReadParameterBlock(cursor);
        error = parameter.error;
        if (!error && !parameterNames.insert(parameter.value.name).second) {
          error = ErrorAt(atLine, "parameter " + qev::QuotedPlain(parameter.value.name) +
                                      " is named twice in this layer");
        }
        if (!error) layer.parameters.push_back(std::move(parameter.value));
      }
    } else if (IsBlockHeader(*line, "Template")) {
      error = closeHeader();
      // The kind can be relied on here, since closeHeader has just failed any layer without a
      // "Type".
      if (!error && layer.kind != LayerKind::Grid) {
        error = ExpectedAt(*line, "a template only in a Grid layer");
      }
      if (!error && layer.hasTemplate) error = ExpectedAt(*line, "one template only");
      if (!error) {
        // Set apart from the lines, so a template with no lines still counts and still bars a
        // second one.
        layer.hasTemplate = true;
        error = ReadTemplateBlock(cursor, layer.templateLines);
      }
    } else {
      cursor.Take();
      std::optional<KeyValue> kv = SplitKey(line->text);
      // After the first nested block no attribute is accepted, not even an unknown key that the
      // header would have ignored.
      if (!kv || !inHeader) {
        error = ExpectedAt(*line, inHeader ? "a layer attribute, a parameter block or \"}\""
                                           : "a parameter block, the template or \"}\"");
      } else {
        error = ReadAttribute(*line, *kv, fields, layer, at, named, typed);
      }
    }
    if (error) {
      result.error = error;
      return result;
    }
  }
}

template <class Item, class ReadBlock>
Parsed<std::vector<Item>> ReadBlocks(std::string_view text, ReadBlock read,
                                     std::string_view duplicateWhat) {
  Parsed<std::vector<Item>> result;
  LineCursor cursor(text);
  std::set<std::string, std::less<>> names;
  // The body runs at least once, so an empty text fails with the missing header instead of giving
  // an empty list.
  do {
    int at = cursor.NextNumber();
    Parsed<Item> item = read(cursor);
    if (item.error) {
      // Blocks read before the error stay in the value, so callers have to check the error first.
      result.error = item.error;
      return result;
    }
    if (!names.insert(item.value.name).second) {
      result.error =
          ErrorAt(at, std::string(duplicateWhat) + " " + qev::QuotedPlain(item.value.name) +
                          " is named twice in this text");
      return result;
    }
    result.value.push_back(std::move(item.value));
  } while (cursor.Peek() != nullptr);
  return result;
}

}  // namespace

// Layer names must be unique in the whole text, while parameter names need to be unique only
// within their layer.
Parsed<std::vector<LayerDescription>> ParseLayerText(std::string_view text) {
  return ReadBlocks<LayerDescription>(text, ReadLayerBlock, "layer");
}

// Uses the same reader as the parameters inside a layer, so both texts follow the same field
// rules.
Parsed<std::vector<Parameter>> ParseParameterText(std::string_view text) {
  return ReadBlocks<Parameter>(text, ReadParameterBlock, "parameter");
}

}  // namespace qevhost
