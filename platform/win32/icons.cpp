/*
 * Turns the bytes of an icon file into a colour image and a mask image and keeps them in one table
 * behind numeric handles. DecodeIco picks a picture, rebuilds it as a BMP for gdi::DecodeBmp and
 * unpacks the mask itself; NewIcon stores the result as a new entry. LoadIconA gets its bytes from
 * the module's registered resources, marks the entry shared and remembers its handle by resource
 * id. IconImages and DestroyIcon look handles up in the same table, so an unknown handle is
 * refused, not dereferenced.
 */
#include "win32/icons.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "win32/file_api.h"
#include "win32/gdi.h"
#include "win32/resources.h"

namespace win32 {
namespace {

// Little-endian read of b[at] and b[at + 1] without a range check, so callers test the size first.
// The casts through unsigned char stop a byte such as 0xFF from being sign-extended.
std::uint32_t U16(const std::string& b, size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8);
}
std::uint32_t U32(const std::string& b, size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }
void Put32(std::string* b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b->push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

// Returns false whatever happens, so a decoder can report and leave in one statement; a null error
// drops the reason.
bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Integer division picks the source pixel: going from 32 to 16 columns reads 0, 2, 4 up to 30, and
// going from 16 to 32 reads each column twice. As x stays below width, the source index stays
// below from.width.
gdi::Image ScaledImage(const gdi::Image& from, int width, int height) {
  gdi::Image image;
  image.width = width;
  image.height = height;
  image.bits_per_pixel = from.bits_per_pixel;
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.pixels[static_cast<size_t>(y) * width + x] = from.Pixel(x * from.width / width, y * from.height / height);
  return image;
}

struct Icon {
  gdi::Image colour;
  gdi::Image mask;
  // Set by LoadIconA only; DestroyIcon keeps such an entry in the table.
  bool shared = false;
};

struct Icons {
  std::map<std::uintptr_t, Icon> live;
  std::map<int, HICON> shared;  // by resource id
  // Only counts up, so the value of a destroyed icon is not handed out again and a stale handle
  // finds nothing.
  std::uintptr_t next = 0x1C0000;
};

Icons& I() {
  static auto* icons = new Icons;
  return *icons;
}

HICON Add(Icon icon) {
  const std::uintptr_t key = I().next++;
  I().live[key] = std::move(icon);
  return reinterpret_cast<HICON>(key);
}

// Returns -1 for a name that is no id. "#2002" gives 2002, while "#", "#12x" and "#70000" give -1.
// Null is tested first because it would otherwise pass as the integer id 0.
int ResourceIdOf(LPCSTR name) {
  if (!name) return -1;
  if (IS_INTRESOURCE(name)) return static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
  if (name[0] != '#' || name[1] == '\0') return -1;
  char* end = nullptr;
  const long id = std::strtol(name + 1, &end, 10);
  return (*end == '\0' && id >= 0 && id <= 0xFFFF) ? static_cast<int>(id) : -1;
}

}  // namespace

// The two images are assigned only at the very end, so a refused file leaves the caller's images
// untouched.
bool DecodeIco(const std::string& b, int width, int height, gdi::Image* colour, gdi::Image* mask,
               std::string* error) {
  if (b.size() < 6 || U16(b, 0) != 0 || U16(b, 2) != 1) return Refuse(error, "not an icon file");
  const size_t count = U16(b, 4);
  if (count == 0 || 6 + count * 16 > b.size()) return Refuse(error, "the icon directory is cut short");
  size_t chosen = 0;
  // A later entry of the same size replaces an earlier one. If only one of width and height is
  // given, no entry can match and the first picture is used.
  for (size_t i = 0; i < count && (width || height); ++i) {
    // A size byte of 0 stands for 256, which does not fit in a byte.
    const int w = static_cast<unsigned char>(b[6 + i * 16]), h = static_cast<unsigned char>(b[7 + i * 16]);
    if ((w ? w : 256) == width && (h ? h : 256) == height) chosen = i;
  }
  const size_t entry = 6 + chosen * 16;
  const std::uint32_t size = U32(b, entry + 8), offset = U32(b, entry + 12);
  // The offset is tested first so that the subtraction cannot wrap: with 1000 bytes, offset 900
  // and size 200, only 100 remain and the file is refused. The minimum of 40 covers the fixed
  // header fields read below.
  if (offset > b.size() || size > b.size() - offset || size < 40) return Refuse(error, "the icon picture is cut short");
  const std::string dib = b.substr(offset, size);
  if (dib.compare(0, 4, "\x89PNG") == 0) return Refuse(error, "an icon picture stored as PNG is not read");
  const std::uint32_t header = U32(dib, 0);
  if (header < 40 || header > dib.size()) return Refuse(error, "unknown icon picture header");
  const long w = static_cast<std::int32_t>(U32(dib, 4));
  const long h2 = static_cast<std::int32_t>(U32(dib, 8));
  const std::uint32_t bits = U16(dib, 14), used = U32(dib, 32);
  if (w <= 0 || h2 <= 0 || h2 % 2 || w > 256 || h2 > 512) return Refuse(error, "bad icon picture size");
  const long h = h2 / 2;
  // Palette entries take 4 bytes, and a count of 0 means the full table: 4 bits per pixel gives 16
  // entries, 64 bytes.
  const size_t palette = bits <= 8 ? (used ? used : (1u << bits)) * 4 : 0;
  // The colour rows as a BMP file of their own: a file header, the picture's header with its
  // real height, the palette and the rows.
  std::string bmp = "BM";
  const size_t pixels_at = 14 + header + palette;
  // Rows are padded to whole 32-bit words: 17 pixels of 4 bits are 68 bits, so three words, 12
  // bytes.
  const size_t stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
  const size_t colour_bytes = stride * static_cast<size_t>(h);
  if (header + palette + colour_bytes > dib.size()) return Refuse(error, "the icon pixels are cut short");
  Put32(&bmp, static_cast<std::uint32_t>(pixels_at + colour_bytes));
  Put32(&bmp, 0);
  Put32(&bmp, static_cast<std::uint32_t>(pixels_at));
  std::string info = dib.substr(0, header);
  // Overwrites the doubled height at bytes 8 to 11. The height is at most 256 here, so the two
  // upper bytes are zero.
  info[8] = static_cast<char>(h & 0xFF);
  info[9] = static_cast<char>((h >> 8) & 0xFF);
  info[10] = info[11] = 0;
  bmp += info + dib.substr(header, palette + colour_bytes);
  gdi::Image picture;
  if (!gdi::DecodeBmp(bmp, &picture, error)) return false;
  // The mask: 1 bit per pixel, rows of 32-bit words, bottom row first; 1 is transparent.
  gdi::Image transparent;
  transparent.width = picture.width;
  transparent.height = picture.height;
  transparent.bits_per_pixel = 1;
  transparent.pixels.assign(picture.pixels.size(), 0);
  const size_t mask_at = header + palette + colour_bytes;
  const size_t mask_stride = ((static_cast<size_t>(w) + 31) / 32) * 4;
  // A 32-bit picture may come without mask rows; its mask then stays all 0, that is, opaque.
  if (bits != 32 && mask_at + mask_stride * static_cast<size_t>(h) > dib.size())
    return Refuse(error, "the icon mask is cut short");
  if (mask_at + mask_stride * static_cast<size_t>(h) <= dib.size())
    for (long y = 0; y < h; ++y)
      for (long x = 0; x < w; ++x) {
        // h - 1 - y turns the bottom-up rows over, and the leftmost pixel is the top bit: x = 10
        // is byte 1, bit 5.
        const unsigned char byte = static_cast<unsigned char>(dib[mask_at + mask_stride * static_cast<size_t>(h - 1 - y) +
                                                                  static_cast<size_t>(x / 8)]);
        transparent.pixels[static_cast<size_t>(y * w + x)] = (byte >> (7 - x % 8)) & 1 ? 0xFFFFFFu : 0;
      }
  if ((width && width != picture.width) || (height && height != picture.height)) {
    const int tw = width ? width : picture.width, th = height ? height : picture.height;
    picture = ScaledImage(picture, tw, th);
    transparent = ScaledImage(transparent, tw, th);
  }
  *colour = std::move(picture);
  *mask = std::move(transparent);
  return true;
}

HICON NewIcon(const std::string& bytes, int width, int height) {
  Icon icon;
  std::string why;
  if (!DecodeIco(bytes, width, height, &icon.colour, &icon.mask, &why)) return nullptr;
  return Add(std::move(icon));
}

bool IconImages(HICON icon, gdi::Image* colour, gdi::Image* mask) {
  auto it = I().live.find(reinterpret_cast<std::uintptr_t>(icon));
  if (it == I().live.end()) return false;
  if (colour) *colour = it->second.colour;
  if (mask) *mask = it->second.mask;
  return true;
}

}  // namespace win32

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  const int id = win32::ResourceIdOf(name);
  const win32::Resource* resource = id < 0 ? nullptr : win32::FindResource(instance, win32::kResourceIcon, id);
  if (!resource) {
    ::SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  auto& shared = win32::I().shared;
  // A remembered handle counts only while the table still holds it; otherwise the icon is decoded
  // afresh and the entry replaced.
  if (auto it = shared.find(id); it != shared.end() && win32::I().live.count(reinterpret_cast<std::uintptr_t>(it->second)))
    return it->second;
  HICON icon = win32::NewIcon(std::string(reinterpret_cast<const char*>(resource->data), resource->size), 0, 0);
  if (!icon) {
    ::SetLastError(ERROR_INVALID_BITMAP);
    return nullptr;
  }
  // NewIcon adds an ordinary icon, so the mark that protects it from DestroyIcon has to be set
  // afterwards.
  win32::I().live[reinterpret_cast<std::uintptr_t>(icon)].shared = true;
  shared[id] = icon;
  return icon;
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return LoadIconA(instance, name); }

BOOL DestroyIcon(HICON icon) {
  auto& live = win32::I().live;
  auto it = live.find(reinterpret_cast<std::uintptr_t>(icon));
  if (it == live.end()) return FALSE;
  if (!it->second.shared) live.erase(it);
  return TRUE;
}
