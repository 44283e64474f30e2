/*
 * Collects the type, supplier, size, position and two distances of an interlock and hands them to
 * PlaceInterlock as one InterlockChoice. The choices cascade: a type click fills the supplier
 * tree, a supplier fills the size tree, and a size runs ReadSize, which fills m_size and the screw
 * fields of the shared InterlockValues record. Changing an earlier choice goes through ClearSize,
 * so m_strSize and m_size are set and emptied together. While code fills or empties a tree,
 * filling_ keeps the tree handlers from answering. The chosen position is held twice, as
 * m_nPosition for Apply and as a letter in InterlockPlacement.
 */
#include "components/tapered_lock_dialog.h"

#include <cstdlib>

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "components/interlock_placement.h"
#include "components/interlock_values.h"
#include "components/taper_pin_screw_dialog.h"
#include "placement/udf_placers.h"

const char* const kEnterInterlockDistanceMessage = "请输入定位锁的安装尺寸";
const char* const kChooseInterlockSizeMessage = "请选择定位锁的规格";
const char* const kChooseInterlockPositionMessage = "请选择定位锁的安装位置";
const char* const kInterlockNotTopAssemblyMessage = "请打开模具总装图来进行加定位锁的操作。";

namespace {

constexpr int kTypeList = 2966, kSupplierTree = 2411, kSizeTree = 2563;
// Runs parallel to kPositionLetters: index 1 is box 2970 and letter "b". ChoosePosition uses one
// index for both, so the two orders must change together.
constexpr int kPositionBoxes[4] = {2968, 2970, 2971, 2972};
constexpr const char* kPositionLetters[4] = {"a", "b", "c", "d"};
constexpr short kItemHeight = 18;
constexpr int kIconSize = 48;
constexpr UINT kPreviewBitmap = 2312;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTaperedLock, CModelessDialog)
  ON_WM_PAINT()
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_BN_CLICKED(1, &CDlgTaperedLock::OnBnClickedApply)
  ON_BN_CLICKED(2, &CDlgTaperedLock::OnBnClickedClose)
  ON_NOTIFY(NM_CLICK, kTypeList, &CDlgTaperedLock::OnClickTypeList)
  ON_NOTIFY(TVN_SELCHANGED, kSupplierTree, &CDlgTaperedLock::OnSelchangedSupplierTree)
  ON_NOTIFY(TVN_SELCHANGED, kSizeTree, &CDlgTaperedLock::OnSelchangedSizeTree)
  ON_BN_CLICKED(2968, &CDlgTaperedLock::OnBnClickedPositionA)
  ON_BN_CLICKED(2970, &CDlgTaperedLock::OnBnClickedPositionB)
  ON_BN_CLICKED(2971, &CDlgTaperedLock::OnBnClickedPositionC)
  ON_BN_CLICKED(2972, &CDlgTaperedLock::OnBnClickedPositionD)
END_MESSAGE_MAP()

CDlgTaperedLock::CDlgTaperedLock(CWnd* parent) : CModelessDialog(IDD, parent) {}

void CDlgTaperedLock::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTypeList, m_listTypes);
  DDX_Control(pDX, kSupplierTree, m_treeSuppliers);
  DDX_Control(pDX, kSizeTree, m_treeSizes);
  for (int i = 0; i < 4; ++i) DDX_Control(pDX, kPositionBoxes[i], m_checkPosition[i]);
  DDX_Control(pDX, 1, m_btnApply);
  DDX_Control(pDX, 2, m_btnClose);
  DDX_Control(pDX, 3057, m_stcPreview);
  DDX_Text(pDX, 2967, m_strTypeName);
  DDX_Text(pDX, 2605, m_strSize);
  DDX_Text(pDX, 2975, m_strEdgeDistance);
  DDX_Text(pDX, 2976, m_strCenterDistance);
}

// Closes the window from within OnInitDialog and supplies its FALSE result; callers return at once
// and do no further setup.
BOOL CDlgTaperedLock::Refuse() {
  DestroyWindow();
  return FALSE;
}

