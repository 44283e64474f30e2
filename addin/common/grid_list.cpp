#include "common/grid_list.h"

BEGIN_MESSAGE_MAP(CListEdit, CEdit)
  ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CListEdit::OnKillFocus(CWnd*) {
  if (auto* list = dynamic_cast<CGridList*>(GetParent())) list->EndEdit();
}

BEGIN_MESSAGE_MAP(CGridList, CListCtrl)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CGridList::PreSubclassWindow() {
  ModifyStyle(LVS_EDITLABELS, 0);
  ModifyStyle(0, LVS_REPORT);
  ModifyStyle(0, LVS_SHOWSELALWAYS);
  SetExtendedStyle(kExtendedStyles);
  m_edit.Create(WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 40, 10, 50), this, kEditorId);
  CListCtrl::PreSubclassWindow();
}

// The list selects the row and takes the focus first, which ends an edit that is running
// (its editor loses the focus); then the cell under the pointer opens, unless it lies in
// column 0. A click on no cell keeps the row and column of the last one.
void CGridList::OnLButtonDown(UINT, CPoint point) {
  Default();
  if (!GetSafeHwnd()) return;
  LVHITTESTINFO hit;
  hit.pt = point;
  if (SubItemHitTest(&hit) < 0) return;
  m_nRow = hit.iItem;
  m_nCol = hit.iSubItem;
  if (m_nCol >= 1) BeginEdit();
}

void CGridList::BeginEdit() {
  CRect cell;
  GetSubItemRect(m_nRow, m_nCol, LVIR_LABEL, cell);
  const CString text = GetItemText(m_nRow, m_nCol);
  m_edit.MoveWindow(&cell, TRUE);
  m_edit.SetWindowText(text);
  m_edit.ShowWindow(SW_SHOW);
  m_edit.SetSel(0, 100);
  m_edit.SendMessage(EM_SCROLLCARET);
  m_edit.SetFocus();
  UpdateWindow();
}

int CGridList::EndEdit() {
  CString text;
  m_edit.GetWindowText(text);
  if (m_nRow >= 0 && m_nCol >= 1) SetItemText(m_nRow, m_nCol, text);
  m_edit.ShowWindow(SW_HIDE);
  return 1;
}
