/*
 * Draws the preview in three independent passes: the plate names and values, the side section, and
 * the plan view. Each pass reads sizes and switches from the global MoldBaseRecord and positions
 * and scales from the PreviewLayout passed in, which must therefore have been worked out for the
 * same record. The section pass goes through the plates, then the components, then the centre
 * line; the plan pass turns numbered record fields into places and hands them to the mark
 * functions. The passes change the device context: the text colour stays altered, and the
 * centre-line pen is still selected after the section and the plan.
 */
#include "moldbase/dialog/preview_views.h"

#include <string>
#include <unordered_map>

#include "common/parameters.h"
#include "moldbase/dialog/preview_guide_pins.h"
#include "moldbase/dialog/preview_model.h"
#include "moldbase/dialog/preview_pins.h"
#include "moldbase/dialog/preview_screws.h"
#include "moldbase/dialog/preview_marks.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"

namespace {

// Colour of the record's values in the text column; the names keep the colour the device context
// came with.
const COLORREF kRed = RGB(255, 0, 0);
// The names of the plates stand one under another, 25 pixels apart.
constexpr int kTextStep = 25;

// ---- texts ----

void Text(CDC* dc, int x, int y, const CString& text) { dc->TextOut(x, y, text); }

// ---- plan positions ----

// The record field of a numbered position ("EPSCREWX" and 3: EPSCREWX3).
const CString& Numbered(const char* prefix, int i) {
  // Remembers the field index of each name for the life of the process, so the search by name runs
  // once per field. Only the index is kept: the value is read from the record on each call and
  // follows edits.
  static std::unordered_map<std::string, int> lines;
  const std::string name = prefix + std::to_string(i);
  auto it = lines.find(name);
  if (it == lines.end()) it = lines.emplace(name, FindMoldBaseField(name.c_str())).first;
  return MoldBaseRecord.Field(it->second);
}

// A position as the plan view reads it: the text, or "-" put before it for the mirrored
// side (a text that already begins with "-" then reads as 0, as atof reads "--40").
CString Side(const CString& text, bool mirrored) { return mirrored ? CString("-") + text : text; }

// Which coordinates of a pin are mirrored: in the space-block layout "纵向" the record's Y
// runs along the plan's length (h) and X across it (v); in the other layout X along, Y across.
struct Mirrors {
  // y stands before x because h is taken from Y. The corner constants fill these four flags by
  // position, so reordering them would still compile but mirror the pins wrongly.
  bool y, x;            // "纵向": h = +-Y, v = +-X
  bool otherX, otherY;  // other layouts: h = +-X, v = +-Y
};
// The four corners of the pins placed around the centre, pin by pin.
const Mirrors kCorner1{false, false, true, false};
// With X 120 and Y 200 this corner gives h 200, v -120 in the longitudinal layout and h -120, v
// -200 in the other.
const Mirrors kCorner2{false, true, true, true};
// Opposite corner 1 across the centre in both layouts, which is why pins 1 and 3 alone make a
// balanced pair.
const Mirrors kCorner3{true, true, false, true};
const Mirrors kCorner4{true, false, false, false};

// h runs along the plan's length and v across it, in mm from the centre. They stay text, so the
// sign put on by Side travels with the value to the drawing function.
struct PlanPlace {
  CString h, v;
};

// Turns a record position into a plan place: the layout decides which coordinate becomes h, the
// corner's flags which one is negated.
PlanPlace Place(const CString& x, const CString& y, const Mirrors& m, bool longitudinal) {
  if (longitudinal) return PlanPlace{Side(y, m.y), Side(x, m.x)};
  return PlanPlace{Side(x, m.otherX), Side(y, m.otherY)};
}

// Strictly greater, so a limit of 4 is passed from 5 on.
bool More(const CString& quantity, double than) { return Mm(quantity) > than; }

// The outline of a space block or the ejector plates' corners in the plan: an open run of
// three sides from its first corner.
void ThreeSides(CDC* dc, int x1, int y1, int x2, int y2, bool alongLength) {
  // The side left out lies at x1 for blocks along the length and at y1 otherwise. In both cases
  // the plate's own outline, drawn later in the plan, runs along that side and closes the shape.
  dc->MoveTo(x1, y1);
  if (alongLength) {
    dc->LineTo(x2, y1);
    dc->LineTo(x2, y2);
    dc->LineTo(x1, y2);
  } else {
    dc->LineTo(x1, y2);
    dc->LineTo(x2, y2);
    dc->LineTo(x2, y1);
  }
}

}  // namespace

