// Dimensions and parameters of one model written as rows: by symbol, by position in the
// list CollectDimensions gives (the dimensions no relation drives, in the host's order;
// SetDimValuesAtPositions: a table that reaches past the list sets nothing), and parameters
// of the model itself. A symbol or a parameter the model lacks is passed over; the model is
// not regenerated.
#pragma once

#include <utility>
#include <vector>

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

void SetDimensionsBySymbol(ProMdl model, const std::vector<std::pair<const char*, double>>& rows);
ProError SetDimensionsAtPositions(ProMdl model, const std::vector<std::pair<int, double>>& rows);
void SetModelParameters(ProMdl model, const std::vector<std::pair<const char*, CString>>& rows);
