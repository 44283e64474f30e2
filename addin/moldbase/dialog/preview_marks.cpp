#include "moldbase/dialog/preview_marks.h"

#include "moldbase/dialog/preview_model.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);

// Where a mark at (h, v) mm sits, in pixels.
struct Centre {
  Centre(double s2, double h, double v)
      : x(PlanCentreX() + PreviewPixels(h * s2)), y(PreviewCentreRow() + PreviewPixels(v * s2)) {}
  int x, y;
};

void Circle(CDC* dc, const Centre& at, int radius) {
  dc->Ellipse(at.x - radius, at.y - radius, at.x + radius, at.y + radius);
}

// The red cross that overshoots the outer circle by 3 pixels on each side.
void Cross(PreviewPens* pens, CDC* dc, const Centre& at, int radius) {
  pens->Use(PS_SOLID, kRed);
  DrawLine(dc, at.x - radius - 3, at.y, at.x + radius + 3, at.y);
  DrawLine(dc, at.x, at.y - radius - 3, at.x, at.y + radius + 3);
}

// The outer circle, the inner one, the cross, in one dotted pen.
void DottedPair(CDC* dc, const Centre& at, int outer, int inner, COLORREF colour) {
  PreviewPens pens(dc);
  pens.Use(PS_DOT, colour);
  Circle(dc, at, outer);
  Circle(dc, at, inner);
  Cross(&pens, dc, at, outer);
}

// A pin in its bush: the bush's outer circle (the pin's diameter and the bush's wall, mm),
// the pin's circle.
void DrawPinInBush(CDC* dc, double s2, const Centre& at, double diameter, const CString& wall, COLORREF colour) {
  DottedPair(dc, at, PreviewPixels((diameter / 2 + Mm(wall)) * s2), PreviewPixels(0.5 * diameter * s2), colour);
}

// A screw seen from its head: the counterbore's circle and the screw's, of its diameter d (mm).
void DrawScrewFromAbove(CDC* dc, double s2, const Centre& at, double d, COLORREF colour) {
  const double scaled = d * s2;
  DottedPair(dc, at, PreviewPixels(0.85 * scaled), PreviewPixels(0.5 * scaled), colour);
}

}  // namespace

int DrawPlanCavityScrew(CDC* dc, double s2, const CString& h, const CString& v) {
  const Centre at(s2, Mm(h), Mm(v));
  const double d = Mm(MoldBaseRecord.DIA_CVSCREW) * s2;
  const int radius = PreviewPixels(0.85 * d);
  PreviewPens pens(dc);
  pens.Use(PS_SOLID, RGB(0, 18, 18));
  dc->Ellipse(at.x - radius, at.y - radius, at.x + radius + 1, at.y + radius + 1);
  const int a = PreviewPixels(0.55 * d), b = PreviewPixels(0.275 * d), e = PreviewPixels(0.476 * d);
  const POINT socket[] = {{at.x - a, at.y},     {at.x - b, at.y - e}, {at.x + b, at.y - e},
                          {at.x + a, at.y},     {at.x + b, at.y + e}, {at.x - b, at.y + e}};
  dc->Polygon(socket, 6);
  Cross(&pens, dc, at, radius);
  return 0;
}

int DrawPlanCoreScrew(CDC* dc, double s2, const CString& h, const CString& v) {
  DrawScrewFromAbove(dc, s2, Centre(s2, Mm(h), Mm(v)), Mm(MoldBaseRecord.DIA_CRSCREW), RGB(0, 68, 188));
  return 0;
}

int DrawPlanSupportPin(CDC* dc, double s2, const CString& h, const CString& v) {
  const Centre at(s2, Mm(h), Mm(v));
  const int inner = PreviewPixels(0.5 * Mm(MoldBaseRecord.DIA_SUPPORTPIN) * s2);
  PreviewPens pens(dc);
  pens.UseBlack();
  Circle(dc, at, inner + 2);
  pens.Use(PS_DOT, RGB(18, 118, 38));
  Circle(dc, at, inner);
  Cross(&pens, dc, at, inner + 2);
  return 0;
}

int DrawPlanGuidePin(CDC* dc, double s2, const CString& h, const CString& v) {
  DrawPinInBush(dc, s2, Centre(s2, Mm(h), Mm(v)), Mm(MoldBaseRecord.DIA_GPIN), ComponentCatalogueData.GPDATA_8,
                RGB(255, 0, 255));
  return 0;
}

int DrawPlanPinCircle(CDC* dc, double s2, const CString& h, const CString& v, const CString& d) {
  const Centre at(s2, Mm(h), Mm(v));
  const int radius = PreviewPixels(0.5 * Mm(d) * s2);
  PreviewPens pens(dc);
  pens.Use(PS_DOT, RGB(158, 58, 0));
  Circle(dc, at, radius);
  Cross(&pens, dc, at, radius);
  return 0;
}

int DrawPlanEjectorGuidePin(CDC* dc, double s2, const CString& h, const CString& v) {
  DrawPinInBush(dc, s2, Centre(s2, Mm(h), Mm(v)), Mm(MoldBaseRecord.DIA_EGP), ComponentCatalogueData.EGPDATA_6,
                RGB(0, 0, 255));
  return 0;
}

int DrawPlanEjectorPlateScrew(CDC* dc, double s2, double h, double v) {
  DrawScrewFromAbove(dc, s2, Centre(s2, h, v), Mm(MoldBaseRecord.DIA_EPSCREW), RGB(38, 8, 58));
  return 0;
}
