// Device contexts: selection, attributes, mapping, the drawing calls and how they are
// recorded; fixed text metrics and DrawText's layout.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "win32/file_api.h"
#include "win32/gdi_internal.h"

namespace win32::gdi::detail {

// The pointer leads into the registry's own entry, so it must not be used once FreeDc has erased
// that DC. An unknown handle gives null, which callers turn into a failure result.
Dc* FindDc(HDC dc) {
  auto& dcs = R().dcs;
  auto it = dcs.find(Key(dc));
  return it == dcs.end() ? nullptr : &it->second;
}

// Decodes leniently: a byte that starts no complete sequence becomes U+FFFD and decoding resumes
// at the very next byte, so one bad byte does not swallow the good text after it. TextWidth relies
// on getting one entry per character.
std::vector<std::uint32_t> CodePoints(const std::string& utf8) {
  std::vector<std::uint32_t> out;
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  for (size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
    // impossible lead.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // The length is checked against the end first, so the loop below does not read past a sequence
    // cut off at the end of the string.
    bool ok = len > 0 && i + len <= n;
    for (size_t k = 1; ok && k < len; ++k) ok = (s[i + k] & 0xC0) == 0x80;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte; the loop then appends six bits per continuation
    // byte. For C3 A9 that is 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3Fu);
    out.push_back(cp);
    i += len;
  }
  return out;
}

// Device pixels per logical unit in x. MM_ISOTROPIC takes the smaller magnitude of the two axes so
// that shapes keep their proportions, but each axis keeps its own sign. With window 100 x 100 and
// viewport 200 x -100 the raw scales are 2 and -1, so ScaleX gives 1 and ScaleY gives -1. A zero
// window extent counts as 1 to avoid dividing by zero.
double ScaleX(const Mapping& m) {
  const double sx = static_cast<double>(m.viewport_extent.cx) / (m.window_extent.cx ? m.window_extent.cx : 1);
  if (m.mode != MM_ISOTROPIC) return sx;
  const double sy = static_cast<double>(m.viewport_extent.cy) / (m.window_extent.cy ? m.window_extent.cy : 1);
  return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sx);
}

double ScaleY(const Mapping& m) {
  const double sy = static_cast<double>(m.viewport_extent.cy) / (m.window_extent.cy ? m.window_extent.cy : 1);
  if (m.mode != MM_ISOTROPIC) return sy;
  const double sx = static_cast<double>(m.viewport_extent.cx) / (m.window_extent.cx ? m.window_extent.cx : 1);
  return std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sy);
}

// Subtracts the window origin, scales, then adds the viewport origin; DPtoLP undoes these steps in
// reverse. The result stays fractional, and LPtoDP does its own rounding.
DevicePoint Map(const Mapping& m, double x, double y) {
  return DevicePoint{(x - m.window_origin.x) * ScaleX(m) + m.viewport_origin.x,
                     (y - m.window_origin.y) * ScaleY(m) + m.viewport_origin.y};
}

namespace {

// Counts one more DC slot or saved state that refers to the object. Each Hold needs a matching
// Let, or a deletion that is pending never completes. Handles that FindObject does not know are
// skipped, so the unset bitmap slot of a window DC can be passed too.
void Hold(HGDIOBJ handle) {
  if (Object* o = FindObject(handle)) ++o->selections;
}

// One reference fewer; a pen, brush or font deleted meanwhile goes now.
void Let(HGDIOBJ handle) {
  Object* o = FindObject(handle);
  if (!o) return;
  if (o->selections > 0) --o->selections;
  if (o->selections == 0 && o->delete_pending) FreeObject(handle);
}

// Builds a DC with the stock pen, brush and font and registers it. A memory DC has a bitmap and no
// surface, other kinds the reverse; Record chooses its target by that difference.
HDC NewDc(DcKind kind, std::shared_ptr<Surface> surface, POINT origin, RECT clip, const void* owner) {
  Registry& r = R();
  // Must run before the stock handles are read below.
  EnsureStock();
  Dc dc;
  dc.serial = r.next_serial++;
  dc.handle = static_cast<HDC>(MakeHandle(dc.serial));
  dc.kind = kind;
  dc.surface = std::move(surface);
  dc.owner = owner;
  dc.origin = origin;
  dc.clip = clip;
  dc.pen = r.stock[BLACK_PEN];
  dc.brush = r.stock[WHITE_BRUSH];
  dc.font = r.stock[SYSTEM_FONT];
  if (kind == DcKind::Memory) dc.bitmap = r.default_bitmap;
  // The initial selections are counted like later ones, because FreeDc releases whatever the slots
  // hold at the end.
  for (HGDIOBJ h : {dc.pen, dc.brush, dc.font, dc.bitmap}) Hold(h);
  // Copied out first, since the next line moves the whole DC into the registry.
  const HDC handle = dc.handle;
  r.dcs.emplace(Key(handle), std::move(dc));
  return handle;
}

// Gives back the four references of one saved level, or those of a DC's current slots when FreeDc
// wraps them in a SavedState.
void ReleaseState(const SavedState& s) {
  for (HGDIOBJ h : {s.pen, s.brush, s.font, s.bitmap}) Let(h);
}

// Drops the references of the saved levels as well as the current ones; a DC freed with SaveDC
// levels still open would otherwise keep its objects counted as selected.
void FreeDc(HDC handle) {
  Dc* dc = FindDc(handle);
  if (!dc) return;
  for (const SavedState& s : dc->saved) ReleaseState(s);
  // Lifts the bitmap's tie to this DC, so that Select accepts it for another one.
  if (Object* b = FindObject(dc->bitmap, Kind::Bitmap); b && b->selected_in == handle) b->selected_in = nullptr;
  // The handles are copied because the erase below destroys the DC that dc points to.
  const SavedState current{dc->pen, dc->brush, dc->font, dc->bitmap, {}, {}};
  R().dcs.erase(Key(handle));
  ReleaseState(current);
}

// Resolves the selected handles into pen, brush and font values. A recorded call therefore keeps
// the look it was made with, even if the objects are later deselected or deleted.
DcState StateOf(const Dc& dc) {
  DcState state = dc.attributes;
  if (const Object* p = FindObject(dc.pen, Kind::Pen)) state.pen = p->pen;
  if (const Object* b = FindObject(dc.brush, Kind::Brush)) state.brush = b->brush;
  if (const Object* f = FindObject(dc.font, Kind::Font)) state.font = f->font;
  return state;
}

std::string BitmapText(const Image& image) {
  return "bitmap " + std::to_string(image.width) + "x" + std::to_string(image.height) + "x" +
         std::to_string(image.bits_per_pixel);
}

// Puts a call on what the DC draws on: the window's surface, or the memory DC's bitmap
// (copied first when a blit's snapshot shares it). The 1 x 1 bitmap of a fresh memory DC
// keeps nothing.
void Record(Dc& dc, Call call, const BrushSpec* brush = nullptr) {
  // The state is taken at this moment, so a setter has to change the DC before it records its
  // call, as those below do.
  call.state = StateOf(dc);
  if (brush) call.state.brush = *brush;
  call.dc = static_cast<int>(dc.serial);
  call.origin = dc.origin;
  call.clip = dc.clip;
  if (dc.surface) {
    MarkDrawnArea(&call);
    RECT covered;
    // Runs before the new call is appended, so that call is not yet in the list being trimmed.
    if (CoveredArea(call, &covered)) DropCovered(dc.surface.get(), covered, call.dc);
    dc.surface->calls.push_back(std::move(call));
    return;
  }
  Object* bitmap = FindObject(dc.bitmap, Kind::Bitmap);
  if (!bitmap || bitmap->stock) return;
  // Copy on write: recorded blits share the image pointer, and drawing into a shared image would
  // change what they show. It also covers a memory DC blitted onto itself: the call holds the old
  // image while the bitmap moves to a copy, so no image ends up owning itself through its own
  // drawing list.
  if (bitmap->image.use_count() > 1) bitmap->image = std::make_shared<Image>(*bitmap->image);
  bitmap->image->drawing.push_back(std::move(call));
}

// The op name and the order of the arguments form a contract with Call::Text, which picks its
// format by comparing the name and reads arguments by position. Coordinates go in as the caller
// gave them, before mapping.
Call MakeCall(const char* op, std::initializer_list<LONG> args) {
  Call call;
  call.op = op;
  call.args = args;
  return call;
}

// Escapes quotes, backslashes, line breaks and tabs so that a text stays on one line and its end
// can be told from its content.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Hex(unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%X", value);
  return buffer;
}

