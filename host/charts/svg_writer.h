// A small SVG writer. Every coordinate is checked: an element with a
// non-finite number is left out, so no "nan" or "inf" reaches the file, and
// numbers are kept within a bound far outside any picture.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qevhost {

struct Px {
  double x = 0.0;
  double y = 0.0;
};

// Path data of straight segments; a subpath holding a non-finite point is dropped whole.
// How every picture the host draws begins: what `map` and `render` look
// for before they replace a file.
inline constexpr std::string_view kSvgStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" ";

class SvgPath {
 public:
  void MoveTo(Px point);
  void LineTo(Px point);
  void Close();
  bool empty() const { return data_.empty() && pending_.empty(); }
  const std::string& data();

 private:
  void Flush();
  std::string data_;
  std::string pending_;
  bool pendingBroken_ = false;
};

class SvgWriter {
 public:
  // The document head, a title for readers of the file and a white page.
  SvgWriter(int width, int height, std::string_view title);

  // `style` is attribute text of our own (fill, stroke, ...); texts are escaped here.
  void Rect(double x, double y, double width, double height, std::string_view style);
  void Line(Px from, Px to, std::string_view style);
  void Circle(Px center, double radius, std::string_view style);
  // Round dots of one size and colour (a stroke in `style`) as one path: a
  // big mesh's node dots in a fraction of the bytes of as many circles.
  void Dots(const std::vector<Px>& centres, double radius, std::string_view style);
  void Polyline(const std::vector<Px>& points, std::string_view style);
  void Polygon(const std::vector<Px>& points, std::string_view style);
  void Path(SvgPath& path, std::string_view style);
  // A PNG file stretched over the rectangle, embedded in the document.
  void Image(double x, double y, double width, double height, std::string_view png,
             std::string_view style);
  // `text` comes from outside, cut after `maxChars`; `degrees` turns it about its anchor.
  void Text(Px at, std::string_view text, std::string_view style, double degrees = 0.0,
            std::size_t maxChars = 120);
  // Texts of one look written once for many: the group holds the font and
  // `style`, each `GroupedText` inside it only its place and words.
  void BeginTextGroup(std::string_view style);
  void GroupedText(Px at, std::string_view text, std::size_t maxChars = 120);
  void BeginGroup(std::string_view attributes);
  void EndGroup();
  // A rectangle that a group's `clip-path="url(#ID)"` keeps its drawing inside.
  void ClipRect(std::string_view id, double x, double y, double width, double height);

  // The closed document; the writer is spent afterwards.
  std::string Finish();

 private:
  void TextStart(Px at);
  void Points(const std::vector<Px>& points, std::string_view tag, std::string_view style);
  void Element(std::string_view tag,
               std::initializer_list<std::pair<std::string_view, double>> numbers,
               std::string_view style);
  std::string out_;
  int openGroups_ = 0;
};

// A coordinate as written: at most two decimals, no trailing zeros; empty when not finite.
std::string SvgNumber(double value);

}  // namespace qevhost
