// The seats of the sprue system in the plate under it. The sprue bushing's head sits in a
// seat of its size over the bore of its shank, the locating ring sinks into the plate's face
// in a recess of its diameter, its screws and the sprue bushing's are screwed into tapped
// holes below: the plate cuts them by its own SPRUE_ parameters, copies
// of the sprue system's sizes, so that they stay the plate's whichever build placed it and
// whichever command sized the ring or the screws.
#pragma once

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// Copies the sizes of the project's sprue bushing (prefix + "_sprue_bush"), locating ring
// (prefix + "_locating_ring"), its screw (prefix + "_screw_loc") and the sprue bushing's screw
// (prefix + "_screw_sprue"), in session or else from the working folder, onto every part below
// the assembly, at any depth, that carries the seats' parameters (the top clamp plate, and the
// A plate, which holds the seats where no top clamp plate lies over it; the plates the
// bushing passes through below them carry SPRUE_BUSH_D alone, for its bore):
//   SPRUE_BUSH_D        bushing d4 (shank d)        SPRUE_RING_DIA      ring d5 (its diameter)
//   SPRUE_BUSH_HEAD     bushing d5 (head D)         SPRUE_RING_T        ring d7 (its thickness T)
//   SPRUE_BUSH_H        bushing d7 (head H)         SPRUE_RING_T1       ring d8 (T1, sunk)
//   SPRUE_BUSH_D1       bushing d16 (stepped D1)    SPRUE_RING_SCREWS   ring p37 (screw count)
//   SPRUE_BUSH_H1       bushing d17 (stepped H1)    SPRUE_RING_PITCH_R  ring d26 (pitch radius)
//   SPRUE_SCREWS        bushing p34 (screw count)   SPRUE_RING_SCREW    ring screw d1 (size)
//   SPRUE_SCREW_PITCH_R bushing d23 (pitch radius)  SPRUE_RING_SCREW_L  ring screw d3 (length)
//   SPRUE_SCREW         bushing screw d1 (size)     SPRUE_SCREW_L       bushing screw d2 (length)
// A model that cannot be retrieved, or a value it lacks, leaves the plates' value as it is.
// The plates are not regenerated. Returns the number of plates written.
int WriteSprueSeats(const CString& prefix, ProMdl assembly);