// Raster operations without a name here are printed in hex, so no value is lost.
std::string RopText(DWORD rop) {
  switch (rop) {
    case SRCCOPY: return "SRCCOPY";
    case SRCPAINT: return "SRCPAINT";
    case SRCAND: return "SRCAND";
    case SRCINVERT: return "SRCINVERT";
    case SRCERASE: return "SRCERASE";
    case NOTSRCCOPY: return "NOTSRCCOPY";
    case MERGECOPY: return "MERGECOPY";
    case PATCOPY: return "PATCOPY";
    case DSTINVERT: return "DSTINVERT";
    case BLACKNESS: return "BLACKNESS";
    case WHITENESS: return "WHITENESS";
    default: return Hex(rop);
  }
}

// length bytes of a caller's text, never past its terminating NUL.
std::string Bounded(const char* text, int length) {
  // A negative length also gives an empty string; DrawTextA, where it means "up to the NUL",
  // handles that case before calling.
  if (!text || length <= 0) return "";
  const void* end = std::memchr(text, '\0', static_cast<size_t>(length));
  return std::string(text, end ? static_cast<size_t>(static_cast<const char*>(end) - text) : static_cast<size_t>(length));
}

// Covers from up to but not including to, with a blank before each number. The range may reach
// past the end of args; the surplus is ignored.
std::string Numbers(const std::vector<LONG>& args, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to && i < args.size(); ++i) out += " " + std::to_string(args[i]);
  return out;
}

// Width of a narrow character: lfWidth when positive, otherwise half the cell height but at least
// 1. The default cell of 16 gives 8; lfHeight -13 gives 6.
int NarrowWidth(const LOGFONTA& font) {
  return font.lfWidth > 0 ? static_cast<int>(font.lfWidth) : std::max(1, CellHeight(font) / 2);
}

// Resolves '&' mnemonics as DrawText shows them.
std::string StripPrefixes(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&&" shows one '&', "&x" shows x
    if (text[i] == '&' && i + 1 == text.size()) break;
    out += text[i];
  }
  return out;
}

// Greedy breaking at blanks; a word wider than the line stays whole on its own line.
std::vector<std::string> WrapLine(const LOGFONTA& font, const std::string& line, int width) {
  std::vector<std::string> out;
  std::string current;
  size_t i = 0;
  // The bound includes line.size() so that a trailing blank still yields a last empty word. An
  // empty line passes through once and returns one empty part, which keeps blank lines in
  // DrawText's output.
  while (i <= line.size()) {
    const size_t blank = line.find(' ', i);
    const std::string word = line.substr(i, blank == std::string::npos ? std::string::npos : blank - i);
    const std::string candidate = current.empty() ? word : current + " " + word;
    // The blank at a break is dropped. With 8-pixel characters and a width of 40, "one two"
    // measures 56 and becomes "one" and "two". Testing current first keeps an overlong first word
    // from pushing an empty line ahead of itself.
    if (!current.empty() && TextWidth(font, candidate) > width) {
      out.push_back(current);
      current = word;
    } else {
      current = candidate;
    }
    if (blank == std::string::npos) break;
    i = blank + 1;
  }
  out.push_back(current);
  return out;
}

}  // namespace
}  // namespace win32::gdi::detail

