// The slider accessories' spec files (addin/slider/accessory_spec.h): any file reads as the
// fourteen values of a center rail, a missing or empty one as none; each value is one word;
// and whatever they hold, the placers' dimension rows and names are made from them (a value
// that is no number counts as 0, and a name the host could not take is refused before use).
#include <cmath>

#include "common/catalogue_text.h"
#include "common/model_naming.h"
#include "fuzz_support.h"
#include "slider/accessory_placements.h"
#include "slider/accessory_spec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString path(fuzz::WriteInput("spec.txt", fuzz::Text(data, size)));
  std::vector<CString> values{"kept"};
  const bool read = ReadSpecValues(path, 14, &values);
  FUZZ_CHECK(read == !ReadFileAll(path).IsEmpty(), "only a file without text reads as none");
  if (!read) {
    FUZZ_CHECK(values.size() == 1 && values[0] == "kept", "a spec not read changes nothing");
    return 0;
  }
  FUZZ_CHECK(values.size() == 14, "a value for every line asked for");
  for (const CString& v : values) FUZZ_CHECK(v.Find(' ') < 0 && v.Find('^') < 0, "a value is one word");

  // The spec as each placer takes it.
  WearPlateOrder wear;
  wear.prefix = "P";
  wear.plate_name = "wear_plate";
  wear.slider_index = "1";
  wear.width = values[0], wear.length = values[1], wear.thickness = values[2];
  wear.line4 = values[3], wear.line5 = values[4], wear.line6 = values[5];
  wear.screw.diameter = values[7], wear.screw.length = values[8];
  wear.r1 = wear.r2 = values[9];
  wear.direction = values[10];
  for (CString& c : wear.corners) c = values[11];
  WearPlateRows(wear);
  IsModelName(WearPlateScrewName(wear));

  AdjustmentPlateOrder sap;
  sap.width = values[0], sap.length = values[1], sap.corner_style = values[6];
  sap.screw.diameter = values[7], sap.screw.length = values[8];
  AdjustmentPlateRows(sap);
  const AdjustmentPlateNames names = AdjustmentPlateNamesOf(sap);
  FUZZ_CHECK(names.plate.Find('^') < 0 && names.assembly.Find('^') < 0, "a name holds no line end");

  CenterRailOrder rail;
  rail.spec = values;
  rail.front_corner = values[11];
  rail.back_corner = values[12];
  for (const auto& [position, value] : CenterRailRows(rail)) {
    FUZZ_CHECK(position >= 0 && position <= 21, "the rail's positions");
    (void)value;
  }
  const CString letter = CornerCodeLetter(rail.front_corner, rail.back_corner);
  FUZZ_CHECK(letter.GetLength() <= 1, "a corner code is one letter or none");

  BalancePlateOrder balance;
  balance.spec.assign(values.begin(), values.begin() + 7);
  balance.spec_name = values[13];
  BalancePlateRows(balance);
  BalancePlateNames(balance);
  return 0;
}
