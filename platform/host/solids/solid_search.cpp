// What the search of the solids near a box reads of a part (its settled solid less the tools of
// its last cuts near the box, the boxes and round tools those cuts are made of), and the spaces
// a quilt's cut describes.
#include "host/solids/solid_search.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>
#include <variant>

#include "designer/designer.h"
#include "host/model/geometry.h"
#include "host/relations/relations.h"
#include "host/solids/solid_plans.h"
#include "host/solids/solids.h"
#include "solid/part.h"
#include "solid/soundness.h"

namespace host {

namespace {

using nlohmann::json;

json VectorJson(const solid::Vec3& v) { return json::array({v[0], v[1], v[2]}); }

// A base solid of the modeller as its description, every value a number.
json BodyJson(const solid::FeatureKind& kind) {
  json body;
  if (const auto* b = std::get_if<solid::Block>(&kind)) {
    body = {{"kind", "block"}, {"min", VectorJson(b->min)}, {"max", VectorJson(b->max)}};
  } else if (const auto* c = std::get_if<solid::Cylinder>(&kind)) {
    body = {{"kind", "cylinder"}, {"base", VectorJson(c->base)}, {"axis", VectorJson(c->axis)},
            {"diameter", c->diameter}, {"length", c->length}};
    if (!c->fit.empty()) body["fit"] = c->fit;
  } else if (const auto* st = std::get_if<solid::SteppedCylinder>(&kind)) {
    json steps = json::array();
    for (const solid::Step& step : st->steps) steps.push_back({step.diameter, step.length});
    body = {{"kind", "stepped"}, {"base", VectorJson(st->base)}, {"axis", VectorJson(st->axis)}, {"steps", steps}};
    if (st->thread_diameter > 0) {
      body["thread"] = {{"diameter", st->thread_diameter}, {"tip", st->thread_at_base ? "base" : "end"}};
      if (st->thread_pitch > 0) body["thread"]["pitch"] = st->thread_pitch;
    }
  } else if (const auto* x = std::get_if<solid::Extrusion>(&kind)) {
    body = {{"kind", "extrusion"}, {"origin", VectorJson(x->frame.origin)}, {"z", VectorJson(x->frame.z)},
            {"x", VectorJson(x->frame.x)}, {"height", x->height}};
    if (x->profile == solid::Profile::Circle) {
      body["profile"] = "circle";
      body["diameter"] = x->diameter;
    } else if (x->profile == solid::Profile::Polygon) {
      body["profile"] = "polygon";
      json points = json::array();
      for (const auto& p : x->points) points.push_back({p.first, p.second});
      body["points"] = points;
      if (x->turns != 1) body["turns"] = x->turns;
    } else {
      body["profile"] = "rectangle";
      body["width"] = x->width;
      body["length"] = x->length;
      body["radii"] = json::array({x->corner_radii[0], x->corner_radii[1], x->corner_radii[2], x->corner_radii[3]});
    }
    if (x->top_scale != 1) body["top_scale"] = x->top_scale;
  }
  return body;
}
}  // namespace

namespace {

// The tool of the last cut `i` of a part searched locally, made when first asked.
const solid::CutTool& ToolOf(Model* part, const SearchPlan& search, size_t i) {
  SolidCache& cache = *part->solid_cache;
  if (cache.tools.size() > 2 * search.plan.features.size() + 16) {  // cuts come and go
    cache.tools.clear();
    cache.tool_boxes.clear();
    cache.tool_rounds.clear();
  }
  const std::string& key = search.plan.feature_keys[i];
  auto made = cache.tools.find(key);
  if (made == cache.tools.end())
    made = cache.tools.emplace(key, solid::MakeCutTool(search.plan.features[i], cache.settled_box)).first;
  return made->second;
}

// The shapes of the tool of the last cut `i` as round tools, worked out when first asked;
// none when they are not round.
const std::vector<solid::RoundTool>& RoundToolsOf(Model* part, const SearchPlan& search, size_t i) {
  SolidCache& cache = *part->solid_cache;
  if (cache.tool_rounds.size() > 2 * search.plan.features.size() + 16) cache.tool_rounds.clear();  // cuts come and go
  const std::string& key = search.plan.feature_keys[i];
  auto made = cache.tool_rounds.find(key);
  if (made == cache.tool_rounds.end()) {
    std::vector<solid::RoundTool> round;
    if (!solid::RoundCutTools(search.plan.features[i], cache.settled_box, &round)) round.clear();
    made = cache.tool_rounds.emplace(key, std::move(round)).first;
  }
  return made->second;
}

// Whether two boxes share some volume (not only a face, an edge or a corner).
bool ShareVolume(const solid::Box& a, const solid::Box& b) {
  if (a.empty || b.empty) return false;
  for (size_t k = 0; k < 3; ++k)
    if (std::min(a.max[k], b.max[k]) <= std::max(a.min[k], b.min[k])) return false;
  return true;
}

}  // namespace

bool BoxesNear(Model* part, const solid::Box& near, solid::Box* base, std::vector<solid::Box>* holes,
               std::vector<solid::Box>* others, std::vector<RoundHole>* rounds) {
  if (!part || part->type() != ModelType::Part) return false;
  holes->clear();
  if (others) others->clear();
  if (rounds) rounds->clear();
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.Local()) {
    const PartSolid& whole = SolidOfPart(part);
    if (whole.shape.IsNull()) return false;
    SolidCache& cache = *part->solid_cache;
    if (cache.whole_is_box < 0) {
      cache.whole_is_box = solid::IsBlock(whole.shape, &cache.box) ? 1 : 0;
      cache.boxed = true;
    }
    *base = cache.box;
    return cache.whole_is_box == 1;
  }
  SettledOf(part, search, false);
  SolidCache& cache = *part->solid_cache;
  if (!HasSettled(cache)) return false;
  if (cache.settled_is_box < 0) {
    solid::Box tight;
    cache.settled_is_box = solid::IsBlock(cache.settled, &tight) ? 1 : 0;
  }
  if (cache.settled_is_box != 1) return false;
  *base = cache.settled_box;
  for (size_t i = search.tail; i < search.plan.features.size(); ++i) {
    if (search.reach.empty()) {
      search.reach.resize(search.plan.features.size(), {false, solid::Box()});
      for (size_t k = search.tail; k < search.plan.features.size(); ++k)
        search.reach[k].first = solid::CutToolReach(search.plan.features[k], &search.reach[k].second);
    }
    if (search.reach[i].first && !ShareVolume(search.reach[i].second, near)) continue;
    // A round cut is known by its spans: its tools are not made.
    if (rounds) {
      const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
      for (const solid::RoundTool& t : round) {
        const solid::Box box = solid::RoundToolBox(t);
        if (ShareVolume(box, near)) rounds->push_back({t, box});
      }
      if (!round.empty()) continue;
    }
    const solid::CutTool& tool = ToolOf(part, search, i);
    auto& boxes = cache.tool_boxes[search.plan.feature_keys[i]];
    boxes.resize(tool.shapes.size(), {-1, solid::Box()});
    for (size_t k = 0; k < tool.shapes.size(); ++k) {
      // A tool whose box (the loose one, then the tight one) shares no volume with `near`
      // takes nothing from it.
      if (!ShareVolume(tool.shapes[k].second, near)) continue;
      if (boxes[k].first < 0) boxes[k].first = solid::IsBlock(tool.shapes[k].first, &boxes[k].second) ? 1 : 0;
      if (!ShareVolume(boxes[k].second, near)) continue;
      if (boxes[k].first == 1) {
        holes->push_back(boxes[k].second);
        continue;
      }
      if (others) others->push_back(boxes[k].second);
      else return false;
    }
  }
  return true;
}

