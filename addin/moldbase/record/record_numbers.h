// Numbers and positions of the mold-base record as the dialogs and the build compute with
// them. A record value is text: a number is read as atof reads it (the leading number; 0
// for a text that does not begin with one) and written with the system's formats ("%0.0f"
// for positions and counts, "%0.1f" for derived heights).
//
// The texts come from data files, model parameters and what a designer typed, so a value
// such as "inf", "nan" or "1e999" can reach the arithmetic. It would come back as the text
// "inf" or "nan" in the record, which no reader could use again. Numbers are therefore read
// as finite values within +-1e9 mm (far beyond any mold; a text that atof reads as infinite
// or not a number counts as 0), so that sums and products of record values stay finite,
// and the formatters never write anything but digits.
#pragma once

#include "mfc/cstring.h"

// The largest magnitude a record number is read with.
constexpr double kRecordNumberLimit = 1e9;

// atof of the text, a non-finite result read as 0, then held within +-kRecordNumberLimit.
double RecordNumber(const CString& text);
// The whole number the text begins with (as atoi; 0 when there is none), held within
// +-kRecordNumberLimit.
int RecordWholeNumber(const CString& text);
// "%0.0f" and "%0.1f" of a value; a value that is not finite is written as 0.
CString FormatWhole(double value);
CString FormatOneDecimal(double value);

// The mirrored counterpart of a position text: "-" added in front, or taken away when the
// text already begins with one ("40" gives "-40", "-40" gives "40", "0" gives "-0"). Every
// writer of a mirrored position uses it, so that no "--40" (read as 0 by atof, a position
// on the centre line) is ever written.
CString NegatePosition(const CString& text);
