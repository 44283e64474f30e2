// The project definition dialog driven by the scripted designer: what its OK refuses, what it
// stores for a new project and for an edited one, what it writes on the mold-base assembly,
// the customer list, the template and cavity-layout choice, and its two tab pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/framework/dialog_probe.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "framework/project_dialog.h"

namespace project_dialog_test {

namespace {

// The values of IDOK and IDCANCEL as text, because a scripted step takes its control id as a
// string.
constexpr const char* kOk = "1";
constexpr const char* kCancel = "2";

// A model file of a mold-base assembly whose feature 7 carries the project parameters.
std::string MoldBaseModel(const std::string& name, const std::string& description, const std::string& project,
                          const std::string& prefix, const std::string& designer, const std::string& customer) {
  // The arguments are pasted into the JSON without escaping, so a quote or a backslash in one of
  // them would break the model file.
  return R"({"format": "tarnis-model 1", "type": "assembly", "name": ")" + name + R"(",
    "parameters": [{"name": "DESCRIPTION", "type": "string", "value": ")" + description + R"("}],
    "features": [{"id": 7, "type": "csys", "name": "ASM_DEF_CSYS", "parameters": [
      {"name": "PROJECT", "type": "string", "value": ")" + project + R"("},
      {"name": "PARTPREFIX", "type": "string", "value": ")" + prefix + R"("},
      {"name": "DESIGNER", "type": "string", "value": ")" + designer + R"("},
      {"name": "CUSTOMER", "type": "string", "value": ")" + customer + R"("}]}]})";
}

// An installation folder with three customer folders, one of them with a dot in its name.
class ProjectDialog : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The root folder is a global that outlives the fixture, so the old value is kept for TearDown
    // before it is redirected below.
    saved_root_ = AddInRootFolder;
    // The empty file is there only to bring its folder into being; the customer list is built from
    // the folder names.
    for (const char* customer : {"common", "QMV", "export.v2"}) install_.WriteFile(std::string("mold_model/") + customer + "/.keep", "");
    install_.WriteFile("text/Parameter.txt", "# MATERIAL -\r\n# HARDNESS 52\r\n");
    AddInRootFolder = CString(install_.path() + "/");
    // The root ends up in Windows form with its closing backslash: "/tmp/x/" becomes "\tmp\x\".
    AddInRootFolder.Replace('/', '\\');
    ResetProjectSettings();
  }
  // Without this the next test would start with a root that points into this test's temporary
  // folder and with the settings this one stored.
  void TearDown() override {
    AddInRootFolder = saved_root_;
    ResetProjectSettings();
    DialogTest::TearDown();
  }

  // The settings as New ProJect leaves them before its dialog opens.
  static void BeginNewProject() {
    // Designer, Customer and NewPartPrefix are left alone here, so a test can give them values
    // that stand for an earlier project.
    ProjectSettings.ProjectName.Empty();
    ProjectSettings.PartPrefix.Empty();
    ProjectSettings.IsNewProject = true;
    ProjectSettings.LoadPartingTemplate = true;
    ProjectSettings.SingleCavityLayout = true;
  }

  // The steps and probes must be queued before this call, since DoModal returns only when one of
  // them ends the dialog.
  INT_PTR Run() {
    CDlgProjectDF dialog;
    const INT_PTR result = dialog.DoModal();
    // The pages are looked at after DoModal has returned but while the dialog object still lives,
    // so this shows that ending the dialog frees them, not its destructor.
    pages_freed_ = dialog.ProjectPage() == nullptr && dialog.ParameterPage() == nullptr;
    return result;
  }

  // A project parameter on feature 7 of a model in session.
  CString Param(const wchar_t* model, const char* name) {
    ProMdl m = nullptr;
    // The session is searched first because ProMdlRetrieve would otherwise load the file from
    // disk, and the test would read the old file instead of what the dialog wrote in memory. The
    // text "(no model)" keeps that case apart from an empty parameter.
    if (!session().FindModelByName(CString(model).str()) || ProMdlRetrieve(model, PRO_MDL_ASSEMBLY, &m) != 0)
      return "(no model)";
    ProModelitem item;
    ProModelitemInit(m, 7, PRO_FEATURE, &item);
    return GetParamValue(name, &item);
  }

  testing_support::TempDir install_;
  CString saved_root_;
  bool pages_freed_ = false;
};

