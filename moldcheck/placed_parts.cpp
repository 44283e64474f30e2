#include "moldcheck/placed_parts.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "common/dimensions.h"
#include "common/parameters.h"
#include "moldcheck/part_ends.h"

namespace {

// A model's dimensions, or null when the host cannot give them (a model without dimensions
// gives an array all the same, freed here).
ProDimension* Collected(ProMdl handle) {
  ProDimension* dimensions = nullptr;
  if (CollectDimensions(static_cast<ProSolid>(handle), &dimensions) == PRO_TK_NO_ERROR) return dimensions;
  if (dimensions) ProArrayFree(reinterpret_cast<ProArray*>(&dimensions));
  return nullptr;
}

std::vector<PlacedFamily>& Registry() {
  static std::vector<PlacedFamily> families;
  return families;
}

// What the families read of the placed parts' models while the checks run: a check only reads,
// so a model's parameters and dimensions stay as they are, and the families ask the same ones
// again and again (every family asks every part's DESCRIPTION). Kept for one CheckPlacedParts.
class ValuesRead {
 public:
  ValuesRead() : outer_(current_) { current_ = this; }
  ~ValuesRead() {
    current_ = outer_;
    for (auto& [handle, dimensions] : dimensions_)
      if (dimensions) ProArrayFree(reinterpret_cast<ProArray*>(&dimensions));
  }
  ValuesRead(const ValuesRead&) = delete;
  ValuesRead& operator=(const ValuesRead&) = delete;
  static ValuesRead* Current() { return current_; }

  const CString* KnownParam(ProMdl handle, const CString& name) const {
    auto known = params_.find({handle, name.str()});
    return known == params_.end() ? nullptr : &known->second;
  }
  const CString& KeepParam(ProMdl handle, const CString& name, const CString& value) {
    return params_[{handle, name.str()}] = value;
  }
  // The model's dimensions, collected once (null when they cannot be).
  ProDimension* Dimensions(ProMdl handle) {
    auto known = dimensions_.find(handle);
    if (known != dimensions_.end()) return known->second;
    return dimensions_[handle] = Collected(handle);
  }
  // The value of a symbol (false when the model has none), asked of the host once.
  std::pair<bool, double>* KnownDim(ProMdl handle, const CString& symbol) {
    auto known = dims_.find({handle, symbol.str()});
    return known == dims_.end() ? nullptr : &known->second;
  }
  void KeepDim(ProMdl handle, const CString& symbol, bool found, double value) {
    dims_[{handle, symbol.str()}] = {found, value};
  }

 private:
  static thread_local ValuesRead* current_;
  ValuesRead* outer_;
  std::map<std::pair<ProMdl, std::string>, CString> params_;
  std::map<ProMdl, ProDimension*> dimensions_;
  std::map<std::pair<ProMdl, std::string>, std::pair<bool, double>> dims_;
};

thread_local ValuesRead* ValuesRead::current_ = nullptr;

}  // namespace

bool RegisterPlacedFamily(const char* name, PlacedFamilyCheck check) {
  Registry().push_back({name, check});
  return true;
}

std::vector<PlacedFamily> PlacedFamilies() {
  std::vector<PlacedFamily> families = Registry();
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
  for (const PlacedComponent& c : reading.placed)
    if (ModelNamedAs(c.model, name)) parts.push_back(&c);
  return parts;
}

std::string PlacedCheck::JudgeEnd(const PlacedComponent& part, const PartEnd& end, bool upper) const {
  return JudgePartEnd(plates, part.box, end, upper);
}

CString PlacedCheck::Param(const PlacedComponent& part, const CString& name) {
  ValuesRead* read = ValuesRead::Current();
  if (read)
    if (const CString* known = read->KnownParam(part.handle, name)) return *known;
  ProModelitem owner;
  if (ProMdlToModelitem(part.handle, &owner) != PRO_TK_NO_ERROR) return CString();
  const CString value = GetParamValue(name, &owner);
  return read ? read->KeepParam(part.handle, name, value) : value;
}

bool PlacedCheck::Dim(const PlacedComponent& part, const CString& symbol, double* value) {
  ValuesRead* read = ValuesRead::Current();
  if (!read) {
    ProDimension* dimensions = Collected(part.handle);
    if (!dimensions) return false;
    const bool found = GetDimValueBySymbol(dimensions, symbol, value) == PRO_TK_NO_ERROR;
    ProArrayFree(reinterpret_cast<ProArray*>(&dimensions));
    return found;
  }
  if (const std::pair<bool, double>* known = read->KnownDim(part.handle, symbol)) {
    if (known->first) *value = known->second;
    return known->first;
  }
  ProDimension* dimensions = read->Dimensions(part.handle);
  if (!dimensions) return false;  // the host gives none
  double got = 0;
  const bool found = GetDimValueBySymbol(dimensions, symbol, &got) == PRO_TK_NO_ERROR;
  read->KeepDim(part.handle, symbol, found, got);
  if (found) *value = got;
  return found;
}

std::string PlacedCheck::At(const PlacedComponent& part) {
  if (part.at.empty())
    part.at = part.model.str() + " at (" + FormatLength(part.origin[0]) + ", " + FormatLength(part.origin[1]) + ", " +
              FormatLength(part.origin[2]) + ")";
  return part.at;
}

void CheckPlacedParts(const MoldReading& reading, const std::vector<StackedPlate>& plates,
                      std::vector<std::string>* findings, const MoldCheckSettings& settings) {
  const PlacedCheck check{reading, plates, findings, settings};
  ValuesRead read;
  for (const PlacedFamily& family : PlacedFamilies()) family.check(check);
}
