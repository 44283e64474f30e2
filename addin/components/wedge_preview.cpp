/*
 * Draws a scaled plan of the mold base with its pins, pocket and wedges into a cleared rectangle
 * and returns the scale, or 0 when there is no size to scale. The plan lies turned: the mold's
 * length and the pocket's Y values run across the screen, its width and the X values down it, and
 * the X direction flips between cavity and core side. DrawWedgePreview fixes scale and centre in a
 * Canvas that the helpers share.
 */
#include "components/wedge_preview.h"
#include "common/catalogue_text.h"

#include <cstdlib>

namespace {

constexpr COLORREF kSupportPinColour = RGB(18, 118, 38);
constexpr COLORREF kGuidePinColour = RGB(255, 0, 255);
constexpr COLORREF kReturnPinColour = RGB(158, 58, 0);
constexpr COLORREF kCrossColour = RGB(255, 0, 0);
constexpr COLORREF kWedgeColour = RGB(0, 0, 255);
constexpr COLORREF kDatumColour = RGB(0, 255, 255);
constexpr COLORREF kTextColour = RGB(0, 0, 255);


// Everything one drawing shares: the device context, the scale and the centre.
struct Canvas {
  CDC* dc;
  const WedgePreviewInput& in;
  double s = 0;
  int cx = 0, cy = 0;

  double Vn(const char* name) const { return Num(in.view->Get(name)); }
  // Mirrored values stay equally far from the centre: at a scale of 0.7, 5 and -5 give 3 and -3.
  int T(double v) const { return static_cast<int>(v * s); }  // truncated toward zero
  // Takes a window coordinate laid out for a preview of 375 by 262 pixels and stretches its
  // distance from the preview's corner to the actual size.
  int X(int kx) const { return in.left + ((kx - in.left) * in.width_px) / 375; }
  int Y(int ky) const { return in.top + ((ky - in.top) * in.height_px) / 262; }

  // Filled with the white brush that DrawWedgePreview selects, so of two concentric circles the
  // larger must be drawn first.
  void Circle(int x, int y, int r) const { dc->Ellipse(x - r, y - r, x + r, y + r); }
  void Cross(int x, int y, int outer) const {
    CPen pen(PS_SOLID, 1, kCrossColour);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x - outer - 3, y);
    dc->LineTo(x + outer + 3, y);
    dc->MoveTo(x, y - outer - 3);
    dc->LineTo(x, y + outer + 3);
    // The old pen goes back before the CPen is destroyed, as GDI objects must not be deleted while
    // selected.
    dc->SelectObject(old);
  }
  // Polyline neither closes nor fills: the first point is repeated at the end, and pins already
  // drawn inside the outline stay visible.
  void Closed(const POINT* points, int count) const {
    std::vector<POINT> loop(points, points + count);
    loop.push_back(points[0]);
    dc->Polyline(loop.data(), static_cast<int>(loop.size()));
  }
};

enum class Pin { Support, Guide, Return };

// One pin at (cx + t(x), cy + t(y)) of diameter d.
void DrawPin(const Canvas& c, Pin kind, double x, double y, double d) {
  const int px = c.cx + c.T(x), py = c.cy + c.T(y);
  // A diameter of 30 at a scale of 0.7 gives 10; support and guide pins get a second circle of 12,
  // and their cross reaches out to 15.
  const int r = static_cast<int>(d * c.s * 0.5);
  if (kind == Pin::Support) {
    c.dc->SelectStockObject(BLACK_PEN);
    c.Circle(px, py, r + 2);
    CPen pen(PS_SOLID, 1, kSupportPinColour);
    CPen* old = c.dc->SelectObject(&pen);
    c.Circle(px, py, r);
    c.dc->SelectObject(old);
  } else {
    CPen pen(PS_SOLID, 1, kind == Pin::Guide ? kGuidePinColour : kReturnPinColour);
    CPen* old = c.dc->SelectObject(&pen);
    if (kind == Pin::Guide) c.Circle(px, py, r + 2);
    c.Circle(px, py, r);
    c.dc->SelectObject(old);
  }
  c.Cross(px, py, kind == Pin::Return ? r : r + 2);
}

