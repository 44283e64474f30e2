// Regeneration of a solid, as the host runs it for ProSolidRegenerate (MODEL_FORMAT.md,
// "Regeneration"): the relations of the solid and of every model below it first, then the
// models of its components, the deepest first, each model's driven geometry, and the
// components placed again by their constraints in the assembly's order, so that a component
// constrained to a datum or face that a dimension moved follows it.
#pragma once

#include <string>
#include <vector>

#include "host/model/model.h"

namespace host {

// Regenerates the solid. Relations are evaluated first (host/relations/relations.h); when one cannot
// be (a cycle, an unknown name, a division by zero ...) nothing changes and the answer is
// kGeneralError with the model, the relation and the reason. Then the models of the active
// components are regenerated, each model once however often it is used, the deepest first;
// each model's driven geometry moves (RegenerateGeometry); and every active component of an
// assembly that constraints place is placed where they determine now (its references found
// again from the records, ItemsOfReference), then turned by the angle dimensions that turn
// it. A component whose references lie in a higher assembly (a constraint's context) is placed
// after every other component of the run, from that assembly as it stands then; while that
// assembly is not in session it stays where it stands. A component whose constraint names a
// reference that is no longer there, or whose
// constraints no longer determine a placement, stays where it stands, and the answer is
// kGeneralError; a component the designer placed in the interactive redefinition (a
// constraint lacking its reference on purpose) stays where the designer left it. Every
// failure is journalled and, when asked, listed in *failures.
int RegenerateSolid(Model* solid, std::vector<std::string>* failures = nullptr);

}  // namespace host
