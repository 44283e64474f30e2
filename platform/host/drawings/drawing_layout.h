// Where the views of a sheet stand when the host lays them out (a sheet that asks it to,
// DrawingSheet::arrange): the projections in first-angle order (the view from the right on
// the left of the front view, the top view under it), or in one column where that does not
// fit, at the largest drawing scale at which they fit the sheet's room for them; the
// pictorial view where it comes out largest, in the room beside the title block and tables
// or in what the projections leave.
#pragma once

#include <vector>

#include "host/model/model.h"
#include "solid/picture.h"

namespace host {

// A rectangle of the sheet, in paper millimetres (y down).
struct SheetRoom {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

// Each view's room round what it draws, in paper millimetres: on every side (`around`), and
// under it for its name (`below`).
struct ViewMargin {
  double around = 0, below = 0;
};

// Lays the views out: the first front, top and right views in `main`, the first iso view in
// `side` (when it is there) or beside them, each given its area; the projections' areas fit
// them at the returned scale (their own scale left 0: they take the sheet's), the iso view's
// fits it at its own (`fit`). Views of other kinds keep the areas the template gives them.
// 0 when there is no projection to lay out (the sheet's views are left as they are).
double ArrangeViews(std::vector<DrawingView>* views, const std::vector<solid::Projection>& projections,
                    const std::vector<ViewMargin>& margins, const SheetRoom& main, const SheetRoom* side);

}  // namespace host
