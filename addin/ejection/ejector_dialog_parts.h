// What the two ejector dialogs do alike: the anti-rotation pictures beside their radios, the
// window at the right edge of the screen, the caption logo with the preview, and closing.
#pragma once

#include "mfc/mfc.h"

// Loads bitmaps 2197 to 2199 (no flat, one flat, two flats) into the pictures 3130 to 3132.
void ShowAntiRotationPictures(CWnd* dialog, CBitmap (&pictures)[3]);
// The window's right edge on the screen's, its top 100 pixels down, above the others.
void PlaceAtRightOfScreen(CWnd* dialog);
// WM_PAINT: the caption logo, the preview stretched over its frame, the usual painting; a
// minimised dialog only erases its icon's background.
void PaintWithPreview(CWnd* dialog, CWnd* frame, CBitmap* preview);
// The window goes (its preview bitmap with it) and the host's window gets the focus back.
void CloseEjectorDialog(CWnd* dialog, CBitmap* preview);
