/*
 * Runs the definer window: it creates five pages on the tab control, shows one at a time and
 * writes the rows of four of them to a data file. The page objects exist from OnInitDialog until
 * FreePages, so the handlers check for them before use. OnOK brings the pages up to date, checks
 * the model, its name and the folder, asks about an existing file, then passes Collect's result to
 * the writer. The window closes only after a successful write; an earlier return leaves it open
 * with its rows.
 */
#include "userlib/user_lib_define_dialog.h"

#include "common/current_model.h"
#include "common/messages.h"
#include "common/wide_text.h"
#include "userlib/definer_lists.h"
#include "win32/file_system.h"

const char* const kLibraryReplaceDataFileQuestion = "数据文件已存在，是否覆盖？";
const char* const kLibraryDataFileNotWrittenMessage = "数据文件没能写入：";

namespace {
constexpr int kTab = 3072;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgUserLibDefine, CTabPagesDialog)
  ON_NOTIFY(TCN_SELCHANGE, kTab, &CDlgUserLibDefine::OnSelchangeTab)
END_MESSAGE_MAP()

CDlgUserLibDefine::CDlgUserLibDefine(CWnd* parent) : CTabPagesDialog(IDD, parent) {}

// Covers a dialog deleted without its window having been destroyed; after a normal close the
// pointers are null already and nothing happens. The call belongs in this class, because a base
// destructor can no longer reach this override.
CDlgUserLibDefine::~CDlgUserLibDefine() { FreePages(); }

void CDlgUserLibDefine::DoDataExchange(CDataExchange* pDX) {
  CTabPagesDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTab, m_tabPages);
}

// The order must match the tab labels in OnInitDialog, because OnSelchangeTab uses the tab index
// as an index into this list. The entries are null before the pages are made and after they are
// freed.
std::vector<CDialog*> CDlgUserLibDefine::Pages() const {
  return {m_pAsmRefPage.get(), m_pDimPage.get(), m_pInstancePage.get(), m_pCutQuiltPage.get(), m_pHelpPage.get()};
}

