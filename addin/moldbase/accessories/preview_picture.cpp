/*
 * Keeps one bitmap and its id in step; Show releases the old picture first, because a CBitmap must
 * be empty before it loads another.
 */
#include "moldbase/accessories/preview_picture.h"

#include "common/dialog_handlers.h"
#include "common/folder_lists.h"

void PreviewPicture::Show(UINT bitmap, bool drawNow) {
  Release();
  if (bitmap && bitmap_.LoadBitmap(bitmap)) shown_ = bitmap;
  if (drawNow && shown_ && frame.m_hWnd) DrawBitmapStretched(&frame, bitmap_);
}

void PreviewPicture::Release() {
  bitmap_.DeleteObject();
  shown_ = 0;
}

void PreviewPicture::Paint(CWnd* dialog) { PaintWithPreview(dialog, &frame, &bitmap_); }
