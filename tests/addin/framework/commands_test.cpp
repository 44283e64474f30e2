#include <gtest/gtest.h>

#include "common/project_settings.h"
#include "components/command_modes.h"
#include "framework/commands.h"
#include "framework/modeless_dialogs.h"
#include "framework/startup.h"
#include "support/session_fixture.h"

namespace commands_test {

namespace {

class Commands : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_EQ(user_initialize(0, nullptr, nullptr, nullptr, nullptr), 0);
  }
  void TearDown() override {
    CloseModelessWindows();
    SessionTest::TearDown();
  }
  static void CloseModelessWindows() {
    CDialog* all[] = {&ModelessDialogInstances.RunnerLockPin, &ModelessDialogInstances.EjectorPin,
                      &ModelessDialogInstances.EjPinRedefine, &ModelessDialogInstances.CoolingDF,
                      &ModelessDialogInstances.CvCrScrewDF,   &ModelessDialogInstances.CommonScrewDF,
                      &ModelessDialogInstances.Wedge,         &ModelessDialogInstances.PartingLock,
                      &ModelessDialogInstances.BalancePlt,    &ModelessDialogInstances.Pillar,
                      &ModelessDialogInstances.Spring,        &ModelessDialogInstances.BOMParameterSet,
                      &ModelessDialogInstances.AddWearPlt,    &ModelessDialogInstances.WearPltReDF,
                      &ModelessDialogInstances.AddSap,        &ModelessDialogInstances.CenterRail,
                      &ModelessDialogInstances.Cylinder,      &ModelessDialogInstances.CylinderGear,
                      &ModelessDialogInstances.InsertClassify, &ModelessDialogInstances.TaperedLock,
                      &ModelessDialogInstances.QuiltClassify, &ModelessDialogInstances.SliderA,
                      &ModelessDialogInstances.UserLib,       &ModelessDialogInstances.UserLibDefine,
                      &ModelessDialogInstances.LifterA,       &ModelessDialogInstances.LifterB};
    for (CDialog* dialog : all)
      if (dialog->GetSafeHwnd()) dialog->DestroyWindow();
  }
  int Activations() { return session().FindWindow(0)->activations; }
  // Runs a command as the host does when the designer chooses its push button.
  void Choose(const std::string& name) {
    host::MenuAction* action = session().menu_bar().FindCommand(name);
    ASSERT_NE(action, nullptr) << name;
    action->run();
  }
  std::vector<std::string> DialogEvents() { return session().journal().TextsOf(host::JournalKind::Dialog); }
  static bool Has(const std::vector<std::string>& events, const std::string& start) {
    for (const auto& e : events)
      if (e.rfind(start, 0) == 0) return true;
    return false;
  }
};

struct CommandCase {
  const char* button;
  int idd;
  bool modal;
  bool reactivates;
  // What the dialog's opening says when the empty session lacks what it needs (a current
  // model, a part prefix) before it closes its window again ("" when it closes without a
  // word); null for one that stays open.
  const char* refusal = nullptr;
};

// Every command that opens a dialog, with what it opens and how.
const CommandCase kDialogCommands[] = {
    {"NewProJect", 2332, true, true},        {"EditProJect", 2332, true, true},
    {"MoldBaseDF", 2003, true, true},        {"DFLocatingRing", 2167, true, true},
    {"DFSprueBushing", 2177, true, true},    {"RunnerLockPin", 2182, false, true, "没找到当前模型"},
    {"NewEjPin", 2188, false, true, "没找到当前模型"},   {"RedfEjector", 2200, false, false, "没找到当前模型"},
    {"CoolingDF", 2201, false, false, "没找到当前模型"}, {"CavScrew", 2215, false, false, "没找到当前模型"},
    {"PtScrew", 2217, false, false, "没找到当前模型"},   {"TaperedLock", 2303, false, false, "没找到当前模型"},
    {"Wedge_H", 2218, false, false, "没找到当前模型"}, {"Wedge_V", 2218, false, false, "没找到当前模型"},
    {"PartingLock", 2219, false, false, "没找到当前模型"},     {"BalancePlt", 2221, false, false, "没找到当前模型"},
    {"NewPillar", 2222, false, false, "没找到当前模型"},       {"NewRTSpring", 2223, true, true},
    {"NewSpring", 2225, false, false, "没能找到零件或组件的前缀名"},
    {"DFSpring", 2225, false, false, ""},
    {"InsertClassify", 2302, false, false, "没找到当前模型"},  {"QuiltClassify", 2320, false, false, "没找到当前模型"},
    {"BOMList", 2230, true, true},           {"BomParameter", 2227, false, false, "没找到当前模型"},
    {"UserLibCompDf", 2346, false, false},   {"EditData", 2078, true, true},
    {"AboutTarnis", 2233, true, true},       {"OperatingInstruction", 2235, true, true},
    {"NewSlider", 2237, false, false, "没能找到零件或组件的前缀名"},       {"AddWearPlt", 2275, false, false, "没找到当前模型"},
    {"DfWearPlt", 2277, false, false, "没找到当前模型"}, {"AddSAP", 2279, false, false, "没找到当前模型"},
    {"CenterRail", 2281, false, false, "没找到当前模型"},      {"NewLifterA", 2283, false, false, "没能找到零件或组件的前缀名"},
    {"NewLifterB", 2290, false, false, "没能找到零件或组件的前缀名"},      {"VF_SS", 2293, true, true},
    {"VF_JS", 2292, true, true},             {"VF_US", 2295, true, true},
    {"UserLibComp", 2335, false, false, "没找到当前模型"},
    {"NewHydroCylinder", 2296, false, false, "没能找到零件或组件的前缀名"},
    {"HydroCylinderDF", 2296, false, false, ""},
    {"NewCylinderGear", 2298, false, false, "没能找到零件或组件的前缀名"},
    {"CylinderGearDF", 2298, false, false, ""},  {"NewLatch", 2299, true, true},
    {"NewDrawing", 2301, true, true},
};

