// The GDI layer: handles and selection, what calls record, text metrics and DrawText's
// layout, regions, bitmaps from BMP files and module resources, and the SVG picture.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/xml_check.h"
#include "support/temp_dir.h"
#include "win32/drawing.h"
#include "win32/file_api.h"
#include "win32/gdi.h"
#include "win32/resources.h"

namespace gdi_test {

namespace {

using namespace win32::gdi;

// Every test leaves as many GDI objects and DCs alive as it found: a leak is a failure.
class GdiTest : public ::testing::Test {
 protected:
  // The counts are taken as a starting point instead of expecting zero, so objects that were alive
  // before the test do not matter.
  void SetUp() override {
    objects_ = LiveObjectCount();
    dcs_ = LiveDcCount();
  }
  void TearDown() override {
    EXPECT_EQ(LiveObjectCount(), objects_) << "GDI objects leaked";
    EXPECT_EQ(LiveDcCount(), dcs_) << "DCs leaked";
  }

  // A DC drawing on a surface, as a window's client DC does (origin inside a frame).
  HDC SurfaceDc(POINT origin = {3, 26}) {
    // The origin and the rectangle are in surface pixels; 200 and 150 are the right and bottom
    // edges, not a size. The fixture itself serves as the owner, and "GetDC" becomes the text of
    // the first recorded call.
    return CreateSurfaceDC(surface_, DcKind::Client, origin, RECT{origin.x, origin.y, 200, 150}, this, "GetDC");
  }
  // Kind and owner must be the ones SurfaceDc passed, or the release is refused. A failing ASSERT
  // leaves only this helper, not the test that called it.
  void Release(HDC dc) { ASSERT_TRUE(ReleaseSurfaceDC(dc, DcKind::Client, this, "ReleaseDC")); }
  // The recorded calls as text, in the order they were made, from the one that got the DC to the
  // one that released it.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& call : surface_->calls) lines.push_back(call.Text());
    return lines;
  }

  // Belongs to the fixture, so tests can release the DC first and read the recorded calls or
  // render them afterwards.
  std::shared_ptr<Surface> surface_ = std::make_shared<Surface>();
  size_t objects_ = 0;
  size_t dcs_ = 0;
};

Image Checker(int width, int height) {
  // Cells with an odd x + y are red. The others carry their position, x * 10 in green and y in
  // blue, so a picture that was flipped, shifted or had its channels swapped does not compare
  // equal. Cell (4, 2) is 0x002802. Green stays within its byte for widths up to 26.
  Image image;
  image.width = width;
  image.height = height;
  image.bits_per_pixel = 24;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.pixels.push_back((x + y) % 2 ? 0xFF0000u : static_cast<std::uint32_t>(x * 10) << 8 | static_cast<std::uint32_t>(y));
  return image;
}

// Image keeps colours as 0xRRGGBB while a COLORREF has red in the low byte, so 0xFF0000 becomes
// 0x0000FF.
COLORREF AsColorRef(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// ---- handles and selection ----

TEST_F(GdiTest, SelectObjectAnswersWhatItReplacedStartingFromTheStockObjects) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN red = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
  HPEN blue = CreatePen(PS_DASH, 1, RGB(0, 0, 255));
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HFONT font = CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, OUT_TT_PRECIS, 0, 0, VARIABLE_PITCH | FF_SWISS, "宋体");
  HBITMAP bitmap = CreateBitmap(4, 3, 1, 32, nullptr);

  // Nothing has been selected before, so the first answer for each kind is the stock object a new
  // DC starts with. The second pen then gets the first one back.
  EXPECT_EQ(SelectObject(dc, red), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, blue), red);
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
  const HGDIOBJ first_bitmap = SelectObject(dc, bitmap);  // a fresh memory DC's 1 x 1 monochrome bitmap
  BITMAP bm;
  // GetObject answers the number of bytes it filled in, here the whole structure.
  ASSERT_EQ(GetObject(first_bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), blue);

  // SaveDC and RestoreDC bring back the objects of the save.
  const int saved = SaveDC(dc);
  // SaveDC answers the depth of the save, which is 1 for the first one. The -1 given to RestoreDC
  // below means the latest save.
  EXPECT_EQ(saved, 1);
  SelectObject(dc, GetStockObject(NULL_PEN));
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), blue);
  EXPECT_FALSE(RestoreDC(dc, -1));  // nothing saved any more

  // The old objects go back in before the deletes. A bitmap that is still selected cannot be
  // deleted, and a selected pen, brush or font would stay until the DC lets it go.
  SelectObject(dc, first_bitmap);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  // The casts give the list one element type; the handle types differ, and the loop could not
  // deduce one from them.
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(red), static_cast<HGDIOBJ>(blue), static_cast<HGDIOBJ>(brush),
                         static_cast<HGDIOBJ>(font), static_cast<HGDIOBJ>(bitmap)})
    EXPECT_TRUE(DeleteObject(object));
  EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(GdiTest, StaleForeignAndMadeUpHandlesAreRefused) {
  HDC dc = CreateCompatibleDC(nullptr);
  HPEN stale = CreatePen(PS_SOLID, 1, 0);
  ASSERT_TRUE(DeleteObject(stale));
  HDC stale_dc = CreateCompatibleDC(nullptr);
  ASSERT_TRUE(DeleteDC(stale_dc));
  // In order: a deleted pen, a live handle of the wrong kind, an invented address, an address one
  // byte into a former handle, and null. All of them must end in the same error.
  const HGDIOBJ bad[] = {stale, dc, reinterpret_cast<HGDIOBJ>(0x1234), reinterpret_cast<char*>(stale) + 1, nullptr};
  for (HGDIOBJ object : bad) {
    // Cleared in each round, so the code read afterwards comes from this SelectObject and not from
    // the round before.
    SetLastError(0);
    EXPECT_EQ(SelectObject(dc, object), nullptr) << object;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE) << object;
    EXPECT_FALSE(DeleteObject(object)) << object;
    EXPECT_EQ(GetObject(object, 0, nullptr), 0) << object;
  }
  // The DC was in the list of refused handles, yet none of the calls harmed it: it still answers
  // as a memory DC.
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));  // a DC, but no object to select
  // Each call on a deleted DC answers with its own failure value: CLR_INVALID for a colour, FALSE
  // for the others.
  EXPECT_EQ(SetTextColor(stale_dc, 0), CLR_INVALID);
  EXPECT_FALSE(LineTo(stale_dc, 1, 1));
  EXPECT_FALSE(DeleteDC(stale_dc));
  // A window's DC is released, never deleted.
  HDC window_dc = SurfaceDc();
  EXPECT_FALSE(DeleteDC(window_dc));
  // A release with the wrong owner changes nothing, which is why the proper one on the next line
  // still succeeds.
  EXPECT_FALSE(ReleaseSurfaceDC(window_dc, DcKind::Client, nullptr, nullptr));  // not its owner
  Release(window_dc);
  EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(GdiTest, ObjectsDeletedWhileSelectedGoWhenTheDcLetsThemGo) {
  HDC dc = SurfaceDc();
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(9, 8, 7));
  SelectObject(dc, pen);
  // Counted after the pen was made, so it includes the pen; the delete must lower the count by one
  // at once.
  const size_t alive = LiveObjectCount();
  EXPECT_TRUE(DeleteObject(pen));              // Windows lets go of it later
  EXPECT_EQ(LiveObjectCount(), alive - 1);     // no longer counted as alive
  EXPECT_TRUE(LineTo(dc, 5, 5));               // still drawing with it
  // Every recorded call carries the state in force when it was made, so the deleted pen's colour
  // can be read from the line it drew.
  EXPECT_EQ(surface_->calls.back().state.pen.colour, RGB(9, 8, 7));
  EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
  // This is the moment the pen is really freed. Until then its handle still answered as a pen.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  EXPECT_EQ(GetObjectType(pen), 0u);           // gone now
  Release(dc);

  // A bitmap selected into a DC cannot be deleted, nor selected into a second DC.
  HDC a = CreateCompatibleDC(nullptr), b = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 24, nullptr);
  const HGDIOBJ old = SelectObject(a, bitmap);
  // Unlike a pen, a selected bitmap refuses the delete outright instead of putting it off.
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  // Putting the old bitmap back frees this one for another DC, so the same selection into b now
  // succeeds.
  SelectObject(a, old);
  EXPECT_NE(SelectObject(b, bitmap), nullptr);
  EXPECT_TRUE(DeleteDC(b));  // deleting the DC lets the bitmap go
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteDC(a));

  // Stock objects are never freed.
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), static_cast<DWORD>(OBJ_BRUSH));
}

