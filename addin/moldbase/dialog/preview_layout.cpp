/*
 * Works out where each plate of the section lies in the preview and answers which plate a point
 * hits and how to outline it. ComputePreviewLayout reads the global record and the frame size,
 * turns optional plates into factors of 0 or 1, derives the stack height and the two scales, and
 * lets PlaceStack fill the faces and rectangles. PlateRegions ties each rectangle index to a
 * region number and an outline function; hit testing and outlining both go through it. Outlines
 * combine the stored layout with the record as it is at the call, so the layout must be computed
 * again after a change of the record.
 */
#include "moldbase/dialog/preview_layout.h"

#include <algorithm>
#include <cmath>

#include "moldbase/dialog/preview_model.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"

// A record without dimensions makes the scale a division by zero, which gives infinity; this test
// keeps such a scale out of pixel arithmetic.
bool PreviewLayout::SectionShown() const { return std::isfinite(m_dSectionScale); }
bool PreviewLayout::PlanShown() const { return std::isfinite(m_dPlanScale); }

namespace {

// Multiplying a thickness by this lets an absent plate drop out of sums and rectangles without a
// branch for each plate.
double Factor(bool present) { return present ? 1.0 : 0.0; }

// The runner stripper plate of the pin-point gates when it stays closed to the A plate, the
// hot-runner plate of any gate type that is neither large gate nor pin-point.
double RunnerPlateFactor(const MoldBaseRecordType& r) {
  // The text must be exactly "NO" for the plate to count as present; any other value leaves it out
  // of the stack.
  if (IsPinPointGate(r.MBTYPE)) return Factor(r.RSP_OPEN == "NO");
  return Factor(r.MBTYPE != kLargeGate);
}

// The y edges of the section's plates at the scale s.
struct SectionEdges {
  // Y grows downwards, so upper edges are subtracted from the centre row. The X2 and OFFSETSB2
  // values belong to the upper side, the X1 and OFFSETSB1 values to the lower. With MBWIDTH 300,
  // CLAMPW_X2 25, scale 1 and centre row 200, top is 50 and clampTop 25.
  SectionEdges(const MoldBaseRecordType& r, double s) {
    auto t = [s](double mm) { return PreviewPixels(s * mm); };
    const double w = Mm(r.MBWIDTH);
    cy = PreviewCentreRow();
    top = cy - t(w * 0.5);
    bottom = cy + t(w * 0.5);
    clampTop = cy - t(Mm(r.CLAMPW_X2) + w * 0.5);
    clampBottom = cy + t(Mm(r.CLAMPW_X1) + w * 0.5);
    spaceBlocksTop = cy - t(w * 0.5 - Mm(r.OFFSETSB2));
    spaceBlocksBottom = cy + t(w * 0.5 - Mm(r.OFFSETSB1));
    upper = w * 0.5 - Mm(r.WIDTH_SB) - Mm(r.OFFSETEP_X2);
    lower = w * 0.5 - Mm(r.WIDTH_SB) - Mm(r.OFFSETEP_X1);
    // The ejector plates keep 3 clear of the space blocks: 3 mm on the upper side, 3 pixels
    // on the lower one.
    ejectorTop = cy - t(upper - 3);
    // With upper and lower both 100 and scale 0.5, the upper distance is converted from 48.5 and
    // this one from 47.
    ejectorBottom = cy + PreviewPixels(s * lower - 3);
  }
  int cy, top, bottom;                    // the centre row; the plain plates
  int clampTop, clampBottom;              // the clamp plates
  int spaceBlocksTop, spaceBlocksBottom;  // the space blocks' outer faces
  double upper, lower;                    // mm from the centre to the space blocks' inner faces
  int ejectorTop, ejectorBottom;          // the ejector plates
};

// The section's faces and rectangles at the scale S.
void PlaceStack(const MoldBaseRecordType& r, PreviewLayout* l) {
  const double s = l->m_dSectionScale;
  auto t = [s](double mm) { return PreviewPixels(s * mm); };
  // The factors are applied here once, so the face positions below can add all plates and an
  // absent one adds nothing.
  const double tp = l->m_dTopPlateFactor * Mm(r.THICKNESS_TP), cav2 = l->m_dCavityAddPlate2Factor * Mm(r.CAV_ADDPLT2_THICK);
  const double rsp = l->m_dRunnerPlateFactor * Mm(r.THICKNESS_RSP), cav1 = l->m_dCavityAddPlate1Factor * Mm(r.CAV_ADDPLT1_THICK);
  const double bp = Mm(r.THICKNESS_BP), sb = l->m_dSpaceBlockFactor * Mm(r.THICKNESS_SB);
  const double sp = l->m_dSupportPlateFactor * Mm(r.THICKNESS_SP), core1 = l->m_dCoreAddPlate1Factor * Mm(r.CORE_ADDPLT1_THICK);
  const double stop = l->m_dStopPinFactor * Mm(r.THICKNESS_STOPPIN);
  const double a = Mm(r.THICKNESS_A), b = Mm(r.THICKNESS_B);
  const int xs = MapPreviewX(210);
  // The stack is centred on the mapped position of 210, half its height to each side; the mold
  // stands on its side, with the bottom clamp plate at the left.
  const int half = PreviewPixels(0.5 * s * l->m_dStackHeight);
  l->m_xStackRight = xs + half;
  l->m_xStackLeft = xs - half;
  // Cavity-side faces are measured from the right end and core-side faces from the left. Each
  // converts a sum of millimetres, so pixel errors do not pile up from plate to plate. With A 60,
  // B 70, SB 80, TP 30 and BP 30 the height is 270, and at scale 1 the fronts of A and B meet at
  // xs + 45. A stripper plate widens the gap between them.
  l->m_xTopPlateInner = l->m_xStackRight - t(tp);
  l->m_xCavityAddPlate2Inner = l->m_xStackRight - t(tp + cav2);
  l->m_xRunnerPlateInner = l->m_xStackRight - t(tp + cav2 + rsp);
  l->m_xAPlateBack = l->m_xStackRight - t(tp + cav2 + rsp + cav1);
  l->m_xBottomPlateInner = l->m_xStackLeft + t(bp);
  l->m_xSpaceBlockTop = l->m_xStackLeft + t(bp + sb);
  l->m_xSupportPlateTop = l->m_xStackLeft + t(bp + sb + sp);
  l->m_xBPlateBack = l->m_xStackLeft + t(bp + sb + sp + core1);
  l->m_xBPlateFront = l->m_xStackLeft + t(bp + sb + sp + core1 + b);
  l->m_xEjectorPlateBottom = l->m_xStackLeft + t(bp + stop);
  // THICKNESS_EP and the clearance count here even without ejector plates; the factor in
  // rectangles 8 and 9 then takes away their width.
  l->m_xRetainerPlateBottom = l->m_xStackLeft + t(stop + bp + Mm(r.THICKNESS_EP) + Mm(r.CLEARANCE_EP));

  const SectionEdges e(r, s);
  const int plateTop = e.top, plateBottom = e.bottom, clampTop = e.clampTop, clampBottom = e.clampBottom;
  const int ejectorTop = e.ejectorTop, ejectorBottom = e.ejectorBottom;
  const double ej = l->m_dEjectorPlatesFactor;
  // The indexes are not region numbers; PlateRegions translates them. An absent plate has
  // thickness 0, so its rectangle has no width and no click can hit it.
  CRect* rc = l->m_rcRegion;
  rc[4] = CRect(l->m_xTopPlateInner, clampTop, l->m_xStackRight, clampBottom);
  rc[10] = CRect(l->m_xStackLeft, clampTop, l->m_xBottomPlateInner, clampBottom);
  rc[12] = CRect(l->m_xTopPlateInner - t(cav2), plateTop, l->m_xTopPlateInner, plateBottom);
  rc[5] = CRect(l->m_xCavityAddPlate2Inner - t(rsp), plateTop, l->m_xCavityAddPlate2Inner, plateBottom);
  rc[11] = CRect(l->m_xRunnerPlateInner - t(cav1), plateTop, l->m_xRunnerPlateInner, plateBottom);
  rc[0] = CRect(l->m_xAPlateBack - t(a), plateTop, l->m_xAPlateBack, plateBottom);
  rc[1] = CRect(l->m_xBPlateBack, plateTop, l->m_xBPlateBack + t(b), plateBottom);
  rc[13] = CRect(l->m_xSupportPlateTop, plateTop, l->m_xSupportPlateTop + t(core1), plateBottom);
  rc[6] = CRect(l->m_xSpaceBlockTop, plateTop, l->m_xSpaceBlockTop + t(sp), plateBottom);
  rc[7] = CRect(l->m_xBPlateFront, plateTop, l->m_xBPlateFront + t(l->m_dStripperPlateFactor * Mm(r.THICKNESS_STR)),
                plateBottom);
  // The blocks are two rectangles with the ejector space between them, so a click in that space is
  // not taken for a space block.
  rc[2] = CRect(l->m_xBottomPlateInner, e.spaceBlocksTop, l->m_xBottomPlateInner + t(sb), e.cy - t(e.upper));
  rc[3] = CRect(l->m_xBottomPlateInner, e.cy + t(e.lower), l->m_xBottomPlateInner + t(sb), e.spaceBlocksBottom);
  rc[8] = CRect(l->m_xEjectorPlateBottom, ejectorTop, l->m_xEjectorPlateBottom + t(ej * Mm(r.THICKNESS_EP)),
                ejectorBottom);
  rc[9] = CRect(l->m_xRetainerPlateBottom, ejectorTop, l->m_xRetainerPlateBottom + t(ej * Mm(r.THICKNESS_ERP)),
                ejectorBottom);
}

}  // namespace

