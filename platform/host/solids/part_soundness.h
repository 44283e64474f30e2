// Whether a part's solid is sound (solid/soundness.h): a block whose cuts are judged clean from
// their tools (CutsJudgedClean) is sound without building its solid; any other part is judged
// once for each solid it is made into (by SolidKey), so that checking a mold again, a mold
// whose parts share models, or a walk that builds the same parts in many molds asks the
// modeller once for each.
#pragma once

#include "host/model/model.h"
#include "solid/soundness.h"

namespace host {

// False when the model is no part or has no solid.
bool SoundnessOfPart(Model* part, solid::Soundness* sound);

}  // namespace host
