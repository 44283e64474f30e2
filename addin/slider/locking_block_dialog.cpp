/*
 * Edits the locking block of a slider in two steps: a type from an icon list, then a width from
 * that type's catalogue folder. The dialog works on copies of the accessory record's values, which
 * OK writes back; LB_TYPE is the exception, written at the click and restored by Cancel. A new
 * type makes a width choice compulsory, and OK does not close the dialog until one is made. A
 * width file fills only part of the values, and the save button writes such a file from the values
 * shown.
 */
#include "slider/locking_block_dialog.h"

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/project_settings.h"
#include "slider/slider_record.h"
#include "slider/spec_file.h"

const char* const kChooseWidthMessage = "请选择宽度系列";

namespace {
constexpr int kTypeList = 2742;
constexpr int kWidthTree = 2743;
constexpr int kSaveButton = 2355;
constexpr short kItemHeight = 18;
constexpr int kIconSize = 48;

// The order is part of the data: LB_TYPE holds the index plus one, and the list's rows and icons
// use the index, so reordering the table would change what stored codes select.
const LockBlockType kTypes[10] = {
    {"A型", "Type_A", 2254, 2023}, {"B型", "Type_B", 2255, 2024}, {"C型", "Type_C", 2256, 2025},
    {"D型", "Type_D", 2257, 2030}, {"E型", "Type_E", 2258, 2027}, {"F型", "Type_F", 2259, 2028},
    {"G型", "Type_G", 2260, 2029}, {"H型", "Type_H", 2261, 2031}, {"I型", "Type_I", 2262, 2032},
    {"J型", "Type_J", 2263, 2033}};

CString BlockFolder() { return AddInRootFolder + kSliderCatalogueFolder + "locking_block"; }
}  // namespace

// Codes are compared as text: "3" finds kTypes[2], "C型", while "03", "11" and an empty code find
// nothing and leave *type untouched.
bool LockBlockTypeOf(const CString& code, LockBlockType* type) {
  for (int i = 0; i < 10; ++i) {
    CString text;
    text.Format("%d", i + 1);
    if (code == text) {
      *type = kTypes[i];
      return true;
    }
  }
  return false;
}

BEGIN_MESSAGE_MAP(CDlgLockingBlock, CDialog)
  ON_WM_PAINT()
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_NOTIFY(NM_CLICK, kTypeList, &CDlgLockingBlock::OnNMClickTypeList)
  ON_NOTIFY(TVN_SELCHANGED, kWidthTree, &CDlgLockingBlock::OnTvnSelchangedWidthTree)
  ON_BN_CLICKED(kSaveButton, &CDlgLockingBlock::OnBnClickedSaveSpec)
END_MESSAGE_MAP()

CDlgLockingBlock::CDlgLockingBlock(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgLockingBlock::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTypeList, m_listTypes);
  DDX_Control(pDX, kWidthTree, m_treeWidths);
  DDX_Control(pDX, 2436, m_stcPreview);
  DDX_Control(pDX, kSaveButton, m_btnSave);
  DDX_Text(pDX, 2744, m_strWidth);
  DDX_Text(pDX, 2041, m_strTypeName);
  const std::pair<int, CString*> edits[] = {
      {2746, &m_strL},     {2747, &m_strW},    {2748, &m_strH1}, {2749, &m_strH2}, {2750, &m_strA},
      {2751, &m_strB},     {2752, &m_strW1},   {2753, &m_strE},  {2754, &m_strN},  {2756, &m_strAlpha},
      {2757, &m_strBeta},  {2758, &m_strF},    {2759, &m_strJ},  {2760, &m_strK},  {2761, &m_strC1},
      {2762, &m_strC2},    {2763, &m_strC3},   {2764, &m_strC4}};
  for (const auto& e : edits) DDX_Text(pDX, e.first, *e.second);
  DDX_CBString(pDX, 2755, m_strM);
}

// With no type known the path is the catalogue's own root, and FillWidths then lists what lies
// there.
CString CDlgLockingBlock::TypeFolderPath() const {
  return m_strTypeFolder.IsEmpty() ? BlockFolder() : BlockFolder() + "\\" + m_strTypeFolder;
}