PreviewLayout ComputePreviewLayout(bool hasTopPlate) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const MoldBaseDialogStateType& state = MoldBaseDialogState;
  PreviewLayout l;
  l.m_dTopPlateFactor = Factor(hasTopPlate);
  l.m_dRunnerPlateFactor = RunnerPlateFactor(r);
  l.m_dSupportPlateFactor = Factor(IsYes(r.SUPPORT_PLT));
  // The simplified pin-point gate shows no stripper plate, even when STR_PLT says yes.
  l.m_dStripperPlateFactor = Factor(IsYes(r.STR_PLT) && r.MBTYPE != kSimplifiedPinPointGate);
  l.m_dStopPinFactor = Factor(IsYes(r.STOP_PIN));
  l.m_dSpaceBlockFactor = Factor(IsYes(r.SPACEBLOCK));
  // The ejector plates lie between the space blocks, so without space blocks they are not shown
  // either.
  l.m_dEjectorPlatesFactor = Factor(IsYes(r.EJPLATE) && IsYes(r.SPACEBLOCK));
  l.m_dCavityAddPlate1Factor = Factor(IsYes(r.CAV_ADDITION_PLT1));
  l.m_dCavityAddPlate2Factor = Factor(IsYes(r.CAV_ADDITION_PLT2));
  l.m_dCoreAddPlate1Factor = Factor(IsYes(r.CORE_ADDITION_PLT1));

  // The stop pin, the ejector plates and their clearance are missing from the sum because they lie
  // within the space blocks' height. The A, B and bottom clamp plates have no factor: they always
  // count.
  l.m_dStackHeight = Mm(r.THICKNESS_A) + Mm(r.THICKNESS_B) + l.m_dSpaceBlockFactor * Mm(r.THICKNESS_SB) +
                     l.m_dTopPlateFactor * Mm(r.THICKNESS_TP) + Mm(r.THICKNESS_BP) +
                     l.m_dRunnerPlateFactor * Mm(r.THICKNESS_RSP) + l.m_dSupportPlateFactor * Mm(r.THICKNESS_SP) +
                     l.m_dStripperPlateFactor * Mm(r.THICKNESS_STR) +
                     l.m_dCavityAddPlate1Factor * Mm(r.CAV_ADDPLT1_THICK) +
                     l.m_dCavityAddPlate2Factor * Mm(r.CAV_ADDPLT2_THICK) +
                     l.m_dCoreAddPlate1Factor * Mm(r.CORE_ADDPLT1_THICK);
  // The larger overhang counts twice, because the drawing is centred and must fit on both sides.
  // MBWIDTH 300 with overhangs 25 and 20 gives 350.
  l.m_dOverallWidth = Mm(r.MBWIDTH) + 2 * std::max(Mm(r.CLAMPW_X1), Mm(r.CLAMPW_X2));
  l.m_dOverallLength = Mm(r.MBLENGTH) + 2 * std::max(Mm(r.CLAMPW_Y1), Mm(r.CLAMPW_Y2));

  // PreviewScaleX and PreviewScaleY hold the frame's width and height in pixels. Each scale
  // is the smaller of two: the stack (or the plan's length) within 40 % of the frame's width,
  // the overall width within 78.8 % of its height.
  const double frameWidth = state.PreviewScaleX, frameHeight = state.PreviewScaleY;
  // Millimetres per pixel that the frame's height demands. The plan uses the same value, since
  // both views share the overall width.
  const double byWidth = l.m_dOverallWidth / (0.788 * frameHeight);
  // The greater demand in millimetres per pixel decides. For a 600 by 400 frame, stack 270 and
  // width 350, the demands are 1.125 and about 1.11, so the stack decides and the scale is 240 /
  // 270, about 0.89. If both sizes are zero the first branch is taken and the result is infinite.
  l.m_dSectionScale = !(byWidth > l.m_dStackHeight / (0.4 * frameWidth)) ? 0.4 * frameWidth / l.m_dStackHeight
                                                                         : 0.788 * frameHeight / l.m_dOverallWidth;
  l.m_dPlanScale = !(byWidth > l.m_dOverallLength / (0.4 * frameWidth)) ? 0.4 * frameWidth / l.m_dOverallLength
                                                                        : 0.788 * frameHeight / l.m_dOverallWidth;
  // An infinite scale cannot be converted to pixels, so the faces and rectangles are then left as
  // the layout was created.
  if (l.SectionShown()) PlaceStack(r, &l);
  return l;
}

