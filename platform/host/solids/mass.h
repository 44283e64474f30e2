// The mass properties of a part or an assembly as the host works them out: volume and
// centre from the solids (an assembly's from its active components' parts, each weighed by
// its own density), the mass from the density, or the mass the model file gives.
#pragma once

#include "host/model/model.h"

namespace host {

struct MassProperties {
  double volume = 0;        // cubic millimetres
  double density = 1;       // the model's
  double mass = 0;
  double surface_area = 0;  // of the outline box
  Vec3 centre{0, 0, 0};     // of gravity, in the model's frame
};

// False when the model is no part or assembly, or has neither a solid nor a given mass.
bool MassOf(Model* model, MassProperties* out);

}  // namespace host
