/*
 * Loads the anti-rotation pictures and closes a dialog. The caller owns the bitmaps, which must
 * live as long as the controls showing them.
 */
#include "ejection/ejector_dialog_parts.h"

#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"

namespace {
constexpr UINT kAntiRotationBitmap = 2197;  // 2197 to 2199
constexpr int kAntiRotationPicture = 3130;  // 3130 to 3132
}  // namespace

void ShowAntiRotationPictures(CWnd* dialog, CBitmap (&pictures)[3]) {
  for (int i = 0; i < 3; ++i) {
    // LoadBitmap attaches a new handle, so one from an earlier call has to be released first.
    pictures[i].DeleteObject();
    auto* picture = static_cast<CStatic*>(dialog->GetDlgItem(kAntiRotationPicture + i));
    if (picture && pictures[i].LoadBitmap(kAntiRotationBitmap + static_cast<UINT>(i))) picture->SetBitmap(pictures[i]);
  }
}

void CloseEjectorDialog(CWnd* dialog, CBitmap* preview) {
  preview->DeleteObject();
  dialog->DestroyWindow();
  ActivateCurrentWindow();
}