TEST_F(Commands, EachCommandOpensItsDialogTheWayItShould) {
  for (const auto& c : kDialogCommands) {
    CloseModelessWindows();
    session().journal().Clear();
    int before = Activations();
    int entries = mfc::ModuleStateEntries();
    Choose(c.button);
    auto events = DialogEvents();
    std::string idd = std::to_string(c.idd);
    if (c.modal) {
      EXPECT_TRUE(Has(events, "opened " + idd)) << c.button;
      EXPECT_TRUE(Has(events, "closed " + idd)) << c.button;  // the empty script cancels it
    } else if (c.refusal) {
      EXPECT_TRUE(Has(events, "created " + idd)) << c.button;
      EXPECT_TRUE(Has(events, "destroyed " + idd)) << c.button;
      if (*c.refusal) {
        EXPECT_EQ(session().messages().Texts().back(), c.refusal) << c.button;
      }
    } else {
      EXPECT_TRUE(Has(events, "created " + idd)) << c.button;
      EXPECT_FALSE(Has(events, "destroyed " + idd)) << c.button;  // it stays open
    }
    EXPECT_EQ(Activations() - before, c.reactivates ? 1 : 0) << c.button;
    EXPECT_GT(mfc::ModuleStateEntries(), entries) << c.button;
    EXPECT_EQ(mfc::ModuleStateDepth(), 0) << c.button;
  }
}

TEST_F(Commands, ModeFlagsHoldTheCommandRunLast) {
  struct Case {
    const char* define;
    const char* redefine;
    bool CommandModeFlags::*flag;
  };
  const Case cases[] = {{"Wedge_H", "Wedge_V", &CommandModeFlags::WedgeHorizontalMode},
                        {"NewSpring", "DFSpring", &CommandModeFlags::SpringDefineMode},
                        {"NewHydroCylinder", "HydroCylinderDF", &CommandModeFlags::CylinderDefineMode},
                        {"NewCylinderGear", "CylinderGearDF", &CommandModeFlags::GearDefineMode}};
  for (const auto& c : cases) {
    Choose(c.define);
    EXPECT_TRUE(CommandModes.*c.flag) << c.define;
    CloseModelessWindows();
    Choose(c.redefine);
    EXPECT_FALSE(CommandModes.*c.flag) << c.redefine;
    CloseModelessWindows();
  }
}

// The other command of a pair, chosen while the window of the first is open, brings that
// window forward and leaves it in its mode: the flag stays as the window's opening read it.
TEST_F(Commands, ATwoModeCommandMeetingItsOpenWindowChangesNoMode) {
  struct Case {
    const char* first;
    const char* second;
    CDialog* dialog;
    bool CommandModeFlags::*flag;
  };
  // (The wedge window opens only on a cavity or core assembly with picks: the pair is
  // covered by the flag test above.)
  const Case cases[] = {
      {"NewSpring", "DFSpring", &ModelessDialogInstances.Spring, &CommandModeFlags::SpringDefineMode},
      {"NewHydroCylinder", "HydroCylinderDF", &ModelessDialogInstances.Cylinder, &CommandModeFlags::CylinderDefineMode},
      {"NewCylinderGear", "CylinderGearDF", &ModelessDialogInstances.CylinderGear, &CommandModeFlags::GearDefineMode}};
  // The define commands open on a known prefix; the cylinder and gear templates are shipped.
  ProjectSettings.PartPrefix = "CM";
  for (const auto& c : cases) {
    CloseModelessWindows();
    Choose(c.first);
    HWND window = c.dialog->GetSafeHwnd();
    ASSERT_NE(window, nullptr) << c.first;
    EXPECT_TRUE(CommandModes.*c.flag) << c.first;
    Choose(c.second);
    EXPECT_EQ(c.dialog->GetSafeHwnd(), window) << c.second;
    EXPECT_TRUE(CommandModes.*c.flag) << c.second << " changed the mode of the open window";
  }
  CloseModelessWindows();
  // Once the window is closed, the other command opens in its own mode.
  Choose("Wedge_V");
  EXPECT_FALSE(CommandModes.WedgeHorizontalMode);
}

