// Our own reader of the exported model files, record by record as the models
// read them (docs/model-files.md, "Reading rules"): it fails on what a model
// would stop on or misread, even where our own tests read the file fine.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qev::model_check {

struct Problem {
  std::string file;
  int line = 0;  // 1-based; 0 for the file as a whole
  std::string what;
};

// The files of one export, by name as written.
using ModelFiles = std::map<std::string, std::string>;

// Every flow name file (*.nam) in `files` and the transport name file (*.tnm) it names,
// each file they list read as its kind; files listed but not exported (a
// cleared box) are skipped.
std::vector<Problem> CheckModelFiles(const ModelFiles& files);

// "USERSPEC.bcf line 12: ..." one problem to a line; empty when there is none.
std::string Describe(const std::vector<Problem>& problems);

}  // namespace qev::model_check
