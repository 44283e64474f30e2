/*
 * Keeps image lists in one registry and builds the ImageList_ functions, the drawing of a single
 * image and CImageList on top of it. A handle is a key into a map, not an address, so a destroyed
 * list is just a key that is no longer found. Records hold only bitmap, mask and icon handles, and
 * the pixels are fetched when an image is drawn, so the bitmaps have to exist until then. The
 * registry also owns the wrappers that FromHandle gives out; destroying a list retires its
 * wrapper, and the next FromHandle with a non-null handle frees it.
 */
#include "mfc/image_list.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "mfc/common_controls_detail.h"
#include "mfc/ui_faults.h"
#include "win32/drawing.h"
#include "win32/gdi.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {

struct ImageListRecord {
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
  int grow = 0;
  COLORREF bk_color = CLR_NONE;
  std::vector<mfc::ImageSource> images;
};

// The maps share their keys: a wrapper in temporaries sits under the key of the list it wraps.
struct Registry {
  std::map<std::uintptr_t, ImageListRecord> lists;
  std::uintptr_t next_serial = 1;
  std::map<std::uintptr_t, std::unique_ptr<CImageList>> temporaries;
  std::vector<std::unique_ptr<CImageList>> retired;  // wrappers of destroyed lists
};

// Created on first use and never deleted, so a CImageList destroyed during program exit can still
// reach it.
Registry& R() {
  static auto* registry = new Registry;
  return *registry;
}

std::uintptr_t Key(HIMAGELIST list) { return reinterpret_cast<std::uintptr_t>(list); }

// The pointer leads into the map. Adding other lists leaves it valid; destroying this list ends
// it.
ImageListRecord* Find(HIMAGELIST list) {
  auto it = R().lists.find(Key(list));
  return it == R().lists.end() ? nullptr : &it->second;
}

// How many images a bitmap strip holds for a list: 0 for a handle that is no bitmap or a
// bitmap narrower than one image.
int ImagesIn(const ImageListRecord& list, HBITMAP bitmap) {
  // The type is checked first because GetObject also answers for other kinds of GDI object, which
  // would not fill a BITMAP.
  BITMAP header;
  if (GetObjectType(bitmap) != OBJ_BITMAP || !GetObject(bitmap, static_cast<int>(sizeof(header)), &header)) return 0;
  // Whole images only: a strip 70 pixels wide holds four images of 16, and the last 6 pixels are
  // ignored.
  return list.cx > 0 ? header.bmWidth / list.cx : 0;
}

// Appends one entry per image in the strip. All share the same handles and differ in offset_x: a
// strip 48 wide with 16-pixel images gives 0, 16 and 32. No pixels are copied, and the handles
// stay the caller's to delete.
int AddBitmap(HIMAGELIST handle, HBITMAP image, HBITMAP mask, bool by_color, COLORREF color) {
  ImageListRecord* list = Find(handle);
  if (!list || !image) return -1;
  const int count = ImagesIn(*list, image);
  if (count <= 0) return -1;
  const int first = static_cast<int>(list->images.size());
  for (int i = 0; i < count; ++i) {
    mfc::ImageSource source;
    source.bitmap = image;
    source.mask = mask;
    source.offset_x = i * list->cx;
    source.mask_by_color = by_color;
    source.mask_color = color;
    list->images.push_back(source);
  }
  return first;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow) {
  // The size must be positive because ImagesIn divides by it. The list starts empty whatever
  // `initial` says.
  if (cx <= 0 || cy <= 0 || initial < 0 || grow < 0) return nullptr;
  Registry& r = R();
  // The serial only goes up, so a destroyed list's key does not come back. The first key is
  // 0x800010, and the base keeps keys away from 0, which means no list.
  const std::uintptr_t key = 0x800000u + (r.next_serial++) * 16u;
  ImageListRecord record;
  record.cx = cx;
  record.cy = cy;
  record.flags = flags;
  record.grow = grow;
  r.lists.emplace(key, std::move(record));
  return reinterpret_cast<HIMAGELIST>(key);
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  Registry& r = R();
  // Erasing reports how many entries went, so a null handle or a second destroy ends here with
  // FALSE.
  if (!r.lists.erase(Key(list))) return FALSE;
  auto it = r.temporaries.find(Key(list));
  if (it != r.temporaries.end()) {
    // Cleared so that the wrapper's destructor does not call back into this function when the
    // retired wrappers are freed.
    it->second->m_hImageList = nullptr;
    r.retired.push_back(std::move(it->second));  // its member function may be running now
    r.temporaries.erase(it);
  }
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) {
  const ImageListRecord* record = Find(list);
  return record ? static_cast<int>(record->images.size()) : 0;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) {
  return AddBitmap(list, image, mask, false, CLR_NONE);
}

