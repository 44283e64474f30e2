// A new latch lock put into the mold it was built for: assembled into the mold's top
// assembly against three planes the designer picks there, and its screws and dowel pins
// cutting their holes (a cut-quilt feature group in the bar and in the A plate).
//
// The latch's frame (the template's): ASM_RIGHT is the face it is screwed onto, the latch
// standing on its normal's side; ASM_FRONT the parting plane, its normal towards the cavity
// side (the bars are fixed in the A plate, the housing stands below the plane); ASM_TOP
// across the mold's side face, through the latch's middle. The designer picks the A plate's
// parting face, which the latch's parting plane faces (the latch follows the A plate, where
// its bars are fixed, on every base), a plane parallel to the mold's side face with the
// distance out to the face typed, and a plane across it with the distance along the face
// typed; the latch's two other planes are aligned with those, so that it stands on the side
// its pick faces, or, for a negative distance out, mated with them: the latch stands on the
// far side of the picked plane, turned round about the mold's axis (the A plate's RIGHT picked
// with -125 puts it on the mold's -x side).
#pragma once

#include "toolkit/toolkit.h"

enum class LatchPlacement {
  Placed,     // assembled and its holes cut
  Cancelled,  // a pick or a number was cancelled: nothing was assembled
  Refused,    // a pick that is no plane, or the host refused the assembly (said)
};

// Asks for the picks and numbers, assembles the latch into `mold` and cuts the holes. A latch
// placed a second time (the other of a pair, sharing the first one's models) has its bars'
// holes already: only the A plate is cut then.
LatchPlacement PlaceLatchInMold(ProAssembly mold, ProAssembly latch, bool bars_cut);
