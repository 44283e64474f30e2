// A model's driven geometry, worked out again at each regeneration: the faces of its outline,
// its datums and the items on them, placed where its dimensions drive them.
#pragma once

#include "host/model/model.h"

namespace host {

// A regeneration's geometry (MODEL_FORMAT.md, "Dimensions"), in the order of the dimensions:
// every dimension that drives a face or a centred size of the solid's outline moves those
// faces (and the items that lie on them), every dimension that drives a datum moves that
// datum's coordinate; then the angle dimensions turn their datums. The faces of a model
// without an outline stay as they are. Components are turned by the assembly's
// regeneration (host/regeneration/regeneration.h).
void RegenerateGeometry(Model* model);

}  // namespace host
