// The return pin, the ejector guide pin with its bushes and the support pin of the pin-point
// mold bases with its bushes in the preview's side section, on their rows (preview_model.h),
// and the cavity pocket, drawn in the side section and in the plan view. Catalogue values:
// the return pin file (RPDATA_2 head length), the ejector guide pin bush file (EGPDATA_2
// head length, 5 flange length, 6 bush wall, 9 and 10 the ends of the two bushes) and the
// support-pin bush file (SPINDATA_2 head length, 5 flange length, 6 bush wall, 11, 15 and 16
// the bolt head, the washer's diameter and length at the pin's lower end).
//
// The x arguments are faces of the plates in the stack. Each function takes the device
// context and the section's scale s first, makes its own pens, leaves the device context's
// pen as it found it and returns 0.
#pragma once

#include "mfc/mfc.h"

// From the ejector retainer plate's core-side face xr to the B plate's parting face.
int DrawReturnPin(CDC* dc, double s, int xr, int xb);
// From the stack's left end xL to the right; longer by EGP_S2 and stepped for EGPSUPPLIER
// "HASCO".
int DrawEjectorGuidePin(CDC* dc, double s, int xL);
// At the joint of the ejector plate (core-side face xp) and the retainer plate (xr).
int DrawEjectorGuidePinBushes(CDC* dc, double s, int xp, int xr);
// The support-pin bushes in the A plate (from its cavity-side face xa), in the B plate (from
// its core-side face xb), and the simplified pin-point gate's bush at the A plate's parting
// face.
int DrawAPlateSupportPinBush(CDC* dc, double s, int xa);
int DrawBPlateSupportPinBush(CDC* dc, double s, int xb);
int DrawSimplifiedSupportPinBush(CDC* dc, double s, int xa);
// The support pin hanging from the top clamp plate's outer face xR to the left, with its
// bores down to the bottom clamp plate's inner face xi.
int DrawSupportPin(CDC* dc, double s, int xi, int xb, int xa, int xR);
// The pockets of the A and B plates (POCKETA, POCKETB) in the section, and their outline in
// the plan view at the plan's scale s2.
int DrawCavityPocket(CDC* dc, double s, int xa, int xb, double s2);
