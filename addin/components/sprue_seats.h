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
//   SPRUE_BUSH_SINK     the sprue system's d31 (how deep the bushing's head sits)
//   SPRUE_SCREW_PAST    how far the bushing's screws reach past the plate of the seats
// Before that it seats the bushing under the ring: where its head (or its flange) is wider than the
// ring's bore, the head sits as deep as the ring sinks (SprueHeadSink), the sprue system's d31, and
// the bushing's length L (d6) changes by as much as the head moved, so that the sprue ends where it
// did, unless `bushingLengthWritten` (the sprue bushing command has just written the designer's L,
// which counts from where the head now sits). And it keeps the bushing's screws in the plate the
// seats are cut in (the top clamp plate, else the A plate): a screw whose length LL reaches deeper
// is shortened to what the plate holds (SprueScrewLengthInPlate); one the plate leaves no room
// under the head reaches past it into the plate under it, which cuts its holes. The sprue system,
// the bushing and the screw are regenerated when they change.
// A model that cannot be retrieved, or a value it lacks, leaves the plates' value as it is.
// The plates are not regenerated. Returns the number of plates written.
int WriteSprueSeats(const CString& prefix, ProMdl assembly, bool bushingLengthWritten = false);

// How deep a sprue bushing's head sits under the plate's face: as deep as the locating ring
// sinks into it (T1), where the head D, or the flange D1 of a stepped head H1 high, is wider
// than the ring's bore, so that the ring holds the head down; 0 otherwise.
double SprueHeadSink(double head, double flange, double flangeHeight, double ringBore, double ringSink);

// The length under its head of a sprue bushing screw (size M, LL long, its head sunk M in
// the bushing's head of height H that sits `sink` under the face) kept within a plate
// `thickness` thick: LL, or the whole millimetres that leave 1 mm of the plate under it
// where LL reaches deeper and that still pass the bushing's head by 1 mm.
double SprueScrewLengthInPlate(double length, double screw, double head, double sink, double thickness);

// How deep the sprue system places the bushing's head (its d31), 0 for one without.
double PlacedSprueHeadSink(ProMdl sprueSystem);
