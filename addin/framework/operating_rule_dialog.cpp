#include "framework/operating_rule_dialog.h"

#include <string>

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/project_settings.h"

CString GetCaretField(const CString& text, int n) {
  if (text.Find('^') < 0) return text;
  CString rest = text;
  for (int i = 1; i < n; ++i) {
    const int caret = rest.Find('^');
    if (caret < 0) break;
    rest = rest.Mid(caret + 1);
  }
  const int caret = rest.Find('^');
  return caret < 0 ? rest : rest.Left(caret);
}

BEGIN_MESSAGE_MAP(CDlgOperatingRule, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_COMMAND(1, OnBnClickedClose)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
END_MESSAGE_MAP()

CString HelpViewerText(const CString& text) {
  // Line by line in one pass (a long help file would cost a search from the start per line).
  const std::string& all = text.str();
  std::string shown;
  shown.reserve(all.size() + all.size() / 8);
  for (size_t start = 0, mark = all.find('^'); mark != std::string::npos; start = mark + 1, mark = all.find('^', start))
    shown.append(all, start, mark - start).append("\r\n");
  return CString(std::move(shown));
}

CDlgOperatingRule::CDlgOperatingRule(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgOperatingRule::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 2640, m_editText);
  DDX_Control(pDX, 1, m_buttonClose);
}

// The file is read afresh each time the viewer opens; the path is used for this showing only.
BOOL CDlgOperatingRule::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  if (!HelpFilePath.IsEmpty()) m_editText.SetWindowText(HelpViewerText(ReadFileAll(HelpFilePath)));
  UpdateData(FALSE);
  HelpFilePath.Empty();
  return TRUE;
}
