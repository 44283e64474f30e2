// The layout of the mold-base preview, worked out anew on every paint from the mold-base
// record, the top clamp plate switch of the dialog and the preview frame: which plates are
// there, the scales of the side section and the plan view, the x of every plate face in the
// stack, and the rectangles of the plates that the preview's plate picking tests.
//
// The stack lies on its side around the section centre MapPreviewX(210): the bottom clamp
// plate at the left, then the space blocks (with the ejector plates between them), the
// support plate, core added plate 1, the B plate, the stripper plate, the A plate, cavity
// added plate 1, the runner (or hot-runner) plate, cavity added plate 2 and the top clamp
// plate. Each face is computed from the whole sum of the thicknesses between it and its end
// of the stack, scaled and truncated once. An absent plate counts with thickness 0 and gets a
// rectangle of zero width.
//
// A view is left out when its scale is not finite: a record whose stack height and overall
// width are both 0 (or the length and width for the plan view). Every other record, however
// odd, is laid out: zero sizes give zero widths, huge ones pixels held within the limit of
// preview_model.h.
#pragma once

#include <array>

#include "mfc/mfc.h"
#include "moldbase/dialog/preview_plates.h"

// The layout members of the definition dialog (it derives from this).
struct PreviewLayout {
  // Presence factors, 1.0 or 0.0, that multiply a plate's thickness.
  double m_dTopPlateFactor = 0;         // the top clamp plate (the dialog's switch)
  double m_dRunnerPlateFactor = 0;      // runner stripper plate or hot-runner plate
  double m_dSupportPlateFactor = 0;     // SUPPORT_PLT
  double m_dStripperPlateFactor = 0;    // STR_PLT, never for the simplified pin-point gate
  double m_dStopPinFactor = 0;          // STOP_PIN
  double m_dSpaceBlockFactor = 0;       // SPACEBLOCK
  double m_dEjectorPlatesFactor = 0;    // EJPLATE and SPACEBLOCK
  double m_dCavityAddPlate1Factor = 0;  // CAV_ADDITION_PLT1
  double m_dCavityAddPlate2Factor = 0;  // CAV_ADDITION_PLT2
  double m_dCoreAddPlate1Factor = 0;    // CORE_ADDITION_PLT1
  double m_dStackHeight = 0;            // H, mm: the plates of the stack, without the A/B clearance
  double m_dOverallWidth = 0;           // Wo, mm: MBWIDTH across the clamp-plate edges
  double m_dOverallLength = 0;          // Lo, mm: MBLENGTH across the clamp-plate edges
  double m_dSectionScale = 0;           // S, pixels per mm of the side section
  double m_dPlanScale = 0;              // P, pixels per mm of the plan view
  // Plate faces in the section, client x.
  int m_xStackRight = 0;            // outer face of the top clamp plate
  int m_xStackLeft = 0;             // outer face of the bottom clamp plate
  int m_xTopPlateInner = 0;         // inner face of the top clamp plate
  int m_xCavityAddPlate2Inner = 0;  // inner face of cavity added plate 2
  int m_xRunnerPlateInner = 0;      // inner face of the runner (or hot-runner) plate
  int m_xAPlateBack = 0;            // the A plate's face toward the top clamp plate
  int m_xBottomPlateInner = 0;      // inner face of the bottom clamp plate
  int m_xSpaceBlockTop = 0;         // the space blocks' face toward the B plate
  int m_xSupportPlateTop = 0;       // the support plate's face toward the B plate
  int m_xBPlateBack = 0;            // the B plate's face toward the bottom clamp plate
  int m_xBPlateFront = 0;           // the B plate's face toward the A plate
  int m_xEjectorPlateBottom = 0;    // the ejector plate's face toward the bottom clamp plate
  int m_xRetainerPlateBottom = 0;   // the retainer plate's face toward the ejector plate
  // The plates' rectangles in the section, by index (PlateRegions below); all empty until
  // the first paint, so that no click can hit a plate.
  CRect m_rcRegion[14];

  bool SectionShown() const;
  bool PlanShown() const;
};

// The layout of MoldBaseRecord in the frame of MoldBaseDialogState.
PreviewLayout ComputePreviewLayout(bool hasTopPlate);

// The plates the section's rectangles stand for. The rectangles are indexed by stack
// position (0 A plate, 1 B plate, 2 and 3 the space blocks, 4 the top clamp plate ...); the
// plate picking numbers thirteen regions in the order it tests them (0 top clamp plate,
// 1 runner plate, 2 A plate ...; both space blocks are region 6). The table holds one row a
// rectangle, in the test order, with the outline function that draws the region's plate.
struct PlateRegion {
  int index;   // of m_rcRegion
  int region;  // the picking's number
  const char* plate;
  PlateOutlineFunction outline;
};
const std::array<PlateRegion, 14>& PlateRegions();
// The region of a rectangle's index, -1 for none.
int RegionOfRectangle(int index);
// The region whose rectangle is the first, in the test order, to hold the point (a
// rectangle holds its left and top edges, not its right and bottom ones); -1 for none.
int RegionAt(const PreviewLayout& layout, const CPoint& point);

// The outline of a region's plate as the preview draws it: the function and its rectangle.
struct PlateOutlineCall {
  PlateOutlineFunction draw = nullptr;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
PlateOutlineCall PlateOutlineOfRegion(const PreviewLayout& layout, int region);
// Draws it with the device context's pen; false for a region that has none or a section
// that is not shown.
bool DrawPlateOutlineOfRegion(CDC* dc, const PreviewLayout& layout, int region);
