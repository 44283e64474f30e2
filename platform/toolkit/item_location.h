// Inside the toolkit: what a selection or a component path names, in the host's terms.
#pragma once

#include "host/model/assembly.h"
#include "toolkit/feature.h"
#include "toolkit/types.h"

namespace toolkit {

// A component path's top model and ids; the top is null when the path's owner is not a
// model of the session.
host::ModelPath PathOf(const ProAsmcomppath& path);

// The item of a live selection (owner, id, and the component path it was selected in).
// False for a dead selection, an owner that is not in session, or an id that is not an item
// of the selection's item type.
bool LocationOf(ProSelection selection, host::ItemLocation* where);

// The same for an item and an optional path kept by value.
bool LocationOf(const ProModelitem& item, const ProAsmcomppath* path, host::ItemLocation* where);

// Sets where a live selection was picked (in the frame of the path's top); false for a
// selection that is not live.
bool SetSelectionPoint(ProSelection selection, const host::Vec3& point);

}  // namespace toolkit
