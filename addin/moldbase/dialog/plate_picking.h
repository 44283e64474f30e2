// Plate picking in the definition dialog's preview: a left click on a plate of the section
// selects it and outlines it in red; a right click opens the selected plate's dialog inside
// the component-location handshake of the plate dialogs (subdialog_buttons.h) and refreshes
// what depends on the plates. The regions are the preview's (preview_layout.h: the plate
// rectangles of the last paint, tested in their order; a rectangle holds its left and top
// edges, not its right and bottom ones).
//
// The point tested is the one the click message carries, in the dialog's client area: the
// plate under the mouse whatever size the dialog's frame and caption have.
#pragma once

// The plate dialog a region opens: the top clamp plate (0), the runner stripper plate (1 and
// 11, the plate added under it), the A plate (2 and 10), the stripper plate (3), the B plate
// (4 and 12), the support plate (5), the space blocks (6), the ejector retainer plate (7), the
// ejector plate (8), the bottom clamp plate (9); null for any other region.
using PlateDialogOpener = void (*)();
PlateDialogOpener PlateDialogOfRegion(int region);
