#include "components/sprue_seats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

// Sets a dimension by its symbol; false when the model has none of that symbol or the host
// refuses the value.
bool SetDimension(ProMdl model, const char* symbol, double value) {
  ProDimension* dims = nullptr;
  const bool set = CollectDimensions(static_cast<ProSolid>(model), &dims) == PRO_TK_NO_ERROR &&
                   SetDimValueBySymbol(dims, symbol, value) == PRO_TK_NO_ERROR;
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  return set;
}

double ValueOr(ProMdl model, const char* symbol, double fallback) {
  double value = fallback;
  return model && DimensionValue(model, symbol, &value) ? value : fallback;
}

// Where the bushing's head sits: sunk under the ring where it is wider than the ring's bore;
// unless the bushing's length was just written, the length takes up the change, so that the
// sprue ends where it did. The sprue system's d31, its new value, or -1 when the sprue system
// has no such dimension (a project made before the head could sink).
double SinkBushingHead(ProMdl system, ProMdl bushing, ProMdl ring, bool lengthWritten) {
  double placed = 0;
  if (!system || !DimensionValue(system, "d31", &placed)) return -1;
  if (!bushing || !ring) return placed;
  const double sink = SprueHeadSink(ValueOr(bushing, "d5", 0), ValueOr(bushing, "d16", 0), ValueOr(bushing, "d17", 0),
                                    ValueOr(ring, "d6", 0), ValueOr(ring, "d8", 0));
  if (sink == placed) return placed;
  const double length = ValueOr(bushing, "d6", 0), head = ValueOr(bushing, "d7", 0);
  // A bushing no longer than its head after the change keeps its length (the sprue ends lower).
  if (!lengthWritten && length - (sink - placed) > head && SetDimension(bushing, "d6", length - (sink - placed)))
    ProSolidRegenerate(static_cast<ProSolid>(bushing), 0);
  if (!SetDimension(system, "d31", sink)) return placed;
  ProSolidRegenerate(static_cast<ProSolid>(system), 0);
  return sink;
}

}  // namespace

double PlacedSprueHeadSink(ProMdl sprueSystem) { return ValueOr(sprueSystem, "d31", 0); }

double SprueHeadSink(double head, double flange, double flangeHeight, double ringBore, double ringSink) {
  const double widest = flange > head && flangeHeight > 0 ? flange : head;
  return ringSink > 0 && widest > ringBore ? ringSink : 0;
}

double SprueScrewLengthInPlate(double length, double screw, double head, double sink, double thickness) {
  // The screw's thread starts M under the bushing's head's top (its head sunk in the
  // bushing's), so it reaches sink + M + LL under the plate's face: 1 mm of steel is left
  // under it. It must still pass the bushing's head by 1 mm to hold it.
  const double room = std::floor(thickness - sink - screw - 1);
  return length > room && room >= head - screw + 1 ? room : length;
}

int WriteSprueSeats(const CString& prefix, ProMdl assembly, bool bushingLengthWritten) {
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
  // The plates under the sprue system, and the one its seats are cut in: the top clamp plate,
  // else the plate that carries the seats alone (the A plate of a base without one).
  std::vector<ProMdl> plates;
  ProMdl seat = nullptr;
  for (ProMdl part : CollectVisitedModels(static_cast<ProSolid>(assembly), AddPartsRecursive)) {
    ProModelitem self;
    if (std::find(plates.begin(), plates.end(), part) != plates.end() ||
        ProMdlToModelitem(part, &self) != PRO_TK_NO_ERROR || GetParamValue("SPRUE_BUSH_D", &self).IsEmpty())
      continue;
    plates.push_back(part);
    if (!GetParamValue("SPRUE_SCREW_L", &self).IsEmpty() &&
        (!seat || GetParamValue("DESCRIPTION", &self) == "Top clamp plate"))
      seat = part;
  }
  const double sink = SinkBushingHead(RetrieveModel(prefix + "_sprue_sys.asm", PRO_MDL_ASSEMBLY),
                                      RetrieveModel(prefix + "_sprue_bush.prt", PRO_MDL_PART),
                                      RetrieveModel(prefix + "_locating_ring.prt", PRO_MDL_PART), bushingLengthWritten);
  // The bushing's screws stay in the plate of the seats: a tall head in a thin plate shortens
  // them (from the length the bushing command wrote) to what the plate holds under the head.
  // Where the plate leaves them no room under the head, they reach on into the plate under
  // it by SPRUE_SCREW_PAST (the A plate of a large gate's base cuts their holes).
  double thickness = 0, past = 0;
  ProMdl bushing = RetrieveModel(prefix + "_sprue_bush.prt", PRO_MDL_PART);
  ProMdl screw = RetrieveModel(prefix + "_screw_sprue.prt", PRO_MDL_PART);
  ProModelitem screwItem;
  if (screw && bushing && seat && DimensionValue(seat, "d13", &thickness) &&
      ProMdlToModelitem(screw, &screwItem) == PRO_TK_NO_ERROR && !GetParamValue("LL", &screwItem).IsEmpty()) {
    const double length = std::atof(GetParamValue("LL", &screwItem).str().c_str());
    const double size = ValueOr(screw, "d1", 0), head = std::max(sink, 0.0);
    const double fitted = SprueScrewLengthInPlate(length, size, ValueOr(bushing, "d7", 0), head, thickness);
    if (fitted != length && SetParamValue("LL", FormatNumber(fitted, 0), &screwItem) == PRO_TK_NO_ERROR)
      ProSolidRegenerate(static_cast<ProSolid>(screw), 0);
    past = std::max(head + size + ValueOr(screw, "d2", fitted) - thickness, 0.0);
  }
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
  if (sink >= 0) written.emplace_back("SPRUE_BUSH_SINK", FormatNumber(sink, 6));
  if (seat) written.emplace_back("SPRUE_SCREW_PAST", FormatNumber(past, 6));
  for (ProMdl part : plates) {
    ProModelitem self;
    ProMdlToModelitem(part, &self);
    // The plates the bushing only passes through carry its shank's diameter alone.
    for (const auto& [param, value] : written)
      if (!GetParamValue(param, &self).IsEmpty()) SetParamValue(param, value, &self);
  }
  return static_cast<int>(plates.size());
}