// The usual layout: pin i at (+-Yi, +-Xi); the sign of y flips between the sides.
constexpr int kUsualSign[6][3] = {{+1, +1, -1}, {+1, -1, +1}, {-1, -1, +1}, {-1, +1, -1}, {+1, +1, -1}, {-1, -1, +1}};
// Return pins of the lengthwise space-block layout: (+-Xi, +-Yi).
constexpr int kTurnedSign[6][3] = {{-1, +1, -1}, {-1, -1, +1}, {+1, -1, +1}, {+1, +1, -1}, {-1, +1, -1}, {+1, -1, +1}};

void DrawPinSet(const Canvas& c, Pin kind, const char* xname, const char* yname, int first, int last,
                const char* diameter) {
  const bool turned = kind == Pin::Return && c.in.view->Get("SBLAYOUT") == "纵向";
  // Column 0 of the sign tables is for the screen's x, column 1 for y on the core side, column 2
  // for y on the cavity side. Usual pin 1 thus lies at (+Y1, +X1) on the core side and (+Y1, -X1)
  // on the cavity side. The tables have six rows, so i must stay within 1 to 6.
  const int side = c.in.cavity ? 2 : 1;
  for (int i = first; i <= last; ++i) {
    CString xn, yn;
    xn.Format("%s%d", xname, i);
    yn.Format("%s%d", yname, i);
    const double X = c.Vn(xn), Y = c.Vn(yn);
    const int* sign = (turned ? kTurnedSign : kUsualSign)[i - 1];
    if (turned)
      DrawPin(c, kind, sign[0] * X, sign[side] * Y, c.Vn(diameter));
    else
      DrawPin(c, kind, sign[0] * Y, sign[side] * X, c.Vn(diameter));
  }
}

void DrawWedge(const Canvas& c, const CString& coordinate) {
  const int A = c.T(Num(c.in.width)), T = c.T(Num(c.in.chamfer));
  const double at = Num(coordinate), n = Num(c.in.length);
  POINT p[6];
  if (c.in.horizontal) {
    const int x = c.cx + c.T(c.Vn("POCKETY2"));
    // Positions count up the screen on the cavity side and down it on the core side. Position 20
    // and length 50 at scale 1 run from cy - 45 to cy + 5 on the cavity side, from cy - 5 to cy +
    // 45 on the core side.
    const int y1 = c.in.cavity ? c.cy + c.T(-at - n / 2) : c.cy + c.T(at - n / 2);
    const int y2 = c.in.cavity ? c.cy + c.T(n / 2 - at) : c.cy + c.T(at + n / 2);
    p[0] = {x, y1}, p[1] = {x, y2}, p[2] = {x + A - T, y2}, p[3] = {x + A, y2 - T}, p[4] = {x + A, y1 + T},
    p[5] = {x + A - T, y1};
  } else {
    const int x1 = c.cx + c.T(at - n / 2), x2 = c.cx + c.T(at + n / 2);
    const int k = c.in.cavity ? 1 : -1;  // the wedge extends down on the cavity side, up on the core side
    const int y = c.cy + k * c.T(c.Vn("POCKETX2"));
    p[0] = {x1, y}, p[1] = {x2, y}, p[2] = {x2, y + k * (A - T)}, p[3] = {x2 - T, y + k * A},
    p[4] = {x1 + T, y + k * A}, p[5] = {x1, y + k * (A - T)};
  }
  c.Closed(p, 6);
}

void DrawDatum(const Canvas& c, int hL, int hW) {
  CPen pen(PS_SOLID, 1, kDatumColour);
  CPen* old = c.dc->SelectObject(&pen);
  // Moves the mark along with the plate's edge: the upper one on the cavity side, the lower one on
  // the core side.
  const int k = c.in.cavity ? -hW : hW;
  auto at = [&](int kx, int ky) { return POINT{c.X(kx) - hL, c.Y(ky) + k}; };
  if (c.in.cavity) {
    const POINT a[] = {at(343, 143), at(380, 143), at(380, 130)}, b[] = {at(375, 143), at(375, 138), at(380, 138)};
    c.dc->Polyline(a, 3);
    c.dc->Polyline(b, 3);
    const POINT t = at(343, 130);
    c.dc->TextOut(t.x, t.y, CString("Datum"));
  } else {
    const POINT a[] = {at(343, 137), at(380, 137), at(380, 150)}, b[] = {at(375, 137), at(375, 142), at(380, 142)};
    c.dc->Polyline(a, 3);
    c.dc->Polyline(b, 3);
    const POINT t = at(343, 139);
    c.dc->TextOut(t.x, t.y, CString("Datum"));
  }
  c.dc->SelectObject(old);
}

}  // namespace