TEST_F(ProjectDialog, ANewProjectIsStoredWithItsPrefixInCapitalsAndNoModelIsWritten) {
  BeginNewProject();
  ProjectSettings.Designer = "Li";
  ProjectSettings.NewPartPrefix = "OLD2";  // typed for another project once
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2000), "");
    EXPECT_EQ(Text(d, 2002), "Li");  // the previous designer and customer are offered
    EXPECT_EQ(Text(d, 2011), "common");
    // The title stops at the dot, so "export.v2" is listed as "export". The order ignores case: by
    // plain character codes "QMV" would come first.
    EXPECT_EQ(ListItems(d, 3010), (std::vector<std::string>{"common", "export", "QMV"}));
    EXPECT_TRUE(Visible(d, 3111));
    EXPECT_TRUE(Checked(d, 3111));
    EXPECT_TRUE(Visible(d, 3114));
    EXPECT_TRUE(Checked(d, 3112));
    EXPECT_FALSE(Checked(d, 3113));
  });
  Step("set", {"2000", "Mold 7"});
  // Mixed on purpose: the small letters must become capitals, while the digit, the underscore and
  // the Chinese character stay as they are and are all allowed in a prefix.
  Step("set", {"2001", "m7_ab中"});
  Step("set", {"2002", "Wang"});
  Step("select", {"3010", "export"});
  Probe([](HWND d) { EXPECT_EQ(Text(d, 2011), "export.v2"); });  // the folder, not its title
  Step("check", {"3113", "on"});
  Step("click", {kOk});
  EXPECT_EQ(Run(), IDOK);
  // Expectations inside a probe that never ran would pass unnoticed, so the count proves that both
  // were reached.
  EXPECT_EQ(ProbesRun(), 2);
  EXPECT_TRUE(pages_freed_);
  EXPECT_EQ(ProjectSettings.ProjectName, "Mold 7");
  EXPECT_EQ(ProjectSettings.PartPrefix, "M7_AB中");
  EXPECT_EQ(ProjectSettings.NewPartPrefix, "");  // never a prefix of another project
  EXPECT_EQ(ProjectSettings.Designer, "Wang");
  EXPECT_EQ(ProjectSettings.Customer, "export.v2");
  EXPECT_TRUE(ProjectSettings.IsNewProject);
  EXPECT_TRUE(ProjectSettings.LoadPartingTemplate);
  EXPECT_FALSE(ProjectSettings.SingleCavityLayout);
  // For a new project OK only fills the settings; the journal must hold no model event at all.
  EXPECT_EQ(session().journal().CountOf(host::JournalKind::Model), 0u);
  EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(ProjectDialog, OkRefusesWhatCannotMakeAProjectAndKeepsTheDialogOpen) {
  struct Case {
    const char* name;
    const char* prefix;
    const char* designer;
    const char* message;
  };
  // One character over the limit; the next test accepts exactly the limit. The string must outlive
  // the table below, which keeps only a pointer to its text.
  const std::string too_long(kMaxPartPrefixLength + 1, 'A');
  // A prefix of blanks alone counts as missing, while a blank between other characters, as in "M
  // 7", is a forbidden character. Chinese characters are allowed, so "模具，七" fails by its
  // full-width comma. The literal "M\xFF" "7" is split because the 7 would otherwise be read as
  // part of the hex escape.
  const Case cases[] = {
      {"", "M7", "Li", kProjectNameMissingMessage},
      {"Mold", "", "Li", kProjectNameMissingMessage},
      {"Mold", " ", "Li", kProjectNameMissingMessage},
      {"Mold", "  ", "Li", kProjectNameMissingMessage},
      {"Mold", "   ", "Li", kProjectNameMissingMessage},  // three blanks are as empty as two
      {"Mold", "M 7", "Li", kPartPrefixCharactersMessage},
      {"Mold", "-M7", "Li", kPartPrefixCharactersMessage},
      {"Mold", "M7.1", "Li", kPartPrefixCharactersMessage},
      {"Mold", too_long.c_str(), "Li", kPartPrefixTooLongMessage},
      {"Mold", "模具，七", "Li", kPartPrefixCharactersMessage},
      {"Mold", "M\xFF" "7", "Li", kPartPrefixCharactersMessage},  // not UTF-8
      {"Mold", "模\xE5", "Li", kPartPrefixCharactersMessage},      // a character cut short
  };
  for (const Case& c : cases) {
    // Each case expects exactly one message box, so the events of the case before must go first.
    session().journal().Clear();
    BeginNewProject();
    Step("set", {"2000", c.name});
    Step("set", {"2001", c.prefix});
    Step("set", {"2002", c.designer});
    Step("click", {kOk});
    // The probe count runs on over the cases, so the check after Run compares with this starting
    // value. One more means that the dialog was still there after the refused OK.
    const int probes = ProbesRun();
    Probe([](HWND d) { EXPECT_TRUE(Visible(d, 2000)); });  // still open after the refusal
    // A refused OK does not end the dialog, so the script needs Cancel for DoModal to return.
    Step("click", {kCancel});
    EXPECT_EQ(Run(), IDCANCEL) << c.name << "|" << c.prefix;
    EXPECT_EQ(ProbesRun(), probes + 1);
    const auto boxes = MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.name << "|" << c.prefix;
    EXPECT_TRUE(Contains(boxes[0], c.message)) << boxes[0];
    // Nothing is stored in part: even where the name and the designer typed were valid, the
    // settings keep the empty values they had before.
    EXPECT_EQ(ProjectSettings.ProjectName, "") << c.name << "|" << c.prefix;
    EXPECT_EQ(ProjectSettings.PartPrefix, "");
    EXPECT_EQ(ProjectSettings.Designer, "");
  }
}

