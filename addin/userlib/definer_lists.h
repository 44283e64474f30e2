// The lists of the component definer's pages: numbered rows (column 0 the row's position
// from 0, the fields after it), added at the end and removed by their selection, with the
// positions kept counting from 0.
#pragma once

#include <vector>

#include "mfc/mfc.h"

struct DefinerColumn {
  const char* heading;
  int width;
};

// Grid lines, full-row selection and the columns.
void SetUpDefinerList(CListCtrl* list, const std::vector<DefinerColumn>& columns);
// Appends a row: its position, then the fields.
void AppendDefinerRow(CListCtrl* list, const std::vector<CString>& fields);
// Removes the first selected row and renumbers the rows behind it; false when no row is
// selected.
bool RemoveSelectedDefinerRow(CListCtrl* list);
// Columns 1 to `fields` of every row.
std::vector<std::vector<CString>> DefinerRows(CListCtrl* list, int fields);

// The problem of a text that would go into the library data file, shown in a message box;
// true when there is one.
bool RefuseLibraryText(const CString& text);
