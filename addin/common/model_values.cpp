/*
 * Writes rows of dimension values or parameter texts into one model through the shared dimension
 * and parameter helpers. Both dimension writers collect the list anew on each call and free it
 * before returning.
 */
#include "common/model_values.h"

#include "common/dimensions.h"
#include "common/parameters.h"

void SetDimensionsBySymbol(ProMdl model, const std::vector<std::pair<const char*, double>>& rows) {
  ProDimension* dims = nullptr;
  if (CollectDimensions(model, &dims) != PRO_TK_NO_ERROR && !dims) return;
  for (const auto& row : rows) SetDimValueBySymbol(dims, row.first, row.second);
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
}

ProError SetDimensionsAtPositions(ProMdl model, const std::vector<std::pair<int, double>>& rows) {
  ProDimension* dims = nullptr;
  const ProError collected = CollectDimensions(model, &dims);
  // An error that still left an array does not end the call: its entries are written and the array
  // is freed below.
  if (collected != PRO_TK_NO_ERROR && !dims) return collected;
  const ProError status = SetDimValuesAtPositions(dims, rows);
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  return status;
}

void SetModelParameters(ProMdl model, const std::vector<std::pair<const char*, CString>>& rows) {
  ProModelitem item;
  if (ProMdlToModelitem(model, &item) != PRO_TK_NO_ERROR) return;
  for (const auto& row : rows) SetParamValue(row.first, row.second, &item);
}
