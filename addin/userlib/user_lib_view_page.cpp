/*
 * Lets the user browse component folders and choose a component by its thumbnail. A tree selection
 * sets m_strFolder, refills the list box of bitmap names, returns to group 0 and draws that group;
 * the group buttons only change m_nGroup and draw again. The list box stays hidden and serves as
 * the store of names: frame k shows entry m_nGroup * kThumbs + k. A click uses the same formula to
 * turn the frame under the cursor into m_strCompName and m_strCompPath, so drawing and clicking
 * must keep to it together.
 */
#include "userlib/user_lib_view_page.h"

#include "common/folder_lists.h"
#include "common/project_settings.h"
#include "win32/file_api.h"
#include "win32/file_system.h"

namespace {

constexpr int kTree = 3064;
constexpr int kNextGroup = 3070;
constexpr int kPrevGroup = 3071;
constexpr int kFileList = 3069;
// The order matters: OutlineRect takes frame k to stand in column k % 2 and row k / 2, so the ids
// must run left to right, then down.
constexpr int kFrameIds[CDlgUserLibView::kThumbs] = {3065, 3066, 3067, 3068, 3101, 3102};
// The tree's pictures: the library, ..., a folder.
constexpr UINT kTreeIcons[] = {2340, 2341, 2343, 2344};
constexpr UINT kBlankBitmap = 2345;
constexpr int kTreeItemHeight = 18;

// Where the outlines stand, as fractions of the page's width (columns) and height (rows).
constexpr double kOutlineColumns[2] = {0.402, 0.695};
constexpr double kOutlineRows[3] = {0.112, 0.4, 0.695};
constexpr COLORREF kOutlineColour = RGB(230, 230, 230);
constexpr COLORREF kMarkColour = RGB(255, 0, 0);

}  // namespace

int DrawRectOutline(CDC* dc, int left, int top, int right, int bottom) {
  dc->MoveTo(left, top);
  dc->LineTo(right, top);
  dc->LineTo(right, bottom);
  dc->LineTo(left, bottom);
  dc->LineTo(left, top);
  return 0;
}

BEGIN_MESSAGE_MAP(CDlgUserLibView, CDialog)
  ON_NOTIFY(TVN_SELCHANGED, kTree, &CDlgUserLibView::OnSelchangedLibTree)
  ON_BN_CLICKED(kNextGroup, &CDlgUserLibView::OnBnClickedNextGroup)
  ON_BN_CLICKED(kPrevGroup, &CDlgUserLibView::OnBnClickedPrevGroup)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CDlgUserLibView::CDlgUserLibView(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgUserLibView::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTree, m_treeLib);
  DDX_Control(pDX, kFileList, m_lstBmpFiles);
  for (int k = 0; k < kThumbs; ++k) DDX_Control(pDX, kFrameIds[k], m_picThumb[k]);
}

BOOL CDlgUserLibView::OnInitDialog() {
  CDialog::OnInitDialog();
  m_lstBmpFiles.ResetContent();
  m_lstBmpFiles.ShowWindow(SW_HIDE);
  m_nGroup = 0;
  m_strCompPath.Empty();
  m_strCompName.Empty();

  m_imgTree.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 0);
  for (UINT icon : kTreeIcons) m_imgTree.Add(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCE(icon)));
  m_treeLib.SetLineColor(RGB(255, 0, 0));
  // The tree control keeps only the handle of the image list, which is why the list is a member of
  // the page and not a local.
  m_treeLib.SetImageList(&m_imgTree, TVSIL_NORMAL);
  m_treeLib.SetItemHeight(kTreeItemHeight);
  m_treeLib.DeleteAllItems();
  HTREEITEM root = m_treeLib.InsertItem("Library", 0, 0, TVI_ROOT, TVI_LAST);
  FillTreeWithFoldersRecursive(&m_treeLib, AddInRootFolder + "component_model\\Library\\*.*", root);
  m_treeLib.Expand(root, TVE_EXPAND);

  ClearFrames();
  return TRUE;
}

CString CDlgUserLibView::GetItemPath(const CString& root, HTREEITEM item) {
  return GetTreeItemFolderPath(root, &m_treeLib, item);
}

int CDlgUserLibView::FileCount() const { return m_lstBmpFiles.GetSafeHwnd() ? m_lstBmpFiles.GetCount() : 0; }

void CDlgUserLibView::FillBmpList() {
  if (m_strFolder.IsEmpty()) return;
  m_lstBmpFiles.ResetContent();
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(m_strFolder + "\\*.bmp", &data);
  // A folder without bitmaps leaves here with the list already emptied, so no names of the former
  // folder remain.
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    // A name that is no single path component could lead the component's path elsewhere.
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && win32::IsSafePathComponent(data.cFileName))
      m_lstBmpFiles.AddString(data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
}

void CDlgUserLibView::ClearFrames() {
  CBitmap blank;
  // The local object owns the loaded bitmap and deletes it on return.
  blank.Attach(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCE(kBlankBitmap), IMAGE_BITMAP, 0, 0, 0));
  for (CStatic& frame : m_picThumb) {
    // The frame paints itself afresh first, so that no earlier thumbnail stays under the blank.
    frame.Invalidate();
    DrawBitmapStretched(&frame, static_cast<HBITMAP>(blank.GetSafeHandle()));
  }
}