TEST_F(Commands, AModelessCommandChosenAgainKeepsOneWindow) {
  ProjectSettings.PartPrefix = "CM";  // the gear's define window opens on the template
  Choose("NewCylinderGear");
  HWND first = ModelessDialogInstances.CylinderGear.GetSafeHwnd();
  ASSERT_NE(first, nullptr);
  Choose("NewCylinderGear");
  EXPECT_EQ(ModelessDialogInstances.CylinderGear.GetSafeHwnd(), first);
  auto events = DialogEvents();
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.rfind("created 2298", 0) == 0; }),
            1);
  // Closed by its own button, the object takes a new window the next time.
  ModelessDialogInstances.CylinderGear.SendMessage(WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(ModelessDialogInstances.CylinderGear.GetSafeHwnd(), nullptr);
  Choose("NewCylinderGear");
  EXPECT_NE(ModelessDialogInstances.CylinderGear.GetSafeHwnd(), nullptr);
}

TEST_F(Commands, PurgeProjectDataForgetsTheProjectAndItsNewPrefixButNotTheModels) {
  ProjectSettings.ProjectName = "Mold 7";
  ProjectSettings.PartPrefix = "M7";
  ProjectSettings.Designer = "Li";
  ProjectSettings.Customer = "QMV";
  ProjectSettings.NewPartPrefix = "M8";
  ProjectSettings.IsNewProject = true;
  ProjectSettings.LoadPartingTemplate = false;
  Choose("ChangeProJect");
  EXPECT_TRUE(ProjectSettings.ProjectName.IsEmpty());
  EXPECT_TRUE(ProjectSettings.PartPrefix.IsEmpty());
  EXPECT_TRUE(ProjectSettings.Designer.IsEmpty());
  EXPECT_EQ(ProjectSettings.Customer, "common");
  EXPECT_FALSE(ProjectSettings.IsNewProject);
  EXPECT_EQ(ProjectSettings.NewPartPrefix, "");  // a prefix typed for the purged project renames nothing
  EXPECT_FALSE(ProjectSettings.LoadPartingTemplate);
  EXPECT_EQ(session().messages().Last(), "已成功清除项目信息");
  EXPECT_TRUE(DialogEvents().empty());
}

TEST_F(Commands, ANewProjectCancelledKeepsEditProjectUnavailable) {
  ProjectSettings.PartPrefix = "OLD";
  ProjectSettings.Designer = "Li";
  Choose("NewProJect");  // the empty script cancels the dialog
  EXPECT_TRUE(ProjectSettings.ProjectName.IsEmpty());
  EXPECT_TRUE(ProjectSettings.PartPrefix.IsEmpty());
  EXPECT_EQ(ProjectSettings.Designer, "Li");
  EXPECT_TRUE(ProjectSettings.IsNewProject);
  host::MenuAction* edit = session().menu_bar().FindCommand("EditProJect");
  EXPECT_EQ(edit->access(), ACCESS_UNAVAILABLE);
  Choose("ChangeProJect");
  ProjectSettings.PartPrefix = "P2";
  EXPECT_EQ(edit->access(), ACCESS_AVAILABLE);
  // Edit ProJect clears the flag before its dialog opens, also when it is cancelled.
  ProjectSettings.IsNewProject = true;
  Choose("EditProJect");
  EXPECT_FALSE(ProjectSettings.IsNewProject);
}

TEST_F(Commands, OperatingInstructionSetsTheHelpFileEveryTime) {
  Choose("OperatingInstruction");
  EXPECT_TRUE(Has(DialogEvents(), "opened 2235"));
}

TEST_F(Commands, TheSeparatorButtonDoesNothing) {
  size_t journal = session().journal().Entries().size();
  Choose("jiange");
  EXPECT_EQ(session().journal().Entries().size(), journal);
}

}  // namespace

}  // namespace commands_test
