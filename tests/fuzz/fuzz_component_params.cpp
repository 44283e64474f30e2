// The mold-base component catalogue's parameter file of a standard size and its plate
// default thicknesses (moldbase/dialog/component_refresh.h): any file, read as either,
// refreshes the record as each choice of the definition dialog does (every way of reading
// the parameter lines, every gate type, both space-block layouts; the pins placed and the
// screw patterns laid out; the thicknesses of each column). Whatever the file holds, the
// record it leaves is one the mold-base data file can save, and a value taken from the file
// is one field of it.
#include "common/catalogue_text.h"
#include "fuzz_support.h"
#include "moldbase/dialog/component_refresh.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/value_lines.h"
#include "toolkit/types.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

void CheckSavable(const char* after) {
  for (int line = 1; line <= kMoldBaseFieldCount; ++line)
    FUZZ_CHECK(IsLineValue(MoldBaseRecord.Field(line)), std::string(after) + ": field " + MoldBaseField(line).name +
                                                             " holds \"" + MoldBaseRecord.Field(line).str() + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString text = ReadFileAll(CString(fuzz::WriteInput("params.txt", fuzz::Text(data, size))));
  const ComponentParams params = ComponentParams::FromText(text);
  const ParamLines modes[] = {ParamLines::All, ParamLines::GateChange, ParamLines::TypedWidth, ParamLines::TypedLength};
  for (const char* gate : {"大水口", "细水口", "简化型细水口", "热流道"})
    for (const char* layout : {"横向", "纵向"})
      for (const ParamLines mode : modes) {
        MoldBaseRecord.Clear();
        MoldBaseRecord.SBLAYOUT = layout;
        MoldBaseRecord.QTY_CRSCREW = "6";
        MoldBaseRecord.QTY_CVSCREW = "4";
        const RefreshSizes sizes = SizesOf("250", "300");
        const EdgeDistances e = StoreComponentParams(params, mode, gate, sizes);
        if (mode == ParamLines::All) {
          FUZZ_CHECK(MoldBaseRecord.DIA_GPIN == GetItem(text, 1, 1), "the guide pin diameter is field 1 of line 1");
          FUZZ_CHECK(MoldBaseRecord.DIA_GPIN.Find(' ') < 0, "a value is one field");
        }
        PlaceGuidePins(e, sizes, true, true);
        PlaceSupportPins(e, sizes, true, true);
        PlaceReturnPins(e, sizes, true);
        PlaceEjectorGuidePins(e, sizes, true);
        SetAllScrewPatterns();
        SpaceCoreScrewRows();
        SpaceCavityScrewRows();
        CheckSavable("a refresh");
      }
  for (int k = 1; k <= CountItems(text, 2) + 1 && k <= 24; ++k)
    for (const char* gate : {"大水口", "细水口", "热流道"}) {
      MoldBaseRecord.Clear();
      MoldBaseRecord.CLAMPW_X1 = MoldBaseRecord.CLAMPW_X2 = "25";
      ApplyPlateDefaults(text, k, gate);
      FUZZ_CHECK(MoldBaseRecord.THICKNESS_SB == GetItem(text, 8, k), "column k of line 8");
      CheckSavable("the plate defaults");
    }
  return 0;
}
