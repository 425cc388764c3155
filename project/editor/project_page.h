// The "Project" tab: the project's name, date and description, and the two
// title lines that the export writes into the model input files.
#pragma once

#include <string>

#include "platform/toolkit/property_page.h"
#include "contract/project_record.h"

namespace qev {

class CProjectPage : public qevtk::PropertyPage {
 public:
  CProjectPage();

  std::string titleLine1;
  std::string titleLine2;
  std::string description;
  std::string projectName;
  std::string date;

  void LoadFromRecord(const ProjectRecord& record);
  void StoreToRecord(ProjectRecord& record) const;

 protected:
  void DoDataExchange(qevtk::DataExchange& dx) override;
};

}  // namespace qev