void CDlgUserLibView::ShowGroup() {
  // The former group's bitmaps are deleted first, because Attach below needs objects that hold no
  // handle.
  for (CBitmap& bitmap : m_bmpThumb) bitmap.DeleteObject();
  ClearFrames();
  const int count = FileCount();
  // The last group may be partly filled: with 8 files, group 1 draws files 6 and 7 in frames 0 and
  // 1, and frames 2 to 5 stay blank.
  for (int k = 0; k < kThumbs && m_nGroup * kThumbs + k < count; ++k) {
    CString name;
    m_lstBmpFiles.GetText(m_nGroup * kThumbs + k, name);
    HANDLE image = ::LoadImageA(nullptr, m_strFolder + "\\" + name, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    // A file that cannot be loaded leaves its frame blank, but its entry keeps its index and can
    // still be chosen by a click.
    if (!image) continue;
    m_bmpThumb[k].Attach(image);
    DrawBitmapStretched(&m_picThumb[k], static_cast<HBITMAP>(m_bmpThumb[k].GetSafeHandle()));
  }
}

void CDlgUserLibView::OnSelchangedLibTree(NMHDR*, LRESULT* result) {
  *result = 0;
  // The root stops at component_model because the tree's top item contributes "Library" to the
  // path itself.
  m_strFolder = GetItemPath(AddInRootFolder + "component_model", m_treeLib.GetSelectedItem());
  FillBmpList();
  // ShowGroup reads both the list and the group number, so both are set before it; an old number
  // could point past the end of a shorter list.
  m_nGroup = 0;
  ShowGroup();
}

void CDlgUserLibView::OnBnClickedNextGroup() {
  const int count = FileCount();
  // A further group exists only if a file lies beyond the current one: with 12 files, group 0
  // moves on since 12 > 6, and group 1 stays since 12 > 12 is false.
  if (count > 0 && !m_strFolder.IsEmpty() && count > (m_nGroup + 1) * kThumbs) {
    ++m_nGroup;
    ShowGroup();
  }
}

void CDlgUserLibView::OnBnClickedPrevGroup() {
  if (FileCount() > 0 && !m_strFolder.IsEmpty() && m_nGroup > 0) {
    --m_nGroup;
    ShowGroup();
  }
}

CRect CDlgUserLibView::OutlineRect(int k) const {
  CRect page, frame;
  GetWindowRect(&page);
  m_picThumb[k].GetWindowRect(&frame);
  // On a page 510 wide and 404 high, outline 3 takes column 1 and row 1 and starts at left 354,
  // top 161, fractions being cut off. Only the size comes from the frame.
  const int left = static_cast<int>(page.Width() * kOutlineColumns[k % 2]);
  const int top = static_cast<int>(page.Height() * kOutlineRows[k / 2]);
  return CRect(left, top, left + frame.Width(), top + frame.Height());
}

void CDlgUserLibView::OnLButtonDown(UINT flags, CPoint point) {
  // Cleared before the tests, so a click that chooses nothing also drops the earlier choice.
  m_strCompPath.Empty();
  const int count = FileCount();
  if (count < 1 || m_strFolder.IsEmpty()) return;
  // The frames' rectangles come from GetWindowRect in screen coordinates, so the cursor is read in
  // the same system; the point passed in is relative to the page.
  CPoint cursor;
  ::GetCursorPos(&cursor);
  CClientDC dc(this);
  CPen clear(PS_SOLID, 2, kOutlineColour);
  CPen mark(PS_SOLID, 2, kMarkColour);
  CPen* previous = dc.SelectObject(&clear);
  // The marked frame is not remembered, so all six outlines are drawn in the neutral colour before
  // the new mark.
  for (int k = 0; k < kThumbs; ++k) {
    const CRect r = OutlineRect(k);
    DrawRectOutline(&dc, r.left, r.top, r.right, r.bottom);
  }
  dc.SelectObject(&mark);
  bool hit = false;
  for (int k = 0; k < kThumbs; ++k) {
    CRect frame;
    m_picThumb[k].GetWindowRect(&frame);
    const int index = m_nGroup * kThumbs + k;
    // The blank frames of a partly filled group have no list entry and do not count as a hit.
    if (!frame.PtInRect(cursor) || index >= count) continue;
    m_lstBmpFiles.GetText(index, m_strCompName);
    const CRect r = OutlineRect(k);
    DrawRectOutline(&dc, r.left, r.top, r.right, r.bottom);
    hit = true;
  }
  // The name is cut at its first dot, so "gear.v2.bmp" becomes "gear". Without a hit the earlier
  // name is already cut and stays as it is.
  const int dot = m_strCompName.Find('.');
  if (dot >= 0) m_strCompName = m_strCompName.Left(dot);
  if (hit) m_strCompPath = m_strFolder + "\\" + m_strCompName;
  // The original pen goes back into the DC before the two local pens are destroyed, since a pen
  // must not be deleted while it is selected.
  dc.SelectObject(previous);
  CDialog::OnLButtonDown(flags, point);
}
