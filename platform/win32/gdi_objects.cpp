// The GDI registry: objects (pens, brushes, fonts, bitmaps, regions) and their handles,
// stock objects, bitmaps from files and resources, and regions.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "win32/file_api.h"
#include "win32/file_system.h"
#include "win32/gdi_internal.h"
#include "win32/resources.h"

namespace win32::gdi::detail {

// Keeps GDI objects in a process-wide table and hands out opaque handles to them. The Create and
// Load functions check their arguments, build an Object and pass it to AddObject; other calls turn
// the handle back into an Object through FindObject and report a bad one through the last error.
// FindObject makes the stock objects on first use. Deletion depends on flags in the Object: stock,
// owned by a window, or still selected into a DC. Region calls share one normal form made by
// CombineRects, which lets them compare and classify regions by their rectangle lists.
Registry& R() {
  static auto* registry = new Registry;  // never destroyed: wrappers with static storage may outlive it
  return *registry;
}

// The handle is computed from the serial alone: serial 1 gives 0x5A0000000010 and serial 2 gives
// 0x5A0000000020. It is a key to look up, not an address, and must not be dereferenced.
void* MakeHandle(std::uint64_t serial) {
  // Far from anything a pointer or a small number could be, and 16 apart, so that an
  // offset handle is no handle.
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(0x5A0000000000ull + serial * 16u));
}

