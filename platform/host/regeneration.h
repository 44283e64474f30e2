// Regeneration of a solid, as the host runs it for ProSolidRegenerate: an assembly's
// components are regenerated first, then the solid's own driven geometry moves, then the
// assembly's components are placed again by their constraints, so that a component
// constrained to a datum that a dimension moved follows it (MODEL_FORMAT.md).
#pragma once

#include "host/model.h"

namespace host {

// Regenerates the solid and, first, the models of its active components, each model once
// however often it is used, the deepest first. Each model's driven geometry moves
// (RegenerateGeometry: box faces and datums); then every active component of an assembly
// that its constraints place is placed where they determine now, its references found
// again from the records (ItemsOfReference). A component whose constraints lack a reference,
// name one that is no longer there, or no longer determine a placement stays where it is.
void RegenerateSolid(Model* solid);

}  // namespace host