namespace win32::gdi {

using namespace detail;

// Judges by effect and not by mode: any mode with zero origins and a 1:1 scale qualifies. The
// exact comparison works because dividing equal integers gives exactly 1.0.
bool Mapping::IsIdentity() const {
  return window_origin.x == 0 && window_origin.y == 0 && viewport_origin.x == 0 && viewport_origin.y == 0 &&
         ScaleX(*this) == 1.0 && ScaleY(*this) == 1.0;
}

// COLORREF keeps red in the low byte, so 0x0000FF prints as RGB(255,0,0). Image pixels have the
// opposite order; see DrawImageOn and SetPixel.
std::string ColourText(COLORREF c) {
  return "RGB(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
         std::to_string(GetBValue(c)) + ")";
}

std::string PenText(const PenSpec& pen) {
  static const char* const kStyles[] = {"PS_SOLID", "PS_DASH",  "PS_DOT",        "PS_DASHDOT",
                                        "PS_DASHDOTDOT", "PS_NULL", "PS_INSIDEFRAME"};
  // Only styles 0 to 6 index the table; others are printed as numbers.
  const std::string style = pen.style >= 0 && pen.style <= 6 ? kStyles[pen.style] : std::to_string(pen.style);
  return "pen " + style + " " + std::to_string(pen.width) + " " + ColourText(pen.colour);
}

// Styles other than null and hatched print as solid, and a hatch outside the table as "?".
std::string BrushText(const BrushSpec& brush) {
  static const char* const kHatches[] = {"HS_HORIZONTAL", "HS_VERTICAL", "HS_FDIAGONAL",
                                         "HS_BDIAGONAL",  "HS_CROSS",    "HS_DIAGCROSS"};
  switch (brush.style) {
    case BS_NULL: return "brush null";
    case BS_HATCHED:
      return std::string("brush hatch ") + (brush.hatch >= 0 && brush.hatch <= 5 ? kHatches[brush.hatch] : "?") + " " +
             ColourText(brush.colour);
    default: return "brush solid " + ColourText(brush.colour);
  }
}

std::string FontText(const LOGFONTA& f) {
  // One byte longer than the field and zero-filled, so a face name that uses all LF_FACESIZE bytes
  // without a NUL still ends properly.
  char face[LF_FACESIZE + 1] = {};
  std::memcpy(face, f.lfFaceName, LF_FACESIZE);
  return "font " + std::to_string(f.lfHeight) + " " + std::to_string(f.lfWidth) + " " +
         std::to_string(f.lfEscapement) + " " + std::to_string(f.lfOrientation) + " " + std::to_string(f.lfWeight) +
         " " + std::to_string(f.lfItalic) + " " + std::to_string(f.lfUnderline) + " " +
         std::to_string(f.lfStrikeOut) + " " + std::to_string(f.lfCharSet) + " " +
         std::to_string(f.lfOutPrecision) + " " + std::to_string(f.lfClipPrecision) + " " +
         std::to_string(f.lfQuality) + " " + Hex(f.lfPitchAndFamily) + " " + Quote(face);
}

// Writes a recorded call as one line of text. Ops whose values need names, hex or quotes have
// their own branch; the rest fall through to the op followed by its numbers.
std::string Call::Text() const {
  std::string out = op;
  if (op == "SelectObject") return out + " " + object;
  if (op == "SetTextColor" || op == "SetBkColor")
    return out + " " + ColourText(static_cast<COLORREF>(args.empty() ? 0 : args[0]));
  if (op == "SetBkMode") {
    const LONG mode = args.empty() ? 0 : args[0];
    return out + " " + (mode == TRANSPARENT ? "TRANSPARENT" : mode == OPAQUE ? "OPAQUE" : std::to_string(mode));
  }
  if (op == "SetTextAlign") return out + " " + Hex(flags);
  if (op == "FillRect" || op == "FrameRect") return out + Numbers(args, 0, 4) + " " + object;
  // Needs the three arguments SetPixel records; the third is the colour.
  if (op == "SetPixel") return out + Numbers(args, 0, 2) + " " + ColourText(static_cast<COLORREF>(args[2]));
  if (op == "TextOut") return out + Numbers(args, 0, 2) + " " + Quote(text);
  // Arguments 2 to 5 are the rectangle, which ExtTextOutA fills with zeros when the caller gives
  // none.
  if (op == "ExtTextOut") return out + Numbers(args, 0, 2) + " " + Hex(flags) + Numbers(args, 2, 6) + " " + Quote(text);
  if (op == "DrawText") return out + Numbers(args, 0, 4) + " " + Hex(flags) + " " + Quote(text);
  // The first four numbers are the destination; what follows is the source, two numbers for BitBlt
  // and four for StretchBlt. A copy can read "BitBlt 0 0 32 32 bitmap 32x32x24 0 0 SRCCOPY".
  if (op == "BitBlt" || op == "StretchBlt")
    return out + Numbers(args, 0, 4) + " " + object + Numbers(args, 4, args.size()) + " " + RopText(flags);
  return out + Numbers(args, 0, args.size());
}

// Positive and negative lfHeight count alike as the cell height, and 0 selects 16.
int CellHeight(const LOGFONTA& font) { return font.lfHeight == 0 ? 16 : std::abs(static_cast<int>(font.lfHeight)); }

// Four fifths of the cell, rounded: a cell of 16 gives 13, leaving 3 for the descent in
// GetTextMetricsA.
int Ascent(const LOGFONTA& font) { return static_cast<int>(std::lround(CellHeight(font) * 0.8)); }

// Characters from U+0800 upwards take two narrow widths, and so does the U+FFFD that CodePoints
// puts in for a bad byte. In the default font "A" is 8 wide and a CJK character 16.
int TextWidth(const LOGFONTA& font, const std::string& utf8) {
  const int narrow = NarrowWidth(font);
  int width = 0;
  for (std::uint32_t cp : CodePoints(utf8)) width += cp < 0x800 ? narrow : 2 * narrow;
  return width;
}

// Splits the text into lines and places each one in the rectangle's own coordinates, without
// touching a DC. Even empty text gives one line. height may be null.
std::vector<TextLine> LayoutDrawText(const LOGFONTA& font, const std::string& text, const RECT& rect, UINT format,
                                     int* height) {
  const std::string shown = (format & DT_NOPREFIX) ? text : StripPrefixes(text);
  std::vector<std::string> lines;
  // Line breaks are removed here instead of splitting the text, and DT_WORDBREAK has no effect in
  // this branch.
  if (format & DT_SINGLELINE) {
    std::string one;
    for (char c : shown)
      if (c != '\r' && c != '\n') one += c;
    lines.push_back(one);
  } else {
    size_t start = 0;
    // Splits at LF and drops a CR before it. A text ending in LF gets a last empty line: "a\n"
    // gives "a" and "".
    while (true) {
      const size_t end = shown.find('\n', start);
      std::string line = shown.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (format & DT_WORDBREAK) {
        for (auto& part : WrapLine(font, line, rect.right - rect.left)) lines.push_back(part);
      } else {
        lines.push_back(line);
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  const int cell = CellHeight(font);
  const int total = cell * static_cast<int>(lines.size());
  int top = rect.top;
  // Vertical alignment applies to single-line text alone, and DT_VCENTER wins over DT_BOTTOM. In a
  // rectangle from 0 to 40 a cell of 16 starts at 12 when centred and at 24 at the bottom.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = rect.top + (rect.bottom - rect.top - cell) / 2;
    else if (format & DT_BOTTOM) top = rect.bottom - cell;
  }
  std::vector<TextLine> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    TextLine line;
    line.text = lines[i];
    line.width = TextWidth(font, line.text);
    line.y = top + cell * static_cast<int>(i);
    // A line wider than the rectangle starts left of rect.left when centred or right-aligned;
    // nothing is clipped here.
    if (format & DT_CENTER) line.x = rect.left + (rect.right - rect.left - line.width) / 2;
    else if (format & DT_RIGHT) line.x = rect.right - line.width;
    else line.x = rect.left;
    out.push_back(line);
  }
  // For centred or bottom-aligned single lines the height runs from the rectangle's top to the
  // bottom of the text: 12 + 16 = 28 in the example above. Otherwise it is the number of lines
  // times the cell.
  if (height) *height = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) ? top + cell - rect.top : total;
  return out;
}

// Opens a DC that draws on a shared surface. Memory is refused because such a DC draws on a
// bitmap. kind and owner are kept so that ReleaseSurfaceDC can require the same pair.
HDC CreateSurfaceDC(const std::shared_ptr<Surface>& surface, DcKind kind, POINT origin, RECT clip, const void* owner,
                    const char* opening) {
  if (!surface || kind == DcKind::Memory) return nullptr;
  const HDC handle = NewDc(kind, surface, origin, clip, owner);
  if (opening) Record(*FindDc(handle), MakeCall(opening, {}));
  return handle;
}

// Kind and owner must both match those given at creation, so a DC opened one way cannot be closed
// through another. The closing call is recorded first, since Record needs the DC that FreeDc
// removes.
bool ReleaseSurfaceDC(HDC handle, DcKind kind, const void* owner, const char* closing) {
  Dc* dc = FindDc(handle);
  if (!dc || dc->kind != kind || dc->owner != owner) return false;
  if (closing) Record(*dc, MakeCall(closing, {}));
  FreeDc(handle);
  return true;
}

size_t LiveDcCount() { return R().dcs.size(); }

// Serials are handed out in rising order, so those at or above mark belong to DCs created from
// that point on and still open.
size_t LiveDcsSince(std::uint64_t mark) {
  size_t n = 0;
  for (const auto& [key, dc] : R().dcs)
    if (dc.serial >= mark) ++n;
  return n;
}

// Records the whole bitmap stretched to width x height, in the same form as a StretchBlt call,
// without needing a memory DC as the source.
bool DrawBitmap(HDC handle, int x, int y, int width, int height, HBITMAP bitmap) {
  Dc* dc = FindDc(handle);
  const Object* b = FindObject(bitmap, Kind::Bitmap);
  if (!dc || !b) return false;
  Call call = MakeCall("StretchBlt", {x, y, width, height, 0, 0, b->image->width, b->image->height});
  call.flags = SRCCOPY;
  call.object = BitmapText(*b->image);
  // Shared, not copied: Record and SetPixel copy a shared image before changing it, so this call
  // keeps the present picture.
  call.image = b->image;
  Record(*dc, std::move(call));
  return true;
}

bool DrawIconOn(HDC handle, int x, int y, HICON icon, COLORREF background) {
  Image colour, mask;
  // The images are used only if IconImages succeeds, because && stops at a failure.
  return IconImages(icon, &colour, &mask) && DrawImageOn(handle, x, y, colour, &mask, background);
}

// Flattens the mask into the picture: where the mask is not black, the background colour replaces
// the pixel. One opaque SRCCOPY then suffices, but the background must be the colour already on
// the target. A null mask leaves the picture as it is.
bool DrawImageOn(HDC handle, int x, int y, const Image& colour, const Image* mask, COLORREF background) {
  Dc* dc = FindDc(handle);
  if (!dc || colour.width <= 0 || colour.height <= 0) return false;
  // Pixels are 0xRRGGBB while a COLORREF is 0xBBGGRR, so red and blue swap places: RGB(192,128,64)
  // is 0x4080C0 as a COLORREF and 0xC08040 as a pixel.
  const std::uint32_t face = (static_cast<std::uint32_t>(GetRValue(background)) << 16) |
                             (static_cast<std::uint32_t>(GetGValue(background)) << 8) | GetBValue(background);
  // A private copy, because the pixels are changed below and the recorded call outlives the
  // caller's reference.
  auto image = std::make_shared<Image>(colour);
  image->resource_id = -1;
  for (size_t i = 0; mask && i < image->pixels.size() && i < mask->pixels.size(); ++i)
    if ((mask->pixels[i] & 0xFFFFFF) != 0) image->pixels[i] = face;
  Call call = MakeCall("StretchBlt", {x, y, image->width, image->height, 0, 0, image->width, image->height});
  call.flags = SRCCOPY;
  call.object = BitmapText(*image);
  call.image = image;
  Record(*dc, std::move(call));
  return true;
}

}  // namespace win32::gdi

