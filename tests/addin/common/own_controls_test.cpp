// The own controls: the owner-painted button with its three looks and its click, and the
// list whose cells are edited in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/custom_button.h"
#include "common/grid_list.h"
#include "mfc/mfc.h"
#include "support/session_fixture.h"

namespace own_controls_test {

namespace {

// Registers the dialog resource that the class below opens by its number. The control ids in it
// must agree with the constants that follow, since binding and click handlers go by id.
const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9751 "controls" 20 20 300 200
BEGIN
  3001 PUSHBUTTON "开始" 10 10 60 20
  3002 PUSHBUTTON "其他" 100 10 60 20
  3115 LISTVIEW   ""     10 50 200 120
END
)", "own_controls_test");

constexpr int kButton = 3001;
constexpr int kOther = 3002;
constexpr int kGrid = 3115;

// A dialog that counts the clicks its buttons report.
class CDlgControls : public CDialog {
 public:
  CDlgControls() : CDialog(9751) {}
  CCustomButton button;
  CGridList grid;
  int clicks = 0;
  int other_clicks = 0;

 protected:
  // Ties the two own controls to their windows. The other button is left unbound on purpose of
  // contrast: it stays an ordinary one that can take the focus or lie under the pointer.
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kButton, button);
    DDX_Control(pDX, kGrid, grid);
  }
  afx_msg void OnClicked() { ++clicks; }
  afx_msg void OnOtherClicked() { ++other_clicks; }
  DECLARE_MESSAGE_MAP()
};

// Separate handlers for the two buttons let a test see not only that a click was reported but also
// which button it came from.
BEGIN_MESSAGE_MAP(CDlgControls, CDialog)
  ON_BN_CLICKED(kButton, &CDlgControls::OnClicked)
  ON_BN_CLICKED(kOther, &CDlgControls::OnOtherClicked)
END_MESSAGE_MAP()

class OwnControls : public testing_support::SessionTest {
 protected:
  // Shows the dialog without pumping messages, so a test starts before the button's first paint
  // and has to call PumpMessages when it needs the painted state.
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(dialog_.Create(9751));
    dialog_.ShowWindow(SW_SHOW);
    dialog_.UpdateData(FALSE);
  }
  void TearDown() override {
    // A test may already have destroyed the dialog itself, in which case there is no window left
    // to close.
    if (dialog_.GetSafeHwnd()) dialog_.DestroyWindow();
    // Checked after the window is gone, so faults raised while it closes count too. The message
    // after << is evaluated only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(mfc::UiFaults().empty()) << mfc::UiFaults().front();
    SessionTest::TearDown();
  }
  HWND Button() const { return dialog_.button.GetSafeHwnd(); }
  // The point is relative to the window named in the call. While a window holds the capture, the
  // message goes to that window instead, which the leave and drag tests rely on.
  void Mouse(HWND over, UINT message, int x, int y) { mfc::SendMouse(over, message, 0, POINT{x, y}); }
  std::vector<std::string> Painted(HWND hwnd) const { return mfc::PaintLines(hwnd); }
  // Compares whole lines, so a drawing call with one differing argument does not count as found.
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }

  CDlgControls dialog_;
};

// ---- the button ----

