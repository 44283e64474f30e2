// What the GDI functions of win32/gdi.h record, and how a record becomes an SVG picture.
//
// A Surface is what a window shows: the calls made on it, in order. A device context of a
// window draws on the window's surface at an origin (a client DC at the client area's
// corner, a window DC at the window's corner) and within a clip rectangle, both in the
// surface's co-ordinates. A memory DC draws into the Image of the bitmap selected into it.
//
// Every call is kept with the arguments as the caller gave them (logical co-ordinates), the
// attributes in force (pen, brush, font, colours, mapping) and the DC that made it, so that
// a test can assert exactly what was asked and the SVG writer can draw it. Call::Text()
// writes one call as a line:
//
//   BeginPaint                       GetDC / GetWindowDC / ReleaseDC / EndPaint
//   SelectObject font 12 0 0 0 900 0 0 0 0 4 0 0 0x22 "宋体"      (CreateFont's arguments)
//   SelectObject brush solid RGB(238,238,238)      brush null      brush hatch HS_CROSS RGB(..)
//   SelectObject pen PS_SOLID 1 RGB(0,0,0)         SelectObject bitmap 20x18x4
//   SetBkMode TRANSPARENT            SetTextColor RGB(50,50,250)   SetBkColor RGB(..)
//   SetTextAlign 0x6                 SetMapMode 8                  SetViewportOrg 10 10 ...
//   MoveTo 1 2   LineTo 3 4   Rectangle l t r b   RoundRect l t r b 2 2   Ellipse l t r b
//   Arc l t r b x1 y1 x2 y2 (Pie, Chord)           Polygon x y x y ...   Polyline x y ...
//   FillRect l t r b brush solid RGB(..)           FrameRect l t r b brush ...
//   SetPixel x y RGB(..)
//   TextOut 80 190 "欢迎"            DrawText l t r b 0x25 "OK"
//   ExtTextOut x y 0x2 l t r b ""    (ETO_OPAQUE: CDC::FillSolidRect after its SetBkColor)
//   BitBlt x y w h bitmap 16x14x24 sx sy SRCCOPY
//   StretchBlt x y w h bitmap 20x18x4 sx sy sw sh SRCCOPY
//   SaveDC   RestoreDC -1
//
// Texts are quoted with \" \\ \n \r \t escaped. A memory DC does not record the selection
// of its bitmap (that is what it draws on), and its SetPixel changes the bitmap's pixels.
//
// A surface keeps what the window shows, not every call ever made on it: a call that paints
// an area over completely (a rectangle or FillRect with a solid brush, an opaque ExtTextOut,
// a copying blit) removes the earlier drawing calls of other DCs whose pixels all lie in
// that area, and with them the whole record of every released DC that has nothing left to
// show (its GetDC, selections and ReleaseDC); what one DC draws over its own drawing stays
// recorded as it was asked. So a preview that a dialog redraws outside its paint
// pass (a white rectangle over its area, then the picture) replaces the picture before it
// instead of piling up, while anything of it that the new one does not cover stays, as on a
// screen. Calls drawn into a memory DC's bitmap are kept as they come.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "win32/gdi.h"

namespace win32::gdi {

struct PenSpec {
  int style = PS_SOLID;
  int width = 1;
  COLORREF colour = 0;
};

struct BrushSpec {
  UINT style = BS_SOLID;
  COLORREF colour = 0xFFFFFF;
  int hatch = 0;
};

struct Call;

// A bitmap's content: pixels (0x00RRGGBB, top row first) and what was drawn into it
// through a memory DC (drawn over the pixels in the picture).
struct Image {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 32;
  std::vector<std::uint32_t> pixels;
  std::vector<Call> drawing;
  // The module's bitmap resource the pixels were loaded from (LoadBitmap, LoadImage), -1 for
  // a bitmap of any other origin: a test tells by it which of a dialog's pictures was drawn.
  int resource_id = -1;

  std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The mapping of logical to device co-ordinates.
struct Mapping {
  int mode = MM_TEXT;
  POINT window_origin;
  POINT viewport_origin;
  SIZE window_extent{1, 1};
  SIZE viewport_extent{1, 1};
  bool IsIdentity() const;
};

// The attributes a drawing call was made with.
struct DcState {
  PenSpec pen;
  BrushSpec brush;
  LOGFONTA font;
  COLORREF text_colour = 0;
  COLORREF bk_colour = 0xFFFFFF;
  int bk_mode = OPAQUE;
  UINT text_align = 0;
  Mapping mapping;
};

struct Call {
  std::string op;              // "RoundRect", "SelectObject", "BeginPaint" ...
  std::vector<LONG> args;      // the numbers, as given (points of a polygon: x y x y ...)
  std::string text;            // TextOut, DrawText
  UINT flags = 0;              // DrawText's format, a blit's raster operation, SetTextAlign's
  std::string object;          // SelectObject, FillRect, FrameRect, blits: the object, as in Text()
  std::shared_ptr<const Image> image;  // blits: the source as it was at the call
  DcState state;               // the DC's attributes when the call was made
  POINT from;                  // LineTo: where the line starts (the position before it)
  int dc = 0;                  // the serial of the DC that made it
  POINT origin;                // the DC's device (0, 0) on the surface
  RECT clip;                   // where the DC may draw, on the surface
  // A call on a window's surface that draws (not a selection or an attribute): where its
  // pixels may lie on the surface, within clip (empty when nothing of it shows).
  bool draws = false;
  RECT area;