namespace {

// Each shape of the tool of the last cut `i` with its tight box and whether it is that box,
// worked out when first asked.
const std::vector<std::pair<signed char, solid::Box>>& ToolBoxesOf(Model* part, const SearchPlan& search, size_t i) {
  const solid::CutTool& tool = ToolOf(part, search, i);
  auto& kept = part->solid_cache->tool_boxes[search.plan.feature_keys[i]];
  kept.resize(tool.shapes.size(), {-1, solid::Box()});
  for (size_t k = 0; k < tool.shapes.size(); ++k)
    if (kept[k].first < 0) kept[k].first = solid::IsBlock(tool.shapes[k].first, &kept[k].second) ? 1 : 0;
  return kept;
}

// Whether a part is a block whose last cuts are judged from their tools alone as clean
// (solid::JudgeCutsInABlock: no tool touches the block or another tool without crossing it,
// every tool takes material, none cuts the block apart; each tool a box or round), so that
// its solid is sound and each of those cuts removed exactly its tools' material: a plate
// with hundreds of holes is judged without its Boolean. Worked out once for each plan.
// The cut tools of a part's features past its blank, each with the id of its feature: the round
// ones as they are, every other as the boxes of its shapes. False when a tool failed; with
// `boxes_only`, also when a tool is more than boxes or has no shape, as soon as one is found.
struct PartCutTools {
  std::vector<solid::Box> boxes;
  std::vector<int> box_owner;
  std::vector<solid::RoundTool> rounds;
  std::vector<int> round_owner;
  std::vector<int> round_position;  // the bodies of one quilt cut one position, each hole's its own
};
bool GatherCutTools(Model* part, const SearchPlan& search, bool boxes_only, PartCutTools* tools) {
  for (size_t i = search.tail; i < search.plan.features.size(); ++i) {
    const int id = search.plan.owners[i] ? search.plan.owners[i]->id : 0;
    const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
    if (!round.empty()) {
      tools->rounds.insert(tools->rounds.end(), round.begin(), round.end());
      tools->round_owner.insert(tools->round_owner.end(), round.size(), id);
      const bool one_position = std::holds_alternative<solid::QuiltCut>(search.plan.features[i].kind);
      for (size_t k = 0; k < round.size(); ++k)
        tools->round_position.push_back(
            static_cast<int>(one_position ? tools->rounds.size() - round.size() : tools->round_position.size()));
      continue;
    }
    const solid::CutTool& tool = ToolOf(part, search, i);
    if (!tool.failure.empty() || (boxes_only && tool.shapes.empty())) return false;
    for (const auto& [is_box, tight] : ToolBoxesOf(part, search, i)) {
      if (boxes_only && is_box != 1) return false;
      tools->boxes.push_back(tight);
      tools->box_owner.push_back(id);
    }
  }
  return true;
}

// CleanCuts' judgement worked out (the part's settled block at hand).
bool JudgeCleanCuts(Model* part, const SearchPlan& search) {
  SolidCache& cache = *part->solid_cache;
  if (cache.settled_is_box < 0) {
    solid::Box tight;
    cache.settled_is_box = solid::IsBlock(cache.settled, &tight) ? 1 : 0;
  }
  PartCutTools tools;
  bool clean = cache.settled_is_box == 1 && GatherCutTools(part, search, true, &tools);
  if (clean) {
    const solid::CutsInABlock judged =
        solid::JudgeCutsInABlock(cache.settled_box, tools.boxes, tools.rounds, &tools.round_position);
    clean = !judged.tangent && judged.all_cut;
  }
  return clean;
}

bool CleanCuts(Model* part, const SearchPlan& search) {
  if (!search.Local() || !search.plan.unworkable.empty()) return false;
  if (!HasSettled(SettledOf(part, search, false))) return false;
  if (search.judged_clean >= 0) {
#ifndef NDEBUG
    // The debug builds (every test) judge again, which compares the judgement kept with the plan
    // with what the plan's tools and block say now.
    if (JudgeCleanCuts(part, search) != (search.judged_clean == 1)) {
      std::fprintf(stderr, "host: the cuts of %s were judged on another plan\n", part->DisplayName().c_str());
      std::abort();
    }
#endif
    return search.judged_clean == 1;
  }
  const bool clean = JudgeCleanCuts(part, search);
  search.judged_clean = clean ? 1 : 0;
  return clean;
}

// A box holding every tool of the last cut `i`: each tool's tight box, a round tool's from its
// spans, any other's from its shapes.
solid::Box ToolsBox(Model* part, const SearchPlan& search, size_t i) {
  solid::Box box;
  const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
  for (const solid::RoundTool& t : round) box = solid::Union(box, solid::RoundToolBox(t));
  if (round.empty())
    for (const auto& [is_box, tight] : ToolBoxesOf(part, search, i)) box = solid::Union(box, tight);
  return box;
}

}  // namespace

bool CutsJudgedClean(Model* part) {
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  return CleanCuts(part, SearchPlanFor(part, &holder));
}

bool BlankBoundsSolid(Model* part, solid::Shape* blank) {
  *blank = solid::Shape();
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!CleanCuts(part, search)) return false;
  // A whole solid built before the part changed is of no more use: the part does not hold it
  // while its new one is not built. Its key goes with it: a part changed back to what it was (a
  // rebuild of the mold base to another type and back) has that key again, and would take the
  // emptied solid for its own.
  if (!Current(part, search.plan)) {
    SolidCache& cache = *part->solid_cache;
    cache.solid = PartSolid();
    cache.key.clear();
    cache.boxed = false;
    cache.whole_is_box = -1;
  }
  PartCutTools tools;
  if (!GatherCutTools(part, search, true, &tools)) return false;
  for (const solid::RoundTool& t : tools.rounds) tools.boxes.push_back(solid::RoundToolBox(t));
  const solid::Box& block = part->solid_cache->settled_box;
  // A corner that no tool's box reaches (touching counts as reaching) stays a vertex of the cut
  // solid: each side of the block with such a corner on it bounds the solid.
  constexpr double kNear = 1e-7;
  bool bounded[3][2] = {};
  for (int corner = 0; corner < 8; ++corner) {
    solid::Vec3 at;
    for (int k = 0; k < 3; ++k) at[k] = corner & (1 << k) ? block.max[k] : block.min[k];
    const bool reached = std::any_of(tools.boxes.begin(), tools.boxes.end(), [&](const solid::Box& b) {
      for (int k = 0; k < 3; ++k)
        if (at[k] < b.min[k] - kNear || at[k] > b.max[k] + kNear) return false;
      return true;
    });
    if (reached) continue;
    for (int k = 0; k < 3; ++k) bounded[k][corner & (1 << k) ? 1 : 0] = true;
  }
  for (const auto& side : bounded)
    if (!side[0] || !side[1]) return false;
  const SolidCache& cache = SettledOf(part, search);
  *blank = cache.settled;
  return !blank->IsNull();
}

bool IsALoneBlock(Model* part) {
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  solid::Box box;
  return search.plan.features.size() == 1 && search.plan.unworkable.empty() &&
         solid::BlockBuilds(search.plan.features[0], &box);
}

bool CutsOpeningIntoBoxes(Model* part, std::vector<CutOpening>* found) {
  found->clear();
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.Local() || !HasSettled(SettledOf(part, search, false))) return false;
  PartCutTools tools;
  if (!GatherCutTools(part, search, false, &tools)) return false;
  for (const solid::RoundIntoBox& o : solid::RoundsOpeningIntoBoxes(tools.boxes, tools.rounds)) {
    const int round_feature = tools.round_owner[o.round], box_feature = tools.box_owner[o.box];
    if (round_feature == box_feature) continue;  // one feature's own tools
    const solid::RoundTool& tool = tools.rounds[o.round];
    found->push_back({round_feature, box_feature, {tool.point, tool.direction, {tool.spans[o.span]}},
                      tools.boxes[o.box], o.axis, o.from, o.to});
  }
  return true;
}

std::string SolidKey(Model* part) {
  if (!part || part->type() != ModelType::Part) return std::string();
  std::shared_ptr<const PlanMemo> holder;
  return SearchPlanFor(part, &holder).plan.key;
}

bool CutOutline(Model* part, int feature_id, solid::Box* box) {
  *box = solid::Box();
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!Current(part, search.plan)) {
    // A feature that makes nothing of the solid (no cut, left out by its `when`, suppressed)
    // removed nothing; one of the last cuts of a block judged clean removed its tools.
    const std::vector<const Feature*>& owners = search.plan.owners;
    const auto made =
        std::find_if(owners.begin(), owners.end(), [&](const Feature* f) { return f && f->id == feature_id; });
    if (made == owners.end()) return false;
    bool clean = true;
    for (size_t i = search.tail; i < owners.size() && clean; ++i) {
      if (!owners[i] || owners[i]->id != feature_id) continue;
      if (!(clean = CleanCuts(part, search))) break;
      const solid::Box one = ToolsBox(part, search, i);
      *box = box->empty ? one : one.empty ? *box : solid::Union(*box, one);
    }
    if (clean && !box->empty) return true;
    *box = solid::Box();
  }
  // All it removed: a quilt cut and its screws' tapped holes each removed some.
  *box = solid::Box();
  for (const auto& [id, shape] : SolidOfPart(part).removed)
    if (id == feature_id) {
      const solid::Box one = solid::BoundingBox(shape);
      *box = box->empty ? one : one.empty ? *box : solid::Union(*box, one);
    }
  return !box->empty;
}

