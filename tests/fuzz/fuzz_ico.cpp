// ICO files (platform/win32/bmp.cpp): any bytes are read as an icon or refused with a
// reason; an icon read has its colours and a mask of the same size, one pixel per place.
#include "fuzz_support.h"
#include "win32/drawing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  win32::gdi::Image colour, mask;
  std::string error;
  if (!win32::gdi::DecodeIco(fuzz::Text(data, size), &colour, &mask, &error)) {
    FUZZ_CHECK(!error.empty(), "a refused icon says why");
    return 0;
  }
  FUZZ_CHECK(colour.width > 0 && colour.height > 0, "an icon read has pixels");
  FUZZ_CHECK(mask.width == colour.width && mask.height == colour.height, "the mask covers the colours");
  for (const win32::gdi::Image* image : {&colour, &mask})
    FUZZ_CHECK(image->pixels.size() == static_cast<size_t>(image->width) * static_cast<size_t>(image->height),
               "one pixel per place");
  return 0;
}
