/*
 * Turns clicks on faces into pairs of rounded texts and keeps them as rows of a list control. A
 * picking pass gathers its rows in a vector, using the formula the caller hands in, and touches no
 * list; AppendPointRows adds them and ReadPointRows gives the texts back. Appending and removing
 * both keep column 0 equal to the row's index.
 */
#include "slider/accessory_points.h"

#include <cmath>

#include "common/messages.h"

const char* const kPickInstallationPointMessage = "请选择安装位置";

bool operator==(const PointCells& a, const PointCells& b) { return a.first == b.first && a.second == b.second; }

namespace {

// A whole number as the list shows it; a value that rounds to 0 from below is "0", not "-0".
CString Whole(double value) {
  CString text;
  // Negating a coordinate of exactly 0 also gives "-0" here, as does -0.3.
  text.Format("%0.0f", value);
  if (text == "-0") text = "0";
  return text;
}

}  // namespace

PickedPoints PickInstallationPoints(const PointFormat& format) {
  PickedPoints picked;
  for (;;) {
    ShowMessage(kPickInstallationPointMessage);
    ProSelection* picks = nullptr;
    int count = 0;
    // An error ends the pass but keeps the rows picked before it.
    if (ProSelect("sldface", 1, nullptr, nullptr, nullptr, nullptr, &picks, &count) != PRO_TK_NO_ERROR || count < 1)
      break;
    // The point as the host gives it: in the frame of the window's model.
    ProPoint3d point{0, 0, 0};
    ProSelectionPoint3dGet(picks[0], point);
    // Must run before the push_back below, while the empty vector still marks the first pick.
    if (picked.rows.empty()) ProSelectionAsmcomppathGet(picks[0], &picked.first_path);
    picked.rows.push_back(format(point));
    RepaintCurrentWindow();
  }
  return picked;
}

PointCells WearPlatePointCells(const ProPoint3d point) { return {Whole(-point[0]), Whole(point[1])}; }

PointCells BalancePlatePointCells(const ProPoint3d point) { return {Whole(point[0]), Whole(point[1])}; }

PointCells CenterRailPointCells(const ProPoint3d point) { return {Whole(point[1]), Whole(-point[0])}; }

PointCells AdjustmentPlatePointCells(const ProPoint3d point, double b, double a, double c) {
  // The sine of a must not be 0. With x = 10, b = 5, sin(a) = 0.5 and c = 4 the text is "26".
  return {Whole(point[1]), Whole((point[0] + b) / std::sin(a) - c)};
}

void SetUpPointList(CGridList* list, const PointColumn& first, const PointColumn& second) {
  list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  list->InsertColumn(0, "序号", LVCFMT_LEFT, 38);
  list->InsertColumn(1, first.heading, LVCFMT_LEFT, first.width);
  list->InsertColumn(2, second.heading, LVCFMT_LEFT, second.width);
}

void AppendPointRows(CGridList* list, const std::vector<PointCells>& rows) {
  for (const PointCells& cells : rows) {
    // Read anew for each row: after rows 0 to 2 the next is number 3.
    const int row = list->GetItemCount();
    CString number;
    number.Format("%d", row);
    list->InsertItem(row, number);
    list->SetItemText(row, 1, cells.first);
    list->SetItemText(row, 2, cells.second);
  }
}

bool RemoveSelectedPoint(CGridList* list) {
  const int selected = list->GetNextItem(-1, LVNI_SELECTED);
  if (selected < 0) return false;
  // Indexes still count the selected row here: removing row 1 of 0 to 3 relabels rows 2 and 3 as
  // "1" and "2".
  for (int row = selected + 1; row < list->GetItemCount(); ++row) {
    CString number;
    number.Format("%d", row - 1);
    list->SetItemText(row, 0, number);
  }
  list->DeleteItem(selected);
  return true;
}

std::vector<PointCells> ReadPointRows(CGridList* list) {
  std::vector<PointCells> rows;
  for (int row = 0; row < list->GetItemCount(); ++row)
    rows.push_back({list->GetItemText(row, 1), list->GetItemText(row, 2)});
  return rows;
}