namespace {

bool SameFrame(const solid::Frame& a, const solid::Frame& b) {
  constexpr double kTolerance = 1e-9;
  for (const auto& [u, v] : {std::pair{&a.origin, &b.origin}, {&a.x, &b.x}, {&a.y, &b.y}, {&a.z, &b.z}})
    for (size_t k = 0; k < 3; ++k)
      if (std::fabs((*u)[k] - (*v)[k]) > kTolerance) return false;
  return true;
}

}  // namespace

namespace {
// Whether a base solid of a plan and a body of a quilt cut are the same solid, value for value
// (the values their descriptions hold, BodyJson).
bool SameValues(const solid::Block& a, const solid::Block& b) { return a.min == b.min && a.max == b.max; }
bool SameValues(const solid::Cylinder& a, const solid::Cylinder& b) {
  return a.base == b.base && a.axis == b.axis && a.diameter == b.diameter && a.length == b.length && a.fit == b.fit;
}
bool SameValues(const solid::SteppedCylinder& a, const solid::SteppedCylinder& b) {
  if (a.base != b.base || a.axis != b.axis || a.steps.size() != b.steps.size()) return false;
  for (size_t k = 0; k < a.steps.size(); ++k)
    if (a.steps[k].diameter != b.steps[k].diameter || a.steps[k].length != b.steps[k].length) return false;
  return true;
}
bool SameValues(const solid::Extrusion& a, const solid::Extrusion& b) {
  if (a.frame.origin != b.frame.origin || a.frame.z != b.frame.z || a.frame.x != b.frame.x || a.height != b.height ||
      a.profile != b.profile || a.top_scale != b.top_scale)
    return false;
  if (a.profile == solid::Profile::Circle) return a.diameter == b.diameter;
  if (a.profile == solid::Profile::Polygon) return a.points == b.points && a.turns == b.turns;
  return a.width == b.width && a.length == b.length && a.corner_radii == b.corner_radii;
}
bool SameBody(const solid::FeatureKind& kind, const solid::Body& body) {
  return std::visit(
      [&kind](const auto& b) {
        const auto* a = std::get_if<std::decay_t<decltype(b)>>(&kind);
        return a && SameValues(*a, b);
      },
      body);
}
bool IsBody(const solid::FeatureKind& kind) {
  return std::holds_alternative<solid::Block>(kind) || std::holds_alternative<solid::Cylinder>(kind) ||
         std::holds_alternative<solid::SteppedCylinder>(kind) || std::holds_alternative<solid::Extrusion>(kind);
}
}  // namespace

bool StandsInALastCut(Model* part, Model* other, const Transform& at) {
  if (!part || !other || part == other || part->type() != ModelType::Part || other->type() != ModelType::Part)
    return false;
  std::shared_ptr<const PlanMemo> part_holder, other_holder;
  const SearchPlan& search = SearchPlanFor(part, &part_holder);
  if (!search.Local()) return false;
  // The other part's solid lies within its base solids when its other features only cut.
  const SearchPlan& others = SearchPlanFor(other, &other_holder);
  std::vector<const solid::FeatureKind*> bodies;
  const solid::Feature* body_feature = nullptr;
  for (size_t k = 0; k < others.plan.features.size(); ++k) {
    if (IsCutFeature(others.plan.features[k])) continue;
    if (!IsBody(others.plan.features[k].kind)) return false;
    bodies.push_back(&others.plan.features[k].kind);
    body_feature = &others.plan.features[k];
  }
  if (bodies.empty()) return false;
  const solid::Frame where = FrameOf(at);
  bool found = false;
  for (size_t i = search.tail; !found && i < search.plan.features.size(); ++i) {
    const auto* cut = std::get_if<solid::QuiltCut>(&search.plan.features[i].kind);
    const auto* space = cut ? std::get_if<solid::Bodies>(&cut->volume) : nullptr;
    if (!space || space->bodies.size() != bodies.size() || !SameFrame(cut->frame, where)) continue;
    bool same = true;
    for (size_t k = 0; same && k < bodies.size(); ++k) same = SameBody(*bodies[k], space->bodies[k]);
    found = same;
  }
  // Both have solids (a part without one is judged by its outline): the other's one round
  // body builds, or its solid was built; the part's solid before its last cuts is there.
  return found &&
         (bodies.size() == 1 && solid::RoundBodyBuilds(*body_feature) ? true : !SolidOfPart(other).shape.IsNull()) &&
         HasSettled(SettledOf(part, search, false));
}

bool RoundBodiesOf(Model* part, Vec3* point, Vec3* direction, std::vector<RoundSection>* sections, bool* whole) {
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  *whole = !search.Local();
  const size_t count = *whole ? search.plan.features.size() : search.tail;
  std::vector<solid::RoundTool> bodies;
  return RoundBodiesOfFeatures(search.plan.features.data(), count, false, &bodies) &&
         SectionsOfRoundBodies(bodies, point, direction, sections);
}

bool RoundBodiesOnAxes(Model* part, std::vector<solid::RoundTool>* bodies, bool* whole) {
  bodies->clear();
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.plan.unworkable.empty()) return false;
  *whole = !search.Local();
  const size_t count = *whole ? search.plan.features.size() : search.tail;
  return RoundBodiesOfFeatures(search.plan.features.data(), count, true, bodies) &&
         (*whole || HasSettled(SettledOf(part, search, false)));
}

bool LastRoundCuts(Model* part, std::vector<solid::RoundTool>* tools, std::vector<solid::Box>* others,
                   std::vector<std::vector<std::pair<double, double>>>* cones) {
  tools->clear();
  if (others) others->clear();
  if (cones) cones->clear();
  // A round cut's spans: cylinders of their radius; a tapered one (a drill's point) not known.
  auto cylinders = [&](size_t from) {
    if (!cones) return;
    for (size_t t = from; t < tools->size(); ++t) {
      cones->emplace_back();
      for (const solid::RoundSpan& span : (*tools)[t].spans)
        cones->back().push_back(span.taper ? std::make_pair(-1.0, -1.0) : std::make_pair(span.radius, span.radius));
    }
  };
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.Local() || !HasSettled(SettledOf(part, search, false))) return false;
  for (size_t i = search.tail; i < search.plan.features.size(); ++i) {
    const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
    if (!round.empty()) {
      tools->insert(tools->end(), round.begin(), round.end());
      // A drilled profile (a sprue turned down a bushing, its nozzle seat) is a round tool of
      // one span an edge of the profile: each span a cone from the edge's one radius to its other.
      const auto* quilt = std::get_if<solid::QuiltCut>(&search.plan.features[i].kind);
      const auto* turned = quilt ? std::get_if<solid::Revolution>(&quilt->volume) : nullptr;
      std::vector<std::pair<double, double>> radii;
      if (cones && turned && round.size() == 1) {
        const auto& p = turned->profile;
        for (size_t k = 0; k + 1 < p.size(); ++k) {
          const auto& [r0, a0] = p[k];
          const auto& [r1, a1] = p[k + 1];
          if (a0 == a1 || (r0 == 0 && r1 == 0)) continue;
          radii.push_back(a0 < a1 ? std::make_pair(r0, r1) : std::make_pair(r1, r0));
        }
      }
      if (!radii.empty() && radii.size() == round[0].spans.size())
        cones->push_back(std::move(radii));
      else
        cylinders(tools->size() - round.size());
      continue;
    }
    if (!others) return false;
    // A turned profile is known to lie within the widest of it between each two heights of its
    // points: spans marked tapered, which tell only where it keeps clear.
    const auto* quilt = std::get_if<solid::QuiltCut>(&search.plan.features[i].kind);
    const auto* turned = quilt ? std::get_if<solid::Revolution>(&quilt->volume) : nullptr;
    if (turned && turned->profile.size() >= 3) {
      const auto& points = turned->profile;
      std::vector<double> heights;
      for (const auto& [radius, height] : points) heights.push_back(height);
      std::sort(heights.begin(), heights.end());
      heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
      solid::RoundTool within{quilt->frame.origin, quilt->frame.z, {}};
      std::vector<std::pair<double, double>> radii;
      for (size_t h = 0; h + 1 < heights.size(); ++h) {
        double widest = 0;
        int bounding = 0;  // the edges off the axis that run between these heights
        std::pair<double, double> cone{-1, -1};
        for (size_t k = 0; k < points.size(); ++k) {
          const auto& [r0, z0] = points[k];
          const auto& [r1, z1] = points[(k + 1) % points.size()];
          if (!(std::min(z0, z1) < heights[h + 1] && std::max(z0, z1) > heights[h])) continue;
          widest = std::max({widest, std::fabs(r0), std::fabs(r1)});
          if (r0 == 0 && r1 == 0) continue;
          ++bounding;
          const double ra = r0, rb = r1, za = z0, zb = z1;
          auto at = [=](double z) { return std::fabs(ra + (rb - ra) * (z - za) / (zb - za)); };
          cone = r0 >= 0 && r1 >= 0 ? std::make_pair(at(heights[h]), at(heights[h + 1])) : std::make_pair(-1.0, -1.0);
        }
        if (widest > 0) {
          within.spans.push_back({heights[h], heights[h + 1], widest, true});
          radii.push_back(bounding == 1 ? cone : std::make_pair(-1.0, -1.0));
        }
      }
      tools->push_back(std::move(within));
      if (cones) cones->push_back(std::move(radii));
      continue;
    }
    const solid::CutTool& tool = ToolOf(part, search, i);
    if (!tool.failure.empty() || tool.shapes.empty()) return false;
    for (const auto& [shape, box] : tool.shapes) others->push_back(box);
  }
  return true;
}