// The row order is the order of the hit test. Region 6 has two rows because both space blocks open
// the same dialog. A new plate needs a row here, a rectangle in PlaceStack, a case in
// OutlineRectangle and an entry in PlateDialogOfRegion.
const std::array<PlateRegion, 14>& PlateRegions() {
  static const std::array<PlateRegion, 14> regions = {{
      {4, 0, "top clamp plate", DrawTopClampPlateOutline},
      {5, 1, "runner stripper plate or hot-runner plate", DrawRunnerStripperPlateOutline},
      {0, 2, "A plate", DrawAPlateOutline},
      {7, 3, "stripper plate", DrawStripperPlateOutline},
      {1, 4, "B plate", DrawBPlateOutline},
      {6, 5, "support plate", DrawSupportPlateOutline},
      {2, 6, "space block, upper", DrawSpaceBlockOutlines},
      {3, 6, "space block, lower", DrawSpaceBlockOutlines},
      {9, 7, "ejector retainer plate", DrawEjectorRetainerPlateOutline},
      {8, 8, "ejector plate", DrawEjectorPlateOutline},
      {10, 9, "bottom clamp plate", DrawBottomClampPlateOutline},
      {11, 10, "cavity added plate 1", DrawCavityAddedPlateOutline},
      {12, 11, "cavity added plate 2", DrawRunnerStripperPlateOutline},
      {13, 12, "core added plate 1", DrawCoreAddedPlateOutline},
  }};
  return regions;
}

