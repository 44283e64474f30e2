// A part's solid as the modeller built it (SolidOfPart, host/solids/solids.h), as its build keeps
// it with the part (host/solids/solid_plans.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "solid/shape.h"

namespace host {

struct PartSolid {
  solid::Shape shape;                 // null when the part has no solid
  std::vector<std::string> failures;  // "feature 20 (GP_HOLES): why", in order
  // What each applied cut removed, by the cut feature's id, in order.
  std::vector<std::pair<int, solid::Shape>> removed;
};

}  // namespace host
