// Random user actions for one `edit` ... `end` block of an AQUINOX project:
// geologic units, packages, solvers and stress periods, only actions the
// dialog allows in the state it is in.
#pragma once

#include <string>
#include <vector>

#include "host/soak/project_model.h"
#include "host/soak/soak_random.h"

namespace qevhost::soak {

struct EditBlock {
  std::vector<std::string> lines;  // between `edit` and `end`
  bool pressesOk = false;
  ProjectModel accepted;  // the project once OK is pressed
};

EditBlock GenerateEditBlock(SoakRandom& random, const ProjectModel& project);

// A field text: blanks, quotes, backslashes, empty and long texts.
std::string RandomText(SoakRandom& random);

}  // namespace qevhost::soak
