#include "testing/file_text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace qev::testing {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string GoldenText(std::string_view name) {
  const std::filesystem::path file =
      std::filesystem::path(QEV_SOURCE_DIR) / "testing" / "data" / name;
  // Read before main by the tables that hold them, so no test could report it.
  if (!std::filesystem::is_regular_file(file)) {
    std::fprintf(stderr, "no golden text %s\n", file.string().c_str());
    std::abort();
  }
  return ReadFile(file);
}

}  // namespace qev::testing
