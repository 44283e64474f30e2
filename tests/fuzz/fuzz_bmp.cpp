// BMP files (platform/win32/bmp.cpp): any bytes are read as a bitmap or refused with a
// reason; a bitmap read has its pixels, and the 24-bit file written of them reads back
// to the same pixels.
#include "fuzz_support.h"
#include "win32/drawing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  win32::gdi::Image image;
  std::string error;
  if (!win32::gdi::DecodeBmp(fuzz::Text(data, size), &image, &error)) {
    FUZZ_CHECK(!error.empty(), "a refused bitmap says why");
    return 0;
  }
  FUZZ_CHECK(image.width > 0 && image.height > 0, "a bitmap read has pixels");
  FUZZ_CHECK(image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height),
             "one pixel per place");
  win32::gdi::Image again;
  FUZZ_CHECK(win32::gdi::DecodeBmp(win32::gdi::EncodeBmp(image), &again, &error), "the copy reads: " + error);
  FUZZ_CHECK(again.width == image.width && again.height == image.height && again.pixels == image.pixels,
             "the copy has the same pixels");
  return 0;
}
