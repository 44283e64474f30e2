// The dialog template format: what a template becomes, what is refused, how dialog units
// map to pixels, and the registry.
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"

namespace template_test {

namespace {

using mfc::ParseDialogTemplates;

// Checks the path from template text to a window on the screen in three stages. The parser turns
// text into dialog records or into messages with file and line; the registry holds the records by
// id for as long as their registrar lives; and CDialog::Create looks an id up and builds the
// window from it. Parser tests call ParseDialogTemplates directly and leave the registry alone.
// Registry tests share its lists of errors and faults, so each clears the entries it causes on
// purpose.
TEST(DialogTemplate, ParsesDialogsControlsStylesAndItems) {
  std::vector<std::string> errors;
  const auto dialogs = ParseDialogTemplates(R"(
// two dialogs
DIALOG 100 "第一个" 10 20 200 100
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE
FONT 9 "宋体"
BEGIN
  -1   LTEXT       "说明 ""引号""\n第二行" 5 5 50 8
  10   EDITTEXT    ""  60 5 80 12 ES_AUTOHSCROLL NOT WS_BORDER
  11   PUSHBUTTON  "自动" 5 20 40 14 BS_AUTOCHECKBOX WS_EX_CLIENTEDGE
  12   COMBOBOX    ""  60 20 80 60 CBS_DROPDOWNLIST, WS_VSCROLL
  13   SysListView32 "" 5 40 100 50 0x0001
  ITEM 12 "一"
  ITEM 12 "二"
END
DIALOGEX 101 0 0 50 30
CAPTION "第二个"
BEGIN
END
)", "test.rc", &errors);
  // The streamed errors.front() is evaluated only when the assertion fails, so an empty vector is
  // never read.
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(dialogs.size(), 2u);
  const mfc::DialogTemplate& d = dialogs[0];
  EXPECT_EQ(d.id, 100);
  EXPECT_EQ(d.caption, "第一个");
  EXPECT_EQ(d.font_face, "宋体");
  EXPECT_EQ(d.font_size, 9);
  EXPECT_EQ(d.style, DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE);
  EXPECT_EQ((std::vector<int>{d.x, d.y, d.cx, d.cy}), (std::vector<int>{10, 20, 200, 100}));
  ASSERT_EQ(d.controls.size(), 5u);
  // In the template a doubled quote stands for one quote, and the two characters \n, kept as they
  // are by the raw string, become a line break.
  EXPECT_EQ(d.controls[0].text, "说明 \"引号\"\n第二行");
  EXPECT_EQ(d.controls[0].class_name, "Static");
  EXPECT_EQ(d.controls[0].style, WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP);
  // NOT takes a style away from those the kind brings: the border is gone, while the tab stop
  // stays.
  EXPECT_EQ(d.controls[1].style, WS_CHILD | WS_VISIBLE | ES_LEFT | WS_TABSTOP | ES_AUTOHSCROLL);
  // A type word replaces the type the kind gave: a push button made an automatic check box.
  EXPECT_EQ(d.controls[2].style & BS_TYPEMASK, BS_AUTOCHECKBOX);
  // An extended style word may stand among the ordinary ones and is sorted into ex_style.
  EXPECT_EQ(d.controls[2].ex_style, WS_EX_CLIENTEDGE);
  EXPECT_EQ(d.controls[3].style & CBS_TYPEMASK, CBS_DROPDOWNLIST);
  EXPECT_EQ(d.controls[4].class_name, "SysListView32");
  // A window class name in place of a kind brings no styles beyond child and visible; a number is
  // accepted as a style.
  EXPECT_EQ(d.controls[4].style, WS_CHILD | WS_VISIBLE | 0x0001u);
  ASSERT_EQ(d.items.size(), 2u);
  EXPECT_EQ(d.items[1].text, "二");
  EXPECT_EQ(dialogs[1].caption, "第二个");
  // These are the defaults for a dialog without a STYLE line. A STYLE line replaces them
  // altogether: dialog 100 has no WS_SYSMENU.
  EXPECT_EQ(dialogs[1].style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
}

struct BadTemplate {
  const char* text;
  const char* error;
};

class DialogTemplateErrors : public ::testing::TestWithParam<BadTemplate> {};

// Only the first error is compared, so a case may cause further ones after it.
TEST_P(DialogTemplateErrors, AreReportedWithTheirLineAndTheDialogIsLeftOut) {
  std::vector<std::string> errors;
  const auto dialogs = ParseDialogTemplates(GetParam().text, "bad.rc", &errors);
  EXPECT_TRUE(dialogs.empty());
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), GetParam().error);
}

// The line in a message is where the fault is noticed: a repeated id is reported at its second
// use, and a missing END at the last line of the text, not at the DIALOG line.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogTemplateErrors,
    ::testing::Values(
        BadTemplate{"DIALOG x \"a\" 0 0 1 1\nBEGIN\nEND", "bad.rc:1: DIALOG needs a number as its id"},
        BadTemplate{"DIALOG 1 \"a\" 0 0 1\nBEGIN\nEND", "bad.rc:1: DIALOG needs: id \"caption\" x y width height"},
        BadTemplate{"WINDOW 1", "bad.rc:1: expected DIALOG, found \"WINDOW\""},
        BadTemplate{"DIALOG 1 \"a\" 0 0 1 1\nSTYLE WS_FANCY\nBEGIN\nEND", "bad.rc:2: unknown style word \"WS_FANCY\""},
        BadTemplate{"DIALOG 1 \"a\" 0 0 1 1\nBEGIN\n 5 LTEXT \"x\" 1 2 3\nEND",
                    "bad.rc:3: a control needs: id kind \"text\" x y width height [styles]"},
        BadTemplate{"DIALOG 1 \"a\" 0 0 1 1\nBEGIN\n 5 LTEXT \"x 1 2 3 4\nEND", "bad.rc:3: a text is not closed with \""},
        BadTemplate{"DIALOG 1 \"a\" 0 0 1 1\nBEGIN\n 5 LTEXT \"\" 1 2 3 4\n 5 EDITTEXT \"\" 1 2 3 4\nEND",
                    "bad.rc:4: control id 5 is used twice in dialog 1"},
        BadTemplate{"DIALOG 1 \"a\" 0 0 1 1\nBEGIN\n ITEM 7 \"x\"\nEND",
                    "bad.rc:3: ITEM names control 7, which the dialog does not have"},
        BadTemplate{"DIALOG 1 \"a\" 0 0 1 1\nBEGIN\n 5 LTEXT \"\" 1 2 3 4", "bad.rc:3: the text ends inside DIALOG 1: END is missing"}));

