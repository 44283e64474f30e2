// The cavity pocket, on a pin-point base the puller bolts' places, and on another supplier's
// plates the A and B plates' thicknesses, that a designer types in MoldBase Define for the
// bases the sessions and examples build on: the catalogue walk's designer (FitPocket,
// PlacePullerBoltsAsADesigner and SupplierThickness in tests/addin/moldbase/dialog/mold_walk_test.cpp)
// works them out from the record of each base, keeping 35 mm of steel to the plates' sides and
// 5 mm to every hole of the catalogue's parts and the eyebolts' tapped holes, and taking the
// supplier's next step up from the sample's plates where the supplier does not make them; that
// walk's test holds this table to what it types; the sessions, which run the add-in in the
// command-line host, type them from here.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct DesignedBase {
  const char *supplier, *gate, *type;  // as the dialog lists them, "" for the one it opens on
  const char *width, *length;
  double pocketX, pocketY;  // the pocket's sides from the mold's middle (X1 = X2, Y1 = Y2)
  int boltAX = 0, boltAY = 0, boltBX = 0, boltBY = 0;  // the puller bolts on a pin-point base
  // The A and B plates' thicknesses typed in the plate list, "" where the sample's (LKM's 50
  // and 60) are among the supplier's.
  const char *plateA = "", *plateB = "";
};

inline const std::vector<DesignedBase>& DesignedBases() {
  static const std::vector<DesignedBase> bases = {
      {"", "", "", "150", "150", 40, 40},
      {"", "", "", "150", "200", 40, 65},
      {"", "", "", "200", "200", 59, 65},
      {"", "", "", "200", "250", 59, 90},
      {"", "", "", "250", "300", 80, 100},
      {"", "", "", "400", "450", 80, 100},
      {"", "", "BI型", "230", "270", 70, 99},
      {"HASCO", "", "", "150", "250", 40, 90, 0, 0, 0, 0, "56", "66"},
      {"", "细水口", "", "150", "150", 40, 19, 34, 59, 34, 59},
      {"", "细水口", "", "180", "180", 30, 55, 44, 63, 23, 71},
      {"", "细水口", "", "250", "250", 49, 90, 81, 21, 76, 43},
      {"", "细水口", "", "300", "300", 80, 64, 123, 24, 102, 34},
      {"", "热流道", "HCI型", "250", "300", 80, 100},
      {"HASCO", "细水口", "", "250", "300", 80, 75, 100, 34, 83, 20, "56", "66"},
  };
  return bases;
}

// The row of the table for a base, null when the table has none.
inline const DesignedBase* DesignedBaseFor(const std::string& supplier, const std::string& gate,
                                           const std::string& width, const std::string& length,
                                           const std::string& type = "") {
  for (const DesignedBase& b : DesignedBases())
    if (supplier == b.supplier && gate == b.gate && width == b.width && length == b.length && type == b.type)
      return &b;
  return nullptr;
}

// The steps of the open definition dialog in which the designer types the pocket through the
// pocket button (a new project's dialog opens with the pocket every base leaves room for, 50 x 50;
// the saved sample base keeps its 160 x 200).
inline std::string PocketSteps(const DesignedBase& b) {
  char steps[160];
  std::snprintf(steps, sizeof steps, "click 2034\nset 3120 %g\nset 3121 %g\nset 3122 %g\nset 3123 %g\nclick IDOK\n",
                b.pocketX, b.pocketX, b.pocketY, b.pocketY);
  return steps;
}

// The steps of the open definition dialog in which the designer places the four puller bolts A
// at (+-AX, +-AY) and the bolts B at (+-BX, +-BY), through the shoulder-bolt dialog's position
// dialog (the bolts standing apart, each group of four coupled): the record keeps the bolts'
// places when another size is chosen, so a pin-point base of another size has them placed anew.
// Bolts B at A's places are the coaxial bolts, picked in the shoulder-bolt dialog's type list,
// whose position dialog places both at once.
inline std::string PullerBolts(int ax, int ay, int bx, int by) {
  const auto set = [](int edit, int value) { return "set " + std::to_string(edit) + " " + std::to_string(value) + "\n"; };
  if (ax == bx && ay == by)
    return "click 2033\nselect 3433 同轴式\nclick 3437\ncheck 3458\n" + set(3450, ax) + set(3454, ay) +
           "click IDOK\nclick IDOK\n";
  return "click 2033\nclick 3437\ncheck 3484\n" + set(3460, ax) + set(3464, ay) + set(3468, bx) + set(3472, by) +
         "click IDOK\nclick IDOK\n";
}

// The steps of the open definition dialog in which the designer types the A and B plates'
// thicknesses in the plate list, "" for a plate he keeps (nothing where he keeps both).
inline std::string PlateSteps(const std::string& a, const std::string& b) {
  std::string steps;
  for (const auto& [plate, thickness] : {std::pair{"A板", a}, std::pair{"B板", b}})
    if (!thickness.empty()) steps += std::string("dblclick 3100 ") + plate + "\nset 2053 " + thickness + "\nclick IDOK\n";
  return steps.empty() ? steps : "click 2024\n" + steps + "click IDOK\n";
}

// The plates, the pocket and, on a pin-point base, the puller bolts of a row, as dialog steps.
inline std::string DesignerSteps(const DesignedBase& b) {
  return PlateSteps(b.plateA, b.plateB) + PocketSteps(b) +
         (b.boltAX ? PullerBolts(b.boltAX, b.boltAY, b.boltBX, b.boltBY) : std::string());
}

}  // namespace testing_support
