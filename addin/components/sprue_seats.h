// The seats of the sprue system in the plate under it. The locating ring sinks into the
// plate's face in a recess of its diameter, its screws and the sprue bushing's screw are
// screwed into tapped holes below: the plate cuts them by its own SPRUE_ parameters, copies
// of the sprue system's sizes, so that they stay the plate's whichever build placed it and
// whichever command sized the ring or the screws.
#pragma once

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// Copies the sizes of the project's locating ring (prefix + "_locating_ring"), its screw
// (prefix + "_screw_loc") and the sprue bushing's screw (prefix + "_screw_sprue"), in session
// or else from the working folder, onto every part below the assembly, at any depth, that carries the seats'
// parameters (the top clamp plate, and the A plate, which holds the seats where no top clamp
// plate lies over it):
//   SPRUE_RING_DIA      ring d5 (its diameter)     SPRUE_RING_SCREW     ring screw d1 (size)
//   SPRUE_RING_T        ring d7 (its thickness T)   SPRUE_RING_SCREW_L   ring screw d3 (length)
//   SPRUE_RING_T1       ring d8 (T1, sunk)          SPRUE_SCREW          bushing screw d1 (size)
//   SPRUE_RING_SCREWS   ring p37 (screw count)      SPRUE_SCREW_L        bushing screw d2 (length)
//   SPRUE_RING_PITCH_R  ring d26 (pitch radius)
// A model that cannot be retrieved, or a value it lacks, leaves the plates' value as it is.
// The plates are not regenerated. Returns the number of plates written.
int WriteSprueSeats(const CString& prefix, ProMdl assembly);