// Only the colour is stored here; DrawListImage works out the mask from it for each draw.
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) {
  return AddBitmap(list, image, nullptr, true, mask);
}

int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
  ImageListRecord* record = Find(list);
  if (!record || !icon) return -1;
  mfc::ImageSource source;
  source.icon = icon;
  if (index == -1) {
    record->images.push_back(source);
    return static_cast<int>(record->images.size()) - 1;
  }
  // An index equal to the count is refused: only -1 appends.
  if (index < 0 || index >= static_cast<int>(record->images.size())) return -1;
  record->images[static_cast<size_t>(index)] = source;
  return index;
}

// Puts exactly one image in place. offset_x stays 0, so it is taken from the left edge of the new
// bitmap, and a wider bitmap adds no further images.
BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask) {
  ImageListRecord* record = Find(list);
  if (!record || !image || index < 0 || index >= static_cast<int>(record->images.size())) return FALSE;
  mfc::ImageSource source;
  source.bitmap = image;
  source.mask = mask;
  record->images[static_cast<size_t>(index)] = source;
  return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
  ImageListRecord* record = Find(list);
  if (!record) return FALSE;
  if (index == -1) {
    record->images.clear();
    return TRUE;
  }
  if (index < 0 || index >= static_cast<int>(record->images.size())) return FALSE;
  // Later images move down by one: after image 1 is removed, the old image 2 answers to 1. Indexes
  // kept elsewhere have to follow.
  record->images.erase(record->images.begin() + index);
  return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  const ImageListRecord* record = Find(list);
  if (!record || !cx || !cy) return FALSE;
  *cx = record->cx;
  *cy = record->cy;
  return TRUE;
}

// Returns the previous colour. CLR_NONE can mean either no such list or a list that had no
// background colour.
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color) {
  ImageListRecord* record = Find(list);
  if (!record) return CLR_NONE;
  const COLORREF old = record->bk_color;
  record->bk_color = color;
  return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST list) {
  const ImageListRecord* record = Find(list);
  return record ? record->bk_color : CLR_NONE;
}

