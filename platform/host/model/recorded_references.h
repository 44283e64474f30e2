// Constraint records written before the host kept an outside reference's context: an
// assembly-side reference given through a component path from a higher assembly was written
// with that whole path ("54/101:FACE", picked in the core's window), and a regeneration looked
// for it below the component's own assembly, where the path leads nowhere. Such a record is
// brought to the form the host records now (MODEL_FORMAT.md, "Components") when the
// assemblies in session say unambiguously where it was picked.
#pragma once

#include "host/model/assembly.h"
#include "host/model/model.h"

namespace host {

// Rewrites each assembly-side reference of the component's constraints that has no context
// and finds nothing below `assembly`: every assembly in session that leads down to `assembly`
// (by any path) is tried as the model it was picked in. Where the recorded path passes
// through `assembly`, it is written from there ("101:FACE"); otherwise, where it leads from
// that assembly to the item, it keeps its path and gets that assembly and the path down as
// its context. The record is rewritten only when every way that finds the item gives the same
// record; each rewrite is journalled and marks the assembly modified. Returns how many
// records were rewritten. `index`, when given, serves the lookups below `assembly`.
int UpgradeRecordedReferences(Model* assembly, const Feature* component, ItemNameIndex* index = nullptr);

// Brings the records of the models in session that name `renamed` to its new name: those that
// keep its identity, and those that name it by `old_display` (its display name before the rename)
// and keep no identity of a model in session (read from a file), which are bound to it. Each
// model whose records change takes them through its writers (a group's record, a feature's
// references, a component's constraints), so that its file names the model anew.
void FollowRename(const Model& renamed, const std::string& old_display);

}  // namespace host
