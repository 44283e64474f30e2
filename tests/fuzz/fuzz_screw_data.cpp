// The screw data table (addin/common/screw_data.h): any file reads as ScrewData.txt with the
// first eight sizes of its own line 1 as the diameter series. A size's column is read as far
// as a caller asks (lines 2 to 11, 2 to 9 for the return-pin screws, 2 to 6 for the washers,
// and line 2 alone): read, it gives one value a line, each without a blank; refused, it
// appends nothing; a column that reads to a later line reads to every earlier one. The file
// is read once an input, and each column from its text, as ReadScrewDataRow reads it from
// the files.
#include <string>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "fuzz_support.h"
#include "toolkit/types.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString text = ReadFileAll(CString(fuzz::WriteInput("ScrewData.txt", fuzz::Text(data, size))));
  std::string series_lines;
  for (int k = 1; k <= CountItems(text, 1) && k <= 8; ++k) series_lines += "# " + GetItem(text, 1, k).str() + "^";
  const CString series(series_lines);

  for (int k = 1; k <= CountItems(text, 1) && k <= 8; ++k) {
    const CString size_text = GetItem(text, 1, k);
    bool read_further = false;
    // The lines callers read to: all of them, the return-pin screws', the washers', one.
    for (const int last : {kScrewDataLastLine, 9, 6, 2}) {
      CStringArray values;
      values.Add("before");
      const int status = ReadScrewColumn(series, text, last, size_text, values);
      if (status == PRO_TK_NO_ERROR) {
        FUZZ_CHECK(values.GetSize() == last, "one value a line from line 2, after what the list held");
        for (INT_PTR i = 1; i < values.GetSize(); ++i)
          FUZZ_CHECK(values[i].Find(' ') < 0 && values[i].Find('^') < 0, "a value holds no blank and no line end");
      } else {
        FUZZ_CHECK(values.GetSize() == 1, "a refused column appends nothing");
        FUZZ_CHECK(!read_further, "a column read to a later line reads to an earlier one");
      }
      read_further = read_further || status == PRO_TK_NO_ERROR;
    }
  }
  CStringArray none;
  FUZZ_CHECK(ReadScrewDataRow("1", none, 1) == PRO_TK_BAD_INPUTS && none.GetSize() == 0, "line 1 is the sizes");
  return 0;
}
