/*
 * Turns a located quilt into a cut or protrusion at the end of a part's features. Each check comes
 * before AddFeature, so a refusal leaves the part untouched and only adds a journal note. The new
 * feature is filled in inside AddFeature's callback: its parent, its solid description, then the
 * reference back to the quilt.
 */
#include "host/quilt_feature.h"

#include "designer/designer.h"
#include "host/solids.h"
#include "host/status.h"

namespace host {

namespace {

// Hands the status back, so that a check can journal and return in one statement.
int Refuse(int status, const std::string& why) {
  TheJournal().Add(JournalKind::Note, "feature from a quilt refused (" + std::to_string(status) + "): " + why);
  return status;
}

// Ids 12 and 5 give "12/5"; a path without ids gives "-", the top model itself.
std::string PathIds(const ModelPath& path) {
  std::string text;
  for (size_t i = 0; i < path.ids.size(); ++i) text += (i ? "/" : "") + std::to_string(path.ids[i]);
  return text.empty() ? "-" : text;
}

}  // namespace

int CreateQuiltFeature(const QuiltFeatureRequest& request, Feature** created) {
  if (request.feature_type != feature_type::kCut && request.feature_type != feature_type::kProtrusion)
    return Refuse(kBadInputs, "a quilt makes a cut or a protrusion, not a " +
                                  std::string(FeatureTypeName(request.feature_type)));
  Model* part = nullptr;
  if (!FollowPath(request.part, &part) || part->type != ModelType::Part)
    return Refuse(kBadContext, "the path does not lead to a part");
  GeomItem* item = nullptr;
  if (FindLocatedItem(request.quilt, &item) != kOk) return Refuse(kInvalidItem, "the quilt is gone");
  if (item->type != ItemType::Quilt)
    return Refuse(kInvalidType, std::string("the reference is a ") + ItemTypeName(item->type) + ", not a quilt");
  Feature* quilt_feature = nullptr;
  request.quilt.owner->FindItem(item->id, &quilt_feature);
  if (!quilt_feature || quilt_feature->status != FeatureStatus::Active)
    return Refuse(kInvalidItem, "the quilt's feature is not active");
  // A quilt of another model can only be placed relative to the part when both paths start from
  // the same top, and the part must lie below that top, not be it.
  bool own = request.quilt.owner == part;
  if (!own && (!request.quilt.has_path || request.quilt.path.top != request.part.top || request.part.ids.empty()))
    return Refuse(kBadContext, "the quilt of " + request.quilt.owner->DisplayName() +
                                   " was not selected in the assembly that holds " + part->DisplayName());

  Feature* f = part->AddFeature(request.feature_type, request.name, [&](Feature* made) {
    // Parents are ids within the part, so a quilt of another model is tied by the reference alone.
    if (own) made->parents.push_back(quilt_feature->id);
    std::string bodies;
    const bool solids = made->type == feature_type::kCut && !own && QuiltBodies(request.quilt.owner, *item, &bodies);
    // A protrusion gets no solid description here, nor does a cut whose quilt has neither bodies
    // nor a valid extent.
    if (made->type == feature_type::kCut && (item->extent.valid || solids)) {
      // The cut removes the space the quilt closes off (the solids it names, else its box),
      // where it stands now in the part's frame.
      Transform quilt_at, part_at;
      if (!own) {
        FollowPath(request.quilt.path, nullptr, &quilt_at);
        FollowPath(request.part, nullptr, &part_at);
      }
      // From the quilt's frame up to the top's, then down into the part's: unrotated, a quilt
      // placed at x = 100 and a part at x = 40 put the cut at x = 60. For the part's own quilt
      // neither path is followed.
      const Transform at = quilt_at.Then(Inverse(part_at));
      made->solid = solids ? QuiltCutDescription(bodies, at) : QuiltCutDescription(item->extent, at);
    }
    FeatureReference ref;
    ref.role = "quilt";
    ref.model = request.quilt.owner->DisplayName();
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
  // A caller that does not need the feature may pass null.
  if (created) *created = f;
  return kOk;
}

}  // namespace host