TEST_F(GdiTest, AMemoryDcDrawsIntoItsBitmapAndBlitsTakeASnapshot) {
  HDC source = CreateCompatibleDC(nullptr);
  HDC target = CreateCompatibleDC(nullptr);
  HBITMAP picture = CreateBitmap(8, 8, 1, 32, nullptr);
  HBITMAP canvas = CreateBitmap(16, 16, 1, 32, nullptr);
  const HGDIOBJ old_source = SelectObject(source, picture);
  const HGDIOBJ old_target = SelectObject(target, canvas);

  // SetPixel changes the stored pixels at once, while Rectangle and Ellipse are kept as a list of
  // drawing calls beside the pixels. The checks below look at both parts.
  EXPECT_EQ(SetPixel(source, 2, 3, RGB(10, 20, 30)), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(source, 2, 3), RGB(10, 20, 30));
  // x runs from 0 to 7 in an 8-pixel-wide bitmap, so 8 is already outside.
  EXPECT_EQ(GetPixel(source, 8, 0), CLR_INVALID);
  Rectangle(source, 0, 0, 4, 4);
  // The copy takes the pixels and the drawing list as they are now. The order of these three calls
  // is what the test is about.
  BitBlt(target, 1, 1, 8, 8, source, 0, 0, SRCCOPY);
  Ellipse(source, 0, 0, 8, 8);  // after the copy: not in it

  const auto drawn = BitmapImage(picture);
  ASSERT_EQ(drawn->drawing.size(), 2u);  // the rectangle and the ellipse; SetPixel changed a pixel
  const auto copied = BitmapImage(canvas);
  ASSERT_EQ(copied->drawing.size(), 1u);
  // The text names the target rectangle, the source bitmap as width x height x depth, the source
  // corner and the raster operation.
  EXPECT_EQ(copied->drawing[0].Text(), "BitBlt 1 1 8 8 bitmap 8x8x32 0 0 SRCCOPY");
  ASSERT_TRUE(copied->drawing[0].image);
  EXPECT_EQ(copied->drawing[0].image->drawing.size(), 1u);  // the rectangle, not the ellipse
  // RGB(10, 20, 30) as 0xRRGGBB. The rectangle covers this place, but since it lives in the
  // drawing list the stored pixel shows through.
  EXPECT_EQ(copied->drawing[0].image->Pixel(2, 3), 0x0A141Eu);

  // A bitmap compatible with a fresh memory DC has its 1 x 1 monochrome bitmap's depth.
  HDC fresh = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(fresh, 4, 4);
  BITMAP bm;
  GetObject(mono, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  const HGDIOBJ old_fresh = SelectObject(fresh, mono);
  SetPixel(fresh, 0, 0, RGB(200, 200, 200));
  // A monochrome bitmap holds only black and white, so the light grey reads back as white.
  EXPECT_EQ(GetPixel(fresh, 0, 0), RGB(255, 255, 255));
  SelectObject(fresh, old_fresh);

  // Bitmaps can be deleted only after they have left their DCs, hence this order.
  SelectObject(source, old_source);
  SelectObject(target, old_target);
  for (HBITMAP b : {picture, canvas, mono}) EXPECT_TRUE(DeleteObject(b));
  for (HDC d : {source, target, fresh}) EXPECT_TRUE(DeleteDC(d));
}

// ---- records ----

TEST_F(GdiTest, EveryCallIsRecordedInOrderWithItsArgumentsAsText) {
  HDC dc = SurfaceDc();
  // Every argument gets a value that can be recognised in the recorded text. The pitch and family
  // argument is written there in hexadecimal, as 0x22.
  HFONT font = CreateFont(12, 0, 0, 0, 900, 0, 0, 0, 0, OUT_TT_PRECIS, 0, 0, 0x22, "宋体");
  HBRUSH brush = CreateSolidBrush(RGB(230, 230, 130));
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 255));
  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old_font = SelectObject(dc, font);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  SetTextColor(dc, RGB(50, 50, 250));
  SetBkColor(dc, RGB(1, 1, 1));
  MoveToEx(dc, 1, 2, nullptr);
  LineTo(dc, 3, 4);
  Rectangle(dc, 0, 0, 10, 10);
  RoundRect(dc, 0, 0, 75, 23, 2, 2);
  Ellipse(dc, 1, 1, 9, 9);
  Arc(dc, 0, 0, 10, 10, 10, 5, 5, 0);
  Pie(dc, 0, 0, 10, 10, 10, 5, 5, 0);
  const POINT triangle[] = {{0, 0}, {10, 0}, {5, 8}};
  Polygon(dc, triangle, 3);
  Polyline(dc, triangle, 2);
  RECT r{1, 2, 30, 40};
  FillRect(dc, &r, hatch);
  FrameRect(dc, &r, brush);
  // The length counts bytes, not characters: two Chinese characters of three UTF-8 bytes each.
  TextOut(dc, 80, 190, "欢迎", 6);
  RECT button{0, 0, 75, 23};
  DrawText(dc, "OK", -1, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ExtTextOut(dc, 0, 0, ETO_OPAQUE, &r, "", 0, nullptr);
  SetPixel(dc, 4, 5, RGB(7, 7, 7));
  SaveDC(dc);
  RestoreDC(dc, -1);
  // TA_CENTER (6) and TA_BASELINE (24) add up to 30, recorded as 0x1E.
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  // Selecting the old objects is recorded like any other selection, which is why the stock font,
  // brush and pen stand near the end of the expected list.
  SelectObject(dc, old_font);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  Release(dc);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(font), static_cast<HGDIOBJ>(brush), static_cast<HGDIOBJ>(hatch),
                         static_cast<HGDIOBJ>(pen)})
    DeleteObject(object);

  // Creating and deleting objects leaves no record; only calls on the DC do. Objects are written
  // out with their attributes rather than as handles, so the list is the same in every run.
  const std::vector<std::string> expected = {
      "GetDC",
      "SetBkMode TRANSPARENT",
      "SelectObject font 12 0 0 0 900 0 0 0 0 4 0 0 0x22 \"宋体\"",
      "SelectObject brush solid RGB(230,230,130)",
      "SelectObject pen PS_DOT 1 RGB(1,2,3)",
      "SetTextColor RGB(50,50,250)",
      "SetBkColor RGB(1,1,1)",
      "MoveTo 1 2",
      "LineTo 3 4",
      "Rectangle 0 0 10 10",
      "RoundRect 0 0 75 23 2 2",
      "Ellipse 1 1 9 9",
      "Arc 0 0 10 10 10 5 5 0",
      "Pie 0 0 10 10 10 5 5 0",
      "Polygon 0 0 10 0 5 8",
      "Polyline 0 0 10 0",
      "FillRect 1 2 30 40 brush hatch HS_CROSS RGB(0,0,255)",
      "FrameRect 1 2 30 40 brush solid RGB(230,230,130)",
      "TextOut 80 190 \"欢迎\"",
      "DrawText 0 0 75 23 0x25 \"OK\"",
      "ExtTextOut 0 0 0x2 1 2 30 40 \"\"",
      "SetPixel 4 5 RGB(7,7,7)",
      "SaveDC",
      "RestoreDC -1",
      "SetTextAlign 0x1E",
      "SelectObject font 16 0 0 0 700 0 0 0 0 0 0 0 0x22 \"System\"",
      "SelectObject brush solid RGB(255,255,255)",
      "SelectObject pen PS_SOLID 1 RGB(0,0,0)",
      "ReleaseDC",
  };
  EXPECT_EQ(Lines(), expected);
  // The attributes in force go with each call.
  const Call& text = surface_->calls[18];
  // The indexes count from "GetDC" at 0 in the list above: 18 is TextOut, 8 is LineTo and 16 is
  // FillRect. A call added earlier in the test moves them.
  EXPECT_EQ(text.state.text_colour, RGB(50, 50, 250));
  EXPECT_EQ(text.state.bk_mode, TRANSPARENT);
  EXPECT_STREQ(text.state.font.lfFaceName, "宋体");
  // The recorded coordinates stay relative to the DC; its place on the surface, {3, 26} from
  // SurfaceDc, is kept beside them.
  EXPECT_EQ(text.origin.x, 3);
  EXPECT_EQ(text.origin.y, 26);
  EXPECT_EQ(surface_->calls[8].from.x, 1);  // LineTo starts where MoveTo left the position
  EXPECT_EQ(surface_->calls[16].state.brush.style, BS_HATCHED);  // FillRect's own brush
}

