#include "host/interference.h"

#include "host/geometry.h"
#include "host/status.h"

namespace host {

int ComputeInterference(const ModelPath& first, const ModelPath& second, std::vector<Interference>* found) {
  if (!found) return kBadInputs;
  found->clear();
  Model* a = nullptr;
  Model* b = nullptr;
  if (!FollowPath(first, &a) || !FollowPath(second, &b)) return kBadInputs;
  for (Model* m : {a, b})
    if (m->type != ModelType::Part && m->type != ModelType::Assembly) return kBadInputs;
  if (first.top != second.top) return kBadContext;
  Box box_a, box_b;
  if (!OccurrenceBox(first, &box_a) || !OccurrenceBox(second, &box_b)) return kOk;
  Box common = Overlap(box_a, box_b);
  if (!common.valid) return kOk;
  found->push_back({a, b, common, Volume(common)});
  return kOk;
}

}  // namespace host