bool RoundToolsOfCut(Model* part, int feature_id, std::vector<solid::RoundTool>* tools) {
  tools->clear();
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  const std::vector<const Feature*>& owners = search.plan.owners;
  // Every cut the feature makes (a quilt cut and its screws' tapped holes).
  bool any = false;
  for (size_t i = 0; i < owners.size(); ++i) {
    if (!owners[i] || owners[i]->id != feature_id) continue;
    if (!IsCutFeature(search.plan.features[i])) return false;
    if (search.Local() && i >= search.tail && HasSettled(SettledOf(part, search, false))) {
      const std::vector<solid::RoundTool> these = RoundToolsOf(part, search, i);
      if (!these.empty()) {
        tools->insert(tools->end(), these.begin(), these.end());
        any = true;
        continue;
      }
    }
    // The round bodies of a cut that has others too (a quilt cut of blocks and cylinders).
    solid::Box extent;
    std::vector<solid::RoundTool> these;
    if (SolidExtent(part, &extent) && solid::RoundBodiesOfCut(search.plan.features[i], extent, &these)) {
      tools->insert(tools->end(), these.begin(), these.end());
      any = true;
    }
  }
  return any;
}

bool SolidExtent(Model* part, solid::Box* extent) {
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (search.Local()) {
    const SolidCache& cache = SettledOf(part, search, false);
    *extent = cache.settled_box;
    return HasSettled(cache) && !extent->empty;
  }
  const PartSolid& whole = SolidOfPart(part);
  if (whole.shape.IsNull()) return false;
  SolidCache& cache = *part->solid_cache;
  if (!cache.boxed) {
    cache.box = solid::BoundingBox(whole.shape);
    cache.boxed = true;
  }
  *extent = cache.box;
  return !extent->empty;
}

bool OrderPiece(Model* part, const solid::Box& near, PieceOrder* order) {
  *order = PieceOrder();
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  if (!search.Local()) {
    order->ready = SolidOfPart(part).shape;
    return !order->ready.IsNull();
  }
  // Round bodies joined on axes of their own (an eyebolt's shank and eye) known by their boxes
  // and not built: a piece near some of them is cut from those alone, without the Boolean that
  // joins them all (the others hold no material within the piece's box).
  std::vector<solid::Feature> bodies;
  if (SettledOf(part, search, false).settled_pending && part->solid_cache->settled_is_box == 0) {
    for (size_t i = 0; i < search.tail; ++i) {
      solid::Box box;
      if (!solid::BodyBox(search.plan.features[i], &box)) {
        bodies.clear();
        break;
      }
      if (solid::BoxesMeet(box, near)) bodies.push_back(search.plan.features[i]);
    }
    if (bodies.size() == search.tail) bodies.clear();
  }
  if (bodies.empty() && SettledOf(part, search).settled.IsNull()) return false;  // as the whole: no solid to cut
  SolidCache& cache = *part->solid_cache;
  if (cache.pieces_key != search.plan.key) {
    cache.pieces.clear();
    cache.pieces_key = search.plan.key;
  }
  order->where.assign(near.min.begin(), near.min.end());
  order->where.insert(order->where.end(), near.max.begin(), near.max.end());
  auto known = cache.pieces.find(order->where);
  if (known != cache.pieces.end()) {
    order->ready = known->second;
    return true;
  }
  if (!bodies.empty()) order->solid = solid::BuildPart(bodies).solid;
  if (order->solid.IsNull()) order->solid = SettledOf(part, search).settled;
  if (order->solid.IsNull()) return false;
  order->near = near;
  // A cut whose tools are round is known by its spans: its tools are made only when one of them
  // comes near (a plate cut for a thousand ejector pins makes the few tools near the piece).
  // The spans' boxes, a little larger, hold the tools' own.
  constexpr double kMargin = 1e-6;
  solid::Box wide = near;
  for (size_t k = 0; k < 3; ++k) {
    wide.min[k] -= kMargin;
    wide.max[k] += kMargin;
  }
  for (size_t i = search.tail; i < search.plan.features.size(); ++i) {
    const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
    if (!round.empty() && std::none_of(round.begin(), round.end(), [&](const solid::RoundTool& t) {
          return solid::BoxesMeet(solid::RoundToolBox(t), wide);
        }))
      continue;
    for (const auto& [tool, box] : ToolOf(part, search, i).shapes)
      if (solid::BoxesMeet(box, near)) order->tools.push_back(tool);
  }
  return true;
}

solid::Shape CutPiece(const PieceOrder& order) {
  if (!order.ready.IsNull()) return order.ready;
  return solid::PieceWithin(order.solid, order.near, order.tools);
}

solid::Shape KeepPiece(Model* part, const PieceOrder& order, const solid::Shape& piece) {
  if (!order.ready.IsNull()) return order.ready;
  // The modeller could not cut the piece: the whole solid answers.
  if (piece.IsNull()) return SolidOfPart(part).shape;
  part->solid_cache->pieces[order.where] = piece;
  return piece;
}

bool SolidNear(Model* part, const solid::Box& near, solid::Shape* shape) {
  PieceOrder order;
  if (!OrderPiece(part, near, &order)) return false;
  *shape = KeepPiece(part, order, CutPiece(order));
  return !shape->IsNull();
}

std::shared_ptr<const void> SolidState(Model* part) {
  if (!part || part->type() != ModelType::Part) return nullptr;
  std::shared_ptr<const PlanMemo> holder;
  SearchPlanFor(part, &holder);
  return part->solid_cache->plan_memo;
}

bool KeptMeasure(Model* part, const std::vector<double>& question, double* value) {
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  SearchPlanFor(part, &holder);  // what the part is made of, as it is now: measures of before are forgotten
  const auto known = part->solid_cache->measures.find(question);
  if (known == part->solid_cache->measures.end()) return false;
  *value = known->second;
  return true;
}

void KeepMeasure(Model* part, const std::vector<double>& question, double value) {
  if (!part || part->type() != ModelType::Part) return;
  std::shared_ptr<const PlanMemo> holder;
  SearchPlanFor(part, &holder);
  auto& measures = part->solid_cache->measures;
  if (measures.size() > 100000) measures.clear();  // a long session: start afresh rather than keep every question
  measures[question] = value;
}

namespace {
std::string PlacementText(const Transform& placement) {
  char text[500];
  std::snprintf(text, sizeof text,
                "\"placement\":{\"origin\":[%.17g,%.17g,%.17g],\"x\":[%.17g,%.17g,%.17g],"
                "\"y\":[%.17g,%.17g,%.17g],\"z\":[%.17g,%.17g,%.17g]}",
                placement.origin[0], placement.origin[1], placement.origin[2], placement.x[0], placement.x[1],
                placement.x[2], placement.y[0], placement.y[1], placement.y[2], placement.z[0], placement.z[1],
                placement.z[2]);
  return text;
}

// The description as a model file's reader keeps it (its keys in order, its numbers as the
// reader writes them): a cut made again where it stood leaves its model's file as it was,
// and the model unchanged since it was read.
std::string AsRead(const std::string& text) { return nlohmann::json::parse(text).dump(); }

}  // namespace

