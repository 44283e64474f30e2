// The pictures a dialog puts on its OK and Cancel buttons when it opens: bitmap 2324 on
// button 1 ("确定") and bitmap 2326 on button 2 ("取消"). The dialog keeps the bitmaps as a
// member, so they live as long as its buttons can show them and are freed with it.
#pragma once

#include "mfc/mfc.h"

constexpr UINT kOkButtonBitmap = 2324;
constexpr UINT kCancelButtonBitmap = 2326;
// The "Add" (2963) and "Remove" (2964) buttons of the dialogs that keep a list of picked
// points show bitmaps 2350 (a green plus) and 2352 (a red minus).
constexpr int kAddButton = 2963;
constexpr int kRemoveButton = 2964;
constexpr UINT kAddButtonBitmap = 2350;
constexpr UINT kRemoveButtonBitmap = 2352;

class OkCancelBitmaps {
 public:
  // Loads both bitmaps (again, when the dialog opens a second time) and sets them on the
  // dialog's buttons 1 and 2 (BM_SETIMAGE). A bitmap the module lacks leaves its button
  // with its text.
  void Apply(CWnd* dialog);
  // The same for the "Add" and "Remove" buttons.
  void ApplyAddRemove(CWnd* dialog);

 private:
  CBitmap ok_;
  CBitmap cancel_;
  CBitmap add_;
  CBitmap remove_;
};
