// The plate screws of the preview's side section: each kind once, as a socket-head cap
// screw in its counterbore with its tapped hole and drill point beyond its end, on the row
// the plate outlines leave open for it (preview_model.h), with a red centre line. Sizes come
// from the record (diameter and length) and from the kind's row of the screw table
// (ComponentCatalogueData: head diameter 5, head height 9, the tapped hole's further depths
// 10 and 11).
//
// x0 is the face the head seats on. Each function takes the device context and the
// section's scale s first, makes its own pens, leaves the device context's pen as it found
// it and returns 0.
#pragma once

#include "mfc/mfc.h"

// The cavity-side screw, from the top clamp plate's outer face to the left.
int DrawCavityScrew(CDC* dc, double s, int x0);
// The core-side screw, from the bottom clamp plate's outer face to the right.
int DrawCoreScrew(CDC* dc, double s, int x0);
// The space-block screw, from the bottom clamp plate's outer face to the right.
int DrawSpaceBlockScrew(CDC* dc, double s, int x0);
// The ejector-plate screw, from the ejector plate's face toward the bottom clamp plate to the
// right; its tapped hole is not drawn beyond limit (the retainer plate's far face).
int DrawEjectorPlateScrew(CDC* dc, double s, int x0, int limit);
