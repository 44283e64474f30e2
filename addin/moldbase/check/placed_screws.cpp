// Placed screws: the screws the screw placements, the support pillars, the interlocks, the
// wedges and the sprue system put into the mold. A screw fastens one part to another: the
// face under its head bears on the part it fastens (on its face, or sunk in its counterbore),
// its tip is in the part it holds, another part than the head's, and no screw
// crosses the parting plane, where the mold opens.
#include <algorithm>
#include <algorithm>
#include <cmath>

#include "moldbase/check/mold_check.h"
#include "moldbase/check/placed_parts.h"
#include "moldbase/check/placed_solids.h"

namespace {

// The screws of the ejector side's and the slider's own parts are judged with those parts:
// the limit pin's screw, and what the slider host (48) and the lifter host (47/54) hold.
bool JudgedWithItsPart(const PlacedComponent& part) {
  const std::vector<int>& p = part.path;
  return ModelNamedAs(part.model, "screw_limpin") || (!p.empty() && p[0] == 48) ||
         (p.size() > 1 && p[0] == 47 && p[1] == 54);
}

bool IsFastener(const PlacedComponent& part) {
  return IsScrew(part) || DescribedAs(part, "Spring_Washer") || DescribedAs(part, "Set_Screw");
}

// The sprue system stands on the top clamp plate; a mold base without one leaves it where
// the template puts it, and its screws are not judged there.
bool InSprueSystemWithoutItsPlate(const PlacedCheck& check, const PlacedComponent& part) {
  const int dot = part.parent.ReverseFind('.');
  return ModelNamedAs(dot >= 0 ? part.parent.Left(dot) : part.parent, "sprue_sys") &&
         !check.Plate(PlateKind::TopClampPlate);
}

void CheckScrews(const PlacedCheck& check) {
  const std::vector<MoldSolid> solids = MoldSolids(check, IsFastener);
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !IsScrew(part) || JudgedWithItsPart(part) || InSprueSystemWithoutItsPlate(check, part))
      continue;
    PartRun run;
    if (!RunOrSay(check, part, &run)) continue;
    if (run.axis == 2 && part.box.min[2] < -kMoldCheckTolerance && part.box.max[2] > kMoldCheckTolerance)
      check.Add(PlacedCheck::At(part) + ": crosses the parting plane (Z " + FormatLength(part.box.min[2]) + " .. " +
                FormatLength(part.box.max[2]) + ")");
    const double head = ScrewHeadHeight(part);
    double bearing[3], tip[3];
    run.At(head >= 0 ? run.head - run.sense * head : part.origin[run.axis], bearing);
    const double reach = std::fabs(run.head - run.foot);
    run.At(run.foot + run.sense * std::min(0.5, reach / 2), tip);
    const MoldSolid* fastened = SmallestHolding(solids, bearing);
    const MoldSolid* held = SmallestHolding(solids, tip);
    // The part it holds: one its tip is in besides the part its head bears on (parts in
    // pockets lie inside their plates' boxes too).
    if (!fastened)
      check.Add(PlacedCheck::At(part) + ": the face under its head at " + FormatPoint(bearing) +
                " bears on no plate or part");
    if (!held)
      check.Add(PlacedCheck::At(part) + ": its tip at " + FormatPoint(tip) + " is in no plate or part");
    else if (fastened && !HeldByAnother(solids, tip, fastened))
      check.Add(PlacedCheck::At(part) + ": its head and its tip are both in " + held->name +
                ", it holds nothing to it");
  }
}

REGISTER_PLACED_FAMILY("screws", CheckScrews);

}  // namespace
