#include "components/sprue_seats.h"

#include <set>
#include <utility>
#include <vector>

#include "common/dimensions.h"
#include "common/model_renames.h"
#include "common/parameters.h"
#include "common/visits.h"

namespace {

ProError AppendDimension(ProDimension* dimension, ProError, ProAppData data) {
  return ProArrayObjectAdd(static_cast<ProArray*>(data), PRO_VALUE_UNUSED, 1, dimension);
}

// A dimension's value by its symbol, relation-driven ones too (the bushing's screw takes its
// length from its LL by a relation); false when the model has none of that symbol.
bool DimensionValue(ProMdl model, const char* symbol, double* value) {
  ProDimension* dims = nullptr;
  if (ProArrayAlloc(0, sizeof(ProDimension), 1, reinterpret_cast<ProArray*>(&dims)) != PRO_TK_NO_ERROR) return false;
  ProSolidDimensionVisit(static_cast<ProSolid>(model), PRO_B_FALSE, AppendDimension, nullptr, &dims);
  const bool found = GetDimValueBySymbol(dims, symbol, value) == PRO_TK_NO_ERROR;
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  return found;
}

}  // namespace

int WriteSprueSeats(const CString& prefix, ProMdl assembly) {
  if (!assembly) return 0;
  struct Source {
    const char* model;
    std::vector<std::pair<const char*, const char*>> values;  // symbol, plate parameter
  };
  const Source sources[] = {
      {"_sprue_bush",
       {{"d4", "SPRUE_BUSH_D"}, {"d5", "SPRUE_BUSH_HEAD"}, {"d7", "SPRUE_BUSH_H"}, {"d16", "SPRUE_BUSH_D1"},
        {"d17", "SPRUE_BUSH_H1"}, {"p34", "SPRUE_SCREWS"}, {"d23", "SPRUE_SCREW_PITCH_R"}}},
      {"_locating_ring",
       {{"d5", "SPRUE_RING_DIA"}, {"d7", "SPRUE_RING_T"}, {"d8", "SPRUE_RING_T1"}, {"p37", "SPRUE_RING_SCREWS"},
        {"d26", "SPRUE_RING_PITCH_R"}}},
      {"_screw_loc", {{"d1", "SPRUE_RING_SCREW"}, {"d3", "SPRUE_RING_SCREW_L"}}},
      {"_screw_sprue", {{"d1", "SPRUE_SCREW"}, {"d2", "SPRUE_SCREW_L"}}}};
  std::vector<std::pair<CString, CString>> written;  // plate parameter, value
  for (const Source& source : sources) {
    ProMdl model = RetrieveModel(prefix + source.model + ".prt", PRO_MDL_PART);
    if (!model) continue;
    for (const auto& [symbol, param] : source.values) {
      double value = 0;
      if (DimensionValue(model, symbol, &value)) written.emplace_back(param, FormatNumber(value, 6));
    }
  }
  if (written.empty()) return 0;
  std::set<ProMdl> plates;
  for (ProMdl part : CollectVisitedModels(static_cast<ProSolid>(assembly), AddPartsRecursive)) {
    ProModelitem self;
    if (plates.count(part) || ProMdlToModelitem(part, &self) != PRO_TK_NO_ERROR ||
        GetParamValue("SPRUE_BUSH_D", &self).IsEmpty())
      continue;
    // The plates the bushing only passes through carry its shank's diameter alone.
    for (const auto& [param, value] : written)
      if (!GetParamValue(param, &self).IsEmpty()) SetParamValue(param, value, &self);
    plates.insert(part);
  }
  return static_cast<int>(plates.size());
}
