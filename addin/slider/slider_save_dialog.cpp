/*
 * Lets the user pick a folder in a tree, make a new one there and type a design name, and leaves
 * the resulting path in SliderDesign.SliderSavePath. Selecting a tree item sets m_strFolderPath,
 * which both the new-folder button and OK build on after checking it against SliderDesignRoot.
 * Handlers call UpdateData(TRUE) before using typed text and UpdateData(FALSE) to show what they
 * changed.
 */
#include "slider/slider_save_dialog.h"

#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "moldbase/record/moldbase_data_file.h"
#include "slider/slider_load_dialog.h"
#include "slider/slider_record.h"
#include "win32/file_system.h"

const char* const kEnterDesignNameMessage = "请填写行位型号。";
const char* const kBadDesignNameMessage =
    "行位型号只能是一个文件名：不能含有 \\ / : * ? \" < > | 等符号，也不能是 . 或 ..。";

namespace {
constexpr int kFolderTree = 2702;
constexpr int kNewFolderButton = 2707;
constexpr short kItemHeight = 20;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgSaveSliderInfo, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_NOTIFY(TVN_SELCHANGED, kFolderTree, &CDlgSaveSliderInfo::OnTvnSelchangedFolderTree)
  ON_BN_CLICKED(kNewFolderButton, &CDlgSaveSliderInfo::OnBnClickedNewFolder)
END_MESSAGE_MAP()

CDlgSaveSliderInfo::CDlgSaveSliderInfo(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgSaveSliderInfo::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kFolderTree, m_treeFolders);
  DDX_Text(pDX, 2703, m_strFolderName);
  DDX_Text(pDX, 2708, m_strNewFolderName);
  DDX_Text(pDX, 2705, m_strDesignName);
}

void CDlgSaveSliderInfo::FillFolders() {
  // Deleting and inserting items can make the tree send TVN_SELCHANGED; with filling_ set the
  // handler ignores it, so a refill leaves m_strFolderPath alone.
  filling_ = true;
  m_treeFolders.DeleteAllItems();
  FillTreeWithFoldersRecursive(&m_treeFolders, SliderDesignRoot() + "\\*.*", nullptr);
  filling_ = false;
}

BOOL CDlgSaveSliderInfo::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_treeFolders.SetItemHeight(kItemHeight);
  FillFolders();
  m_strFolderPath = SliderDesignRoot();
  m_strNewFolderName.Empty();
  m_strDesignName.Empty();
  m_strFolderName.Empty();
  buttons_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgSaveSliderInfo::OnTvnSelchangedFolderTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeFolders.GetSelectedItem();
  m_strFolderName = item ? m_treeFolders.GetItemText(item) : CString();
  m_strFolderPath = GetTreeItemFolderPath(SliderDesignRoot(), &m_treeFolders, item);
  UpdateData(FALSE);
}

// The new folder is made in the chosen one, which stays the folder a design goes to.
void CDlgSaveSliderInfo::OnBnClickedNewFolder() {
  UpdateData(TRUE);
  if (m_strNewFolderName.IsEmpty()) {
    AfxMessageBox(kNoFolderNameMessage, MB_OK);
    return;
  }
  // Two separate conditions: the typed name must be a single path component, and the folder it is
  // joined to must lie within the designs' root.
  if (!win32::IsSafePathComponent(m_strNewFolderName.str()) || !IsFolderBelow(m_strFolderPath, SliderDesignRoot())) {
    AfxMessageBox(kBadFolderNameMessage, MB_OK | MB_ICONWARNING);
    return;
  }
  const CString folder = m_strFolderPath + "\\" + m_strNewFolderName;
  if (!win32::CreateFolder(folder.str())) AfxMessageBox(CString(kFolderNotCreatedMessage) + folder, MB_OK | MB_ICONWARNING);
  FillFolders();
  UpdateData(FALSE);
}

void CDlgSaveSliderInfo::OnOK() {
  UpdateData(TRUE);
  // Returning without EndDialog keeps the dialog open and SliderSavePath unchanged.
  if (m_strDesignName.IsEmpty()) {
    AfxMessageBox(kEnterDesignNameMessage, MB_OK);
    return;
  }
  // The extension is added before the test because the whole file name is what must be valid: A1
  // is tested as A1.txt.
  if (!win32::IsSafePathComponent((m_strDesignName + ".txt").str()) ||
      !IsFolderBelow(m_strFolderPath, SliderDesignRoot())) {
    AfxMessageBox(kBadDesignNameMessage, MB_OK | MB_ICONWARNING);
    return;
  }
  SliderDesign.SliderSavePath = m_strFolderPath + "\\" + m_strDesignName + ".txt";
  UpdateData(FALSE);
  EndDialog(IDOK);
}

void CDlgSaveSliderInfo::OnCancel() {
  // The path is module-wide and would otherwise still hold the last chosen file;
  // WriteSliderParamFile refuses an empty one.
  SliderDesign.SliderSavePath.Empty();
  EndDialog(IDCANCEL);
}
