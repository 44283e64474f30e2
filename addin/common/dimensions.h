// Dimensions of a solid, found by their symbols ("d0", "d12" as the templates number them).
//
// Signed positions. A CAD host turns a length round when it is given a negative value and
// keeps its size: the sign is not stored, the direction is. Writing a position as a negative
// value on every build would therefore turn the model back and forth from one build to the
// next. A position whose side matters is written with SetSignedDimValue: the value's sign
// says on which side of the template's direction the position lies, the host is asked which
// way the dimension points now (ProDimensionFlippedGet), and the dimension is turned only
// when the wanted side differs. Writing the same value again changes nothing.
#pragma once

#include <utility>
#include <vector>

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// Collects the solid's ordinary dimensions that relations do not drive, in the host's
// visiting order, into a new toolkit array that the caller frees (ProArrayFree), also when
// the visit reports that it found none. Returns PRO_TK_BAD_INPUTS when `dimensions` is
// null; the allocation's failure (with *dimensions null); otherwise the visit's status.
ProError CollectDimensions(ProSolid solid, ProDimension** dimensions);
// The values of those dimensions, in the order a table of positions addresses them.
std::vector<double> DimensionValues(ProMdl model);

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

// Sets the dimension to the size of `value` on the side its sign gives: a negative value
// points against the direction the model was made with, a positive one along it. The
// dimension is turned only when it points the other way now; a value of 0 keeps the side it
// has. A dimension the host never turns (an angle) takes the value as it is. Returns the
// host's status (PRO_TK_BAD_INPUTS for a missing dimension or a value that is not finite).
ProError SetSignedDimValue(ProDimension* dimension, double value);
// The same for every dimension of the array whose symbol equals `symbol` (statuses as
// SetDimValueBySymbol).
ProError SetSignedDimValueBySymbol(ProDimension* dimensions, const CString& symbol, double value);

// Dimensions addressed by their position in a collected array (from 0), for the templates
// whose dimensions are known by their place. Every position is checked against the array
// first: a table that reaches past the array's end sets nothing and answers
// PRO_TK_E_NOT_FOUND (a template with fewer dimensions than the table is not written into
// at the wrong places). Otherwise each row is set in order; the first refusal of the host
// is answered (the rows before it are set), else 0.
using PositionRows = std::vector<std::pair<int, double>>;
ProError SetDimValuesAtPositions(ProDimension* dimensions, const PositionRows& rows);
// The number of dimensions of a collected array (0 for none).
int DimensionCount(ProDimension* dimensions);