// ---- text ----

struct ExtentCase {
  // The first two values go to CreateFont; cx and cy are the extent expected for the text.
  LONG height, width;
  const char* text;
  LONG cx, cy;
};

// Sizes follow from the font height alone unless a width is given: "OK" at height 12 is 2 x 6 = 12
// wide, and "确定" is 2 x 12 = 24. A negative height gives the same cell as the positive one, and
// empty text still has the height of a line.
TEST_F(GdiTest, TextExtentsFollowTheFixedMetrics) {
  const ExtentCase cases[] = {
      {-12, 0, "OK", 12, 12},          // half the height per character
      {12, 0, "确定", 24, 12},          // a Chinese character is twice as wide
      {20, 10, "关于Tarnis", 100, 20},  // a given width: 2 x 10 x 2 + 6 x 10
      {0, 0, "ab", 16, 16},            // height 0: the 16-pixel cell
      {-11, 0, "", 0, 11},
  };
  HDC dc = CreateCompatibleDC(nullptr);
  for (const auto& c : cases) {
    HFONT font = CreateFont(c.height, c.width, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "x");
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    // strlen gives bytes, as the call expects; the width still counts a Chinese character as one
    // double-width character.
    EXPECT_TRUE(GetTextExtentPoint32(dc, c.text, static_cast<int>(std::strlen(c.text)), &size));
    EXPECT_EQ(size.cx, c.cx) << c.text;
    EXPECT_EQ(size.cy, c.cy) << c.text;
    // The font must leave the DC before it is deleted. This also puts the system font back, which
    // the metrics after the loop are read from.
    SelectObject(dc, old);
    DeleteObject(font);
  }
  TEXTMETRIC metrics;
  ASSERT_TRUE(GetTextMetrics(dc, &metrics));  // the system font
  EXPECT_EQ(metrics.tmHeight, 16);
  EXPECT_EQ(metrics.tmAscent, 13);
  EXPECT_EQ(metrics.tmAveCharWidth, 8);
  DeleteDC(dc);
}

struct LayoutCase {
  const char* text;
  RECT rect;
  UINT format;
  int height;                     // DrawText's answer
  std::vector<TextLine> lines;    // text, x, y, width
};

// The first row, worked out: "OK" is 12 wide and 12 high, so x is (75 - 12) / 2 = 31 and y is (23
// - 12) / 2 = 5. The answer is 17, from the top of the rectangle to the bottom of the text. In the
// wrapped row 30 pixels hold the five characters "aa bb", and the space at the break disappears.
TEST_F(GdiTest, DrawTextPlacesLinesAsWin32Does) {
  LOGFONTA font;
  font.lfHeight = -12;  // 6 pixels a character, 12 a line
  const LayoutCase cases[] = {
      {"OK", {0, 0, 75, 23}, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 17, {{"OK", 31, 5, 12}}},
      {"OK", {10, 0, 75, 23}, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 23, {{"OK", 63, 11, 12}}},
      {"aa bb cc", {0, 0, 30, 50}, DT_WORDBREAK, 24, {{"aa bb", 0, 0, 30}, {"cc", 0, 12, 12}}},
      {"one\r\ntwo", {0, 5, 50, 50}, DT_CENTER, 24, {{"one", 16, 5, 18}, {"two", 16, 17, 18}}},
      {"&Open a&&b", {0, 0, 100, 20}, DT_SINGLELINE, 12, {{"Open a&b", 0, 0, 48}}},
      {"&Open", {0, 0, 100, 20}, DT_SINGLELINE | DT_NOPREFIX, 12, {{"&Open", 0, 0, 30}}},
      {"a\nb", {0, 0, 100, 20}, DT_SINGLELINE, 12, {{"ab", 0, 0, 12}}},
  };
  for (const auto& c : cases) {
    int height = 0;
    // Layout is called directly, without a DC: it needs only the font, the text, the rectangle and
    // the format.
    const auto lines = LayoutDrawText(font, c.text, c.rect, c.format, &height);
    EXPECT_EQ(height, c.height) << c.text;
    // Stops here when the number of lines differs, since the loop below indexes both lists with
    // the same i.
    ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, c.lines[i].text) << c.text;
      EXPECT_EQ(lines[i].x, c.lines[i].x) << c.text;
      EXPECT_EQ(lines[i].y, c.lines[i].y) << c.text;
      EXPECT_EQ(lines[i].width, c.lines[i].width) << c.text;
    }
  }
  // DT_CALCRECT measures and draws nothing.
  HDC dc = SurfaceDc();
  RECT r{5, 5, 500, 500};
  // Without a selected font the system font counts: three characters of 8 pixels make 24, and the
  // height is 16. Left and top of the rectangle stay, while right and bottom shrink to the text.
  EXPECT_EQ(DrawText(dc, "abc", 3, &r, DT_CALCRECT | DT_SINGLELINE), 16);
  EXPECT_EQ(r.right, 5 + 24);
  EXPECT_EQ(r.bottom, 5 + 16);
  Release(dc);
  // Measuring leaves no record at all, so only getting and releasing the DC remain.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"GetDC", "ReleaseDC"}));
}

// ---- regions ----

