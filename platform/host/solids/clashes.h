// The clash check of an assembly: every two parts below it whose placed solids share volume,
// as a designer checks a mold. Boxes first (a sweep along x over the solids' placed boxes),
// what the solids share only where two boxes meet. A part that carries PRESS_FIT (a bush
// in its bore, a dowel) is meant to overlap its neighbour: its overlaps are fits, not clashes.
// A part that carries REFERENCE_BODY (the workpiece the inserts are split from, the machine's
// platen) stands for something that is no steel of the mold: the check leaves it out unless
// asked to take it in.
#pragma once

#include <string>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/model.h"

namespace host {

struct PartOccurrence {
  ModelPath path;       // from the checked assembly
  Model* part = nullptr;
  std::string name;     // the part and its path's component ids: "A_PLATE.PRT (41/50)"
  Transform placement;  // where the part stands in the checked assembly (as FollowPath gives it)
};

struct Clash {
  PartOccurrence first, second;
  double volume = 0;  // cubic millimetres
  Box where;          // the shared material's box in the assembly's frame
  bool fit = false;   // a designed press fit
};

struct ClashReport {
  std::vector<Clash> clashes;           // clashes and fits, in the parts' order
  size_t parts = 0;                     // the parts with a solid
  size_t pairs_measured = 0;            // pairs whose boxes met
  std::vector<std::string> unmeasured;  // pairs the modeller could not measure, with why
  std::vector<std::string> references;  // the reference bodies left out
};

// Whether a part is a designed press fit: its parameter PRESS_FIT is YES (or true).
bool IsPressFit(const Model& part);
// Whether a part is a reference body, not steel of the mold: its parameter REFERENCE_BODY is
// YES (or true).
bool IsReferenceBody(const Model& part);

// The active parts below an assembly (or the part itself), each with its path.
std::vector<PartOccurrence> PartsBelow(Model* top);

// The clashes of the parts below `top` sharing more than `tolerance` cubic millimetres; the
// reference bodies are left out unless `with_references` (where the platen stands against the
// mold, the workpiece in the inserts). Each pair whose boxes meet is measured as an
// interference is (host/solids/interference.h): from the sections of round parts and the boxes and
// round tools the parts are made of near each other where they tell, else on the pieces of both
// solids near where they meet, the pairs side by side; each measure is kept while both pieces
// and their placements stay, so that a repeated check of an unchanged mold intersects nothing
// again.
ClashReport FindClashes(Model* top, double tolerance, bool with_references = false);
// The same clashes and fits (the reference bodies left out) for a check that names them alone
// (check-mold): each part's box is taken from what it is made of, its outline (host/solids/solids.h,
// SolidOutline), no solid built for it, and only the pairs whose outlines meet are measured,
// each on the material near it; `pairs_measured` counts those. The answer is kept as
// FindClashes keeps its own.
ClashReport FindClashesByOutlines(Model* top, double tolerance);
// How the clash check names a clash or a fit: "A.PRT (41/50) and B.PRT (42/60): 12.500 mm3 at
// (x y z) .. (x y z)", the volume with three decimals, the shared material's box in the frame of
// the assembly checked to a tenth of a millimetre. The `clashes` step prints it and the mold
// check (check-mold) names a clash by it.
std::string DescribeClash(const Clash& clash);

// Forgets every answer the clash checks keep (their reports, the placed solids' boxes, the pairs'
// measures), as a host started anew has none: the next check measures every pair again. What a
// part keeps of its own solid stays with the part.
void ForgetKeptClashAnswers();
// The same, every pair whose boxes meet intersected whole: the measure the local one is
// checked against (and the one a tolerance below the modeller's clash volume takes).
ClashReport FindClashesOnWholeSolids(Model* top, double tolerance, bool with_references = false);

}  // namespace host
