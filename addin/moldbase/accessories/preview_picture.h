// The preview picture of a pin or screw dialog: one module bitmap at a time, stretched over a
// framed static of the template (DrawBitmapStretched) when the dialog paints and, where a
// choice changes the picture, at once. The dialog binds the frame (DDX_Control) and paints
// through Paint; OK and Cancel release the bitmap.
#pragma once

#include "mfc/mfc.h"

class PreviewPicture {
 public:
  CStatic frame;

  // Loads the bitmap (0: none, the frame stays blank) and draws it into the frame at once
  // when asked.
  void Show(UINT bitmap, bool drawNow);
  void Release();
  // The dialog's WM_PAINT: the caption logo, the picture, the usual painting.
  void Paint(CWnd* dialog);
  // The bitmap shown now, 0 for none.
  UINT Shown() const { return shown_; }

 private:
  CBitmap bitmap_;
  UINT shown_ = 0;
};
