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

// The round tools of the part's other cuts that its solid was cut by (solid::RoundBodiesOfCut:
// a quilt cut's cylinders and stepped cylinders, also those beside its blocks, and its drilled
// profiles), in the part's frame: what the commands of other parts cut into it (an ejector's
// clearance, a waterline's channel, a slider's seat with its screws' holes, an angular pin's
// hole, the sprue), each with the cut's feature. A cut whose tools are not round (a pocket, a
// slot, a given solid) gives none.
struct PartRoundCut {
  int feature_id = 0;
  std::string name;
  solid::RoundTool tool;
};
std::vector<PartRoundCut> RoundCutsOfPart(Model* part, const solid::Box& solid_box);

}  // namespace host
