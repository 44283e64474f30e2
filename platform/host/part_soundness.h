// Whether a part's solid is sound (solid/soundness.h): worked out once for each solid the part
// is made into, so that checking a mold again, or a mold whose parts share models, asks the
// modeller once for each.
#pragma once

#include "host/model.h"
#include "solid/soundness.h"

namespace host {

// False when the model is no part or has no solid.
bool SoundnessOfPart(Model* part, solid::Soundness* sound);

}  // namespace host
