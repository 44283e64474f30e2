/*
 * Draws the pins and bushes of the side section, and the cavity pocket in both views, as lines and
 * arcs that fill nothing. Each function reads MoldBaseRecord, and for pins and bushes
 * ComponentCatalogueData, takes its row from PreviewRowsAt (the pocket uses the centre row) and
 * measures along x from the plate faces the caller passes. Those faces and the scale must
 * therefore come from the same layout. No function keeps state or depends on another having run;
 * the order of calls only decides which lines lie on top.
 */
#include "moldbase/dialog/preview_pins.h"

#include "moldbase/dialog/preview_model.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kReturnPinColour = RGB(158, 58, 0);
const COLORREF kEjectorGuidePinColour = RGB(0, 0, 255);
const COLORREF kEjectorBushColour = RGB(255, 0, 255);
const COLORREF kSupportPinColour = RGB(18, 118, 38);
const COLORREF kSupportBoreColour = RGB(178, 28, 168);
const COLORREF kRunnerPlateBushColour = RGB(178, 78, 0);
const COLORREF kAPlateBushColour = RGB(0, 58, 255);
const COLORREF kBPlateBushColour = RGB(228, 8, 58);
const COLORREF kPocketColour = RGB(138, 8, 38);

// The radii in pixels of a pin of diameter d (mm) and of its bush of that wall.
struct PinRadii {
  // The bush's radius is summed in millimetres and truncated once, not built from the pin's
  // pixels: diameter 15, wall 5 and s 0.5 give a pin of 3 and a bush of 6, where separate
  // truncation would give 3 + 2 = 5.
  PinRadii(double s, const CString& diameter, const CString& wall)
      : pin(PreviewPixels(0.5 * Mm(diameter) * s)), bush(PreviewPixels((Mm(diameter) / 2 + Mm(wall)) * s)) {}
  int pin, bush;
};

// A support-pin bush in the A plate (direction -1, from its cavity-side face x) or the B
// plate (+1, from its core-side face): the flange, the body at the bush's radius on to the
// plate's parting face at its thickness (mm), and at its length (mm) the lines from the
// bush's radius to the pin's.
void DrawSupportPinBush(CDC* dc, double s, int x, int direction, double thickness, double length, COLORREF colour) {
  // All distances are counted from x and multiplied by direction after truncation, so the A and B
  // plate bushes come out as mirror images. With x 400, direction -1 and s 0.5, a flange of 10 mm
  // ends at 395, a length of 60 at 370 and a thickness of 80 at 360.
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const PinRadii radii(s, r.DIA_SUPPORTPIN, c.SPINDATA_6);
  const int y = PreviewRowsAt(s).supportPin;
  const int flange = x + direction * PreviewPixels(Mm(c.SPINDATA_5) * s);
  const int inner = x + direction * PreviewPixels(length * s);
  PreviewPens pens(dc);
  pens.Use(PS_SOLID, colour);
  DrawFlange(dc, x, flange, y, radii.bush);
  DrawPairOfLines(dc, flange, x + direction * PreviewPixels(thickness * s), y, radii.bush);
  // The end face stops at the pin's radius on both sides, which leaves the bore open for the pin.
  DrawLine(dc, inner, y - radii.bush, inner, y - radii.pin);
  DrawLine(dc, inner, y + radii.bush, inner, y + radii.pin);
}

// A pocket in section: from the plate's parting face to its bottom and back, between the
// rows upper and lower.
void DrawPocketSection(CDC* dc, int parting, int bottom, int upper, int lower) {
  // The side on the parting face is left undrawn, since the pocket opens there.
  dc->MoveTo(parting, upper);
  dc->LineTo(bottom, upper);
  dc->LineTo(bottom, lower);
  dc->LineTo(parting, lower);
}

}  // namespace