using namespace win32::gdi;
using namespace win32::gdi::detail;

// Declares dc in the calling function and returns from that function on a bad handle. The
// function's own parameter therefore cannot be called dc, and the macro fits once per scope.
#define WITH_DC(handle, failure)               \
  Dc* dc = FindDc(handle);                     \
  if (!dc) {                                   \
    ::SetLastError(ERROR_INVALID_HANDLE);      \
    return failure;                            \
  }

// ---- device contexts ----

HDC CreateCompatibleDC(HDC like) {
  // like is merely checked, nothing is taken from it, and null is allowed. The comma discards
  // Fail's result so that a function returning a handle can return null; the same form recurs
  // below.
  if (like && !FindDc(like)) return Fail(ERROR_INVALID_HANDLE), nullptr;
  return NewDc(DcKind::Memory, nullptr, POINT{}, RECT{}, nullptr);
}

BOOL DeleteDC(HDC handle) {
  WITH_DC(handle, FALSE)
  if (dc->kind != DcKind::Memory) return Fail(ERROR_INVALID_PARAMETER);  // ReleaseDC or EndPaint frees it
  FreeDc(handle);
  return TRUE;
}

namespace {

// Puts an object in the slot for its kind and returns the one it replaces; null means failure with
// the DC unchanged. It does not record anything, so that RestoreDC can use it for several objects
// and record one call.
HGDIOBJ Select(Dc& dc, HGDIOBJ handle) {
  Object* o = FindObject(handle);
  if (!o || o->delete_pending) return Fail(ERROR_INVALID_HANDLE), nullptr;
  HGDIOBJ* slot = nullptr;
  switch (o->kind) {
    case Kind::Pen: slot = &dc.pen; break;
    case Kind::Brush: slot = &dc.brush; break;
    case Kind::Font: slot = &dc.font; break;
    case Kind::Bitmap:
      if (dc.kind != DcKind::Memory) return Fail(ERROR_INVALID_PARAMETER), nullptr;
      // A bitmap can be selected into one DC at a time. Stock bitmaps are exempt, since fresh
      // memory DCs share the default one.
      if (!o->stock && o->selected_in && o->selected_in != dc.handle) return Fail(ERROR_INVALID_PARAMETER), nullptr;
      slot = &dc.bitmap;
      break;
    case Kind::Region:
      // Clipping regions are not part of this layer: refused rather than ignored.
      return Fail(ERROR_INVALID_PARAMETER), nullptr;
    case Kind::Icon:
      return Fail(ERROR_INVALID_HANDLE), nullptr;  // no GDI object
  }
  const HGDIOBJ previous = *slot;
  // Selecting the same object again must not count a second reference, as the slot will release
  // just one.
  if (previous == handle) return previous;
  if (o->kind == Kind::Bitmap) {
    if (Object* old = FindObject(previous, Kind::Bitmap); old && old->selected_in == dc.handle) old->selected_in = nullptr;
    if (!o->stock) o->selected_in = dc.handle;
  }
  // The new object is counted and put in the slot before Let, which may free the previous one if
  // its deletion was pending; the slot then does not name a freed object.
  ++o->selections;
  *slot = handle;
  Let(previous);
  return previous;
}

std::string ObjectText(const Object& o) {
  switch (o.kind) {
    case Kind::Pen: return PenText(o.pen);
    case Kind::Brush: return BrushText(o.brush);
    case Kind::Font: return FontText(o.font);
    case Kind::Bitmap: return BitmapText(*o.image);
    case Kind::Region: return "region";
    case Kind::Icon: return "icon";
  }
  return "";
}

}  // namespace

