// The places where an ejector pin's head may stand among a built mold's standard parts, as the
// benchmarks that place pins on a grid ask it. Header only: the benchmark programs include it
// with the host linked.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/model/geometry.h"
#include "host/model/model.h"
#include "host/solids/solid_search.h"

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

// The session steps that place `pins` round ejector pins of 4 (HASCO's, one part a point) in the
// core of the project B1 built on LKM's 450 x 600 base (the top assembly `top`): datum points on
// the core's parting plane, then Ejector Pin Define at them. The pins stand in columns 9.5 mm
// apart across and rows 8.5 mm apart along from the mold's middle out (so that a smaller mold's
// pins are a larger one's), each 5 mm clear of the standard parts below the parting plane, within
// 123.5 mm across and 170 along (the insert's pocket). Empty when the base has no room for them.
inline std::string EjectorPinSteps(host::Model* top, int pins) {
  constexpr double kColumns = 9.5, kRows = 8.5, kHeadRoom = 5.0, kAcross = 123.5, kAlong = 170.0;
  if (pins <= 0 || !top) return "";
  const std::vector<host::Box> parts = PartsInTheWay(top);
  std::vector<std::pair<double, double>> at;
  for (double y = -kAlong; y <= kAlong + 1e-9; y += kRows)
    for (double x = -kAcross; x <= kAcross + 1e-9; x += kColumns)
      if (ClearOf(parts, x, y, kHeadRoom)) at.push_back({x, y});
  std::stable_sort(at.begin(), at.end(), [&](const auto& a, const auto& b) {
    return std::max(std::fabs(a.first) / kAcross, std::fabs(a.second) / kAlong) <
           std::max(std::fabs(b.first) / kAcross, std::fabs(b.second) / kAlong);
  });
  if (static_cast<int>(at.size()) < pins) return "";
  std::string steps;
  char line[128];
  for (int i = 0; i < pins; ++i) {
    std::snprintf(line, sizeof line, "datum-point b1_core EJ%d %g %g 0 on TOP\n", i + 1, at[static_cast<size_t>(i)].first,
                  at[static_cast<size_t>(i)].second);
    steps += line;
  }
  steps += "run NewEjPin\n";
  for (int i = 0; i < pins; ++i) steps += "pick point EJ" + std::to_string(i + 1) + "\n";
  steps += "pick done\nselect 2456 HASCO\ncheck 2460\nselect 2458 4\ncheck 3126 off\nclick 1\nclick 2\n";
  return steps;
}

}  // namespace testing_support