TEST_F(OwnControls, BeforeItsFirstPaintTheButtonHasNoRegionSoThePointerGivesNoHover) {
  // The hover test depends on the window region, which is set by painting; nothing has been pumped
  // yet, so the move is ignored and no capture is taken.
  Mouse(Button(), WM_MOUSEMOVE, 5, 5);
  EXPECT_EQ(dialog_.button.ButtonState(), CCustomButton::kNormal);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(OwnControls, EachLookPaintsItsColoursOverTheWholeButtonAndSetsTheRegion) {
  struct Look {
    int state;
    const char* fill;
    const char* text;
  };
  // The order matters: each look is reached from the one before by a single mouse message, normal
  // to hover by a move and hover to pressed by a button down.
  const Look looks[] = {{CCustomButton::kNormal, "RGB(238,238,238)", "RGB(0,0,0)"},
                        {CCustomButton::kHover, "RGB(230,230,130)", "RGB(50,50,250)"},
                        {CCustomButton::kPressed, "RGB(180,238,138)", "RGB(250,250,0)"}};
  mfc::PumpMessages();  // the first paint sets the window region
  CRect client;
  dialog_.button.GetClientRect(&client);
  const std::string rect = std::to_string(client.right) + " " + std::to_string(client.bottom);
  for (const Look& look : looks) {
    if (look.state == CCustomButton::kHover) Mouse(Button(), WM_MOUSEMOVE, 5, 5);
    if (look.state == CCustomButton::kPressed) Mouse(Button(), WM_LBUTTONDOWN, 5, 5);
    ASSERT_EQ(dialog_.button.ButtonState(), look.state);
    // The mouse message only changes the state; the pump lets the repaint happen whose calls are
    // read next.
    mfc::PumpMessages();
    const auto lines = Painted(Button());
    EXPECT_TRUE(Has(lines, "SetBkMode TRANSPARENT")) << look.state;
    EXPECT_TRUE(Has(lines, "SelectObject font 12 0 0 0 900 0 0 0 0 4 0 0 0x22 \"宋体\"")) << look.state;
    EXPECT_TRUE(Has(lines, std::string("SelectObject brush solid ") + look.fill)) << look.state;
    EXPECT_TRUE(Has(lines, std::string("SetTextColor ") + look.text)) << look.state;
    EXPECT_TRUE(Has(lines, "RoundRect 0 0 " + rect + " 2 2")) << look.state;
    EXPECT_TRUE(Has(lines, "DrawText 0 0 " + rect + " 0x25 \"开始\"")) << look.state;
    // Each pass must give back the drawing objects and device contexts it took, or every repaint
    // would use up a few more.
    const auto leaks = mfc::LastPassLeaks(Button());
    EXPECT_EQ(leaks.objects, 0u) << look.state;
    EXPECT_EQ(leaks.dcs, 0u) << look.state;
  }
  CRgn region;
  // GetWindowRgn copies into a region that must already exist, so an empty one is created first.
  region.CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(dialog_.button.GetWindowRgn(region), ERROR);
  CRect box;
  region.GetRgnBox(&box);
  // The box is the full client area, so the pointer counts as inside right up to the edges.
  EXPECT_EQ(box, client);
}

TEST_F(OwnControls, PaintingDoesNotKeepTheButtonRepaintingItself) {
  mfc::PumpMessages();
  mfc::PumpMessages();
  // Counted after two pumps, so the first paint and whatever setting the region brings about have
  // settled. A paint that asked for another one each time would raise the count in the pumps that
  // follow.
  const int passes = mfc::PaintPasses(Button());
  mfc::PumpMessages();
  mfc::PumpMessages();
  EXPECT_EQ(mfc::PaintPasses(Button()), passes);
}

TEST_F(OwnControls, HoverCapturesThePointerAndLeavingReleasesIt) {
  mfc::PumpMessages();
  // Capture is needed because a window otherwise gets no mouse messages once the pointer is
  // outside it, and the button would stay in its hover look.
  Mouse(Button(), WM_MOUSEMOVE, 5, 5);
  EXPECT_EQ(dialog_.button.ButtonState(), CCustomButton::kHover);
  EXPECT_EQ(CWnd::GetCapture(), &dialog_.button);
  // Captured, the button sees the pointer leave it.
  Mouse(dialog_.GetDlgItem(kOther)->GetSafeHwnd(), WM_MOUSEMOVE, 5, 5);
  EXPECT_EQ(dialog_.button.ButtonState(), CCustomButton::kNormal);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(OwnControls, PressedAndDraggedOffTheButtonSendsNoClick) {
  mfc::PumpMessages();
  CWnd* other = dialog_.GetDlgItem(kOther);
  // Puts the focus somewhere else first, so that the check after the press can show that it did
  // not move.
  other->SetFocus();
  Mouse(Button(), WM_MOUSEMOVE, 5, 5);
  Mouse(Button(), WM_LBUTTONDOWN, 5, 5);
  EXPECT_EQ(dialog_.button.ButtonState(), CCustomButton::kPressed);
  EXPECT_EQ(CWnd::GetFocus(), other);  // the button never enters its own pushed mode
  // Leaving ends the press as well as the hover and frees the capture. The release that follows
  // therefore goes to the window under the pointer, and no click is counted.
  Mouse(dialog_.GetDlgItem(kOther)->GetSafeHwnd(), WM_MOUSEMOVE, 5, 5);
  EXPECT_EQ(dialog_.button.ButtonState(), CCustomButton::kNormal);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  Mouse(dialog_.GetDlgItem(kOther)->GetSafeHwnd(), WM_LBUTTONUP, 5, 5);  // reaches the other window
  EXPECT_EQ(dialog_.clicks, 0);
}

TEST_F(OwnControls, AReleaseOnTheButtonAlwaysReportsTheClick) {
  // From each look, including the normal one (a press before the first paint).
  Mouse(Button(), WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(dialog_.clicks, 1);
  // Still no paint, so this press and release run without a region and must report their click all
  // the same.
  Mouse(Button(), WM_LBUTTONDOWN, 5, 5);
  Mouse(Button(), WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(dialog_.clicks, 2);
  // From here on the region exists, and the last round goes the full way: hover, pressed, release.
  // It must end in the normal look with the capture given up.
  mfc::PumpMessages();
  Mouse(Button(), WM_MOUSEMOVE, 5, 5);
  Mouse(Button(), WM_LBUTTONDOWN, 5, 5);
  Mouse(Button(), WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(dialog_.clicks, 3);
  EXPECT_EQ(dialog_.button.ButtonState(), CCustomButton::kNormal);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_EQ(dialog_.other_clicks, 0);
}

// ---- the grid list ----

class GridList : public OwnControls {
 protected:
  // The columns can be added only once the base has created the dialog and bound the list. The
  // rows hold filled and empty cells, so that edits can start from either.
  void SetUp() override {
    OwnControls::SetUp();
    CGridList& g = dialog_.grid;
    g.InsertColumn(0, "参数名称", LVCFMT_LEFT, 80);
    g.InsertColumn(1, "设置值", LVCFMT_LEFT, 80);
    g.InsertColumn(2, "备注", LVCFMT_LEFT, 80);
    const char* rows[][3] = {{"MATERIAL", "P20", "钢"}, {"HARDNESS", "", ""}, {"SUPPLIER", "LKM", ""}};
    for (int r = 0; r < 3; ++r) {
      g.InsertItem(r, rows[r][0]);
      g.SetItemText(r, 1, rows[r][1]);
      g.SetItemText(r, 2, rows[r][2]);
    }
  }
  // A click on the middle of a cell.
  void ClickCell(int row, int column) {
    CRect cell;
    // A failed ASSERT leaves only this helper; the calling test goes on without the click having
    // been sent.
    ASSERT_TRUE(dialog_.grid.GetSubItemRect(row, column, LVIR_LABEL, cell));
    Mouse(dialog_.grid.GetSafeHwnd(), WM_LBUTTONDOWN, cell.CenterPoint().x, cell.CenterPoint().y);
    Mouse(dialog_.grid.GetSafeHwnd(), WM_LBUTTONUP, cell.CenterPoint().x, cell.CenterPoint().y);
  }
  CEdit& Editor() { return dialog_.grid.Editor(); }
  // What the editor shows at the moment, which differs from the stored cell until the edit ends.
  CString EditorText() {
    CString text;
    Editor().GetWindowText(text);
    return text;
  }
  CString Cell(int row, int column) { return dialog_.grid.GetItemText(row, column); }
};

TEST_F(GridList, BindingMakesAReportWithItsStylesAndAHiddenEditor) {
  CGridList& g = dialog_.grid;
  // The view type takes up several style bits, so it is masked out and compared as a value, not
  // tested as a flag.
  EXPECT_EQ(g.GetStyle() & LVS_TYPEMASK, LVS_REPORT);
  EXPECT_TRUE(g.GetStyle() & LVS_SHOWSELALWAYS);
  EXPECT_FALSE(g.GetStyle() & LVS_EDITLABELS);
  EXPECT_EQ(g.GetExtendedStyle(), 0x171u);
  ASSERT_NE(Editor().GetSafeHwnd(), nullptr);
  // The list is the parent, so the editor is placed in the list's client coordinates and is
  // destroyed together with it.
  EXPECT_EQ(Editor().GetParent(), &g);
  EXPECT_EQ(Editor().GetDlgCtrlID(), 1001);
  // Compared with the mask itself, so that every bit has to be set; a bare test would be satisfied
  // by one.
  EXPECT_EQ(Editor().GetStyle() & 0x44800080u, 0x44800080u);
  EXPECT_FALSE(Editor().IsWindowVisible());
}

TEST_F(GridList, AClickOpensTheEditorOverTheCellWithItsText) {
  ClickCell(0, 1);
  EXPECT_EQ(dialog_.grid.EditedRow(), 0);
  EXPECT_EQ(dialog_.grid.EditedColumn(), 1);
  EXPECT_TRUE(Editor().IsWindowVisible());
  EXPECT_EQ(CWnd::GetFocus(), &Editor());
  EXPECT_EQ(EditorText(), "P20");
  CRect cell, editor;
  dialog_.grid.GetSubItemRect(0, 1, LVIR_LABEL, cell);
  Editor().GetWindowRect(&editor);
  // GetWindowRect answers in screen coordinates and the cell is in client ones, so they must be
  // converted before comparing.
  dialog_.grid.ScreenToClient(&editor);
  EXPECT_EQ(editor, cell);
  int start = -1, end = -1;
  Editor().GetSel(start, end);
  EXPECT_EQ(start, 0);
  // "P20" has three characters, so 0 to 3 is the whole text and typing replaces it.
  EXPECT_EQ(end, 3);
}

TEST_F(GridList, ATextIsStoredAsTypedWhenTheEditorLosesTheFocus) {
  // An emptied cell, blanks at both ends and non-ASCII text all have to be stored unchanged, with
  // no trimming. Each round edits the same cell, starting from what the last one stored.
  const char* typed[] = {"H13", "", "  50 HRC ", "淬火 回火"};
  for (const char* text : typed) {
    ClickCell(1, 1);
    Editor().SetWindowText(text);
    dialog_.GetDlgItem(kOther)->SetFocus();
    EXPECT_EQ(Cell(1, 1), text);
    EXPECT_FALSE(Editor().IsWindowVisible());
  }
}

TEST_F(GridList, AnotherCellFirstStoresTheEarlierOne) {
  ClickCell(0, 1);
  Editor().SetWindowText("718H");
  // The click both ends the running edit and opens the next. The old text must be stored under the
  // old row and column before these move to the new cell.
  ClickCell(2, 2);
  EXPECT_EQ(Cell(0, 1), "718H");
  EXPECT_EQ(dialog_.grid.EditedRow(), 2);
  EXPECT_EQ(dialog_.grid.EditedColumn(), 2);
  EXPECT_TRUE(Editor().IsWindowVisible());
  // The new cell is empty, so text left over from the first edit would show here.
  EXPECT_EQ(EditorText(), "");
  Editor().SetWindowText("进口");
  dialog_.GetDlgItem(kOther)->SetFocus();
  EXPECT_EQ(Cell(2, 2), "进口");
  EXPECT_EQ(Cell(0, 1), "718H");
}

TEST_F(GridList, TheFirstColumnAndTheSpaceBelowTheRowsOpenNoEditor) {
  ClickCell(1, 1);
  Editor().SetWindowText("52");
  ClickCell(2, 0);  // selects the row, stores the running edit, opens nothing
  EXPECT_EQ(Cell(1, 1), "52");
  EXPECT_FALSE(Editor().IsWindowVisible());
  EXPECT_EQ(dialog_.grid.EditedRow(), 2);
  EXPECT_EQ(dialog_.grid.EditedColumn(), 0);
  EXPECT_EQ(dialog_.grid.GetItemState(2, LVIS_SELECTED), LVIS_SELECTED);
  EXPECT_EQ(Cell(2, 0), "SUPPLIER");

  CRect last;
  dialog_.grid.GetSubItemRect(2, 1, LVIR_LABEL, last);
  // The point lies in the second column but 40 below the last row, so only the missing row can
  // keep the editor closed. The edited position stays at row 2, column 0, from the click before.
  Mouse(dialog_.grid.GetSafeHwnd(), WM_LBUTTONDOWN, last.CenterPoint().x, last.bottom + 40);
  EXPECT_FALSE(Editor().IsWindowVisible());
  EXPECT_EQ(dialog_.grid.EditedRow(), 2);
  EXPECT_EQ(dialog_.grid.EditedColumn(), 0);
}

TEST_F(GridList, OnlyTheFirstHundredCharactersOfALongTextAreSelected) {
  dialog_.grid.SetItemText(0, 1, CString('x', 150));
  ClickCell(0, 1);
  int start = -1, end = -1;
  Editor().GetSel(start, end);
  EXPECT_EQ(start, 0);
  // The selection stops at 100 of 150 characters, so typing straight away replaces the first 100
  // and leaves the other 50.
  EXPECT_EQ(end, 100);
}

TEST_F(GridList, AnEditRunningWhenTheDialogCloses) {
  ClickCell(0, 1);
  Editor().SetWindowText("S136");
  // The edit is still unsaved when its windows go. TearDown then finds no dialog to close, but its
  // look at the recorded faults still covers this shutdown.
  dialog_.DestroyWindow();  // nothing to store into any more; nothing breaks
  EXPECT_EQ(dialog_.grid.GetSafeHwnd(), nullptr);
}

}  // namespace

}  // namespace own_controls_test
