#include "host/solids/part_holes.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "host/solids/solid_plans.h"
#include "host/solids/solids.h"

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

bool IsTappedHole(Model* part, int feature_id) {
  if (!part || part->type() != ModelType::Part) return false;
  bool described = false;
  {
    const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
    const Plan& plan = memo->search.plan;
    for (size_t i = 0; i < plan.features.size(); ++i) {
      const auto* hole = std::get_if<solid::Hole>(&plan.features[i].kind);
      if (plan.owners[i] && plan.owners[i]->id == feature_id && hole) {
        described = hole->thread_diameter > 0;
        break;
      }
    }
  }
  if (!described) return false;
  for (const PartHole& h : HolesOfPart(part))
    if (h.feature_id == feature_id) return h.hole.thread_diameter > 0;
  return false;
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
    // The rest of a screw whose thread is a tapped hole, where the cut's other bodies hold it
    // (its head and shank in the part it holds down), drills nothing of its own.
    solid::Feature shown = f;
    if (auto* list = std::get_if<solid::Bodies>(&std::get<solid::QuiltCut>(shown.kind).volume)) {
      std::vector<solid::Body> kept;
      for (size_t k = 0; k < list->bodies.size(); ++k) {
        const auto* st = std::get_if<solid::SteppedCylinder>(&list->bodies[k]);
        if (!st || !st->screw_rest || !WithinOtherBodies(*list, k)) kept.push_back(list->bodies[k]);
      }
      if (kept.empty()) continue;
      list->bodies = std::move(kept);
    }
    if (!solid::RoundBodiesOfCut(shown, solid_box, &tools)) continue;
    for (solid::RoundTool& tool : tools) cuts.push_back({owner->id, owner->name, std::move(tool)});
  }
  return cuts;
}

namespace {

// The axis a unit direction runs along, or -1 where it runs along none.
int AlongAxis(const solid::Vec3& d) {
  for (int k = 0; k < 3; ++k)
    if (std::fabs(std::fabs(d[static_cast<size_t>(k)]) - 1) < 1e-9) return k;
  return -1;
}

// The face axes of a pocket opening square to `axis`, in the order PartPocket gives its sizes.
std::pair<size_t, size_t> FaceAxes(size_t axis) {
  return axis == 2 ? std::make_pair<size_t, size_t>(0, 1) : axis == 0 ? std::make_pair<size_t, size_t>(1, 2)
                                                                       : std::make_pair<size_t, size_t>(0, 2);
}

// The box a block of a quilt cut placed by `frame` takes of `box`; false where its frame is not
// square to the part's or it misses the box.
bool BlockInBox(const solid::Block& block, const solid::Frame& frame, const solid::Box& box, solid::Box* cut) {
  if (AlongAxis(frame.x) < 0 || AlongAxis(frame.y) < 0 || AlongAxis(frame.z) < 0) return false;
  *cut = solid::Box();
  for (int corner = 0; corner < 8; ++corner) {
    const solid::Vec3 p = frame.PointToParent({corner & 1 ? block.max[0] : block.min[0],
                                               corner & 2 ? block.max[1] : block.min[1],
                                               corner & 4 ? block.max[2] : block.min[2]});
    for (size_t k = 0; k < 3; ++k) {
      cut->min[k] = cut->empty ? p[k] : std::min(cut->min[k], p[k]);
      cut->max[k] = cut->empty ? p[k] : std::max(cut->max[k], p[k]);
    }
    cut->empty = false;
  }
  for (size_t k = 0; k < 3; ++k) {
    cut->min[k] = std::max(cut->min[k], box.min[k]), cut->max[k] = std::min(cut->max[k], box.max[k]);
    if (cut->max[k] - cut->min[k] < 0.01) return false;
  }
  return true;
}

// The opening of a cut box on its face across `axis` at `side` (+1 its greater end): centre,
// way in, sizes across and depth.
void OpenOn(const solid::Box& cut, size_t axis, int side, PartPocket* pocket) {
  const auto [u, v] = FaceAxes(axis);
  pocket->direction = {0, 0, 0};
  pocket->direction[axis] = -side;
  pocket->centre = {(cut.min[0] + cut.max[0]) / 2, (cut.min[1] + cut.max[1]) / 2, (cut.min[2] + cut.max[2]) / 2};
  pocket->centre[axis] = side > 0 ? cut.max[axis] : cut.min[axis];
  pocket->width = cut.max[u] - cut.min[u], pocket->length = cut.max[v] - cut.min[v];
  pocket->depth = cut.max[axis] - cut.min[axis];
  pocket->box = cut;
}

// The faces a cut's opening is looked for on: the top, the back, then the sides.
constexpr std::pair<size_t, int> kOpeningFaces[] = {{2, 1}, {2, -1}, {0, 1}, {0, -1}, {1, 1}, {1, -1}};

// The box a pocket or a slot takes of `box` (a through one as far as the box reaches).
solid::Box FeatureBox(const solid::Frame& frame, double width, double length, double depth, bool through,
                      const solid::Box& box) {
  const double reach = through ? 2 * std::max({box.max[0] - box.min[0], box.max[1] - box.min[1], box.max[2] - box.min[2]}) + 1
                               : depth;
  solid::Box out;
  for (int corner = 0; corner < 8; ++corner) {
    const solid::Vec3 p = frame.PointToParent({corner & 1 ? width / 2 : -width / 2, corner & 2 ? length / 2 : -length / 2,
                                               corner & 4 ? reach : 0});
    for (size_t k = 0; k < 3; ++k) {
      out.min[k] = out.empty ? p[k] : std::min(out.min[k], p[k]);
      out.max[k] = out.empty ? p[k] : std::max(out.max[k], p[k]);
    }
    out.empty = false;
  }
  for (size_t k = 0; k < 3; ++k) out.min[k] = std::max(out.min[k], box.min[k]), out.max[k] = std::min(out.max[k], box.max[k]);
  return out;
}

}  // namespace

