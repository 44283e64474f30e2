/*
 * Checks when commands are offered, by calling the access functions directly and comparing the
 * state they return. Each table row first rebuilds the session around one current model, or none,
 * and the edit-project rows then fill in the global project settings before asking. No row
 * therefore depends on the one before it.
 */
#include <gtest/gtest.h>

#include "common/project_settings.h"
#include "framework/startup.h"
#include "support/session_fixture.h"

namespace access_test {

namespace {

class Access : public testing_support::SessionTest {
 protected:
  // Shows a model of the given type as the current model (none: the empty base window).
  void ShowCurrent(const std::string& type) {
    // The reset drops the previous row's model. The working folder is set after it, because the
    // model is opened by its bare file name.
    session().Reset();
    session().set_working_dir(work().path());
    if (type == "none") return;
    std::string ext = type == "part" ? "prt" : type == "assembly" ? "asm" : "drw";
    WriteModel("m." + ext, R"({"format": "tarnis-model 1", "name": "m", "type": ")" + type + "\"}");
    host::ModelType t;
    // The type must be a name the host knows, since t has no value until this call fills it.
    host::ModelTypeFromName(type, &t);
    ASSERT_NE(session().OpenModel("m." + ext, t), nullptr);
  }
};

TEST_F(Access, ModelOpenWantsAPartOrAnAssembly) {
  const std::pair<const char*, uiCmdAccessState> cases[] = {
      {"none", ACCESS_UNAVAILABLE}, {"part", ACCESS_AVAILABLE}, {"assembly", ACCESS_AVAILABLE},
      {"drawing", ACCESS_UNAVAILABLE}};
  for (const auto& [type, expected] : cases) {
    ShowCurrent(type);
    EXPECT_EQ(AccessModelOpen(0), expected) << type;
    EXPECT_EQ(AccessAlways(0), ACCESS_AVAILABLE) << type;
  }
}

TEST_F(Access, EditProjectFollowsTheProjectAndTheCurrentModel) {
  struct Case {
    bool new_project;
    const char* prefix;
    const char* current;
    uiCmdAccessState expected;
  };
  // The rows give an order of precedence: a new project refuses even with a prefix and an
  // assembly, then a prefix suffices alone, and without one only an assembly will do.
  const Case cases[] = {
      {true, "P1", "assembly", ACCESS_UNAVAILABLE},  // a new project is not built yet
      {false, "P1", "none", ACCESS_AVAILABLE},       // a known prefix needs no model
      {false, "", "none", ACCESS_UNAVAILABLE},
      {false, "", "assembly", ACCESS_AVAILABLE},
      {false, "", "part", ACCESS_UNAVAILABLE},
      {false, "", "drawing", ACCESS_UNAVAILABLE},
  };
  for (const auto& c : cases) {
    ShowCurrent(c.current);
    // Clears the settings so that only the two fields set below differ between rows.
    ResetProjectSettings();
    ProjectSettings.IsNewProject = c.new_project;
    ProjectSettings.PartPrefix = c.prefix;
    EXPECT_EQ(AccessEditProject(0), c.expected) << c.new_project << " '" << c.prefix << "' " << c.current;
  }
}

}  // namespace

}  // namespace access_test