// The names are drawn in the text colour already set in the device context; the values change it
// to red, and red remains on return.
void DrawPreviewTexts(CDC* dc, const PreviewLayout& l, bool hasTopPlate) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  // The layout's factors serve as row counts here: a factor of 1 moves the later names down one
  // row, and the ejector plates count double because they fill two rows.
  const int s = static_cast<int>(l.m_dSpaceBlockFactor), e = static_cast<int>(l.m_dEjectorPlatesFactor);
  const int rsp = static_cast<int>(l.m_dRunnerPlateFactor), sp = static_cast<int>(l.m_dSupportPlateFactor);
  const bool spaceBlocks = IsYes(r.SPACEBLOCK), ejectorPlates = l.m_dEjectorPlatesFactor > 0;
  const bool runnerPlate = l.m_dRunnerPlateFactor > 0, supportPlate = IsYes(r.SUPPORT_PLT);
  const bool stripperPlate = l.m_dStripperPlateFactor > 0;
  const int x = MapPreviewX(15);
  // The names keep a place for the top clamp plate whether it is there or not.
  const int names = MapPreviewY(185), values = MapPreviewY(197);
  // Rows are counted from the B plate's name. With space blocks and ejector plates present (s = 1,
  // e = 1) the bottom clamp plate is on row 3, 75 pixels down, and the runner plate on row 1 + 2 +
  // 3 = 6, at 150. Without ejector plates the runner plate moves up to row 4. The values use the
  // same row numbers from their own base, so both blocks must be changed together.
  auto step = [](int k) { return k * kTextStep; };

  Text(dc, x, MapPreviewY(160), "A板");
  Text(dc, x, names, "B板");
  if (spaceBlocks) Text(dc, x, MapPreviewY(210), "方铁");
  if (hasTopPlate) Text(dc, x, names + step(s + 1), "面板");
  Text(dc, x, names + step(s + 2), "底板");
  if (ejectorPlates) {
    Text(dc, x, names + step(s + 3), "针面板");
    Text(dc, x, names + step(s + 4), "针底板");
    Text(dc, MapPreviewX(150), MapPreviewY(398), "最大顶出行程");
  }
  if (runnerPlate) Text(dc, x, names + step(s + 2 * e + 3), r.MBTYPE == kHotRunnerGate ? "流道板" : "水口板");
  if (supportPlate) Text(dc, x, names + step(s + 2 * e + rsp + 3), "支撑板");
  if (stripperPlate) Text(dc, x, names + step(s + 2 * e + rsp + sp + 3), "推板");
  Text(dc, MapPreviewX(150), MapPreviewY(160), "模架总厚度");
  Text(dc, MapPreviewX(300), MapPreviewY(160), "模架类型");

  dc->SetTextColor(kRed);
  Text(dc, x, MapPreviewY(172), r.THICKNESS_A);
  Text(dc, x, values, r.THICKNESS_B);
  if (spaceBlocks) Text(dc, x, MapPreviewY(224), r.THICKNESS_SB);
  if (hasTopPlate) Text(dc, x, values + step(s + 1), r.THICKNESS_TP);
  Text(dc, x, values + step(s + 2), r.THICKNESS_BP);
  if (ejectorPlates) {
    Text(dc, x, values + step(s + 3), r.THICKNESS_ERP);
    Text(dc, x, values + step(s + 4), r.THICKNESS_EP);
    // The room left for the ejector plates to travel: the space block's height less the stop pin,
    // where its factor counts it, and less both ejector plates. Blocks of 100 with a stop pin of 5
    // and plates of 20 and 25 leave 50.
    const double stroke =
        Mm(r.THICKNESS_SB) - l.m_dStopPinFactor * Mm(r.THICKNESS_STOPPIN) - Mm(r.THICKNESS_EP) - Mm(r.THICKNESS_ERP);
    Text(dc, MapPreviewX(228), MapPreviewY(398), FormatNumber(stroke, 2));
  }
  if (runnerPlate) Text(dc, x, values + step(s + 2 * e + 3), r.THICKNESS_RSP);
  if (supportPlate) Text(dc, x, values + step(s + 2 * e + rsp + 3), r.THICKNESS_SP);
  if (stripperPlate) Text(dc, x, values + step(s + 2 * e + rsp + sp + 3), r.THICKNESS_STR);
  // The clearance is not part of the layout's stack height, so it is added for the total
  // thickness.
  Text(dc, MapPreviewX(215), MapPreviewY(160), FormatNumber(Mm(r.CLEARANCE) + l.m_dStackHeight, 2));
  Text(dc, MapPreviewX(352), MapPreviewY(160), r.MOLDBASETYPE);
}

