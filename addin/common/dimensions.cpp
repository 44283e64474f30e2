/*
 * Collects a solid's dimensions into a toolkit array, then reads or writes them by symbol or by
 * position. The by-symbol functions all run through ForEachWithSymbol, which works out the status,
 * and differ only in the action they pass. Writes go to the host one at a time and are not rolled
 * back, so after a failure some dimensions may already hold new values.
 */
#include "common/dimensions.h"

#include <cmath>

#include "common/wide_text.h"

namespace {

// The data is the address of the caller's array pointer, since adding an element may move the
// array. PRO_VALUE_UNUSED as the index appends at the end, which keeps the visiting order. A
// status other than 0 ends the visit.
ProError AppendDimension(ProDimension* dimension, ProError, ProAppData data) {
  return ProArrayObjectAdd(static_cast<ProArray*>(data), PRO_VALUE_UNUSED, 1, dimension);
}

// Calls `use` on every dimension of the array that carries the symbol; see the header
// for the status.
template <typename Use>
ProError ForEachWithSymbol(ProDimension* dimensions, const CString& symbol, Use use) {
  int count = 0;
  if (ProError status = ProArraySizeGet(dimensions, &count); status != PRO_TK_NO_ERROR) return status;
  bool matched = false;
  ProError result = PRO_TK_NO_ERROR;
  for (int i = 0; i < count; ++i) {
    ProName name;
    // A dimension whose symbol cannot be read is passed over like one that does not match.
    if (ProDimensionSymbolGet(&dimensions[i], name) != PRO_TK_NO_ERROR) continue;
    if (FromWide(name) != symbol.str()) continue;
    matched = true;
    ProError status = use(&dimensions[i]);
    // The first refusal is kept while the loop goes on, so one refused dimension does not keep the
    // others with the same symbol from being handled.
    if (status != PRO_TK_NO_ERROR && result == PRO_TK_NO_ERROR) result = status;
  }
  return matched ? result : PRO_TK_E_NOT_FOUND;
}

}  // namespace

ProError FilterNotReldrivenDim(ProDimension* dimension, ProAppData) {
  ProBoolean driven = PRO_B_FALSE;
  ProDimensionIsReldriven(dimension, &driven);
  return driven ? PRO_TK_CONTINUE : PRO_TK_NO_ERROR;
}

ProError CollectDimensions(ProSolid solid, ProDimension** dimensions) {
  if (!dimensions) return PRO_TK_BAD_INPUTS;
  ProArray* array = reinterpret_cast<ProArray*>(dimensions);
  *dimensions = nullptr;
  ProError status = ProArrayAlloc(0, sizeof(ProDimension), 1, array);
  if (status != PRO_TK_NO_ERROR) {
    if (*dimensions) ProArrayFree(array);
    *dimensions = nullptr;
    return status;
  }
  return ProSolidDimensionVisit(solid, PRO_B_FALSE, AppendDimension, FilterNotReldrivenDim, array);
}

ProError GetDimValueBySymbol(ProDimension* dimensions, const CString& symbol, double* value) {
  if (!dimensions || !value) return PRO_TK_BAD_INPUTS;
  return ForEachWithSymbol(dimensions, symbol,
                           [value](ProDimension* dimension) { return ProDimensionValueGet(dimension, value); });
}

ProError SetDimValueBySymbol(ProDimension* dimensions, const CString& symbol, double value) {
  if (!dimensions) return PRO_TK_BAD_INPUTS;
  return ForEachWithSymbol(dimensions, symbol,
                           [value](ProDimension* dimension) { return ProDimensionValueSet(dimension, value); });
}

ProError SetSignedDimValue(ProDimension* dimension, double value) {
  if (!dimension || !std::isfinite(value)) return PRO_TK_BAD_INPUTS;
  ProBoolean flipped = PRO_B_FALSE;
  // Without the present direction the right sign cannot be chosen, so nothing is written.
  if (ProError status = ProDimensionFlippedGet(dimension, &flipped); status != PRO_TK_NO_ERROR) return status;
  const bool turnedNow = flipped == PRO_B_TRUE;
  // Zero has no side of its own, and signbit would even take -0.0 for a negative value, so the
  // present side counts as the wanted one.
  const bool wanted = value == 0.0 ? turnedNow : std::signbit(value);
  // The host turns a length on a negative value: hand it one only to change the side.
  const double size = std::fabs(value);
  // For a dimension not flipped, 5 is sent as 5 and -5 as -5, which turns it. For a flipped one,
  // -5 is sent as 5, which keeps its side, and 5 as -5, which turns it back.
  return ProDimensionValueSet(dimension, wanted != turnedNow ? -size : wanted ? size : value);
}

ProError SetSignedDimValueBySymbol(ProDimension* dimensions, const CString& symbol, double value) {
  if (!dimensions) return PRO_TK_BAD_INPUTS;
  return ForEachWithSymbol(dimensions, symbol,
                           [value](ProDimension* dimension) { return SetSignedDimValue(dimension, value); });
}

int DimensionCount(ProDimension* dimensions) {
  int count = 0;
  // A null array counts as empty, so loops over the count need no null test of their own.
  if (!dimensions || ProArraySizeGet(dimensions, &count) != PRO_TK_NO_ERROR) return 0;
  return count;
}

ProError SetDimValuesAtPositions(ProDimension* dimensions, const PositionRows& rows) {
  // With 8 dimensions the positions 0 to 7 pass. A null array has a count of 0, so any row is
  // refused, while an empty table still answers 0.
  const int count = DimensionCount(dimensions);
  for (const auto& row : rows)
    if (row.first < 0 || row.first >= count) return PRO_TK_E_NOT_FOUND;
  for (const auto& [position, value] : rows)
    if (ProError status = ProDimensionValueSet(&dimensions[position], value); status != PRO_TK_NO_ERROR) return status;
  return PRO_TK_NO_ERROR;
}

std::vector<double> DimensionValues(ProMdl model) {
  std::vector<double> values;
  ProDimension* dims = nullptr;
  // The status can be left aside: a failed allocation leaves dims null, and a visit that finds
  // nothing leaves an empty array, so both give no values.
  CollectDimensions(model, &dims);
  for (int i = 0; i < DimensionCount(dims); ++i) {
    // A value that cannot be read is still entered, as 0 unless the host wrote something else, so
    // that index i of the result keeps matching position i of the array.
    double v = 0;
    ProDimensionValueGet(&dims[i], &v);
    values.push_back(v);
  }
  // The array is freed whenever it exists, even when the visit found nothing to put in it.
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  return values;
}
