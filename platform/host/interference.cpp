#include "host/interference.h"

#include "host/geometry.h"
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
  found->push_back({a, b, common, Volume(common)});
  return kOk;
}

}  // namespace host