TEST_F(GdiTest, RegionsAnswerWhichPointsTheyHold) {
  // The two squares overlap from (5, 5) to (10, 10). The points in the table are picked from the
  // overlap, from each square alone and from outside both.
  HRGN a = CreateRectRgn(0, 0, 10, 10);
  HRGN b = CreateRectRgn(5, 5, 15, 15);
  // CombineRgn writes into an existing region, so the result has to be created first; what it
  // holds at the start does not matter.
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  struct Probe {
    int mode, kind;
    RECT box;
    std::vector<std::pair<POINT, bool>> points;
  };
  // Right and bottom edges lie outside, so (10, 10) is not in the intersection. For RGN_OR, (12,
  // 2) is inside the bounding box but in neither square, which is the reason the kind is
  // COMPLEXREGION and not SIMPLEREGION.
  const Probe probes[] = {
      {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {{{5, 5}, true}, {{9, 9}, true}, {{10, 10}, false}, {{2, 2}, false}}},
      {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, {{{2, 2}, true}, {{12, 12}, true}, {{12, 2}, false}, {{15, 15}, false}}},
      {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, {{{2, 2}, true}, {{7, 7}, false}, {{12, 12}, true}}},
      {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, {{{2, 2}, true}, {{7, 7}, false}, {{12, 12}, false}}},
      {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {{{0, 0}, true}, {{9, 0}, true}, {{10, 0}, false}, {{0, -1}, false}}},
  };
  for (const auto& p : probes) {
    // The same region is overwritten in every round. CombineRgn and GetRgnBox must agree on its
    // kind.
    EXPECT_EQ(CombineRgn(result, a, b, p.mode), p.kind) << p.mode;
    RECT box{};
    EXPECT_EQ(GetRgnBox(result, &box), p.kind);
    EXPECT_EQ(box.left, p.box.left) << p.mode;
    EXPECT_EQ(box.bottom, p.box.bottom) << p.mode;
    for (const auto& [point, inside] : p.points)
      EXPECT_EQ(PtInRegion(result, point.x, point.y), inside ? TRUE : FALSE)
          << "mode " << p.mode << " at " << point.x << "," << point.y;
  }
  // The same area built two ways is the same region; moving and resetting work.
  HRGN left = CreateRectRgn(0, 0, 5, 10), right = CreateRectRgn(5, 0, 10, 10), joined = CreateRectRgn(0, 0, 0, 0);
  // The halves share the edge x = 5 without a gap, so their union is one rectangle again and
  // counts as simple.
  EXPECT_EQ(CombineRgn(joined, left, right, RGN_OR), SIMPLEREGION);
  EXPECT_TRUE(EqualRgn(joined, a));
  // Moved from x 0..10 to 100..110, hence inside at 105 and no longer equal to a. The shape stays
  // simple.
  EXPECT_EQ(OffsetRgn(joined, 100, 0), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(joined, 105, 5));
  EXPECT_FALSE(EqualRgn(joined, a));
  // A rectangle without area leaves an empty region, which still exists but reports NULLREGION.
  EXPECT_TRUE(SetRectRgn(joined, 0, 0, 0, 0));
  RECT empty_box;
  EXPECT_EQ(GetRgnBox(joined, &empty_box), NULLREGION);
  // An ellipse holds its middle, not its corners.
  HRGN ellipse = CreateEllipticRgn(0, 0, 20, 10);
  EXPECT_TRUE(PtInRegion(ellipse, 10, 5));
  EXPECT_FALSE(PtInRegion(ellipse, 0, 0));
  EXPECT_FALSE(PtInRegion(ellipse, 19, 9));
  const RECT middle{8, 3, 12, 7};
  // A rectangle counts as inside as soon as some part of it touches the region.
  EXPECT_TRUE(RectInRegion(ellipse, &middle));
  // Bad handles: ERROR, nothing changed.
  EXPECT_EQ(CombineRgn(result, a, reinterpret_cast<HRGN>(reinterpret_cast<char*>(a) + 1), RGN_OR), ERROR);
  // 99 is no combine mode, so the call is refused although all three handles are good.
  EXPECT_EQ(CombineRgn(result, a, b, 99), ERROR);
  EXPECT_FALSE(PtInRegion(nullptr, 0, 0));
  for (HRGN r : {a, b, result, left, right, joined, ellipse}) EXPECT_TRUE(DeleteObject(r));
}

// ---- bitmaps from files and resources ----

void Put16(std::string& out, unsigned v) {
  // Low byte first, the byte order of BMP files.
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, unsigned v) {
  // Low half first, so 0x12345678 is written as 78 56 34 12.
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A BMP file with a 40-byte header; palette entries 0xRRGGBB; pixels as stored (rows padded).
std::string Bmp(int width, int height, int bits, unsigned compression, const std::vector<std::uint32_t>& palette,
                const std::string& pixels) {
  // The info header: three 32-bit values, two 16-bit ones and six more 32-bit ones, which makes
  // the 40 bytes announced in its first field.
  std::string info;
  // A negative height is the format's sign for rows stored from the top. The cast turns -2 into
  // 0xFFFFFFFE, the bit pattern the file needs.
  for (unsigned v : {40u, static_cast<unsigned>(width), static_cast<unsigned>(height)}) Put32(info, v);
  Put16(info, 1);
  Put16(info, static_cast<unsigned>(bits));
  // In order: compression, size of the pixel data, two resolutions left at 0, number of palette
  // entries, and the number of important ones, also 0.
  for (unsigned v : {compression, static_cast<unsigned>(pixels.size()), 0u, 0u, static_cast<unsigned>(palette.size()), 0u})
    Put32(info, v);
  std::string colours;
  // BMP palette entries are stored blue, green, red and one zero byte.
  for (std::uint32_t c : palette) {
    colours += static_cast<char>(c & 0xFF);
    colours += static_cast<char>((c >> 8) & 0xFF);
    colours += static_cast<char>((c >> 16) & 0xFF);
    colours += '\0';
  }
  std::string out = "BM";
  // 14 is the length of the file header in front of it all: "BM", the file size, four reserved
  // bytes and the offset written below.
  Put32(out, static_cast<unsigned>(14 + info.size() + colours.size() + pixels.size()));
  Put32(out, 0);
  // Where the pixels start, counted from the beginning of the file: 14 + 40 + 16 * 4 = 118 with a
  // palette of 16 colours, 54 without one.
  Put32(out, static_cast<unsigned>(14 + info.size() + colours.size()));
  return out + info + colours + pixels;
}

// Indexes 0 to 3 are black, red, green and blue, 15 is white and the rest grey. With 4 bits a
// pixel the bytes 0x12 0x30 therefore mean red, green, blue and an unused half byte.
const std::vector<std::uint32_t> kPalette16 = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x808080, 0x808080,
                                               0x808080, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080,
                                               0x808080, 0x808080, 0x808080, 0xFFFFFF};

