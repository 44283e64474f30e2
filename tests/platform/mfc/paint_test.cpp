// Painting windows: what a dialog and an owner-painted button record in a paint pass, the
// window and client DCs, a caption logo stretched from a module bitmap, leak counting,
// window regions, bitmaps on buttons, mouse capture and the SVG picture of a dialog.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/mfc/mfc_fixture.h"
#include "platform/win32/xml_check.h"
#include "win32/resources.h"

namespace paint_test {
namespace {

constexpr int kLogo = 62002;

const mfc::TemplateRegistrar kTemplates(R"(
DIALOG 9731 "画图" 20 20 200 150
FONT 9 "宋体"
BEGIN
  3001 PUSHBUTTON    "按钮" 10 10 50 14
  3002 PUSHBUTTON    ""     10 40 30 20 BS_BITMAP
  1    DEFPUSHBUTTON "确定" 130 120 50 14
  2    PUSHBUTTON    "取消" 70 120 50 14
END
)", "paint_test");

// The module bitmap of the logo: 20 x 18.
const std::string& LogoBytes() {
  static const std::string bytes = [] {
    win32::gdi::Image image;
    image.width = 20;
    image.height = 18;
    image.bits_per_pixel = 24;
    for (int i = 0; i < 20 * 18; ++i) image.pixels.push_back(i % 3 ? 0x000080u : 0xFFFF00u);
    return win32::gdi::EncodeBmp(image);
  }();
  return bytes;
}
const win32::ResourceRegistrar kLogoResource(win32::kResourceBitmap, kLogo,
                                             reinterpret_cast<const unsigned char*>(LogoBytes().data()),
                                             LogoBytes().size(), "logo.bmp");

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// An owner-painted push button with a normal, a hover and a pressed look.
class CPaintedButton : public CButton {
 public:
  int state = 0;
  HGDIOBJ previous_font = nullptr;
  HGDIOBJ previous_brush = nullptr;

 protected:
  afx_msg void OnPaint() {
    static const COLORREF kFill[] = {RGB(238, 238, 238), RGB(230, 230, 130), RGB(180, 238, 138)};
    static const COLORREF kText[] = {RGB(0, 0, 0), RGB(50, 50, 250), RGB(250, 250, 0)};
    CPaintDC dc(this);
    dc.SetBkMode(TRANSPARENT);
    CFont font;
    font.CreateFont(12, 0, 0, 0, 900, FALSE, FALSE, 0, 0, OUT_TT_PRECIS, 0, 0, VARIABLE_PITCH | FF_SWISS, "宋体");
    CFont* old_font = dc.SelectObject(&font);
    previous_font = old_font ? old_font->m_hObject : nullptr;
    CBrush brush;
    brush.CreateSolidBrush(kFill[state]);
    dc.SetTextColor(kText[state]);
    CBrush* old_brush = dc.SelectObject(&brush);
    previous_brush = old_brush ? old_brush->m_hObject : nullptr;
    CRect client;
    GetClientRect(&client);
    dc.RoundRect(client, CPoint(2, 2));
    CRgn region;
    region.CreateRectRgnIndirect(client);
    SetWindowRgn(static_cast<HRGN>(region.Detach()), TRUE);
    CString text;
    GetWindowText(text);
    dc.DrawText(text, client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Freed while still selected: they go when the previous ones come back.
    font.DeleteObject();
    brush.DeleteObject();
    dc.SelectObject(old_font);
    dc.SelectObject(old_brush);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedButton, CButton)
  ON_WM_PAINT()
END_MESSAGE_MAP()

// A button that logs the mouse messages it gets, then lets the button do its part.
class CMouseLog : public CButton {
 public:
  std::string name;

 protected:
  void Note(const char* what, CPoint point) {
    Log().push_back(name + " " + what + " " + std::to_string(point.x) + " " + std::to_string(point.y));
  }
  afx_msg void OnMouseMove(UINT flags, CPoint point) {
    Note("move", point);
    CButton::OnMouseMove(flags, point);
  }
  afx_msg void OnLButtonDown(UINT flags, CPoint point) {
    Note("down", point);
    CButton::OnLButtonDown(flags, point);
  }
  afx_msg void OnLButtonUp(UINT flags, CPoint point) {
    Note("up", point);
    CButton::OnLButtonUp(flags, point);
  }
  afx_msg LRESULT OnCaptureChanged(WPARAM, LPARAM) {
    Log().push_back(name + " lost the capture");
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMouseLog, CButton)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_MESSAGE(WM_CAPTURECHANGED, &CMouseLog::OnCaptureChanged)
END_MESSAGE_MAP()

// A dialog that paints a caption logo through the window DC and a line of text through a
// client DC, then lets the base class paint; minimised it only erases its icon.
class CPaintDlg : public CDialog {
 public:
  CPaintDlg() : CDialog(9731) {}
  CPaintedButton m_button;
  bool keep_logo = false;         // forget to free the logo bitmap
  bool keep_client_dc = false;    // forget to release the client DC
  HBITMAP kept = nullptr;
  HDC kept_dc = nullptr;
  int icon_erased = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 3001, m_button); }
  afx_msg void OnPaint() {
    if (IsIconic()) {
      PAINTSTRUCT ps;
      CDC* dc = BeginPaint(&ps);
      SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc->GetSafeHdc()));
      EndPaint(&ps);
      return;
    }
    CDC* window = GetWindowDC();
    CBitmap logo;
    logo.LoadBitmap(kLogo);
    BITMAP bm;
    logo.GetBitmap(&bm);
    CDC memory;
    memory.CreateCompatibleDC(window);
    CBitmap* old = memory.SelectObject(&logo);
    const int h = GetSystemMetrics(SM_CYCAPTION);
    window->StretchBlt(6, 6, static_cast<int>(h * 0.85), static_cast<int>(h * 0.75), &memory, 0, 0, bm.bmWidth,
                       bm.bmHeight, SRCCOPY);
    memory.SelectObject(old);
    if (keep_logo) kept = static_cast<HBITMAP>(logo.Detach());
    memory.DeleteDC();
    ReleaseDC(window);