// The selection comes first, so the state recorded with the call already contains the new object.
HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  WITH_DC(handle, nullptr)
  const HGDIOBJ previous = Select(*dc, object);
  if (!previous) return nullptr;
  // A memory DC's bitmap is what it draws on, not something it draws with.
  if (dc->kind == DcKind::Memory && FindObject(object, Kind::Bitmap)) return previous;
  Call call = MakeCall("SelectObject", {});
  call.object = ObjectText(*FindObject(object));
  Record(*dc, std::move(call));
  return previous;
}

HGDIOBJ GetCurrentObject(HDC handle, UINT type) {
  WITH_DC(handle, nullptr)
  switch (type) {
    case OBJ_PEN: return dc->pen;
    case OBJ_BRUSH: return dc->brush;
    case OBJ_FONT: return dc->font;
    case OBJ_BITMAP: return dc->bitmap;
    default: return Fail(ERROR_INVALID_PARAMETER), nullptr;
  }
}

// The saved level holds references of its own, so a saved object stays alive after being
// deselected and deleted. The returned depth starts at 1 and can be passed to RestoreDC.
int SaveDC(HDC handle) {
  WITH_DC(handle, 0)
  SavedState s{dc->pen, dc->brush, dc->font, dc->bitmap, dc->attributes, dc->position};
  for (HGDIOBJ h : {s.pen, s.brush, s.font, s.bitmap}) Hold(h);
  dc->saved.push_back(s);
  Record(*dc, MakeCall("SaveDC", {}));
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int level) {
  WITH_DC(handle, FALSE)
  const int depth = static_cast<int>(dc->saved.size());
  // Negative levels count back from the newest. At depth 3, -1 means level 3 and -3 means level 1;
  // 0 and anything outside 1 to depth is refused.
  const int target = level < 0 ? depth + level + 1 : level;
  if (level == 0 || target < 1 || target > depth) return Fail(ERROR_INVALID_PARAMETER);
  // A copy, because the loop below pops the entry it came from.
  const SavedState s = dc->saved[static_cast<size_t>(target - 1)];
  // The objects return to their slots, with references of their own, before the saved references
  // are released. The other way round, one awaiting deletion could be freed too early. The bitmap
  // handle is unset for window DCs.
  for (HGDIOBJ h : {s.pen, s.brush, s.font, s.bitmap})
    if (h && FindObject(h)) Select(*dc, h);
  dc->attributes = s.attributes;
  dc->position = s.position;
  // Removes the target level and all newer ones: restoring level 2 of 3 leaves a depth of 1.
  while (static_cast<int>(dc->saved.size()) >= target) {
    ReleaseState(dc->saved.back());
    dc->saved.pop_back();
  }
  Record(*dc, MakeCall("RestoreDC", {level}));
  return TRUE;
}

COLORREF SetTextColor(HDC handle, COLORREF colour) {
  WITH_DC(handle, CLR_INVALID)
  const COLORREF previous = dc->attributes.text_colour;
  // The top byte is dropped, so a colour stored here cannot be mistaken for CLR_INVALID, the
  // failure result.
  dc->attributes.text_colour = colour & 0xFFFFFFu;
  Record(*dc, MakeCall("SetTextColor", {static_cast<LONG>(colour & 0xFFFFFFu)}));
  return previous;
}

COLORREF GetTextColor(HDC handle) {
  WITH_DC(handle, CLR_INVALID)
  return dc->attributes.text_colour;
}

COLORREF SetBkColor(HDC handle, COLORREF colour) {
  WITH_DC(handle, CLR_INVALID)
  const COLORREF previous = dc->attributes.bk_colour;
  dc->attributes.bk_colour = colour & 0xFFFFFFu;
  Record(*dc, MakeCall("SetBkColor", {static_cast<LONG>(colour & 0xFFFFFFu)}));
  return previous;
}