// The pixels of a bitmap, read through a memory DC.
std::vector<COLORREF> PixelsOf(HBITMAP bitmap) {
  // Reads the size first, then selects the bitmap into a DC of its own. The bitmap must not be
  // selected elsewhere at that moment, since it can be in one DC only. The result runs row by row
  // from the top.
  BITMAP bm;
  GetObject(bitmap, sizeof bm, &bm);
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  std::vector<COLORREF> out;
  for (int y = 0; y < bm.bmHeight; ++y)
    for (int x = 0; x < bm.bmWidth; ++x) out.push_back(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteDC(dc);
  return out;
}

TEST_F(GdiTest, LoadImageReadsBmpFilesOfFourAndTwentyFourBits) {
  testing_support::TempDir dir;
  // 3 x 2, 16 colours, bottom row first: top row red green blue, bottom row blue black red.
  dir.WriteFile("pics/four.bmp", Bmp(3, 2, 4, 0, kPalette16, std::string("\x30\x10\x00\x00\x12\x30\x00\x00", 8)));
  // Five pixels of three bytes make 15, so each row needs a byte of padding to reach a multiple of
  // four; a reader that forgets it shifts the following rows.
  const Image checker = Checker(5, 3);
  dir.WriteFile("pics/checker.bmp", EncodeBmp(checker));
  // 2 x 2, 24 bits, stored top row first (a negative height).
  dir.WriteFile("pics/top_down.bmp", Bmp(2, -2, 24, 0, {}, std::string("\x00\x00\xFF\x00\xFF\x00\x00\x00"
                                                                        "\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 16)));
  auto load = [&](const std::string& name, int cx = 0, int cy = 0) {
    // A system path: "\" separators, letter case as Windows ignores it.
    const std::string path = dir.path() + "\\PICS\\" + name;
    // A width and height of 0 keep the picture's own size.
    return static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, cx, cy, LR_LOADFROMFILE));
  };

  HBITMAP four = load("Four.bmp");
  ASSERT_NE(four, nullptr);
  BITMAP bm;
  GetObject(four, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 3);
  EXPECT_EQ(bm.bmHeight, 2);
  EXPECT_EQ(bm.bmBitsPixel, 4);
  // The stored rows come out in reverse order: the second row of the file is the top row of the
  // picture.
  EXPECT_EQ(PixelsOf(four), (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 255),
                                                   RGB(0, 0, 0), RGB(255, 0, 0)}));

  HBITMAP twenty_four = load("checker.bmp");
  ASSERT_NE(twenty_four, nullptr);
  std::vector<COLORREF> expected;
  for (std::uint32_t p : checker.pixels) expected.push_back(AsColorRef(p));
  EXPECT_EQ(PixelsOf(twenty_four), expected);

  HBITMAP top_down = load("top_down.bmp");
  // With the negative height the rows keep the order of the file. Each pixel is stored blue first,
  // so 00 00 FF is red.
  EXPECT_EQ(PixelsOf(top_down), (std::vector<COLORREF>{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                                       RGB(255, 255, 255)}));

  HBITMAP doubled = load("checker.bmp", 10, 6);  // a size scales the picture
  GetObject(doubled, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 10);
  EXPECT_EQ(bm.bmHeight, 6);
  // The last pixel of the 10 x 6 picture, at (9, 5), must come from the last one of the 5 x 3
  // source, at (4, 2).
  EXPECT_EQ(PixelsOf(doubled)[5 * 10 + 9], AsColorRef(checker.Pixel(4, 2)));
  for (HBITMAP b : {four, twenty_four, top_down, doubled}) EXPECT_TRUE(DeleteObject(b));
}