TEST_F(ProjectDialog, ThePrefixMayFillTheModelNameToItsLimit) {
  const std::string longest(kMaxPartPrefixLength, 'b');
  for (const std::string& prefix : {longest, std::string("模具七_1")}) {
    BeginNewProject();
    // Unlike the prefix, the project name is neither trimmed nor checked for blanks, and it is
    // stored as typed.
    Step("set", {"2000", "   "});  // a project name of blanks is a name
    Step("set", {"2001", prefix});
    Step("click", {kOk});
    EXPECT_EQ(Run(), IDOK) << prefix;
    CString expected(prefix);
    EXPECT_EQ(ProjectSettings.PartPrefix, expected.MakeUpper());
    EXPECT_EQ(ProjectSettings.ProjectName, "   ");
  }
}

TEST_F(ProjectDialog, EditingWritesTheProjectOnItsMoldBaseAndKeepsTheNewPrefixForTheBuild) {
  // The assembly is found by its file name, the prefix followed by "_moldbase", so prefix "P7"
  // leads to this file.
  WriteModel("p7_moldbase.asm", MoldBaseModel("p7_moldbase", "MoldBase", "Old name", "P7", "Li", "common"));
  ProjectSettings.PartPrefix = "P7";
  ProjectSettings.IsNewProject = false;
  // Set to false so that the check after OK can tell an untouched value from one that the hidden
  // layout buttons wrote.
  ProjectSettings.SingleCavityLayout = false;
  Probe([](HWND d) {
    EXPECT_EQ(Text(d, 2000), "Old name");
    EXPECT_EQ(Text(d, 2001), "P7");
    EXPECT_EQ(Text(d, 2002), "Li");
    for (int hidden : {3111, 3112, 3113, 3114}) EXPECT_FALSE(Visible(d, hidden)) << hidden;
  });
  Step("set", {"2000", "New name"});
  Step("set", {"2001", "p8"});
  Step("set", {"2002", "Zhao"});
  Step("select", {"3010", "QMV"});
  Step("click", {kOk});
  EXPECT_EQ(Run(), IDOK);
  // The prefix in use must not change here, because the model files still carry the old name; "p8"
  // is only kept, in capitals, in NewPartPrefix.
  EXPECT_EQ(ProjectSettings.PartPrefix, "P7");
  EXPECT_EQ(ProjectSettings.NewPartPrefix, "P8");
  EXPECT_EQ(ProjectSettings.ProjectName, "New name");
  EXPECT_FALSE(ProjectSettings.LoadPartingTemplate);
  EXPECT_FALSE(ProjectSettings.SingleCavityLayout);  // untouched
  EXPECT_FALSE(ProjectSettings.IsNewProject);
  // Feature 7 of the old prefix's assembly: the new values, the prefix it still has.
  EXPECT_EQ(Param(L"p7_moldbase", "PROJECT"), "New name");
  EXPECT_EQ(Param(L"p7_moldbase", "PARTPREFIX"), "P7");
  EXPECT_EQ(Param(L"p7_moldbase", "DESIGNER"), "Zhao");
  EXPECT_EQ(Param(L"p7_moldbase", "CUSTOMER"), "QMV");
}

