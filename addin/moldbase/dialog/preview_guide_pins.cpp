/*
 * Draws the guide pin, its bushes and the centre sleeves of the side section, turning millimetres
 * from the mold-base record and the catalogue data into pixels at scale s. The pin and bush
 * functions build a GuidePin on the spot for the row, the radii and the supplier, so both global
 * records must hold the current choice before a call. Positions start from a plate face given in
 * pixels, and scaled lengths are added towards the right or subtracted towards the left. The
 * supplier test splits pins and shouldered bushes into a stepped form with sleeves and a plain
 * form.
 */
#include "moldbase/dialog/preview_guide_pins.h"

#include "moldbase/dialog/preview_model.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kPinColour = RGB(255, 0, 255);
const COLORREF kBushColour = RGB(0, 58, 255);
const COLORREF kSleeveColour = RGB(128, 0, 88);

// The guide pin's sizes in pixels at scale s.
struct GuidePin {
  // The bush radius is converted once from the whole sum, not from two converted parts. With
  // DIA_GPIN 20, GPDATA_8 5 and s 2, r is converted from 20 and bush from 30.
  explicit GuidePin(double s)
      : y(PreviewRowsAt(s).guidePin),
        r(PreviewPixels(0.5 * Mm(MoldBaseRecord.DIA_GPIN) * s)),
        bush(PreviewPixels((Mm(MoldBaseRecord.DIA_GPIN) / 2 + Mm(ComponentCatalogueData.GPDATA_8)) * s)),
        hasco(GuideSupplierIsHasco()) {}
  int y;
  int r;     // the pin's radius
  int bush;  // the bush's outer radius
  bool hasco;
  // The pin's length: HASCO's pins are longer by the step.
  static double Length() {
    const MoldBaseRecordType& rec = MoldBaseRecord;
    return Mm(rec.GPINLENGTH) + (GuideSupplierIsHasco() ? Mm(rec.GPIN_S2) : 0.0);
  }
};

// The core centre sleeve of HASCO, from the stack's left end to the right.
void DrawCoreCentreSleeve(CDC* dc, double s, int xL, int y) {
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  // The catalogue value is a diameter, hence the half. The cavity sleeve takes its bore from the
  // record instead.
  const int body = PreviewPixels(0.5 * Mm(c.CENTERSLEEVE1DATA_2) * s);
  DrawSleeve(dc, s, SleeveShape{xL, +1, y, Mm(c.CENTERSLEEVE1DATA_3), Mm(c.CENTERSLEEVE1DATA_2),
                                Mm(MoldBaseRecord.LENGTH_CENTERSLEEVE1), 0, body, false});
}

// A bush's end at x: closed across the bush when the pin does not pass, else only the two
// short lines from the bush's outer radius to the pin's.
void DrawBushEnd(CDC* dc, int x, int y, int outer, int inner, bool passes) {
  if (!passes) {
    DrawLine(dc, x, y - outer, x, y + outer);
    return;
  }
  DrawLine(dc, x, y - outer, x, y - inner);
  DrawLine(dc, x, y + outer, x, y + inner);
}

// A straight bush from the parting face of a plate of that thickness (mm), whose other face
// is x (the bush points into the plate in the direction, -1 for the A plate, +1 for the B
// plate): its two walls between the pin's and the bush's radius, the rest of the bore to x,
// and the bore closed at the bush's end when the pin does not pass it.
void DrawStraightBush(CDC* dc, double s, int x, int direction, double thickness, bool passes, PreviewPens* pens) {
  const GuidePin p(s);
  // At scale 1, with x 300, direction -1, a 50 mm plate and a 30 mm bush, parting is 250 and inner
  // 280: the bush fills 250 to 280 and the plain bore the rest up to x.
  const int parting = x + direction * PreviewPixels(thickness * s);
  const int inner = x + direction * PreviewPixels((thickness - Mm(MoldBaseRecord.GBUSHLENGTH)) * s);
  pens->Use(PS_SOLID, kBushColour);
  DrawBox(dc, parting, p.y - p.bush, inner, p.y - p.r);
  DrawBox(dc, parting, p.y + p.r, inner, p.y + p.bush);
  // The bore is 2 pixels wider than the pin on each side. The gap is in pixels, so it stays
  // visible at small scales.
  DrawPairOfLines(dc, inner, x, p.y, p.r + 2);
  if (!passes) DrawLine(dc, inner, p.y - p.r, inner, p.y + p.r);
}

}  // namespace

