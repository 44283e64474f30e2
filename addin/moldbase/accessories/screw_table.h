// The position table of the screw dialogs (ejector-plate, cavity-side and the core-side
// detail dialogs): a CGridList in report view with the columns "序号" (40 pixels), "横向坐标"
// and "纵向坐标" (70 each), and two hidden list boxes of the template, the working lists of
// the X and Y texts (entry i at position i, whatever the boxes' sort style). The table's rows
// are rebuilt from the working lists whenever the quantity or a base value changes: row i
// shows i, X entry i and Y entry i; a cell the designer edited in place lasts until the next
// rebuild, and OK reads the rows.
#pragma once

#include <vector>

#include "common/grid_list.h"
#include "mfc/mfc.h"

class ScrewPositionTable {
 public:
  CGridList grid;
  CListBox xs;
  CListBox ys;

  void Bind(CDataExchange* pDX, int gridId, int xsId, int ysId);
  // Opening: the working lists hidden and filled with the texts (as many entries as given),
  // the table given its two extended styles (grid lines and full-row selection, which replace
  // what the control set for itself) and its columns.
  void Open(const std::vector<CString>& x, const std::vector<CString>& y);
  // The working lists anew.
  void SetXs(const std::vector<CString>& x);
  void SetYs(const std::vector<CString>& y);
  // Entry i (from 0) of a working list, "" past its end.
  CString X(int i) const;
  CString Y(int i) const;
  // Every row deleted, then rows 1 to `rows` added (at most as many as the lists hold).
  void Rebuild(int rows);
  int Rows() const;
  // The second and third column of row i (from 0).
  CString RowX(int i) const;
  CString RowY(int i) const;

 private:
  static void Fill(CListBox& list, const std::vector<CString>& texts);
  static CString Entry(const CListBox& list, int i);
};
