/*
 * Holds screw positions in two layers: hidden list boxes with the computed texts, and the visible
 * grid whose cells are copied from them. SetXs and SetYs touch the lists alone, so a change shows
 * after Rebuild. Bind comes first, then Open once, since it inserts the columns.
 */
#include "moldbase/accessories/screw_table.h"

#include <algorithm>

void ScrewPositionTable::Bind(CDataExchange* pDX, int gridId, int xsId, int ysId) {
  DDX_Control(pDX, gridId, grid);
  DDX_Control(pDX, xsId, xs);
  DDX_Control(pDX, ysId, ys);
}

void ScrewPositionTable::Open(const std::vector<CString>& x, const std::vector<CString>& y) {
  xs.ShowWindow(SW_HIDE);
  ys.ShowWindow(SW_HIDE);
  SetXs(x);
  SetYs(y);
  grid.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  grid.InsertColumn(0, "序号", LVCFMT_LEFT, 40);
  grid.InsertColumn(1, "横向坐标", LVCFMT_LEFT, 70);
  grid.InsertColumn(2, "纵向坐标", LVCFMT_LEFT, 70);
}

// InsertString puts text i at index i; AddString would sort in a box with the sort style and part
// an X from its Y.
void ScrewPositionTable::Fill(CListBox& list, const std::vector<CString>& texts) {
  list.ResetContent();
  for (size_t i = 0; i < texts.size(); ++i) list.InsertString(static_cast<int>(i), texts[i]);
}

void ScrewPositionTable::SetXs(const std::vector<CString>& x) { Fill(xs, x); }
void ScrewPositionTable::SetYs(const std::vector<CString>& y) { Fill(ys, y); }

CString ScrewPositionTable::Entry(const CListBox& list, int i) {
  CString text;
  if (i >= 0 && i < list.GetCount()) list.GetText(i, text);
  return text;
}

CString ScrewPositionTable::X(int i) const { return Entry(xs, i); }
CString ScrewPositionTable::Y(int i) const { return Entry(ys, i); }

void ScrewPositionTable::Rebuild(int rows) {
  grid.DeleteAllItems();
  // The longer list sets the limit: 12 rows asked for, with 6 X and 12 Y texts, give 12 rows, the
  // last 6 with an empty X cell.
  rows = std::min(rows, std::max(xs.GetCount(), ys.GetCount()));
  for (int i = 0; i < rows; ++i) {
    CString number;
    number.Format("%d", i + 1);
    const int row = grid.InsertItem(grid.GetItemCount(), number);
    grid.SetItemText(row, 1, X(i));
    grid.SetItemText(row, 2, Y(i));
  }
}

int ScrewPositionTable::Rows() const { return grid.GetItemCount(); }
CString ScrewPositionTable::RowX(int i) const { return grid.GetItemText(i, 1); }
CString ScrewPositionTable::RowY(int i) const { return grid.GetItemText(i, 2); }
