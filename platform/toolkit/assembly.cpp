/*
 * Places components in an assembly and constrains them, turning the caller's handles, selections
 * and matrices into the host model's own types. A constraint is allocated, filled by the setters
 * in whatever order, and then given in an array to ProAsmcompConstraintsSet, which needs its type
 * to be set. That call checks the whole array and makes two things of each constraint: a record
 * that describes its references in text, and the geometry located now. The host gets both lists in
 * one call. The handles are shared through one set of live constraints, which each constraint
 * function consults before it touches a handle.
 */
#include "toolkit/assembly.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/model/assembly.h"
#include "toolkit/core.h"
#include "toolkit/handles.h"
#include "toolkit/item_location.h"

using toolkit::FeatureOf;
using toolkit::ModelOf;

namespace {

// One side of a constraint: the item and the path it was selected in, copied.
struct ConstraintSide {
  bool present = false;
  ProModelitem item{};
  bool has_path = false;
  ProAsmcomppath path{};
  int side = 0;
};

}  // namespace

// The two flags tell a value that was given from a default: without type_set the handle is
// refused, and offset_set tells an offset given as 0 from none.
struct ProAsmcompconstraintHandle {
  bool type_set = false;
  host::ConstraintKind kind = host::ConstraintKind::Mate;
  ConstraintSide asm_side;
  ConstraintSide comp_side;
  double offset = 0.0;
  bool offset_set = false;
  int attributes = PRO_ASM_CONSTR_ATTR_NONE;
};