    CDC* client = GetDC();
    client->SetBkMode(TRANSPARENT);
    client->SetTextColor(RGB(255, 18, 18));
    client->TextOut(80, 10, CString("欢迎"));
    if (keep_client_dc) {
      kept_dc = client->GetSafeHdc();
    } else {
      ReleaseDC(client);
    }
    CWnd::OnPaint();
  }
  afx_msg LRESULT OnIconEraseBackground(WPARAM, LPARAM) {
    ++icon_erased;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintDlg, CDialog)
  ON_WM_PAINT()
  ON_MESSAGE(WM_ICONERASEBKGND, &CPaintDlg::OnIconEraseBackground)
END_MESSAGE_MAP()

// The headless UI, with the GDI objects and DCs counted: a test leaves none behind.
class WindowPaintTest : public mfc_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Log().clear();
    objects_ = win32::gdi::LiveObjectCount();
    dcs_ = win32::gdi::LiveDcCount();
  }
  void TearDown() override {
    dialog_.DestroyWindow();
    UiTest::TearDown();
    EXPECT_EQ(win32::gdi::LiveObjectCount(), objects_) << "GDI objects leaked";
    EXPECT_EQ(win32::gdi::LiveDcCount(), dcs_) << "DCs leaked";
  }
  // Opens the dialog modeless and lets the pump paint it.
  void Open() {
    ASSERT_TRUE(dialog_.Create(9731));
    dialog_.ShowWindow(SW_SHOW);
    mfc::PumpMessages();
  }
  HWND Button() const { return dialog_.m_button.m_hWnd; }
  void Repaint(HWND hwnd) {
    ::InvalidateRect(hwnd, nullptr, TRUE);
    ::UpdateWindow(hwnd);
  }

  CPaintDlg dialog_;
  size_t objects_ = 0;
  size_t dcs_ = 0;
};

