// Image lists: the pictures that list views, tree views and tab controls show beside their
// items, all of one size.
//
// Headless, an image list keeps its size and, for each image, where it came from: the
// bitmap (and mask) handle and the image's place in that bitmap, or the icon handle.
// Drawing the images is the drawing layer's business. Adding a bitmap adds one image per
// image width of the bitmap (a strip), as in Win32; a handle that is no bitmap (GetObject
// does not know it) or a bitmap narrower than one image adds nothing.
//
// Handles are never reused: a destroyed list's handle is simply no image list any more,
// and a control that still shows it shows no pictures. A list view destroys its image
// lists when it is destroyed, unless it has LVS_SHAREIMAGELISTS; tree views and tab
// controls leave them to their owner, as in Win32.
#pragma once

#include <type_traits>
#include <utility>

#include "mfc/common_controls.h"
#include "mfc/object.h"

#define ILC_MASK 0x0001u
#define ILC_COLOR 0x0000u
#define ILC_COLORDDB 0x00FEu
#define ILC_COLOR4 0x0004u
#define ILC_COLOR8 0x0008u
#define ILC_COLOR16 0x0010u
#define ILC_COLOR24 0x0018u
#define ILC_COLOR32 0x0020u

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
// The index of the first image added, -1 when nothing was (no list, no bitmap, a bitmap
// narrower than one image).
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
// index -1 adds the icon; otherwise it replaces that image. The index, or -1.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask);
// index -1 removes every image.
BOOL ImageList_Remove(HIMAGELIST list, int index);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// A new size empties the list, as in Win32.
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
COLORREF ImageList_GetBkColor(HIMAGELIST list);

namespace mfc {

// Where an image of a list came from, for the drawing layer and for tests.
struct ImageSource {
  HBITMAP bitmap = nullptr;
  HBITMAP mask = nullptr;
  HICON icon = nullptr;
  int offset_x = 0;  // the image's left edge in the bitmap strip
  bool mask_by_color = false;
  COLORREF mask_color = CLR_NONE;
};
// False when the list or the image is not there.
bool GetImageSource(HIMAGELIST list, int index, ImageSource* source);
// Draws image `index` of the list on the DC with its top left corner at (x, y), at the list's
// image size (an icon at its own), the pixels its mask or mask colour leaves out in the
// background colour: a control showing an item's image. False when the list, the image or
// its bitmap is not there.
bool DrawListImage(HIMAGELIST list, int index, HDC dc, int x, int y, COLORREF background);

}  // namespace mfc

class CImageList : public CObject {
  DECLARE_DYNAMIC(CImageList)
 public:
  CImageList() = default;
  ~CImageList() override;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  HIMAGELIST m_hImageList = nullptr;
  operator HIMAGELIST() const { return m_hImageList; }  // NOLINT: as in MFC
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  // A wrapper of a list no CImageList owns (what the controls' GetImageList hand out); it
  // never destroys the list.
  static CImageList* FromHandle(HIMAGELIST list);

  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL Attach(HIMAGELIST list);
  HIMAGELIST Detach();
  BOOL DeleteImageList();

  int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
  COLORREF SetBkColor(COLORREF color) { return ImageList_SetBkColor(m_hImageList, color); }
  COLORREF GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }

  // Add(&bitmap, &mask), Add(&bitmap, maskColour): any bitmap class with GetSafeHandle.
  template <typename Bitmap, typename = decltype(std::declval<Bitmap&>().GetSafeHandle())>
  int Add(Bitmap* image, std::common_type_t<Bitmap>* mask) {
    return ImageList_Add(m_hImageList, HandleOf(image), HandleOf(mask));
  }
  template <typename Bitmap, typename = decltype(std::declval<Bitmap&>().GetSafeHandle())>
  int Add(Bitmap* image, COLORREF mask) {
    return ImageList_AddMasked(m_hImageList, HandleOf(image), mask);
  }
  int Add(HICON icon) { return ImageList_ReplaceIcon(m_hImageList, -1, icon); }
  template <typename Bitmap, typename = decltype(std::declval<Bitmap&>().GetSafeHandle())>
  BOOL Replace(int index, Bitmap* image, std::common_type_t<Bitmap>* mask) {
    return ImageList_Replace(m_hImageList, index, HandleOf(image), HandleOf(mask));
  }
  int Replace(int index, HICON icon) { return ImageList_ReplaceIcon(m_hImageList, index, icon); }
  BOOL Remove(int index) { return ImageList_Remove(m_hImageList, index); }

 private:
  template <typename Bitmap>
  static HBITMAP HandleOf(Bitmap* bitmap) {
    return bitmap ? reinterpret_cast<HBITMAP>(bitmap->GetSafeHandle()) : nullptr;
  }
};
