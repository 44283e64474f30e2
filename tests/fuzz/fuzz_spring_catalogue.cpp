// The spring catalogue's files (addin/components/spring_catalogue.h): any file reads as a
// spring data file, a compression ratio file and a limit pin file; a file with text is read,
// its values are single fields, and what the dialogs compute from them never crashes.
#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "components/spring_catalogue.h"
#include "fuzz_support.h"
#include "moldbase/record/record_numbers.h"
#include "win32/file_system.h"

namespace {

bool Field(const CString& value) { return value.Find(' ') < 0 && value.Find('^') < 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AddInRootFolder = (fuzz::WorkFolder() + "/").c_str();
  win32::CreateFolders(fuzz::WorkFolder() + "/component_info/limited_pin");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  const CString path(fuzz::WriteInput("SpringData.txt", bytes));
  const bool has_text = !ReadFileAll(path).IsEmpty();

  SpringData spring;
  FUZZ_CHECK(ReadSpringDataFile(path, &spring) == has_text, "a spring data file with text is read");
  for (const CString* v : {&spring.diameter, &spring.inner, &spring.pitch, &spring.dim4, &spring.hole, &spring.load})
    FUZZ_CHECK(Field(*v), "a value is one field");
  CompressRatios ratios;
  FUZZ_CHECK(ReadCompressRatioFile(path, &ratios) == has_text, "a ratio file with text is read");
  for (const char* life : {"30万次", "50万次", "100万次"}) FUZZ_CHECK(RatedRatioOfLife(ratios, life), "every life has a ratio");
  fuzz::WriteInput("component_info/limited_pin/16.txt", bytes);
  LimitPinData pin;
  FUZZ_CHECK(ReadLimitPinFile("16", &pin) == has_text, "a limit pin file with text is read");

  SpringNumbers n;
  n.length = RecordNumber(spring.diameter);
  n.preload = RecordNumber(spring.pitch);
  n.load = RecordNumber(spring.load);
  n.rated = RecordNumber(ratios.life30);
  n.limit = RecordNumber(ratios.limit);
  for (const CString& text : {SpringForceText(n), CompressionRatioText(n, true), MaxCompressionText(n),
                              LimitCompressionText(n), SpringForceParam(n)})
    FUZZ_CHECK(text.Find("nan") < 0, "no text shows nan");
  return 0;
}
