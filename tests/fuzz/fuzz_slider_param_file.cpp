// The slider parameter file (addin/slider/slider_record.h): any file with text reads into
// the 121 values, each one word or empty; the values are written again and the file
// written reads back to the same values, unless a value is one the file cannot hold
// (SliderParamFileProblem), which the write refuses whole, saying why.
#include <string>

#include "common/catalogue_text.h"
#include "fuzz_support.h"
#include "slider/slider_record.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

// The input goes through two readers: ReadFileAll gives the plain text, with '^' as line end, and
// that text is the yardstick for what ReadSliderParamFile returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString input(fuzz::WriteInput("slider.txt", fuzz::Text(data, size)));
  const CString text = ReadFileAll(input);
  SliderDialogValues dialog;
  SliderAccessoryValues accessory;
  // The marker "before" shows which fields the read touched: after a refused read each one must
  // still hold it, and after a good read none may keep it on a line the file lacks.
  for (int line = 1; line <= kSliderFieldCount; ++line) SliderFieldAt(line, dialog, accessory) = "before";
  if (!ReadSliderParamFile(input, &dialog, &accessory)) {
    FUZZ_CHECK(text.IsEmpty(), "only a file without text is not read");
    for (int line = 1; line <= kSliderFieldCount; ++line)
      FUZZ_CHECK(SliderFieldAt(line, dialog, accessory) == "before", "a file not read changes nothing");
    return 0;
  }
  FUZZ_CHECK(!text.IsEmpty(), "a file with text is read");
  const int lines = CountSubString(text, "^");
  for (int line = 1; line <= kSliderFieldCount; ++line) {
    const CString& value = SliderFieldAt(line, dialog, accessory);
    FUZZ_CHECK(value.Find(' ') < 0 && value.Find('^') < 0, "line " + std::to_string(line) + ": one word");
    if (line > lines) FUZZ_CHECK(value.IsEmpty(), "line " + std::to_string(line) + ": a line the file lacks is empty");
  }

  const CString problem = SliderParamFileProblem(dialog, accessory);
  bool writable = true;
  // A value can pass the blank and '^' checks above and still fail IsOneWordValue; that is
  // allowed, as long as SliderParamFileProblem reports it.
  for (int line = 1; line <= kSliderFieldCount; ++line) writable &= IsOneWordValue(SliderFieldAt(line, dialog, accessory));
  FUZZ_CHECK(problem.IsEmpty() == writable, "a problem is said exactly when a value is not one word");
  const CString saved(fuzz::WorkFolder() + "/saved.txt");
  CString why;
  // A refusal ends the input here, since saved.txt may then be missing or left from an earlier
  // input.
  if (!WriteSliderParamFile(saved, dialog, accessory, &why)) {
    FUZZ_CHECK(!problem.IsEmpty() && why == problem, "a write is refused only for a value the file cannot hold");
    return 0;
  }
  FUZZ_CHECK(problem.IsEmpty() && why.IsEmpty(), "a design without a problem is written");
  const CString written = ReadFileAll(saved);
  // Empty values take a line too: a three-line input is still written as kSliderFieldCount lines,
  // which keeps each value on its own line number.
  FUZZ_CHECK(CountSubString(written, "^") == kSliderFieldCount, "the file has one line per value");
  SliderDialogValues dialog_again;
  SliderAccessoryValues accessory_again;
  FUZZ_CHECK(ReadSliderParamFile(saved, &dialog_again, &accessory_again), "the written file reads");
  // Values are compared rather than file texts, because the input may have fewer or more lines
  // than the file written from it.
  for (int line = 1; line <= kSliderFieldCount; ++line) {
    const CString& value = SliderFieldAt(line, dialog, accessory);
    const CString& again = SliderFieldAt(line, dialog_again, accessory_again);
    FUZZ_CHECK(again == value, "line " + std::to_string(line) + " (" + SliderFieldRowAt(line).name +
                                   ") reads back the same: \"" + value.str() + "\" became \"" + again.str() + "\"");
  }
  return 0;
}