// Expects the black pen selected on entry, since the plate outlines use whatever pen is current.
// The component functions put that pen back, so their order does not affect its colour.
void DrawPreviewSection(CDC* dc, const PreviewLayout& l, bool hasTopPlate, CPen* centreLine) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const double s = l.m_dSectionScale;
  auto t = [s](double mm) { return PreviewPixels(s * mm); };
  const bool largeOrHot = r.MBTYPE == kLargeGate || r.MBTYPE == kHotRunnerGate;
  const bool simplified = r.MBTYPE == kSimplifiedPinPointGate;
  const bool hasco = GuideSupplierIsHasco();
  // The same condition as in the plate outlines, so the pins and screws of the ejector plates
  // appear only where bores were left open for them.
  const bool ejectorPlates = IsYes(r.EJPLATE) && IsYes(r.SPACEBLOCK);

  // The plate outlines, in the black pen selected, by their picking regions.
  const std::pair<int, bool> plates[] = {
      {0, hasTopPlate},
      {1, l.m_dRunnerPlateFactor > 0.5},
      {2, true},
      {10, IsYes(r.CAV_ADDITION_PLT1)},
      {11, IsYes(r.CAV_ADDITION_PLT2)},
      {4, true},
      {3, IsYes(r.STR_PLT) && !simplified},
      {6, IsYes(r.SPACEBLOCK)},
      {5, IsYes(r.SUPPORT_PLT)},
      {12, IsYes(r.CORE_ADDITION_PLT1)},
      {9, true},
      {7, ejectorPlates},
      {8, ejectorPlates},
  };
  // The numbers are the keys by which DrawPlateOutlineOfRegion knows a plate, not positions in the
  // stack; the table's order is only the drawing order.
  for (const auto& [region, drawn] : plates)
    if (drawn) DrawPlateOutlineOfRegion(dc, l, region);

  // The components.
  if (largeOrHot && hasTopPlate) DrawCavityScrew(dc, s, l.m_xStackRight);
  // Drawn for every gate type, whereas the cavity screw needs a large gate or hot runner and a top
  // clamp plate to seat on.
  DrawCoreScrew(dc, s, l.m_xStackLeft);
  // Outside the pin-point gates the outlines open HASCO space blocks for the core sleeve in place
  // of this screw.
  if (!hasco && IsYes(r.SPACEBLOCK)) DrawSpaceBlockScrew(dc, s, l.m_xStackLeft);
  // The limit is the retainer plate's far face. With it at 400, a tapped hole ending at 397 is
  // reduced to two lines running to 400, and one ending at 400 or beyond is not drawn.
  if (ejectorPlates)
    DrawEjectorPlateScrew(dc, s, l.m_xEjectorPlateBottom, l.m_xRetainerPlateBottom + t(Mm(r.THICKNESS_ERP)));
  if (hasco && r.MBTYPE == kHotRunnerGate) DrawCavityCentreSleeve(dc, s, l.m_xAPlateBack, l.m_xStackRight);
  if (IsYes(r.STR_PLT) && !simplified) DrawStripperPlateBushes(dc, s, l.m_xBPlateBack, l.m_xAPlateBack);
  if (!simplified) {
    const ComponentCatalogueDataType& c = ComponentCatalogueData;
    const bool shoulder = r.GBUSHTYPE == "Shoulder";
    const double length = Mm(r.GPINLENGTH);
    // The B plate's parting face, one plate thickness to the right of its core-side face.
    const int bFront = l.m_xBPlateBack + t(Mm(r.THICKNESS_B));
    if (r.GPINLOCATION == "Core_Side") {  // the pin on the core side, its bush in the A plate
      const bool open = IsYes(r.SUPPORT_PLT) && IsYes(r.OPEN_SP);
      // With an open support plate the pin starts behind that plate, at the top of the space
      // blocks, and so passes through it; otherwise it starts at the B plate's core-side face.
      const int base = open ? l.m_xSpaceBlockTop : l.m_xBPlateBack;
      if (shoulder) {
        // Asks whether the tip passes the A plate's cavity-side face by more than GPDATA_11. At
        // scale 1 with that face at 300, GPDATA_11 10, base 100 and GPIN_S2 20, a length of 180
        // ends at 300 and gives 0; a length of 200 ends at 320 and gives 1.
        const bool reaches = base + t(Mm(r.GPIN_S2) + length) > l.m_xAPlateBack + t(Mm(c.GPDATA_11));
        DrawAPlateShoulderBush(dc, s, l.m_xAPlateBack, reaches ? 1 : 0);
      } else {
        // A straight bush begins at the parting face, so its far end lies the plate thickness less
        // the bush length short of the cavity-side face. With that face at 300, thickness 80 and
        // bush 50 the end is at 270; a tip at 280 reaches it.
        const bool reaches = base + t(length) > l.m_xAPlateBack - t(Mm(r.THICKNESS_A) - Mm(r.GBUSHLENGTH));
        DrawAPlateStraightBush(dc, s, l.m_xAPlateBack, reaches ? 1 : 0);
      }
      // A pin that starts behind the support plate also runs through the B plate, which then gets
      // a bush of its own besides the one in the A plate.
      if (open) DrawBPlateShoulderBush(dc, s, l.m_xBPlateBack, l.m_xStackLeft, 1, 1);
      DrawCoreSideGuidePin(dc, s, base, l.m_xStackLeft, l.m_xBPlateBack, bFront, l.m_xAPlateBack, l.m_xStackRight);
    } else {  // on the cavity side, its bush in the B plate
      if (shoulder) {
        // Here the pin points left, so reaching further means a smaller x and the comparisons turn
        // round. HASCO's pin is longer by GPIN_S2, and its limit lies GPDATA_11 beyond the B
        // plate's core-side face. With the A plate's face at 300, length 180 and GPIN_S2 20 the
        // tip is at 100, otherwise at 120.
        const int tip = hasco ? l.m_xAPlateBack - t(Mm(r.GPIN_S2) + length) : l.m_xAPlateBack - t(length);
        const int limit = hasco ? l.m_xBPlateBack - t(Mm(c.GPDATA_11)) : l.m_xBPlateBack;
        DrawBPlateShoulderBush(dc, s, l.m_xBPlateBack, l.m_xStackLeft, tip < limit ? 1 : 0, 0);
      } else {
        const int tip = l.m_xAPlateBack - t(length);
        // The bush reaches inward from the parting face. With the core-side face at 130, thickness
        // 90 and bush 60 it ends at 160, so a tip at 150 passes it.
        DrawBPlateStraightBush(dc, s, l.m_xBPlateBack, tip < l.m_xBPlateBack + t(Mm(r.THICKNESS_B) - Mm(r.GBUSHLENGTH)));
      }
      DrawCavitySideGuidePin(dc, s, l.m_xAPlateBack, l.m_xStackLeft, l.m_xBPlateBack, l.m_xAPlateBack, l.m_xStackRight);
    }
  }
  if (ejectorPlates) {
    if (IsYes(r.EGP)) {
      DrawEjectorGuidePin(dc, s, l.m_xStackLeft);
      DrawEjectorGuidePinBushes(dc, s, l.m_xEjectorPlateBottom, l.m_xRetainerPlateBottom);
    }
    DrawReturnPin(dc, s, l.m_xRetainerPlateBottom, l.m_xBPlateBack);
  }
  if (IsPinPointGate(r.MBTYPE)) {
    // The A plate gets one of two bushes according to the gate, while the B plate's bush and the
    // pin itself are common to both kinds.
    if (simplified) DrawSimplifiedSupportPinBush(dc, s, l.m_xAPlateBack);
    else DrawAPlateSupportPinBush(dc, s, l.m_xAPlateBack);
    DrawBPlateSupportPinBush(dc, s, l.m_xBPlateBack);
    DrawSupportPin(dc, s, l.m_xBottomPlateInner, l.m_xBPlateBack, l.m_xAPlateBack, l.m_xStackRight);
  }

  // Selected last, after all that depends on the black pen, and not undone: the caller has to
  // select another pen before it deletes this one.
  dc->SelectObject(centreLine);
  const int cy = PreviewCentreRow();
  DrawLine(dc, l.m_xStackLeft - 5, cy, l.m_xStackRight + 8, cy);
}