std::string QuiltCutDescription(const Box& extent, const Transform& placement) {
  char text[300];
  std::snprintf(text, sizeof text, "{\"kind\":\"quilt_cut\",\"min\":[%.17g,%.17g,%.17g],\"max\":[%.17g,%.17g,%.17g],",
                extent.min[0], extent.min[1], extent.min[2], extent.max[0], extent.max[1], extent.max[2]);
  return AsRead(text + PlacementText(placement) + "}");
}

std::string QuiltCutDescription(const std::vector<std::pair<double, double>>& profile, const Transform& placement) {
  std::string text = "{\"kind\":\"quilt_cut\",\"profile\":[";
  char point[80];
  for (size_t k = 0; k < profile.size(); ++k) {
    std::snprintf(point, sizeof point, "%s[%.17g,%.17g]", k ? "," : "", profile[k].first, profile[k].second);
    text += point;
  }
  return AsRead(text + "]," + PlacementText(placement) + "}");
}

std::string QuiltCutDescription(const std::string& bodies, const Transform& placement) {
  return AsRead("{\"kind\":\"quilt_cut\",\"bodies\":" + bodies + "," + PlacementText(placement) + "}");
}

std::string HoleCutDescription(const solid::Hole& h, const Transform& placement) {
  nlohmann::json d = {{"kind", "hole"},
                      {"at", {{placement.origin[0], placement.origin[1], placement.origin[2]}}},
                      {"direction", {placement.z[0], placement.z[1], placement.z[2]}},
                      {"diameter", h.diameter}};
  if (h.through) {
    d["through"] = true;
  } else {
    d["through"] = false;
    d["depth"] = h.depth;
  }
  if (h.tip_angle > 0) d["tip_angle"] = h.tip_angle;
  if (!h.fit.empty()) d["fit"] = h.fit;
  if (h.form == solid::HoleForm::Counterbored) {
    d["form"] = "counterbored";
    d["counterbore_diameter"] = h.counterbore_diameter;
    d["counterbore_depth"] = h.counterbore_depth;
  }
  if (h.thread_diameter > 0) {
    d["thread_diameter"] = h.thread_diameter;
    if (h.thread_depth > 0) d["thread_depth"] = h.thread_depth;
    if (h.thread_pitch > 0) d["thread_pitch"] = h.thread_pitch;
    if (h.thread_form == solid::ThreadForm::Pipe) d["thread_form"] = "pipe";
    if (h.drill_diameter > 0) d["drill_diameter"] = h.drill_diameter;
  }
  return AsRead(d.dump());
}


namespace {

// The space a quilt's feature describes (kind "space"): its bodies worked out in the part,
// every value a number. False when the feature describes none, its `when` works out to 0, or
// a value cannot be worked out.
bool WorkedOutSpace(Model* part, const Feature& f, std::vector<solid::FeatureKind>* bodies) {
  if (f.solid.empty() || f.status != FeatureStatus::Active) return false;
  const json& d = Described(part, f);
  if (d.is_discarded() || d.value("kind", std::string()) != "space") return false;
  ExpressionContext context(part);
  std::string key;
  Evaluation e(&context, &key);
  if (d.contains("when")) {
    double when = 0;
    if (!e.Quantity(d["when"], &when) || when == 0) return false;
  }
  bodies->clear();
  for (const json& body : d["bodies"]) {
    solid::Feature one;
    bool none = false;
    if (!FeatureOf(e, *part, body, &one, &none)) return false;
    if (!none && bodies->size() < kMostBodies) bodies->push_back(one.kind);
  }
  return !bodies->empty();
}

// The space the quilt item of a part closes off, as its feature describes it.
bool SpaceOfQuilt(Model* part, const GeomItem& quilt, std::vector<solid::FeatureKind>* bodies) {
  if (!part || part->type() != ModelType::Part || quilt.type != ItemType::Quilt || quilt.extent.valid) return false;
  const Feature* owner = nullptr;
  part->FindItem(quilt.id, &owner);
  return owner && WorkedOutSpace(part, *owner, bodies);
}

// The space a part asks for round itself: that of its first quilt whose feature describes one
// (an ejector's holes with their clearances). False when none does.
bool SpaceOfPart(Model* part, std::vector<solid::FeatureKind>* bodies) {
  for (const auto& f : part->features())
    if (f->type == feature_type::kDatumQuilt && WorkedOutSpace(part, *f, bodies)) return true;
  return false;
}

std::string BodiesText(const std::vector<solid::FeatureKind>& kinds) {
  json list = json::array();
  for (const solid::FeatureKind& kind : kinds) list.push_back(BodyJson(kind));
  return list.dump();
}

// The solids of the spaces quilts describe, by their bodies' text, shared by every part whose
// quilt describes the same bodies (the copies of one ejector's template): each built once.
struct SpaceSolid {
  solid::Shape shape;
  Box box;
};
SpaceSolid SpaceSolidOf(const std::vector<solid::FeatureKind>& bodies) {
  static std::mutex guard;
  static std::unordered_map<std::string, SpaceSolid> built;
  constexpr size_t kMostKept = 512;
  const std::string text = BodiesText(bodies);
  {
    const std::lock_guard<std::mutex> lock(guard);
    const auto known = built.find(text);
    if (known != built.end()) return known->second;
  }
  std::vector<solid::Feature> features;
  for (const solid::FeatureKind& kind : bodies) features.push_back({"space", kind});
  SpaceSolid space;
  space.shape = solid::BuildPart(features).solid;
  if (!space.shape.IsNull()) {
    const solid::Box tight = solid::BoundingBox(space.shape);
    space.box.valid = !tight.empty;
    space.box.min = tight.min;
    space.box.max = tight.max;
  }
  const std::lock_guard<std::mutex> lock(guard);
  if (built.size() >= kMostKept) built.clear();
  built.emplace(text, space);
  return space;
}

}  // namespace

bool QuiltSpaceSolid(Model* part, const GeomItem& quilt, solid::Shape* shape, const Box** box,
                     std::shared_ptr<const SpaceRounds>* rounds) {
  if (!part || part->type() != ModelType::Part || quilt.type != ItemType::Quilt || quilt.extent.valid) return false;
  std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  SolidCache::Space& kept = CacheOf(part).spaces[quilt.id];
  if (kept.memo != memo) {
    kept = SolidCache::Space();
    kept.memo = std::move(memo);
    std::vector<solid::FeatureKind> bodies;
    kept.described = SpaceOfQuilt(part, quilt, &bodies);
    if (kept.described) {
      const SpaceSolid space = SpaceSolidOf(bodies);
      kept.shape = space.shape;
      kept.box = space.box;
      std::vector<solid::Feature> features;
      for (const solid::FeatureKind& kind : bodies) features.push_back({"space", kind});
      auto sections = std::make_shared<SpaceRounds>();
      std::vector<solid::RoundTool> rounds;
      if (RoundBodiesOfFeatures(features.data(), features.size(), false, &rounds) &&
          SectionsOfRoundBodies(rounds, &sections->point, &sections->direction, &sections->sections))
        kept.rounds = std::move(sections);
    }
  }
  if (!kept.described || kept.shape.IsNull() || !kept.box.valid) return false;
  *shape = kept.shape;
  *box = &kept.box;
  if (rounds) *rounds = kept.rounds;
  return true;
}

namespace {

// The outline of the part's plan (held while it is read), worked out once a plan.
bool OutlineOfPlan(Model* part, Box* box) {
  std::shared_ptr<const PlanMemo> holder;
  SearchPlanFor(part, &holder);
  const PlanMemo& memo = *holder;
  if (memo.outlined < 0) {
    solid::Box together;
    for (const solid::Feature& f : memo.search.plan.features) {
      solid::Box one;
      if (solid::BodyBox(f, &one)) together = solid::Union(together, one);
    }
    memo.outline = Box();
    if (!together.empty) {
      memo.outline.valid = true;
      memo.outline.min = together.min;
      memo.outline.max = together.max;
    }
    memo.outlined = memo.outline.valid ? 1 : 0;
  }
  if (memo.outlined == 0) return false;
  *box = memo.outline;
  return true;
}

}  // namespace

