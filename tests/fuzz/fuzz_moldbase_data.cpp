// The mold-base data file (addin/moldbase/record/moldbase_data_file.h): any file of every
// line loads into the record, or is refused as damaged with its first bad field, changing
// nothing; the record is saved again and the saved file loads to the same record, unless a
// value is one the file cannot hold, which the save refuses whole.
#include "common/catalogue_text.h"
#include "fuzz_support.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/value_lines.h"
#include "toolkit/types.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MoldBaseRecord.Clear();
  const CString input(fuzz::WriteInput("moldbase.txt", fuzz::Text(data, size)));
  CString fault;
  const int read = LoadMoldBaseDataFile(input, &fault);
  if (read == PRO_TK_BAD_INPUTS) {
    // A damaged file (a field missing, a size no finite number) names its first bad field
    // and leaves the record as it was.
    FUZZ_CHECK(fault.str().rfind("第 ", 0) == 0, "a damaged file names its first bad field: " + fault.str());
    for (int line = 1; line <= kMoldBaseFieldCount; ++line)
      FUZZ_CHECK(MoldBaseRecord.Field(line).IsEmpty(), "a refused file changes no field");
    return 0;
  }
  if (read != PRO_TK_NO_ERROR) {
    FUZZ_CHECK(ReadFileAll(input).IsEmpty(), "only a file without text loads nothing");
    return 0;
  }
  const MoldBaseRecordType loaded = MoldBaseRecord;
  const CString saved(fuzz::WorkFolder() + "/saved.txt");
  const int status = WriteMoldBaseDataFile(saved);
  if (status != PRO_TK_NO_ERROR) {
    FUZZ_CHECK(status == PRO_TK_BAD_INPUTS, "the save can write its own folder");
    bool refusable = false;
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) refusable |= !IsLineValue(loaded.Field(line));
    FUZZ_CHECK(refusable, "a save is refused only for a value the file cannot hold");
    return 0;
  }
  MoldBaseRecord.Clear();
  FUZZ_CHECK(LoadMoldBaseDataFile(saved) == PRO_TK_NO_ERROR, "the saved file loads");
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    FUZZ_CHECK(MoldBaseRecord.Field(line) == loaded.Field(line),
               "field " + std::to_string(line) + " reads back the same: \"" + loaded.Field(line).str() + "\" became \"" +
                   MoldBaseRecord.Field(line).str() + "\"");
  return 0;
}
