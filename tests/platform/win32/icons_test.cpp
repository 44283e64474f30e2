// Icons: the module's icon resources and icon files, their pictures and masks, shared
// icons that DestroyIcon leaves alone, and what is not an icon this layer reads.
#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "win32/gdi.h"
#include "win32/icons.h"
#include "win32/resources.h"

namespace {

void Put16(std::string* b, unsigned v) {
  b->push_back(static_cast<char>(v & 0xFF));
  b->push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string* b, unsigned v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// An icon file with one 24-bit picture of 2 x 2 pixels: top row red, blue; bottom row green,
// white; the top-right pixel transparent.
std::string TwoByTwoIcon() {
  std::string dib;
  Put32(&dib, 40);
  Put32(&dib, 2);
  Put32(&dib, 4);  // twice the height: colour rows and mask rows
  Put16(&dib, 1);
  Put16(&dib, 24);
  for (int i = 0; i < 6; ++i) Put32(&dib, 0);
  const unsigned char rows[2][8] = {{0, 255, 0, 255, 255, 255, 0, 0},   // bottom: green, white
                                    {0, 0, 255, 255, 0, 0, 0, 0}};      // top: red, blue
  for (const auto& row : rows) dib.append(reinterpret_cast<const char*>(row), 8);
  Put32(&dib, 0);           // mask, bottom row: opaque
  Put32(&dib, 0x40);  // mask, top row: the second pixel transparent (bit 6 of its first byte)
  std::string ico;
  Put16(&ico, 0);
  Put16(&ico, 1);
  Put16(&ico, 1);
  ico += std::string("\x02\x02\x00\x00", 4);
  Put16(&ico, 1);
  Put16(&ico, 24);
  Put32(&ico, static_cast<unsigned>(dib.size()));
  Put32(&ico, 22);
  return ico + dib;
}

TEST(Icons, AnIconFileGivesItsPictureAndMask) {
  win32::gdi::Image colour, mask;
  std::string why;
  ASSERT_TRUE(win32::DecodeIco(TwoByTwoIcon(), 0, 0, &colour, &mask, &why)) << why;
  EXPECT_EQ(colour.width, 2);
  EXPECT_EQ(colour.height, 2);
  EXPECT_EQ(colour.Pixel(0, 0), 0xFF0000u);  // red, as 0xRRGGBB
  EXPECT_EQ(colour.Pixel(1, 0), 0x0000FFu);
  EXPECT_EQ(colour.Pixel(0, 1), 0x00FF00u);
  EXPECT_EQ(mask.Pixel(1, 0), 0xFFFFFFu);
  EXPECT_EQ(mask.Pixel(0, 0), 0u);
  // Asked at another size, the picture is scaled.
  ASSERT_TRUE(win32::DecodeIco(TwoByTwoIcon(), 16, 16, &colour, &mask, &why));
  EXPECT_EQ(colour.width, 16);
  EXPECT_EQ(colour.Pixel(15, 0), 0x0000FFu);

  for (const std::string& bad : {std::string("BM...."), TwoByTwoIcon().substr(0, 30), std::string(6, '\0')})
    EXPECT_FALSE(win32::DecodeIco(bad, 0, 0, &colour, &mask, &why));
  std::string png = TwoByTwoIcon();
  png.replace(22, 4, "\x89PNG");
  EXPECT_FALSE(win32::DecodeIco(png, 0, 0, &colour, &mask, &why));
  EXPECT_NE(why.find("PNG"), std::string::npos);
}

TEST(Icons, ModuleIconsAreSharedAndLoadedImagesAreOwned) {
  const std::string bytes = TwoByTwoIcon();
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const HINSTANCE module = win32::ModuleInstance();
  {
    win32::ResourceRegistrar icon(win32::kResourceIcon, 61340, data, bytes.size(), "tree.ico");
    const HICON shared = LoadIcon(module, MAKEINTRESOURCE(61340));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(LoadIcon(module, "#61340"), shared);
    EXPECT_TRUE(DestroyIcon(shared));  // shared: still there
    EXPECT_TRUE(win32::IconImages(shared, nullptr, nullptr));
    EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(61341)), nullptr);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(61340)), nullptr);  // not the module's

    auto* owned = static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCE(61340), IMAGE_ICON, 16, 16, 0));
    ASSERT_NE(owned, nullptr);
    win32::gdi::Image colour;
    ASSERT_TRUE(win32::IconImages(owned, &colour, nullptr));
    EXPECT_EQ(colour.width, 16);
    EXPECT_TRUE(DestroyIcon(owned));
    EXPECT_FALSE(DestroyIcon(owned));
    EXPECT_FALSE(win32::IconImages(owned, nullptr, nullptr));
  }
  testing_support::TempDir dir;
  dir.WriteFile("a.ico", bytes);
  dir.WriteFile("b.ico", "not an icon");
  auto* from_file = static_cast<HICON>(LoadImageA(nullptr, dir.Path("a.ico").c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(from_file, nullptr);
  EXPECT_TRUE(DestroyIcon(from_file));
  EXPECT_EQ(LoadImageA(nullptr, dir.Path("b.ico").c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
  EXPECT_EQ(LoadImageA(nullptr, dir.Path("c.ico").c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE), nullptr);
}

}  // namespace