  std::string Text() const;
};

struct Surface {
  std::vector<Call> calls;
};

// "RGB(r,g,b)"; a pen, brush, font or bitmap written as in Call::Text().
std::string ColourText(COLORREF colour);
std::string PenText(const PenSpec& pen);
std::string BrushText(const BrushSpec& brush);
std::string FontText(const LOGFONTA& font);

// ---- device contexts of windows (for the window layer) ----
enum class DcKind { Window, Client, Paint, Memory };
// A DC drawing on a surface; origin and clip in the surface's co-ordinates. owner is the
// window it belongs to (checked by ReleaseDC). The call "opening" (GetDC ...) is recorded.
HDC CreateSurfaceDC(const std::shared_ptr<Surface>& surface, DcKind kind, POINT origin, RECT clip, const void* owner,
                    const char* opening);
// Frees a DC made by CreateSurfaceDC when it is of the kind and belongs to the owner,
// recording the closing call ("ReleaseDC", "EndPaint"). False otherwise.
bool ReleaseSurfaceDC(HDC dc, DcKind kind, const void* owner, const char* closing);

// ---- objects and their accounting ----
// Objects (pens, brushes, fonts, bitmaps, regions) and DCs alive now, stock objects left
// out: a test takes them before and after a paint pass to find leaks.
size_t LiveObjectCount();
size_t LiveDcCount();
// Serials only grow: objects made since a mark have a serial at or above it.
std::uint64_t NextSerial();
size_t LiveObjectsSince(std::uint64_t mark);
size_t LiveDcsSince(std::uint64_t mark);

// The content of a bitmap (null for an invalid handle).
std::shared_ptr<const Image> BitmapImage(HBITMAP bitmap);
// Records a blit of a bitmap that is not selected anywhere (a control showing its image).
bool DrawBitmap(HDC dc, int x, int y, int width, int height, HBITMAP bitmap);
// Records a blit of an icon at its own size, its transparent pixels (white in its mask)
// showing the background colour (a control drawing an item's icon on its face).
bool DrawIconOn(HDC dc, int x, int y, HICON icon, COLORREF background);
// Records a blit of an image at its own size, the pixels its mask marks transparent (those
// not black in `mask`, when given) showing the background colour: an image list's image
// drawn on a control's face.
bool DrawImageOn(HDC dc, int x, int y, const Image& colour, const Image* mask, COLORREF background);

// Regions owned by a window (SetWindowRgn): DeleteObject refuses them until the owner lets
// go (ReleaseOwnedRegion frees them).
bool TakeRegionOwnership(HRGN region);
void ReleaseOwnedRegion(HRGN region);
// A copy of a region into another (GetWindowRgn); the kind of the result or ERROR.
int CopyRegion(HRGN to, HRGN from);

// ---- fixed text metrics (see win32/gdi.h) ----
int CellHeight(const LOGFONTA& font);
int Ascent(const LOGFONTA& font);
int TextWidth(const LOGFONTA& font, const std::string& utf8);

struct TextLine {
  std::string text;  // as shown ('&' prefixes resolved)
  int x = 0;         // left edge
  int y = 0;         // top of the line cell
  int width = 0;
};
// Where DrawText puts each line of text within rect.
std::vector<TextLine> LayoutDrawText(const LOGFONTA& font, const std::string& text, const RECT& rect, UINT format,
                                     int* height);

// ---- files ----
// Decodes a BMP file (see LoadImage). False with a reason for what it does not read.
bool DecodeBmp(const std::string& bytes, Image* image, std::string* error);
// Decodes an ICO file: the first image of its directory, a device-independent bitmap (a PNG
// image is not read), into its colours and its mask (white where the icon is transparent).
bool DecodeIco(const std::string& bytes, Image* colour, Image* mask, std::string* error);
// The pictures of an icon handle (false for a handle that is no icon).
bool IconImages(HICON icon, Image* colour, Image* mask);
// The module's icon resource an icon handle was loaded from, or -1.
int IconResourceId(HICON icon);
// A 24-bit BMP file of the pixels (for tools and tests).
std::string EncodeBmp(const Image& image);
// A PNG file of the pixels (stored, not compressed), and a base64 text.
std::string EncodePng(const Image& image);
std::string Base64(const std::string& bytes);

// ---- SVG ----
// One surface placed on the picture: its calls drawn at offset, clipped to clip (both in
// picture co-ordinates; an empty clip: no clipping).
struct SvgLayer {
  std::string id;  // an XML id for the group, may be empty
  POINT offset;
  RECT clip;
  const std::vector<Call>* calls = nullptr;
};
// A complete SVG document (UTF-8) of width x height pixels, layers drawn in order.
std::string RenderSvg(const std::vector<SvgLayer>& layers, int width, int height, const std::string& title);
// Text escaped for XML content and attribute values.
std::string XmlEscape(const std::string& text);

}  // namespace win32::gdi
