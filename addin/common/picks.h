// The designer's picks as the commands ask for them.
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// One pick with the filter ("point", "sldface" ...); null when the designer cancelled or
// nothing was picked. The selection is the host's and lives until the next pick: copy what
// must be kept.
ProSelection PickOne(const char* filter);

// The model at the end of the component path of one pick with the filter ("prt_or_asm"):
// the picked component's model (the window's model for a pick of it). Null when the
// designer cancelled or picked nothing, or the path leads to no model. *path, when given,
// takes the pick's component path.
ProMdl PickComponentModel(const char* filter, ProAsmcomppath* path = nullptr);

// Whether the picked item is a plane (a planar face or a datum plane); *item takes the
// picked item either way. False for an item that is no surface, or a pick that names none.
bool IsPlanarPick(ProSelection pick, ProModelitem* item);

// A selection of the surface (a datum plane or a named face) of that name in the model, in
// the path (or on its own for a null path); null when there is none.
ProSelection NamedSurfaceSelection(ProMdl model, const char* name, ProAsmcomppath* path);

// Selections a command makes for one run, freed together when it ends.
class OwnedSelections {
 public:
  OwnedSelections() = default;
  OwnedSelections(const OwnedSelections&) = delete;
  OwnedSelections& operator=(const OwnedSelections&) = delete;
  ~OwnedSelections();
  // Keeps the selection (null is passed through) and answers it.
  ProSelection Keep(ProSelection selection);

 private:
  std::vector<ProSelection> held_;
};
// A component path as the system writes it down: the number of its ids in decimal, then "_"
// and each id from the top down ("2_41_7" for the ids 41 and 7); "0" for the top itself.
CString ComponentPathText(const ProAsmcomppath& path);
// The path such a text names below `top`: the count is the number before the first "_", the
// ids the "_"-separated numbers after it (ParseIdPath). False for a count outside 0 to 25
// or ids that are no component path of `top`.
bool ComponentPathFromText(const CString& text, ProSolid top, ProAsmcomppath* path);
