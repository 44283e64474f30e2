// Within the modeller only (it carries Open CASCADE's types): a plate's solid built face by
// face where its cuts allow (part.cpp's builder asks for it first).
// A block cut by holes square to its faces and plain pockets, built face by face: the
// block's faces with the openings as inner wires, each hole's faces from its profile, each
// pocket's walls and floor, joined into one shell where they meet (each made apart, on edges
// that coincide). The general Boolean of a plate with many
// holes intersects every tool with every face it meets and classifies the pieces; here the
// footprints of the cuts keep apart (or a hole stands wholly in a pocket's footprint), so
// each face is known before it is made. Holes whose footprints meet (counterbores in rows
// closer than their diameter) are built by Booleans of small blocks round a few of them with
// their neighbours (pieces laid out alike built once), whose inner faces the plate takes.
// The solid is the Boolean's, face for face.
#ifndef TARNIS_SOLID_FACED_PLATE_H
#define TARNIS_SOLID_FACED_PLATE_H

#include <TopoDS_Shape.hxx>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "solid/shape.h"

namespace solid {

// The axis (0 to 2) a direction runs along, or -1 when it is slanted.
inline int AxisOf(const Vec3& d) {
  for (int k = 0; k < 3; ++k)
    if (std::fabs(std::fabs(d[k]) - 1) < 1e-12 && std::fabs(d[(k + 1) % 3]) < 1e-12 &&
        std::fabs(d[(k + 2) % 3]) < 1e-12)
      return k;
  return -1;
}

// A hole's position: its profile (radius, distance along `direction` from `at`) and the
// stretch along the block's axis where it has material to cut.
struct FacedHole {
  Vec3 at, direction;
  std::vector<std::pair<double, double>> profile;
  TopoDS_Shape tool;  // its tool: its round faces lie on the tool's surfaces
  double low = 0, high = 0;  // along the block's axis
  double widest = 0;         // within the block
};

// A pocket from one face of the block: its footprint across the axis, the plane it opens in
// and its floor's.
struct FacedPocket {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  double open = 0, floor = 0;
  // The corner reliefs' radius (0: none) and, at each corner counter-clockwise from (u0, v0)
  // about the axis, the angle from the u axis where the relief's round face has its seam (a
  // face of the cut solid ends there, as the Boolean leaves it).
  double relief = 0;
  std::array<double, 4> seam{};
};

// Whether a pocket along `axis` is of the kind built here in the block: its footprint (its
// reliefs with it) inside the block's section, opening in one of the block's faces, its floor
// inside the block. One that is not (a notch in the block's side) is left to the Boolean.
bool PocketInBlock(const FacedPocket& pocket, const Box& block, int axis);

// The block `shape` (its corners `block`, its volume `shape_volume`) cut by the holes and pockets
// along `axis`, with its volume and the most holes one small Boolean cut (0: none); a null shape
// where the cuts are not of the kind built here or the faces do not close into the solid their
// tools leave (then the Boolean makes it). `shape` may be the block cut already by other cuts
// that keep clear of these and leave each end face of the block one face: those cuts' faces
// are taken as they stand.
TopoDS_Shape BuildFacedPlate(const TopoDS_Shape& shape, double shape_volume, const Box& block, int axis,
                             std::vector<FacedHole> holes, const std::vector<FacedPocket>& pockets, double* volume,
                             size_t* most_in_one_boolean);

}  // namespace solid

#endif  // TARNIS_SOLID_FACED_PLATE_H