COLORREF GetBkColor(HDC handle) {
  WITH_DC(handle, CLR_INVALID)
  return dc->attributes.bk_colour;
}

int SetBkMode(HDC handle, int mode) {
  WITH_DC(handle, 0)
  if (mode != TRANSPARENT && mode != OPAQUE) return Fail(ERROR_INVALID_PARAMETER), 0;
  // The modes accepted are nonzero, which leaves 0 free to signal failure.
  const int previous = dc->attributes.bk_mode;
  dc->attributes.bk_mode = mode;
  Record(*dc, MakeCall("SetBkMode", {mode}));
  return previous;
}

int GetBkMode(HDC handle) {
  WITH_DC(handle, 0)
  return dc->attributes.bk_mode;
}

UINT SetTextAlign(HDC handle, UINT align) {
  WITH_DC(handle, GDI_ERROR)
  const UINT previous = dc->attributes.text_align;
  dc->attributes.text_align = align;
  Call call = MakeCall("SetTextAlign", {});
  // Kept in flags and not in args because Call::Text prints the alignment in hex.
  call.flags = align;
  Record(*dc, std::move(call));
  return previous;
}

UINT GetTextAlign(HDC handle) {
  WITH_DC(handle, GDI_ERROR)
  return dc->attributes.text_align;
}

// ---- mapping ----

int SetMapMode(HDC handle, int mode) {
  WITH_DC(handle, 0)
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return Fail(ERROR_INVALID_PARAMETER), 0;
  // Only the mode and, for the fixed modes, the extents change; the origins stay as they were.
  Mapping& m = dc->attributes.mapping;
  const int previous = m.mode;
  m.mode = mode;
  // Indexed by the mode's number; the first entry is filler, as no mode is 0.
  const int units_per_inch[] = {0, 1, 254, 2540, 100, 1000, 1440};
  // MM_ISOTROPIC and MM_ANISOTROPIC match neither branch and keep the present extents until the
  // caller sets them.
  if (mode == MM_TEXT) {
    m.window_extent = SIZE{1, 1};
    m.viewport_extent = SIZE{1, 1};
  } else if (mode < MM_ISOTROPIC) {  // 96 pixels per inch, y upwards
    // In MM_LOENGLISH, 100 units span 96 pixels, so x = 50 maps to 48 and y = 50 to -48, with both
    // origins at zero.
    m.window_extent = SIZE{units_per_inch[mode], units_per_inch[mode]};
    m.viewport_extent = SIZE{96, -96};
  }
  Record(*dc, MakeCall("SetMapMode", {mode}));
  return previous;
}

int GetMapMode(HDC handle) {
  WITH_DC(handle, 0)
  return dc->attributes.mapping.mode;
}

namespace {

// Common body of the four origin and extent setters: the two flags choose which pair of the
// mapping is read and replaced.
BOOL SetPair(HDC handle, const char* op, bool extent, bool viewport, int x, int y, LONG* old_x, LONG* old_y) {
  WITH_DC(handle, FALSE)
  Mapping& m = dc->attributes.mapping;
  // A zero extent would give a zero scale or divisor, and DPtoLP divides by the scales.
  if (extent && (x == 0 || y == 0)) return Fail(ERROR_INVALID_PARAMETER);
  LONG* px = extent ? (viewport ? &m.viewport_extent.cx : &m.window_extent.cx)
                    : (viewport ? &m.viewport_origin.x : &m.window_origin.x);
  LONG* py = extent ? (viewport ? &m.viewport_extent.cy : &m.window_extent.cy)
                    : (viewport ? &m.viewport_origin.y : &m.window_origin.y);
  // The old values are handed out before the test for the fixed modes, so the caller gets them
  // even when nothing is changed or recorded.
  if (old_x) *old_x = *px;
  if (old_y) *old_y = *py;
  // The extents of the fixed modes cannot be changed, as in Win32.
  if (extent && m.mode != MM_ISOTROPIC && m.mode != MM_ANISOTROPIC) return TRUE;
  *px = x;
  *py = y;
  Record(*dc, MakeCall(op, {x, y}));
  return TRUE;
}

}  // namespace

// This and the next three pass null on field by field, since the address of a member must not be
// taken through a null pointer.
BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  return SetPair(dc, "SetWindowOrg", false, false, x, y, previous ? &previous->x : nullptr,
                 previous ? &previous->y : nullptr);
}
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  return SetPair(dc, "SetViewportOrg", false, true, x, y, previous ? &previous->x : nullptr,
                 previous ? &previous->y : nullptr);
}
BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous) {
  return SetPair(dc, "SetWindowExt", true, false, x, y, previous ? &previous->cx : nullptr,
                 previous ? &previous->cy : nullptr);
}
BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous) {
  return SetPair(dc, "SetViewportExt", true, true, x, y, previous ? &previous->cx : nullptr,
                 previous ? &previous->cy : nullptr);
}

// Converts in place. With null points or a count of zero or less it does nothing and still
// succeeds. The DC's own origin is not added, so results are relative to the DC.
BOOL LPtoDP(HDC handle, LPPOINT points, int count) {
  WITH_DC(handle, FALSE)
  for (int i = 0; points && i < count; ++i) {
    const DevicePoint d = Map(dc->attributes.mapping, points[i].x, points[i].y);
    // lround rounds halves away from zero: 1.5 gives 2 and -1.5 gives -2.
    points[i].x = static_cast<LONG>(std::lround(d.x));
    points[i].y = static_cast<LONG>(std::lround(d.y));
  }
  return TRUE;
}

// Inverse of LPtoDP. Under MM_LOENGLISH device 48 gives back 50, as 48 / 0.96 = 50. When several
// logical units share a pixel, the round trip need not return the starting value.
BOOL DPtoLP(HDC handle, LPPOINT points, int count) {
  WITH_DC(handle, FALSE)
  const Mapping& m = dc->attributes.mapping;
  const double sx = ScaleX(m), sy = ScaleY(m);
  for (int i = 0; points && i < count; ++i) {
    points[i].x = static_cast<LONG>(std::lround((points[i].x - m.viewport_origin.x) / sx + m.window_origin.x));
    points[i].y = static_cast<LONG>(std::lround((points[i].y - m.viewport_origin.y) / sy + m.window_origin.y));
  }
  return TRUE;
}