int RegionOfRectangle(int index) {
  for (const PlateRegion& row : PlateRegions())
    if (row.index == index) return row.region;
  return -1;
}

int RegionAt(const PreviewLayout& layout, const CPoint& point) {
  // The first rectangle that holds the point wins. Where two plates meet at x 200, a click at 200
  // belongs to the right one, because a rectangle excludes its right edge.
  for (const PlateRegion& row : PlateRegions())
    if (layout.m_rcRegion[row.index].PtInRect(point)) return row.region;
  return -1;
}

namespace {

// The rectangle the paint hands a region's outline function.
CRect OutlineRectangle(const PreviewLayout& l, int region) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const double s = l.m_dSectionScale;
  auto t = [s](double mm) { return PreviewPixels(s * mm); };
  // The y edges and thicknesses come from the record now, the x faces from the layout passed in;
  // they fit together only while the record is unchanged since that layout was computed.
  const SectionEdges e(r, s);
  const int top = e.top, bottom = e.bottom, clampTop = e.clampTop, clampBottom = e.clampBottom;
  const int ejectorTop = e.ejectorTop, ejectorBottom = e.ejectorBottom;
  switch (region) {
    case 0:
      // The thickness is taken without its presence factor, here and in most cases below. A region
      // found by RegionAt had a rectangle with some width, so its plate is present.
      return CRect(l.m_xStackRight - t(Mm(r.THICKNESS_TP)), clampTop, l.m_xStackRight, clampBottom);
    case 1:
      return CRect(l.m_xCavityAddPlate2Inner - t(Mm(r.THICKNESS_RSP)), top,
              l.m_xCavityAddPlate2Inner, bottom);
    case 2: return CRect(l.m_xAPlateBack - t(Mm(r.THICKNESS_A)), top, l.m_xAPlateBack, bottom);
    case 3:
      return CRect(l.m_xBPlateFront, top, l.m_xBPlateFront + t(Mm(r.THICKNESS_STR)), bottom);
    case 4: return CRect(l.m_xBPlateBack, top, l.m_xBPlateBack + t(Mm(r.THICKNESS_B)), bottom);
    // Both sides are stored faces, so the outline ends exactly where the next plate begins.
    case 5: return CRect(l.m_xSpaceBlockTop, top, l.m_xSupportPlateTop, bottom);
    case 6:  // both blocks in one rectangle
      return CRect(l.m_xBottomPlateInner, e.spaceBlocksTop, l.m_xBottomPlateInner + t(Mm(r.THICKNESS_SB)),
                   e.spaceBlocksBottom);
    case 7:
      return CRect(l.m_xRetainerPlateBottom, ejectorTop,
              l.m_xRetainerPlateBottom + t(l.m_dEjectorPlatesFactor * Mm(r.THICKNESS_ERP)), ejectorBottom);
    case 8:  // up to the retainer plate: the clearance between them is in it
      return CRect(l.m_xEjectorPlateBottom, ejectorTop, l.m_xRetainerPlateBottom, ejectorBottom);
    case 9: return CRect(l.m_xStackLeft, clampTop, l.m_xBottomPlateInner, clampBottom);
    case 10:
      return CRect(l.m_xRunnerPlateInner - t(Mm(r.CAV_ADDPLT1_THICK)), top,
              l.m_xRunnerPlateInner, bottom);
    case 11:
      return CRect(l.m_xTopPlateInner - t(Mm(r.CAV_ADDPLT2_THICK)), top,
              l.m_xTopPlateInner, bottom);
    case 12: return CRect(l.m_xSupportPlateTop, top, l.m_xBPlateBack, bottom);
    // PlateOutlineOfRegion does not get here: it returns before this call for a region without a
    // table row, and each region in the table has a case.
    default: return CRect(0, 0, 0, 0);
  }
}

}  // namespace

PlateOutlineCall PlateOutlineOfRegion(const PreviewLayout& layout, int region) {
  PlateOutlineCall call;
  // The loop runs on after a match, which does no harm: the two rows of region 6 name the same
  // function.
  for (const PlateRegion& row : PlateRegions())
    if (row.region == region) call.draw = row.outline;
  // Callers must test draw before using the coordinates, which are not set for an unknown region.
  if (!call.draw) return call;
  const CRect rect = OutlineRectangle(layout, region);
  call.x1 = rect.left;
  call.y1 = rect.top;
  call.x2 = rect.right;
  call.y2 = rect.bottom;
  return call;
}

bool DrawPlateOutlineOfRegion(CDC* dc, const PreviewLayout& layout, int region) {
  const PlateOutlineCall call = PlateOutlineOfRegion(layout, region);
  // False means that nothing was drawn, either because the region is unknown or because the
  // section has no finite scale. No pen is chosen here; OnLButtonDown selects its red one before
  // the call.
  if (!call.draw || !layout.SectionShown()) return false;
  call.draw(dc, layout.m_dSectionScale, call.x1, call.y1, call.x2, call.y2);
  return true;
}
