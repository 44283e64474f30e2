// Whether a part's solid is one that any reader of solids takes: the modeller's own check of
// its topology and geometry, and no wall of no thickness. A cut whose side is tangent to a
// face of the part (a counterbore whose rim touches the outside of the head it is cut in)
// leaves an edge where the part's material comes to nothing: the two faces along it face
// away from each other, back to back. A modeller may keep such a solid; a strict reader
// refuses it, and no toolmaker can make it.
#pragma once

#include "solid/shape.h"

namespace solid {

struct Soundness {
  bool valid = true;        // the modeller's check finds nothing wrong
  int knife_edges = 0;      // edges along which the material has no thickness
  Vec3 where{0, 0, 0};      // the middle of the first of them, in the solid's frame
};

// A null shape is sound (there is nothing to judge).
Soundness CheckSoundness(const Shape& shape);

}  // namespace solid