class DialogTemplateRegistry : public mfc_test::UiTest {};

TEST_F(DialogTemplateRegistry, DuplicateIdsKeepTheFirstAndRegistrarsUnregister) {
  ASSERT_TRUE(mfc::TemplateErrors().empty());
  {
    // Both registrars live until the inner block ends; their destructors take the templates out
    // again, which the check after the block relies on.
    mfc::TemplateRegistrar first("DIALOG 9601 \"第一\" 0 0 10 10\nBEGIN\nEND", "first.rc");
    mfc::TemplateRegistrar second("DIALOG 9601 \"第二\" 0 0 10 10\nBEGIN\nEND", "second.rc");
    ASSERT_NE(mfc::FindDialogTemplate(9601), nullptr);
    EXPECT_EQ(mfc::FindDialogTemplate(9601)->caption, "第一");
    EXPECT_EQ(mfc::TemplateErrors(),
              std::vector<std::string>{"second.rc:1: dialog 9601 is already defined at first.rc:1"});
    // Removes the expected duplicate error, since TheTemplatesOfTheseTestsParsedCleanly wants the
    // list empty.
    mfc::ClearTemplateErrors();
  }
  EXPECT_EQ(mfc::FindDialogTemplate(9601), nullptr);
}

TEST_F(DialogTemplateRegistry, TheTemplatesOfTheseTestsParsedCleanly) {
  // Registrars at namespace scope parse before any test runs, where no assertion could report a
  // mistake, so their errors are looked at here.
  EXPECT_TRUE(mfc::TemplateErrors().empty()) << mfc::TemplateErrors().front();
}

TEST_F(DialogTemplateRegistry, DialogUnitsMapToPixelsByTheFixedBaseUnits) {
  mfc::TemplateRegistrar reg(R"(
DIALOG 9602 "单位" 40 16 200 100
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
BEGIN
  7 EDITTEXT "" 10 8 101 13
  8 SysUnknownControl "" 0 0 1 1
END
)");
  CDialog dlg;
  EXPECT_FALSE(dlg.Create(9602));  // a control of an unknown class: nothing is created
  EXPECT_EQ(DialogJournal().back(),
            "cannot create 9602: control 8 of dialog 9602 has the unknown window class \"SysUnknownControl\"");
  ASSERT_EQ(mfc::UiFaults().size(), 1u);
  mfc::ClearUiFaults();
  // The refused creation leaves no half-built window behind, so the same object can be used for
  // dialog 9603 below.
  EXPECT_EQ(dlg.m_hWnd, nullptr);
  EXPECT_EQ(::GetActiveWindow(), nullptr);

  mfc::TemplateRegistrar fixed("DIALOG 9603 \"单位\" 40 16 200 100\nBEGIN\n 7 EDITTEXT \"\" 10 8 101 13\nEND");
  ASSERT_TRUE(dlg.Create(9603));
  CRect client, window, edit;
  dlg.GetClientRect(&client);
  dlg.GetWindowRect(&window);
  dlg.GetDlgItem(7)->GetWindowRect(&edit);
  dlg.ScreenToClient(&edit);
  // Halves round up: 100 * 13 / 8 = 162.5 becomes 163.
  EXPECT_EQ(client, CRect(0, 0, 300, 163));      // 200 * 6 / 4, 100 * 13 / 8
  EXPECT_EQ(window, CRect(60, 26, 366, 218));    // at 40, 16 in dialog units, a frame and caption around
  EXPECT_EQ(edit, CRect(15, 13, 167, 34));       // 10 * 6 / 4, 8 * 13 / 8, (10 + 101) * 6 / 4, (8 + 13) * 13 / 8
  // The registrar "fixed" is declared after dlg and therefore destroyed before it; closing the
  // window here means it goes while its template is still registered.
  dlg.DestroyWindow();
}

}  // namespace

}  // namespace template_test
