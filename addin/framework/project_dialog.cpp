#include "framework/project_dialog.h"

#include "common/dialog_handlers.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"

const char* const kProjectNameMissingMessage = "请输入项目名称和零件前缀。";
const char* const kPartPrefixCharactersMessage =
    "零件前缀只能由字母、数字、汉字、“_”和“-”组成，且不能以“-”开头。";
const char* const kPartPrefixTooLongMessage =
    "零件前缀太长：模架生成的模型名称（零件前缀加“_”和模型的后缀）会超出31个字符。";

namespace {

constexpr int kTab = 3052;
constexpr int kPageTop = 25;

bool IsBlank(const CString& text) {
  CString trimmed = text;
  return trimmed.Trim(' ').IsEmpty();
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgProjectDF, CDialog)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_NOTIFY(TCN_SELCHANGE, kTab, &CDlgProjectDF::OnTcnSelchangeTab)
  ON_BN_CLICKED(IDCANCEL, &CDlgProjectDF::OnCancel)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_BN_CLICKED(IDOK, &CDlgProjectDF::OnBnClickedOk)
END_MESSAGE_MAP()

CDlgProjectDF::CDlgProjectDF(CWnd* parent) : CDialog(IDD, parent) {}

CDlgProjectDF::~CDlgProjectDF() { FreePages(); }

void CDlgProjectDF::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTab, m_tab);
}

// The tab control's client area from 25 pixels down, the row of tabs left free; the page
// ends where the tab control ends instead of reaching 25 pixels past it over the buttons.
CRect CDlgProjectDF::PageRect() const {
  CRect client;
  m_tab.GetClientRect(&client);
  return CRect(client.left, client.top + kPageTop, client.right, client.bottom);
}

void CDlgProjectDF::PlacePage(CDialog* page) const {
  const CRect rect = PageRect();
  page->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
}

BOOL CDlgProjectDF::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_tab.InsertItem(TCIF_TEXT | TCIF_IMAGE, 0, "项目定义", 0, 0);
  m_tab.InsertItem(TCIF_TEXT | TCIF_IMAGE, 1, "参数设置", 1, 0);

  m_pProjectPage = std::make_unique<CDlgProject>();
  m_pParameterPage = std::make_unique<CDlgProjectHelp>();
  m_pProjectPage->Create(CDlgProject::IDD, &m_tab);
  m_pParameterPage->Create(CDlgProjectHelp::IDD, &m_tab);
  PlacePage(m_pProjectPage.get());
  m_pProjectPage->ShowWindow(SW_SHOW);

  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgProjectDF::OnTcnSelchangeTab(NMHDR*, LRESULT* result) {
  *result = 0;
  if (!m_pProjectPage || !m_pParameterPage) return;
  switch (m_tab.GetCurSel()) {
    case 0:
      PlacePage(m_pProjectPage.get());
      m_pProjectPage->ShowWindow(SW_SHOW);
      m_pParameterPage->ShowWindow(SW_HIDE);
      break;
    case 1:
      PlacePage(m_pParameterPage.get());
      m_pProjectPage->ShowWindow(SW_HIDE);
      m_pParameterPage->ShowWindow(SW_SHOW);
      break;
    default:
      break;
  }
}

void CDlgProjectDF::FreePages() {
  for (CDialog* page : {static_cast<CDialog*>(m_pProjectPage.get()), static_cast<CDialog*>(m_pParameterPage.get())})
    if (page && page->GetSafeHwnd()) page->DestroyWindow();
  m_pProjectPage.reset();
  m_pParameterPage.reset();
}

void CDlgProjectDF::OnClose() {
  FreePages();
  CDialog::OnClose();
}

void CDlgProjectDF::OnDestroy() {
  FreePages();
  CDialog::OnDestroy();
}

void CDlgProjectDF::OnBnClickedOk() {
  CDlgProject* page = m_pProjectPage.get();
  if (!page) return;
  page->UpdateData(TRUE);
  CString prefix = page->m_strPartPrefix;
  if (page->m_strProjectName.IsEmpty() || IsBlank(prefix)) {
    AfxMessageBox(kProjectNameMissingMessage, MB_OK);
    return;
  }
  prefix.MakeUpper();  // single-byte letters only: Chinese and digits stay as typed
  // The prefix names every model of the project and stands in each model's PARTPREFIX, so
  // it must be a model name that a parameter can hold.
  // A prefix starts every model name, so it holds only what a model name may hold.
  if (!HasModelNameCharacters(prefix) || HasForbiddenSymbol(prefix)) {
    AfxMessageBox(kPartPrefixCharactersMessage, MB_OK);
    return;
  }
  if (prefix.GetLength() > kMaxPartPrefixLength) {
    AfxMessageBox(kPartPrefixTooLongMessage, MB_OK);
    return;
  }
  ProjectSettings.ProjectName = page->m_strProjectName;
  if (ProjectSettings.IsNewProject) {
    // A prefix typed while another project was edited must never rename this one.
    ProjectSettings.PartPrefix = prefix;
    ProjectSettings.NewPartPrefix.Empty();
  } else {
    ProjectSettings.NewPartPrefix = prefix;
  }
  ProjectSettings.Designer = page->m_strDesigner;
  ProjectSettings.Customer = page->m_strCustomer;
  if (page->m_checkLoadTemplate.GetCheck() == BST_CHECKED) {
    ProjectSettings.LoadPartingTemplate = true;
    ProjectSettings.SingleCavityLayout = page->m_bSingleCavityLayout;
  } else {
    ProjectSettings.LoadPartingTemplate = false;
  }

  if (!ProjectSettings.PartPrefix.IsEmpty() && !ProjectSettings.IsNewProject) {
    ProMdl moldBase = nullptr;
    if (RetrieveMoldBaseAssembly(ProjectSettings.PartPrefix, &moldBase) == PRO_TK_NO_ERROR)
      WriteProjectParams(moldBase, false);
  }
  OnOK();
}
