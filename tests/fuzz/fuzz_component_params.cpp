// The mold-base component catalogue's parameter file of a standard size and its plate
// default thicknesses (moldbase/record/component_refresh.h): any file, read as either,
// refreshes the record as each choice of the definition dialog does (every way of reading
// the parameter lines, every gate type, both space-block layouts; the pins placed and the
// screw patterns laid out; the thicknesses of each column). Whatever the file holds, a value
// taken from it is one field of it, and the record it leaves is saved by the mold-base data
// file whole or refused whole.
#include "common/catalogue_text.h"
#include "fuzz_support.h"
#include "moldbase/record/component_refresh.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/value_lines.h"
#include "toolkit/types.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

// The record is saved whole, or refused whole for a value the file cannot hold (a value the
// catalogue file gave with a character no line of the data file can keep).
void CheckSavable(const char* after) {
  bool holdable = true;
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) holdable = holdable && IsLineValue(MoldBaseRecord.Field(line));
  const int status = WriteMoldBaseDataFile(CString(fuzz::WorkFolder() + "/saved.txt"));
  FUZZ_CHECK(status == (holdable ? PRO_TK_NO_ERROR : PRO_TK_BAD_INPUTS), std::string(after) + ": saved, or refused whole");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString text = ReadFileAll(CString(fuzz::WriteInput("params.txt", fuzz::Text(data, size))));
  const ComponentParams params = ComponentParams::FromText(text);
  const ParamLines modes[] = {ParamLines::All, ParamLines::GateChange, ParamLines::TypedWidth, ParamLines::TypedLength};
  // Each gate type once in each layout's company, every way of reading the lines.
  const std::pair<const char*, const char*> cases[] = {
      {"大水口", "横向"}, {"细水口", "纵向"}, {"简化型细水口", "横向"}, {"热流道", "纵向"}};
  for (const auto& [gate, layout] : cases)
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
      if (mode != ParamLines::All) continue;
      // The screw patterns from what the whole file gave (they look every field up by name).
      SetAllScrewPatterns();
      SpaceCoreScrewRows();
      SpaceCavityScrewRows();
    }
  CheckSavable("a refresh");
  MoldBaseRecord.Clear();
  for (const char* gate : {"大水口", "细水口", "热流道"})
    for (int k = 1; k <= CountItems(text, 2) + 1 && k <= 24; ++k) {
      MoldBaseRecord.CLAMPW_X1 = MoldBaseRecord.CLAMPW_X2 = "25";
      ApplyPlateDefaults(text, k, gate);
      FUZZ_CHECK(MoldBaseRecord.THICKNESS_SB == GetItem(text, 8, k), "column k of line 8");
    }
  CheckSavable("the plate defaults");
  return 0;
}