// All lengths are measured from the head face xh: the tip xt and the head's end xe to the right,
// the HASCO part behind the face to the left.
int DrawCoreSideGuidePin(CDC* dc, double s, int xh, int xL, int bCore, int bCavity, int aCavity, int xR) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const GuidePin p(s);
  const int xt = xh + PreviewPixels(GuidePin::Length() * s);
  const int xe = xh + PreviewPixels(Mm(ComponentCatalogueData.GPDATA_2) * s);
  const int behind = xh - PreviewPixels(Mm(ComponentCatalogueData.GPDATA_6) * s);
  PreviewPens pens(dc);
  pens.Use(PS_DASHDOT, kRed);
  // The HASCO centre line runs through the whole stack because sleeves continue the pin's axis to
  // its ends; the plain one only passes the head and the A plate.
  if (p.hasco) DrawLine(dc, xL - 5, p.y, xR + 8, p.y);
  else DrawLine(dc, xh - 5, p.y, aCavity + 8, p.y);
  pens.Use(PS_SOLID, kPinColour);
  if (!p.hasco) {
    DrawOpenEnd(dc, xh, xe, p.y, p.r + 2);
    // The shaft lines stop 3 pixels short of xt, which leaves room for the round tip drawn there
    // below.
    DrawPairOfLines(dc, xe, xt - 3, p.y, p.r);
  } else {
    DrawBox(dc, xh, p.y - p.bush - 2, xe, p.y + p.bush + 2);
    DrawOpenEnd(dc, xh, behind, p.y, p.bush);
    const bool openSupportPlate = IsYes(r.SUPPORT_PLT) && IsYes(r.OPEN_SP);
    // The wide part of the stepped pin ends at the B plate's core-side face when the support plate
    // is present and open, otherwise at its cavity-side face.
    DrawPairOfLines(dc, xe, openSupportPlate ? bCore : bCavity, p.y, p.bush);
    const int step = xh + PreviewPixels(Mm(r.GPIN_S2) * s);
    DrawLine(dc, step, p.y - p.bush, step, p.y + p.bush);
    DrawPairOfLines(dc, step, xt - 3, p.y, p.r);
  }
  DrawRoundTip(dc, xt, p.y, p.r, +1, 3);
  if (p.hasco) {
    pens.Use(PS_SOLID, kSleeveColour);
    DrawPairOfLines(dc, behind, xL, p.y, p.bush);
    // The bore behind the pin is drawn for each HASCO pin, but the sleeve itself only when there
    // are space blocks.
    if (IsYes(r.SPACEBLOCK)) DrawCoreCentreSleeve(dc, s, xL, p.y);
  }
  return 0;
}

// Mirror image of the core-side pin: lengths go left from xh, the tip points left (-1) and the
// shaft ends 3 pixels to the right of it. No sleeve is drawn here; DrawCavityCentreSleeve does
// that.
int DrawCavitySideGuidePin(CDC* dc, double s, int xh, int xL, int bCore, int aCavity, int xR) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const GuidePin p(s);
  const int xt = xh - PreviewPixels(GuidePin::Length() * s);
  const int xe = xh - PreviewPixels(Mm(ComponentCatalogueData.GPDATA_2) * s);
  PreviewPens pens(dc);
  pens.Use(PS_DASHDOT, kRed);
  if (p.hasco) DrawLine(dc, xL - 5, p.y, xR + 8, p.y);
  else DrawLine(dc, xh + 5, p.y, bCore - 8, p.y);
  pens.Use(PS_SOLID, kPinColour);
  if (!p.hasco) {
    DrawOpenEnd(dc, xh, xe, p.y, p.r + 2);
    DrawPairOfLines(dc, xe, xt + 3, p.y, p.r);
  } else {
    DrawBox(dc, xe, p.y - p.bush - 2, xh, p.y + p.bush + 2);
    DrawOpenEnd(dc, xh, xh + PreviewPixels(Mm(ComponentCatalogueData.GPDATA_6) * s), p.y, p.bush);
    // The wide part ends at the A plate's parting face, found from its cavity-side face less
    // THICKNESS_A.
    DrawPairOfLines(dc, xe, aCavity - PreviewPixels(Mm(r.THICKNESS_A) * s), p.y, p.bush);
    const int step = xh - PreviewPixels(Mm(r.GPIN_S2) * s);
    DrawLine(dc, step, p.y - p.bush, step, p.y + p.bush);
    DrawPairOfLines(dc, step, xt + 3, p.y, p.r);
  }
  DrawRoundTip(dc, xt, p.y, p.r, -1, 3);
  return 0;
}

int DrawAPlateStraightBush(CDC* dc, double s, int xa, int passes) {
  PreviewPens pens(dc);
  DrawStraightBush(dc, s, xa, -1, Mm(MoldBaseRecord.THICKNESS_A), passes != 0, &pens);
  return 0;
}

int DrawBPlateStraightBush(CDC* dc, double s, int xb, int passes) {
  PreviewPens pens(dc);
  // Needed only for the bore's closing line below; DrawStraightBush builds its own.
  const GuidePin p(s);
  DrawStraightBush(dc, s, xb, +1, Mm(MoldBaseRecord.THICKNESS_B), passes != 0, &pens);
  pens.Use(PS_SOLID, RGB(0, 0, 0));  // the end of the bore in the B plate's face
  DrawLine(dc, xb, p.y + p.r + 2, xb, p.y - p.r - 2);
  return 0;
}

