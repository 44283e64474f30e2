// Interlock size files (components/interlock_size.h): any bytes read as the size of each of
// the six types are either read whole (every record the type reads is in the file) or
// refused as short, never read in part; a read value has no trailing blank and fits its 20
// bytes; Top_Lock's chamfer switch is set only by "Chamfer"; and the model tables and names
// made of any values are computed without a fault.
#include <cstdint>
#include <string>

#include "components/interlock_models.h"
#include "components/interlock_size.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  FixedWidthRecords file(kInterlockRecordBytes);
  file.Take(bytes);
  for (int type = 0; type < kInterlockTypeCount; ++type) {
    const InterlockType* t = InterlockTypeAt(type);
    InterlockSize read;
    read.records[0] = "before";
    const InterlockSizeRead result = ParseInterlockSize(file, type, &read);
    const int last = t->records.back();
    const bool whole = bytes.size() >= static_cast<size_t>(last * kInterlockRecordBytes + kInterlockValueBytes);
    FUZZ_CHECK((result == InterlockSizeRead::Read) == whole, "a size is read exactly when its last value is there");
    if (result != InterlockSizeRead::Read) {
      FUZZ_CHECK(read.records[0] == "before", "a short file leaves the size as it was");
      continue;
    }
    for (int k = 0; k < kInterlockMaxRecords; ++k) {
      const std::string& value = read.Record(k).str();
      FUZZ_CHECK(value.size() <= 4 * kInterlockValueBytes, "a value comes from its 20 bytes");
      FUZZ_CHECK(value.empty() || value.back() != ' ', "a value has no trailing blank");
    }
    if (type == kTopLock)
      FUZZ_CHECK(read.chamfer == (file.Field(6, 0, kInterlockValueBytes) == "Chamfer"), "only Chamfer chamfers");
    for (const char* supplier : {"HASCO", "LKM", "DME"}) {
      InterlockInput in;
      in.type = type;
      in.supplier = supplier;
      in.size = read.Record(0);
      in.diameter = read.Record(t->screw_diameter);
      const InterlockTables tables = InterlockModelTables(read, in);
      FUZZ_CHECK(tables.assembly.Positions() <= 15, "the assembly rows stay within the templates' positions");
    }
    const InterlockNames names =
        MakeInterlockNames("FUZ", type, read, read.Record(1), read.Record(t->screw_diameter), read.Record(2), read.Record(3));
    CString bad;
    if (!CheckInterlockNames(type, names, &bad)) FUZZ_CHECK(!bad.IsEmpty() || names.base.IsEmpty(), "a refusal names its name");
  }
  return 0;
}
