// The parameter settings file (addin/common/parameter_file.h): any file reads as records;
// the records are written again and the file written reads back to the same records,
// unless a record is one the file cannot hold, which the write refuses whole.
#include "common/catalogue_text.h"
#include "common/parameter_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString input(fuzz::WriteInput("Parameter.txt", fuzz::Text(data, size)));
  const std::vector<ParameterRecord> records = ParseParameterRecords(ReadFileAll(input));
  const CString saved(fuzz::WorkFolder() + "/saved.txt");
  if (!WriteParameterFile(saved, records)) {
    bool refusable = false;
    for (const ParameterRecord& record : records) refusable |= !ParameterRecordProblem(record).IsEmpty();
    FUZZ_CHECK(refusable, "a write is refused only for a record the file cannot hold");
    return 0;
  }
  const std::vector<ParameterRecord> again = ParseParameterRecords(ReadFileAll(saved));
  FUZZ_CHECK(again.size() == records.size(), "as many records read back as were written");
  // An empty value is written as the file's "no value", "-".
  for (size_t i = 0; i < records.size(); ++i)
    FUZZ_CHECK(again[i].name == records[i].name &&
                   again[i].value == (records[i].value.IsEmpty() ? CString(kNoParameterValue) : records[i].value),
               "record " + std::to_string(i + 1) + " reads back the same: \"" + records[i].name.str() + "\" \"" +
                   records[i].value.str() + "\" became \"" + again[i].name.str() + "\" \"" + again[i].value.str() + "\"");
  return 0;
}
