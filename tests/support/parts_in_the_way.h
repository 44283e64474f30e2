// The places where an ejector pin's head may stand among a built mold's standard parts, as the
// benchmarks that place pins on a grid ask it. Header only: the benchmark programs include it
// with the host linked.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "host/geometry.h"
#include "host/model.h"

namespace testing_support {

// The boxes of the parts under the parting plane less than 60 across (pins, bushes, screws,
// pillars: not the plates or the insert), in the top assembly's frame.
inline std::vector<host::Box> PartsInTheWay(host::Model* top) {
  std::vector<host::Box> found;
  std::function<void(host::Model*, const std::vector<int>&)> walk = [&](host::Model* m, const std::vector<int>& ids) {
    for (const auto& f : m->features()) {
      if (!f->component || !f->component->model) continue;
      std::vector<int> path = ids;
      path.push_back(f->id);
      host::Box box;
      if (f->component->model->type() == host::ModelType::Part && host::OccurrenceBox({top, path}, &box) &&
          box.max[0] - box.min[0] < 60 && box.max[1] - box.min[1] < 60 && box.min[2] < 0 && box.max[2] > box.min[2])
        found.push_back(box);
      walk(f->component->model, path);
    }
  };
  walk(top, {});
  return found;
}

// Whether the point (x, y) of the plan keeps `room` to every box.
inline bool ClearOf(const std::vector<host::Box>& parts, double x, double y, double room) {
  return std::all_of(parts.begin(), parts.end(), [&](const host::Box& b) {
    return std::hypot(std::max({b.min[0] - x, 0.0, x - b.max[0]}), std::max({b.min[1] - y, 0.0, y - b.max[1]})) >= room;
  });
}

}  // namespace testing_support