int DrawReturnPin(CDC* dc, double s, int xr, int xb) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const int y = PreviewRowsAt(s).returnPin;
  const int pin = PreviewPixels(0.5 * Mm(r.DIA_RP) * s);
  const int parting = xb + PreviewPixels(Mm(r.THICKNESS_B) * s);
  const int head = xr + PreviewPixels(Mm(ComponentCatalogueData.RPDATA_2) * s);
  PreviewPens pens(dc);
  pens.Use(PS_DASHDOT, kRed);
  // The centre line overshoots both ends by fixed pixels, so it stays visible at any scale; being
  // drawn first, it lies under the solid outline.
  DrawLine(dc, xr - 5, y, parting + 8, y);
  pens.Use(PS_SOLID, kReturnPinColour);
  // The head is 2 pixels larger than the pin on each side at every scale, not a size from the
  // catalogue.
  DrawOpenEnd(dc, xr, head, y, pin + 2);
  DrawPairOfLines(dc, head, parting, y, pin);  // the pin's end stays open
  return 0;
}

int DrawEjectorGuidePin(CDC* dc, double s, int xL) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const bool hasco = r.EGPSUPPLIER == "HASCO";
  const int y = PreviewRowsAt(s).ejectorGuidePin;
  const PinRadii radii(s, r.DIA_EGP, c.EGPDATA_6);
  // EGP_S2 counts as part of the pin only in the hasco case: EGPLENGTH 100, EGP_S2 20 and s 0.5
  // put the tip at xL + 60 instead of xL + 50. The first EGP_S2 millimetres are then drawn at the
  // bush's radius up to a shoulder line, the rest at the pin's.
  const double length = Mm(r.EGPLENGTH) + (hasco ? Mm(r.EGP_S2) : 0.0);
  const int xt = xL + PreviewPixels(length * s);
  const int xe = xL + PreviewPixels(Mm(c.EGPDATA_2) * s);
  PreviewPens pens(dc);
  pens.Use(PS_DASHDOT, kRed);
  DrawLine(dc, xL - 5, y, xt + 12, y);
  pens.Use(PS_SOLID, kEjectorGuidePinColour);
  if (hasco) {
    const int step = xL + PreviewPixels(Mm(r.EGP_S2) * s);
    DrawOpenEnd(dc, xL, xe, y, radii.bush + 2);
    DrawPairOfLines(dc, xe, step, y, radii.bush);
    DrawLine(dc, step, y - radii.bush, step, y + radii.bush);
    DrawPairOfLines(dc, step, xt + 3, y, radii.pin);
  } else {
    DrawOpenEnd(dc, xL, xe, y, radii.pin + 2);
    DrawPairOfLines(dc, xe, xt + 3, y, radii.pin);
  }
  // The tip: a line across, the small point, the end line with its rounded corners.
  DrawLine(dc, xt - 2, y - radii.pin, xt - 2, y + radii.pin);
  // The slanted lines start where the side lines stop, at xt + 3, and meet on the axis at xt + 5.
  DrawLine(dc, xt + 3, y - radii.pin, xt + 5, y);
  DrawLine(dc, xt + 3, y + radii.pin, xt + 5, y);
  // The radius of 2 must match the cross line at xt - 2, where the corner arcs begin.
  DrawRoundTip(dc, xt, y, radii.pin, +1, 2);
  return 0;
}

int DrawEjectorGuidePinBushes(CDC* dc, double s, int xp, int xr) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const int y = PreviewRowsAt(s).ejectorGuidePin;
  const PinRadii radii(s, r.DIA_EGP, c.EGPDATA_6);
  // The extra pixel keeps the flange visible when its thickness truncates to 0. The flange lies on
  // the xp side of xr, so the body lines are drawn in two parts around it.
  const int flange = xr - PreviewPixels(Mm(c.EGPDATA_5) * s) - 1;
  const int far = xr + PreviewPixels(Mm(r.THICKNESS_ERP) * s);
  PreviewPens pens(dc);
  pens.Use(PS_SOLID, kEjectorBushColour);
  DrawPairOfLines(dc, xp, flange, y, radii.bush);
  DrawFlange(dc, xr, flange, y, radii.bush);
  DrawPairOfLines(dc, xr, far, y, radii.bush);
  // One cross line falls on each side of xr, at its own catalogue distance.
  for (const int x : {xr - PreviewPixels(Mm(c.EGPDATA_10) * s), xr + PreviewPixels(Mm(c.EGPDATA_9) * s)}) {
    DrawLine(dc, x, y - radii.bush, x, y - radii.pin);
    DrawLine(dc, x, y + radii.bush, x, y + radii.pin);
  }
  return 0;
}

