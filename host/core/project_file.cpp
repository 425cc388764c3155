#include "host/core/project_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qevhost {
namespace {

constexpr const char* kHeader = "qevhost project 1";
// No section can be larger than the file it is in.
constexpr std::size_t kMaxSection = kMaxProjectFileBytes;

std::string Real(double v, int digits = 17) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
  return buffer;
}

void WritePositions(std::string& out, const char* key, const std::vector<double>& positions) {
  out += key;
  out += ' ';
  out += std::to_string(positions.empty() ? 0 : positions.size() - 1);
  for (double p : positions) out += ' ' + Real(p);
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
  explicit Reader(const std::string& text) : text_(text) {}

  bool Line(std::string& line) {
    if (pos_ >= text_.size()) return false;
    const std::size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) return false;
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }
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
    if (n == 0) return in.eof() || (in >> std::ws).eof();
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
  bool Starts(const std::string& prefix) const {
    return text_.compare(pos_, prefix.size(), prefix) == 0;
  }
  bool Section(const std::string& key, std::string& out) {
    std::string rest;
    if (!Key(key, rest)) return false;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(rest.c_str(), &end, 10);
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
  out += f.angleDegrees ? "angle " + Real(*f.angleDegrees, 15) + '\n' : "angle none\n";
  WriteSection(out, "extension", f.extension);
  WriteSection(out, "layers", f.layers);
  WriteSection(out, "contents", f.contents);
  WriteSection(out, "objects", f.objects);
  if (!f.crs.empty()) WriteSection(out, "crs", f.crs);
  if (!f.lengthUnit.empty()) WriteSection(out, "units", f.lengthUnit);
  out += "end\n";
  return out;
}

std::optional<ProjectFile> ReadProjectFile(const std::string& text, std::string& reason) {
  Reader r(text);
  ProjectFile f;
  std::string line, angle;
  if (!r.Line(line) || line != kHeader) return reason = "not a qevhost project file", std::nullopt;
  if (!r.Key("type", f.type) || f.type.empty()) return reason = "no project type", std::nullopt;
  if (!r.Positions("columns", f.columns) || !r.Positions("rows", f.rows))
    return reason = "damaged grid positions", std::nullopt;
  if (!r.Key("angle", angle)) return reason = "no grid angle", std::nullopt;
  if (angle != "none") {
    char* end = nullptr;
    f.angleDegrees = std::strtod(angle.c_str(), &end);
    if (angle.empty() || *end != '\0') return reason = "damaged grid angle", std::nullopt;
  }
  if (!r.Section("extension", f.extension)) return reason = "damaged extension text", std::nullopt;
  if (!r.Section("layers", f.layers)) return reason = "damaged layer section", std::nullopt;
  if (!r.Section("contents", f.contents)) return reason = "damaged contents section", std::nullopt;
  if (r.Starts("objects ") && !r.Section("objects", f.objects))
    return reason = "damaged objects section", std::nullopt;
  if (r.Starts("crs ") && !r.Section("crs", f.crs))
    return reason = "damaged coordinate reference section", std::nullopt;
  if (r.Starts("units ") && !r.Section("units", f.lengthUnit))
    return reason = "damaged units section", std::nullopt;
  if (!r.Line(line) || line != "end") return reason = "the file ends early", std::nullopt;
  return f;
}

std::optional<std::string> LoadFile(const std::string& path, std::string& reason, std::size_t limit,
                                    std::string_view header) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    return reason = "no such file " + path, std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return reason = "cannot read " + path, std::nullopt;
  std::string text(header.size(), '\0');
  if (!header.empty() &&
      (!in.read(text.data(), static_cast<std::streamsize>(text.size())) || text != header))
    return reason = path + ": not a qevhost project file", std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > limit)
    return reason = path + ": " +
                    (ec ? ec.message()
                        : std::to_string(size) + " bytes, more than the " + std::to_string(limit) +
                              " allowed"),
           std::nullopt;
  // Read in pieces up to the limit, so a file that grows meanwhile still
  // cannot take more memory than that.
  char piece[1 << 16];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit)
      return reason = path + ": more than the " + std::to_string(limit) + " bytes allowed",
             std::nullopt;
  }
  if (in.bad()) return reason = "cannot read " + path, std::nullopt;
  return text;
}

std::optional<std::string> LoadProjectFile(const std::string& path, std::string& reason) {
  return LoadFile(path, reason, kMaxProjectFileBytes, std::string(kHeader) + '\n');
}

}  // namespace qevhost
