// A new latch lock put into the mold it was built for: assembled into the mold's top
// assembly against three planes the designer picks there, and its screws and dowel pins
// cutting their holes (a cut-quilt feature group in the bar and in the A plate).
//
// The latch's frame (the template's): ASM_RIGHT is the face it is screwed onto, the latch
// standing on its normal's side; ASM_FRONT the parting plane, the housing on its normal's
// side; ASM_TOP across the mold's side face, through the latch's middle. The designer picks
// the parting face (the B plate's top face: the latch follows the stack), a plane parallel to
// the mold's side face with the distance out to the face typed, and a plane across it with
// the distance along the face typed; each latch plane is aligned with its pick, so the latch
// faces the way its pick faces.
#pragma once

#include "toolkit/toolkit.h"

// The latch's members that fasten its bars into the A plate (the dowel pins, then the
// screws), each with the bar it holds; each carries the quilt "CUT_QUILT" that makes its hole
// in the bar and in the plate.
struct LatchFastener {
  int id, bar;
};
constexpr LatchFastener kLatchFasteners[] = {{107, 101}, {108, 102}, {109, 101}, {110, 102}};

enum class LatchPlacement {
  Placed,     // assembled and its holes cut
  Cancelled,  // a pick or a number was cancelled: nothing was assembled
  Refused,    // a pick that is no plane, or the host refused the assembly (said)
};

// Asks for the picks and numbers, assembles the latch into `mold` and cuts the holes.
LatchPlacement PlaceLatchInMold(ProAssembly mold, ProAssembly latch, int* component_id = nullptr);
