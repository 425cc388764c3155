/*
 * Turns a ProjectFile into text and back, and loads files under a size limit. WriteProjectFile and
 * ReadProjectFile go through the parts in the same order, with Reader moving forward through the
 * text, so a part added to one must be added to the other at the same place. Sections are taken by
 * byte count and not searched for an end mark, so their text may hold line feeds or even a line
 * reading "end".
 */
#include "host/core/project_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/real_text.h"

namespace qevhost {
namespace {

// Written, compared on reading and checked again by LoadProjectFile; with another text here, files
// already saved would be refused.
constexpr const char* kHeader = "qevhost project 1";
// No section can be larger than the file it is in.
constexpr std::size_t kMaxSection = kMaxProjectFileBytes;

// The number written counts the intervals, one less than the boundaries: {0, 10, 20} is written as
// 2 followed by three positions. Seventeen digits are enough for a finite double to read back as
// the same value, which the exact comparison before a save depends on.
void WritePositions(std::string& out, const char* key, const std::vector<double>& positions) {
  out += key;
  out += ' ';
  out += std::to_string(positions.empty() ? 0 : positions.size() - 1);
  for (double p : positions) out += ' ' + qev::RealText(p, 17);
  out += '\n';
}

void WriteSection(std::string& out, const char* key, const std::string& text) {
  out += key;
  out += ' ' + std::to_string(text.size()) + '\n';
  out += text;
  out += '\n';
}

// Reads the file's parts in order; every failure names what was expected.
class Reader {
 public:
  // Only a reference is kept, so the text must outlive the reader.
  explicit Reader(const std::string& text) : text_(text) {}

  // A line counts only when its line feed is there, so a text cut off inside its last line is
  // refused.
  bool Line(std::string& line) {
    if (pos_ >= text_.size()) return false;
    const std::size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) return false;
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }
  // The space is part of the comparison, so a longer word beginning with `key` does not match. The
  // line is used up even on a mismatch, which is why optional sections are tested with Starts
  // first.
  bool Key(const std::string& key, std::string& rest) {
    std::string line;
    if (!Line(line) || line.compare(0, key.size() + 1, key + " ") != 0) return false;
    rest = line.substr(key.size() + 1);
    return true;
  }
  bool Positions(const std::string& key, std::vector<double>& out) {
    std::string rest;
    if (!Key(key, rest)) return false;
    std::istringstream in(rest);
    long n = -1;
    if (!(in >> n) || n < 0 || n > 10000000) return false;
    // Reading a count that ends the line already sets eof; otherwise nothing but blanks may follow
    // a zero.
    if (n == 0) return in.eof() || (in >> std::ws).eof();
    // N intervals have N + 1 boundaries, so a count of 2 takes three words. Fewer words fail here,
    // and more fail at the last check.
    for (long i = 0; i <= n; ++i) {
      std::string word;
      if (!(in >> word)) return false;
      char* end = nullptr;
      const double v = std::strtod(word.c_str(), &end);
      if (*end != '\0') return false;
      out.push_back(v);
    }
    return (in >> std::ws).eof();
  }
  // Looks ahead without moving. `pos_` never passes the end of the text, so compare() does not
  // throw even when nothing is left.
  bool Starts(const std::string& prefix) const {
    return text_.compare(pos_, prefix.size(), prefix) == 0;
  }
  bool Section(const std::string& key, std::string& out) {
    std::string rest;
    if (!Key(key, rest)) return false;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(rest.c_str(), &end, 10);
    // The size limit is tested before the sum, so `pos_ + n + 1` cannot wrap round. For "layers
    // 5\nabcde\n" the body starts at 9, the byte at 14 must be the line feed, and reading goes on
    // at 15.
    if (rest.empty() || *end != '\0' || n > kMaxSection || pos_ + n + 1 > text_.size() ||
        text_[pos_ + n] != '\n')
      return false;
    out = text_.substr(pos_, n);
    pos_ += n + 1;
    return true;
  }

