/*
 * Lets the designer choose a saved slider design from two trees, folders in one and the files of
 * the selected folder in the other. Selecting a folder refills the file tree, and selecting a file
 * records both its shown text and its real name. OnOK joins folder and real name into
 * SliderDesign.SliderLoadPath, which is how the choice leaves the dialog; an empty path means
 * nothing was chosen.
 */
#include "slider/slider_load_dialog.h"

#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/project_settings.h"
#include "slider/slider_record.h"

const char* const kChooseDesignMessage = "请选择行位的型号。";

namespace {
constexpr int kFolderTree = 2702;
constexpr int kDesignTree = 2704;
constexpr short kItemHeight = 18;
}  // namespace

CString SliderDesignRoot() { return AddInRootFolder + kSliderDesignFolder; }

BEGIN_MESSAGE_MAP(CDlgLoadSLData, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_NOTIFY(TVN_SELCHANGED, kFolderTree, &CDlgLoadSLData::OnTvnSelchangedFolderTree)
  ON_NOTIFY(TVN_SELCHANGED, kDesignTree, &CDlgLoadSLData::OnTvnSelchangedDesignTree)
END_MESSAGE_MAP()

CDlgLoadSLData::CDlgLoadSLData(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgLoadSLData::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kFolderTree, m_treeFolders);
  DDX_Control(pDX, kDesignTree, m_treeDesigns);
  DDX_Text(pDX, 2703, m_strFolderName);
  DDX_Text(pDX, 2705, m_strDesignName);
}

BOOL CDlgLoadSLData::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  // Cleared at the start so that a path from an earlier use cannot pass for a new choice.
  SliderDesign.SliderLoadPath.Empty();
  m_strFolderName.Empty();
  m_strDesignName.Empty();
  design_file_.Empty();
  m_strFolderPath = SliderDesignRoot();
  // Filling or clearing a tree can itself send TVN_SELCHANGED; the handlers return while this flag
  // is set.
  filling_ = true;
  m_treeFolders.SetItemHeight(kItemHeight);
  FillTreeWithFoldersRecursive(&m_treeFolders, SliderDesignRoot() + "\\*.*", nullptr);
  m_treeDesigns.SetItemHeight(kItemHeight);
  m_treeDesigns.DeleteAllItems();
  filling_ = false;
  buttons_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgLoadSLData::OnTvnSelchangedFolderTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeFolders.GetSelectedItem();
  m_strFolderName = item ? m_treeFolders.GetItemText(item) : CString();
  m_strFolderPath = GetTreeItemFolderPath(SliderDesignRoot(), &m_treeFolders, item);
  filling_ = true;
  m_treeDesigns.DeleteAllItems();
  FillTreeWithCatalogueFiles(&m_treeDesigns, m_strFolderPath, nullptr);
  filling_ = false;
  // The earlier design belonged to the previous folder; kept, it would be joined to the new
  // folder's path in OnOK.
  m_strDesignName.Empty();
  design_file_.Empty();
  UpdateData(FALSE);
}

void CDlgLoadSLData::OnTvnSelchangedDesignTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeDesigns.GetSelectedItem();
  m_strDesignName = item ? m_treeDesigns.GetItemText(item) : CString();
  // The tree may show a text that differs from the file name, so the real name is kept for the
  // path. No selection gives empty strings, which OnOK refuses.
  design_file_ = item ? RealItemName(&m_treeDesigns, item) : CString();
  UpdateData(FALSE);
}

void CDlgLoadSLData::OnOK() {
  UpdateData(TRUE);
  // The dialog stays open until a design is selected and its folder lies below the design root.
  if (m_strDesignName.IsEmpty() || design_file_.IsEmpty() || !IsFolderBelow(m_strFolderPath, SliderDesignRoot())) {
    AfxMessageBox(kChooseDesignMessage, MB_OK);
    return;
  }
  SliderDesign.SliderLoadPath = m_strFolderPath + "\\" + design_file_;
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CDlgLoadSLData::OnCancel() {
  SliderDesign.SliderLoadPath.Empty();
  EndDialog(IDCANCEL);
}