double DrawWedgePreview(CDC* dc, const WedgePreviewInput& in) {
  dc->SelectStockObject(BLACK_PEN);
  dc->SelectStockObject(WHITE_BRUSH);
  dc->Rectangle(in.left, in.top, in.left + in.width_px, in.top + in.height_px);
  const double L = in.view ? Num(in.view->Get("MBLENGTH")) : 0, W = in.view ? Num(in.view->Get("MBWIDTH")) : 0;
  // A mold base without a size has no scale: nothing is drawn into the cleared area.
  if (!(L > 0) || !(W > 0) || in.width_px <= 0 || in.height_px <= 0) return 0;

  Canvas c{dc, in};
  CFont font;
  font.CreateFont(10, 6, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "宋体");
  CFont* old_font = dc->SelectObject(&font);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(kTextColour);

  // The tighter direction sets the scale. A preview of 375 by 262 leaves the plate 300 by about
  // 210 pixels; a plate of 400 by 300 needs 1.33 and 1.43 units per pixel, so its width decides
  // and the scale is about 0.7.
  c.s = W / (0.8015 * in.height_px) > L / (0.8 * in.width_px) ? 0.8015 * in.height_px / W : 0.8 * in.width_px / L;
  c.cx = static_cast<int>(in.left + 0.5334 * in.width_px);
  // In a preview 262 high the centre lies 136 down on the cavity side and 120 on the core side,
  // leaving more room where the datum mark goes.
  c.cy = static_cast<int>(in.top + (in.cavity ? 0.5191 : 0.45803) * in.height_px);
  const int hL = c.T(L / 2), hW = c.T(W / 2);

  const CString type = in.view->Get("MBTYPE");
  if (type == "细水口" || type == "简化型细水口") DrawPinSet(c, Pin::Support, "SPINX", "SPINY", 1, 4, "DIA_SUPPORTPIN");
  if (type != "简化型细水口") DrawPinSet(c, Pin::Guide, "GPX", "GPY", 1, 4, "DIA_GPIN");
  if (in.view->Get("EJPLATE") == "YES" && in.view->Get("SPACEBLOCK") == "YES") {
    DrawPinSet(c, Pin::Return, "RPX", "RPY", 1, 4, "DIA_RP");
    if (c.Vn("QTY_RP") > 4) DrawPinSet(c, Pin::Return, "RPX", "RPY", 5, 6, "DIA_RP2");
  }

  dc->SelectStockObject(BLACK_PEN);
  const POINT plate[] = {{c.cx - hL, c.cy - hW}, {c.cx + hL, c.cy - hW}, {c.cx + hL, c.cy + hW}, {c.cx - hL, c.cy + hW}};
  c.Closed(plate, 4);
  const int x1 = c.T(c.Vn("POCKETX1")), x2 = c.T(c.Vn("POCKETX2"));
  const int y1 = c.T(c.Vn("POCKETY1")), y2 = c.T(c.Vn("POCKETY2"));
  // With POCKETX1 60 and POCKETX2 70 at scale 1 the pocket spans cy - 60 to cy + 70 on the cavity
  // side and cy - 70 to cy + 60 on the core side. DrawWedge flips the same way, which keeps
  // vertical wedges on the X2 edge.
  const int k = in.cavity ? 1 : -1;
  const POINT pocket[] = {{c.cx - y1, c.cy + k * x2}, {c.cx + y2, c.cy + k * x2}, {c.cx + y2, c.cy - k * x1},
                          {c.cx - y1, c.cy - k * x1}};
  c.Closed(pocket, 4);

  if (!in.rows.empty() && !in.width.IsEmpty() && !in.length.IsEmpty()) {
    CPen pen(PS_SOLID, 1, kWedgeColour);
    CPen* old = dc->SelectObject(&pen);
    for (size_t i = in.rows.size(); i-- > 0;) DrawWedge(c, in.rows[i]);
    dc->SelectObject(old);
  }
  DrawDatum(c, hL, hW);

  CPen dash(PS_DASHDOT, 1, kCrossColour);
  CPen* old = dc->SelectObject(&dash);
  dc->MoveTo(c.X(380) - hL, c.cy);
  dc->LineTo(c.X(395) + hL, c.cy);
  dc->MoveTo(c.cx, c.Y(125) - hW);
  dc->LineTo(c.cx, c.Y(140) + hW);
  dc->SelectObject(old);
  dc->SelectObject(old_font);
  return c.s;
}
