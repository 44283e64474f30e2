/*
 * Turns record lengths and design-canvas points into client pixels and draws the line shapes of
 * the preview from them. The mapping functions read the frame in MoldBaseDialogState, and
 * PreviewRowsAt the sizes in MoldBaseRecord, at each call; nothing is cached, so a change shows at
 * the next paint. The shape functions take finished pixels, except DrawSleeve, which scales its
 * own millimetres. They draw with whatever pen is selected, which callers choose through
 * PreviewPens.
 */
#include "moldbase/dialog/preview_model.h"

#include <algorithm>
#include <cmath>

#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"

// Not a number is caught first because std::clamp would hand it through, and its cast to int is
// undefined. Infinities end at the limit.
int PreviewPixels(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::trunc(std::clamp(value, -kPreviewPixelLimit, kPreviewPixelLimit)));
}

// The frame's numbers come from window sizes; the products are formed in 64 bits all the same.
int MapPreviewX(int x) {
  const MoldBaseDialogStateType& s = MoldBaseDialogState;
  // Multiplying before dividing keeps the fraction to the end: in a frame 1000 wide at offset 20,
  // x = 210 gives 200 * 1000 / 750 = 266, plus 20, so 286.
  return static_cast<int>((static_cast<long long>(x) - 10) * s.PreviewScaleX / 750 + s.PreviewOffsetX);
}

int MapPreviewY(int y) {
  const MoldBaseDialogStateType& s = MoldBaseDialogState;
  return static_cast<int>((static_cast<long long>(y) - 158) * s.PreviewScaleY / 255 + s.PreviewOffsetY);
}

int PreviewCentreRow() { return MoldBaseDialogState.PreviewOffsetY + MoldBaseDialogState.PreviewScaleY / 2; }

int PlanCentreX() { return MapPreviewX(575); }

double Mm(const CString& text) { return RecordNumber(text); }

bool IsYes(const CString& text) { return text == "YES"; }

bool GuideSupplierIsHasco() { return MoldBaseRecord.GPSUPPLIER == "HASCO"; }

bool PinPointBores() { return MoldBaseRecord.MBTYPE != kLargeGate && MoldBaseRecord.MBTYPE != kHotRunnerGate; }

PreviewRows PreviewRowsAt(double s) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const int c = PreviewCentreRow();
  const double w = Mm(r.MBWIDTH), wsb = Mm(r.WIDTH_SB);
  PreviewRows rows{};
  // Truncating the offset before it meets c keeps the two screw rows mirror images: MBWIDTH 300,
  // WIDTH_SB 50 and s 0.5 give 62.5, so c - 62 and c + 62.
  rows.screw = c - PreviewPixels(0.5 * (w - wsb) * s);
  rows.lowerScrew = c + PreviewPixels(0.5 * (w - wsb) * s);
  rows.supportPin = c - PreviewPixels(Mm(r.SPINX) * s);
  rows.guidePin = c + PreviewPixels(Mm(r.GPX) * s);
  // A sum below zero moves the row to the other side of the centre.
  rows.ejectorGuidePin = c - PreviewPixels((w / 2 - wsb - Mm(r.OFFSETEP_X2) - 40 - Mm(r.DIA_EGP) / 2) * s);
  rows.returnPin = c + PreviewPixels((w / 2 - wsb - Mm(r.OFFSETEP_X1) - 3 - 1.2 * Mm(r.DIA_RP)) * s);
  rows.ejectorScrew = c - PreviewPixels((w / 2 - wsb - Mm(r.OFFSETEP_X2) - 20) * s);
  return rows;
}

FaceOpening BoreOpening(int row, double diameter, double s) { return FaceOpening{row, PreviewPixels(0.5 * diameter * s)}; }

namespace {

void DrawFacePath(CDC* dc, int x, int top, int bottom, const FaceOpening* openings, int count) {
  dc->MoveTo(x, top);
  for (int i = 0; i < count; ++i) {
    dc->LineTo(x, openings[i].row - openings[i].half);
    dc->MoveTo(x, openings[i].row + openings[i].half);
  }
  dc->LineTo(x, bottom);
}

}  // namespace