std::uintptr_t Key(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

bool Fail(DWORD error) {
  ::SetLastError(error);
  return false;
}

// The pointer leads into the map itself. Adding other objects leaves it valid, since unordered_map
// does not move its elements, but FreeObject on this handle ends it. An object whose deletion is
// pending is still found.
Object* FindObject(HGDIOBJ handle) {
  Registry& r = R();
  EnsureStock();
  auto it = r.objects.find(Key(handle));
  return it == r.objects.end() ? nullptr : &it->second;
}

Object* FindObject(HGDIOBJ handle, Kind kind) {
  Object* o = FindObject(handle);
  return o && o->kind == kind ? o : nullptr;
}

// Takes a fresh serial for each object, so the handle of a freed object is not given to a later
// one and a stale handle simply fails the lookup. The handle is also stored in the object, which
// has to happen before the move into the map.
HGDIOBJ AddObject(Object object) {
  Registry& r = R();
  object.serial = r.next_serial++;
  HGDIOBJ handle = MakeHandle(object.serial);
  object.handle = handle;
  r.objects.emplace(Key(handle), std::move(object));
  return handle;
}

// Erases without looking at stock, owned or selections: those rules are the caller's to check, as
// DeleteObject does. An unknown handle changes nothing.
void FreeObject(HGDIOBJ handle) { R().objects.erase(Key(handle)); }

namespace {

HGDIOBJ AddStock(Object object) {
  object.stock = true;
  return AddObject(std::move(object));
}

Object PenObject(int style, int width, COLORREF colour) {
  Object o;
  o.kind = Kind::Pen;
  o.pen.style = style;
  o.pen.width = width;
  // Only the three colour bytes are kept. A COLORREF can carry a flag in its top byte, as
  // PALETTERGB does, and here it becomes the plain RGB value.
  o.pen.colour = colour & 0xFFFFFFu;
  return o;
}

Object BrushObject(UINT style, COLORREF colour, int hatch) {
  Object o;
  o.kind = Kind::Brush;
  o.brush.style = style;
  o.brush.colour = colour & 0xFFFFFFu;
  o.brush.hatch = hatch;
  return o;
}

// Fills the whole field with zeros first, so the name is terminated and the bytes after it are
// defined when GetObjectA copies the structure out. A null face leaves an empty name.
void CopyFace(char* to, const char* face) {
  std::memset(to, 0, LF_FACESIZE);
  if (!face) return;
  size_t n = std::strlen(face);
  if (n > LF_FACESIZE - 1) {
    // A cut must not split a UTF-8 character. If a two-byte character occupies bytes 30 and 31 of
    // a longer name, n starts at 31, face[31] is a continuation byte, and n drops to 30, which
    // leaves the character out altogether.
    n = LF_FACESIZE - 1;
    while (n > 0 && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80) --n;  // a whole character
  }
  std::memcpy(to, face, n);
}

Object FontObject(int height, int weight, BYTE pitch, const char* face) {
  Object o;
  o.kind = Kind::Font;
  o.font.lfHeight = height;
  o.font.lfWeight = weight;
  o.font.lfPitchAndFamily = pitch;
  CopyFace(o.font.lfFaceName, face);
  return o;
}

// The position in this table is the COLOR_ index, and EnsureStock makes sys_brushes in the same
// order. An entry inserted or moved here shifts what GetSysColorBrush returns for the indexes
// after it.
const COLORREF kSysColours[] = {
    RGB(200, 200, 200),  // COLOR_SCROLLBAR
    RGB(0, 99, 177),     // COLOR_BACKGROUND
    RGB(0, 84, 147),     // COLOR_ACTIVECAPTION
    RGB(191, 205, 219),  // COLOR_INACTIVECAPTION
    RGB(240, 240, 240),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(100, 100, 100),  // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(244, 247, 252),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(0, 120, 215),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
};
constexpr int kSysColourCount = static_cast<int>(sizeof(kSysColours) / sizeof(kSysColours[0]));

}  // namespace

// Runs its body once per process. AddObject does not call it, so a program's own object may get a
// lower serial than the stock ones; the stock flag, not the serial, is what tells them apart.
void EnsureStock() {
  Registry& r = R();
  if (r.stock_made) return;
  r.stock_made = true;
  const std::pair<int, COLORREF> brushes[] = {{WHITE_BRUSH, RGB(255, 255, 255)}, {LTGRAY_BRUSH, RGB(192, 192, 192)},
                                              {GRAY_BRUSH, RGB(128, 128, 128)},   {DKGRAY_BRUSH, RGB(64, 64, 64)},
                                              {BLACK_BRUSH, RGB(0, 0, 0)},        {DC_BRUSH, RGB(255, 255, 255)}};
  for (const auto& [index, colour] : brushes) r.stock[index] = AddStock(BrushObject(BS_SOLID, colour, 0));
  r.stock[NULL_BRUSH] = AddStock(BrushObject(BS_NULL, 0, 0));
  r.stock[WHITE_PEN] = AddStock(PenObject(PS_SOLID, 1, RGB(255, 255, 255)));
  r.stock[BLACK_PEN] = AddStock(PenObject(PS_SOLID, 1, 0));
  r.stock[DC_PEN] = AddStock(PenObject(PS_SOLID, 1, 0));
  r.stock[NULL_PEN] = AddStock(PenObject(PS_NULL, 1, 0));
  r.stock[OEM_FIXED_FONT] = AddStock(FontObject(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal"));
  r.stock[ANSI_FIXED_FONT] = AddStock(FontObject(13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier"));
  r.stock[ANSI_VAR_FONT] = AddStock(FontObject(13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"));
  r.stock[SYSTEM_FONT] = AddStock(FontObject(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"));
  r.stock[DEVICE_DEFAULT_FONT] = AddStock(FontObject(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System"));
  r.stock[SYSTEM_FIXED_FONT] = AddStock(FontObject(15, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys"));
  // A negative height asks for a character height, a positive one for a cell height that includes
  // internal leading, as usual in a LOGFONT.
  r.stock[DEFAULT_GUI_FONT] = AddStock(FontObject(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg"));
  // The one-pixel monochrome bitmap that GDI has in a memory DC before another is selected. Being
  // stock, it survives DeleteObject and is left out of the live object counts.
  Object bitmap;
  bitmap.kind = Kind::Bitmap;
  auto image = std::make_shared<Image>();
  image->width = image->height = 1;
  image->bits_per_pixel = 1;
  image->pixels.assign(1, 0);
  bitmap.image = image;
  r.default_bitmap = AddStock(std::move(bitmap));
  for (int i = 0; i < kSysColourCount; ++i) r.sys_brushes.push_back(AddStock(BrushObject(BS_SOLID, kSysColours[i], 0)));
}

}  // namespace win32::gdi::detail

using namespace win32::gdi;
using namespace win32::gdi::detail;

// ---- objects ----

HGDIOBJ GetStockObject(int index) {
  EnsureStock();
  // An index outside the table gives null, and so does a slot that EnsureStock does not fill.
  // Neither sets the last error.
  if (index < 0 || index >= static_cast<int>(sizeof(R().stock) / sizeof(R().stock[0]))) return nullptr;
  return R().stock[index];
}

// The order of the tests matters: stock objects report success and stay, whatever their other
// state, and a window's region or a selected bitmap is refused before the deferred case is
// reached. A pen, brush or font in use is only marked, so its handle goes on working, and a second
// delete reports success again.
BOOL DeleteObject(HGDIOBJ handle) {
  Object* o = FindObject(handle);
  if (!o || o->kind == Kind::Icon) return Fail(ERROR_INVALID_HANDLE);
  if (o->stock) return TRUE;
  if (o->owned) return Fail(ERROR_INVALID_PARAMETER);  // a window owns the region
  if (o->kind == Kind::Bitmap && o->selected_in) return Fail(ERROR_INVALID_PARAMETER);
  if (o->selections > 0) {
    o->delete_pending = true;  // freed when the last DC lets it go
    return TRUE;
  }
  FreeObject(handle);
  return TRUE;
}

int GetObjectA(HGDIOBJ handle, int size, LPVOID buffer) {
  const Object* o = FindObject(handle);  // one deleted while selected is still there
  if (!o) return Fail(ERROR_INVALID_HANDLE), 0;
  // Shared by the kinds that have a structure to return. A null buffer asks only for the size,
  // whatever the size argument is; a buffer that is too small gets nothing, not a part of the
  // structure.
  auto put = [&](const auto& value) -> int {
    const int needed = static_cast<int>(sizeof(value));
    if (!buffer) return needed;
    if (size < needed) return Fail(ERROR_INVALID_PARAMETER), 0;
    std::memcpy(buffer, &value, sizeof(value));
    return needed;
  };
  switch (o->kind) {
    case Kind::Pen: {
      LOGPEN pen;
      pen.lopnStyle = static_cast<UINT>(o->pen.style);
      pen.lopnWidth.x = o->pen.width;
      pen.lopnColor = o->pen.colour;
      return put(pen);
    }
    case Kind::Brush: {
      LOGBRUSH brush;
      brush.lbStyle = o->brush.style;
      brush.lbColor = o->brush.colour;
      brush.lbHatch = static_cast<UINT_PTR>(o->brush.hatch);
      return put(brush);
    }
    case Kind::Font:
      return put(o->font);
    case Kind::Bitmap: {
      BITMAP bm;
      bm.bmWidth = o->image->width;
      bm.bmHeight = o->image->height;
      bm.bmBitsPixel = static_cast<WORD>(o->image->bits_per_pixel);
      // Rows are rounded up to 16 bits, the same layout CreateBitmap reads. A 10 pixel wide
      // monochrome bitmap gives (10 + 15) / 16 = 1 word, so 2 bytes.
      bm.bmWidthBytes = ((o->image->width * o->image->bits_per_pixel + 15) / 16) * 2;
      return put(bm);
    }
    case Kind::Region:
      return Fail(ERROR_INVALID_PARAMETER), 0;
    case Kind::Icon:
      return Fail(ERROR_INVALID_HANDLE), 0;
  }
  return 0;
}

int GetObject(HGDIOBJ handle, int size, LPVOID buffer) { return GetObjectA(handle, size, buffer); }

DWORD GetObjectType(HGDIOBJ handle) {
  if (const Object* o = FindObject(handle)) {
    switch (o->kind) {
      case Kind::Pen: return OBJ_PEN;
      case Kind::Brush: return OBJ_BRUSH;
      case Kind::Font: return OBJ_FONT;
      case Kind::Bitmap: return OBJ_BITMAP;
      case Kind::Region: return OBJ_REGION;
      // An icon is no GDI object, so it leaves the switch and goes on to the DC lookup like an
      // unknown handle.
      case Kind::Icon: break;
    }
  }
  if (const Dc* dc = FindDc(static_cast<HDC>(handle))) return dc->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
  Fail(ERROR_INVALID_HANDLE);
  return 0;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  // Bits outside the style mask are dropped before the range check, so they neither fail the call
  // nor reach the stored pen. A negative width becomes 0, which GDI draws one pixel wide under any
  // mapping.
  const int kind = style & PS_STYLE_MASK;
  if (kind < PS_SOLID || kind > PS_INSIDEFRAME) return Fail(ERROR_INVALID_PARAMETER), nullptr;
  return static_cast<HPEN>(AddObject(PenObject(kind, std::max(0, width), colour)));
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen) return Fail(ERROR_INVALID_PARAMETER), nullptr;
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF colour) { return static_cast<HBRUSH>(AddObject(BrushObject(BS_SOLID, colour, 0))); }

HBRUSH CreateHatchBrush(int hatch, COLORREF colour) {
  if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return Fail(ERROR_INVALID_PARAMETER), nullptr;
  return static_cast<HBRUSH>(AddObject(BrushObject(BS_HATCHED, colour, hatch)));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return Fail(ERROR_INVALID_PARAMETER), nullptr;
  switch (brush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(brush->lbColor);
    // Colour and hatch of a null brush mean nothing, so they are stored as 0 instead of whatever
    // the caller left in the structure.
    case BS_NULL: return static_cast<HBRUSH>(AddObject(BrushObject(BS_NULL, 0, 0)));
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(brush->lbHatch), brush->lbColor);
    default: return Fail(ERROR_INVALID_PARAMETER), nullptr;
  }
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return Fail(ERROR_INVALID_PARAMETER), nullptr;
  Object o;
  o.kind = Kind::Font;
  o.font = *font;
  // The caller's face name may fill all of its LF_FACESIZE bytes with no terminator. The extra
  // zero byte here gives CopyFace an end to find, and CopyFace then shortens the name to what fits
  // with a terminator.
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, font->lfFaceName, LF_FACESIZE);
  CopyFace(o.font.lfFaceName, face);
  return static_cast<HFONT>(AddObject(std::move(o)));
}

HFONT CreateFontIndirect(const LOGFONTA* font) { return CreateFontIndirectA(font); }

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCSTR face) {
  LOGFONTA font;
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfEscapement = escapement;
  font.lfOrientation = orientation;
  font.lfWeight = weight;
  font.lfItalic = static_cast<BYTE>(italic);
  font.lfUnderline = static_cast<BYTE>(underline);
  font.lfStrikeOut = static_cast<BYTE>(strikeOut);
  font.lfCharSet = static_cast<BYTE>(charSet);
  font.lfOutPrecision = static_cast<BYTE>(outPrecision);
  font.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  font.lfQuality = static_cast<BYTE>(quality);
  font.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  CopyFace(font.lfFaceName, face);
  return CreateFontIndirectA(&font);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, LPCSTR face) {
  return CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                     outPrecision, clipPrecision, quality, pitchAndFamily, face);
}

namespace win32::gdi::detail {

HBITMAP AddBitmap(std::shared_ptr<Image> image) {
  Object o;
  o.kind = Kind::Bitmap;
  o.image = std::move(image);
  return static_cast<HBITMAP>(AddObject(std::move(o)));
}

namespace {

// Width and height must be positive: a negative one would turn into a huge size_t. The callers
// check this first. The product is taken in size_t so that large dimensions do not overflow int.
// The pixels start as 0, which is black.
std::shared_ptr<Image> BlankImage(int width, int height, int bits) {
  auto image = std::make_shared<Image>();
  image->width = width;
  image->height = height;
  image->bits_per_pixel = bits;
  image->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return image;
}

// Nearest-pixel scaling, for LoadImage with a size.
std::shared_ptr<Image> Scaled(const Image& from, int width, int height) {
  // The integer division picks the source pixel: going from 2 to 4 columns, x = 0, 1, 2, 3 reads
  // source columns 0, 0, 1, 1; going from 4 to 2, it reads 0 and 2. As x stays below width, the
  // source index stays below from.width.
  auto image = BlankImage(width, height, from.bits_per_pixel);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image->pixels[static_cast<size_t>(y) * width + x] = from.Pixel(x * from.width / width, y * from.height / height);
  // BlankImage knows nothing of the source, so the resource id has to be carried over by hand.
  image->resource_id = from.resource_id;
  return image;
}

// A resource name: MAKEINTRESOURCE(id) or "#id". -1 for anything else.
int ResourceId(LPCSTR name) {
  if (!name) return -1;
  // This test must come before name is read as text, because MAKEINTRESOURCE stores a 16-bit
  // number in the pointer itself.
  if (IS_INTRESOURCE(name)) return static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
  if (name[0] != '#' || name[1] == '\0') return -1;
  char* end = nullptr;
  const long id = std::strtol(name + 1, &end, 10);
  // The whole text after the # must be a number that fits 16 bits: "#12" gives 12, while "#12x",
  // "#-5" and "#70000" give -1.
  return (*end == '\0' && id >= 0 && id <= 0xFFFF) ? static_cast<int>(id) : -1;
}

// Finds bitmaps by number and in this module only; a textual name fails as not found. The resource
// is decoded anew on each call, so two bitmaps loaded from one resource do not share pixels. On
// failure the last error is set and null returned, which the callers pass on.
std::shared_ptr<Image> LoadResourceImage(HINSTANCE instance, LPCSTR name) {
  const int id = ResourceId(name);
  if (id < 0) return Fail(ERROR_RESOURCE_DATA_NOT_FOUND), nullptr;
  if (instance != win32::ModuleInstance()) return Fail(ERROR_RESOURCE_DATA_NOT_FOUND), nullptr;
  const win32::Resource* resource = win32::FindResource(instance, win32::kResourceBitmap, id);
  if (!resource) return Fail(ERROR_RESOURCE_DATA_NOT_FOUND), nullptr;
  auto image = std::make_shared<Image>();
  std::string why;
  if (!DecodeBmp(std::string(reinterpret_cast<const char*>(resource->data), resource->size), image.get(), &why))
    return Fail(ERROR_INVALID_BITMAP), nullptr;
  image->resource_id = id;
  return image;
}

}  // namespace
}  // namespace win32::gdi::detail

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  const Dc* d = FindDc(dc);
  if (!d) return Fail(ERROR_INVALID_HANDLE), nullptr;
  if (width <= 0 || height <= 0) return Fail(ERROR_INVALID_PARAMETER), nullptr;
  // A window DC gives 32 bits per pixel. A memory DC gives the depth of the bitmap selected into
  // it, so with the default bitmap still there the result is monochrome, as in Win32.
  int bits = 32;
  if (d->kind == DcKind::Memory)
    if (const Object* b = FindObject(d->bitmap, Kind::Bitmap)) bits = b->image->bits_per_pixel;
  return AddBitmap(BlankImage(width, height, bits));
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits, const void* data) {
  if (width <= 0 || height <= 0 || planes != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
    return Fail(ERROR_INVALID_PARAMETER), nullptr;
  auto image = BlankImage(width, height, static_cast<int>(bits));
  if (data) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // The source rows are padded to 16 bits, not to the 32 bits of a DIB: 5 pixels of 24 bits take
    // 120 bits, which is (120 + 15) / 16 = 8 words or 16 bytes. The data must hold height such
    // rows, top row first; its length cannot be checked here.
    const size_t stride = ((static_cast<size_t>(width) * bits + 15) / 16) * 2;
    for (int y = 0; y < height; ++y) {
      const unsigned char* row = bytes + stride * static_cast<size_t>(y);
      for (int x = 0; x < width; ++x) {
        std::uint32_t value = 0;
        switch (bits) {
          // The leftmost pixel is the highest bit of its byte: x = 0 shifts by 7, x = 7 by 0. A
          // set bit becomes white and a clear one black.
          case 1: value = (row[x / 8] >> (7 - x % 8)) & 1 ? 0xFFFFFFu : 0; break;
          case 4: {
            // Two pixels share a byte, the even x in the high half. There is no palette, so the
            // value is spread as a grey: 15 * 0x111111 is 0xFFFFFF and 1 gives 0x111111. The 8-bit
            // case does the same with 0x010101.
            const unsigned v = (row[x / 2] >> (x % 2 ? 0 : 4)) & 15u;
            value = v * 0x111111u;
            break;
          }
          case 8: value = row[x] * 0x010101u; break;
          case 24: value = row[x * 3] | (row[x * 3 + 1] << 8) | (static_cast<std::uint32_t>(row[x * 3 + 2]) << 16); break;
          // The fourth byte of each 32-bit pixel is skipped, so no alpha reaches the image.
          default: value = row[x * 4] | (row[x * 4 + 1] << 8) | (static_cast<std::uint32_t>(row[x * 4 + 2]) << 16); break;
        }
        image->pixels[static_cast<size_t>(y) * width + x] = value;
      }
    }
  }
  return AddBitmap(image);
}

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
  auto image = LoadResourceImage(instance, name);
  return image ? AddBitmap(image) : nullptr;
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) { return LoadBitmapA(instance, name); }

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags) {
  if (type != IMAGE_BITMAP) return Fail(ERROR_RESOURCE_TYPE_NOT_FOUND), nullptr;
  if (width < 0 || height < 0) return Fail(ERROR_INVALID_PARAMETER), nullptr;
  std::shared_ptr<Image> image;
  if (flags & LR_LOADFROMFILE) {
    // With LR_LOADFROMFILE the name is read as a path, so a null or a MAKEINTRESOURCE number has
    // to be refused before it is used as text. The instance plays no part in this branch.
    if (!name || IS_INTRESOURCE(name)) return Fail(ERROR_INVALID_PARAMETER), nullptr;
    std::string bytes;
    if (!win32::ReadFileBytes(name, bytes)) return Fail(ERROR_FILE_NOT_FOUND), nullptr;
    image = std::make_shared<Image>();
    std::string why;
    if (!DecodeBmp(bytes, image.get(), &why)) return Fail(ERROR_INVALID_BITMAP), nullptr;
  } else {
    image = LoadResourceImage(instance, name);
    if (!image) return nullptr;
  }
  // A width or height of 0 means the image's own, each on its own: asking for 32 by 0 of a 16 by
  // 16 image gives 32 by 16. An image that already fits is used without a copy.
  if ((width && width != image->width) || (height && height != image->height))
    image = Scaled(*image, width ? width : image->width, height ? height : image->height);
  ::SetLastError(ERROR_SUCCESS);
  return AddBitmap(image);
}

HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags) {
  return LoadImageA(instance, name, type, width, height, flags);
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  const int id = ResourceId(name);
  if (id < 0 || instance != win32::ModuleInstance()) return Fail(ERROR_RESOURCE_DATA_NOT_FOUND), nullptr;
  Registry& r = R();
  const win32::Resource* resource = win32::FindResource(instance, win32::kResourceIcon, id);
  if (!resource) return Fail(ERROR_RESOURCE_DATA_NOT_FOUND), nullptr;
  // The id alone is not enough for a hit: the entry must also come from the same resource bytes,
  // or an icon decoded from other data would be returned. On a hit the caller gets the same handle
  // as before.
  if (auto it = r.shared_icons.find(id); it != r.shared_icons.end() && it->second.first == resource->data)
    return static_cast<HICON>(it->second.second);
  auto colour = std::make_shared<Image>();
  auto mask = std::make_shared<Image>();
  std::string why;
  if (!DecodeIco(std::string(reinterpret_cast<const char*>(resource->data), resource->size), colour.get(),
                 mask.get(), &why))
    return Fail(ERROR_INVALID_DATA), nullptr;
  Object o;
  o.kind = Kind::Icon;
  o.stock = true;  // shared: never freed, never counted as a leak
  o.image = std::move(colour);
  o.icon_mask = std::move(mask);
  o.icon_resource = id;
  HGDIOBJ handle = AddObject(std::move(o));
  r.shared_icons[id] = {resource->data, handle};
  return static_cast<HICON>(handle);
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return LoadIconA(instance, name); }

namespace win32::gdi::detail {

void ForgetModuleIcon(int id) {
  Registry& r = R();
  const auto it = r.shared_icons.find(id);
  if (it == r.shared_icons.end()) return;
  // Goes straight to FreeObject because DeleteObject refuses icons and DestroyIcon frees nothing.
  // The handle must be read from the entry before the erase below. Afterwards, handles a program
  // kept to this icon are no longer found.
  FreeObject(it->second.second);
  r.shared_icons.erase(it);
}

}  // namespace win32::gdi::detail

BOOL DestroyIcon(HICON icon) {
  // Only checks the handle. The icon stays usable after a successful call, as LoadIcon hands the
  // same handle to other callers.
  if (!FindObject(icon, Kind::Icon)) return Fail(ERROR_INVALID_HANDLE);
  return TRUE;  // every icon of this layer is shared
}

HBRUSH GetSysColorBrush(int index) {
  EnsureStock();
  return index >= 0 && index < kSysColourCount ? static_cast<HBRUSH>(R().sys_brushes[static_cast<size_t>(index)])
                                               : nullptr;
}

// ---- regions ----
//
// A region is a list of disjoint rectangles in bands (rows of equal top and bottom,
// left to right, top to bottom), so that equal regions have equal lists.

namespace win32::gdi::detail {
namespace {

// Left and top edges belong to a rectangle, right and bottom do not: {0, 0, 2, 2} holds (1, 1) but
// not (2, 1). Rectangles that touch therefore share no point.
bool RectsContain(const std::vector<RECT>& rects, LONG x, LONG y) {
  for (const RECT& r : rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
  return false;
}

}  // namespace

// Cuts the plane at each edge of both inputs, so that no edge runs through a cell and testing a
// cell's top left corner decides all of it. The OR of {0, 0, 4, 4} and {2, 2, 6, 6} has cuts at 0,
// 2, 4, 6 both ways and yields {0, 0, 4, 2}, {0, 2, 6, 4}, {2, 4, 6, 6}. The inputs may overlap
// and come in any order. An unknown mode returns a in normal form.
std::vector<RECT> CombineRects(const std::vector<RECT>& a, const std::vector<RECT>& b, int mode) {
  std::vector<LONG> xs, ys;
  for (const auto* set : {&a, &b})
    for (const RECT& r : *set) {
      // Empty or inverted rectangles hold no point, so their edges would only add needless cuts.
      if (r.right <= r.left || r.bottom <= r.top) continue;
      xs.push_back(r.left);
      xs.push_back(r.right);
      ys.push_back(r.top);
      ys.push_back(r.bottom);
    }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<RECT> out;
  std::vector<RECT> previous_band;  // the band above, to grow downwards when the same
  // Written as j + 1 < size because size - 1 would wrap around when there are no edges; with empty
  // input the result is then an empty list.
  for (size_t j = 0; j + 1 < ys.size(); ++j) {
    std::vector<RECT> band;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      const bool in_a = RectsContain(a, xs[i], ys[j]);
      const bool in_b = RectsContain(b, xs[i], ys[j]);
      bool in = false;
      switch (mode) {
        case RGN_AND: in = in_a && in_b; break;
        case RGN_OR: in = in_a || in_b; break;
        case RGN_XOR: in = in_a != in_b; break;
        case RGN_DIFF: in = in_a && !in_b; break;
        default: in = in_a; break;
      }
      if (!in) continue;
      // A cell that starts where the last rectangle ends widens it, so a band never holds two
      // rectangles that touch. Without this, the cuts made by the other input would show in the
      // result and equal regions could differ.
      if (!band.empty() && band.back().right == xs[i]) {
        band.back().right = xs[i + 1];
      } else {
        band.push_back(RECT{xs[i], ys[j], xs[i + 1], ys[j + 1]});
      }
    }
    // The band is the same as the one above when the left and right edges agree pairwise and the
    // two touch. An empty band is not the same as anything; it becomes previous_band and so
    // separates what lies above a gap from what lies below.
    const bool same = !band.empty() && band.size() == previous_band.size() &&
                      std::equal(band.begin(), band.end(), previous_band.begin(), [](const RECT& p, const RECT& q) {
                        return p.left == q.left && p.right == q.right;
                      }) &&
                      previous_band.front().bottom == band.front().top;
    if (same) {
      // The band above is the last band.size() entries of out, because bands are appended whole.
      // previous_band has to grow along with them, or the touching test would fail for the next
      // band.
      for (size_t k = out.size() - band.size(); k < out.size(); ++k) out[k].bottom = ys[j + 1];
      for (RECT& r : previous_band) r.bottom = ys[j + 1];
    } else {
      out.insert(out.end(), band.begin(), band.end());
      previous_band = band;
    }
  }
  return out;
}

// Relies on the normal form: a plain rectangle is then a single entry, however many pieces it was
// built from.
int RegionKind(const std::vector<RECT>& rects) {
  if (rects.empty()) return NULLREGION;
  return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

namespace {

HRGN AddRegion(std::vector<RECT> rects) {
  Object o;
  o.kind = Kind::Region;
  // The union with nothing changes no point, but brings the caller's rectangles into the normal
  // form that RegionKind and EqualRgn need.
  o.region = CombineRects(rects, {}, RGN_OR);
  return static_cast<HRGN>(AddObject(std::move(o)));
}

// Corners may come in either order: (10, 10, 0, 0) gives the same rectangle as (0, 0, 10, 10).
// Equal edges leave an empty rectangle, which CombineRects then drops.
RECT Ordered(int left, int top, int right, int bottom) {
  return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

}  // namespace
}  // namespace win32::gdi::detail

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return AddRegion({Ordered(left, top, right, bottom)});
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) return Fail(ERROR_INVALID_PARAMETER), nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  const RECT box = Ordered(left, top, right, bottom);
  std::vector<RECT> rows;
  const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
  const double rx = (box.right - box.left) / 2.0, ry = (box.bottom - box.top) / 2.0;
  if (rx > 0 && ry > 0) {
    for (LONG y = box.top; y < box.bottom; ++y) {
      // Each pixel row is measured at its middle, hence the 0.5. For the box 0, 0, 4, 4, row 0 has
      // dy = -0.75 and half = 1.32, so it runs from 1 to 3; row 1 has dy = -0.25 and half = 1.94,
      // and runs from 0 to 4. AddRegion joins rows 1 and 2 into one rectangle.
      const double dy = (y + 0.5 - cy) / ry;
      if (dy * dy >= 1) continue;
      const double half = rx * std::sqrt(1 - dy * dy);
      const LONG x0 = static_cast<LONG>(std::lround(cx - half)), x1 = static_cast<LONG>(std::lround(cx + half));
      if (x1 > x0) rows.push_back(RECT{x0, y, x1, y + 1});
    }
  }
  return AddRegion(std::move(rows));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect) {
  if (!rect) return Fail(ERROR_INVALID_PARAMETER), nullptr;
  return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CombineRgn(HRGN result, HRGN first, HRGN second, int mode) {
  Object* out = FindObject(result, Kind::Region);
  const Object* a = FindObject(first, Kind::Region);
  // RGN_COPY does not use the second region, so it may be null; standing in a for b lets the
  // shared check below pass.
  const Object* b = mode == RGN_COPY ? a : FindObject(second, Kind::Region);
  if (!out || !a || !b || out->owned) return Fail(ERROR_INVALID_HANDLE), ERROR;
  if (mode < RGN_AND || mode > RGN_COPY) return Fail(ERROR_INVALID_PARAMETER), ERROR;
  // The result may be the same region as first or second, because CombineRects builds a new list
  // before the old one is replaced.
  out->region = mode == RGN_COPY ? a->region : CombineRects(a->region, b->region, mode);
  return RegionKind(out->region);
}

BOOL PtInRegion(HRGN region, int x, int y) {
  const Object* o = FindObject(region, Kind::Region);
  if (!o) return Fail(ERROR_INVALID_HANDLE);
  return RectsContain(o->region, x, y);
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
  const Object* o = FindObject(region, Kind::Region);
  if (!o || !rect) return Fail(ERROR_INVALID_HANDLE);
  // The rectangle need not be in the region as a whole: one common pixel is enough, and merely
  // touching edges are not. An empty or inverted rectangle overlaps nothing and gives FALSE
  // without an error.
  const auto overlap = CombineRects(o->region, {*rect}, RGN_AND);
  return !overlap.empty();
}

int GetRgnBox(HRGN region, LPRECT box) {
  const Object* o = FindObject(region, Kind::Region);
  if (!o || !box) return Fail(ERROR_INVALID_HANDLE), ERROR;
  RECT r{0, 0, 0, 0};
  if (!o->region.empty()) {
    r = o->region.front();
    // The bands are sorted from top to bottom, but a lower band may reach further left or right
    // than the first, so the whole list is scanned. An empty region gives a box of zeros and
    // NULLREGION.
    for (const RECT& x : o->region) {
      r.left = std::min(r.left, x.left);
      r.top = std::min(r.top, x.top);
      r.right = std::max(r.right, x.right);
      r.bottom = std::max(r.bottom, x.bottom);
    }
  }
  *box = r;
  return RegionKind(o->region);
}

int OffsetRgn(HRGN region, int dx, int dy) {
  Object* o = FindObject(region, Kind::Region);
  if (!o || o->owned) return Fail(ERROR_INVALID_HANDLE), ERROR;
  // Moving all rectangles by the same amount keeps their order and gaps, so the list stays in
  // normal form without another CombineRects.
  for (RECT& r : o->region) {
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
  return RegionKind(o->region);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  Object* o = FindObject(region, Kind::Region);
  if (!o || o->owned) return Fail(ERROR_INVALID_HANDLE);
  o->region = CombineRects({Ordered(left, top, right, bottom)}, {}, RGN_OR);
  return TRUE;
}

BOOL EqualRgn(HRGN first, HRGN second) {
  const Object* a = FindObject(first, Kind::Region);
  const Object* b = FindObject(second, Kind::Region);
  if (!a || !b) return Fail(ERROR_INVALID_HANDLE);
  // Comparing entry by entry is enough because both lists are in normal form. Two empty regions
  // are equal. FALSE also stands for a bad handle, which only the last error tells apart.
  return a->region.size() == b->region.size() &&
         std::equal(a->region.begin(), a->region.end(), b->region.begin(), [](const RECT& p, const RECT& q) {
           return p.left == q.left && p.top == q.top && p.right == q.right && p.bottom == q.bottom;
         });
}

namespace win32::gdi {

// From here on DeleteObject and the calls that write to a region refuse this one, while it can
// still be read or serve as a source. A false answer means the handle is no region or already has
// an owner.
bool TakeRegionOwnership(HRGN region) {
  Object* o = FindObject(region, Kind::Region);
  if (!o || o->owned) return false;
  o->owned = true;
  return true;
}

void ReleaseOwnedRegion(HRGN region) {
  Object* o = FindObject(region, Kind::Region);
  // Frees directly, since DeleteObject refuses owned regions. A region nobody took over is left
  // alone, as it still belongs to the program.
  if (o && o->owned) FreeObject(region);
}

int CopyRegion(HRGN to, HRGN from) {
  Object* out = FindObject(to, Kind::Region);
  const Object* in = FindObject(from, Kind::Region);
  // Reports failure by the return value alone and, unlike CombineRgn, leaves the last error as it
  // was.
  if (!out || !in || out->owned) return ERROR;
  out->region = in->region;
  return RegionKind(out->region);
}

std::shared_ptr<const Image> BitmapImage(HBITMAP bitmap) {
  const Object* o = FindObject(bitmap, Kind::Bitmap);
  // The caller shares the image and keeps it alive even if the bitmap is deleted meanwhile.
  return o ? o->image : nullptr;
}

bool IconImages(HICON icon, Image* colour, Image* mask) {
  const Object* o = FindObject(icon, Kind::Icon);
  if (!o) return false;
  // Copies the pixels out, so the caller may change them without touching the shared icon. Either
  // target may be null when it is not wanted.
  if (colour) *colour = *o->image;
  if (mask) *mask = *o->icon_mask;
  return true;
}

int IconResourceId(HICON icon) {
  const Object* o = FindObject(icon, Kind::Icon);
  return o ? o->icon_resource : -1;
}

size_t LiveObjectCount() { return LiveObjectsSince(0); }

// Counts what the program itself still has to delete. Stock objects, regions a window owns and
// objects already deleted but still selected are left out. With mark 0 no serial is too low, which
// makes LiveObjectCount the total.
size_t LiveObjectsSince(std::uint64_t mark) {
  size_t n = 0;
  for (const auto& [key, o] : R().objects)
    if (!o.stock && !o.delete_pending && !o.owned && o.serial >= mark) ++n;
  return n;
}

// The serial the next object will get, read without using it up. Taken before some work and passed
// to LiveObjectsSince afterwards, it limits the count to objects made in between.
std::uint64_t NextSerial() { return R().next_serial; }

}  // namespace win32::gdi
