// Dimensions of a solid, found by their symbols ("d0", "d12" as the templates number them).
#pragma once

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// Collects the solid's ordinary dimensions that relations do not drive, in the host's
// visiting order, into a new toolkit array that the caller frees (ProArrayFree), also when
// the visit reports that it found none. Returns PRO_TK_BAD_INPUTS when `dimensions` is
// null; the allocation's failure (with *dimensions null); otherwise the visit's status.
ProError CollectDimensions(ProSolid solid, ProDimension** dimensions);

// Visit filter: PRO_TK_CONTINUE (-7, skip) for a relation-driven dimension, 0 otherwise.
ProError FilterNotReldrivenDim(ProDimension* dimension, ProAppData data);

// Read or set every dimension of the array whose symbol equals `symbol` exactly (letter
// case counts); with repeated symbols the last one read wins, and every one is set. The
// model is not regenerated. The getter leaves *value unchanged when nothing matches.
// Returns PRO_TK_E_NOT_FOUND (-4) when no dimension carries the symbol, PRO_TK_BAD_INPUTS
// for a missing array or out place, otherwise 0 when every matching dimension was read or
// set, or the first refusal of the host (a relation-driven dimension, a bad value), so
// that a refused set is never reported as done.
ProError GetDimValueBySymbol(ProDimension* dimensions, const CString& symbol, double* value);
ProError SetDimValueBySymbol(ProDimension* dimensions, const CString& symbol, double value);
