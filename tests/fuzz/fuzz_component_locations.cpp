// The component-location exchange file (addin/moldbase/record/component_locations.h): any
// file in the snapshot's place restores the positions; the positions are written again
// and the new snapshot restores the same, unless a value is one the file cannot hold,
// which the write refuses whole.
#include <cstdlib>

#include "common/catalogue_text.h"
#include "fuzz_support.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/value_lines.h"
#include "toolkit/types.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The snapshot lies in the temporary folder: this process's folder.
  setenv("TMPDIR", fuzz::WorkFolder().c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MoldBaseRecord.Clear();
  FUZZ_CHECK(WriteComponentLocations() == PRO_TK_NO_ERROR, "an empty record is written");
  const std::string path = ComponentLocationFilePath().str();
  FUZZ_CHECK(path.compare(0, fuzz::WorkFolder().size(), fuzz::WorkFolder()) == 0, "the snapshot is ours");
  fuzz::WriteInput(path.substr(fuzz::WorkFolder().size() + 1), fuzz::Text(data, size));
  if (ReadComponentLocations(0) != PRO_TK_NO_ERROR) {
    FUZZ_CHECK(ReadFileAll(CString(path)).IsEmpty(), "only a snapshot without text restores nothing");
    return 0;
  }
  const MoldBaseRecordType restored = MoldBaseRecord;
  const int status = WriteComponentLocations();
  if (status != PRO_TK_NO_ERROR) {
    FUZZ_CHECK(status == PRO_TK_BAD_INPUTS, "the snapshot can be written");
    bool refusable = false;
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) refusable |= !IsLineValue(restored.Field(line));
    FUZZ_CHECK(refusable, "a write is refused only for a value the file cannot hold");
    FUZZ_CHECK(ReadComponentLocations(0) == PRO_TK_E_NOT_FOUND, "a refused write leaves no snapshot to restore");
    return 0;
  }
  MoldBaseRecord.Clear();
  FUZZ_CHECK(ReadComponentLocations(0) == PRO_TK_NO_ERROR, "the new snapshot restores");
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    FUZZ_CHECK(MoldBaseRecord.Field(line) == restored.Field(line),
               "field " + std::to_string(line) + " reads back the same");
  return 0;
}
