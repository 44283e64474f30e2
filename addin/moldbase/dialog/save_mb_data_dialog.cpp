#include "moldbase/dialog/save_mb_data_dialog.h"

#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "moldbase/record/moldbase_data_file.h"

namespace {

constexpr short kFolderItemHeight = 20;

// The item of the tree whose folder path is `path`, or null.
HTREEITEM FindFolderItem(CTreeCtrl& tree, const CString& root, const CString& path, HTREEITEM parent) {
  for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr; item = tree.GetNextSiblingItem(item)) {
    const CString itemPath = GetTreeItemFolderPath(root, &tree, item);
    if (itemPath == path) return item;
    if (path.GetLength() > itemPath.GetLength() && path.Left(itemPath.GetLength() + 1) == itemPath + "\\")
      return FindFolderItem(tree, root, path, item);
  }
  return nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSaveMBData, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_BN_CLICKED(IDOK, &CDlgSaveMBData::OnOK)
  ON_NOTIFY(TVN_SELCHANGED, 2386, &CDlgSaveMBData::OnSelchangedFolderTree)
  ON_BN_CLICKED(2388, &CDlgSaveMBData::OnBnClickedNewFolder)
END_MESSAGE_MAP()

CDlgSaveMBData::CDlgSaveMBData(CWnd* parent) : CDialog(IDD, parent) {}

CDlgSaveMBData::~CDlgSaveMBData() = default;

void CDlgSaveMBData::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 2386, m_FolderTree);
  DDX_Text(pDX, 2387, m_FolderName);
  DDX_Text(pDX, 2389, m_NewFolderName);
  DDX_Text(pDX, 2390, m_ModelName);
}

BOOL CDlgSaveMBData::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_FolderTree.SetItemHeight(kFolderItemHeight);
  FillFolderTree();
  m_FolderPath = SavedMoldBaseRoot();
  m_FolderName.Empty();
  m_NewFolderName.Empty();
  m_ModelName.Empty();
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgSaveMBData::FillFolderTree() {
  filling_ = true;
  m_FolderTree.DeleteAllItems();
  FillTreeWithFoldersRecursive(&m_FolderTree, SavedMoldBaseRoot() + "\\*.*", nullptr);
  filling_ = false;
}

void CDlgSaveMBData::OnSelchangedFolderTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_FolderTree.GetSelectedItem();
  m_FolderName = item != nullptr ? m_FolderTree.GetItemText(item) : CString();
  m_FolderPath = GetTreeItemFolderPath(SavedMoldBaseRoot(), &m_FolderTree, item);
  UpdateData(FALSE);
}

// The new folder is made below the chosen folder; the chosen folder stays the one the file
// goes to, and the refilled tree shows it selected again.
void CDlgSaveMBData::OnBnClickedNewFolder() {
  UpdateData(TRUE);
  if (!CreateMoldBaseFolder(m_FolderPath, m_NewFolderName)) return;
  FillFolderTree();
  if (HTREEITEM chosen = FindFolderItem(m_FolderTree, SavedMoldBaseRoot(), m_FolderPath, TVI_ROOT))
    m_FolderTree.SelectItem(chosen);
  UpdateData(FALSE);
}

// Saves and closes; a refused name or a failed write has said why and keeps the dialog open
// with everything the designer typed.
void CDlgSaveMBData::OnOK() {
  UpdateData(TRUE);
  if (!SaveMoldBaseData(m_FolderPath, m_ModelName)) return;
  UpdateData(FALSE);
  EndDialog(IDOK);
}