// ---- drawing ----

BOOL MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
  WITH_DC(handle, FALSE)
  if (previous) *previous = dc->position;
  // Kept in logical units and not converted, so a later change of mapping moves where the next
  // LineTo starts on the device.
  dc->position = POINT{x, y};
  Record(*dc, MakeCall("MoveTo", {x, y}));
  return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
  WITH_DC(handle, FALSE)
  // The start goes with the call (after the end point), so the picture needs no history.
  Call call = MakeCall("LineTo", {x, y});
  call.from = dc->position;
  dc->position = POINT{x, y};
  Record(*dc, std::move(call));
  return TRUE;
}

// Forms the whole body of a shape function, return included, and expects the parameter to be
// called handle. The arguments are recorded in the order given.
#define SIMPLE_SHAPE(name, ...)          \
  WITH_DC(handle, FALSE)                 \
  Record(*dc, MakeCall(name, {__VA_ARGS__})); \
  return TRUE;

BOOL Rectangle(HDC handle, int l, int t, int r, int b) { SIMPLE_SHAPE("Rectangle", l, t, r, b) }
BOOL RoundRect(HDC handle, int l, int t, int r, int b, int w, int h) { SIMPLE_SHAPE("RoundRect", l, t, r, b, w, h) }
BOOL Ellipse(HDC handle, int l, int t, int r, int b) { SIMPLE_SHAPE("Ellipse", l, t, r, b) }
BOOL Arc(HDC handle, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  SIMPLE_SHAPE("Arc", l, t, r, b, x1, y1, x2, y2)
}
BOOL Pie(HDC handle, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  SIMPLE_SHAPE("Pie", l, t, r, b, x1, y1, x2, y2)
}
BOOL Chord(HDC handle, int l, int t, int r, int b, int x1, int y1, int x2, int y2) {
  SIMPLE_SHAPE("Chord", l, t, r, b, x1, y1, x2, y2)
}

namespace {

// Flattens the points to x0, y0, x1, y1 and so on, so the number of points is half the number of
// arguments.
BOOL PointsCall(HDC handle, const char* op, const POINT* points, int count, int minimum) {
  WITH_DC(handle, FALSE)
  if (!points || count < minimum) return Fail(ERROR_INVALID_PARAMETER);
  Call call = MakeCall(op, {});
  for (int i = 0; i < count; ++i) {
    call.args.push_back(points[i].x);
    call.args.push_back(points[i].y);
  }
  Record(*dc, std::move(call));
  return TRUE;
}

// Returns 0 for a null rectangle or a handle that is not a brush. The DC's selected brush stays as
// it is; the given one replaces it only in the recorded state.
int BrushRect(HDC handle, const char* op, const RECT* rect, HBRUSH brush) {
  WITH_DC(handle, 0)
  const Object* b = FindObject(brush, Kind::Brush);
  if (!rect || !b) return Fail(ERROR_INVALID_PARAMETER), 0;
  Call call = MakeCall(op, {rect->left, rect->top, rect->right, rect->bottom});
  call.object = BrushText(b->brush);
  Record(*dc, std::move(call), &b->brush);  // drawn with this brush, not the selected one
  return 1;
}

}  // namespace

BOOL Polygon(HDC handle, const POINT* points, int count) { return PointsCall(handle, "Polygon", points, count, 2); }
BOOL Polyline(HDC handle, const POINT* points, int count) { return PointsCall(handle, "Polyline", points, count, 2); }

int FillRect(HDC handle, const RECT* rect, HBRUSH brush) { return BrushRect(handle, "FillRect", rect, brush); }
int FrameRect(HDC handle, const RECT* rect, HBRUSH brush) { return BrushRect(handle, "FrameRect", rect, brush); }

COLORREF SetPixel(HDC handle, int x, int y, COLORREF colour) {
  WITH_DC(handle, CLR_INVALID)
  colour &= 0xFFFFFFu;
  // On a memory DC the pixel is written straight into the bitmap and no call is recorded. The 1 x
  // 1 default bitmap and points outside the image give CLR_INVALID.
  if (dc->kind == DcKind::Memory) {
    Object* bitmap = FindObject(dc->bitmap, Kind::Bitmap);
    if (!bitmap || bitmap->stock) return CLR_INVALID;
    if (x < 0 || y < 0 || x >= bitmap->image->width || y >= bitmap->image->height) return CLR_INVALID;
    // The same copy on write as in Record, so earlier blits from this bitmap keep their picture.
    if (bitmap->image.use_count() > 1) bitmap->image = std::make_shared<Image>(*bitmap->image);
    // A monochrome bitmap holds black or white, decided by the sum of the channels:
    // RGB(128,128,128) sums to 384 and turns white, while pure red sums to 255 and turns black.
    if (bitmap->image->bits_per_pixel == 1)
      colour = (GetRValue(colour) + GetGValue(colour) + GetBValue(colour)) >= 384 ? 0xFFFFFFu : 0;
    const std::uint32_t rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    // Rows lie one after another from y = 0: in an image 32 wide, (3, 2) is pixel 67. The cast
    // comes first so that the product is computed in size_t.
    bitmap->image->pixels[static_cast<size_t>(y) * bitmap->image->width + x] = rgb;
    return colour;
  }
  Record(*dc, MakeCall("SetPixel", {x, y, static_cast<LONG>(colour)}));
  return colour;
}

