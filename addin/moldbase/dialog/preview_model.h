// What the drawing functions of the mold-base preview share: the mapping of the preview's
// design canvas to client pixels, the conversion of lengths to pixels, the rows at which the
// side section shows each kind of bore, and the plate faces with their openings.
//
// The preview is drawn in client pixels of the definition dialog, x to the right, y down.
// The side section lies on its side: plate thicknesses run from left (bottom clamp plate) to
// right (top clamp plate), the mold-base width (MBWIDTH) from top to bottom around the
// centre row c. The plan view and the texts are placed on a design canvas of 750 x 255 units
// whose origin is (10, 158).
//
// Lengths are record texts read as millimetres (RecordNumber: atof, finite, within +-1e9)
// and become pixels by a scale s in pixels per millimetre. A record may hold anything a file
// or a designer gave it, so every double becomes a pixel through PreviewPixels: truncated
// toward zero, as the drawing always has it, and held within the coordinate space of GDI,
// so that sums of a few pixel values never leave int.
#pragma once

#include <initializer_list>

#include "mfc/mfc.h"

// 2^27 - 1: the largest pixel value a length becomes.
constexpr double kPreviewPixelLimit = 134217727.0;

// t(v): v truncated toward zero and held within +-kPreviewPixelLimit; not a number gives 0.
int PreviewPixels(double value);

// The design canvas in client pixels. The frame's size is PreviewScaleX and PreviewScaleY
// of MoldBaseDialogState (the preview frame's width and height in pixels), its corner
// PreviewOffsetX and PreviewOffsetY: (x - 10) * PreviewScaleX / 750 + PreviewOffsetX and
// (y - 158) * PreviewScaleY / 255 + PreviewOffsetY, in integer arithmetic truncating toward 0.
int MapPreviewX(int x);
int MapPreviewY(int y);
// c: the centre row of both views, PreviewOffsetY + PreviewScaleY / 2.
int PreviewCentreRow();
// The centre of the plan view, MapPreviewX(575), on the centre row.
int PlanCentreX();

// A record text as millimetres.
double Mm(const CString& text);
// The text is exactly "YES".
bool IsYes(const CString& text);
// GPSUPPLIER is exactly "HASCO".
bool GuideSupplierIsHasco();
// The bores of the pin-point gates: MBTYPE is neither "大水口" nor "热流道".
bool PinPointBores();

// The rows of the side section at scale s (pixels): each kind of bore crosses the plates at
// one height above or below the centre row.
struct PreviewRows {
  int screw;            // cavity screws; core screws of the large gate and hot runner
  int lowerScrew;       // core screws of the pin-point gates
  int supportPin;       // support pins and their bushes
  int guidePin;         // guide pins, guide bushes, centre sleeves
  int ejectorGuidePin;  // ejector guide pins and their bushes
  int returnPin;        // return pins
  int ejectorScrew;     // ejector-plate screws
};
PreviewRows PreviewRowsAt(double s);

// Where a bore opens into a plate face: the face is left undrawn from row - half to
// row + half.
struct FaceOpening {
  int row;
  int half;
};
// A bore of diameter d (mm) at a row.
FaceOpening BoreOpening(int row, double diameter, double s);

// A plate face at x from top to bottom as one path that leaves out its openings in the
// order given (openings out of order draw back over an earlier one, as such data would),
// the openings gathered by the caller.
class FaceOpenings {
 public:
  void Add(const FaceOpening& opening) {
    if (count_ < kMax) openings_[count_++] = opening;
  }
  void Draw(CDC* dc, int x, int top, int bottom) const;

 private:
  static constexpr int kMax = 8;
  FaceOpening openings_[kMax] = {};
  int count_ = 0;
};

// Straight lines.
void DrawLine(CDC* dc, int x1, int y1, int x2, int y2);
// The two lines y - half and y + half from xa to xb.
void DrawPairOfLines(CDC* dc, int xa, int xb, int y, int half);

// Three sides of a box: from (from, y - half) to (to, y - half), across to (to, y + half),
// back to (from, y + half): the end of a head or a bush seen in section.
void DrawOpenEnd(CDC* dc, int from, int to, int y, int half);
// A bush's flange from x to xf at half height outer + 2, with its steps down to the bush's
// outer radius at xf.
void DrawFlange(CDC* dc, int x, int xf, int y, int outer);
// The four sides of a box as lines (nothing filled).
void DrawBox(CDC* dc, int x1, int y1, int x2, int y2);
// The rounded tip at xt of a pin of radius r pointing right (direction +1) or left (-1): a
// line across from y - r + radius to y + r - radius and two quarter arcs of the radius that
// join it to the pin's lines, which end at xt - direction * radius.
void DrawRoundTip(CDC* dc, int xt, int y, int r, int direction, int radius);
// A centre sleeve from x0 in a direction: its collar (a diameter, mm) for 10 mm, a taper to
// its body's diameter at 15 mm, the body to its length, cross lines at the two steps and
// an end line endHalf high at the length; the body bodyInset pixels inside its height, and
// with endFace a line over the collar at x0.
struct SleeveShape {
  int x0;
  int direction;
  int y;
  double collar, body, length;
  int bodyInset;
  int endHalf;
  bool endFace;
};
void DrawSleeve(CDC* dc, double s, const SleeveShape& sleeve);

// The pens a drawing function makes for itself: each Use creates a pen and selects it; the
// end selects the device context's pen of the start back and deletes them all, so the
// function leaves the pen as it found it.
class PreviewPens {
 public:
  explicit PreviewPens(CDC* dc) : dc_(dc) {}
  ~PreviewPens();
  PreviewPens(const PreviewPens&) = delete;
  PreviewPens& operator=(const PreviewPens&) = delete;
  void Use(int style, COLORREF colour);
  // The stock black pen.
  void UseBlack();

 private:
  static constexpr int kMax = 4;
  CDC* dc_;
  CPen pens_[kMax];
  int count_ = 0;
  HGDIOBJ original_ = nullptr;  // the pen of the start, once a pen was selected
};
