// The corners of the A and B plates' insert pocket, relieved as the cavity-pocket dialog
// chose: style 1, a lug relief cut at the corners (the system UDF "pocket_del_corner" on the
// pocket's five named surfaces, its depth the corner value, its width 1 above 10, else
// 0.5); style 2, a radius (the UDF "pocket_radius" on the four named edges); 0 or any other
// style, nothing. Nothing either unless the plate has its pocket (its switch "YES").
//
// Each relief is placed once in a plate's life. A string parameter of the plate remembers
// it: "POCKET_R" for the radius, "POCKET_LUG" for the lug relief; the relief is placed only
// while its parameter reads "NO" and the parameter becomes "YES" once the placement
// succeeded (a placement the host refused is tried again at the next build and named in the
// summary). The group's own relation gives the plate's pocket the corner value it was placed
// with (the templates' POCKET_R_SIZE or POCKET_LUG_SIZE): its corners rounded by that radius,
// or relieved by round reliefs of that diameter. A later change of the corner value therefore
// does not cut the corners again.
// A plate that lacks one of the named surfaces or edges gets no relief of that style.
#pragma once

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

class BuildLog;

// What a plate's pocket corners are to get.
struct PocketCornerChoice {
  CString pocket;  // the plate's pocket switch (POCKETA, POCKETB)
  int style = 0;   // 0 none, 1 lug relief, 2 radius
  CString size;    // the corner value ("5" to "25")
};

// The lug relief's width for a corner value: 1 above 10, else 0.5.
double PocketLugWidth(double cornerValue);

// Relieves the plate's pocket corners as chosen; failures are lines of the summary.
void TreatPocketCorners(BuildLog& log, ProMdl plate, const PocketCornerChoice& choice);
