/*
 * Keeps a list whose column 0 shows each row's zero-based position and whose further columns hold
 * the fields. Appending and removing keep those numbers without gaps, and DefinerRows returns the
 * fields without them.
 */
#include "userlib/definer_lists.h"

#include "userlib/library_data_file.h"

void SetUpDefinerList(CListCtrl* list, const std::vector<DefinerColumn>& columns) {
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  for (size_t i = 0; i < columns.size(); ++i)
    list->InsertColumn(static_cast<int>(i), columns[i].heading, LVCFMT_LEFT, columns[i].width);
}

void AppendDefinerRow(CListCtrl* list, const std::vector<CString>& fields) {
  const int count = list->GetItemCount();
  CString position;
  position.Format("%d", count);
  const int row = list->InsertItem(count, position);
  for (size_t i = 0; i < fields.size(); ++i) list->SetItemText(row, static_cast<int>(i) + 1, fields[i]);
}

bool RemoveSelectedDefinerRow(CListCtrl* list) {
  POSITION selected = list->GetFirstSelectedItemPosition();
  if (!selected) return false;
  const int row = list->GetNextSelectedItem(selected);
  // The rows below are renumbered while still at their old index: removing row 1 of four relabels
  // rows 2 and 3 as 1 and 2 before they move up.
  for (int i = row + 1; i < list->GetItemCount(); ++i) {
    CString position;
    position.Format("%d", i - 1);
    list->SetItemText(i, 0, position);
  }
  list->DeleteItem(row);
  return true;
}

std::vector<std::vector<CString>> DefinerRows(CListCtrl* list, int fields) {
  std::vector<std::vector<CString>> rows;
  for (int r = 0; r < list->GetItemCount(); ++r) {
    std::vector<CString> row;
    // Starts at 1 because column 0 is the position.
    for (int c = 1; c <= fields; ++c) row.push_back(list->GetItemText(r, c));
    rows.push_back(row);
  }
  return rows;
}

bool RefuseLibraryText(const CString& text) {
  const CString problem = LibraryFieldProblem(text);
  // An empty problem text means the field is acceptable.
  if (problem.IsEmpty()) return false;
  AfxMessageBox(problem, MB_OK);
  return true;
}
