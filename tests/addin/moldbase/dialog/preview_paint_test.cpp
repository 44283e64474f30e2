// The paint handler of the definition dialog: what its picture holds after the opening, after
// a choice that redraws it at once, minimised, and for records without sizes; the layout it
// leaves for the plate picking.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "definition_fixture.h"
#include "moldbase/dialog/preview_model.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "win32/drawing.h"

namespace preview_paint_test {
namespace {

using moldbase_testing::DefinitionTest;

MoldBaseRecordType& R() { return MoldBaseRecord; }

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::string FrameLine() {
  const MoldBaseDialogStateType& s = MoldBaseDialogState;
  return "Rectangle " + std::to_string(s.PreviewOffsetX) + " " + std::to_string(s.PreviewOffsetY) + " " +
         std::to_string(s.PreviewOffsetX + s.PreviewScaleX) + " " + std::to_string(s.PreviewOffsetY + s.PreviewScaleY);
}

void Repaint(HWND dialog) {
  ::InvalidateRect(dialog, nullptr, TRUE);
  ::UpdateWindow(dialog);
}

using PreviewPaint = DefinitionTest;

TEST_F(PreviewPaint, ThePreviewIsPaintedOnceAndAChoiceRedrawsItInPlace) {
  {
    CDlgMoldbase unopened;  // before its first paint no click can hit a plate
    for (const CRect& rect : unopened.m_rcRegion) EXPECT_EQ(CRect(rect), CRect(0, 0, 0, 0));
  }
  std::vector<std::string> opened;
  Probe([&](HWND dialog) {
    opened = mfc::PaintLines(dialog);
    EXPECT_EQ(Count(opened, FrameLine()), 1);
    EXPECT_EQ(Count(opened, "TextOut " + std::to_string(MapPreviewX(15)) + " " + std::to_string(MapPreviewY(160)) +
                                " \"A板\""),
              1);
    // The preview's font and background, its pens, texts in their colours.
    EXPECT_EQ(Count(opened, "SelectObject font 10 6 0 0 400 0 0 0 1 0 0 0 0x10 \"宋体\""), 1);
    EXPECT_EQ(Count(opened, "SetBkMode TRANSPARENT"), 1);
    EXPECT_EQ(Count(opened, "SetTextColor RGB(255,0,0)"), 1);
    EXPECT_EQ(Count(opened, "SetTextColor RGB(0,0,255)"), 1);  // "Datum"
    for (const char* pen : {"PS_DASHDOT 1 RGB(255,0,0)", "PS_DOT 1 RGB(255,0,0)", "PS_SOLID 1 RGB(158,0,68)",
                            "PS_DOT 1 RGB(0,255,255)", "PS_DOT 1 RGB(188,68,255)", "PS_SOLID 1 RGB(0,255,255)",
                            "PS_SOLID 1 RGB(0,0,0)"})
      EXPECT_GE(Count(opened, std::string("SelectObject pen ") + pen), 1) << pen;
    const CDlgMoldbase& d = Dialog(dialog);
    EXPECT_GT(d.m_rcRegion[0].Width(), 0);  // the A plate of the default mold base
    EXPECT_EQ(d.m_rcRegion[7].Width(), 0);  // no stripper plate
    // The preview sits in the area of the hidden frame 3062, a few pixels from it.
    CRect frame;
    ::GetWindowRect(Control(dialog, 3062), &frame);
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&frame.left));
    ::ScreenToClient(dialog, reinterpret_cast<POINT*>(&frame.right));
    const MoldBaseDialogStateType& s = MoldBaseDialogState;
    EXPECT_EQ(s.PreviewScaleX, frame.Width());
    EXPECT_EQ(s.PreviewScaleY, frame.Height());
    EXPECT_LE(std::abs(s.PreviewOffsetX - frame.left), 3);
    EXPECT_LE(std::abs(s.PreviewOffsetY - frame.top), 3);
  });
  // A width from the list redraws at once, outside a paint cycle: the new picture replaces
  // the one before.
  Step("select", {"2015", "350"});
  Probe([&](HWND dialog) {
    const std::vector<std::string> lines = mfc::PaintLines(dialog);
    EXPECT_EQ(Count(lines, FrameLine()), 1);
    EXPECT_EQ(Count(lines, "SelectObject font 10 6 0 0 400 0 0 0 1 0 0 0 0x10 \"宋体\""), 1);
    EXPECT_NE(lines, opened);
    EXPECT_EQ(Dialog(dialog).m_rcRegion[0].Height(), PreviewPixels(0.5 * 350 * Dialog(dialog).m_dSectionScale) * 2);
  });
  // Minimised, a paint erases the icon's background and draws nothing else.
  Probe([&](HWND dialog) {
    ::ShowWindow(dialog, SW_MINIMIZE);
    Repaint(dialog);
    const std::vector<std::string> lines = mfc::PaintLines(dialog);
    EXPECT_EQ(lines, (std::vector<std::string>{"BeginPaint", "EndPaint"}));
    ::ShowWindow(dialog, SW_RESTORE);
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 3);
}

// A record without sizes has no scale for either view: the frame and the texts are painted,
// the rectangles stay empty. An absurd size is painted at the pixel limit.
TEST_F(PreviewPaint, ARecordWithoutSizesPaintsOnlyTheFrameAndTheTexts) {
  Probe([](HWND dialog) {
    R().Clear();
    Repaint(dialog);
    const CDlgMoldbase& d = Dialog(dialog);
    EXPECT_FALSE(d.SectionShown());
    EXPECT_FALSE(d.PlanShown());
    for (const CRect& rect : d.m_rcRegion) EXPECT_EQ(rect.Width(), 0);
    const std::vector<std::string> lines = mfc::PaintLines(dialog);
    EXPECT_EQ(Count(lines, FrameLine()), 1);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("\"A板\"") != std::string::npos; }));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Ellipse") == 0; }));

    // A stack and a width of next to nothing: a scale of 1e302 pixels per mm, at which the
    // ejector plate's thickness outside the stack reaches the pixel limit.
    R().MBWIDTH = "1e-300";
    R().THICKNESS_A = "1e-300";
    R().THICKNESS_EP = "1e9";
    R().MBLENGTH = "1e300";
    Repaint(dialog);
    EXPECT_TRUE(d.SectionShown());
    EXPECT_TRUE(d.PlanShown());
    EXPECT_GT(d.m_dSectionScale, 1e300);
    EXPECT_EQ(d.m_xRetainerPlateBottom, d.m_xStackLeft + 134217727);
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 1);
}

}  // namespace
}  // namespace preview_paint_test
