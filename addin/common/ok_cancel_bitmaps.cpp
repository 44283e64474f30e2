/*
 * Loads button pictures from the module's resources and sets them on a dialog's buttons, each
 * handle held by a CBitmap member.
 */
#include "common/ok_cancel_bitmaps.h"

namespace {

void Put(CWnd* dialog, int button, CBitmap& bitmap, UINT id) {
  // Attach needs an object without a handle, so the picture of an earlier opening is deleted
  // first.
  bitmap.DeleteObject();
  bitmap.Attach(::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  if (bitmap.GetSafeHandle() != nullptr)
    dialog->SendDlgItemMessage(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.GetSafeHandle()));
}

}  // namespace

void OkCancelBitmaps::Apply(CWnd* dialog) {
  Put(dialog, IDOK, ok_, kOkButtonBitmap);
  Put(dialog, IDCANCEL, cancel_, kCancelButtonBitmap);
}

void PlusMinusBitmaps::Apply(CWnd* dialog, int plus_button, int minus_button) {
  Put(dialog, plus_button, plus_, kPlusButtonBitmap);
  Put(dialog, minus_button, minus_, kMinusButtonBitmap);
}
