// The plate outlines of the preview's side section: each plate is the outline of its
// rectangle, and a face (the vertical edge x1 toward the core side, x2 toward the cavity
// side) is left open wherever a bore of a pin, bush, sleeve or screw crosses it, so that the
// designer sees which components pass through which plate. Which bores a face shows follows
// the gate type, the guide supplier, the support-plate switches and the ejector plates of
// the mold-base record (MoldBaseRecord, ComponentCatalogueData).
//
// Every function takes the device context, the section's scale s (pixels per mm) and the
// plate's rectangle x1 < x2, y1 < y2 in client pixels (preview_model.h), draws with the pen
// selected in the device context (the preview's black pen, or the red pen of a picked
// plate's highlight) and changes no drawing object. Each returns 0.
#pragma once

#include "mfc/mfc.h"

int DrawTopClampPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
int DrawAPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
// The added plate after the A plate (CAV_ADDITION_PLT1).
int DrawCavityAddedPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
// The runner stripper plate (the hot-runner plate of a hot-runner mold base), also the added
// plate after the hot-runner plate (CAV_ADDITION_PLT2).
int DrawRunnerStripperPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
int DrawBPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
int DrawStripperPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
int DrawSupportPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
// The added plate after the B plate (CORE_ADDITION_PLT1).
int DrawCoreAddedPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
// Both space blocks in one rectangle: y1 and y2 are their outer faces.
int DrawSpaceBlockOutlines(CDC* dc, double s, int x1, int y1, int x2, int y2);
int DrawBottomClampPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
int DrawEjectorRetainerPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);
int DrawEjectorPlateOutline(CDC* dc, double s, int x1, int y1, int x2, int y2);

using PlateOutlineFunction = int (*)(CDC* dc, double s, int x1, int y1, int x2, int y2);