void FaceOpenings::Draw(CDC* dc, int x, int top, int bottom) const { DrawFacePath(dc, x, top, bottom, openings_, count_); }

void DrawLine(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

void DrawPairOfLines(CDC* dc, int xa, int xb, int y, int half) {
  DrawLine(dc, xa, y - half, xb, y - half);
  DrawLine(dc, xa, y + half, xb, y + half);
}

void DrawOpenEnd(CDC* dc, int from, int to, int y, int half) {
  dc->MoveTo(from, y - half);
  dc->LineTo(to, y - half);
  dc->LineTo(to, y + half);
  dc->LineTo(from, y + half);
}

void DrawFlange(CDC* dc, int x, int xf, int y, int outer) {
  dc->MoveTo(x, y - outer - 2);
  dc->LineTo(xf, y - outer - 2);
  dc->LineTo(xf, y - outer);
  dc->MoveTo(x, y + outer + 2);
  dc->LineTo(xf, y + outer + 2);
  dc->LineTo(xf, y + outer);
}

void DrawBox(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y1);
  dc->LineTo(x2, y2);
  dc->LineTo(x1, y2);
  dc->LineTo(x1, y1);
}

void DrawRoundTip(CDC* dc, int xt, int y, int r, int direction, int radius) {
  const int top = y - r, bottom = y + r, d = 2 * radius;
  DrawLine(dc, xt, top + radius, xt, bottom - radius);
  // Start and end points trade places between the two branches because GDI's default arc direction
  // would otherwise draw the other three quarters of the circle.
  if (direction > 0) {  // arcs turn counter-clockwise from their first radial to their second
    dc->Arc(xt - d, top, xt, top + d, xt, top + radius, xt - radius, top);
    dc->Arc(xt - d, bottom - d, xt, bottom, xt - radius, bottom, xt, bottom - radius);
  } else {
    dc->Arc(xt, top, xt + d, top + d, xt + radius, top, xt, top + radius);
    dc->Arc(xt, bottom - d, xt + d, bottom, xt, bottom - radius, xt + radius, bottom);
  }
}

void DrawSleeve(CDC* dc, double s, const SleeveShape& k) {
  const int collar = PreviewPixels(0.5 * k.collar * s);
  // The inset is taken off after scaling, so it stays the same number of pixels at every scale.
  const int body = PreviewPixels(0.5 * k.body * s) - k.bodyInset;
  const int x10 = k.x0 + k.direction * PreviewPixels(10 * s);
  const int x15 = k.x0 + k.direction * PreviewPixels(15 * s);
  const int end = k.x0 + k.direction * PreviewPixels(k.length * s);
  if (k.endFace) DrawLine(dc, k.x0, k.y - collar, k.x0, k.y + collar);
  DrawPairOfLines(dc, k.x0, x10, k.y, collar);
  DrawLine(dc, x10, k.y - collar, x15, k.y - body);
  DrawLine(dc, x10, k.y + collar, x15, k.y + body);
  DrawPairOfLines(dc, x15, end, k.y, body);
  DrawLine(dc, x10, k.y - collar, x10, k.y + collar);
  DrawLine(dc, x15, k.y - body, x15, k.y + body);
  DrawLine(dc, end, k.y - k.endHalf, end, k.y + k.endHalf);
}

PreviewPens::~PreviewPens() {
  // This runs before the members are destroyed, so no pen is still selected when its CPen deletes
  // it.
  if (original_) dc_->SelectObject(original_);
}

void PreviewPens::Use(int style, COLORREF colour) {
  // Once the slots are used up, the pen selected last stays in use.
  if (count_ == kMax) return;
  CPen& pen = pens_[count_++];
  pen.CreatePen(style, 1, colour);
  const HGDIOBJ previous = dc_->SelectObject(static_cast<HGDIOBJ>(pen.m_hObject));
  // Only the first selection returns the caller's pen; later ones return a pen of this object.
  if (!original_) original_ = previous;
}

void PreviewPens::UseBlack() {
  const HGDIOBJ previous = dc_->SelectObject(::GetStockObject(BLACK_PEN));
  if (!original_) original_ = previous;
}
