#include "host/regeneration/quilt_feature.h"

#include <algorithm>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "host/model/geometry.h"
#include "host/solids/interference.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "host/model/status.h"

namespace host {

namespace {

int Refuse(int status, const std::string& why) {
  TheJournal().Add(JournalKind::Note, "feature from a quilt refused (" + std::to_string(status) + "): " + why);
  return status;
}

std::string PathIds(const ModelPath& path) {
  std::string text;
  for (size_t i = 0; i < path.ids.size(); ++i) text += (i ? "/" : "") + std::to_string(path.ids[i]);
  return text.empty() ? "-" : text;
}

// The space a quilt of another model closes off, as a cut of the part that stands at `part_at`
// (both placements in the frame of the top they were selected in): the solids the quilt names,
// else its box.
bool QuiltCutOfPart(Model* quilt_owner, const GeomItem& quilt, const Transform& quilt_at, const Transform& part_at,
                    std::string* description) {
  std::string bodies;
  const bool solids = QuiltBodies(quilt_owner, quilt, &bodies);
  if (!quilt.extent.valid && !solids) return false;
  const Transform at = quilt_at.Then(Inverse(part_at));
  *description = solids ? QuiltCutDescription(bodies, at) : QuiltCutDescription(quilt.extent, at);
  return true;
}

}  // namespace

int CreateQuiltFeature(const QuiltFeatureRequest& request, const Feature** created) {
  if (request.feature_type != feature_type::kCut && request.feature_type != feature_type::kProtrusion)
    return Refuse(kBadInputs, "a quilt makes a cut or a protrusion, not a " +
                                  std::string(FeatureTypeName(request.feature_type)));
  Model* part = nullptr;
  if (!FollowPath(request.part, &part) || part->type() != ModelType::Part)
    return Refuse(kBadContext, "the path does not lead to a part");
  const GeomItem* item = nullptr;
  if (FindLocatedItem(request.quilt, &item) != kOk) return Refuse(kInvalidItem, "the quilt is gone");
  if (item->type != ItemType::Quilt)
    return Refuse(kInvalidType, std::string("the reference is a ") + ItemTypeName(item->type) + ", not a quilt");
  const Feature* quilt_feature = nullptr;
  request.quilt.owner->FindItem(item->id, &quilt_feature);
  if (!quilt_feature || quilt_feature->status != FeatureStatus::Active)
    return Refuse(kInvalidItem, "the quilt's feature is not active");
  bool own = request.quilt.owner == part;
  if (!own && (!request.quilt.has_path || request.quilt.path.top != request.part.top || request.part.ids.empty()))
    return Refuse(kBadContext, "the quilt of " + request.quilt.owner->DisplayName() +
                                   " was not selected in the assembly that holds " + part->DisplayName());

  if (!part->IdsLeft()) return Refuse(kGeneralError, part->NoIdsLeft());
  const Feature* f = part->AddFeature(request.feature_type, request.name, [&](Feature* made) {
    if (own) made->parents.push_back(quilt_feature->id);
    if (made->type == feature_type::kCut) {
      // The cut removes the space the quilt closes off (the solids it names, else its box),
      // where it stands now in the part's frame.
      Transform quilt_at, part_at;
      if (!own) {
        FollowPath(request.quilt.path, nullptr, &quilt_at);
        FollowPath(request.part, nullptr, &part_at);
      }
      std::string description;
      if (own ? item->extent.valid : QuiltCutOfPart(request.quilt.owner, *item, quilt_at, part_at, &description))
        made->solid = own ? QuiltCutDescription(item->extent, Transform()) : description;
    }
    FeatureReference ref;
    ref.role = "quilt";
    ref.model = request.quilt.owner->DisplayName();
    ref.model_identity = request.quilt.owner->identity();
    ref.item_type = ItemType::Quilt;
    ref.item_id = item->id;
    ref.item_name = item->name;
    ref.has_path = request.quilt.has_path;
    if (ref.has_path) ref.path = RecordPath(request.quilt.path);
    made->references.push_back(std::move(ref));
  });
  std::string quilt_name = item->name.empty() ? "#" + std::to_string(item->id) : item->name;
  TheJournal().Add(JournalKind::Model, std::string(FeatureTypeName(f->type)) + " " + std::to_string(f->id) +
                                           " made in " + part->DisplayName() + " (" + PathIds(request.part) +
                                           ") from the quilt " + quilt_name + " of " +
                                           request.quilt.owner->DisplayName() +
                                           (request.quilt.has_path ? " (" + PathIds(request.quilt.path) + ")" : ""));
  if (created) *created = f;
  return kOk;
}

namespace {

// The quilt a feature was made from, where it stands now: kept by its id, or by its name in a
// model made again; false when its model is gone from the path or holds no such quilt.
bool QuiltOfReference(const FeatureReference& ref, ItemLocation* where, const GeomItem** quilt) {
  where->has_path = true;
  where->path = PathOfRecord(ref.path, nullptr);
  if (!where->path.top || !FollowPath(where->path, &where->owner) || !where->owner) return false;
  const GeomItem* item = where->owner->FindItem(ref.item_id);
  if (!item || item->type != ItemType::Quilt)
    item = ref.item_name.empty() ? nullptr : where->owner->FindItemByName(ref.item_name, ItemType::Quilt);
  if (!item) return false;
  where->item_id = item->id;
  *quilt = item;
  return true;
}

// The quilt reference of a feature made from a quilt of another model selected through a top,
// or null.
const FeatureReference* OutsideQuilt(const Feature& f) {
  if (f.type != feature_type::kCut || f.status != FeatureStatus::Active) return nullptr;
  for (const FeatureReference& ref : f.references)
    if (ref.role == "quilt" && ref.has_path && !ref.path.ids.empty()) return &ref;
  return nullptr;
}

// The one path from `top` down to `wanted`; false where it stands nowhere below the top or in
// more than one place (a cut of a part shown twice is not the host's to relate).
bool OnePathTo(Model* top, const Model* wanted, ModelPath* found) {
  int count = 0;
  std::vector<int> ids;
  const auto walk = [&](const auto& self, const Model* at, int depth) -> void {
    if (at == wanted) {
      if (++count == 1) *found = ModelPath{top, ids};
      return;
    }
    if (depth > 64 || count > 1) return;
    for (const auto& f : at->features()) {
      if (!f->component || !f->component->model || f->status != FeatureStatus::Active) continue;
      ids.push_back(f->id);
      self(self, f->component->model, depth + 1);
      ids.pop_back();
    }
  };
  walk(walk, top, 0);
  return count == 1;
}

// The parts at the ends of a path: the part itself, or every active part below the assembly.
void PartsAt(const ModelPath& path, std::vector<ModelPath>* parts) {
  Model* end = nullptr;
  if (!FollowPath(path, &end) || !end) return;
  if (end->type() == ModelType::Part) {
    parts->push_back(path);
    return;
  }
  for (const auto& f : end->features()) {
    if (!f->component || !f->component->model || f->status != FeatureStatus::Active) continue;
    ModelPath below = path;
    below.ids.push_back(f->id);
    if (below.ids.size() < 64) PartsAt(below, parts);
  }
}

bool SamePath(const ModelPath& a, const ModelPath& b) { return a.top == b.top && a.ids == b.ids; }

// Whether a quilt of the model at `tool` cuts the part: a feature of the part made from one,
// or a group of the part that cuts it with one.
bool CutByQuiltOf(Model* part, const ModelPath& tool) {
  for (const auto& f : part->features())
    if (const FeatureReference* ref = OutsideQuilt(*f); ref && SamePath(PathOfRecord(ref->path, nullptr), tool))
      return true;
  for (const UdfGroup& group : part->groups()) {
    if (group.cuts.empty()) continue;
    for (const UdfReference& r : group.references)
      if (r.item_type == ItemType::Quilt && r.has_path && SamePath(PathOfRecord(r.path, part), tool)) return true;
  }
  return false;
}

// Whether the model at `tool` (a part, or a part below that assembly) shares steel with the
// part at `part`, both paths from one top.
bool StandsIn(const ModelPath& tool, const ModelPath& part) {
  std::vector<ModelPath> members;
  PartsAt(tool, &members);
  for (const ModelPath& member : members) {
    std::vector<Interference> found;
    if (ComputeInterference(Occurrence(member), Occurrence(part), &found) == kOk && !found.empty()) return true;
  }
  return false;
}

// When the latest of the components a path passes through was placed in this session
// (Component::came): 0 for a path through components read from files alone.
unsigned long long LatestComing(const ModelPath& path, size_t from_level) {
  unsigned long long latest = 0;
  const Model* at = path.top;
  for (size_t level = 0; at && level < path.ids.size(); ++level) {
    const Feature* f = at->FindFeature(path.ids[level]);
    if (!f || !f->component) return latest;
    if (level >= from_level) latest = std::max(latest, f->component->came);
    at = f->component->model;
  }
  return latest;
}

}  // namespace

bool InTheWayOfQuiltsOf(const ModelPath& tool, const ModelPath& part) {
  Model* tool_model = nullptr;
  Model* part_model = nullptr;
  Transform tool_at, part_at;
  if (tool.top != part.top || !FollowPath(tool, &tool_model, &tool_at) || !FollowPath(part, &part_model, &part_at) ||
      !tool_model || !part_model || part_model->type() != ModelType::Part)
    return false;
  // The part's own component placed after every component the way to the quilt's model passes.
  return LatestComing(part, part.ids.size() - 1) > LatestComing(tool, 0) &&
         Overlap(BoxSeenFrom(SolidBox(*tool_model), tool_at), BoxSeenFrom(SolidBox(*part_model), part_at)).valid &&
         !CutByQuiltOf(part_model, tool) && StandsIn(tool, part);
}

void RegenerateQuiltCuts(Model* assembly) {
  if (!assembly || assembly->type() != ModelType::Assembly) return;
  // The parts of the assembly, and their cuts made from outside quilts, gathered first: a cut
  // made below adds features to a part beside.
  std::vector<std::pair<const Feature*, int>> cuts;  // the component, the cut's id in its part
  for (const auto& c : assembly->features()) {
    if (!c->component || !c->component->model || c->status != FeatureStatus::Active ||
        c->component->model->type() != ModelType::Part)
      continue;
    for (const auto& f : c->component->model->features())
      if (OutsideQuilt(*f)) cuts.emplace_back(c, f->id);
  }
  for (const auto& [component, cut_id] : cuts) {
    Model* part = component->component->model;
    const Feature* cut = part->FindFeature(cut_id);
    const FeatureReference* ref = cut ? OutsideQuilt(*cut) : nullptr;
    ItemLocation quilt;
    const GeomItem* item = nullptr;
    if (!ref || !QuiltOfReference(*ref, &quilt, &item)) continue;  // the quilt gone: the cut stays as last made
    ModelPath beside;
    if (!OnePathTo(quilt.path.top, assembly, &beside)) continue;
    ModelPath part_path = beside;
    part_path.ids.push_back(component->id);
    Transform quilt_at, part_at;
    if (!FollowPath(quilt.path, nullptr, &quilt_at) || !FollowPath(part_path, nullptr, &part_at)) continue;
    // The cut follows its quilt.
    std::string description;
    if (QuiltCutOfPart(quilt.owner, *item, quilt_at, part_at, &description) && !(cut->solid == description))
      part->EditFeatureFromHere(cut_id, [&description](Feature& f) { f.solid = std::move(description); });
    // The parts beside it in the way of the quilt's model.
    const std::string cut_name = cut->name;
    for (size_t k = 0; k < assembly->features().size(); ++k) {
      const Feature* other = assembly->features()[k];
      if (other == component || !other->component || !other->component->model ||
          other->status != FeatureStatus::Active || other->component->model->type() != ModelType::Part)
        continue;
      Model* beside_part = other->component->model;
      ModelPath other_path = beside;
      other_path.ids.push_back(other->id);
      if (!InTheWayOfQuiltsOf(quilt.path, other_path)) continue;
      QuiltFeatureRequest request;
      request.part = other_path;
      request.quilt = quilt;
      request.name = cut_name;
      if (CreateQuiltFeature(request, nullptr) == kOk)
        TheJournal().Add(JournalKind::Note, "the quilt " + (item->name.empty() ? "#" + std::to_string(item->id) : item->name) +
                                                " of " + quilt.owner->DisplayName() + " now cuts " +
                                                beside_part->DisplayName() + ", in its way");
    }
  }
}

}  // namespace host
