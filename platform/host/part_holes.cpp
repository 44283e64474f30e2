#include "host/part_holes.h"

#include <algorithm>
#include <set>
#include <variant>

#include "host/solid_plans.h"
#include "host/solids.h"

namespace host {

std::vector<PartHole> HolesOfPart(Model* part) {
  std::vector<PartHole> holes;
  if (!part || part->type() != ModelType::Part) return holes;
  const PartSolid& built = SolidOfPart(part);
  if (built.shape.IsNull()) return holes;
  // The cuts the solid took: those that removed something.
  std::set<int> applied;
  for (const auto& [id, removed] : built.removed)
    if (!removed.IsNull()) applied.insert(id);
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  const Plan& plan = memo->search.plan;
  for (size_t i = 0; i < plan.features.size(); ++i) {
    const Feature* owner = plan.owners[i];
    const auto* hole = std::get_if<solid::Hole>(&plan.features[i].kind);
    if (!owner || !hole || !applied.count(owner->id)) continue;
    holes.push_back({owner->id, owner->name, *hole});
  }
  return holes;
}

}  // namespace host
