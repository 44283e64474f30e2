// The mold check of the parts the placing commands put into a mold (ejectors, lifters,
// sliders, springs, screws, the sprue system, interlocks, waterlines, library components):
// each family of placed parts is judged by a check of its own against the plates as they
// stand and the values written on its parts.
//
// A family's check is a function registered by its own source file with
// REGISTER_PLACED_FAMILY; the mold check runs every registered check, in the order of their
// names (those registered with REGISTER_LAST_PLACED_FAMILY after the others), on the parts read
// from the assembly checked (MoldReading::placed). A check finds its parts by their models'
// names and adds one finding a line (naming the part, what was found and what its values want).
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/template_symbol.h"
#include "moldbase/builder/build_values.h"
#include "moldcheck/mold_reading.h"
#include "moldcheck/part_families.h"

// What the check asks of a mold besides its record: the least steel a waterline channel
// leaves to any other hole or cut of its part, millimetres; the least wall a plate's pocket
// or cut leaves to the plate's sides and floor, millimetres; whether the pins, bushes,
// screws, ejectors and lifters are judged by the holes they stand in; and whether the parts'
// clashes are named.
struct MoldCheckSettings {
  double waterlineSteel = 3.0;
  double wallSteel = 5.0;
  bool partsInHoles = true;
  // Whether the plates' pockets and cuts family names a hole that opens into a pocket or slot
  // (a setting, so that a caller can judge a mold with and without it).
  bool holesIntoPockets = true;
  // Whether every two parts of the assembly whose solids share steel are named, as the clash
  // check names them (part_clashes.cpp).
  bool clashes = true;
};

struct PlacedCheck {
  const MoldReading& reading;
  const std::vector<StackedPlate>& plates;  // the stack as built (the record's place for a plate not built)
  std::vector<std::string>* findings;
  MoldCheckSettings settings{};

  // The plate of that kind as it stands, or null when the record's stack has none.
  const StackedPlate* Plate(PlateKind kind) const;
  // The placed parts whose model is `name` alone or after a prefix (ModelNamedAs), in order.
  std::vector<const PlacedComponent*> Named(const CString& name) const;
  // "" when an end of the part stands where `end` says among the plates (JudgePartEnd).
  std::string JudgeEnd(const PlacedComponent& part, const PartEnd& end, bool upper) const;
  // A parameter of the part's model (its own, not a feature's), "" when it has none.
  static CString Param(const PlacedComponent& part, const CString& name);
  // A dimension of the part's model by its symbol; false when it has none.
  static bool Dim(const PlacedComponent& part, const CString& symbol, double* value);
  static bool Dim(const PlacedComponent& part, const TemplateSymbol& symbol, double* value) {
    return Dim(part, CString(symbol.symbol), value);
  }
  // "T1_EJ_PIN at (12, -40, -115)": a part named with its origin, as findings begin.
  static std::string At(const PlacedComponent& part);
  void Add(const std::string& finding) const { findings->push_back(finding); }

  // Two parts, by their paths from the assembly read, whose shared steel a family has named in
  // words of its own (a part in a plate's steel with no hole of its size, a standard part in a
  // placed one): the clashes of the mold's parts, judged after every other family, leave the
  // pair out, so that the check names it once.
  using PathPair = std::pair<std::vector<int>, std::vector<int>>;
  std::set<PathPair>* steelNamed = nullptr;
  void NameSharedSteel(const std::vector<int>& a, const std::vector<int>& b) const {
    if (steelNamed) steelNamed->insert(a < b ? PathPair{a, b} : PathPair{b, a});
  }
  bool SharedSteelNamed(const std::vector<int>& a, const std::vector<int>& b) const {
    return steelNamed && steelNamed->count(a < b ? PathPair{a, b} : PathPair{b, a}) > 0;
  }
};

using PlacedFamilyCheck = void (*)(const PlacedCheck&);

struct PlacedFamily {
  const char* name;  // what the family is ("ejector pins")
  PlacedFamilyCheck check;
  bool last = false;  // judged after every other family (what they named it leaves out)
};

// The registered families, by name, those judged last after the others.
std::vector<PlacedFamily> PlacedFamilies();
// Registers a family; returns true so that a file can register at its start-up.
bool RegisterPlacedFamily(const char* name, PlacedFamilyCheck check, bool last = false);

#define REGISTER_PLACED_FAMILY(name, check) \
  [[maybe_unused]] static const bool kRegistered_##check = RegisterPlacedFamily(name, check)
// A family judged after every other one.
#define REGISTER_LAST_PLACED_FAMILY(name, check) \
  [[maybe_unused]] static const bool kRegistered_##check = RegisterPlacedFamily(name, check, true)

// Runs every registered family's check on the reading's placed parts.
void CheckPlacedParts(const MoldReading& reading, const std::vector<StackedPlate>& plates,
                      std::vector<std::string>* findings, const MoldCheckSettings& settings = {});
