// A project file of one grid layer "G" whose Real Block parameters are the
// given formulas, no grid and no record: for tests of what the engine makes
// of formulas.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "testing/file_text.h"

namespace qev::testing {

inline void WriteFormulaProject(const std::filesystem::path& file,
                                const std::vector<std::pair<std::string, std::string>>& formulas) {
  std::string layers = "Layer:\n{\n\tName: \"G\"\n\tType: \"Grid\"\n";
  for (const auto& [name, formula] : formulas)
    layers += "\tParameter: \n\t{\n\t\tName: \"" + name +
              "\"\n\t\tValue Type: Real\n\t\tValue: \"" + formula +
              "\"\n\t\tParameter Type: Block\n\t}\n";
  layers += "}\n";
  WriteFile(file,
            "qevhost project 1\ntype AQUINOX\ncolumns 0\nrows 0\nangle none\nextension 0\n\n"
            "layers " +
                std::to_string(layers.size()) + "\n" + layers + "\ncontents 0\n\nend\n");
}

}  // namespace qev::testing
