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

// The room each tapped position of a part leaves its screw, in the part's frame: the thread
// as a cylinder of its nominal diameter from where the hole enters along its direction, its
// thread's depth (a through hole's as far as the part reaches). The solid is cut at the drill;
// the thread between the drill and the nominal diameter is no material a screw of its size
// can clash with. Read from the part's features as they stand, without building its solid.
struct ThreadRoom {
  std::string designation;  // "M12", "G1/4"
  Vec3 at{0, 0, 0};
  Vec3 direction{0, 0, -1};
  double diameter = 0;
  double depth = 0;
};
std::vector<ThreadRoom> ThreadRoomsOfPart(Model* part);
// Whether a box (of the frame the part is placed in by `at`: what two solids share) lies
// wholly in the room one of the part's threads leaves its screw, as the box of the thread's
// cylinder stands there (within 0.05 mm): a screw of the thread's size in its tapped hole,
// which the hole's solid, cut at the drill, overlaps over the thread's depth. A screw too
// large, or reaching past the thread into the drill's depth, overlaps beyond it.
bool InAThreadRoom(Model* part, const Transform& at, const Box& shared);

}  // namespace host