bool SolidOutline(Model* part, Box* box) {
  if (!part || part->type() != ModelType::Part) return false;
  // The outline kept beside the part's revision (Model::kept_outline), read without the plan: a
  // search through an assembly asks it of every component it passes.
  Model::KeptOutline& kept = part->kept_outline;
  if (kept.revision == part->revision()) {
    if (kept.outlined) *box = kept.box;
#ifndef NDEBUG
    // The debug builds (every test) go the whole way as well, which compares what the part is made
    // of with what its plan was worked out from.
    Box whole;
    if (OutlineOfPlan(part, &whole) != kept.outlined ||
        (kept.outlined && (whole.min != box->min || whole.max != box->max || !whole.valid))) {
      std::fprintf(stderr, "host: the outline kept of %s is not its plan's\n", part->DisplayName().c_str());
      std::abort();
    }
#endif
    return kept.outlined;
  }
  const unsigned long long revision = part->revision();
  Box outline;
  const bool outlined = OutlineOfPlan(part, &outline);
  if (part->revision() == revision) kept = {revision, outlined, outline};
  if (outlined) *box = outline;
  return outlined;
}

bool BodiesOfPart(Model* part, std::string* bodies) {
  if (!part || part->type() != ModelType::Part) return false;
  json list = json::array();
  const std::shared_ptr<const PlanMemo> memo = MemoOf(part);
  for (const solid::Feature& f : memo->search.plan.features) {
    json body = BodyJson(f.kind);
    if (!body.is_null() && list.size() < kMostBodies) list.push_back(std::move(body));
  }
  if (list.empty()) return false;
  *bodies = list.dump();
  return true;
}

