// The check `save` makes before it replaces a file: a project that would not
// open as itself again is named, part by part.
#include "host/core/project_read_back.h"

#include <gtest/gtest.h>

#include "host/model/description_writer.h"
#include "host/model/layer_texts_fixture.h"

namespace qevhost {
namespace {

// A project that passes the check, used as the base that each case damages. Its layers are written
// by WriteStackText from a built model because the check compares that writer's output with them
// exactly.
ProjectFile Sound() {
  ProjectFile f;
  f.type = "AQUINOX";
  f.columns = {0, 10, 20};
  f.rows = {0, 10};
  f.angleDegrees = 30.0;
  f.extension = "text";
  LayerModel model;
  EXPECT_TRUE(
      model.CreateLayers(testing::kNewProjectText + testing::kUnit2WellAndRiverLayers, 0).ok());
  f.layers = WriteStackText(model);  // the stack in the host's own form
  return f;
}

TEST(ProjectReadBack, ASoundProjectReadsBackAndEachDamageIsNamed) {
  const ProjectFile sound = Sound();
  EXPECT_EQ(ReadBackDifference(sound, WriteProjectFile(sound)), "");
  struct Case {
    const char* name;
    void (*damage)(ProjectFile&);
    const char* difference;
  };
  const Case cases[] = {
      {"a value that reads back as another",
       [](ProjectFile& f) {
         // The layer accepts this text but does not write it back the same, so the failure comes
         // from the final comparison and not from building.
         f.objects = "objects Wells Unit2\npoint 1\n1.0 2\nvalue 5 Stress1\nend\n";
       },
       "its objects would come back different"},
      {"a NUL in the extension's text",
       [](ProjectFile& f) { f.extension = std::string("a\0b", 3); },
       "the extension text holds a NUL byte (at byte 2)"},
      {"a grid the host refuses",
       [](ProjectFile& f) {
         // Two equal boundaries are written and read as numbers without trouble; the refusal comes
         // only when the grid is built.
         f.columns = {0, 0};
       },
       "it would not open: damaged grid"},
      {"a value the layer refuses",
       [](ProjectFile& f) {
         f.objects = "objects Wells Unit2\npoint 1\n1 2\nvalue x Stress1\nend\n";
       },
       "it would not open: damaged objects: layer \"Wells Unit2\": object 1: the value \"x\""},
  };
  for (const Case& c : cases) {
    ProjectFile f = sound;
    c.damage(f);
    // Only a part of the message is looked for, since some cases go on with details from the layer
    // or grid.
    EXPECT_NE(ReadBackDifference(f, WriteProjectFile(f)).find(c.difference), std::string::npos)
        << c.name << ": " << ReadBackDifference(f, WriteProjectFile(f));
  }
}

}  // namespace
}  // namespace qevhost