namespace mfc {

// Hands out a copy, so the caller holds nothing that a later add or remove could move. On failure
// *source is left untouched.
bool GetImageSource(HIMAGELIST list, int index, ImageSource* source) {
  const ImageListRecord* record = Find(list);
  if (!record || !source || index < 0 || index >= static_cast<int>(record->images.size())) return false;
  *source = record->images[static_cast<size_t>(index)];
  return true;
}

bool DrawListImage(HIMAGELIST list, int index, HDC dc, int x, int y, COLORREF background) {
  const ImageListRecord* record = Find(list);
  ImageSource source;
  if (!record || !GetImageSource(list, index, &source)) return false;
  if (source.icon) return win32::gdi::DrawIconOn(dc, x, y, source.icon, background);
  // A bitmap strip: the image's own cx by cy from it, and the same from its mask.
  const std::shared_ptr<const win32::gdi::Image> strip = win32::gdi::BitmapImage(source.bitmap);
  // Checked at drawing time, because the entry holds only a handle and an offset, and the strip
  // may not be there any more.
  if (!strip || source.offset_x < 0 || source.offset_x >= strip->width) return false;
  // Copies this image's cell out of a strip, row by row. The cell is clipped to the strip: with
  // 16-pixel images, a replacement bitmap 10 wide gives a part 10 wide. Colour and mask go through
  // the same cut so that their pixels line up.
  auto cut = [&source, record](const win32::gdi::Image& from) {
    win32::gdi::Image part;
    part.width = std::min(record->cx, from.width - source.offset_x);
    part.height = std::min(record->cy, from.height);
    for (int row = 0; row < part.height; ++row)
      for (int column = 0; column < part.width; ++column)
        part.pixels.push_back(from.Pixel(source.offset_x + column, row));
    return part;
  };
  const win32::gdi::Image colour = cut(*strip);
  win32::gdi::Image mask;
  const std::shared_ptr<const win32::gdi::Image> mask_strip =
      source.mask ? win32::gdi::BitmapImage(source.mask) : nullptr;
  // A mask strip that ends before this image is ignored, and the image is then drawn without a
  // mask.
  if (mask_strip && mask_strip->width > source.offset_x) {
    mask = cut(*mask_strip);
  } else if (source.mask_by_color && source.mask_color != CLR_NONE && !colour.pixels.empty()) {
    // The mask colour's pixels are left out (CLR_DEFAULT: the colour of the top left pixel).
    const std::uint32_t key = source.mask_color == CLR_DEFAULT
                                  ? colour.pixels.front() & 0xFFFFFF
                                  : (static_cast<std::uint32_t>(GetRValue(source.mask_color)) << 16) |
                                        (static_cast<std::uint32_t>(GetGValue(source.mask_color)) << 8) |
                                        GetBValue(source.mask_color);
    // The mask is white where the colour is left out and black where it is drawn. COLORREF keeps
    // red in the low byte while the pixels keep it in the high one, so the key is put together in
    // the other order: pure red, 0x0000FF, becomes 0xFF0000.
    mask = colour;
    for (std::uint32_t& pixel : mask.pixels) pixel = (pixel & 0xFFFFFF) == key ? 0xFFFFFF : 0;
  }
  return win32::gdi::DrawImageOn(dc, x, y, colour, mask.pixels.empty() ? nullptr : &mask, background);
}

namespace detail {
CSize ImageListSize(HIMAGELIST list) {
  int cx = 0, cy = 0;
  if (!list || !ImageList_GetIconSize(list, &cx, &cy)) return CSize(0, 0);
  return CSize(cx, cy);
}
}  // namespace detail

}  // namespace mfc

// ---- CImageList ----

CImageList::~CImageList() {
  // Destroys whatever handle is still held, so an object that should not own its list must Detach
  // first.
  if (m_hImageList) ImageList_Destroy(m_hImageList);
}

CImageList* CImageList::FromHandle(HIMAGELIST list) {
  if (!list) return nullptr;
  Registry& r = R();
  // Retired wrappers are freed here and not at destruction, so a pointer from an earlier call
  // outlives its list only until this point.
  r.retired.clear();
  // One wrapper per handle: repeated calls return the same object until the list is destroyed.
  auto it = r.temporaries.find(Key(list));
  if (it == r.temporaries.end()) {
    auto wrapper = std::make_unique<CImageList>();
    wrapper->m_hImageList = list;
    it = r.temporaries.emplace(Key(list), std::move(wrapper)).first;
  }
  return it->second.get();
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  // Overwriting the handle would leave the old list with no owner to destroy it.
  if (m_hImageList) {
    mfc::RecordFault("CImageList::Create on an object that holds an image list already");
    return FALSE;
  }
  m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
  return m_hImageList ? TRUE : FALSE;
}

// Takes over ownership: from here on the destructor destroys the list.
BOOL CImageList::Attach(HIMAGELIST list) {
  if (m_hImageList || !list) return FALSE;
  m_hImageList = list;
  return TRUE;
}

// Gives up ownership; the caller now has to destroy the list.
HIMAGELIST CImageList::Detach() {
  const HIMAGELIST list = m_hImageList;
  m_hImageList = nullptr;
  return list;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  // The member is cleared before the list goes. If this object is a wrapper from FromHandle, the
  // destroy call moves it to the retired ones while this function is still running, which keeps it
  // alive until the return.
  const HIMAGELIST list = Detach();
  return ImageList_Destroy(list);
}