// Reads bitmaps of memory DCs; on a window DC, whose drawing exists as recorded calls, the answer
// is CLR_INVALID.
COLORREF GetPixel(HDC handle, int x, int y) {
  WITH_DC(handle, CLR_INVALID)
  const Object* bitmap = FindObject(dc->bitmap, Kind::Bitmap);
  if (dc->kind != DcKind::Memory || !bitmap) return CLR_INVALID;
  const Image& image = *bitmap->image;
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return CLR_INVALID;
  const std::uint32_t p = image.Pixel(x, y);
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

BOOL TextOutA(HDC handle, int x, int y, LPCSTR text, int length) {
  WITH_DC(handle, FALSE)
  if (length < 0 || (!text && length > 0)) return Fail(ERROR_INVALID_PARAMETER);
  Call call = MakeCall("TextOut", {x, y});
  // length counts bytes, not characters, and the text is cut at an earlier NUL.
  call.text = Bounded(text, length);
  Record(*dc, std::move(call));
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) { return TextOutA(dc, x, y, text, length); }

BOOL ExtTextOutA(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const int*) {
  WITH_DC(handle, FALSE)
  if (!text && length > 0) return Fail(ERROR_INVALID_PARAMETER);
  // Zeros stand in for a missing rectangle so that the call has its six arguments, as Call::Text
  // expects.
  const RECT r = rect ? *rect : RECT{};
  Call call = MakeCall("ExtTextOut", {x, y, r.left, r.top, r.right, r.bottom});
  // Without a rectangle, filling and clipping have nothing to refer to, so those two flags are
  // removed.
  call.flags = rect ? options : options & ~static_cast<UINT>(ETO_OPAQUE | ETO_CLIPPED);
  call.text = Bounded(text, static_cast<int>(length));
  Record(*dc, std::move(call));
  return TRUE;
}

BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length, const int* dx) {
  return ExtTextOutA(dc, x, y, options, rect, text, length, dx);
}

// Uses one layout for both jobs: with DT_CALCRECT it measures and adjusts the caller's rectangle
// without recording, otherwise it records the call. Both return the layout's height.
int DrawTextA(HDC handle, LPCSTR text, int length, LPRECT rect, UINT format) {
  WITH_DC(handle, 0)
  if (!rect || (!text && length != 0)) return Fail(ERROR_INVALID_PARAMETER), 0;
  // A negative length means the text runs to its NUL.
  const std::string s = length < 0 ? std::string(text ? text : "") : Bounded(text, length);
  const DcState state = StateOf(*dc);
  int height = 0;
  const std::vector<TextLine> lines = LayoutDrawText(state.font, s, *rect, format, &height);
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    // The width is fitted to the widest line except for wrapped text, whose given width determined
    // the breaks. In the default font "hello" in a rectangle starting at 10 sets right to 10 + 40
    // = 50.
    if ((format & DT_SINGLELINE) || !(format & DT_WORDBREAK)) rect->right = rect->left + widest;
    rect->bottom = rect->top + CellHeight(state.font) * static_cast<int>(lines.size());
    return height;
  }
  // The text, rectangle and flags are recorded unprocessed and the font goes into the state, so
  // the call holds everything LayoutDrawText needs to repeat the layout.
  Call call = MakeCall("DrawText", {rect->left, rect->top, rect->right, rect->bottom});
  call.flags = format;
  call.text = s;
  Record(*dc, std::move(call));
  return height;
}

int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format) {
  return DrawTextA(dc, text, length, rect, format);
}

BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int length, LPSIZE size) {
  WITH_DC(handle, FALSE)
  if (!size || length < 0 || (!text && length > 0)) return Fail(ERROR_INVALID_PARAMETER);
  const DcState state = StateOf(*dc);
  size->cx = TextWidth(state.font, Bounded(text, length));
  // One cell high whatever the text contains, as line breaks are not interpreted here.
  size->cy = CellHeight(state.font);
  return TRUE;
}

BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, LPSIZE size) {
  return GetTextExtentPoint32A(dc, text, length, size);
}

BOOL GetTextMetricsA(HDC handle, TEXTMETRICA* metrics) {
  WITH_DC(handle, FALSE)
  if (!metrics) return Fail(ERROR_INVALID_PARAMETER);
  // Copied by value, because StateOf returns a temporary.
  const LOGFONTA font = StateOf(*dc).font;
  *metrics = TEXTMETRICA{};
  metrics->tmHeight = CellHeight(font);
  metrics->tmAscent = Ascent(font);
  // Taken as the remainder, so ascent and descent add up to the height despite the rounding in
  // Ascent.
  metrics->tmDescent = metrics->tmHeight - metrics->tmAscent;
  metrics->tmAveCharWidth = NarrowWidth(font);
  // Matches the double width that TextWidth gives to wide characters.
  metrics->tmMaxCharWidth = 2 * NarrowWidth(font);
  // A weight of 0 means the font leaves it open and is reported as normal.
  metrics->tmWeight = font.lfWeight ? font.lfWeight : FW_NORMAL;
  metrics->tmItalic = font.lfItalic;
  metrics->tmUnderlined = font.lfUnderline;
  metrics->tmStruckOut = font.lfStrikeOut;
  metrics->tmPitchAndFamily = font.lfPitchAndFamily;
  metrics->tmCharSet = font.lfCharSet;
  return TRUE;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRICA* metrics) { return GetTextMetricsA(dc, metrics); }

namespace {

// Common body of BitBlt and StretchBlt: works out what the source is, attaches its picture and
// records the call on the target.
BOOL Blit(HDC target, const char* op, std::initializer_list<LONG> args, HDC source, DWORD rop) {
  WITH_DC(target, FALSE)
  Call call = MakeCall(op, args);
  call.flags = rop;
  // These four operations use just the brush, the target or a constant. Any other code counts as
  // reading a source and fails without one.
  const bool needs_source = rop != BLACKNESS && rop != WHITENESS && rop != DSTINVERT && rop != PATCOPY;
  // A source that is given has to be a live DC even when the operation would not read it.
  if (needs_source || source) {
    const Dc* from = FindDc(source);
    if (!from) return Fail(ERROR_INVALID_HANDLE);
    if (from->kind == DcKind::Memory) {
      const Object* bitmap = FindObject(from->bitmap, Kind::Bitmap);
      // Sharing the pointer serves as the snapshot: later drawing on the source bitmap goes to a
      // copy, so the recorded blit keeps the picture of this moment.
      call.image = bitmap->image;
      call.object = BitmapText(*bitmap->image);
    } else {
      call.object = "window";  // a copy from the screen: recorded, nothing to show
    }
  } else {
    call.object = "none";
  }
  Record(*dc, std::move(call));
  return TRUE;
}

}  // namespace

// Source and target have the same size here, so the source's corner is enough; StretchBlt adds its
// width and height.
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  return Blit(dc, "BitBlt", {x, y, width, height, sx, sy}, source, rop);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh, DWORD rop) {
  return Blit(dc, "StretchBlt", {x, y, width, height, sx, sy, sw, sh}, source, rop);
}
