// The holes a part's features cut, as its solid takes them now: what a drawing of the part
// calls out (its hole table) and where a section through them stands.
#pragma once

#include <string>
#include <vector>

#include "host/model/model.h"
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
// Whether the part's feature is among HolesOfPart carrying its thread: the solid is built only
// when the feature as described is a tapped hole (to know whether it cut), so that asking it of
// parts without tapped holes (a mold's ejector pins) builds none of them.
bool IsTappedHole(Model* part, int feature_id);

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

// A pocket, slot or seat the part's solid was cut by, as a drawing dimensions it: the centre of
// its opening on the face it is cut from (the part's frame), the way it goes into the part, its
// size across the opening (width along the first axis of the face, length along the second:
// x then y for a face square to z, y then z for one square to x, x then z for one square to y),
// its depth (or through), its corner radius or corner reliefs, and the box it takes. A pocket
// or a slot feature, and each block of a quilt cut whose frame stands square to the part's (a
// slider's seat, a wedge's pocket, an insert's pocket cut by its quilt; an extruded rectangle
// as its block), the block as far as it lies in `solid_box`, opening in the first face of the
// box it reaches (top, back, the sides); a block that reaches none opens from another of the
// part's openings whose box its face (top, bottom, the sides in that order) lies against (a
// slider's rails' grooves in the sides of its seat): `from` that opening's index, `from_floor`
// whether it opens in that opening's floor (else in one of its walls).
struct PartPocket {
  int feature_id = 0;
  std::string name;
  bool slot = false;
  solid::Vec3 centre{0, 0, 0}, direction{0, 0, -1};
  double width = 0, length = 0, depth = 0;
  bool through = false;
  double corner_radius = 0, relief_diameter = 0;
  std::string fit;  // the ISO 286 tolerance class of its width and length where it locates a part
  solid::Box box;
  int from = -1;
  bool from_floor = false;
};
std::vector<PartPocket> PocketsOfPart(Model* part, const solid::Box& solid_box);
// The distances of the part's chamfers and the radii of its rounds, each once, in order.
void EdgeBreaksOfPart(Model* part, std::vector<double>* chamfers, std::vector<double>* rounds);

}  // namespace host
