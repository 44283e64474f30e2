#include "host/interference.h"

#include "host/geometry.h"
#include "host/solids.h"
#include "host/status.h"

namespace host {

int ComputeInterference(const Occurrence& first, const Occurrence& second, std::vector<Interference>* found) {
  if (!found) return kBadInputs;
  found->clear();
  Model* a = nullptr;
  Model* b = nullptr;
  Transform place_a, place_b;
  if (!FollowPath(first.path, &a, &place_a) || !FollowPath(second.path, &b, &place_b)) return kBadInputs;
  for (Model* m : {a, b})
    if (m->type != ModelType::Part && m->type != ModelType::Assembly) return kBadInputs;
  if (first.path.top != second.path.top) return kBadContext;
  auto box_of = [](const Occurrence& o, const Transform& placement, Box* box) {
    if (o.extent) {
      *box = BoxSeenFrom(*o.extent, placement);
      return box->valid;
    }
    return OccurrenceBox(o.path, box);
  };
  Box box_a, box_b;
  if (!box_of(first, place_a, &box_a) || !box_of(second, place_b, &box_b)) return kOk;
  Box common = Overlap(box_a, box_b);
  if (!common.valid) return kOk;
  // Where the boxes meet, the solids tell: a pin in a hole of its size shares no volume with
  // the plate. A quilt's space stands as the box it closes off.
  solid::Placed solid_a, solid_b;
  auto placed = [](const Occurrence& o, const Transform& placement, solid::Placed* out) {
    if (o.extent) {
      solid::Box b;
      b.min = o.extent->min;
      b.max = o.extent->max;
      b.empty = false;
      out->shape = solid::MakeBox(b);
      out->frame = FrameOf(placement);
      return !out->shape.IsNull();
    }
    return PlacedSolidOf(o.path, out);
  };
  if (placed(first, place_a, &solid_a) && placed(second, place_b, &solid_b)) {
    const solid::Overlap overlap = solid::CommonVolume(solid_a, solid_b);
    if (overlap.failure.empty()) {
      if (overlap.volume <= solid::kClashVolume) return kOk;
      Box where;
      where.valid = !overlap.where.empty;
      where.min = overlap.where.min;
      where.max = overlap.where.max;
      found->push_back({a, b, where.valid ? where : common, overlap.volume});
      return kOk;
    }
  }
  found->push_back({a, b, common, Volume(common)});
  return kOk;
}

}  // namespace host
