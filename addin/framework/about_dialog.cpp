/*
 * Fills the about box in two ways: dialog data exchange puts three fixed strings into controls,
 * and OnPaint draws two texts straight onto the window. The constructor sets the strings, so they
 * are in place when the opening of the dialog runs DoDataExchange.
 */
#include "framework/about_dialog.h"

#include "common/dialog_handlers.h"

const char* const kAboutCaptionText = "关于Tarnis";
const char* const kAboutWelcomeText = "欢迎使用Tarnis模具设计系统";

BEGIN_MESSAGE_MAP(CDlgAboutHalvik, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_COMMAND(1, OnBnClickedClose)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CDlgAboutHalvik::CDlgAboutHalvik(CWnd* parent)
    : CDialog(IDD, parent),
      m_strProduct("Tarnis 模具设计系统  版本 1.0"),
      m_strMaker("开发：Tarnis 模具设计软件开发组"),
      m_strAddress("地址：中国  网址：https://tarnis.example.org") {}

void CDlgAboutHalvik::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, 3165, m_strProduct);
  DDX_Text(pDX, 3166, m_strMaker);
  DDX_Text(pDX, 3167, m_strAddress);
}

// The box has no caption text of its own: the logo and "关于Tarnis" are painted into its
// caption bar, in white, and the welcome line into its client area, in red.
void CDlgAboutHalvik::OnPaint() {
  if (IsIconic()) {
    CPaintDC paint(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paint.GetSafeHdc()));
    return;
  }
  DrawCaptionLogo(this);

  // The window DC covers the frame too, so 38, 8 counts from the window's corner.
  if (CDC* window = GetWindowDC()) {
    CFont font;
    font.CreateFont(20, 10, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, FF_ROMAN, "宋体");
    CFont* previous = window->SelectObject(&font);
    window->SetTextColor(RGB(255, 255, 255));
    window->SetBkMode(TRANSPARENT);
    window->TextOut(38, 8, kAboutCaptionText);
    // The old font goes back first: a GDI font must not be deleted while selected, and font ends
    // with this block.
    window->SelectObject(previous);
    ReleaseDC(window);
  }

  if (CDC* client = GetDC()) {
    CFont font;
    font.CreateFont(20, 13, 0, 0, 400, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, FF_ROMAN, "黑体");
    CFont* previous = client->SelectObject(&font);
    client->SetBkMode(TRANSPARENT);
    client->SetTextColor(RGB(255, 18, 18));
    client->TextOut(80, 190, kAboutWelcomeText);
    client->SelectObject(previous);
    ReleaseDC(client);
  }
  // GetDC and GetWindowDC leave the update region as it is. The base handler validates it; without
  // that, WM_PAINT would keep coming.
  CDialog::OnPaint();
}