TEST_F(ProjectDialog, AnEditedValueWithAForbiddenSymbolIsRefusedByTheParameterAndTheDialogCloses) {
  WriteModel("p7_moldbase.asm", MoldBaseModel("p7_moldbase", "MoldBase", "Old name", "P7", "Li", "common"));
  ProjectSettings.PartPrefix = "P7";
  ProjectSettings.IsNewProject = false;
  // The dialog's own checks let this name through. The symbol is refused only when the parameter
  // is written, which is too late to stop OK.
  Step("set", {"2000", "A>B"});
  Step("set", {"2002", "Zhao"});
  Step("click", {kOk});
  EXPECT_EQ(Run(), IDOK);
  const auto boxes = MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(Contains(boxes[0], kForbiddenSymbolMessage)) << boxes[0];
  EXPECT_EQ(Param(L"p7_moldbase", "PROJECT"), "Old name");  // refused on the model
  EXPECT_EQ(Param(L"p7_moldbase", "DESIGNER"), "Zhao");     // the next parameters are still written
  EXPECT_EQ(ProjectSettings.ProjectName, "A>B");
}

TEST_F(ProjectDialog, EditingFindsTheProjectThroughTheCurrentAssembly) {
  WriteModel("q1_moldbase.asm", MoldBaseModel("q1_moldbase", "MoldBase", "Q project", "Q1", "Sun", "QMV"));
  // This assembly carries only the prefix. The name, designer and customer expected below can
  // therefore come only from q1_moldbase, reached through "Q1".
  WriteModel("cavity.asm", MoldBaseModel("cavity", "Top_Assembly", "", "Q1", "", ""));
  for (const char* current : {"q1_moldbase.asm", "cavity.asm"}) {
    // Both resets are needed: a mold base still in session or a prefix still in the settings would
    // let the second pass succeed without the search.
    session().Reset();
    ResetProjectSettings();
    ASSERT_NE(session().OpenModel(current, host::ModelType::Assembly), nullptr) << current;
    // Nothing is typed, so OK passes only if the page was filled from the model.
    Step("click", {kOk});
    EXPECT_EQ(Run(), IDOK) << current;
    EXPECT_EQ(ProjectSettings.ProjectName, "Q project") << current;
    EXPECT_EQ(ProjectSettings.PartPrefix, "Q1") << current;
    EXPECT_EQ(ProjectSettings.Designer, "Sun") << current;
    EXPECT_EQ(ProjectSettings.Customer, "QMV") << current;
  }
}

TEST_F(ProjectDialog, EditingWithoutAProjectShowsAnEmptyPageThatOkRefuses) {
  WriteModel("plate.prt", R"({"format": "tarnis-model 1", "type": "part", "name": "plate"})");
  // With no model at all and with a part in place of an assembly, the outcome must be the same.
  for (bool with_part : {false, true}) {
    session().Reset();
    ResetProjectSettings();
    // A new project would offer this designer. Here the page must stay empty, and the refused OK
    // followed by Cancel must leave the setting as it is.
    ProjectSettings.Designer = "Li";
    if (with_part) {
      ASSERT_NE(session().OpenModel("plate.prt", host::ModelType::Part), nullptr);
    }
    Probe([](HWND d) {
      EXPECT_EQ(Text(d, 2002), "");
      EXPECT_EQ(ListItems(d, 3010).size(), 0u);
    });
    Step("click", {kOk});
    Step("click", {kCancel});
    EXPECT_EQ(Run(), IDCANCEL);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_TRUE(Contains(MessageBoxes()[0], kProjectNameMissingMessage));
    EXPECT_EQ(ProjectSettings.Designer, "Li");
  }
}