int DrawAPlateSupportPinBush(CDC* dc, double s, int xa) {
  // The direction is -1 because the A plate's parting face lies at a smaller x than xa; the B
  // plate's bush runs the other way from xb and takes SPINBUSH_LENGTH1.
  DrawSupportPinBush(dc, s, xa, -1, Mm(MoldBaseRecord.THICKNESS_A), Mm(MoldBaseRecord.SPINBUSH_LENGTH),
                     kAPlateBushColour);
  return 0;
}

int DrawBPlateSupportPinBush(CDC* dc, double s, int xb) {
  DrawSupportPinBush(dc, s, xb, +1, Mm(MoldBaseRecord.THICKNESS_B), Mm(MoldBaseRecord.SPINBUSH_LENGTH1),
                     kBPlateBushColour);
  return 0;
}

int DrawSimplifiedSupportPinBush(CDC* dc, double s, int xa) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const PinRadii radii(s, r.DIA_SUPPORTPIN, c.SPINDATA_6);
  const int y = PreviewRowsAt(s).supportPin;
  const double a = Mm(r.THICKNESS_A), offset = Mm(r.SPINBUSH_OFFSET);
  const int parting = xa - PreviewPixels(a * s);
  // This bush is placed from the parting face, though x is counted from xa, so every distance is
  // taken off the plate's thickness. With xa 400, thickness 80, offset 5, SPINDATA_5 10 and s 0.5,
  // the parting face is at 360 and the flange ends at 400 - 32 = 368.
  const int flange = xa - PreviewPixels((a - Mm(c.SPINDATA_5) - offset) * s);
  PreviewPens pens(dc);
  pens.Use(PS_SOLID, kAPlateBushColour);
  DrawFlange(dc, parting, flange, y, radii.bush);
  DrawPairOfLines(dc, flange, xa, y, radii.bush);
  // With the same numbers and a length of 60, the bush's two end faces fall at 393 and 363.
  for (const int x : {xa - PreviewPixels((a - Mm(r.SPINBUSH_LENGTH) - offset) * s), xa - PreviewPixels((a - offset) * s)}) {
    DrawLine(dc, x, y - radii.bush, x, y - radii.pin);
    DrawLine(dc, x, y + radii.bush, x, y + radii.pin);
  }
  return 0;
}