BOOL CDlgTaperedLock::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl top = nullptr;
  // The three checks come before the resets below, so a refused opening does not reach the shared
  // interlock values.
  if (!GetCurrentAssembly(&top)) return Refuse();
  if (ModelRole(top) != "Top_Assembly") {
    AfxMessageBox(kInterlockNotTopAssemblyMessage, MB_OK);
    return Refuse();
  }
  if (!KnowPartPrefix(top)) return Refuse();

  // Releases images of an earlier initialisation, since Create needs an image list object without
  // a handle.
  m_imageList.DeleteImageList();
  m_imageList.Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, 1, 0);
  // Icons are added in type order, so image i belongs to type i. The items inserted below rely on
  // this, and the click handler in turn uses the item index as the type number.
  for (int i = 0; i < kInterlockTypeCount; ++i) m_imageList.Add(AfxGetApp()->LoadIcon(InterlockTypeAt(i)->icon));
  m_listTypes.SetImageList(&m_imageList, LVSIL_NORMAL);
  m_listTypes.DeleteAllItems();
  for (int i = 0; i < kInterlockTypeCount; ++i) m_listTypes.InsertItem(i, InterlockTypeAt(i)->list_text, i);

  m_strTypeName.Empty();
  m_strEdgeDistance.Empty();
  m_strCenterDistance.Empty();
  m_strTypeFolder.Empty();
  m_strSupplier.Empty();
  supplier_folder_.Empty();
  ClearSize();
  InterlockValuesRecord& v = InterlockValues;
  // This is only the shared record's starting letter. m_nPosition is set to -1 below, so Apply
  // still demands that a box be clicked.
  InterlockPlacement.Position = "a";
  v.TaperPinScrewsChosen = false;
  v.TaperPinFixedSideLength.Empty();
  v.TaperPinMovingSideLength.Empty();
  v.TaperPinFixedSideReach.Empty();
  for (CButton& box : m_checkPosition) box.SetCheck(BST_UNCHECKED);
  m_treeSuppliers.SetItemHeight(kItemHeight);
  m_treeSizes.SetItemHeight(kItemHeight);
  m_nPosition = m_nType = -1;
  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(kPreviewBitmap);
  UpdateData(FALSE);
  return TRUE;
}

// Deleting a selected tree item can send TVN_SELCHANGED, hence the guard. It ends with filling_
// false rather than restoring it, so callers must call this before raising the flag for their own
// filling.
void CDlgTaperedLock::ClearSize() {
  m_strSize.Empty();
  m_size = InterlockSize();
  filling_ = true;
  m_treeSizes.DeleteAllItems();
  filling_ = false;
}

// What was typed since the last exchange is not taken first: the edge distance takes the
// type's default, the centre distance its text of the last exchange.
void CDlgTaperedLock::OnClickTypeList(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  const int item = m_listTypes.GetSelectionMark();
  const InterlockType* type = InterlockTypeAt(item);
  if (type) {
    m_strTypeName = m_listTypes.GetItemText(item, 0);
    // Every click on a type resets the edge distance, even a click on the type already chosen.
    if (type->edge_distance_zero) m_strEdgeDistance = "0";
    else m_strEdgeDistance.Empty();
    // Clicking the current type again keeps its supplier and size, and only the supplier tree is
    // refilled. The comparison needs the old m_nType, which is why that is assigned afterwards.
    if (item != m_nType) {
      m_strTypeFolder = type->folder;
      m_strSupplier.Empty();
      supplier_folder_.Empty();
      ClearSize();
    }
    m_nType = item;
    filling_ = true;
    m_treeSuppliers.DeleteAllItems();
    FillTreeWithFolders(&m_treeSuppliers, InterlockCatalogueFolder(item) + "\\*.*", nullptr);
    filling_ = false;
  }
  UpdateData(FALSE);
}

void CDlgTaperedLock::OnSelchangedSupplierTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeSuppliers.GetSelectedItem();
  if (!item || m_nType < 0) return;
  const CString folder = RealItemName(&m_treeSuppliers, item);
  // Compares folder names on disk, not the tree's texts, because the folder is what the catalogue
  // path is built from. Choosing the same folder again refills the sizes but keeps the size
  // already read.
  if (folder != supplier_folder_) ClearSize();
  m_strSupplier = m_treeSuppliers.GetItemText(item);
  supplier_folder_ = folder;
  filling_ = true;
  m_treeSizes.DeleteAllItems();
  FillTreeWithCatalogueFiles(&m_treeSizes, InterlockCatalogueFolder(m_nType) + "\\" + supplier_folder_, nullptr);
  filling_ = false;
  UpdateData(FALSE);
}

void CDlgTaperedLock::OnSelchangedSizeTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeSizes.GetSelectedItem();
  if (!item || m_nType < 0) return;
  CString file = RealItemName(&m_treeSizes, item);
  // The reader takes the name without its extension, in whatever case that is written: "A10.TXT"
  // becomes "A10".
  if (file.Right(4).CompareNoCase(".txt") == 0) file = file.Left(file.GetLength() - 4);
  ReadSize(m_treeSizes.GetItemText(item), file);
  UpdateData(FALSE);
}