std::vector<PartPocket> PocketsOfPart(Model* part, const solid::Box& solid_box) {
  std::vector<PartPocket> pockets;
  if (!part || part->type() != ModelType::Part || SolidOfPart(part).shape.IsNull()) return pockets;
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  const Plan& plan = memo->search.plan;
  // The blocks that reach no face of the box, placed once every opening is known.
  std::vector<PartPocket> inside;
  for (size_t i = 0; i < plan.features.size(); ++i) {
    const Feature* owner = plan.owners[i];
    if (!owner || owner->status == FeatureStatus::Failed) continue;
    const solid::FeatureKind& kind = plan.features[i].kind;
    PartPocket pocket;
    pocket.feature_id = owner->id, pocket.name = owner->name;
    auto opening = [&](const solid::Frame& frame) {
      pocket.centre = frame.origin, pocket.direction = frame.z;
      const int axis = AlongAxis(frame.z);
      // Its sizes along the face's axes: a pocket turned a quarter on its face swaps them.
      if (axis >= 0 && std::fabs(frame.x[FaceAxes(static_cast<size_t>(axis)).first]) < 0.5)
        std::swap(pocket.width, pocket.length);
    };
    if (const auto* p = std::get_if<solid::Pocket>(&kind)) {
      pocket.width = p->width, pocket.length = p->length, pocket.depth = p->depth, pocket.through = p->through;
      pocket.corner_radius = p->corner_radius, pocket.relief_diameter = p->relief_diameter;
      pocket.fit = p->fit;
      pocket.box = FeatureBox(p->frame, p->width, p->length, p->depth, p->through, solid_box);
      opening(p->frame);
      pockets.push_back(pocket);
    } else if (const auto* sl = std::get_if<solid::Slot>(&kind)) {
      pocket.slot = true;
      pocket.width = sl->length, pocket.length = sl->width, pocket.depth = sl->depth, pocket.through = sl->through;
      pocket.corner_radius = sl->width / 2;
      pocket.box = FeatureBox(sl->frame, sl->length, sl->width, sl->depth, sl->through, solid_box);
      opening(sl->frame);
      pockets.push_back(pocket);
    } else if (const auto* q = std::get_if<solid::QuiltCut>(&kind)) {
      // Its blocks, and its extruded rectangles as the blocks they are (a slider's seat).
      std::vector<std::pair<solid::Block, solid::Frame>> blocks;
      if (const auto* b = std::get_if<solid::Block>(&q->volume)) blocks.push_back({*b, q->frame});
      if (const auto* list = std::get_if<solid::Bodies>(&q->volume))
        for (const solid::Body& body : list->bodies) {
          if (const auto* b = std::get_if<solid::Block>(&body)) blocks.push_back({*b, q->frame});
          const auto* e = std::get_if<solid::Extrusion>(&body);
          if (e && e->profile == solid::Profile::Rectangle && e->top_scale == 1)
            blocks.push_back({solid::Block{{-e->width / 2, -e->length / 2, 0}, {e->width / 2, e->length / 2, e->height}},
                              solid::Compose(q->frame, e->frame)});
        }
      for (const auto& [b, frame] : blocks) {
        solid::Box cut;
        if (!BlockInBox(b, frame, solid_box, &cut)) continue;
        bool open = false;
        for (const auto& [axis, side] : kOpeningFaces) {
          const double at = side > 0 ? solid_box.max[axis] : solid_box.min[axis];
          if (std::fabs((side > 0 ? cut.max[axis] : cut.min[axis]) - at) > 0.01) continue;
          OpenOn(cut, axis, side, &pocket);
          pocket.through = pocket.depth >= solid_box.max[axis] - solid_box.min[axis] - 0.01;
          pockets.push_back(pocket);
          open = true;
          break;
        }
        if (!open) {
          pocket.box = cut;
          inside.push_back(pocket);
        }
      }
    }
  }
  // A block inside the part opens from the opening its face lies against, the first of its faces
  // (top, bottom, the sides) whose middle, a little out from it, stands in another opening.
  for (PartPocket& pocket : inside) {
    const solid::Box cut = pocket.box;
    for (const auto& [axis, side] : kOpeningFaces) {
      solid::Vec3 out{(cut.min[0] + cut.max[0]) / 2, (cut.min[1] + cut.max[1]) / 2, (cut.min[2] + cut.max[2]) / 2};
      out[axis] = (side > 0 ? cut.max[axis] : cut.min[axis]) + side * 0.05;
      const auto holds = [&](const PartPocket& other) {
        for (size_t k = 0; k < 3; ++k)
          if (out[k] < other.box.min[k] - 1e-6 || out[k] > other.box.max[k] + 1e-6) return false;
        return true;
      };
      const auto from = std::find_if(pockets.begin(), pockets.end(), holds);
      if (from == pockets.end()) continue;
      OpenOn(cut, axis, side, &pocket);
      pocket.from = static_cast<int>(from - pockets.begin());
      // Its floor: the face of that opening it goes on away from, square to its own way in.
      pocket.from_floor = std::fabs(solid::Dot(from->direction, pocket.direction) - 1) < 1e-9;
      pockets.push_back(pocket);
      break;
    }
  }
  // An opening that lies wholly in another is none of its own (a pry slot in a deeper pocket);
  // one whose floor lies in another runs through into it, as deep as that one begins.
  const auto within = [](const solid::Box& a, const solid::Box& b) {
    for (size_t k = 0; k < 3; ++k)
      if (a.min[k] < b.min[k] - 0.01 || a.max[k] > b.max[k] + 0.01) return false;
    return true;
  };
  const auto holds = [](const solid::Box& b, const solid::Vec3& p) {
    for (size_t k = 0; k < 3; ++k)
      if (p[k] < b.min[k] - 1e-6 || p[k] > b.max[k] + 1e-6) return false;
    return true;
  };
  std::vector<PartPocket> kept;
  for (size_t i = 0; i < pockets.size(); ++i) {
    bool inside = false;
    for (size_t j = 0; j < pockets.size() && !inside; ++j)
      inside = j != i && within(pockets[i].box, pockets[j].box) &&
               (!within(pockets[j].box, pockets[i].box) || j < i);
    if (inside) continue;
    PartPocket p = pockets[i];
    if (!p.through)
      for (const PartPocket& other : pockets) {
        const solid::Vec3 floor = solid::Add(p.centre, solid::Scale(p.direction, p.depth + 0.05));
        if (&other == &pockets[i] || !holds(other.box, floor)) continue;
        const size_t axis = static_cast<size_t>(AlongAxis(p.direction));
        if (AlongAxis(p.direction) < 0) break;
        const double reach = p.direction[axis] < 0 ? p.centre[axis] - other.box.max[axis] : other.box.min[axis] - p.centre[axis];
        if (reach > 0.01 && reach < p.depth) p.depth = reach;
        p.through = true;
        break;
      }
    kept.push_back(p);
  }
  // Indices of the openings nested ones open from follow the openings kept.
  std::vector<int> index_of(pockets.size(), -1);
  for (size_t i = 0, k = 0; i < pockets.size(); ++i)
    if (k < kept.size() && kept[k].feature_id == pockets[i].feature_id && kept[k].name == pockets[i].name &&
        kept[k].box.min == pockets[i].box.min && kept[k].box.max == pockets[i].box.max)
      index_of[i] = static_cast<int>(k++);
  for (PartPocket& p : kept) p.from = p.from >= 0 ? index_of[static_cast<size_t>(p.from)] : -1;
  return kept;
}

void EdgeBreaksOfPart(Model* part, std::vector<double>* chamfers, std::vector<double>* rounds) {
  chamfers->clear(), rounds->clear();
  if (!part || part->type() != ModelType::Part || SolidOfPart(part).shape.IsNull()) return;
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  const Plan& plan = memo->search.plan;
  auto add = [](std::vector<double>* list, double v) {
    if (std::none_of(list->begin(), list->end(), [v](double w) { return std::fabs(v - w) < 0.005; })) list->push_back(v);
  };
  for (size_t i = 0; i < plan.features.size(); ++i) {
    const Feature* owner = plan.owners[i];
    if (!owner || owner->status == FeatureStatus::Failed) continue;
    if (const auto* c = std::get_if<solid::Chamfer>(&plan.features[i].kind)) add(chamfers, c->distance);
    if (const auto* r = std::get_if<solid::Round>(&plan.features[i].kind)) add(rounds, r->radius);
  }
}

}  // namespace host
