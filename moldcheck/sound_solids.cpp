// A solid no toolmaker can make and no strict reader of solids takes: one the modeller's own
// check finds faulty, or one with a wall of no thickness (a counterbore whose rim touches the
// outside of the head it is cut in). Every part of the mold is judged once for each model: the
// copies of a model share its solid.
#include <set>
#include <string>
#include <vector>

#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

void CheckSolidsAreSound(const PlacedCheck& check) {
  std::set<ProMdl> judged;
  for (const SteelPart& part : SteelParts(check)) {
    if (!judged.insert(part.handle).second) continue;
    ProBoolean valid = PRO_B_TRUE;
    int thin = 0;
    ProPoint3d where = {0, 0, 0};
    if (ProSolidSoundnessGet(static_cast<ProSolid>(part.handle), &valid, &thin, where) != PRO_TK_NO_ERROR) continue;
    if (!valid) check.Add(part.name + ": its solid is not valid (the modeller's check of its faces and edges)");
    if (thin > 0)
      check.Add(part.name + ": its solid has a wall of no thickness along " + std::to_string(thin) +
                (thin == 1 ? " edge" : " edges") + ", the first at " + FormatPoint(where) + " of its own frame");
  }
}

REGISTER_PLACED_FAMILY("sound solids", CheckSolidsAreSound);

}  // namespace
