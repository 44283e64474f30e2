// What the two ejector dialogs do alike: the anti-rotation pictures beside their radios and
// closing (the window at the right edge of the screen and the painting of the caption logo
// with the preview are every catalogue dialog's: common/dialog_handlers.h).
#pragma once

#include "common/dialog_handlers.h"
#include "mfc/mfc.h"

// Loads bitmaps 2197 to 2199 (no flat, one flat, two flats) into the pictures 3130 to 3132.
void ShowAntiRotationPictures(CWnd* dialog, CBitmap (&pictures)[3]);
// The window goes (its preview bitmap with it) and the host's window gets the focus back.
void CloseEjectorDialog(CWnd* dialog, CBitmap* preview);