int DrawAPlateShoulderBush(CDC* dc, double s, int xa, int passes) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const GuidePin p(s);
  // At scale 1, with xa 300, THICKNESS_A 60, GPDATA_7 6 and GBUSHLENGTH 55, the flange ends at
  // 294, the bush at 245 and the plate at 240.
  const int flange = xa - PreviewPixels(Mm(c.GPDATA_7) * s);
  const int parting = xa - PreviewPixels(Mm(r.THICKNESS_A) * s);
  const int inner = xa - PreviewPixels(Mm(r.GBUSHLENGTH) * s);
  PreviewPens pens(dc);
  pens.Use(PS_SOLID, kBushColour);
  DrawFlange(dc, xa, flange, p.y, p.bush);
  DrawPairOfLines(dc, flange, parting, p.y, p.bush);
  DrawBushEnd(dc, inner, p.y, p.bush, p.r, true);
  // Without the HASCO extension the bore simply ends at the plate face, so passes has no effect on
  // this branch.
  if (!p.hasco) {
    DrawPairOfLines(dc, xa, parting, p.y, p.r);
    return 0;
  }
  const int beyond = xa + PreviewPixels(Mm(c.GPDATA_11) * s);
  DrawPairOfLines(dc, beyond, parting, p.y, p.r);
  DrawPairOfLines(dc, xa, beyond, p.y, p.bush);
  DrawBushEnd(dc, beyond, p.y, p.bush, p.r, passes != 0);
  return 0;
}

int DrawBPlateShoulderBush(CDC* dc, double s, int xb, int xL, int passes, int supportPlate) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const GuidePin p(s);
  const bool openSupportPlate = IsYes(r.OPEN_SP) && IsYes(r.SUPPORT_PLT);
  // When the pin also runs through an open support plate, the bush length comes from
  // SPINBUSH_LENGTH1 instead of GBUSHLENGTH.
  const double length = Mm(openSupportPlate ? r.SPINBUSH_LENGTH1 : r.GBUSHLENGTH);
  const int flange = xb + PreviewPixels(Mm(c.GPDATA_7) * s);
  const int parting = xb + PreviewPixels(Mm(r.THICKNESS_B) * s);
  const int beyond = xb - PreviewPixels(Mm(c.GPDATA_11) * s);
  PreviewPens pens(dc);
  pens.Use(PS_SOLID, kBushColour);
  DrawFlange(dc, xb, flange, p.y, p.bush);
  DrawPairOfLines(dc, flange, parting, p.y, p.bush);
  DrawBushEnd(dc, xb + PreviewPixels(length * s), p.y, p.bush, p.r, true);
  DrawPairOfLines(dc, p.hasco ? beyond : xb, parting, p.y, p.r);
  // The extension past the core-side face and the sleeve belong to HASCO only, and are left out
  // for the support-plate bush.
  if (!p.hasco || supportPlate) return 0;
  DrawPairOfLines(dc, xb, beyond, p.y, p.bush);
  DrawBushEnd(dc, beyond, p.y, p.bush, p.r, passes != 0);
  pens.Use(PS_SOLID, kSleeveColour);
  DrawPairOfLines(dc, beyond, xL, p.y, p.bush);
  if (IsYes(r.SPACEBLOCK)) DrawCoreCentreSleeve(dc, s, xL, p.y);
  return 0;
}

int DrawCavityCentreSleeve(CDC* dc, double s, int aCavity, int xR) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const int y = PreviewRowsAt(s).guidePin;
  const int bore = PreviewPixels(0.5 * Mm(r.DIA_CENTERSLEEVE2) * s);
  PreviewPens pens(dc);
  pens.Use(PS_SOLID, kSleeveColour);
  // The sleeve's bore runs from the stack's right end to the A plate; the sleeve is then drawn
  // from the same end, pointing left (-1).
  DrawPairOfLines(dc, xR, aCavity, y, bore);
  DrawSleeve(dc, s, SleeveShape{xR, -1, y, Mm(c.CENTERSLEEVE2DATA_3), Mm(c.CENTERSLEEVE2DATA_2),
                                Mm(r.LENGTH_CENTERSLEEVE2), 1, bore, true});
  return 0;
}

int DrawStripperPlateBushes(CDC* dc, double s, int bCore, int aCavity) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const ComponentCatalogueDataType& c = ComponentCatalogueData;
  const PreviewRows rows = PreviewRowsAt(s);
  // The two parting faces enclose the stripper plate. At scale 1, with bCore 100, THICKNESS_B 40,
  // aCavity 230 and THICKNESS_A 60, the walls run from 140 to 170.
  const int from = bCore + PreviewPixels(Mm(r.THICKNESS_B) * s);
  const int to = aCavity - PreviewPixels(Mm(r.THICKNESS_A) * s);
  PreviewPens pens(dc);
  pens.Use(PS_SOLID, kSleeveColour);
  DrawPairOfLines(dc, from, to, rows.guidePin, PreviewPixels((Mm(r.DIA_GPIN) / 2 + Mm(c.GPDATA_8)) * s));
  // Only this one gate type gets the second bore; the test is for the exact type, not for the
  // pin-point group of IsPinPointGate.
  if (r.MBTYPE == kPinPointGate)
    DrawPairOfLines(dc, from, to, rows.supportPin, PreviewPixels((Mm(r.DIA_SUPPORTPIN) / 2 + Mm(c.SPINDATA_6)) * s));
  return 0;
}