void CDlgLockingBlock::FillWidths() {
  // Changing the tree can raise TVN_SELCHANGED; the flag keeps the handler from taking a width
  // that nobody chose.
  filling_ = true;
  m_treeWidths.DeleteAllItems();
  FillTreeWithCatalogueFiles(&m_treeWidths, TypeFolderPath(), nullptr);
  filling_ = false;
}

BOOL CDlgLockingBlock::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  const SliderAccessoryValues& a = SliderAccessoryRecord;
  // Some names differ between dialog and record: m_strE belongs to LB_H, m_strAlpha to LB_ANGLE
  // and m_strBeta to LB_ANGLE1. OnOK makes the same pairs in the other direction, so the two lists
  // must change together.
  m_strL = a.LB_L, m_strW = a.LB_W, m_strW1 = a.LB_W1, m_strE = a.LB_H, m_strH1 = a.LB_H1, m_strH2 = a.LB_H2;
  m_strAlpha = a.LB_ANGLE, m_strBeta = a.LB_ANGLE1, m_strF = a.LB_F, m_strM = a.LB_M, m_strN = a.LB_N;
  m_strB = a.LB_B, m_strA = a.LB_A, m_strC1 = a.LB_C1, m_strC2 = a.LB_C2, m_strC3 = a.LB_C3, m_strC4 = a.LB_C4;
  m_strJ = a.LB_J, m_strK = a.LB_K;
  m_strWidth = a.LB_W;
  m_strTypeAtOpen = a.LB_TYPE;
  m_bWidthRequired = false;
  LockBlockType type;
  m_bmpPreview.DeleteObject();
  if (LockBlockTypeOf(a.LB_TYPE, &type)) {
    m_strTypeName = type.name;
    m_strTypeFolder = type.folder;
    m_bmpPreview.LoadBitmap(type.preview);
  }
  m_treeWidths.SetItemHeight(kItemHeight);
  FillWidths();
  m_imageList.DeleteImageList();
  m_imageList.Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, 10, 0);
  // Icons are added in table order, so image i belongs to row i inserted below.
  for (const LockBlockType& t : kTypes) m_imageList.Add(AfxGetApp()->LoadIcon(t.icon));
  m_listTypes.SetImageList(&m_imageList, LVSIL_NORMAL);
  m_listTypes.DeleteAllItems();
  for (int i = 0; i < 10; ++i) m_listTypes.InsertItem(i, kTypes[i].name, i);
  buttons_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// A type clicked: LB_TYPE at once, the type's widths listed, and a width must be chosen
// before the OK. What was typed since the last exchange is not kept.
void CDlgLockingBlock::OnNMClickTypeList(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  // The selection mark is -1 while no row has been marked, and the range test keeps that from
  // indexing kTypes.
  const int item = m_listTypes.GetSelectionMark();
  if (item >= 0 && item < 10) {
    m_strTypeName = m_listTypes.GetItemText(item, 0);
    m_bmpPreview.DeleteObject();
    SliderAccessoryRecord.LB_TYPE.Format("%d", item + 1);
    m_strTypeFolder = kTypes[item].folder;
    m_bmpPreview.LoadBitmap(kTypes[item].preview);
    DrawBitmapStretched(&m_stcPreview, m_bmpPreview);
    // The values shown may still belong to the previous type, so OK is blocked until a width of
    // the new type is chosen. The old file name is dropped for the same reason.
    m_bWidthRequired = true;
    m_strWidth.Empty();
    width_file_.Empty();
    FillWidths();
  }
  UpdateData(FALSE);
}

void CDlgLockingBlock::ReadSpecFile() { ReadSpecText(ReadFileAll(TypeFolderPath() + "\\" + width_file_)); }

