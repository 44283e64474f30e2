// CGridList: a report-style list control whose cells are edited in place. A click on a
// cell of column 1 or later opens an edit box (CListEdit) over it; when that box loses the
// focus (a click elsewhere, another cell, a button), its text is stored into the cell as
// typed. Column 0 is never edited. The owning dialog adds the columns and rows and reads
// the cells when it needs them; it is not notified of an edit.
#pragma once

#include "mfc/mfc.h"

class CGridList;

// The in-place editor, a child of its CGridList: losing the focus ends the edit.
class CListEdit : public CEdit {
 protected:
  afx_msg void OnKillFocus(CWnd* newWnd);
  DECLARE_MESSAGE_MAP()
};

class CGridList : public CListCtrl {
 public:
  // The editor's control id, below the list.
  static constexpr UINT kEditorId = 1001;
  // The extended styles the list takes when it is bound.
  static constexpr DWORD kExtendedStyles =
      LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE | LVS_EX_FLATSB;

  CGridList() = default;

  // Opens the editor over the cell of the edited row and column.
  void BeginEdit();
  // Stores the editor's text into the edited cell (unchanged: no check, no trimming) and
  // hides the editor. Returns 1.
  int EndEdit();

  int EditedRow() const { return m_nRow; }
  int EditedColumn() const { return m_nCol; }
  CListEdit& Editor() { return m_edit; }

 protected:
  void PreSubclassWindow() override;
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  CListEdit m_edit;
  int m_nRow = -1;
  int m_nCol = -1;
};
