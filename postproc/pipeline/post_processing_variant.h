// The texts in which headview's run differs from concview's, side by side.
#pragma once

namespace qev::postproc {

// Both variants are filled by position, so a field added, removed or moved here needs the same
// change in both initialisers; two neighbouring strings swapped would still compile. The strings
// are literals, so the pointers stay valid for the whole run.
struct PostProcessingVariant {
  // Carries its own dot, and in both variants is also one of the patterns in filter.
  const char* defaultExtension;  // appended to the project's FileName
  const char* filter;
  const char* filterDescription;
  const char* dataLayerName;
  // Repeats dataLayerName after "Name:", so the two must change together.
  const char* dataLayerText;
  const char* mapsLayerName;
  // Ok stands for clearing the layer and Cancel for adding to it; the text quotes mapsLayerName.
  const char* mapsLayerQuestion;
  const char* mapsLayerText;
  // headview's listings name their own size, which the grid must hold.
  bool checksGridSize;
};

inline constexpr PostProcessingVariant kHeadviewVariant = {
    ".FHD",
    "*.FDN;*.FHD",
    "AQUINOX Output (*.FDN,*.FHD)",
    "AQUINOX Data",
    "Layer:\n{\n\tName: \"AQUINOX Data\"\n\tUnits: \"\"\n\tType: \"Data\"\n\tVisible: No\n"
    "\tInterpretation Method: Nearest\n}\n",
    "AQUINOX Post Processing Charts",
    "The Maps Layer \"AQUINOX Post Processing Charts\" already exist. Do you want to clear its "
    "content? Click Ok to clear, Cancel to add new Charts to layer.",
    "Layer:\n{\n\tName: \"AQUINOX Post Processing Charts\"\n\tUnits: \"\"\n\tType: \"Maps\"\n"
    "\tVisible: Yes\n}\n",
    true,
};

inline constexpr PostProcessingVariant kConcviewVariant = {
    ".CNA",
    "*.CNA;*.VLA",
    "TRAXO Concentration or Velocity Output (*.CNA, *.VLA)",
    "TRAXO Data",
    "Layer:\n{\n\tName: \"TRAXO Data\"\n\tUnits: \"\"\n\tType: \"Data\"\n\tVisible: No\n"
    "\tInterpretation Method: Nearest\n}\n",
    "TRAXO Post Processing Charts",
    "The Maps Layer \"TRAXO Post Processing Charts\" already exist. Do you want to clear its "
    "content? Click Ok to clear, Cancel to add new Charts to layer.",
    "Layer:\n{\n\tName: \"TRAXO Post Processing Charts\"\n\tUnits: \"\"\n\tType: \"Maps\"\n"
    "\tVisible: Yes\n}\n",
    false,
};

}  // namespace qev::postproc