int DrawSupportPin(CDC* dc, double s, int xi, int xb, int xa, int xR) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  // Any MBTYPE other than kPinPointGate takes the rounded tip without washer and bolt.
  const bool pinPoint = r.MBTYPE == kPinPointGate;  // else the simplified pin-point gate's pin
  const int y = PreviewRowsAt(s).supportPin;
  const int pin = PreviewPixels(0.5 * Mm(r.DIA_SUPPORTPIN) * s);
  // The pin is measured leftward from xR. With xR 500, LENGTH_SPIN 200, washer 5, bolt 12 and s
  // 0.5, the tip is at 400, the washer ends at 398 and the bolt at 392.
  const int xt = xR - PreviewPixels(Mm(r.LENGTH_SPIN) * s);
  const int xe = xR - PreviewPixels(Mm(c.SPINDATA_2) * s);
  const double washer = Mm(c.SPINDATA_16), washerDiameter = Mm(c.SPINDATA_15), bolt = Mm(c.SPINDATA_11);
  const int washerEnd = xt - PreviewPixels(washer * s);
  const int boltEnd = xt - PreviewPixels((washer + bolt) * s);
  PreviewPens pens(dc);
  pens.Use(PS_DASHDOT, kRed);
  DrawLine(dc, xR + 8, y, (pinPoint ? boltEnd : xt) - 5, y);
  pens.Use(PS_SOLID, kSupportPinColour);
  DrawOpenEnd(dc, xR, xe, y, pin + 2);
  if (pinPoint) {
    DrawPairOfLines(dc, xe, xt, y, pin);
    const int washerHalf = PreviewPixels(0.5 * washerDiameter * s);
    DrawBox(dc, washerEnd, y - washerHalf, xt, y + washerHalf);
    DrawOpenEnd(dc, washerEnd, boltEnd, y, PreviewPixels(0.8 * bolt * s));  // open toward the washer
  } else {
    // The side lines stop 3 pixels short of the tip because the corner arcs of radius 3 take over
    // there; change both together.
    DrawPairOfLines(dc, xe, xt + 3, y, pin);
    DrawRoundTip(dc, xt, y, pin, -1, 3);
  }
  pens.Use(PS_SOLID, kSupportBoreColour);
  // The clearance bore must pass the washer in the pin-point case and starts at the B plate's
  // parting face; otherwise it need only pass the pin and starts at xb.
  if (pinPoint)
    DrawPairOfLines(dc, xb + PreviewPixels(Mm(r.THICKNESS_B) * s), xi, y,
                    PreviewPixels(0.5 * washerDiameter * s) + 2);
  else
    DrawPairOfLines(dc, xb, xi, y, pin + 2);
  if (r.RSP_OPEN == "NO") {  // the bush through the plates between the A plate and the top clamp plate
    pens.Use(PS_SOLID, kRunnerPlateBushColour);
    DrawPairOfLines(dc, xa, xR - PreviewPixels(Mm(r.THICKNESS_TP) * s), y,
                    PreviewPixels((Mm(r.DIA_SUPPORTPIN) / 2 + Mm(c.SPINDATA_6)) * s));
  }
  return 0;
}

int DrawCavityPocket(CDC* dc, double s, int xa, int xb, double s2) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const bool inA = IsYes(r.POCKETA), inB = IsYes(r.POCKETB);
  const int c = PreviewCentreRow();
  // The pocket need not be centred: POCKETX2 reaches up from the centre row and POCKETX1 down.
  const int upper = c - PreviewPixels(Mm(r.POCKETX2) * s), lower = c + PreviewPixels(Mm(r.POCKETX1) * s);
  PreviewPens pens(dc);
  pens.Use(PS_DOT, kPocketColour);
  if (inA) {
    const int parting = xa - PreviewPixels(Mm(r.THICKNESS_A) * s);
    // The depth counts from the parting face: xa 400, thickness 80, depth 30 and s 0.5 put that
    // face at 360 and the bottom at 375.
    DrawPocketSection(dc, parting, xa - PreviewPixels((Mm(r.THICKNESS_A) - Mm(r.POCKETDPA)) * s), upper, lower);
  }
  if (inB) {
    const int parting = xb + PreviewPixels(Mm(r.THICKNESS_B) * s);
    DrawPocketSection(dc, parting, xb + PreviewPixels((Mm(r.THICKNESS_B) - Mm(r.POCKETDPB)) * s), upper, lower);
  }
  // The plan shows one outline even when both plates have a pocket, as they share its length and
  // width; it uses the plan's scale s2, not s.
  if (inA || inB) {
    const int x = PlanCentreX();
    DrawBox(dc, x - PreviewPixels(Mm(r.POCKETY1) * s2), c - PreviewPixels(Mm(r.POCKETX2) * s2),
            x + PreviewPixels(Mm(r.POCKETY2) * s2), c + PreviewPixels(Mm(r.POCKETX1) * s2));
  }
  return 0;
}
