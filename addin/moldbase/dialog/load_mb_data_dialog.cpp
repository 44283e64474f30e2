/*
 * Offers the saved mold bases in two trees, where a choice in the first decides what the second
 * lists. Selecting a folder sets m_FolderPath and has ListModels refill the model tree; selecting
 * a model sets m_ModelFile; OnOK passes both on. The flag filling_ is shared by the code that
 * fills the trees and the two selection handlers, which ignore notifications while it is set.
 */
#include "moldbase/dialog/load_mb_data_dialog.h"

#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "moldbase/record/moldbase_data_file.h"

namespace {

constexpr short kTreeItemHeight = 18;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgLoadMBData, CDialog)
  ON_BN_CLICKED(IDOK, &CDlgLoadMBData::OnOK)
  ON_BN_CLICKED(IDCANCEL, &CDialog::OnCancel)
  ON_NOTIFY(TVN_SELCHANGED, 2038, &CDlgLoadMBData::OnSelchangedFolderTree)
  ON_NOTIFY(TVN_SELCHANGED, 2039, &CDlgLoadMBData::OnSelchangedModelTree)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
END_MESSAGE_MAP()

CDlgLoadMBData::CDlgLoadMBData(CWnd* parent) : CDialog(IDD, parent) {}

CDlgLoadMBData::~CDlgLoadMBData() = default;

void CDlgLoadMBData::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 2038, m_FolderTree);
  DDX_Control(pDX, 2039, m_ModelTree);
  DDX_Text(pDX, 2040, m_FolderName);
  DDX_Text(pDX, 2041, m_ModelName);
}

BOOL CDlgLoadMBData::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  // The mold-base dialog loads any path found here after this dialog closes, without asking how it
  // closed. A path left from an earlier opening would be loaded again after Cancel.
  MoldBaseLoadPath.Empty();
  m_FolderName.Empty();
  m_ModelName.Empty();
  m_ModelFile.Empty();
  m_FolderTree.SetItemHeight(kTreeItemHeight);
  filling_ = true;
  m_FolderTree.DeleteAllItems();
  FillTreeWithFoldersRecursive(&m_FolderTree, SavedMoldBaseRoot() + "\\*.*", nullptr);
  filling_ = false;
  m_ModelTree.SetItemHeight(kTreeItemHeight);
  // Must be set before ListModels, which reads the folder from this member.
  m_FolderPath = SavedMoldBaseRoot();
  ListModels();
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgLoadMBData::ListModels() {
  filling_ = true;
  m_ModelTree.DeleteAllItems();
  FillTreeWithCatalogueFiles(&m_ModelTree, m_FolderPath, nullptr);
  filling_ = false;
  // Only the members are emptied here; the caller's UpdateData(FALSE) brings the change to the
  // screen.
  m_ModelName.Empty();
  m_ModelFile.Empty();
}

// A model belongs to the folder it was listed from: choosing another folder lists that
// folder's files and leaves no model chosen.
void CDlgLoadMBData::OnSelchangedFolderTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_FolderTree.GetSelectedItem();
  m_FolderName = item != nullptr ? m_FolderTree.GetItemText(item) : CString();
  m_FolderPath = GetTreeItemFolderPath(SavedMoldBaseRoot(), &m_FolderTree, item);
  ListModels();
  UpdateData(FALSE);
}

void CDlgLoadMBData::OnSelchangedModelTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_ModelTree.GetSelectedItem();
  m_ModelName = item != nullptr ? m_ModelTree.GetItemText(item) : CString();
  // With no item selected both names become empty, so an earlier choice can't reach OnOK.
  m_ModelFile = item != nullptr ? RealItemName(&m_ModelTree, item) : CString();
  UpdateData(FALSE);
}

// Hands the chosen file to the opener; without one (or when it is gone) the dialog says so
// and stays open.
void CDlgLoadMBData::OnOK() {
  UpdateData(TRUE);
  // Returning before EndDialog is what keeps the dialog open, since the base class's OnOK is not
  // called.
  if (!ChooseMoldBaseToLoad(m_FolderPath, m_ModelFile)) return;
  UpdateData(FALSE);
  EndDialog(IDOK);
}
