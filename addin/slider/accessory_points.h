// The installation points of the slider accessories (adjustment plates, wear plates, center
// rails, balance plates): the designer picks faces of the solid one after another, each
// pick with the point clicked on it, until the selection ends; each point becomes a row
// of the dialog's point list, and the rows are the only store of the points.
//
// Coordinates. A point is used as the host's selection gives it (ProSelectionPoint3dGet):
// in the frame of the window's model, whatever that frame is, without a transformation.
// Each accessory turns it into the two texts of its row ("%0.0f", whole numbers) by a
// formula of its own below; OK reads the texts back with atof, so that a cell edited in
// place is what counts.
//
// The list: column 0 holds the row's number ("%d", from 0), columns 1 and 2 the two texts.
// The rows of a picking pass are appended in pick order, numbered on from the rows already
// there; removing a row renumbers the rows after it, so that a number is always its row.
#pragma once

#include <functional>
#include <vector>

#include "common/grid_list.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// The texts of columns 1 and 2 of a row.
struct PointCells {
  CString first;
  CString second;
};
bool operator==(const PointCells& a, const PointCells& b);

// The prompt of each pick: "请选择安装位置".
extern const char* const kPickInstallationPointMessage;

// What one picking pass gave: the rows in pick order, and the component path of the first
// face picked (the part the face belongs to, from the window's model).
struct PickedPoints {
  std::vector<PointCells> rows;
  ProAsmcomppath first_path{};
};
using PointFormat = std::function<PointCells(const ProPoint3d point)>;

// One picking pass: the prompt, a pick of one face of the solid ("sldface"), the point
// turned into its texts, the window repainted; again until the host answers an error (the
// designer ends the selection) or no selection.
PickedPoints PickInstallationPoints(const PointFormat& format);

// The formulas of the rows. "%0.0f" each:
// - wear plate:       -x, y
// - balance plate:    x, y
// - center rail:      y (横向坐标), -x (纵向坐标)
// - adjustment plate: y (横向坐标), (x + B) / sin(A) - C (纵向坐标), with the slider body's B
//   and A (radians) and the slider assembly's C.
PointCells WearPlatePointCells(const ProPoint3d point);
PointCells BalancePlatePointCells(const ProPoint3d point);
PointCells CenterRailPointCells(const ProPoint3d point);
PointCells AdjustmentPlatePointCells(const ProPoint3d point, double b, double a, double c);

// A column of the list: its heading and width (left-aligned).
struct PointColumn {
  const char* heading;
  int width;
};
// Grid lines and full-row selection, and the columns "序号" (38), then the two given.
void SetUpPointList(CGridList* list, const PointColumn& first, const PointColumn& second);
// Appends the rows after the list's rows, numbered on from the row count.
void AppendPointRows(CGridList* list, const std::vector<PointCells>& rows);
// Deletes the first selected row, the rows after it renumbered first; false (nothing
// changed) without a selected row.
bool RemoveSelectedPoint(CGridList* list);
// The texts of columns 1 and 2 of every row, top to bottom.
std::vector<PointCells> ReadPointRows(CGridList* list);