BOOL CDlgUserLibDefine::OnInitDialog() {
  CTabPagesDialog::OnInitDialog();
  UpdateData(TRUE);
  const char* tabs[] = {"装配参考", "元件尺寸", "实例", "剪切面组", "操作指引"};
  for (int i = 0; i < 5; ++i) m_tabPages.InsertItem(TCIF_TEXT | TCIF_IMAGE, i, tabs[i], i, 0);
  m_pAsmRefPage = std::make_unique<CDlgUserLibDfAsmRef>();
  m_pDimPage = std::make_unique<CDlgUserLibDim>();
  m_pInstancePage = std::make_unique<CDlgLibInstance>();
  m_pCutQuiltPage = std::make_unique<CDlgUserLibCutQuilt>();
  m_pHelpPage = std::make_unique<CDlgUserLibDefineHelp>();
  // The tab control is the parent, so the positions PlacePage computes from its client area apply
  // to the pages directly.
  m_pAsmRefPage->Create(CDlgUserLibDfAsmRef::IDD, &m_tabPages);
  m_pDimPage->Create(CDlgUserLibDim::IDD, &m_tabPages);
  m_pInstancePage->Create(CDlgLibInstance::IDD, &m_tabPages);
  m_pCutQuiltPage->Create(CDlgUserLibCutQuilt::IDD, &m_tabPages);
  m_pHelpPage->Create(CDlgUserLibDefineHelp::IDD, &m_tabPages);
  // Only the first page is placed here; the others get their position in OnSelchangeTab, which
  // places all five on each change.
  PlacePage(m_tabPages, m_pAsmRefPage.get());
  m_pAsmRefPage->ShowWindow(SW_SHOW);
  bitmaps_.Apply(this);
  DockAtRightEdge();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgUserLibDefine::OnSelchangeTab(NMHDR*, LRESULT* result) {
  *result = 0;
  const int selected = m_tabPages.GetCurSel();
  const std::vector<CDialog*> pages = Pages();
  // The pages are made together and freed together, so checking the first one answers for all.
  if (selected < 0 || selected >= static_cast<int>(pages.size()) || !pages[0]) return;
  for (size_t i = 0; i < pages.size(); ++i) {
    PlacePage(m_tabPages, pages[i]);
    pages[i]->ShowWindow(static_cast<int>(i) == selected ? SW_SHOW : SW_HIDE);
  }
}

LibraryDataFile CDlgUserLibDefine::Collect() {
  LibraryDataFile file;
  for (const auto& row : DefinerRows(&m_pAsmRefPage->m_lstAsmRefs, 6))
    file.references.push_back({row[0], row[1], row[2], row[3], row[4], row[5]});
  for (const auto& row : DefinerRows(&m_pDimPage->m_lstDims, 3)) file.dimensions.push_back({row[0], row[1], row[2]});
  for (const auto& row : DefinerRows(&m_pDimPage->m_lstEditDims, 3))
    file.editable_dimensions.push_back({row[0], row[1], row[2]});
  // No dimension values are taken from the pages, so both value lists of an instance start empty.
  for (const auto& row : DefinerRows(&m_pInstancePage->m_gridInstances, 3))
    file.instances.push_back({row[0], row[1], row[2], {}, {}});
  for (const auto& row : DefinerRows(&m_pCutQuiltPage->m_lstQuilts, 2)) file.cut_quilts.push_back({row[0], row[1]});
  return file;
}

void CDlgUserLibDefine::OnOK() {
  if (!m_pAsmRefPage) return;
  // The help page is left out, as Collect takes no rows from it.
  for (CDialog* page : {static_cast<CDialog*>(m_pAsmRefPage.get()), static_cast<CDialog*>(m_pDimPage.get()),
                        static_cast<CDialog*>(m_pInstancePage.get()), static_cast<CDialog*>(m_pCutQuiltPage.get())})
    page->UpdateData(TRUE);
  ProMdl current = nullptr;
  if (ProMdlCurrentGet(&current) != PRO_TK_NO_ERROR) return;
  const ProMdlType type = ModelTypeOf(current);
  if (type != PRO_MDL_PART && type != PRO_MDL_ASSEMBLY) return;
  // At least one assembly reference is required; without one nothing is written.
  if (m_pAsmRefPage->m_lstAsmRefs.GetItemCount() == 0) return;

  // The current model's name, one component of a path in the working folder.
  ProName name;
  ProPath folder;
  if (ProMdlNameGet(current, name) != PRO_TK_NO_ERROR || ProDirectoryCurrentGet(folder) != PRO_TK_NO_ERROR) return;
  const std::string file_name = FromWide(name) + ".dat";
  if (!win32::IsSafePathComponent(file_name)) return;
  // No separator is added, so the join relies on the folder text ending in one.
  const CString path = CString(FromWide(folder)) + file_name;
  // A file of that name may hold values filled in by hand: it is replaced whole only when
  // the designer says so.
  if (win32::FileExists(path.str()) &&
      AfxMessageBox(CString(kLibraryReplaceDataFileQuestion) + "\n" + file_name, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  CString problem;
  // When writing fails, the reason is shown and the rows remain for another try.
  if (!WriteLibraryDataFile(path, Collect(), &problem)) {
    AfxMessageBox(CString(kLibraryDataFileNotWrittenMessage) + problem, MB_OK);
    return;
  }
  RepaintCurrentWindow();
  // Must come last, since it destroys the window and frees the pages that Collect reads.
  Close();
}

void CDlgUserLibDefine::FreePages() {
  // The windows are destroyed while their objects still exist; the resets follow. A second call
  // finds null pointers and does nothing.
  for (CDialog* page : Pages())
    if (page && page->GetSafeHwnd()) page->DestroyWindow();
  m_pAsmRefPage.reset();
  m_pDimPage.reset();
  m_pInstancePage.reset();
  m_pCutQuiltPage.reset();
  m_pHelpPage.reset();
}
