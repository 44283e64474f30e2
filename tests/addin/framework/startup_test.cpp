/*
 * Runs the add-in's start-up call, user_initialize, in a test session of the host and checks its
 * return value, the global settings and the menu it registers. The session's text path chooses the
 * installation folder, so a test that needs another folder sets it before Initialize. Some tests
 * first fill the settings with old values, to show that start-up really resets them. The menu is
 * compared with the add-in's own table, TarnisMenuRows, and partial copies of the installation
 * show what happens when files are absent. PathExists is tested by itself at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "common/project_settings.h"
#include "framework/startup.h"
#include "support/session_fixture.h"

namespace startup_test {

namespace {

namespace fs = std::filesystem;

class Startup : public testing_support::SessionTest {
 protected:
  // An installation folder like the shipped one, without its catalogue check file.
  std::string CopyInstallWithoutCatalogue() {
    // Only the "text" folder is copied. The file that start-up looks for lies under "moldbase", so
    // a test that wants the menu registered has to add that folder itself.
    fs::copy(fs::u8path(testing_support::InstallDir() + "/text"), fs::u8path(spare_.Path("text")),
             fs::copy_options::recursive);
    return spare_.path();
  }
  int Initialize() { return user_initialize(0, nullptr, nullptr, nullptr, nullptr); }
  // Each value set here differs from the one ExpectStartupDefaults asks for, so a start-up that
  // skipped the reset would be noticed.
  void DirtySettings() {
    ProjectSettings.ProjectName = "old";
    ProjectSettings.PartPrefix = "OLD";
    ProjectSettings.Customer = "QMV";
    ProjectSettings.IsNewProject = true;
    ProjectSettings.LoadPartingTemplate = false;
    ProjectSettings.SingleCavityLayout = false;
    HelpFilePath = "x";
  }
  void ExpectStartupDefaults() {
    EXPECT_TRUE(ProjectSettings.ProjectName.IsEmpty());
    EXPECT_TRUE(ProjectSettings.PartPrefix.IsEmpty());
    EXPECT_TRUE(ProjectSettings.Designer.IsEmpty());
    EXPECT_TRUE(ProjectSettings.NewPartPrefix.IsEmpty());
    EXPECT_TRUE(HelpFilePath.IsEmpty());
    EXPECT_EQ(ProjectSettings.Customer, "common");
    EXPECT_FALSE(ProjectSettings.IsNewProject);
    EXPECT_TRUE(ProjectSettings.LoadPartingTemplate);
    EXPECT_TRUE(ProjectSettings.SingleCavityLayout);
  }
  testing_support::TempDir spare_;
};

TEST_F(Startup, RegistersTheWholeMenuInTableOrder) {
  DirtySettings();
  ASSERT_EQ(Initialize(), 0);
  ExpectStartupDefaults();
  host::MenuBar& bar = session().menu_bar();
  const host::MenuItem* top = bar.FindItem("", "Tarnis");
  ASSERT_NE(top, nullptr);

  // Walk the menu as the host shows it and compare with the table.
  std::vector<const host::MenuItem*> shown;
  // Depth first: a submenu is noted before its own items, which is the order the table rows must
  // have. It is a std::function because a lambda held in auto could not call itself by name.
  std::function<void(const std::string&)> walk = [&](const std::string& parent) {
    for (const host::MenuItem* item : bar.Children(parent)) {
      shown.push_back(item);
      if (item->is_menu) walk(item->name);
    }
  };
  walk("Tarnis");
  const auto& rows = TarnisMenuRows();
  // This has to stop the test on a mismatch, because the loop below uses one index for both lists.
  ASSERT_EQ(shown.size(), rows.size());
  int submenus = 0, buttons = 0, icons = 0;
  std::vector<std::string> without_icon;
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(shown[i]->name, rows[i].name) << "row " << i + 1;
    EXPECT_EQ(shown[i]->parent, rows[i].parent) << "row " << i + 1;
    EXPECT_EQ(shown[i]->is_menu, rows[i].submenu) << "row " << i + 1;
    if (rows[i].submenu) {
      ++submenus;
      // A submenu has no action, so the checks from here on are for buttons only.
      continue;
    }
    ++buttons;
    const host::MenuAction* action = bar.FindAction(shown[i]->action_id);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->name, "PushButtonAct" + std::to_string(rows[i].action_number));
    if (action->icon.empty()) without_icon.push_back(shown[i]->name);
    else ++icons;
  }
  // The counts belong together: 53 buttons with an icon and the 4 named below make 57, and with 22
  // submenus the table has 79 rows. A new menu entry changes them.
  EXPECT_EQ(submenus, 22);
  EXPECT_EQ(buttons, 57);
  EXPECT_EQ(icons, 53);
  EXPECT_EQ(without_icon, (std::vector<std::string>{"PurgeComp", "EditData", "AboutTarnis", "jiange"}));
  // The top menu follows the host's "Windows" menu.
  std::vector<std::string> tops;
  for (const auto* item : bar.Children("")) tops.push_back(item->name);
  auto windows = std::find(tops.begin(), tops.end(), "Windows");
  ASSERT_NE(windows, tops.end());
  EXPECT_EQ(*(windows + 1), "Tarnis");
}

TEST_F(Startup, WithoutTheCatalogueNothingIsRegistered) {
  session().set_text_path(CopyInstallWithoutCatalogue());
  DirtySettings();
  // A missing catalogue is no error for the host: start-up returns 0 and shows no message, yet the
  // settings are still reset.
  EXPECT_EQ(Initialize(), 0);
  ExpectStartupDefaults();
  EXPECT_EQ(session().menu_bar().FindItem("", "Tarnis"), nullptr);
  EXPECT_TRUE(session().menu_bar().Actions().empty());
  EXPECT_TRUE(session().messages().Texts().empty());
}

TEST_F(Startup, TheRootFolderAlwaysEndsInABackslash) {
  struct Case {
    std::string text_path;
    std::string root;
  };
  // The backslash is added whatever the path ends in, so a path that already has one gets a
  // second.
  const Case cases[] = {{"/opt/tarnis", "/opt/tarnis\\"}, {"/opt/tarnis\\", "/opt/tarnis\\\\"}};
  for (const auto& c : cases) {
    session().set_text_path(c.text_path);
    // The result is ignored, since only the root folder matters here and it is set even if nothing
    // gets registered.
    Initialize();
    EXPECT_EQ(std::string(AddInRootFolder), c.root);
  }
}

TEST_F(Startup, ARefusedRegistrationIsReportedNotOnlyTheLastIcon) {
  // The installation lacks one icon in the middle of the menu: start-up still registers
  // every command and reports the host's refusal.
  std::string root = CopyInstallWithoutCatalogue();
  fs::copy(fs::u8path(testing_support::InstallDir() + "/moldbase"), fs::u8path(root + "/moldbase"),
           fs::copy_options::recursive);
  fs::remove(fs::u8path(root + "/text/resource/spring.gif"));
  session().set_text_path(root);
  // Later icons load without trouble, so the refusal has to be remembered until the end and not be
  // overwritten by the last success.
  EXPECT_EQ(Initialize(), PRO_TK_E_NOT_FOUND);
  // The command without its icon is still registered and counted.
  EXPECT_EQ(session().menu_bar().Actions().size(), 57u);
  EXPECT_TRUE(session().menu_bar().FindCommand("NewSpring")->icon.empty());
  EXPECT_FALSE(session().menu_bar().FindCommand("NewDrawing")->icon.empty());
}

TEST(PathExists, TellsFilesAndFoldersFromMissingPaths) {
  testing_support::TempDir dir;
  dir.WriteFile("a/b.txt", "x");
  EXPECT_TRUE(PathExists(dir.Path("a").c_str()));
  // Backslashes must work as separators too, because the add-in's root folder and the paths built
  // on it use them.
  EXPECT_TRUE(PathExists((dir.path() + "\\a\\b.txt").c_str()));
  EXPECT_FALSE(PathExists(dir.Path("a/c.txt").c_str()));
  EXPECT_FALSE(PathExists(nullptr));
}

}  // namespace

}  // namespace startup_test
