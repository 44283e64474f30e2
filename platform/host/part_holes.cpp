#include "host/part_holes.h"

#include <cmath>
#include <variant>

#include "host/solid_plans.h"
#include "host/solids.h"

namespace host {

std::vector<PartHole> HolesOfPart(Model* part) {
  std::vector<PartHole> holes;
  if (!part || part->type() != ModelType::Part) return holes;
  // Built first: a feature the modeller could not cut is marked failed then.
  if (SolidOfPart(part).shape.IsNull()) return holes;
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  const Plan& plan = memo->search.plan;
  for (size_t i = 0; i < plan.features.size(); ++i) {
    const Feature* owner = plan.owners[i];
    const auto* hole = std::get_if<solid::Hole>(&plan.features[i].kind);
    if (!owner || !hole || owner->status == FeatureStatus::Failed) continue;
    holes.push_back({owner->id, owner->name, *hole});
  }
  return holes;
}

std::vector<ThreadRoom> ThreadRoomsOfPart(Model* part) {
  std::vector<ThreadRoom> rooms;
  if (!part || part->type() != ModelType::Part) return rooms;
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  const Plan& plan = memo->search.plan;
  double reach = 0;  // a through thread runs as far as the part's outline reaches
  for (size_t i = 0; i < plan.features.size(); ++i) {
    const auto* hole = std::get_if<solid::Hole>(&plan.features[i].kind);
    solid::HoleThread thread;
    if (!plan.owners[i] || !hole || !solid::ThreadOfHole(*hole, &thread)) continue;
    if (thread.depth <= 0 && reach == 0) {
      const Box& box = part->box();
      for (size_t k = 0; k < 3; ++k) reach += (box.max[k] - box.min[k]) * (box.max[k] - box.min[k]);
      reach = std::sqrt(reach);
    }
    for (const solid::Vec3& at : hole->at)
      rooms.push_back({at, hole->direction, thread.diameter, thread.depth > 0 ? thread.depth : reach});
  }
  return rooms;
}

}  // namespace host