TEST_F(GdiTest, AFileThatIsNotABmpThisLayerReadsLoadsNothing) {
  testing_support::TempDir dir;
  const std::string good = EncodeBmp(Checker(4, 4));
  // The reasons, in order: no BMP header; a file cut to 60 bytes although the 4 x 4 pixels alone
  // need 48 after a 54-byte header; run-length compression; a pixel index beyond the palette; a
  // width of 0.
  const std::pair<const char*, std::string> bad[] = {
      {"text.bmp", "hello, world, this is no picture"},
      {"cut.bmp", good.substr(0, 60)},
      {"rle.bmp", Bmp(2, 2, 8, 1, {0, 0xFFFFFF}, std::string("\x02\x01\x00\x00\x02\x00\x00\x01", 8))},
      {"index.bmp", Bmp(2, 1, 4, 0, {0, 0xFFFFFF}, std::string("\x15\x00\x00\x00", 4))},  // colour 5 of 2
      {"empty.bmp", Bmp(0, 1, 24, 0, {}, std::string(4, '\0'))},
  };
  for (const auto& [name, bytes] : bad) {
    dir.WriteFile(name, bytes);
    // Reset for each file, so that an error code left by the one before cannot pass for this
    // one's.
    SetLastError(0);
    EXPECT_EQ(LoadImage(nullptr, dir.Path(name).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr) << name;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_BITMAP) << name;
  }
  // A file that does not exist gives another code than one that cannot be read as a picture, so
  // callers can tell the two apart.
  EXPECT_EQ(LoadImage(nullptr, dir.Path("missing.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  dir.WriteFile("good.bmp", good);
  // The same bytes are a good bitmap, but a BMP file asked for as an icon yields nothing.
  EXPECT_EQ(LoadImage(nullptr, dir.Path("good.bmp").c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST_F(GdiTest, ModuleBitmapsAreFoundByIdThroughTheModuleHandle) {
  const std::string bytes = EncodeBmp(Checker(20, 18));
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Begins with the right two letters, so it is rejected for what follows them and not for its
  // signature.
  const std::string corrupt = "BM this is cut short";
  {
    // A resource is registered for as long as its registrar lives. The inner block ends that life
    // before the last check of the test.
    win32::ResourceRegistrar logo(win32::kResourceBitmap, 61002, data, bytes.size(), "logo.bmp");
    win32::ResourceRegistrar broken(win32::kResourceBitmap, 61004,
                                    reinterpret_cast<const unsigned char*>(corrupt.data()), corrupt.size(), "bad");
    const HINSTANCE module = win32::ModuleInstance();
    HBITMAP by_number = LoadBitmap(module, MAKEINTRESOURCE(61002));
    // "#" followed by the number is the text form of the same id, so all three calls ask for one
    // resource.
    HBITMAP by_name = LoadBitmap(module, "#61002");
    HBITMAP by_image = static_cast<HBITMAP>(LoadImage(module, MAKEINTRESOURCE(61002), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(by_number, nullptr);
    ASSERT_NE(by_name, nullptr);
    ASSERT_NE(by_image, nullptr);
    EXPECT_NE(by_number, by_name);  // every load is a bitmap of its own, to be deleted
    BITMAP bm;
    GetObject(by_number, sizeof bm, &bm);
    EXPECT_EQ(bm.bmWidth, 20);
    EXPECT_EQ(bm.bmHeight, 18);
    // Each knows the resource it came from, also scaled, and a blit of it says so.
    HBITMAP scaled = static_cast<HBITMAP>(LoadImage(module, MAKEINTRESOURCE(61002), IMAGE_BITMAP, 40, 9, 0));
    // The id survives scaling: the 40 x 9 copy still names the resource it was made from.
    EXPECT_EQ(BitmapImage(by_number)->resource_id, 61002);
    EXPECT_EQ(BitmapImage(scaled)->resource_id, 61002);
    HBITMAP blank = CreateBitmap(4, 4, 1, 24, nullptr);
    // -1 marks a bitmap that came from no resource.
    EXPECT_EQ(BitmapImage(blank)->resource_id, -1);
    HDC screen = CreateCompatibleDC(nullptr);
    HDC target = CreateCompatibleDC(nullptr);
    HBITMAP canvas = CreateBitmap(50, 50, 1, 24, nullptr);
    HGDIOBJ old_source = SelectObject(screen, by_name);
    HGDIOBJ old_target = SelectObject(target, canvas);
    // A blit into the canvas records the source picture, and with it the resource id checked
    // below.
    StretchBlt(target, 0, 0, 40, 36, screen, 0, 0, 20, 18, SRCCOPY);
    ASSERT_FALSE(BitmapImage(canvas)->drawing.empty());
    ASSERT_NE(BitmapImage(canvas)->drawing.back().image, nullptr);
    EXPECT_EQ(BitmapImage(canvas)->drawing.back().image->resource_id, 61002);
    // Both bitmaps leave their DCs here, as the deletes below and at the end of the block require.
    SelectObject(screen, old_source);
    SelectObject(target, old_target);
    DeleteDC(screen);
    DeleteDC(target);
    for (HBITMAP b : {scaled, blank, canvas}) DeleteObject(b);

    const std::pair<HINSTANCE, LPCSTR> missing[] = {
        {nullptr, MAKEINTRESOURCE(61002)},   // no module
        {module, MAKEINTRESOURCE(61003)},    // no such bitmap
        {module, "logo"},                    // resources here have numbers only
    };
    for (const auto& [instance, name] : missing) {
      // Cleared before each attempt, since all three rows expect the same code and an old one
      // would hide a call that sets none.
      SetLastError(0);
      EXPECT_EQ(LoadBitmap(instance, name), nullptr);
      EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);
    }
    // The id is registered but its bytes are no bitmap, so the code differs from that of an id
    // nobody registered.
    EXPECT_EQ(LoadBitmap(module, MAKEINTRESOURCE(61004)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_BITMAP);

    // A second bitmap of one id is an error; the first stays.
    win32::ResourceRegistrar again(win32::kResourceBitmap, 61002, data, 10, "again.bmp");
    ASSERT_EQ(win32::ResourceErrors().size(), 1u);
    EXPECT_EQ(win32::ResourceErrors()[0], "again.bmp: resource 61002 is already registered by logo.bmp");
    // The list is not part of this fixture, so it is emptied before other tests look at it.
    win32::ClearResourceErrors();
    for (HBITMAP b : {by_number, by_name, by_image}) DeleteObject(b);
  }
  // The module is gone: so are its bitmaps.
  EXPECT_EQ(LoadBitmap(win32::ModuleInstance(), MAKEINTRESOURCE(61002)), nullptr);
}

// An ICO file of one 24-bit image of the pixels, transparent where `clear` says so.
std::string EncodeIco(const Image& image, const std::vector<bool>& clear) {
  // Both write the low byte first, as ICO files do.
  auto u16 = [](std::string& out, unsigned v) { out += static_cast<char>(v & 0xFF), out += static_cast<char>(v >> 8); };
  auto u32 = [&](std::string& out, unsigned v) { u16(out, v & 0xFFFF), u16(out, v >> 16); };
  const unsigned w = static_cast<unsigned>(image.width), h = static_cast<unsigned>(image.height);
  // Each row is rounded up to whole 32-bit units. For a width of 6 the colour row has 144 bits, so
  // (144 + 31) / 32 * 4 = 20 bytes, and the mask row has 4 bytes.
  const unsigned colour_stride = (w * 24 + 31) / 32 * 4, mask_stride = (w + 31) / 32 * 4;
  std::string dib;
  // Inside an icon the header's height covers the colour rows and the mask rows together, so it is
  // twice the visible one: 8 for a picture 4 high.
  u32(dib, 40), u32(dib, w), u32(dib, 2 * h), u16(dib, 1), u16(dib, 24);
  u32(dib, 0), u32(dib, (colour_stride + mask_stride) * h), u32(dib, 0), u32(dib, 0), u32(dib, 0), u32(dib, 0);
  // Rows go from the bottom up. Testing before the decrement lets the unsigned y pass through 0
  // and stop there.
  for (unsigned y = h; y-- > 0;) {
    std::string row;
    for (unsigned x = 0; x < w; ++x) {
      const std::uint32_t p = image.pixels[y * w + x];
      row += static_cast<char>(p & 0xFF), row += static_cast<char>((p >> 8) & 0xFF),
          row += static_cast<char>((p >> 16) & 0xFF);
    }
    // The 18 colour bytes of a 6-pixel row are filled up to the stride of 20.
    row.resize(colour_stride, '\0');
    dib += row;
  }
  // The mask follows the colours: one bit a pixel, the leftmost pixel in the highest bit, 1 for
  // transparent. Pixel 5 of a row sets 0x80 >> 5 = 0x04.
  for (unsigned y = h; y-- > 0;) {
    std::string row(mask_stride, '\0');
    for (unsigned x = 0; x < w; ++x)
      if (clear[y * w + x]) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    dib += row;
  }
  std::string ico;
  // The file's directory: a reserved 0, type 1 for icons, and one image.
  u16(ico, 0), u16(ico, 1), u16(ico, 1);
  // Width and height have one byte each here, then come the colour count and a reserved byte.
  ico += static_cast<char>(w), ico += static_cast<char>(h), ico += '\0', ico += '\0';
  // Planes, bits a pixel, the length of the image data and its offset: 6 bytes of directory and 16
  // for the single entry make 22.
  u16(ico, 1), u16(ico, 24), u32(ico, static_cast<unsigned>(dib.size())), u32(ico, 22);
  return ico + dib;
}

// Icons of the module: decoded from their ICO bytes once and shared, found by id like the
// bitmaps, and gone with the module.
TEST_F(GdiTest, ModuleIconsAreSharedPicturesWithAMask) {
  const Image picture = Checker(6, 4);
  std::vector<bool> clear(24, false);
  // The first and the last of the 24 pixels, two opposite corners, so a mask read upside down or
  // mirrored would mark the wrong places.
  clear[0] = clear[23] = true;
  const std::string bytes = EncodeIco(picture, clear);
  // Keeps the 22 directory bytes and puts a PNG signature where the bitmap header belongs, so the
  // icon is found and only its image data is refused.
  const std::string png_inside = bytes.substr(0, 22) + "\x89PNG\r\n\x1a\n" + std::string(40, '\0');
  const HINSTANCE module = win32::ModuleInstance();
  // Declared outside the block, because the handle is tried once more after its registrar has
  // gone.
  HICON first = nullptr;
  {
    win32::ResourceRegistrar icon(win32::kResourceIcon, 2058, reinterpret_cast<const unsigned char*>(bytes.data()),
                                  bytes.size(), "2058_AI.ico");
    win32::ResourceRegistrar bad(win32::kResourceIcon, 2059, reinterpret_cast<const unsigned char*>(png_inside.data()),
                                 png_inside.size(), "bad.ico");
    first = LoadIcon(module, MAKEINTRESOURCE(2058));
    ASSERT_NE(first, nullptr);
    // A second load gives the same handle, where LoadBitmap makes a new bitmap each time.
    EXPECT_EQ(LoadIcon(module, "#2058"), first);  // shared
    EXPECT_EQ(win32::gdi::IconResourceId(first), 2058);
    Image colour, mask;
    ASSERT_TRUE(win32::gdi::IconImages(first, &colour, &mask));
    EXPECT_EQ(colour.pixels, picture.pixels);
    ASSERT_EQ(mask.pixels.size(), 24u);
    // White in the mask stands for transparent, black for opaque.
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(mask.pixels[i], clear[i] ? 0xFFFFFFu : 0u) << i;

    // Drawn on a control's face, its transparent places show the face's colour.
    HDC dc = SurfaceDc();
    // The last argument is the face colour that takes the place of transparent pixels.
    ASSERT_TRUE(win32::gdi::DrawIconOn(dc, 5, 7, first, RGB(0x12, 0x34, 0x56)));
    Release(dc);
    const Call* found = nullptr;
    // Keeps the last call that carries a picture; getting and releasing the DC carry none.
    for (const auto& call : surface_->calls)
      if (call.image) found = &call;
    ASSERT_NE(found, nullptr);
    const Call& blit = *found;
    EXPECT_EQ(blit.image->width, 6);
    // The two masked corners show the face colour, written here as 0xRRGGBB, while the pixel next
    // to the first keeps its own.
    EXPECT_EQ(blit.image->pixels[0], 0x123456u);
    EXPECT_EQ(blit.image->pixels[23], 0x123456u);
    EXPECT_EQ(blit.image->pixels[1], picture.pixels[1]);
    EXPECT_FALSE(win32::gdi::DrawIconOn(dc, 0, 0, first, 0));  // a released DC draws nothing

    // DestroyIcon reports success and leaves the icon in place, so code written for unshared icons
    // may call it.
    EXPECT_TRUE(DestroyIcon(first));
    EXPECT_EQ(win32::gdi::IconResourceId(first), 2058);  // a shared icon stays
    EXPECT_FALSE(DeleteObject(first));                    // and is no GDI object
    EXPECT_EQ(GetObjectType(first), 0u);

    SetLastError(0);
    // 2059 is registered but cannot be decoded, 2060 is not registered at all; the codes keep the
    // two apart.
    EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(2059)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_DATA);
    EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(2060)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_DATA_NOT_FOUND);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(2058)), nullptr);
    EXPECT_EQ(LoadBitmap(module, MAKEINTRESOURCE(2058)), nullptr);  // an icon is no bitmap
  }
  EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(2058)), nullptr);
  // Its pictures went with it.
  EXPECT_EQ(win32::gdi::IconResourceId(first), -1);
  // The old handle is recognised as gone and the call fails instead of giving out pictures.
  EXPECT_FALSE(win32::gdi::IconImages(first, nullptr, nullptr));
}

// ---- the SVG picture ----

std::string Unbase64(const std::string& text) {
  std::string out;
  // bits counts the bits in value that are still to be written. Each character adds six, and a
  // byte leaves from the top as soon as there are eight: "i" (34) and "V" (21) give 12 bits, of
  // which the upper eight are 0x89.
  int bits = 0;
  unsigned value = 0;
  for (char c : text) {
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const char* at = std::strchr(digits, c);
    // Stops at the first character that is no digit, the "=" padding for example. A NUL needs its
    // own test, because strchr also finds the terminator of the digit string.
    if (!at || c == '\0') break;
    value = ((value << 6) | static_cast<unsigned>(at - digits)) & 0xFFFFFFu;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 0xFF);
    }
  }
  return out;
}

