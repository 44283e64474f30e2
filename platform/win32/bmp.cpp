// Bitmap files: BMP reading and writing, PNG writing (for pictures embedded in SVG), base64.
#include <algorithm>
#include <cstring>

#include "win32/drawing.h"

namespace win32::gdi {
namespace {

// Reads two bytes, low byte first: 0x34 0x12 gives 0x1234. The casts keep a byte above 0x7F from
// being sign-extended where char is signed. Neither reader checks bounds, so callers must have
// compared the size first.
std::uint32_t U16(const std::string& b, size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8);
}
std::uint32_t U32(const std::string& b, size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// Returns false so that a decoder can refuse in one return statement; error may be null when the
// caller does not want the reason.
bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// The value of a bit-field channel scaled to 0..255.
std::uint32_t Channel(std::uint32_t value, std::uint32_t mask) {
  if (!mask) return 0;
  // Finds the mask's lowest set bit; a zero mask has to be turned away before this, or the search
  // would find no bit to stop at.
  int shift = 0;
  while (!((mask >> shift) & 1u)) ++shift;
  const std::uint32_t max = mask >> shift;
  // For the mask 0x7C00 the shift is 10 and max is 31, so a field of 31 becomes 255 and a field of
  // 16 becomes 16 * 255 / 31 = 131.
  return ((value & mask) >> shift) * 255u / max;
}

void PutU16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
// PNG stores its numbers high byte first, unlike BMP and the length fields of stored deflate
// blocks.
void PutU32BigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// The CRC-32 that PNG asks for, in its bit-reflected form; the text "123456789" gives 0xCBF43926.
std::uint32_t Crc32(const std::string& data) {
  static std::uint32_t table[256];
  static bool made = false;
  if (!made) {
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // Runs one byte value through eight single-bit steps, so that the loop over the data needs
      // one lookup per byte.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    made = true;
  }
  std::uint32_t crc = 0xFFFFFFFFu;
  // Iterating as unsigned char matters: a negative char would set the high bits of the number
  // mixed into crc.
  for (unsigned char ch : data) crc = table[(crc ^ ch) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void PngChunk(std::string& out, const char* type, const std::string& data) {
  // The length counts the data alone, while the checksum below covers the type and the data. An
  // empty chunk such as IEND therefore still has a checksum over its four type letters.
  PutU32BigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + data;
  out += typed;
  PutU32BigEndian(out, Crc32(typed));
}

}  // namespace

bool DecodeBmp(const std::string& b, Image* image, std::string* error) {
  // 26 bytes are the 14 of the file header plus the shortest information header of 12, which makes
  // the fixed reads up to byte 25 possible.
  if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return Refuse(error, "not a BMP file");
  const std::uint32_t offset = U32(b, 10);
  const std::uint32_t header = U32(b, 14);
  // Once this holds, a header of 40 or more guarantees at least 54 bytes, enough for the field
  // read at 46.
  if (14 + static_cast<size_t>(header) > b.size()) return Refuse(error, "the BMP header is cut short");
  long width = 0, height = 0;
  std::uint32_t bits = 0, compression = 0, colours_used = 0;
  size_t palette_at = 14 + header, entry = 4;
  if (header == 12) {
    width = static_cast<long>(U16(b, 18));
    height = static_cast<long>(static_cast<std::int16_t>(U16(b, 20)));
    bits = U16(b, 24);
    // The 12-byte header goes with palette entries of three bytes; the longer ones have a fourth
    // byte, which is skipped.
    entry = 3;
  } else if (header >= 40) {
    width = static_cast<std::int32_t>(U32(b, 18));
    height = static_cast<std::int32_t>(U32(b, 22));
    bits = U16(b, 28);
    compression = U32(b, 30);
    colours_used = U32(b, 46);
  } else {
    return Refuse(error, "unknown BMP header size " + std::to_string(header));
  }
  std::uint32_t masks[3] = {0x7C00u, 0x03E0u, 0x001Fu};  // 16 bits: 5-5-5
  if (bits == 32) masks[0] = 0xFF0000u, masks[1] = 0xFF00u, masks[2] = 0xFFu;
  if (compression == 3) {  // BI_BITFIELDS: after the 40 bytes of the header, inside a longer one
    if ((bits != 16 && bits != 32) || 14 + 40 + 12 > b.size()) return Refuse(error, "bad BMP bit fields");
    for (int i = 0; i < 3; ++i) masks[i] = U32(b, 14 + 40 + static_cast<size_t>(i) * 4);
    // Behind a 40-byte header the three masks push the palette back by 12 bytes. In a longer
    // header they sit at the same file position but count as part of the header.
    if (header == 40) palette_at += 12;
  } else if (compression != 0) {
    return Refuse(error, "compressed BMP files (RLE, JPEG, PNG) are not read");
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    return Refuse(error, "a BMP of " + std::to_string(bits) + " bits per pixel is not read");
  // The sign of the height gives the row order and must be noted before it is dropped: positive
  // means the bottom row is stored first.
  const bool bottom_up = height > 0;
  if (height < 0) height = -height;
  // The limits also bound the sizes computed below: 16384 pixels of 32 bits make a row of 65536
  // bytes, and 16384 such rows make 1 GiB.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return Refuse(error, "bad BMP size");
  std::vector<std::uint32_t> palette;
  if (bits <= 8) {
    // A count of 0 stands for the full palette, such as 16 entries at 4 bits.
    const size_t count = colours_used ? colours_used : (1u << bits);
    if (count > 256 || palette_at + count * entry > b.size()) return Refuse(error, "the BMP palette is cut short");
    for (size_t i = 0; i < count; ++i) {
      const size_t at = palette_at + i * entry;
      // The file holds blue, green, red; the pixel format is 0x00RRGGBB.
      palette.push_back((static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16) |
                        (static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8) |
                        static_cast<unsigned char>(b[at]));
    }
  }
  // Rows are padded to a multiple of four bytes. Three pixels of 24 bits are 72 bits, (72 + 31) /
  // 32 = 3 words, so 12 bytes of which 9 are used.
  const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  // The offset is tested first because the subtraction is unsigned and would wrap if offset were
  // beyond the end.
  if (offset > b.size() || stride * static_cast<size_t>(height) > b.size() - offset)
    return Refuse(error, "the BMP pixels are cut short");
  // The image is left alone until the sizes have been checked. A bad palette index can still stop
  // the loop below, so its content counts only when the function returns true.
  image->width = static_cast<int>(width);
  image->height = static_cast<int>(height);
  image->bits_per_pixel = static_cast<int>(bits);
  image->drawing.clear();
  image->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (long y = 0; y < height; ++y) {
    // Turns the stored order into top row first: in a bottom-up file of 10 rows, y = 0 reads
    // stored row 9.
    const size_t row = offset + stride * static_cast<size_t>(bottom_up ? height - 1 - y : y);
    for (long x = 0; x < width; ++x) {
      std::uint32_t rgb = 0;
      auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[row + i])); };
      if (bits <= 8) {
        const size_t bit = static_cast<size_t>(x) * bits;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0; at 1 bit, x = 10 reads byte 1 shifted by 5.
        const std::uint32_t index = (byte(bit / 8) >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // A palette may have fewer entries than the bit depth can number, so the index needs its
        // own test.
        if (index >= palette.size()) return Refuse(error, "a BMP pixel names a colour outside the palette");
        rgb = palette[index];
      } else if (bits == 24) {
        const size_t at = static_cast<size_t>(x) * 3;
        rgb = (byte(at + 2) << 16) | (byte(at + 1) << 8) | byte(at);
      } else {
        const std::uint32_t v = bits == 16 ? U16(b, row + static_cast<size_t>(x) * 2) : U32(b, row + static_cast<size_t>(x) * 4);
        rgb = (Channel(v, masks[0]) << 16) | (Channel(v, masks[1]) << 8) | Channel(v, masks[2]);
      }
      image->pixels[static_cast<size_t>(y) * width + x] = rgb;
    }
  }
  return true;
}

bool DecodeIco(const std::string& b, Image* colour, Image* mask, std::string* error) {
  if (b.size() < 6 || U16(b, 0) != 0 || U16(b, 2) != 1) return Refuse(error, "not an ICO file");
  if (U16(b, 4) == 0) return Refuse(error, "the ICO file holds no image");
  if (b.size() < 6 + 16) return Refuse(error, "the ICO directory is cut short");
  // The first directory entry starts at byte 6 and takes 16 bytes, with the image's size at 8 and
  // its file offset at 12 within it.
  const std::uint32_t size = U32(b, 6 + 8);
  const std::uint32_t offset = U32(b, 6 + 12);
  if (offset > b.size() || size > b.size() - offset || size < 40) return Refuse(error, "the ICO image is cut short");
  const std::string dib = b.substr(offset, size);
  if (dib.compare(0, 4, "\x89PNG") == 0) return Refuse(error, "PNG images in an ICO file are not read");
  const std::uint32_t header = U32(dib, 0);
  if (header < 40 || header > dib.size()) return Refuse(error, "the ICO image header is cut short");
  const long width = static_cast<std::int32_t>(U32(dib, 4));
  // An icon of 32 rows states a height of 64 here, hence the halving.
  const long height = static_cast<std::int32_t>(U32(dib, 8)) / 2;  // colours, then the mask
  const std::uint32_t bits = U16(dib, 14);
  const std::uint32_t colours_used = U32(dib, 32);
  if (width <= 0 || height <= 0 || width > 1024 || height > 1024) return Refuse(error, "bad ICO image size");
  // Palette size in bytes, four per entry: 4 bits with no stated count give 16 * 4 = 64. Deeper
  // images are taken to have none.
  const size_t palette = bits <= 8 ? (colours_used ? colours_used : (1u << bits)) * 4 : 0;
  const size_t colour_stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  const size_t colour_bytes = colour_stride * static_cast<size_t>(height);
  // The mask has one bit per pixel and its own padding: a width of 48 gives (48 + 31) / 32 = 2
  // words, so 8 bytes a row.
  const size_t mask_stride = ((static_cast<size_t>(width) + 31) / 32) * 4;
  const size_t pixels_at = header + palette;
  if (pixels_at > dib.size() || colour_bytes + mask_stride * static_cast<size_t>(height) > dib.size() - pixels_at)
    return Refuse(error, "the ICO pixels are cut short");
  // The colour part as a BMP file of half the height.
  std::string bmp = "BM";
  // The 14 bytes of file header that an icon's image lacks: "BM", the file size, four reserved
  // bytes and the position of the pixels. DecodeBmp counts its positions from the start of these.
  PutU32(bmp, static_cast<std::uint32_t>(14 + pixels_at + colour_bytes));
  PutU32(bmp, 0);
  PutU32(bmp, static_cast<std::uint32_t>(14 + pixels_at));
  std::string info = dib.substr(0, pixels_at);
  // Overwrites the height field, low byte first, with the halved value; with the doubled one
  // DecodeBmp would also expect the mask's rows as colour rows.
  for (int i = 0; i < 4; ++i) info[8 + i] = static_cast<char>((static_cast<std::uint32_t>(height) >> (8 * i)) & 0xFF);
  bmp += info;
  bmp += dib.substr(pixels_at, colour_bytes);
  // The mask is filled only after the colours have been decoded, so a refusal here leaves it
  // unchanged.
  if (!DecodeBmp(bmp, colour, error)) return false;
  mask->width = static_cast<int>(width);
  mask->height = static_cast<int>(height);
  mask->bits_per_pixel = 1;
  mask->drawing.clear();
  mask->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  const size_t mask_at = pixels_at + colour_bytes;
  for (long y = 0; y < height; ++y) {
    const size_t row = mask_at + mask_stride * static_cast<size_t>(height - 1 - y);  // bottom-up
    for (long x = 0; x < width; ++x) {
      const unsigned byte = static_cast<unsigned char>(dib[row + static_cast<size_t>(x) / 8]);
      // A set bit marks a transparent pixel and becomes white; the others stay black. Bit 7
      // belongs to the leftmost of the eight pixels.
      if ((byte >> (7 - x % 8)) & 1u) mask->pixels[static_cast<size_t>(y) * width + x] = 0xFFFFFFu;
    }
  }
  return true;
}

std::string EncodeBmp(const Image& image) {
  const size_t stride = ((static_cast<size_t>(image.width) * 24 + 31) / 32) * 4;
  const size_t data = stride * static_cast<size_t>(image.height);
  std::string out = "BM";
  // 54 is the file header of 14 bytes plus the information header of 40, and so also the position
  // of the first pixel.
  PutU32(out, static_cast<std::uint32_t>(54 + data));
  PutU32(out, 0);
  PutU32(out, 54);
  PutU32(out, 40);
  PutU32(out, static_cast<std::uint32_t>(image.width));
  PutU32(out, static_cast<std::uint32_t>(image.height));
  PutU16(out, 1);
  PutU16(out, 24);
  PutU32(out, 0);
  PutU32(out, static_cast<std::uint32_t>(data));
  PutU32(out, 3780);  // 96 dots per inch
  PutU32(out, 3780);
  PutU32(out, 0);
  PutU32(out, 0);
  // The height is written as a positive number, which announces bottom-up rows, so the last row
  // has to go out first.
  for (int y = image.height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.Pixel(x, y);
      row += static_cast<char>(p & 0xFF);
      row += static_cast<char>((p >> 8) & 0xFF);
      row += static_cast<char>((p >> 16) & 0xFF);
    }
    // Pads with zeros to the row size: three pixels fill 9 bytes and get 3 more.
    row.resize(stride, '\0');
    out += row;
  }
  return out;
}

std::string EncodePng(const Image& image) {
  std::string raw;
  for (int y = 0; y < image.height; ++y) {
    // PNG expects a filter byte in front of each row, so a row takes 1 + 3 * width bytes.
    raw += '\0';  // no filter
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.Pixel(x, y);
      raw += static_cast<char>((p >> 16) & 0xFF);
      raw += static_cast<char>((p >> 8) & 0xFF);
      raw += static_cast<char>(p & 0xFF);
    }
  }
  // A zlib stream of stored blocks: valid everywhere, and pictures here are small.
  std::string z = "\x78\x01";
  size_t at = 0;
  // The body runs at least once, so an image without rows still yields the final block that a
  // stream must end with.
  do {
    // The length field of a stored block has 16 bits, so 70000 bytes are split into blocks of
    // 65535 and 4465.
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    // Marks the last block with 1; a reader goes on looking for blocks until it meets that flag.
    z += static_cast<char>(at + n == raw.size() ? 1 : 0);
    PutU16(z, static_cast<std::uint32_t>(n));
    // A stored block repeats its length with the bits inverted, as a check.
    PutU16(z, static_cast<std::uint32_t>(~n & 0xFFFF));
    z.append(raw, at, n);
    at += n;
  } while (at < raw.size());
  // Adler-32 of the uncompressed rows, filter bytes included but block headers not. The single
  // byte 0x61 would give a = 98 and b = 98, written as 0x00620062.
  std::uint32_t a = 1, b = 0;
  for (unsigned char ch : raw) {
    a = (a + ch) % 65521u;
    b = (b + a) % 65521u;
  }
  PutU32BigEndian(z, (b << 16) | a);
  std::string header;
  PutU32BigEndian(header, static_cast<std::uint32_t>(image.width));
  PutU32BigEndian(header, static_cast<std::uint32_t>(image.height));
  // The explicit length of 5 is needed because the text contains zero bytes, at which a plain
  // conversion would stop.
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
  std::string out = "\x89PNG\r\n\x1A\n";
  PngChunk(out, "IHDR", header);
  PngChunk(out, "IDAT", z);
  PngChunk(out, "IEND", "");
  return out;
}

std::string Base64(const std::string& bytes) {
  static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Three bytes become four digits of six bits: "Man" gives "TWFu". Comparing i + 2 avoids an
  // unsigned size - 2, which would wrap for texts shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                            (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += kDigits[(v >> shift) & 63];
  }
  // One or two bytes are left over and are padded to four characters: "M" gives "TQ==" and "Ma"
  // gives "TWE=". Empty input gives an empty text.
  if (i < bytes.size()) {
    std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace win32::gdi
