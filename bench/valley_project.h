// The demo's valley site (examples/site/: a domain outline, conductivity
// zones, a river, wells, recharge and a prescribed head), 5000 by 4000 model
// units, as a session script on a grid of rows x columns blocks with 3 units,
// 20 stress periods and every package and transport on, so that arrays vary
// from block to block and the lists have entries as in a real project.
#pragma once

#include <string>
#include <utility>

namespace qevbench {

inline std::string ValleyProjectScript(int rows, int columns) {
  std::string script = "new AQUINOX\ngrid " + std::to_string(rows) + " " + std::to_string(columns) +
                       " " + std::to_string(5000.0 / columns) + " " +
                       std::to_string(4000.0 / rows) + "\nedit\ntab \"Stresses/Solvers\"\n";
  for (const char* package : {"RCH", "RIV", "WEL", "DRN", "GHB", "EVT", "TransportFlag"})
    script += std::string("click ") + package + "\n";
  script += "tab \"Time\"\n";
  for (int period = 2; period <= 20; ++period) script += "row 1\nclick Insert\n";
  script += "ok\nend\n";
  const std::string site = QEV_EXAMPLES_DIR "/site/";
  for (const auto& [layer, file] : {std::pair{"AQUINOX Domain Outline", "domain"},
                                    {"Hydraulic Cond Unit1", "conductivity"},
                                    {"Line River Unit1", "river"},
                                    {"Wells Unit1", "wells"},
                                    {"Recharge", "recharge"},
                                    {"Prescribed Head Unit1", "prescribed_head"}})
    script += std::string("import \"") + layer + "\" " + site + file + ".geojson\n";
  return script;
}

}  // namespace qevbench
