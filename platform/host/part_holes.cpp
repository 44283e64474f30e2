#include "host/part_holes.h"

#include <algorithm>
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
      rooms.push_back({thread.designation, at, hole->direction, thread.diameter, thread.depth > 0 ? thread.depth : reach});
  }
  return rooms;
}

bool InAThreadRoom(Model* part, const Transform& at, const Box& shared) {
  if (!shared.valid) return false;
  constexpr double kTolerance = 0.05;
  for (const ThreadRoom& room : ThreadRoomsOfPart(part)) {
    Vec3 d = at.ApplyVector(room.direction);
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(length > 0)) continue;
    for (double& c : d) c /= length;
    const Vec3 start = at.Apply(room.at);
    bool inside = true;
    for (size_t k = 0; k < 3 && inside; ++k) {
      // The box of a cylinder: its ends' centres, widened by the radius times how far the axis
      // lies from this direction.
      const double end = start[k] + d[k] * room.depth;
      const double widen = room.diameter / 2 * std::sqrt(std::max(0.0, 1 - d[k] * d[k]));
      inside = shared.min[k] >= std::min(start[k], end) - widen - kTolerance &&
               shared.max[k] <= std::max(start[k], end) + widen + kTolerance;
    }
    if (inside) return true;
  }
  return false;
}

}  // namespace host
