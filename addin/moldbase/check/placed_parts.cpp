/*
 * Collects the check families that register themselves by name and runs them one after another
 * over one reading of the mold. CheckPlacedParts bundles the reading, the plates, the findings and
 * the settings into a single PlacedCheck, which each family receives. The methods of PlacedCheck
 * are the lookups the families share, among them parameters and dimensions read from the model
 * behind a part's handle.
 */
#include "moldbase/check/placed_parts.h"

#include <algorithm>
#include <cstring>

#include "common/dimensions.h"
#include "common/parameters.h"
#include "moldbase/check/mold_check.h"

namespace {

std::vector<PlacedFamily>& Registry() {
  // Built on the first call, so a registration made during static initialization finds the list
  // ready, whichever file is initialized first.
  static std::vector<PlacedFamily> families;
  return families;
}

}  // namespace

bool RegisterPlacedFamily(const char* name, PlacedFamilyCheck check) {
  Registry().push_back({name, check});
  return true;
}

std::vector<PlacedFamily> PlacedFamilies() {
  std::vector<PlacedFamily> families = Registry();
  // Registration order across files is not fixed by the language; sorting by name keeps the order
  // of the findings repeatable.
  std::sort(families.begin(), families.end(),
            [](const PlacedFamily& a, const PlacedFamily& b) { return std::strcmp(a.name, b.name) < 0; });
  return families;
}

const StackedPlate* PlacedCheck::Plate(PlateKind kind) const {
  for (const StackedPlate& p : plates)
    if (p.kind == kind) return &p;
  return nullptr;
}

std::vector<const PlacedComponent*> PlacedCheck::Named(const CString& name) const {
  std::vector<const PlacedComponent*> parts;
  // The pointers lead into reading.placed and hold only while that list is unchanged.
  for (const PlacedComponent& c : reading.placed)
    if (ModelNamedAs(c.model, name)) parts.push_back(&c);
  return parts;
}

std::string PlacedCheck::JudgeEnd(const PlacedComponent& part, const PartEnd& end, bool upper) const {
  return JudgePartEnd(plates, part.box, end, upper);
}

CString PlacedCheck::Param(const PlacedComponent& part, const CString& name) {
  ProModelitem owner;
  if (ProMdlToModelitem(part.handle, &owner) != PRO_TK_NO_ERROR) return CString();
  return GetParamValue(name, &owner);
}

bool PlacedCheck::Dim(const PlacedComponent& part, const CString& symbol, double* value) {
  ProDimension* dimensions = nullptr;
  if (CollectDimensions(static_cast<ProSolid>(part.handle), &dimensions) != PRO_TK_NO_ERROR) return false;
  // The result is kept in a variable so that the array is freed whether or not the symbol was
  // found.
  const bool found = GetDimValueBySymbol(dimensions, symbol, value) == PRO_TK_NO_ERROR;
  ProArrayFree(reinterpret_cast<ProArray*>(&dimensions));
  return found;
}

std::string PlacedCheck::At(const PlacedComponent& part) {
  return part.model.str() + " at (" + FormatLength(part.origin[0]) + ", " + FormatLength(part.origin[1]) + ", " +
         FormatLength(part.origin[2]) + ")";
}

void CheckPlacedParts(const MoldReading& reading, const std::vector<StackedPlate>& plates,
                      std::vector<std::string>* findings, const MoldCheckSettings& settings) {
  const PlacedCheck check{reading, plates, findings, settings};
  for (const PlacedFamily& family : PlacedFamilies()) family.check(check);
}
