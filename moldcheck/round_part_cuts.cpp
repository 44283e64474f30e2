// A round part's own cuts that open into one another.
//
// A standard round part (a part turned about its axis A_1: a sprue bushing, a locating ring, a
// bush) cuts its holes, counterbores and channels side by side; where two of them meet, the
// steel between them is gone: a screw's counterbore that breaks into the nozzle's seat of a
// sprue bushing leaves the nozzle sealing on a notched sphere and the screw's head on half a
// floor. Each pair of the part's cuts that meet is named once per part model, with the part
// where it stands, from what the cuts removed of the solid (the distance between the two).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/current_model.h"
#include "host/solids/solid_search.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"
#include "toolkit/handles.h"

namespace {

bool IsRound(ProMdl model) {
  ProModelitem axis;
  return ProModelitemByNameInit(model, PRO_AXIS, L"A_1", &axis) == PRO_TK_NO_ERROR;
}

// The features of the part that removed material, each with the others whose removed
// material meets its own (the host answers "not found" for a feature that removed nothing).
void JudgeRoundPart(const PlacedCheck& check, const PlacedComponent& placed) {
  const ProSolid part = static_cast<ProSolid>(placed.handle);
  // A part of one cut (an eyebolt's bore, a pin's) has no two to meet: its solid is not built
  // for it.
  if (host::CutFeaturesOf(toolkit::ModelOf(part)).size() < 2) return;
  for (int id : FeatureIds(part)) {
    ProFeature feature;
    ProFeatStatus status = PRO_FEAT_ACTIVE;
    if (ProFeatureInit(part, id, &feature) != PRO_TK_NO_ERROR ||
        ProFeatureStatusGet(&feature, &status) != PRO_TK_NO_ERROR || status != PRO_FEAT_ACTIVE)
      continue;
    for (int other : CutsMeeting(part, id)) {
      if (other < id) continue;  // each pair once, named from the earlier cut
      check.Add(placed.model.str() + ": " + FeatureName(part, id) + " opens into " + FeatureName(part, other) +
                " with no wall between them, " + PlacedCheck::At(placed));
    }
  }
}

void CheckRoundPartCuts(const PlacedCheck& check) {
  std::vector<ProMdl> judged;
  for (const PlacedComponent& c : check.reading.placed) {
    if (!c.handle || ModelTypeOf(c.handle) != PRO_MDL_PART || !IsRound(c.handle)) continue;
    if (std::find(judged.begin(), judged.end(), c.handle) != judged.end()) continue;
    judged.push_back(c.handle);
    JudgeRoundPart(check, c);
  }
}

}  // namespace

REGISTER_PLACED_FAMILY("round parts' own cuts", CheckRoundPartCuts);
