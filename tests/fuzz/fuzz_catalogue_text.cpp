// Catalogue texts (addin/common/catalogue_text.h) and series files (addin/common/series.h):
// any file reads as a catalogue text whose lines and fields are picked out as the readers
// describe, and a series file answers its picks.
#include "common/catalogue_text.h"
#include "common/series.h"
#include "fuzz_support.h"
#include "win32/encoding.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  const std::string path = fuzz::WriteInput("catalogue.txt", bytes);
  const CString text = ReadFileAll(path);
  FUZZ_CHECK(text.IsEmpty() == win32::DecodeText(bytes).empty(), "only a file without text reads as an empty text");
  const int lines = CountSubString(text, "^");
  for (int line = 0; line <= lines + 1 && line <= 64; ++line) {
    const int count = CountItems(text, line);
    for (int field = 0; field <= count + 1 && field <= 16; ++field) {
      const CString item = GetItem(text, line, field);
      FUZZ_CHECK(item.Find(' ') < 0 && item.Find('^') < 0, "a field holds no blank and no line end");
      if (field >= 1 && field <= count) FUZZ_CHECK(!item.IsEmpty(), "fields 1 to CountItems are there");
    }
  }
  GetSubstring(text, static_cast<int>(size % 7) - 1, static_cast<int>(size % 13));
  int ids[4];
  FUZZ_CHECK(ParseIdPath(GetItem(text, 1, 1), 4, ids) == 0, "an id path always reads");

  // The same file as a series of standard values.
  const CString series(path);
  const CString largest = GetSeriesMax(series);
  for (double required : {-1.0, 0.0, 12.5, 1e9}) {
    PickSeriesValue(series, required);
    PickSeriesValueOrRequired(series, required);
  }
  FUZZ_CHECK(largest.Find('^') < 0, "a series value holds no line end");
  return 0;
}
