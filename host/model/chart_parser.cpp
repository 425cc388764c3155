/*
 * Parses a chart text, a "*" line followed by chart blocks, into Chart values. Each block is read
 * in two passes: first its lines become a tree of entries, which settles braces and nesting, then
 * each entry is matched by key and stored in the chart. Keys are compared without regard to case
 * and unknown ones are passed over. The readers return an error or nothing, and the first error
 * travels straight up and ends the parse. All of them draw on one line cursor, so each must
 * consume exactly its own lines.
 */
#include "host/model/chart_parser.h"

#include <charconv>
#include <optional>
#include <string>

#include "platform/system/quoting.h"

namespace qevhost {
namespace {

// One line of a chart block: a "key: value" entry or a sub-block.
struct Entry {
  // Kept so that errors found in the second pass can still name the line.
  const TextLine* line = nullptr;
  // Key and value are views that own nothing, so the text behind them must outlive the entry.
  std::string_view key;
  std::string_view value;
  bool block = false;
  std::vector<Entry> children;
};

std::string What(const Entry& entry) {
  return qev::QuotedPlain(entry.key);
}

// Deeper than any chart needs; keeps a hostile text from exhausting the stack.
constexpr int kMaxDepth = 16;

// Reads entries up to the brace that closes the block opened on `openLine`.
std::optional<TextError> ReadEntries(LineCursor& cursor, int openLine, std::string_view what,
                                     std::vector<Entry>& out, int depth = 0) {
  // The chart's own block is depth 0, so sixteen levels inside it are read and a seventeenth is
  // refused.
  if (depth > kMaxDepth) return ErrorAt(openLine, "expected at most 16 nested blocks");
  for (;;) {
    const TextLine* line = cursor.Take();
    if (line == nullptr) {
      // Names the line that opened the block, since the end of the text says little about which
      // brace is missing.
      return ExpectedAtEnd(cursor.LastLine(), "\"}\" closing the " + std::string(what) +
                                                  " of line " + std::to_string(openLine));
    }
    if (IsBrace(*line, '}')) return std::nullopt;
    std::optional<KeyValue> kv = SplitKey(line->text);
    if (!kv || kv->key.empty()) return ExpectedAt(*line, "an entry \"Key: value\" or \"}\"");
    Entry entry{line, kv->key, kv->value, false, {}};
    // An empty value is either a plain empty entry or a block whose brace stands on the next line.
    // Peeking decides it, so that a line that is not a brace stays for the next round.
    if (kv->value.empty()) {
      const TextLine* next = cursor.Peek();
      if (next != nullptr && IsBrace(*next, '{')) {
        cursor.Take();
        entry.block = true;
      }
    } else if (kv->value == "{") {
      entry.block = true;
    }
    if (entry.block) {
      // The nested call also consumes the closing brace, so this loop goes on with the line after
      // the block.
      if (auto error = ReadEntries(cursor, line->number, What(entry), entry.children, depth + 1)) {
        return error;
      }
    }
    out.push_back(std::move(entry));
  }
}

// Accepts the text only if all of it is a number: "2.5" passes, "2.5x" does not, because parsing
// stops before the end. A leading plus is removed first since from_chars does not take one, so
// "+2.5" gives 2.5.
std::optional<double> Number(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<TextError> ExpectScalar(const Entry& entry) {
  if (entry.block) return ErrorAt(entry.line->number, "expected a value after " + What(entry));
  return std::nullopt;
}

std::optional<TextError> ExpectBlock(const Entry& entry) {
  if (!entry.block) return ExpectedAt(*entry.line, "a block after " + What(entry));
  return std::nullopt;
}

std::optional<TextError> ReadQuoted(const Entry& entry, std::string& out) {
  if (auto error = ExpectScalar(entry)) return error;
  std::optional<std::string_view> text = Unquote(entry.value);
  if (!text) return ExpectedAt(*entry.line, "a quoted text after " + What(entry));
  out.assign(*text);
  return std::nullopt;
}

// Only the exact texts "0" and "1" count; on anything else `out` keeps its value.
std::optional<TextError> ReadFlag(const Entry& entry, bool& out) {
  if (auto error = ExpectScalar(entry)) return error;
  if (entry.value == "0" || entry.value == "1") {
    out = entry.value == "1";
    return std::nullopt;
  }
  return ExpectedAt(*entry.line, "0 or 1 after " + What(entry));
}

// A block of "x: " and "y: " reals.
std::optional<TextError> ReadPoint(const Entry& entry, ChartPoint& out) {
  if (auto error = ExpectBlock(entry)) return error;
  bool haveX = false;
  bool haveY = false;
  for (const Entry& child : entry.children) {
    bool isX = EqualsNoCase(child.key, "x");
    // Other keys are ignored. x and y may come in either order, and a repeated one overwrites the
    // earlier value.
    if (!isX && !EqualsNoCase(child.key, "y")) continue;
    if (auto error = ExpectScalar(child)) return error;
    std::optional<double> value = Number(child.value);
    if (!value) return ExpectedAt(*child.line, "a number");
    (isX ? out.x : out.y) = *value;
    (isX ? haveX : haveY) = true;
  }
  if (!haveX || !haveY) {
    return ErrorAt(entry.line->number, "expected \"x:\" and \"y:\" in " + What(entry));
  }
  return std::nullopt;
}

// Needs both parts in any order. Each flag is set only after its point was read in full.
std::optional<TextError> ReadBoundRect(const Entry& entry, Chart& chart) {
  if (auto error = ExpectBlock(entry)) return error;
  bool haveOrigin = false;
  bool haveExtent = false;
  for (const Entry& child : entry.children) {
    if (EqualsNoCase(child.key, "Origin")) {
      if (auto error = ReadPoint(child, chart.origin)) return error;
      haveOrigin = true;
    } else if (EqualsNoCase(child.key, "Extent")) {
      if (auto error = ReadPoint(child, chart.extent)) return error;
      haveExtent = true;
    }
  }
  if (!haveOrigin || !haveExtent) {
    return ErrorAt(entry.line->number, "expected \"Origin\" and \"Extent\" in " + What(entry));
  }
  return std::nullopt;
}

// Vertices are appended in text order, which is the order of the outline. An empty polygon is
// accepted.
std::optional<TextError> ReadPolygon(const Entry& entry, Chart& chart) {
  if (auto error = ExpectBlock(entry)) return error;
  for (const Entry& child : entry.children) {
    if (!EqualsNoCase(child.key, "Vertex")) continue;
    ChartPoint vertex;
    if (auto error = ReadPoint(child, vertex)) return error;
    chart.polygon.push_back(vertex);
  }
  return std::nullopt;
}

// Matrix lines hold several "CellRC: value" items each.
std::optional<TextError> ReadMatrixLine(const TextLine& line, Chart& chart,
                                        std::array<bool, 16>& seen) {
  // Starts again from the whole line, because the entry's key and value were split for a single
  // pair while a matrix line may hold several.
  std::string_view rest = Trim(line.text);
  while (!rest.empty()) {
    // The length test must stay first, as it keeps the indexing after it in range. The digit tests
    // limit row and column to 1 to 4, and so the cell index to 0 to 15.
    if (rest.size() < 7 || !EqualsNoCase(rest.substr(0, 4), "Cell") || rest[4] < '1' ||
        rest[4] > '4' || rest[5] < '1' || rest[5] > '4' || rest[6] != ':') {
      return ExpectedAt(line, "matrix cells \"Cell11:\" to \"Cell44:\"");
    }
    // Row by row from zero: Cell23 gives 1 * 4 + 2 = 6.
    std::size_t cell = static_cast<std::size_t>((rest[4] - '1') * 4 + (rest[5] - '1'));
    rest = Trim(rest.substr(7));
    // The value runs to the next blank. In "Cell11: 1 Cell12: 0" the first value is "1" and the
    // rest restarts at "Cell12"; for the last cell no blank is found and the value takes all that
    // is left.
    std::size_t end = rest.find_first_of(" \t");
    std::optional<double> value = Number(rest.substr(0, end));
    if (!value) return ExpectedAt(line, "a number after each matrix cell");
    // `seen` is shared by all lines of the matrix, so a repeat on a later line is caught too.
    if (seen[cell]) return ExpectedAt(line, "each matrix cell once");
    seen[cell] = true;
    chart.matrix[cell] = *value;
    rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
  }
  return std::nullopt;
}

std::optional<TextError> ReadMatrix(const Entry& entry, Chart& chart) {
  if (auto error = ExpectBlock(entry)) return error;
  std::array<bool, 16> seen{};
  for (const Entry& child : entry.children) {
    if (child.block) return ExpectedAt(*child.line, "matrix cells");
    if (auto error = ReadMatrixLine(*child.line, chart, seen)) return error;
  }
  for (bool cell : seen) {
    if (!cell) return ErrorAt(entry.line->number, "expected all sixteen cells in the matrix");
  }
  // Set only when all sixteen cells are present, so a true flag means that no cell is a leftover
  // zero.
  chart.hasMatrix = true;
  return std::nullopt;
}

// Ties a key to the text member it fills, so a new quoted entry needs only a row in the table
// below.
struct QuotedKey {
  std::string_view key;
  std::string Chart::*field;
};
constexpr QuotedKey kQuotedKeys[] = {
    {"Source Layer", &Chart::sourceLayer}, {"Value", &Chart::value},
    {"X Value", &Chart::xValue},           {"Y Value", &Chart::yValue},
    {"Color Value", &Chart::colorValue},   {"Head Title", &Chart::headTitle},
};

// The same idea for the entries that hold 0 or 1.
struct FlagKey {
  std::string_view key;
  bool Chart::*field;
};
constexpr FlagKey kFlagKeys[] = {
    {"Show Legend", &Chart::showLegend},        {"Draw Axes", &Chart::drawAxes},
    {"Keep Ratio", &Chart::keepRatio},          {"Show Color", &Chart::showColor},
    {"Add Shading", &Chart::addShading},        {"Use Color", &Chart::useColor},
    {"Show Head Title", &Chart::showHeadTitle}, {"Overlay Source Data", &Chart::overlaySourceData},
};

// Stores one entry in the chart. The two flags tell the caller that the mandatory entries were
// met; setting them before the value is read does no harm, because a failed read abandons the
// chart.
std::optional<TextError> ReadEntry(const Entry& entry, Chart& chart, bool& haveSource,
                                   bool& haveRect) {
  for (const QuotedKey& quoted : kQuotedKeys) {
    if (!EqualsNoCase(entry.key, quoted.key)) continue;
    if (quoted.field == &Chart::sourceLayer) haveSource = true;
    return ReadQuoted(entry, chart.*quoted.field);
  }
  for (const FlagKey& flag : kFlagKeys) {
    if (EqualsNoCase(entry.key, flag.key)) return ReadFlag(entry, chart.*flag.field);
  }
  if (EqualsNoCase(entry.key, "Parameter")) {
    std::string name;
    if (auto error = ReadQuoted(entry, name)) return error;
    // Parameters add up when repeated, whereas a repeated quoted key from the table overwrites its
    // field.
    chart.parameters.push_back(std::move(name));
    return std::nullopt;
  }
  if (EqualsNoCase(entry.key, "Bound Rect")) {
    haveRect = true;
    return ReadBoundRect(entry, chart);
  }
  if (EqualsNoCase(entry.key, "Polygon")) return ReadPolygon(entry, chart);
  if (EqualsNoCase(entry.key, "Matrix")) return ReadMatrix(entry, chart);
  // An unknown key is no error, but its braces were already checked when the tree was built.
  return std::nullopt;
}

constexpr ChartKind kKinds[] = {ChartKind::Contours, ChartKind::ColorMap, ChartKind::Surface3D,
                                ChartKind::Arrows, ChartKind::CrossSection};

// Takes the chart kind from a header key: "Color Map Chart" loses its suffix and the remaining
// "Color Map" is compared with each kind's name. A key that is only the suffix is refused by the
// length test.
std::optional<ChartKind> HeaderKind(std::string_view key) {
  constexpr std::string_view kSuffix = " Chart";
  if (key.size() <= kSuffix.size() ||
      !EqualsNoCase(key.substr(key.size() - kSuffix.size()), kSuffix)) {
    return std::nullopt;
  }
  std::string_view word = Trim(key.substr(0, key.size() - kSuffix.size()));
  for (ChartKind kind : kKinds) {
    if (EqualsNoCase(word, ChartKindName(kind))) return kind;
  }
  return std::nullopt;
}

constexpr std::string_view kExpectedHeader =
    "a chart block (\"Contours Chart:{\", \"Color Map Chart:{\", \"3D Chart:{\", "
    "\"Arrows Chart:{\" or \"CrossSection Chart:\")";

// The caller must have seen that a line is left, because the header is used without a null test.
Parsed<Chart> ReadChart(LineCursor& cursor) {
  Parsed<Chart> result;
  Chart& chart = result.value;
  const TextLine* header = cursor.Take();
  std::optional<KeyValue> kv = SplitKey(header->text);
  std::optional<ChartKind> kind = kv ? HeaderKind(kv->key) : std::nullopt;
  if (!kind || (!kv->value.empty() && kv->value != "{")) {
    result.error = ExpectedAt(*header, kExpectedHeader);
    return result;
  }
  chart.kind = *kind;
  // The opening brace may stand on the header line or alone on the next one.
  if (kv->value.empty()) {
    const TextLine* brace = cursor.Take();
    if (brace == nullptr) {
      result.error = ExpectedAtEnd(cursor.LastLine(), "\"{\"");
      return result;
    }
    if (!IsBrace(*brace, '{')) {
      result.error = ExpectedAt(*brace, "\"{\"");
      return result;
    }
  }
  std::vector<Entry> entries;
  std::string what = qev::QuotedPlain(kv->key) + " block";
  // The whole block is read before any entry is interpreted, so a missing brace is reported ahead
  // of a bad value.
  if (auto error = ReadEntries(cursor, header->number, what, entries)) {
    result.error = error;
    return result;
  }
  bool haveSource = false;
  bool haveRect = false;
  for (const Entry& entry : entries) {
    if (auto error = ReadEntry(entry, chart, haveSource, haveRect)) {
      result.error = error;
      return result;
    }
  }
  if (!haveSource || !haveRect) {
    result.error =
        ErrorAt(header->number, "expected \"Source Layer\" and \"Bound Rect\" in the " + what);
    return result;
  }
  // The closing line is the last one taken; the block's text runs up to it.
  const TextLine* closing = cursor.LastTaken();
  // Subtracting the pointers works only because both lines are views into the same source text.
  // The span ends before the closing line's own line end, which is why one is added below.
  const char* end = closing->text.data() + closing->text.size();
  chart.text.assign(header->text.data(), static_cast<std::size_t>(end - header->text.data()));
  chart.text += '\n';
  return result;
}

}  // namespace

// A text of only "*" gives an empty list. After an error `value` still holds the charts read
// before it, so test `error` first.
Parsed<std::vector<Chart>> ParseChartText(std::string_view text) {
  Parsed<std::vector<Chart>> result;
  LineCursor cursor(text);
  const TextLine* star = cursor.Take();
  if (star == nullptr) {
    result.error = ExpectedAtEnd(cursor.LastLine(), "\"*\"");
    return result;
  }
  if (Trim(star->text) != "*") {
    result.error = ExpectedAt(*star, "\"*\"");
    return result;
  }
  while (cursor.Peek() != nullptr) {
    Parsed<Chart> chart = ReadChart(cursor);
    if (chart.error) {
      result.error = chart.error;
      return result;
    }
    result.value.push_back(std::move(chart.value));
  }
  return result;
}

}  // namespace qevhost