void CDlgTaperedLock::ReadSize(const CString& size_text, const CString& size_file) {
  // Reads into a local first, so the early returns below leave m_size, m_strSize and the shared
  // values as a matching set.
  InterlockSize read;
  switch (ReadInterlockSizeFile(m_nType, supplier_folder_, size_file, &read)) {
    case InterlockSizeRead::Missing: return;
    case InterlockSizeRead::Short: AfxMessageBox(kImproperArgumentMessage, MB_OK | MB_ICONSTOP); return;
    case InterlockSizeRead::Read: break;
  }
  const InterlockType* type = InterlockTypeAt(m_nType);
  InterlockValuesRecord& v = InterlockValues;
  m_size = read;
  m_strSize = size_text;
  v.InterlockScrewDiameter = read.Record(type->screw_diameter);
  // A taper pin takes its moving side reach from the file, while its screw lengths come from the
  // screw dialog. For the other types the type's own record indices say where the screw lengths
  // stand, a negative screw_length2 meaning there is no second one.
  if (m_nType == kTaperPin) {
    v.TaperPinMovingSideReach = read.Record(7);
  } else {
    v.InterlockScrewLength = read.Record(type->screw_length);
    if (type->screw_length2 >= 0) v.InterlockScrewLength2 = read.Record(type->screw_length2);
  }
}

void CDlgTaperedLock::ChoosePosition(int position) {
  // Takes the typed distances first, or the UpdateData(FALSE) below would put back their older
  // texts.
  UpdateData(TRUE);
  InterlockPlacement.Position = kPositionLetters[position];
  m_nPosition = position;
  // Makes four check boxes act as one radio group: clicking the checked box checks it again, so a
  // click cannot leave all four empty.
  for (int i = 0; i < 4; ++i) m_checkPosition[i].SetCheck(i == position ? BST_CHECKED : BST_UNCHECKED);
  UpdateData(FALSE);
}

void CDlgTaperedLock::OnBnClickedPositionA() { ChoosePosition(0); }
void CDlgTaperedLock::OnBnClickedPositionB() { ChoosePosition(1); }
void CDlgTaperedLock::OnBnClickedPositionC() { ChoosePosition(2); }
void CDlgTaperedLock::OnBnClickedPositionD() { ChoosePosition(3); }

void CDlgTaperedLock::OnBnClickedApply() {
  UpdateData(TRUE);
  // Only the presence of text is tested, so "0" counts as a distance given.
  if (m_strEdgeDistance.IsEmpty() || m_strCenterDistance.IsEmpty()) {
    AfxMessageBox(kEnterInterlockDistanceMessage, MB_OK);
    return;
  }
  // This test covers the type as well: ReadSize alone sets m_strSize, it is reached only with a
  // type chosen, and a change of type empties it.
  if (m_strSize.IsEmpty()) {
    AfxMessageBox(kChooseInterlockSizeMessage, MB_OK);
    return;
  }
  if (m_nPosition < 0) {
    AfxMessageBox(kChooseInterlockPositionMessage, MB_OK);
    return;
  }
  InterlockChoice choice;
  choice.type = m_nType;
  choice.position = m_nPosition;
  choice.supplier = m_strSupplier;
  choice.size = m_strSize;
  choice.values = m_size;
  choice.edge_distance = std::atof(m_strEdgeDistance);
  choice.center_distance = std::atof(m_strCenterDistance);
  // The callback lets the placement ask for screws midway. It answers with the flag that the screw
  // dialog's OK sets and its Cancel clears, not with DoModal's result.
  const InterlockPlaced placed = PlaceInterlock(choice, [] {
    CDlgTaperPinScrew screws;
    screws.DoModal();
    return InterlockValues.TaperPinScrewsChosen;
  });
  // Any other outcome keeps every choice, so Apply can be pressed again.
  if (placed != InterlockPlaced::Placed) return;
  // Type, supplier, size and distances stay for the next interlock. Without a position a second
  // Apply stops at the position message instead of placing at the same spot again.
  m_nPosition = -1;
  for (CButton& box : m_checkPosition) box.SetCheck(BST_UNCHECKED);
  UpdateData(FALSE);
}

void CDlgTaperedLock::OnBnClickedClose() {
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  ActivateCurrentWindow();
}

void CDlgTaperedLock::OnPaint() { PaintWithPreview(this, &m_stcPreview, &m_bmpPreview); }
