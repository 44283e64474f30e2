// Dimensions and parameters of one model written as rows: by symbol, by position in the
// list CollectDimensions gives (the dimensions no relation drives, in the host's order),
// and parameters of the model itself. A row the model cannot take (a symbol it lacks, a
// position past its list, a parameter it does not have) is passed over; the model is not
// regenerated.
#pragma once

#include <utility>
#include <vector>

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

void SetDimensionsBySymbol(ProMdl model, const std::vector<std::pair<const char*, double>>& rows);
void SetDimensionsAtPositions(ProMdl model, const std::vector<std::pair<int, double>>& rows);
void SetModelParameters(ProMdl model, const std::vector<std::pair<const char*, CString>>& rows);
