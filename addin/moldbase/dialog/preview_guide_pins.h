// The guide pin of the preview's side section with its bushes and the centre sleeves, on
// the guide-pin row (preview_model.h). Pins of the supplier "HASCO" are stepped, longer by
// GPIN_S2 and carry centre sleeves; the others have a plain head. Catalogue values: the
// guide pin and bush file of DIA_GPIN (GPDATA_2 head length, 6 the HASCO head part beyond
// the plate face, 7 flange length of a shouldered bush, 8 bush wall, 11 how far a HASCO bore
// passes the plate face) and the centre sleeve files (lines 2 and 3: body and collar).
//
// The x arguments are faces of the plates in the stack; "passes" tells whether the pin's
// tip passes the bush's inner end (so the bore stays open). Each function takes the device
// context and the section's scale s first, makes its own pens, leaves the device context's
// pen as it found it and returns 0.
#pragma once

#include "mfc/mfc.h"

// A pin fixed on the core side, pointing right from its head face xh; xL and xR are the
// stack's ends, the others the B plate's core-side and cavity-side faces and the A plate's
// cavity-side face.
int DrawCoreSideGuidePin(CDC* dc, double s, int xh, int xL, int bCore, int bCavity, int aCavity, int xR);
// A pin fixed on the cavity side, pointing left from the A plate's cavity-side face xh.
int DrawCavitySideGuidePin(CDC* dc, double s, int xh, int xL, int bCore, int aCavity, int xR);
// The bushes in the A plate of a core-side pin, from the A plate's cavity-side face xa.
int DrawAPlateShoulderBush(CDC* dc, double s, int xa, int passes);
int DrawAPlateStraightBush(CDC* dc, double s, int xa, int passes);
// The bushes in the B plate, from its core-side face xb. supportPlate: the bush of a
// core-side pin through an open support plate.
int DrawBPlateShoulderBush(CDC* dc, double s, int xb, int xL, int passes, int supportPlate);
int DrawBPlateStraightBush(CDC* dc, double s, int xb, int passes);
// The cavity centre sleeve of a HASCO hot runner, from the stack's right end xR.
int DrawCavityCentreSleeve(CDC* dc, double s, int aCavity, int xR);
// The walls of the guide-pin bore (and for "细水口" of the support-pin bore) through the
// stripper plate, between the B plate's core-side and the A plate's cavity-side faces.
int DrawStripperPlateBushes(CDC* dc, double s, int bCore, int aCavity);
