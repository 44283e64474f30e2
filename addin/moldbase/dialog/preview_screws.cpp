#include "moldbase/dialog/preview_screws.h"

#include <cmath>

#include "moldbase/dialog/preview_model.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kScrewColour = RGB(158, 0, 68);
// Half the drill point's angle, in radians.
const double kDrillPointAngle = 0.506;

struct Screw {
  double diameter, length;               // D and L, mm
  const CString *head, *height, *a, *b;  // the screw table: head diameter, head height, two depths
  int row;
  int direction;    // -1: drawn to the left of x0, +1: to the right
  int centreStyle;  // the red centre line: dash-dot or dotted
};

// Where the tapped hole ends against the ejector-plate screw's limit.
enum class HoleEnd { Whole, ToLimit, None };

void DrawScrew(CDC* dc, double s, int x0, const Screw& k, const int* limit) {
  const int d = k.direction;
  const double h = Mm(*k.height), a = Mm(*k.a), b = Mm(*k.b);
  const int y = k.row;
  const int r = PreviewPixels(0.5 * k.diameter * s);
  const int rk = PreviewPixels(0.5 * Mm(*k.head) * s);
  const int xh = x0 + d * PreviewPixels(h * s);
  const int xs = x0 + d * PreviewPixels((h + k.length) * s);
  const int xe = x0 + d * PreviewPixels((h + k.length + a + b) * s);
  const int point = PreviewPixels(std::tan(kDrillPointAngle) * (0.5 * k.diameter * s));

  PreviewPens pens(dc);
  pens.Use(k.centreStyle, kRed);
  DrawLine(dc, x0 - 5 * d, y, xe + 8 * d, y);
  pens.Use(PS_SOLID, kScrewColour);
  // The counterbore, the head, the shank.
  dc->MoveTo(x0, y - rk - 1);
  dc->LineTo(xh, y - rk - 1);
  dc->LineTo(xh, y + rk + 1);
  dc->LineTo(x0, y + rk + 1);
  DrawLine(dc, x0 + 2 * d, y - rk, xh, y - rk);
  dc->MoveTo(xh, y + rk);
  dc->LineTo(x0 + 2 * d, y + rk);
  dc->LineTo(x0 + 2 * d, y - rk);
  dc->MoveTo(xh, y - r);
  dc->LineTo(xs, y - r);
  dc->LineTo(xs, y + r);
  dc->LineTo(xh, y + r);

  HoleEnd end = HoleEnd::Whole;
  int tip = xe + d * (point + 1);
  if (limit) {
    tip = xe + point;
    if (xe >= *limit) end = HoleEnd::None;
    else if (xe > *limit - 5) end = HoleEnd::ToLimit;
  }
  if (end == HoleEnd::None) return;
  if (end == HoleEnd::ToLimit) {  // the hole runs on into the plate beyond: its two long lines
    DrawLine(dc, xs, y - r + 1, *limit, y - r + 1);
    DrawLine(dc, xs, y + r - 1, *limit, y + r - 1);
    return;
  }
  // The tapped hole one pixel inside the shank, and the drill point.
  dc->MoveTo(xs, y - r + 1);
  dc->LineTo(xe, y - r + 1);
  dc->LineTo(xe, y + r - 1);
  dc->LineTo(xs, y + r - 1);
  dc->MoveTo(xe, y - r + 1);
  dc->LineTo(tip, y);
  dc->LineTo(xe, y + r - 1);
}

enum class ScrewKind { Cavity, Core, SpaceBlock, EjectorPlate };

// The screw of a kind: its record sizes, its row of the screw table and its row in the
// section. The core screws lie on the screw row of the large gate and the hot runner and on
// the lower one of the pin-point gates, the space-block screws the other way round.
Screw ScrewOf(ScrewKind kind, double s) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const PreviewRows rows = PreviewRowsAt(s);
  const bool pinPoint = PinPointBores();
  switch (kind) {
    case ScrewKind::Cavity:
      return Screw{Mm(r.DIA_CVSCREW), Mm(r.LENGTH_CVSCREW), &c.CVSCREWDATA_5, &c.CVSCREWDATA_9, &c.CVSCREWDATA_10,
                   &c.CVSCREWDATA_11, rows.screw, -1, PS_DASHDOT};
    case ScrewKind::Core:
      return Screw{Mm(r.DIA_CRSCREW), Mm(r.LENGTH_CRSCREW), &c.CRSCREWDATA_5, &c.CRSCREWDATA_9, &c.CRSCREWDATA_10,
                   &c.CRSCREWDATA_11, pinPoint ? rows.lowerScrew : rows.screw, 1, PS_DASHDOT};
    case ScrewKind::SpaceBlock:
      return Screw{Mm(r.DIA_SBSCREW), Mm(r.LENGTH_SBSCREW), &c.SBSCREWDATA_5, &c.SBSCREWDATA_9, &c.SBSCREWDATA_10,
                   &c.SBSCREWDATA_11, pinPoint ? rows.screw : rows.lowerScrew, 1, PS_DOT};
    case ScrewKind::EjectorPlate: break;
  }
  return Screw{Mm(r.DIA_EPSCREW), Mm(r.LENGTH_EPSCREW), &c.EPSCREWDATA_5, &c.EPSCREWDATA_9, &c.EPSCREWDATA_10,
               &c.EPSCREWDATA_11, rows.ejectorScrew, 1, PS_DOT};
}

}  // namespace

int DrawCavityScrew(CDC* dc, double s, int x0) {
  DrawScrew(dc, s, x0, ScrewOf(ScrewKind::Cavity, s), nullptr);
  return 0;
}

int DrawCoreScrew(CDC* dc, double s, int x0) {
  DrawScrew(dc, s, x0, ScrewOf(ScrewKind::Core, s), nullptr);
  return 0;
}

int DrawSpaceBlockScrew(CDC* dc, double s, int x0) {
  DrawScrew(dc, s, x0, ScrewOf(ScrewKind::SpaceBlock, s), nullptr);
  return 0;
}

int DrawEjectorPlateScrew(CDC* dc, double s, int x0, int limit) {
  DrawScrew(dc, s, x0, ScrewOf(ScrewKind::EjectorPlate, s), &limit);
  return 0;
}
