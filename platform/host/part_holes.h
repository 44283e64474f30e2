// The holes a part's features cut, as its solid takes them now: what a drawing of the part
// calls out (its hole table) and where a section through them stands.
#pragma once

#include <string>
#include <vector>

#include "host/model.h"
#include "solid/part.h"

namespace host {

// A hole feature of a part that its solid was cut by: its id and name, and the hole with
// every value worked out (its positions in the part's frame, its diameter, depth, thread,
// counterbore or countersink). A feature its `when` leaves out, that failed to cut or that is
// no hole is not among them.
struct PartHole {
  int feature_id = 0;
  std::string name;
  solid::Hole hole;
};
std::vector<PartHole> HolesOfPart(Model* part);

}  // namespace host
