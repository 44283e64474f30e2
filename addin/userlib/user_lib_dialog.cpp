/*
 * Runs the tabbed placement dialog: opening it checks the current assembly and the part prefix and
 * builds three child pages, and OK gathers their state into one request for PlaceLibraryComponent.
 * The component path from the browser page is the shared key: the instance page is filled for that
 * path, the dimension page for that path and the chosen instance. The pages are therefore brought
 * up to date in that order, both on a tab change and on OK. They exist only once OnInitDialog has
 * passed its checks, so the code that uses them tests the pointers first.
 */
#include "userlib/user_lib_dialog.h"

#include "common/current_model.h"
#include "common/messages.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "userlib/library_placement.h"

const char* const kLibraryNoPartPrefixMessage = "没能找到零件或组件的前缀名";

namespace {
constexpr int kTab = 3063;
constexpr int kCutCheck = 3009;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgUserLib, CTabPagesDialog)
  ON_NOTIFY(TCN_SELCHANGE, kTab, &CDlgUserLib::OnSelchangeTab)
END_MESSAGE_MAP()

CDlgUserLib::CDlgUserLib(CWnd* parent) : CTabPagesDialog(IDD, parent) {}

// Within a destructor the virtual call runs this class's version, while the page members still
// exist.
CDlgUserLib::~CDlgUserLib() { FreePages(); }

void CDlgUserLib::DoDataExchange(CDataExchange* pDX) {
  CTabPagesDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTab, m_tabPages);
  DDX_Control(pDX, kCutCheck, m_chkCut);
}

BOOL CDlgUserLib::OnInitDialog() {
  CTabPagesDialog::OnInitDialog();
  m_chkCut.SetCheck(BST_UNCHECKED);
  ProMdl current = nullptr;
  if (!GetCurrentAssembly(&current)) {
    DestroyWindow();
    return FALSE;
  }
  // The model is asked for a prefix only when the project settings hold none; the second test
  // catches a reading that brought nothing.
  if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(current);
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage(kLibraryNoPartPrefixMessage);
    DestroyWindow();
    return FALSE;
  }
  m_tabPages.InsertItem(0, "浏览器");
  m_tabPages.InsertItem(1, "实例");
  m_tabPages.InsertItem(2, "尺寸编辑");
  m_pViewPage = std::make_unique<CDlgUserLibView>();
  m_pCompPage = std::make_unique<CDlgUserLibComp>();
  m_pEditDimPage = std::make_unique<CDlgUserLibEditDim>();
  // The pages become children of the tab control, so m_tabPages must be bound to its window before
  // this point.
  m_pViewPage->Create(CDlgUserLibView::IDD, &m_tabPages);
  m_pCompPage->Create(CDlgUserLibComp::IDD, &m_tabPages);
  m_pEditDimPage->Create(CDlgUserLibEditDim::IDD, &m_tabPages);
  ShowPage(0);
  bitmaps_.Apply(this);
  DockAtRightEdge();
  return TRUE;
}

void CDlgUserLib::ShowPage(int index) {
  CDialog* pages[] = {m_pViewPage.get(), m_pCompPage.get(), m_pEditDimPage.get()};
  // GetCurSel gives -1 when no tab is selected; then, or while a page is missing, nothing changes.
  if (index < 0 || index > 2 || !pages[0] || !pages[1] || !pages[2]) return;
  for (int i = 0; i < 3; ++i) {
    PlacePage(m_tabPages, pages[i]);  // the browser's outlines are laid out on this size
    pages[i]->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
  }
  const CString& component = m_pViewPage->m_strCompPath;
  if (index == 1) m_pCompPage->Fill(component);
  if (index == 2) {
    // The chosen instance belongs to this component only when the instance page says so.
    m_pCompPage->Fill(component);
    m_pEditDimPage->Fill(component, m_pCompPage->m_nSelInstance);
  }
}

void CDlgUserLib::OnSelchangeTab(NMHDR*, LRESULT* result) {
  *result = 0;
  ShowPage(m_tabPages.GetCurSel());
}

void CDlgUserLib::OnOK() {
  if (!m_pViewPage || !m_pCompPage || !m_pEditDimPage) return;
  m_pViewPage->UpdateData(TRUE);
  m_pCompPage->UpdateData(TRUE);
  m_pEditDimPage->UpdateData(TRUE);
  LibraryPlacementRequest request;
  request.component_path = m_pViewPage->m_strCompPath;
  // The pages speak of the chosen component: the instance chosen for another one, or values
  // shown for another one or another instance, do not count.
  m_pCompPage->Fill(request.component_path);
  request.instance = m_pCompPage->m_nSelInstance;
  if (!m_pEditDimPage->FilledFor(request.component_path, request.instance))
    m_pEditDimPage->Fill(request.component_path, request.instance);
  request.typed_values = m_pEditDimPage->Values();
  request.cut = m_chkCut.GetCheck() == BST_CHECKED;
  // When the placement returns false the dialog stays open with its pages, so the user can change
  // the choice and press OK again.
  if (PlaceLibraryComponent(request)) Close();
}

void CDlgUserLib::FreePages() {
  // Windows are destroyed before the objects that own them, and a page without a window is
  // skipped. After the resets a second call finds only null pointers, so closing and destruction
  // may both come here.
  for (CDialog* page : {static_cast<CDialog*>(m_pViewPage.get()), static_cast<CDialog*>(m_pCompPage.get()),
                        static_cast<CDialog*>(m_pEditDimPage.get())})
    if (page && page->GetSafeHwnd()) page->DestroyWindow();
  m_pViewPage.reset();
  m_pCompPage.reset();
  m_pEditDimPage.reset();
}
