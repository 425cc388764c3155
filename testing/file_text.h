// Whole files as text, for tests that write inputs and compare outputs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qev::testing {

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Replaces the file with `text`, byte for byte.
void WriteFile(const std::filesystem::path& file, std::string_view text);

// A text of testing/data/ (the golden texts the plug-in and the host tests
// share), by its name there, say "layers/new_project_head.txt". A missing
// one stops the test program with its name.
std::string GoldenText(std::string_view name);

}  // namespace qev::testing