// Line 1, the type, is the type the designer clicked.
bool CDlgLockingBlock::ReadSpecText(const CString& text) {
  // m_strL, m_strN, the two angles and m_strC1 to m_strC4 have no line in the file, so they keep
  // their values when a width is chosen.
  return ::ReadSpecText(text, {{2, &m_strW},
                               {3, &m_strW1},
                               {4, &m_strH1},
                               {5, &m_strH2},
                               {6, &m_strA},
                               {7, &m_strB},
                               {8, &m_strE},
                               {9, &m_strM},
                               {10, &m_strF},
                               {11, &m_strJ},
                               {12, &m_strK}});
}

void CDlgLockingBlock::OnTvnSelchangedWidthTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  // Typed values are read in before the file, so those the file does not cover survive the final
  // UpdateData(FALSE).
  UpdateData(TRUE);
  const HTREEITEM item = m_treeWidths.GetSelectedItem();
  if (!item) return;
  m_strWidth = m_treeWidths.GetItemText(item);
  width_file_ = RealItemName(&m_treeWidths, item);
  ReadSpecFile();
  m_bWidthRequired = false;
  UpdateData(FALSE);
}

void CDlgLockingBlock::OnOK() {
  UpdateData(TRUE);
  if (m_bWidthRequired) {
    AfxMessageBox(kChooseWidthMessage, MB_OK);
    return;
  }
  // LB_TYPE is missing from this list because the click on a type has already stored it.
  SliderAccessoryValues& a = SliderAccessoryRecord;
  a.LB_L = m_strL, a.LB_W = m_strW, a.LB_W1 = m_strW1, a.LB_H = m_strE, a.LB_H1 = m_strH1, a.LB_H2 = m_strH2;
  a.LB_ANGLE = m_strAlpha, a.LB_ANGLE1 = m_strBeta, a.LB_F = m_strF, a.LB_M = m_strM, a.LB_N = m_strN;
  a.LB_B = m_strB, a.LB_A = m_strA, a.LB_C1 = m_strC1, a.LB_C2 = m_strC2, a.LB_C3 = m_strC3, a.LB_C4 = m_strC4;
  a.LB_J = m_strJ, a.LB_K = m_strK;
  UpdateData(FALSE);
  m_bmpPreview.DeleteObject();
  EndDialog(IDOK);
}

void CDlgLockingBlock::OnCancel() {
  // Only LB_TYPE needs undoing; the other values stay in the members until OK.
  SliderAccessoryRecord.LB_TYPE = m_strTypeAtOpen;
  m_bmpPreview.DeleteObject();
  EndDialog(IDCANCEL);
}

bool CDlgLockingBlock::WriteSpecFile(const CString& path) {
  return ::WriteSpecFile(path, {{m_strTypeFolder, "Type of the LockingBlock"},
                                {m_strW, "Width of the Wear Plate"},
                                {m_strW1, "Dimension W1"},
                                {m_strH1, "Dimension H1"},
                                {m_strH2, "Dimension H2"},
                                {m_strA, "Dimension a"},
                                {m_strB, "Dimension b"},
                                {m_strE, "Dimension E"},
                                {m_strM, "Diameter of the screw"},
                                {m_strF, "Diameter F"},
                                {m_strJ, "Diameter J"},
                                {m_strK, "Diameter K"}});
}

void CDlgLockingBlock::OnBnClickedSaveSpec() {
  UpdateData(TRUE);
  if (m_strW.IsEmpty()) return;
  if (!IsWholeNumberName(m_strW)) {
    AfxMessageBox(kNotWholeNumberMessage, MB_OK);
    return;
  }
  // Without a type, TypeFolderPath would give the root, and the file would land beside the type
  // folders instead of inside one.
  if (m_strTypeFolder.IsEmpty()) {
    AfxMessageBox(CString(kSpecNotSavedMessage) + "请先选择锁块类型。", MB_OK | MB_ICONWARNING);
    return;
  }
  WriteSpecFile(TypeFolderPath() + "\\" + m_strW + ".txt");
  FillWidths();
  UpdateData(FALSE);
}

void CDlgLockingBlock::OnPaint() { PaintWithPreview(this, &m_stcPreview, &m_bmpPreview); }