namespace {

// Looking a handle up compares its address only, so one that was freed or never allocated is
// refused without being dereferenced.
std::set<ProAsmcompconstraint>& LiveConstraints() {
  static std::set<ProAsmcompconstraint> live;
  return live;
}
bool IsLive(ProAsmcompconstraint c) { return c && LiveConstraints().count(c); }

// Null for a feature that is no component, so callers may read f->component without a further
// check.
const host::Feature* ComponentFeatureOf(ProAsmcomp* component) {
  const host::Feature* f = FeatureOf(component);
  return f && f->component ? f : nullptr;
}

ProError SetSide(ProAsmcompconstraint constraint, ProSelection reference, ProDatumside side, ConstraintSide* out) {
  // This must come first: the callers pass a null `out` when the handle is not live, and it is
  // refused here before `out` is written.
  if (!IsLive(constraint) || side < PRO_DATUM_SIDE_RED || side > PRO_DATUM_SIDE_YELLOW) return PRO_TK_BAD_INPUTS;
  // A null reference clears the side, though `side` must be in range even then.
  if (!reference) {
    *out = ConstraintSide{};
    return PRO_TK_NO_ERROR;
  }
  // Filled in a local, so a selection that cannot be read leaves the earlier reference in place.
  ConstraintSide copy;
  if (ProSelectionModelitemGet(reference, &copy.item) != PRO_TK_NO_ERROR) return PRO_TK_BAD_INPUTS;
  // A selection without a path is no error; the item is later located by itself.
  copy.has_path = ProSelectionAsmcomppathGet(reference, &copy.path) == PRO_TK_NO_ERROR;
  copy.present = true;
  copy.side = side;
  *out = copy;
  return PRO_TK_NO_ERROR;
}

// Both flags give "force ignore", the second alone "ignore", none an empty text.
std::string AttributeText(int attributes) {
  std::string text;
  if (attributes & PRO_ASM_CONSTR_ATTR_FORCE) text = "force";
  if (attributes & PRO_ASM_CONSTR_ATTR_IGNORE) text += text.empty() ? "ignore" : " ignore";
  return text;
}

// Rows 0 to 2 are the axes and row 3 is the origin; the fourth column is not read.
bool MatrixToTransform(ProMatrix m, host::Transform* t) {
  host::Vec3 axes[3];
  for (int r = 0; r < 3; ++r) axes[r] = {m[r][0], m[r][1], m[r][2]};
  // The test below would let NaN through, as a comparison with it is false, and it does not look
  // at the origin at all.
  for (int r = 0; r < 4; ++r)
    if (!std::isfinite(m[r][0]) || !std::isfinite(m[r][1]) || !std::isfinite(m[r][2])) return false;
  auto dot = [](const host::Vec3& a, const host::Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  // The dot products must be 1 on the diagonal and 0 off it, within 1e-6: an axis 1.00001 long
  // gives 1.00002 and is refused.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (std::fabs(dot(axes[i], axes[j]) - (i == j ? 1.0 : 0.0)) > 1e-6) return false;
  t->x = axes[0];
  t->y = axes[1];
  t->z = axes[2];
  t->origin = {m[3][0], m[3][1], m[3][2]};
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Components.

ProError ProAsmcompAssemble(ProAssembly owner, ProSolid component, ProMatrix init_pos, ProAsmcomp* feature) {
  host::Model* assembly = ModelOf(owner);
  host::Model* model = ModelOf(component);
  host::Transform position;
  // The matrix is converted last in the chain, after the null checks, so `position` is filled
  // whenever the call goes on.
  if (!assembly || !model || !init_pos || !feature || !MatrixToTransform(init_pos, &position)) return PRO_TK_BAD_INPUTS;
  const host::Feature* created = nullptr;
  if (int status = host::AssembleComponent(assembly, model, position, &created); status != PRO_TK_NO_ERROR)
    return status;
  *feature = {PRO_FEATURE, created->id, owner};
  return PRO_TK_NO_ERROR;
}

ProError ProAsmcompPositionGet(ProAsmcomp* component, ProMatrix position) {
  const host::Feature* f = ComponentFeatureOf(component);
  if (!f || !position) return PRO_TK_BAD_INPUTS;
  const host::Transform& t = f->component->placement;
  // The same layout MatrixToTransform reads, with the last column filled in: an origin at (5, 0,
  // 0) gives the row 5, 0, 0, 1.
  const host::Vec3* rows[4] = {&t.x, &t.y, &t.z, &t.origin};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) position[r][c] = (*rows[r])[c];
    position[r][3] = r == 3 ? 1.0 : 0.0;
  }
  return PRO_TK_NO_ERROR;
}

// ---------------------------------------------------------------------------------------
// Constraints.

ProError ProAsmcompconstraintAlloc(ProAsmcompconstraint* constraint) {
  // The handle is the caller's to give back with ProAsmcompconstraintFree; until then it stays in
  // the live set.
  if (!constraint) return PRO_TK_BAD_INPUTS;
  *constraint = new ProAsmcompconstraintHandle();
  LiveConstraints().insert(*constraint);
  return PRO_TK_NO_ERROR;
}

ProError ProAsmcompconstraintFree(ProAsmcompconstraint constraint) {
  if (!IsLive(constraint)) return PRO_TK_BAD_INPUTS;
  // Taken out of the set before it is deleted, so a second call with the same handle is refused.
  LiveConstraints().erase(constraint);
  delete constraint;
  return PRO_TK_NO_ERROR;
}

ProError ProAsmcompconstraintTypeSet(ProAsmcompconstraint constraint, ProAsmcompConstrType type) {
  host::ConstraintKind kind;
  // The kind goes into a local first, so an unknown code leaves the earlier type standing.
  if (!IsLive(constraint) || !host::ConstraintKindFromCode(type, &kind)) return PRO_TK_BAD_INPUTS;
  constraint->kind = kind;
  constraint->type_set = true;
  return PRO_TK_NO_ERROR;
}

ProError ProAsmcompconstraintAsmreferenceSet(ProAsmcompconstraint constraint, ProSelection reference,
                                             ProDatumside side) {
  // The member's address is formed only for a live handle, as a dead one must not be dereferenced
  // even for that.
  return SetSide(constraint, reference, side, IsLive(constraint) ? &constraint->asm_side : nullptr);
}

ProError ProAsmcompconstraintCompreferenceSet(ProAsmcompconstraint constraint, ProSelection reference,
                                              ProDatumside side) {
  return SetSide(constraint, reference, side, IsLive(constraint) ? &constraint->comp_side : nullptr);
}

ProError ProAsmcompconstraintOffsetSet(ProAsmcompconstraint constraint, double offset) {
  if (!IsLive(constraint) || !std::isfinite(offset)) return PRO_TK_BAD_INPUTS;
  constraint->offset = offset;
  constraint->offset_set = true;
  return PRO_TK_NO_ERROR;
}

namespace {

// How a regeneration finds an assembly reference again: by its path below the assembly when
// the path passes through it; otherwise by its whole path from the top it was selected in,
// seen from the assembly through `via` (the path from that top to the assembly), which the
// record keeps as its context.
std::string DescribeFromAssembly(const host::ItemLocation& where, const host::Model* assembly, const host::ModelPath* via,
                                 host::Constraint* record) {
  host::ItemLocation below = where;
  if (!below.has_path) below.path = host::ModelPath{below.owner, {}};
  // Tries each beginning of the path, shortest first, until one leads to the assembly. With ids
  // {3, 7} and the assembly reached by {3}, level 0 gives the top, level 1 the assembly, and {7}
  // is left as the path below it. An item without a path has only level 0, its owner.
  for (size_t level = 0; level <= below.path.ids.size(); ++level) {
    host::Model* at = nullptr;
    if (!host::FollowPath({below.path.top, std::vector<int>(below.path.ids.begin(), below.path.ids.begin() + level)},
                          &at) ||
        at != assembly)
      continue;
    below.has_path = true;
    below.path = host::ModelPath{at, std::vector<int>(below.path.ids.begin() + level, below.path.ids.end())};
    return host::DescribeItem(below);
  }
  if (via) {
    record->has_context = true;
    record->context = host::RecordPath(*via);
  }
  return host::DescribeItem(where);
}

}  // namespace

ProError ProAsmcompConstraintsSet(ProAsmcomppath* component_path, ProAsmcomp* component,
                                  ProAsmcompconstraint* constraints) {
  // Nothing reaches the host until every constraint has passed, so an error at the last one leaves
  // the component's constraints as they were. An array of size 0 hands over empty lists.
  const host::Feature* feature = ComponentFeatureOf(component);
  int count = 0;
  if (!feature || ProArraySizeGet(constraints, &count) != PRO_TK_NO_ERROR) return PRO_TK_BAD_INPUTS;
  host::Model* assembly = ModelOf(component->owner);
  host::Model* model = feature->component->model;
  if (!model) return PRO_TK_BAD_INPUTS;

  // The path leads to the component's assembly, or to the component in it.
  host::ModelPath via;
  bool has_via = component_path != nullptr;
  if (has_via) {
    via = toolkit::PathOf(*component_path);
    host::Model* end = nullptr;
    if (!host::FollowPath(via, &end)) return PRO_TK_BAD_CONTEXT;
    if (end != assembly) {
      // A path to the component is cut back to its assembly: {4, 9} for component feature 9
      // becomes {4}. The last id is compared as well as the model, because the same model may be
      // placed more than once.
      if (end != model || via.ids.empty() || via.ids.back() != feature->id) return PRO_TK_BAD_CONTEXT;
      via.ids.pop_back();
    }
  }

  std::vector<host::Constraint> records;
  std::vector<host::ConstraintGeometry> geometry;
  for (int i = 0; i < count; ++i) {
    ProAsmcompconstraint c = constraints[i];
    if (!IsLive(c) || !c->type_set) return PRO_TK_BAD_INPUTS;
    host::Constraint record;
    host::ConstraintGeometry g;
    record.type = host::ConstraintKindName(c->kind);
    record.offset = c->offset;
    record.offset_set = c->offset_set;
    record.attributes = AttributeText(c->attributes);
    g.kind = c->kind;
    g.offset = c->offset;
    g.ignored = (c->attributes & PRO_ASM_CONSTR_ATTR_IGNORE) != 0;
    // For a kind that takes no references, sides set on the handle are passed over without an
    // error.
    if (host::ConstraintTakesReferences(c->kind)) {
      if (c->asm_side.present) {
        host::ItemLocation where;
        if (!toolkit::LocationOf(c->asm_side.item, c->asm_side.has_path ? &c->asm_side.path : nullptr, &where))
          return PRO_TK_BAD_INPUTS;
        // An assembly reference lies in the assembly, never in the component being placed.
        host::ModelPath path = where.has_path ? where.path : host::ModelPath{where.owner, {}};
        // Follows the path one step at a time. `at` is the model reached so far and ids[level] the
        // feature entered next; both are compared, since the same id in another assembly is
        // another feature.
        for (size_t level = 0; level < path.ids.size(); ++level) {
          host::Model* at = nullptr;
          host::FollowPath({path.top, std::vector<int>(path.ids.begin(), path.ids.begin() + level)}, &at);
          if (at == assembly && path.ids[level] == feature->id) return PRO_TK_BAD_CONTEXT;
        }
        if (host::LocateItem(where, assembly, has_via ? &via : nullptr, &g.asm_item) != PRO_TK_NO_ERROR)
          return PRO_TK_BAD_CONTEXT;
        g.has_asm = true;
        g.asm_side = c->asm_side.side;
        record.asm_ref = DescribeFromAssembly(where, assembly, has_via ? &via : nullptr, &record);
        record.asm_side = c->asm_side.side;
        record.asm_item = where.item_id;
      }
      if (c->comp_side.present) {
        host::ItemLocation where;
        if (!toolkit::LocationOf(c->comp_side.item, c->comp_side.has_path ? &c->comp_side.path : nullptr, &where))
          return PRO_TK_BAD_INPUTS;
        // Located in the component's own model and without `via`, unlike the assembly's side.
        if (host::LocateItem(where, model, nullptr, &g.comp_item) != PRO_TK_NO_ERROR) return PRO_TK_BAD_CONTEXT;
        g.has_comp = true;
        g.comp_side = c->comp_side.side;
        record.comp_ref = host::DescribeItem(where);
        record.comp_side = c->comp_side.side;
        record.comp_item = where.item_id;
      }
      // The types are compared only when both sides are there; a constraint with one side is
      // passed on with its other flag false.
      if (g.has_asm && g.has_comp && !host::ConstraintFits(c->kind, g.asm_item.type, g.comp_item.type))
        return PRO_TK_INVALID_TYPE;
    }
    records.push_back(std::move(record));
    geometry.push_back(g);
  }
  // The two lists run in step: entry i of each comes from constraints[i]. They hold copies of what
  // the handles say, not the handles themselves.
  host::SetComponentConstraints(assembly, feature, std::move(records), geometry);
  return PRO_TK_NO_ERROR;
}

ProError ProAsmcompConstrRedefUI(ProAsmcomp* component) {
  const host::Feature* feature = ComponentFeatureOf(component);
  if (!feature) return PRO_TK_BAD_INPUTS;
  // The host's status goes back to the caller as it is.
  return host::RedefineConstraints(ModelOf(component->owner), feature);
}