// Malformed XML fails the test with the parser's message and the whole picture. The result is then
// null, so callers assert on it before they use it.
std::unique_ptr<xml_check::Element> ParseSvg(const std::string& svg) {
  xml_check::Parser parser(svg);
  auto root = parser.Parse();
  EXPECT_TRUE(root) << parser.error() << "\n" << svg;
  return root;
}

TEST_F(GdiTest, TheSvgPictureIsWellFormedAndShowsTheCalls) {
  HDC dc = SurfaceDc({3, 26});
  // Each attribute is checked in the SVG later on: height 14, bold as 700, the 1 as italic and
  // FF_ROMAN as "serif".
  HFONT font = CreateFont(-14, 0, 0, 0, FW_BOLD, 1, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_ROMAN, "宋体");
  HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0));
  const HGDIOBJ old_font = SelectObject(dc, font);
  SetTextColor(dc, RGB(255, 18, 18));
  SetBkColor(dc, RGB(255, 255, 0));
  // Holds "<", "&" and quotes, which the SVG has to escape, and one Chinese character. The width
  // is 10 x 7 + 14 = 84.
  const std::string text = "a<b & \"c\" 汉";
  TextOut(dc, 10, 20, text.c_str(), static_cast<int>(text.size()));
  RoundRect(dc, 0, 0, 75, 23, 2, 2);
  const HGDIOBJ old_brush = SelectObject(dc, hatch);
  Ellipse(dc, 10, 10, 30, 20);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateBitmap(4, 2, 1, 32, nullptr);
  const HGDIOBJ old_bitmap = SelectObject(memory, bitmap);
  // The pixel goes into the stored picture and the rectangle into the drawing list, so the SVG has
  // to show one as image data and the other as a shape.
  SetPixel(memory, 0, 0, RGB(255, 0, 0));
  Rectangle(memory, 0, 0, 4, 2);
  // Copies 4 x 2 pixels onto 8 x 4, so the source and target rectangles can be told apart in the
  // result.
  StretchBlt(dc, 50, 60, 8, 4, memory, 0, 0, 4, 2, SRCCOPY);
  SelectObject(memory, old_bitmap);
  DeleteDC(memory);
  DeleteObject(bitmap);
  SelectObject(dc, old_font);
  SelectObject(dc, old_brush);
  DeleteObject(font);
  DeleteObject(hatch);
  Release(dc);

  // The layer has a name, an offset, a clip rectangle and a pointer to the recorded calls. The
  // surface must therefore stay alive until the picture is rendered.
  const std::vector<SvgLayer> layers{{"window", {5, 7}, {5, 7, 205, 157}, &surface_->calls}};
  auto root = ParseSvg(RenderSvg(layers, 220, 170, "标题 & <test>"));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->name, "svg");
  EXPECT_EQ(root->Attr("width"), "220");
  EXPECT_EQ(root->Attr("height"), "170");
  ASSERT_EQ(root->All("title").size(), 1u);
  EXPECT_EQ(root->All("title")[0]->text, "标题 & <test>");

  // The text: at the top of its cell (ascent 11 of 14), as wide as GetTextExtent says,
  // over its opaque background.
  const auto texts = root->All("text");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, text);
  EXPECT_EQ(texts[0]->Attr("x"), "10");
  // The cell begins at y = 20 and SVG places text by its baseline, so the ascent of 11 is added.
  EXPECT_EQ(texts[0]->Attr("y"), "31");
  EXPECT_EQ(texts[0]->Attr("font-family"), "'宋体', serif");
  EXPECT_EQ(texts[0]->Attr("font-size"), "14");
  EXPECT_EQ(texts[0]->Attr("font-weight"), "700");
  EXPECT_EQ(texts[0]->Attr("font-style"), "italic");
  EXPECT_EQ(texts[0]->Attr("fill"), "#FF1212");
  EXPECT_EQ(texts[0]->Attr("textLength"), "84");
  bool background = false, round = false;
  for (const auto* rect : root->All("rect")) {
    if (rect->Attr("fill") == "#FFFF00" && rect->Attr("width") == "84" && rect->Attr("height") == "14") background = true;
    // The outline runs through pixel centres: it starts at 0.5 and spans 74, since the right edge
    // of the 75-wide box is excluded. The corner size of 2 is a diameter, hence a radius of 1.
    if (rect->Attr("rx") == "1" && rect->Attr("width") == "74" && rect->Attr("x") == "0.5") round = true;
  }
  EXPECT_TRUE(background);
  EXPECT_TRUE(round);

  // The hatched ellipse refers to a pattern.
  const auto ellipses = root->All("ellipse");
  ASSERT_EQ(ellipses.size(), 1u);
  const std::string fill = ellipses[0]->Attr("fill");
  // rfind with position 0 finds only a match at the very start, so this tests for a prefix.
  ASSERT_EQ(fill.rfind("url(#", 0), 0u) << fill;
  bool pattern = false;
  // The reference has to lead to a pattern that exists; comparing the whole text "url(#id)" checks
  // that.
  for (const auto* p : root->All("pattern")) pattern |= "url(#" + p->Attr("id") + ")" == fill;
  EXPECT_TRUE(pattern);

  // The bitmap: a PNG of its pixels, shown through a viewport of the source rectangle,
  // with what was drawn into it on top.
  const auto images = root->All("image");
  ASSERT_EQ(images.size(), 1u);
  const std::string href = images[0]->Attr("xlink:href");
  ASSERT_EQ(href.rfind("data:image/png;base64,", 0), 0u);
  // 22 is the length of the prefix "data:image/png;base64,".
  const std::string png = Unbase64(href.substr(22));
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  // Behind the 8-byte signature come the length and the name of the first chunk, four bytes each,
  // so width and height start at 16. PNG stores them high byte first: 4 and 2.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x04\0\0\0\x02", 8));
  bool viewport = false;
  for (const auto* svg : root->All("svg"))
    if (svg->Attr("viewBox") == "0 0 4 2" && svg->Attr("x") == "50" && svg->Attr("width") == "8") {
      viewport = true;
      // The picture itself is placed by reference, once for the single blit.
      EXPECT_EQ(svg->All("use").size(), 1u);
      EXPECT_EQ(svg->All("rect").size(), 1u);  // the rectangle drawn into the bitmap
    }
  EXPECT_TRUE(viewport);

  // The layer at its offset, the DC's calls at the DC's origin, each clipped.
  bool layer = false, dc_group = false;
  for (const auto* g : root->All("g")) {
    // The flag is gathered over all groups, since their number and order are not fixed by this
    // test.
    layer |= g->Attr("id") == "window" && g->Attr("transform") == "translate(5,7)" && !g->Attr("clip-path").empty();
    dc_group |= g->Attr("transform") == "translate(3,26)" && !g->Attr("clip-path").empty();
  }
  EXPECT_TRUE(layer);
  EXPECT_TRUE(dc_group);
}