TEST_F(WindowPaintTest, AnOwnerPaintedButtonRecordsItsLookInOrder) {
  Open();
  struct Look {
    int state;
    const char* brush;
    const char* text;
  };
  const Look looks[] = {{0, "RGB(238,238,238)", "RGB(0,0,0)"},
                        {1, "RGB(230,230,130)", "RGB(50,50,250)"},
                        {2, "RGB(180,238,138)", "RGB(250,250,0)"}};
  for (const auto& look : looks) {
    dialog_.m_button.state = look.state;
    Repaint(Button());
    const std::vector<std::string> expected = {
        "BeginPaint",
        "SetBkMode TRANSPARENT",
        "SelectObject font 12 0 0 0 900 0 0 0 0 4 0 0 0x22 \"宋体\"",
        std::string("SetTextColor ") + look.text,
        std::string("SelectObject brush solid ") + look.brush,
        "RoundRect 0 0 75 23 2 2",
        "DrawText 0 0 75 23 0x25 \"按钮\"",
        "SelectObject font 16 0 0 0 700 0 0 0 0 0 0 0 0x22 \"System\"",
        "SelectObject brush solid RGB(255,255,255)",
        "EndPaint",
    };
    EXPECT_EQ(mfc::PaintLines(Button()), expected) << "state " << look.state;
    // Selecting answered the objects a fresh DC starts with.
    EXPECT_EQ(dialog_.m_button.previous_font, ::GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(dialog_.m_button.previous_brush, ::GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(mfc::LastPassLeaks(Button()).objects, 0u);  // the region belongs to the window
    EXPECT_EQ(mfc::LastPassLeaks(Button()).dcs, 0u);
  }
}

TEST_F(WindowPaintTest, TheWindowDcStartsAtTheWindowsCornerAndTheClientDcInsideTheFrame) {
  Open();
  const auto calls = mfc::PaintCalls(dialog_.m_hWnd);
  const std::vector<std::string> expected = {
      "GetWindowDC",
      "StretchBlt 6 6 19 17 bitmap 20x18x24 0 0 20 18 SRCCOPY",  // 23 x 0.85 and 23 x 0.75, cut
      "ReleaseDC",
      "GetDC",
      "SetBkMode TRANSPARENT",
      "SetTextColor RGB(255,18,18)",
      "TextOut 80 10 \"欢迎\"",
      "ReleaseDC",
      "BeginPaint",  // the base class's painting
      "EndPaint",
  };
  ASSERT_EQ(mfc::PaintLines(dialog_.m_hWnd), expected);
  CRect window, client(0, 0, 0, 0);
  dialog_.GetWindowRect(&window);
  dialog_.ClientToScreen(&client);
  const int frame = GetSystemMetrics(SM_CYDLGFRAME);
  EXPECT_EQ(client.top - window.top, frame + GetSystemMetrics(SM_CYCAPTION));  // the caption the frame has
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);

  const auto& logo = calls[1];
  EXPECT_EQ(logo.origin.x, 0);
  EXPECT_EQ(logo.origin.y, 0);
  EXPECT_EQ(CRect(logo.clip), CRect(0, 0, window.Width(), window.Height()));
  ASSERT_TRUE(logo.image);
  EXPECT_EQ(logo.image->Pixel(0, 0), 0xFFFF00u);  // the module bitmap's own pixels
  EXPECT_EQ(logo.image->Pixel(1, 0), 0x000080u);
  const auto& text = calls[6];
  EXPECT_EQ(text.origin.x, frame);
  EXPECT_EQ(text.origin.y, client.top - window.top);
  EXPECT_EQ(CRect(text.clip), CRect(frame, client.top - window.top, window.Width() - frame, window.Height() - frame));
  EXPECT_NE(logo.dc, text.dc);
}

TEST_F(WindowPaintTest, APaintPassStartsTheRecordAfreshAndCountsWhatItLeftAlive) {
  Open();
  const int passes = mfc::PaintPasses(dialog_.m_hWnd);
  ::UpdateWindow(dialog_.m_hWnd);  // valid: no pass
  EXPECT_EQ(mfc::PaintPasses(dialog_.m_hWnd), passes);

  // Drawing after the pass adds to what the window shows.
  CClientDC dc(&dialog_);
  dc.Rectangle(0, 0, 5, 5);
  EXPECT_EQ(mfc::PaintLines(dialog_.m_hWnd).back(), "Rectangle 0 0 5 5");

  dialog_.keep_logo = true;
  dialog_.keep_client_dc = true;
  Repaint(dialog_.m_hWnd);
  EXPECT_EQ(mfc::PaintPasses(dialog_.m_hWnd), passes + 1);
  EXPECT_EQ(mfc::PaintLines(dialog_.m_hWnd).size(), 9u);  // one pass: no ReleaseDC of the client DC
  EXPECT_EQ(mfc::LastPassLeaks(dialog_.m_hWnd).objects, 1u);  // the logo
  EXPECT_EQ(mfc::LastPassLeaks(dialog_.m_hWnd).dcs, 1u);      // the client DC
  EXPECT_TRUE(::DeleteObject(dialog_.kept));
  EXPECT_EQ(::ReleaseDC(dialog_.m_hWnd, dialog_.kept_dc), 1);
  EXPECT_EQ(::ReleaseDC(dialog_.m_hWnd, dialog_.kept_dc), 0);  // released already

  dialog_.keep_logo = dialog_.keep_client_dc = false;
  Repaint(dialog_.m_hWnd);
  EXPECT_EQ(mfc::LastPassLeaks(dialog_.m_hWnd).objects, 0u);
  EXPECT_EQ(mfc::LastPassLeaks(dialog_.m_hWnd).dcs, 0u);
}

// A preview drawn through a client DC outside the paint pass, as a handler redraws it: a
// white box over its area, then the picture.
void DrawPreview(CWnd* wnd, bool strayLine) {
  CClientDC dc(wnd);
  dc.Rectangle(10, 50, 110, 100);
  dc.MoveTo(10, 75);
  dc.LineTo(110, 75);  // up to the box's right edge: its last pixel is not drawn
  dc.SetTextColor(RGB(255, 0, 0));
  dc.TextOut(20, 60, CString("A板"));
  if (strayLine) {
    dc.MoveTo(0, 120);
    dc.LineTo(40, 120);
  }
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(WindowPaintTest, ADirectRedrawReplacesWhatItPaintsOverInsteadOfPilingUp) {
  Open();
  const std::vector<std::string> pass = mfc::PaintLines(dialog_.m_hWnd);
  for (int i = 0; i < 3; ++i) DrawPreview(&dialog_, false);
  std::vector<std::string> lines = mfc::PaintLines(dialog_.m_hWnd);
  // The last preview alone, with its DC's record; the paint pass's drawing elsewhere stays.
  EXPECT_EQ(Count(lines, "Rectangle 10 50 110 100"), 1);
  EXPECT_EQ(Count(lines, "TextOut 20 60 \"A板\""), 1);
  EXPECT_EQ(Count(lines, "GetDC"), Count(pass, "GetDC") + 1);
  EXPECT_EQ(Count(lines, "TextOut 80 10 \"欢迎\""), 1);
  EXPECT_EQ(lines.size(), pass.size() + 7);

  // What the new picture does not cover stays, as on a screen, with its DC's record.
  DrawPreview(&dialog_, true);
  DrawPreview(&dialog_, false);
  lines = mfc::PaintLines(dialog_.m_hWnd);
  EXPECT_EQ(Count(lines, "Rectangle 10 50 110 100"), 1);
  EXPECT_EQ(Count(lines, "LineTo 40 120"), 1);
  EXPECT_EQ(Count(lines, "SetTextColor RGB(255,0,0)"), 2);
  const auto stray = std::find(lines.begin(), lines.end(), "LineTo 40 120");
  EXPECT_EQ(std::count(lines.begin(), stray, "LineTo 110 75"), 0);  // its own preview went

  // A box without a fill hides nothing, nor does one that covers a part of a call.
  {
    CClientDC dc(&dialog_);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(0, 0, 300, 300);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.Rectangle(20, 60, 30, 70);
  }
  lines = mfc::PaintLines(dialog_.m_hWnd);
  EXPECT_EQ(Count(lines, "TextOut 20 60 \"A板\""), 1);
  EXPECT_EQ(Count(lines, "Rectangle 10 50 110 100"), 1);

  // What one DC draws over its own drawing stays as it was asked; the next paint pass
  // starts the record afresh.
  {
    CClientDC dc(&dialog_);
    dc.TextOut(20, 60, CString("B"));
    dc.Rectangle(10, 50, 110, 100);
  }
  EXPECT_EQ(Count(mfc::PaintLines(dialog_.m_hWnd), "TextOut 20 60 \"B\""), 1);
  Repaint(dialog_.m_hWnd);
  EXPECT_EQ(mfc::PaintLines(dialog_.m_hWnd), pass);
}

TEST_F(WindowPaintTest, AMinimisedDialogOnlyErasesItsIcon) {
  Open();
  dialog_.ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(dialog_.IsIconic());
  Repaint(dialog_.m_hWnd);
  EXPECT_EQ(mfc::PaintLines(dialog_.m_hWnd), (std::vector<std::string>{"BeginPaint", "EndPaint"}));
  EXPECT_EQ(dialog_.icon_erased, 1);
}

TEST_F(WindowPaintTest, AWindowOwnsTheRegionItIsGivenAndAnswersCopies) {
  ASSERT_TRUE(dialog_.Create(9731));  // not painted yet: no region
  CRgn copy;
  copy.CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(dialog_.m_button.GetWindowRgn(copy), ERROR);
  dialog_.ShowWindow(SW_SHOW);
  mfc::PumpMessages();
  EXPECT_EQ(dialog_.m_button.GetWindowRgn(copy), SIMPLEREGION);
  CRect box;
  copy.GetRgnBox(&box);
  EXPECT_EQ(box, CRect(0, 0, 75, 23));
  EXPECT_TRUE(copy.PtInRegion(74, 22));
  EXPECT_FALSE(copy.PtInRegion(75, 0));

  // The region given is the window's: not the caller's to delete, changed or freed.
  HRGN owned = ::CreateRectRgn(0, 0, 10, 10);
  EXPECT_EQ(::SetWindowRgn(Button(), owned, FALSE), 1);
  EXPECT_FALSE(::DeleteObject(owned));
  EXPECT_EQ(::OffsetRgn(owned, 1, 1), ERROR);
  EXPECT_EQ(::SetWindowRgn(dialog_.m_hWnd, owned, FALSE), 0);  // another window's already
  HRGN next = ::CreateRectRgn(0, 0, 20, 20);
  EXPECT_EQ(::SetWindowRgn(Button(), next, FALSE), 1);
  EXPECT_EQ(::GetObjectType(owned), 0u);  // the old one was freed
  EXPECT_EQ(::SetWindowRgn(Button(), nullptr, FALSE), 1);
  EXPECT_EQ(::GetObjectType(next), 0u);
  EXPECT_EQ(::GetWindowRgn(Button(), copy), ERROR);
  HRGN refused = ::CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(::SetWindowRgn(nullptr, refused, FALSE), 0);  // no window: the region stays the caller's
  EXPECT_TRUE(::DeleteObject(refused));
}

TEST_F(WindowPaintTest, AButtonKeepsItsBitmapAndAMissingBitmapLoadsAsNull) {
  Open();
  CButton* picture = static_cast<CButton*>(dialog_.GetDlgItem(3002));
  CBitmap logo;
  ASSERT_TRUE(logo.LoadBitmap(kLogo));
  EXPECT_EQ(picture->SetBitmap(logo), nullptr);
  EXPECT_EQ(picture->GetBitmap(), static_cast<HBITMAP>(logo));
  EXPECT_EQ(reinterpret_cast<HBITMAP>(picture->SendMessage(BM_GETIMAGE, IMAGE_BITMAP)), static_cast<HBITMAP>(logo));

  CBitmap missing;
  EXPECT_FALSE(missing.LoadBitmap(kLogo + 1));
  EXPECT_EQ(missing.GetSafeHandle(), nullptr);
  EXPECT_EQ(::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(kLogo + 1)), nullptr);
  EXPECT_EQ(AfxGetResourceHandle(), win32::ModuleInstance());

  // The picture shows the button's bitmap; the dialog's logo is the other picture.
  xml_check::Parser parser(mfc::WindowSvg(dialog_.m_hWnd));
  auto root = parser.Parse();
  ASSERT_TRUE(root) << parser.error();
  EXPECT_EQ(root->All("image").size(), 2u);  // the button's bitmap and the logo the dialog loaded
  EXPECT_EQ(root->All("use").size(), 2u);
  picture->SetBitmap(nullptr);
}

TEST_F(WindowPaintTest, WhileAWindowHoldsTheCaptureTheDesignersMouseGoesToIt) {
  Open();
  CMouseLog a, b;
  a.name = "a";
  b.name = "b";
  ASSERT_TRUE(a.SubclassDlgItem(IDCANCEL, &dialog_));
  ASSERT_TRUE(b.SubclassDlgItem(3002, &dialog_));
  EXPECT_EQ(a.SetCapture(), nullptr);
  EXPECT_EQ(CWnd::GetCapture(), &a);

  // A click on b: moved onto, pressed and released there, all heard by a, in a's
  // co-ordinates (b's middle is 22, 16 in b; b is at 15, 65 and a at 105, 195).
  ASSERT_TRUE(Do("click", {"3002"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"a move -68 -114", "a down -68 -114", "a up -68 -114",
                                             "a lost the capture"}));
  EXPECT_EQ(::GetCapture(), nullptr);  // the button let go when released, outside itself: no click

  // Without a capture the click is b's own.
  Log().clear();
  ASSERT_TRUE(Do("click", {"3002"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"b move 22 16", "b down 22 16", "b up 22 16", "b lost the capture"}));
  b.UnsubclassWindow();
  a.UnsubclassWindow();
}

TEST_F(WindowPaintTest, TheSvgOfADialogShowsItsFrameControlsAndPaint) {
  Open();
  const std::string svg = mfc::WindowSvg(dialog_.m_hWnd);
  xml_check::Parser parser(svg);
  auto root = parser.Parse();
  ASSERT_TRUE(root) << parser.error() << "\n" << svg;
  CRect window;
  dialog_.GetWindowRect(&window);
  EXPECT_EQ(root->Attr("width"), std::to_string(window.Width()));
  std::vector<std::string> texts;
  for (const auto* text : root->All("text")) texts.push_back(text->text);
  for (const char* wanted : {"画图", "按钮", "确定", "取消", "欢迎"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), wanted), texts.end()) << wanted;
  EXPECT_EQ(root->All("image").size(), 1u);  // the caption logo
  // The painted button's rounded rectangle, in the button's place.
  bool rounded = false;
  for (const auto* rect : root->All("rect")) rounded |= rect->Attr("rx") == "1" && rect->Attr("width") == "74";
  EXPECT_TRUE(rounded);
}

TEST_F(WindowPaintTest, TemporaryWrappersLiveUntilIdleAndNeverFreeTheirHandles) {
  Open();
  CDC* dc = dialog_.GetDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(CDC::FromHandle(dc->GetSafeHdc()), dc);
  CGdiObject* brush = CGdiObject::FromHandle(::GetStockObject(GRAY_BRUSH));
  ASSERT_NE(dynamic_cast<CBrush*>(brush), nullptr);
  CFont font;
  font.CreatePointFont(90, "宋体");
  EXPECT_EQ(CGdiObject::FromHandle(font.m_hObject), &font);  // the owner, not a wrapper
  LOGFONT lf;
  font.GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -12);
  CFont* previous = dc->SelectObject(&font);
  dc->SelectObject(previous);
  EXPECT_EQ(dialog_.ReleaseDC(dc), 1);
  mfc::PumpMessages();  // idle: the wrappers go, the stock brush stays
  EXPECT_EQ(::GetObjectType(::GetStockObject(GRAY_BRUSH)), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(::GetObjectType(font.m_hObject), static_cast<DWORD>(OBJ_FONT));
}

}  // namespace
}  // namespace paint_test