 private:
  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string WriteProjectFile(const ProjectFile& f) {
  std::string out = std::string(kHeader) + '\n';
  out += "type " + f.type + '\n';
  WritePositions(out, "columns", f.columns);
  WritePositions(out, "rows", f.rows);
  out += f.angleDegrees ? "angle " + qev::RealText(*f.angleDegrees, 15) + '\n' : "angle none\n";
  WriteSection(out, "extension", f.extension);
  WriteSection(out, "layers", f.layers);
  WriteSection(out, "contents", f.contents);
  WriteSection(out, "objects", f.objects);
  // An empty value is left out, and the reader leaves the field empty when the section is absent,
  // so both mean that none is set.
  if (!f.crs.empty()) WriteSection(out, "crs", f.crs);
  if (!f.lengthUnit.empty()) WriteSection(out, "units", f.lengthUnit);
  out += "end\n";
  return out;
}

qev::Result<ProjectFile> ReadProjectFile(const std::string& text) {
  Reader r(text);
  qev::Result<ProjectFile> out;
  ProjectFile& f = out.value;
  std::string line, angle;
  if (!r.Line(line) || line != kHeader) return qev::Refused("not a qevhost project file");
  if (!r.Key("type", f.type) || f.type.empty()) return qev::Refused("no project type");
  if (!r.Positions("columns", f.columns) || !r.Positions("rows", f.rows))
    return qev::Refused("damaged grid positions");
  if (!r.Key("angle", angle)) return qev::Refused("no grid angle");
  if (angle != "none") {
    char* end = nullptr;
    f.angleDegrees = std::strtod(angle.c_str(), &end);
    // For an empty text strtod leaves `end` at the terminating NUL, so the second test alone would
    // let it pass as 0.
    if (angle.empty() || *end != '\0') return qev::Refused("damaged grid angle");
  }
  if (!r.Section("extension", f.extension)) return qev::Refused("damaged extension text");
  if (!r.Section("layers", f.layers)) return qev::Refused("damaged layer section");
  if (!r.Section("contents", f.contents)) return qev::Refused("damaged contents section");
  // The section may be absent, but one that has begun must be whole.
  if (r.Starts("objects ") && !r.Section("objects", f.objects))
    return qev::Refused("damaged objects section");
  if (r.Starts("crs ") && !r.Section("crs", f.crs))
    return qev::Refused("damaged coordinate reference section");
  if (r.Starts("units ") && !r.Section("units", f.lengthUnit))
    return qev::Refused("damaged units section");
  // A section that is unknown or out of order also ends up here, since its first line is not
  // "end".
  if (!r.Line(line) || line != "end") return qev::Refused("the file ends early");
  return out;
}

qev::Result<std::string> LoadFile(const std::string& path, std::size_t limit,
                                  std::string_view header) {
  std::error_code ec;
  // Keeps out directories and devices; a device may have no end.
  if (!std::filesystem::is_regular_file(path, ec)) return qev::Refused("no such file " + path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return qev::Refused("cannot read " + path);
  qev::Result<std::string> out;
  std::string& text = out.value;
  // The header is read straight into the result and stays there as its beginning, so it counts
  // towards the limit below.
  text.assign(header.size(), '\0');
  if (!header.empty() &&
      (!in.read(text.data(), static_cast<std::streamsize>(text.size())) || text != header))
    return qev::Refused(path + ": not a qevhost project file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > limit)
    return qev::Refused(path + ": " +
                        (ec ? ec.message()
                            : std::to_string(size) + " bytes, more than the " +
                                  std::to_string(limit) + " allowed"));
  // Read in pieces up to the limit, so a file that grows meanwhile still
  // cannot take more memory than that.
  char piece[1 << 16];
  // The last read usually comes up short and fails, yet gcount() still tells how many bytes it
  // got; without that test the tail of the file would be lost.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit)
      return qev::Refused(path + ": more than the " + std::to_string(limit) + " bytes allowed");
  }
  // Reaching the end sets eofbit and failbit, so only badbit tells a read error from a normal
  // finish.
  if (in.bad()) return qev::Refused("cannot read " + path);
  return out;
}

qev::Result<std::string> LoadProjectFile(const std::string& path) {
  return LoadFile(path, kMaxProjectFileBytes, std::string(kHeader) + '\n');
}

}  // namespace qevhost