namespace {
// A round body with its base moved back along its axis by `c`, both placed by `at`.
template <class Round>
Round OnPlacedAxis(Round body, const solid::Frame& at, double c) {
  const solid::Vec3 axis = solid::Unit(body.axis);
  body.base = at.PointToParent(solid::Subtract(body.base, solid::Scale(axis, c)));
  body.axis = at.DirectionToParent(axis);
  return body;
}

// A base solid of a part placed by `at` (the part's frame in the frame wanted) and grown by
// `c` on every side: a block becomes a rectangle's extrusion, which may stand turned.
solid::FeatureKind PlacedBody(const solid::FeatureKind& kind, const solid::Frame& at, double c) {
  if (const auto* b = std::get_if<solid::Block>(&kind)) {
    solid::Extrusion x;
    x.frame = at;
    x.frame.origin = at.PointToParent({(b->min[0] + b->max[0]) / 2, (b->min[1] + b->max[1]) / 2, b->min[2] - c});
    x.width = b->max[0] - b->min[0] + 2 * c;
    x.length = b->max[1] - b->min[1] + 2 * c;
    x.height = b->max[2] - b->min[2] + 2 * c;
    return x;
  }
  if (const auto* cyl = std::get_if<solid::Cylinder>(&kind)) {
    solid::Cylinder placed = OnPlacedAxis(*cyl, at, c);
    placed.diameter += 2 * c;
    placed.length += 2 * c;
    // A part's body grown by a clearance is a clearance hole's: it locates nothing there.
    if (c > 0) placed.fit.clear();
    return placed;
  }
  if (const auto* st = std::get_if<solid::SteppedCylinder>(&kind)) {
    solid::SteppedCylinder placed = OnPlacedAxis(*st, at, c);
    // A screw's outline grown by a clearance is a clearance hole's: no thread stands in it.
    if (c > 0) placed.thread_diameter = 0, placed.thread_pitch = 0;
    for (solid::Step& step : placed.steps) step.diameter += 2 * c;
    if (!placed.steps.empty()) {
      placed.steps.front().length += c;
      placed.steps.back().length += c;
    }
    return placed;
  }
  solid::Extrusion x = std::get<solid::Extrusion>(kind);
  if (x.profile == solid::Profile::Polygon && !x.points.empty()) {
    // A polygon's outline is taken as the rectangle round it, at the bottom and at the top:
    // grown on every side and lengthened over a travel as a rectangle is, it holds the polygon.
    const std::vector<std::pair<double, double>> all = solid::TurnedPoints(x.points, x.turns);
    double lo[2] = {all[0].first, all[0].second}, hi[2] = {lo[0], lo[1]};
    for (const double scale : {1.0, x.top_scale})
      for (const auto& p : all) {
        lo[0] = std::min(lo[0], scale * p.first), hi[0] = std::max(hi[0], scale * p.first);
        lo[1] = std::min(lo[1], scale * p.second), hi[1] = std::max(hi[1], scale * p.second);
      }
    x.turns = 1;
    x.top_scale = 1;
    x.frame.origin = x.frame.PointToParent({(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, 0});
    x.profile = solid::Profile::Rectangle;
    x.width = hi[0] - lo[0];
    x.length = hi[1] - lo[1];
    x.corner_radii = {0, 0, 0, 0};
    x.points.clear();
  }
  x.frame = solid::Compose(at, x.frame);
  x.frame.origin = solid::Subtract(x.frame.origin, solid::Scale(x.frame.z, c));
  x.width += 2 * c;
  x.length += 2 * c;
  x.diameter += 2 * c;
  x.height += 2 * c;
  for (double& r : x.corner_radii)
    if (r > 0) r += c;
  return x;
}

// A placed base solid together with the space it passes through on its way `travel` further
// (a slider's body over its stroke): a rectangle's extrusion lengthened along the axis of its
// own the travel runs along, a cylinder along its axis. A body that travels across its axes
// (or a round extrusion, a stepped cylinder) is taken where it starts and where it ends.
std::vector<solid::FeatureKind> Travelled(const solid::FeatureKind& kind, const solid::Vec3& travel) {
  const double distance = std::sqrt(solid::Dot(travel, travel));
  if (distance < 1e-9) return {kind};
  // A screw that travels with its part (a wear plate's under a slider) runs in a groove, not in
  // its thread.
  solid::FeatureKind placed = kind;
  if (auto* st = std::get_if<solid::SteppedCylinder>(&placed)) st->thread_diameter = 0, st->thread_pitch = 0;
  const solid::Vec3 way = solid::Scale(travel, 1 / distance);
  auto along = [&way](const solid::Vec3& axis) { return solid::Dot(way, solid::Unit(axis)); };
  constexpr double kParallel = 1 - 1e-9;
  if (const auto* x = std::get_if<solid::Extrusion>(&placed); x && x->profile == solid::Profile::Rectangle) {
    solid::Extrusion longer = *x;
    if (std::fabs(along(x->frame.x)) > kParallel || std::fabs(along(x->frame.y)) > kParallel) {
      (std::fabs(along(x->frame.x)) > kParallel ? longer.width : longer.length) += distance;
      longer.frame.origin = solid::Add(x->frame.origin, solid::Scale(travel, 0.5));
      return {longer};
    }
    if (std::fabs(along(x->frame.z)) > kParallel) {
      longer.height += distance;
      if (along(x->frame.z) < 0) longer.frame.origin = solid::Add(x->frame.origin, travel);
      return {longer};
    }
  }
  if (const auto* c = std::get_if<solid::Cylinder>(&placed); c && std::fabs(along(c->axis)) > kParallel) {
    solid::Cylinder longer = *c;
    longer.length += distance;
    if (along(c->axis) < 0) longer.base = solid::Add(c->base, travel);
    return {longer};
  }
  solid::FeatureKind moved = placed;
  if (auto* x = std::get_if<solid::Extrusion>(&moved)) x->frame.origin = solid::Add(x->frame.origin, travel);
  else if (auto* c = std::get_if<solid::Cylinder>(&moved)) c->base = solid::Add(c->base, travel);
  else if (auto* st = std::get_if<solid::SteppedCylinder>(&moved)) st->base = solid::Add(st->base, travel);
  return {placed, moved};
}

// The base solids of a component (a part, or every part of an assembly), placed by `at` in the
// frame wanted, grown by `clearance` and taken over their `travel`, added to `list` up to its
// most.
void AddBodiesOf(const Feature& f, const solid::Frame& outer, double clearance, const solid::Vec3& travel,
                 json* list) {
  if (!f.component || !f.component->model || f.status != FeatureStatus::Active) return;
  Model* model = f.component->model;
  const solid::Frame at = solid::Compose(outer, FrameOf(f.component->placement));
  if (model->type() == ModelType::Assembly) {
    for (const auto& member : model->features()) AddBodiesOf(*member, at, clearance, travel, list);
    return;
  }
  if (model->type() != ModelType::Part) return;
  // A part that asks for a space round itself (its holes' clearances) takes that space.
  std::vector<solid::FeatureKind> space;
  if (SpaceOfPart(model, &space)) {
    for (const solid::FeatureKind& body : space)
      for (const solid::FeatureKind& kind : Travelled(PlacedBody(body, at, clearance), travel))
        if (list->size() < kMostBodies) list->push_back(BodyJson(kind));
    return;
  }
  const std::shared_ptr<const PlanMemo> memo = MemoOf(model);
  for (const solid::Feature& body : memo->search.plan.features) {
    if (!std::holds_alternative<solid::Block>(body.kind) && !std::holds_alternative<solid::Cylinder>(body.kind) &&
        !std::holds_alternative<solid::SteppedCylinder>(body.kind) &&
        !std::holds_alternative<solid::Extrusion>(body.kind))
      continue;
    for (const solid::FeatureKind& kind : Travelled(PlacedBody(body.kind, at, clearance), travel))
      if (list->size() < kMostBodies) list->push_back(BodyJson(kind));
  }
}

// How far, and which way in the assembly's frame, a quilt's travelling components go: along
// its direction by the assembly's dimension; none when it names none or the dimension is not
// there.
solid::Vec3 TravelOf(Model* assembly, const GeomItem& quilt) {
  if (quilt.travel.empty() || quilt.travel_dimension.empty()) return {0, 0, 0};
  const Dimension* d = assembly->FindDimensionBySymbol(quilt.travel_dimension);
  if (!d) return {0, 0, 0};
  solid::Vec3 way{quilt.travel_along[0], quilt.travel_along[1], quilt.travel_along[2]};
  if (solid::Dot(way, way) < 1e-18) return {0, 0, 0};
  return solid::Scale(solid::Unit(way), std::max(0.0, d->Signed()));
}
}  // namespace

bool BodiesOfComponents(Model* assembly, const std::vector<int>& ids, double clearance, std::string* bodies,
                        const GeomItem* quilt) {
  if (!assembly || assembly->type() != ModelType::Assembly || clearance < 0) return false;
  const solid::Vec3 travel = quilt ? TravelOf(assembly, *quilt) : solid::Vec3{0, 0, 0};
  json list = json::array();
  for (const auto& f : assembly->features()) {
    if (!ids.empty() && std::find(ids.begin(), ids.end(), f->id) == ids.end()) continue;
    bool travels = quilt && std::find(quilt->travel.begin(), quilt->travel.end(), f->id) != quilt->travel.end();
    if (quilt && !travels && f->group_id != 0 && !quilt->travel_groups.empty())
      if (const UdfGroup* group = assembly->FindGroup(f->group_id))
        travels = std::find(quilt->travel_groups.begin(), quilt->travel_groups.end(), group->name) !=
                  quilt->travel_groups.end();
    if (quilt && !travels && !quilt->travel_descriptions.empty() && f->component && f->component->model)
      if (const Parameter* description = f->component->model->FindParameter("DESCRIPTION"))
        travels = std::find(quilt->travel_descriptions.begin(), quilt->travel_descriptions.end(),
                            description->value.text) != quilt->travel_descriptions.end();
    const bool tight = quilt && std::find(quilt->tight.begin(), quilt->tight.end(), f->id) != quilt->tight.end();
    AddBodiesOf(*f, solid::Frame(), tight ? 0.0 : clearance, travels ? travel : solid::Vec3{0, 0, 0}, &list);
  }
  if (list.empty()) return false;
  *bodies = list.dump();
  return true;
}

bool BodiesOfDescribedComponents(Model* assembly, const std::vector<std::string>& descriptions, std::string* bodies) {
  if (!assembly || assembly->type() != ModelType::Assembly) return false;
  json list = json::array();
  for (const auto& f : assembly->features()) {
    if (f->status != FeatureStatus::Active || !f->component || !f->component->model) continue;
    const Parameter* description = f->component->model->FindParameter("DESCRIPTION");
    if (!description || std::find(descriptions.begin(), descriptions.end(), description->value.text) == descriptions.end())
      continue;
    AddBodiesOf(*f, solid::Frame(), 0.0, solid::Vec3{0, 0, 0}, &list);
  }
  if (list.empty()) return false;
  *bodies = list.dump();
  return true;
}

bool QuiltBodies(Model* owner, const GeomItem& quilt, std::string* bodies) {
  if (quilt.type != ItemType::Quilt) return false;
  if (!quilt.outline.empty() || quilt.outline_all)
    return BodiesOfComponents(owner, quilt.outline_all ? std::vector<int>() : quilt.outline, quilt.clearance, bodies,
                              &quilt);
  if (quilt.extent.valid) return false;
  std::vector<solid::FeatureKind> space;
  if (SpaceOfQuilt(owner, quilt, &space)) {
    *bodies = BodiesText(space);
    return true;
  }
  return BodiesOfPart(owner, bodies);
}

namespace {

// The least distance between two segments (from a0 to a1, from b0 to b1).
double SegmentsApart(const solid::Vec3& a0, const solid::Vec3& a1, const solid::Vec3& b0, const solid::Vec3& b1) {
  const solid::Vec3 u = solid::Subtract(a1, a0), v = solid::Subtract(b1, b0), w = solid::Subtract(a0, b0);
  const double a = solid::Dot(u, u), b = solid::Dot(u, v), c = solid::Dot(v, v), d = solid::Dot(u, w),
               e = solid::Dot(v, w);
  const auto clamp = [](double t) { return std::min(1.0, std::max(0.0, t)); };
  // The nearest points, each clamped to its segment and the other worked out again from it;
  // a segment of no length is its point.
  const double denominator = a * c - b * b;
  double s = a > 0 && denominator > 1e-12 * a * c ? clamp((b * e - c * d) / denominator) : 0;
  double t = c > 0 ? clamp((b * s + e) / c) : 0;
  s = a > 0 ? clamp((b * t - d) / a) : 0;
  const solid::Vec3 p = solid::Add(a0, solid::Scale(u, s)), q = solid::Add(b0, solid::Scale(v, t));
  return solid::Length(solid::Subtract(p, q));
}

}  // namespace

double RoundToolsApartAtLeast(const std::vector<solid::RoundTool>& a, const std::vector<solid::RoundTool>& b) {
  const auto axis = [](const solid::RoundTool& t, solid::Vec3* from, solid::Vec3* to, double* radius) {
    const solid::Vec3 d = solid::Unit(t.direction);
    double start = 0, end = 0;
    *radius = 0;
    for (size_t k = 0; k < t.spans.size(); ++k) {
      start = k ? std::min(start, t.spans[k].start) : t.spans[k].start;
      end = k ? std::max(end, t.spans[k].end) : t.spans[k].end;
      *radius = std::max(*radius, t.spans[k].radius);
    }
    *from = solid::Add(t.point, solid::Scale(d, start));
    *to = solid::Add(t.point, solid::Scale(d, end));
  };
  double least = std::numeric_limits<double>::infinity();
  for (const solid::RoundTool& x : a)
    for (const solid::RoundTool& y : b) {
      solid::Vec3 x0, x1, y0, y1;
      double rx = 0, ry = 0;
      axis(x, &x0, &x1, &rx);
      axis(y, &y0, &y1, &ry);
      least = std::min(least, SegmentsApart(x0, x1, y0, y1) - rx - ry);
    }
  return least;
}

namespace {

// The distance between two cuts' round tools (each a list of tools, one per shape), told from
// their spans where that is exact: two solids turned about parallel axes come nearest in the
// plane through both axes, so that two cylinders on parallel axes stand apart by the gap of
// their discs across the axes and the gap of their lengths along them. A tapered span (a drill
// point, a countersink, known by its widest radius) and a pair of tools on axes that are not
// parallel are bounded from below (the cylinder of that radius, the segments of their axes):
// false when such a bound comes under the cylinders' nearest, and the modeller measures.
bool RoundToolsApart(const std::vector<solid::RoundTool>& a, const std::vector<solid::RoundTool>& b,
                     double* distance) {
  double exact = std::numeric_limits<double>::infinity(), bound = exact;
  for (const solid::RoundTool& x : a)
    for (const solid::RoundTool& y : b) {
      const solid::Vec3 dx = solid::Unit(x.direction), dy = solid::Unit(y.direction);
      if (solid::Length(solid::Cross(dx, dy)) > 1e-12) {
        bound = std::min(bound, RoundToolsApartAtLeast({x}, {y}));
        continue;
      }
      const double turn = solid::Dot(dx, dy) > 0 ? 1 : -1;
      const solid::Vec3 w = solid::Subtract(y.point, x.point);
      const double along = solid::Dot(w, dx);  // y's point along x's axis
      const double across = solid::Length(solid::Subtract(w, solid::Scale(dx, along)));
      for (const solid::RoundSpan& s : x.spans)
        for (const solid::RoundSpan& t : y.spans) {
          const double t0 = along + turn * t.start, t1 = along + turn * t.end;
          const double axial = std::max({std::min(t0, t1) - std::max(s.start, s.end), 0.0,
                                         std::min(s.start, s.end) - std::max(t0, t1)});
          const double d = std::hypot(std::max(0.0, across - s.radius - t.radius), axial);
          double& nearest = s.taper || t.taper ? bound : exact;
          nearest = std::min(nearest, d);
        }
    }
  if (!(exact <= bound)) return false;
  *distance = exact;
  return true;
}

// Of the distances found to each other feature, the least, in the order first found.
void NearestOfEach(std::vector<std::pair<int, double>>* found) {
  std::vector<std::pair<int, double>> nearest;
  for (const auto& [id, distance] : *found) {
    const auto known = std::find_if(nearest.begin(), nearest.end(), [id = id](const auto& n) { return n.first == id; });
    if (known == nearest.end()) nearest.emplace_back(id, distance);
    else known->second = std::min(known->second, distance);
  }
  *found = std::move(nearest);
}

bool MeasureCutClearances(Model* part, const SearchPlan& search, int feature_id, double reach,
                          std::vector<std::pair<int, double>>* found) {
  const Plan& plan = search.plan;
  // A feature that makes no cut of the solid removed nothing: known from the plan, without
  // building the solid (a mold check asks this of every feature of every pin).
  bool cuts = false;
  for (size_t i = 0; i < plan.features.size() && !cuts; ++i)
    cuts = plan.owners[i] && plan.owners[i]->id == feature_id && IsCutFeature(plan.features[i]);
  if (!cuts) return false;
  const Feature* cut = part->FindFeature(feature_id);
  solid::Box near;
  solid::Placed mine;
  // Each other cut whose removed material comes within reach, measured from `mine`.
  const auto measure = [&](int id, const solid::Shape& shape) {
    if (!solid::BoxesMeet(near, solid::BoundingBox(shape))) return;
    const solid::Distance d = solid::DistanceBetween(mine, solid::Placed{shape, solid::Frame()});
    if (d.failure.empty() && d.distance < reach) found->emplace_back(id, d.distance);
  };
  const auto others = [&](int id) {
    const Feature* other = part->FindFeature(id);
    return id != feature_id && other && (cut->group_id == 0 || other->group_id != cut->group_id);
  };
  const auto reaching = [&](const solid::Shape& shape) {
    mine.shape = shape;
    near = solid::BoundingBox(shape);
    for (size_t i = 0; i < 3; ++i) {
      near.min[i] -= reach;
      near.max[i] += reach;
    }
  };
  if (!Current(part, plan) && CleanCuts(part, search) &&
      std::none_of(plan.features.begin(), plan.features.begin() + static_cast<long>(search.tail), IsCutFeature)) {
    // A block all of whose cuts come last and are judged clean: each of them applied and
    // removed its tools whole, made for the block's box as the build makes them, so what each
    // removed is known from its tools, without the Boolean of the whole part. Each of the
    // feature's cuts is measured from (a quilt cut and its screws' tapped holes).
    std::vector<size_t> mine_at;
    for (size_t i = search.tail; i < plan.features.size(); ++i)
      if (plan.owners[i] && plan.owners[i]->id == feature_id) mine_at.push_back(i);
    if (!cut || mine_at.empty()) return false;
    for (const size_t at : mine_at) {
      reaching(solid::RemovedByTool(ToolOf(part, search, at)));
      // Only the cuts whose tools' boxes come near are made into shapes and measured: those boxes
      // and the shapes' tight ones may differ in their last digits, which a millimetre more covers.
      solid::Box wide = near;
      for (size_t k = 0; k < 3; ++k) {
        wide.min[k] -= 1;
        wide.max[k] += 1;
      }
      // Round tools whose axes keep them at least `reach` apart (a hole drilled in from the
      // plate's side past the holes drilled down beside it) are not measured: their distance
      // would not be within reach. The margin covers the modeller's last digits and those of
      // nearly parallel axes.
      constexpr double kMargin = 1e-3;
      const std::vector<solid::RoundTool>& mine_round = RoundToolsOf(part, search, at);
      for (size_t i = search.tail; i < plan.features.size(); ++i) {
        const int id = plan.owners[i] ? plan.owners[i]->id : 0;
        if (!plan.owners[i] || !others(id) || !solid::BoxesMeet(wide, ToolsBox(part, search, i))) continue;
        const std::vector<solid::RoundTool>& round = RoundToolsOf(part, search, i);
        if (!mine_round.empty() && !round.empty() && RoundToolsApartAtLeast(mine_round, round) >= reach + kMargin)
          continue;
        // Round tools whose nearest spans are cylinders on parallel axes (an eyebolt's hole
        // beside the holes drilled down with it) are measured on their spans, as the modeller
        // would measure the removed cylinders.
        double apart = 0;
        if (!mine_round.empty() && !round.empty() && RoundToolsApart(mine_round, round, &apart)) {
          if (apart < reach) found->emplace_back(id, apart);
          continue;
        }
        measure(id, solid::RemovedByTool(ToolOf(part, search, i)));
      }
    }
    NearestOfEach(found);
    return true;
  }
  const PartSolid& built = SolidOfPart(part);
  bool any = false;
  for (const auto& [mine_id, removed] : built.removed) {
    if (mine_id != feature_id || !cut) continue;
    any = true;
    reaching(removed);
    for (const auto& [id, shape] : built.removed)
      if (others(id)) measure(id, shape);
  }
  NearestOfEach(found);
  return any;
}

}  // namespace

bool CutClearances(Model* part, int feature_id, double reach, std::vector<std::pair<int, double>>* found) {
  found->clear();
  if (!part || part->type() != ModelType::Part) return false;
  std::shared_ptr<const PlanMemo> holder;
  const SearchPlan& search = SearchPlanFor(part, &holder);
  // Asked again of an unchanged part (a repeated mold check), the kept answer: the distances
  // between cuts are the modeller's dearest measures.
  SolidCache& cache = CacheOf(part);
  if (cache.clearances_revision != part->revision()) cache.clearances.clear();
  const auto known = cache.clearances.find({feature_id, reach});
  if (known != cache.clearances.end()) {
    *found = known->second.second;
    return known->second.first;
  }
  const bool removed = MeasureCutClearances(part, search, feature_id, reach, found);
  // Measuring builds what it reads, which may set its features' statuses: kept for the
  // revision after it.
  SolidCache& kept = CacheOf(part);
  if (kept.clearances_revision != part->revision()) {
    kept.clearances.clear();
    kept.clearances_revision = part->revision();
  }
  kept.clearances[{feature_id, reach}] = {removed, *found};
  return removed;
}

std::vector<int> CutFeaturesOf(Model* part) {
  std::vector<int> ids;
  if (!part || part->type() != ModelType::Part) return ids;
  std::shared_ptr<const PlanMemo> holder;
  const Plan& plan = SearchPlanFor(part, &holder).plan;
  for (size_t i = 0; i < plan.features.size(); ++i)
    if (plan.owners[i] && IsCutFeature(plan.features[i]) &&
        std::find(ids.begin(), ids.end(), plan.owners[i]->id) == ids.end())
      ids.push_back(plan.owners[i]->id);
  return ids;
}

bool PlacedSolidOf(const ModelPath& path, solid::Placed* placed) {
  Model* end = nullptr;
  Transform placement;
  if (!FollowPath(path, &end, &placement) || !end || end->type() != ModelType::Part) return false;
  const PartSolid& s = SolidOfPart(end);
  if (s.shape.IsNull()) return false;
  placed->shape = s.shape;
  placed->frame = FrameOf(placement);
  return true;
}

}  // namespace host
