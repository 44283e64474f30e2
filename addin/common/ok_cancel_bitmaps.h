// The pictures a dialog puts on its OK and Cancel buttons when it opens: bitmap 2324 on
// button 1 ("确定") and bitmap 2326 on button 2 ("取消"). The dialog keeps the bitmaps as a
// member, so they live as long as its buttons can show them and are freed with it.
#pragma once

#include "mfc/mfc.h"

constexpr UINT kOkButtonBitmap = 2324;
constexpr UINT kCancelButtonBitmap = 2326;

constexpr UINT kPlusButtonBitmap = 2350;
constexpr UINT kMinusButtonBitmap = 2352;

class OkCancelBitmaps {
 public:
  // Loads both bitmaps (again, when the dialog opens a second time) and sets them on the
  // dialog's buttons 1 and 2 (BM_SETIMAGE). A bitmap the module lacks leaves its button
  // with its text.
  void Apply(CWnd* dialog);

 private:
  CBitmap ok_;
  CBitmap cancel_;
};

// The plus and minus pictures (bitmaps 2350 and 2352) of the buttons that add a row to a
// list and remove one, kept as the OK and Cancel pictures are.
class PlusMinusBitmaps {
 public:
  void Apply(CWnd* dialog, int plus_button, int minus_button);

 private:
  CBitmap plus_;
  CBitmap minus_;
};