TEST_F(ProjectDialog, EitherLayoutButtonTogglesTheLayoutAndTheTemplateBoxHidesIt) {
  BeginNewProject();
  Step("set", {"2000", "Mold"});
  Step("set", {"2001", "M1"});
  Step("click", {"3112"});  // already checked: the check moves to "1xn"
  Probe([](HWND d) {
    EXPECT_FALSE(Checked(d, 3112));
    EXPECT_TRUE(Checked(d, 3113));
  });
  // A click on either button swaps the pair, whichever is checked. From "1xn" this click returns
  // to 3112, and the next one, on 3112 itself, moves to 3113 again.
  Step("click", {"3113"});  // already checked again: back to "1x1 or 1+1"
  Step("click", {"3112"});
  Probe([](HWND d) {
    EXPECT_FALSE(Checked(d, 3112));
    EXPECT_TRUE(Checked(d, 3113));
  });
  Step("check", {"3111", "off"});
  Probe([](HWND d) {
    for (int hidden : {3112, 3113, 3114}) EXPECT_FALSE(Visible(d, hidden)) << hidden;
  });
  // The choice of 3113 made above is lost: SingleCavityLayout is still true because OK has not
  // stored anything, so 3112 comes back checked.
  Step("check", {"3111", "on"});  // back with the layout of the settings
  Probe([](HWND d) {
    EXPECT_TRUE(Visible(d, 3112));
    EXPECT_TRUE(Checked(d, 3112));
    EXPECT_FALSE(Checked(d, 3113));
  });
  // This would store false for SingleCavityLayout if the template stayed on. Switching the
  // template off next makes OK skip the layout, so the setting remains true.
  Step("click", {"3113"});
  Step("check", {"3111", "off"});
  Step("click", {kOk});
  EXPECT_EQ(Run(), IDOK);
  EXPECT_FALSE(ProjectSettings.LoadPartingTemplate);
  EXPECT_TRUE(ProjectSettings.SingleCavityLayout);  // kept: no template, no layout
}

TEST_F(ProjectDialog, TheTabsSwitchThePagesAndEveryEndFreesThem) {
  BeginNewProject();
  Probe([](HWND d) {
    // Control 2000 belongs to the project page and 3115 to the parameter page, so the two tell
    // which page is showing.
    EXPECT_TRUE(Visible(d, 2000));
    EXPECT_FALSE(Visible(d, 3115));
    // BM_GETIMAGE returns the bitmap handle, or 0 when the button has none; controls 1 and 2 are
    // OK and Cancel.
    EXPECT_NE(::SendMessage(Control(d, 1), BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    EXPECT_NE(::SendMessage(Control(d, 2), BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  });
  Step("select", {"3052", "参数设置"});
  Probe([](HWND d) {
    EXPECT_FALSE(Visible(d, 2000));
    EXPECT_TRUE(Visible(d, 3115));
  });
  Step("select", {"3052", "项目定义"});
  Probe([](HWND d) {
    EXPECT_TRUE(Visible(d, 2000));
    EXPECT_FALSE(Visible(d, 3115));
  });
  Step("set", {"2000", "Mold"});
  Step("set", {"2001", "M1"});
  // Both fields are valid by now, so the empty project name below shows that closing the window
  // stores nothing, just like Cancel.
  Step("close");
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 3);
  EXPECT_TRUE(pages_freed_);
  EXPECT_EQ(ProjectSettings.ProjectName, "");

  // Run sets pages_freed_ anew each time, so this second dialog checks the end by Cancel on its
  // own.
  Step("click", {kCancel});
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_TRUE(pages_freed_);
}

}  // namespace

}  // namespace project_dialog_test