void DrawPreviewPlan(CDC* dc, const PreviewLayout& l, bool hasTopPlate, CPen* centreLine) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const double p = l.m_dPlanScale;
  auto t = [p](double mm) { return PreviewPixels(p * mm); };
  const bool longitudinal = r.SBLAYOUT == "纵向";
  const bool ejectorPlates = IsYes(r.EJPLATE) && IsYes(r.SPACEBLOCK);
  const Mirrors corners[] = {kCorner1, kCorner2, kCorner3, kCorner4};

  // The pins and screws.
  if (IsPinPointGate(r.MBTYPE))
    for (int i = 1; i <= 4; ++i) {
      // The fixed true keeps the support pins, like the guide pins below, on the longitudinal
      // reading (h from Y, v from X) whatever the space-block layout. Only the ejector parts and
      // the core screws turn with the layout.
      const PlanPlace at = Place(Numbered("SPINX", i), Numbered("SPINY", i), corners[i - 1], true);
      DrawPlanSupportPin(dc, p, at.h, at.v);
    }
  if (r.MBTYPE != kSimplifiedPinPointGate)
    for (int i = 1; i <= 4; ++i) {
      const PlanPlace at = Place(Numbered("GPX", i), Numbered("GPY", i), corners[i - 1], true);
      DrawPlanGuidePin(dc, p, at.h, at.v);
    }
  if (ejectorPlates) {
    // Pins 5 and 6 sit at the corners of pins 1 and 3.
    const Mirrors sixCorners[] = {kCorner1, kCorner2, kCorner3, kCorner4, kCorner1, kCorner3};
    for (int i = 1; i <= 6; ++i) {
      // Pins 5 and 6 share one test and so appear together; they also have a diameter field of
      // their own.
      if (i > 4 && !More(r.QTY_RP, 4)) continue;
      const PlanPlace at = Place(Numbered("RPX", i), Numbered("RPY", i), sixCorners[i - 1], longitudinal);
      DrawPlanPinCircle(dc, p, at.h, at.v, i > 4 ? r.DIA_RP2 : r.DIA_RP);
    }
    if (IsYes(r.EGP))
      for (int i = 1; i <= 6; ++i) {
        // Two guide pins are numbers 1 and 3, which face each other diagonally. A quantity of 4
        // adds 2 and 4, and anything above 4 adds 5 and 6.
        if ((i == 2 || i == 4) && !More(r.QTY_EGP, 2)) continue;
        if (i > 4 && !More(r.QTY_EGP, 4)) continue;
        const PlanPlace at = Place(Numbered("EGPX", i), Numbered("EGPY", i), sixCorners[i - 1], longitudinal);
        DrawPlanEjectorGuidePin(dc, p, at.h, at.v);
      }
    for (int i = 1; i <= 20; ++i) {
      // The first four are drawn whatever the quantity says. From the fifth on, number i needs a
      // quantity above i - 1: with 6 screws number 6 passes (6 > 5) and number 7 does not (6 > 6).
      if (i > 4 && !More(r.QTY_EPSCREW, i - 1)) continue;
      const double x = Mm(Numbered("EPSCREWX", i)), y = Mm(Numbered("EPSCREWY", i));
      // The same turn as kCorner1 makes, but done on numbers: the screws' coordinates carry their
      // own signs, and a negated -40 becomes 40 here, whereas Side would produce a text that reads
      // as 0.
      if (longitudinal) DrawPlanEjectorPlateScrew(dc, p, y, x);
      else DrawPlanEjectorPlateScrew(dc, p, -x, y);
    }
  }
  // The core-side screws of both rows: the left row on the mirrored side of X.
  const struct {
    // The two rows differ only in the sign of X; Y keeps the sign it has in the record. X 150 and
    // Y 80 give h 80, v -150 for the left row and h 80, v 150 for the right in the longitudinal
    // layout, and h 150 and h -150 with v 80 in the other.
    const char *x, *y;
    const CString& quantity;
    Mirrors mirrors;
  } rows[] = {{"CRSCREWLX", "CRSCREWLY", r.QTY_CRSCREWL, Mirrors{false, true, false, false}},
              {"CRSCREWRX", "CRSCREWRY", r.QTY_CRSCREWR, kCorner1}};
  for (const auto& row : rows)
    for (int i = 1; i <= 10; ++i) {
      // Each row shows at least its first two screws; from the third on the row's own quantity
      // decides.
      if (i > 2 && Mm(row.quantity) < i) continue;
      const PlanPlace at = Place(Numbered(row.x, i), Numbered(row.y, i), row.mirrors, longitudinal);
      DrawPlanCoreScrew(dc, p, at.h, at.v);
    }
  if ((r.MBTYPE == kLargeGate || r.MBTYPE == kHotRunnerGate) && hasTopPlate)
    for (int i = 1; i <= 20; ++i) {
      if (i > 4 && Mm(r.QTY_CVSCREW) < i) continue;
      // Y is passed first because it runs along the plan. No mirroring and no layout apply, so the
      // signs must already be in the record.
      DrawPlanCavityScrew(dc, p, Numbered("CVSCREWY", i), Numbered("CVSCREWX", i));
    }

  const int xp = PlanCentreX(), cy = PreviewCentreRow();
  const double w = Mm(r.MBWIDTH), len = Mm(r.MBLENGTH), wsb = Mm(r.WIDTH_SB);
  const double sb1 = Mm(r.OFFSETSB1), sb2 = Mm(r.OFFSETSB2);
  const double ex1 = Mm(r.OFFSETEP_X1), ex2 = Mm(r.OFFSETEP_X2), ey1 = Mm(r.OFFSETEP_Y1), ey2 = Mm(r.OFFSETEP_Y2);
  // Half the length and half the width in pixels, used for the space blocks and for the plate
  // outline.
  const int h = t(len * 0.5), v = t(w * 0.5);
  if (IsYes(r.SPACEBLOCK)) {  // each block an open outline of three sides
    PreviewPens pens(dc);
    pens.Use(PS_DOT, RGB(0, 255, 255));
    if (longitudinal) {
      // The block above the centre takes the offsets numbered 2, the one below those numbered 1,
      // as in the side section. With width 400, block 60, no offsets and scale 0.5 the upper block
      // spans from 100 to 70 pixels above the centre row.
      ThreeSides(dc, xp - h, cy - t(w * 0.5 - sb2), xp + h, cy - t(w * 0.5 - wsb - ex2), true);
      ThreeSides(dc, xp - h, cy + t(w * 0.5 - wsb - ex1), xp + h, cy + t(w * 0.5 - sb1), true);
    } else {
      // In the other layout the blocks stand at the two ends of the length, so the same sums use
      // the length, with offsets 2 on the right and 1 on the left.
      ThreeSides(dc, xp + t(len * 0.5 - sb2), cy - v, xp + t(len * 0.5 - wsb - ex2), cy + v, false);
      ThreeSides(dc, xp - t(len * 0.5 - sb1), cy - v, xp - t(len * 0.5 - wsb - ex1), cy + v, false);
    }
  }
  if (ejectorPlates) {  // 3 pixels clear of the space blocks
    PreviewPens pens(dc);
    pens.Use(PS_DOT, RGB(188, 68, 255));
    // The sides facing the blocks repeat the blocks' inner edges, moved 3 pixels inward so that
    // the dotted lines do not fall on each other. The other two sides are set in from the plate's
    // edge by the Y offsets.
    if (longitudinal)
      DrawBox(dc, xp - t(len * 0.5 - ey2), cy - t(w * 0.5 - wsb - ex2) + 3, xp + t(len * 0.5 - ey1),
              cy + t(w * 0.5 - wsb - ex1) - 3);
    else
      DrawBox(dc, xp - t(len * 0.5 - wsb - ex1) + 3, cy - t(w * 0.5 - ey2), xp + t(len * 0.5 - wsb - ex2) - 3,
              cy + t(w * 0.5 - ey1));
  }
  // One call draws the pocket in both views, so it needs valid section positions; when no section
  // is shown the plan goes without the pocket as well. The A plate's face comes before the B
  // plate's, the reverse of DrawSupportPin.
  if (l.SectionShown()) DrawCavityPocket(dc, l.m_dSectionScale, l.m_xAPlateBack, l.m_xBPlateBack, p);

  // The clamp-plate and plate outlines.
  const int clampLeft = t(Mm(r.CLAMPW_Y2) + len * 0.5), clampRight = t(Mm(r.CLAMPW_Y1) + len * 0.5);
  // Each side has its own overhang past the plate. Width 400 with an overhang of 25 at scale 0.4
  // puts the clamp edge 90 pixels from the centre and the plate edge 80.
  const int clampTop = t(Mm(r.CLAMPW_X2) + w * 0.5), clampBottom = t(Mm(r.CLAMPW_X1) + w * 0.5);
  // Both boxes need a known pen, whatever was selected on entry. A stock pen is never deleted, so
  // nothing has to be kept for it.
  dc->SelectStockObject(BLACK_PEN);
  DrawBox(dc, xp - clampLeft, cy - clampTop, xp + clampRight, cy + clampBottom);
  DrawBox(dc, xp - h, cy - v, xp + h, cy + v);

  {  // The datum mark at the clamp outline's lower-left corner.
    // The mark is laid out in canvas coordinates around the plan's centre and moved as a whole to
    // the corner, so it keeps its size at every plan scale.
    const int dx = -clampLeft, dy = clampBottom;
    PreviewPens pens(dc);
    pens.Use(PS_SOLID, RGB(0, 255, 255));
    dc->MoveTo(MapPreviewX(533) + dx, MapPreviewY(290) + dy);
    dc->LineTo(MapPreviewX(570) + dx, MapPreviewY(290) + dy);
    dc->LineTo(MapPreviewX(570) + dx, MapPreviewY(303) + dy);
    dc->MoveTo(MapPreviewX(565) + dx, MapPreviewY(290) + dy);
    dc->LineTo(MapPreviewX(565) + dx, MapPreviewY(295) + dy);
    dc->LineTo(MapPreviewX(570) + dx, MapPreviewY(295) + dy);
    dc->SetTextColor(RGB(0, 0, 255));
    Text(dc, MapPreviewX(533) + dx, MapPreviewY(292) + dy, "Datum");
  }

  // The centre lines overshoot the clamp outline by amounts of the canvas, not of the scale.
  dc->SelectObject(centreLine);
  // Drawn last, so the centre lines lie over the outlines and marks.
  DrawLine(dc, MapPreviewX(570) - clampLeft, cy, MapPreviewX(582) + clampRight, cy);
  DrawLine(dc, xp, MapPreviewY(280) - clampTop, xp, MapPreviewY(293) + clampBottom);
}
