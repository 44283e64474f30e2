/*
 * Lists the round material a part's features remove, read from the part's worked-out plan and not
 * measured on the solid's shape. Hole features go in one list, the round tools of quilt cuts in
 * the other; both give an empty list for a null model, one that is no part, or a part without a
 * solid.
 */
#include "host/part_holes.h"

#include <variant>

#include "host/solid_plans.h"
#include "host/solids.h"

namespace host {

std::vector<PartHole> HolesOfPart(Model* part) {
  std::vector<PartHole> holes;
  if (!part || part->type() != ModelType::Part) return holes;
  // Built first: a feature the modeller could not cut is marked failed then.
  if (SolidOfPart(part).shape.IsNull()) return holes;
  // Held for the whole loop, because `plan` refers into it.
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  const Plan& plan = memo->search.plan;
  for (size_t i = 0; i < plan.features.size(); ++i) {
    // Owners run parallel to the plan's features; a step without an owner is skipped.
    const Feature* owner = plan.owners[i];
    const auto* hole = std::get_if<solid::Hole>(&plan.features[i].kind);
    if (!owner || !hole || owner->status == FeatureStatus::Failed) continue;
    holes.push_back({owner->id, owner->name, *hole});
  }
  return holes;
}

std::vector<PartRoundCut> RoundCutsOfPart(Model* part, const solid::Box& solid_box) {
  std::vector<PartRoundCut> cuts;
  if (!part || part->type() != ModelType::Part || SolidOfPart(part).shape.IsNull()) return cuts;
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  const Plan& plan = memo->search.plan;
  std::vector<solid::RoundTool> tools;
  for (size_t i = 0; i < plan.features.size(); ++i) {
    const Feature* owner = plan.owners[i];
    const solid::Feature& f = plan.features[i];
    if (!owner || owner->status == FeatureStatus::Failed || !std::holds_alternative<solid::QuiltCut>(f.kind)) continue;
    if (!solid::RoundBodiesOfCut(f, solid_box, &tools)) continue;
    // One cut may give several tools, so entries can repeat a feature id.
    for (solid::RoundTool& tool : tools) cuts.push_back({owner->id, owner->name, std::move(tool)});
  }
  return cuts;
}

}  // namespace host
