// Waterline fittings: a nipple or plug is screwed into the part its waterline leaves (its
// thread below its frame, on the channel's end face) and its body stands out of that face
// into the open: it lies in no plate or part other than the one it is screwed into.
#include <algorithm>

#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

bool IsFitting(const PlacedComponent& part) {
  return DescribedAs(part, "Nipple") || DescribedAs(part, "Plug") || DescribedAs(part, "O_Ring");
}

bool Overlap(const MoldBox& a, const MoldBox& b) {
  for (int i = 0; i < 3; ++i)
    if (std::min(a.max[i], b.max[i]) - std::max(a.min[i], b.min[i]) <= kMoldCheckTolerance) return false;
  return true;
}

void CheckFittings(const PlacedCheck& check) {
  const std::vector<MoldSolid> solids = MoldSolids(check, IsFitting);
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox || !IsFitting(part)) continue;
    PartRun run;
    if (!RunOrSay(check, part, &run)) continue;
    // The thread just inside the face, the body beyond it.
    double thread[3];
    run.At(part.origin[run.axis] - run.sense * 0.5, thread);
    const MoldSolid* into = SmallestHolding(solids, thread);
    if (!into) {
      check.Add(PlacedCheck::At(part) + ": its thread at " + FormatPoint(thread) + " is in no plate or part");
      continue;
    }
    MoldBox body = part.box;
    (run.sense > 0 ? body.min : body.max)[run.axis] = part.origin[run.axis];
    if (body.Size(run.axis) <= kMoldCheckTolerance) continue;  // an O-ring: no body out of the face
    for (const MoldSolid& s : solids)
      if (&s != into && Overlap(body, s.box))
        check.Add(PlacedCheck::At(part) + ": screwed into " + into->name + ", its body reaches into " + s.name);
  }
}

REGISTER_PLACED_FAMILY("waterline fittings", CheckFittings);

}  // namespace