TEST_F(GdiTest, ArcsRunCounterClockwiseFromTheFirstRadialToTheSecond) {
  struct ArcCase {
    const char* op;
    // The box as left, top, right, bottom, then the points that give the start and the end
    // direction.
    int args[8];
    const char* d;
  };
  // From (100, 50) to (50, 0) counter-clockwise is a quarter; the same points swapped take three
  // quarters, so the large-arc flag turns to 1. Only the direction of a point counts: (200, 25)
  // starts the curve at (100, 25). Two equal directions mean the whole ellipse, drawn as two
  // halves because an SVG arc that ends where it starts draws nothing.
  const ArcCase cases[] = {
      {"Arc", {0, 0, 100, 100, 100, 50, 50, 0}, "M100 50 A50 50 0 0 0 50 0"},       // a quarter, upwards
      {"Arc", {0, 0, 100, 100, 50, 0, 100, 50}, "M50 0 A50 50 0 1 0 100 50"},       // three quarters
      {"Arc", {0, 0, 100, 50, 200, 25, 200, 25}, "M100 25 A50 25 0 0 0 0 25 A50 25 0 0 0 100 25"},  // whole
      {"Pie", {0, 0, 100, 100, 100, 50, 50, 0}, "M50 50 L100 50 A50 50 0 0 0 50 0 Z"},
      {"Chord", {0, 0, 100, 100, 100, 50, 50, 0}, "M100 50 A50 50 0 0 0 50 0 Z"},
  };
  for (const auto& c : cases) {
    // All rows share the fixture's surface, so the calls of the row before are dropped first.
    surface_->calls.clear();
    HDC dc = SurfaceDc({0, 0});
    const int* a = c.args;
    const std::string op = c.op;
    if (op == "Arc") Arc(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    if (op == "Pie") Pie(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    if (op == "Chord") Chord(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    Release(dc);
    auto root = ParseSvg(RenderSvg({{"", {0, 0}, {}, &surface_->calls}}, 200, 200, ""));
    ASSERT_TRUE(root);
    const auto paths = root->All("path");
    ASSERT_EQ(paths.size(), 1u) << c.d;
    EXPECT_EQ(paths[0]->Attr("d"), c.d);
    // An arc is an open line. Pie and chord enclose an area, which takes the white brush a new DC
    // starts with.
    EXPECT_EQ(paths[0]->Attr("fill"), op == "Arc" ? "none" : "#FFFFFF");
  }
}

TEST_F(GdiTest, MappingModesTurnLogicalUnitsIntoPixels) {
  HDC dc = SurfaceDc({0, 0});
  // SetMapMode answers the mode it replaced, which is MM_TEXT for a new DC.
  EXPECT_EQ(SetMapMode(dc, MM_ANISOTROPIC), MM_TEXT);
  SetWindowExtEx(dc, 100, 100, nullptr);
  SetViewportExtEx(dc, 200, -200, nullptr);
  SetViewportOrgEx(dc, 10, 300, nullptr);
  POINT p{50, 50};
  LPtoDP(dc, &p, 1);
  // x is 50 * 200 / 100 + 10 = 110. The negative extent turns y round: 50 * -200 / 100 + 300 =
  // 200. DPtoLP must lead back to where it started.
  EXPECT_EQ(p.x, 110);
  EXPECT_EQ(p.y, 200);
  DPtoLP(dc, &p, 1);
  EXPECT_EQ(p.x, 50);
  EXPECT_EQ(p.y, 50);
  Rectangle(dc, 0, 0, 50, 50);  // from (10, 300) to (110, 200) on the device

  SetMapMode(dc, MM_LOMETRIC);  // tenths of a millimetre, y upwards, 96 pixels an inch
  // The viewport origin set earlier outlives the change of mode, so it is reset to keep the
  // numbers below simple.
  SetViewportOrgEx(dc, 0, 0, nullptr);
  POINT q{254, -254};
  LPtoDP(dc, &q, 1);
  // 254 tenths of a millimetre are one inch, so 96 pixels. As y runs upwards, -254 lies 96 pixels
  // below the origin.
  EXPECT_EQ(q.x, 96);
  EXPECT_EQ(q.y, 96);
  EXPECT_TRUE(SetWindowExtEx(dc, 1, 1, nullptr));  // the fixed modes keep their extents
  q = POINT{254, 0};
  LPtoDP(dc, &q, 1);
  // The extent of 1 reported success but had no effect: 254 units are still one inch.
  EXPECT_EQ(q.x, 96);

  SetMapMode(dc, MM_ISOTROPIC);  // square units: the smaller scale wins
  SetWindowExtEx(dc, 100, 100, nullptr);
  SetViewportExtEx(dc, 200, 100, nullptr);
  POINT r{10, 10};
  LPtoDP(dc, &r, 1);
  // The extents ask for a scale of 2 across and 1 down. Both directions take 1, so 10 units remain
  // 10 pixels.
  EXPECT_EQ(r.x, 10);
  EXPECT_EQ(r.y, 10);
  Release(dc);

  auto root = ParseSvg(RenderSvg({{"", {0, 0}, {}, &surface_->calls}}, 400, 400, ""));
  ASSERT_TRUE(root);
  std::vector<const xml_check::Element*> drawn;  // the clip path's rectangle has no fill
  for (const auto* rect : root->All("rect"))
    if (!rect->Attr("fill").empty()) drawn.push_back(rect);
  // The rectangle was drawn under the first mapping, and the later modes must not move it.
  ASSERT_EQ(drawn.size(), 1u);
  // Its device corners are swapped into order, so it starts at (10, 200). The outline through
  // pixel centres adds 0.5 and shortens the side of 100 to 99.
  EXPECT_EQ(drawn[0]->Attr("x"), "10.5");
  EXPECT_EQ(drawn[0]->Attr("y"), "200.5");
  EXPECT_EQ(drawn[0]->Attr("width"), "99");
  EXPECT_EQ(drawn[0]->Attr("height"), "99");
}

}  // namespace

}  // namespace gdi_test
