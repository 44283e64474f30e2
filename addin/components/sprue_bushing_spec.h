// The sprue bushing's catalogue and model values. A spec file
// "component_info\sprue_bushing\<supplier>\<type>型\<d>.txt" holds 12 lines (field 1 of each):
// the type letter, ten times the bushing model's "d0", the anti-rotation pin flag ("0" for a
// pin), φd, φD, H, φD1, H1, φP, the number of screws n, the screw size xM and the fillet R.
// The bushing part carries its values as dimensions by symbol; what the dialog shows of
// each is its own conversion (d0 tenfold, d13 and d23 doubled, d1 a switch).
#pragma once

#include "mfc/mfc.h"

struct SprueBushingSpec {
  CString type, tenth_d0, pin;  // lines 1-3; pin "YES" when line 3 is "0", else "NO"
  CString d, big_d, h, big_d1, h1, p, n, m, r;  // lines 4-12
};

// The spec file of a supplier, type text ("A型") and diameter below the add-in's root folder;
// "" when a text is no single folder or file name.
CString SprueBushingSpecFile(const CString& supplier, const CString& type_text, const CString& diameter);
// Reads a spec file; false, the spec unchanged, when the file is missing or empty. Lines past
// the file's end read "" (the pin then "NO").
bool ReadSprueBushingSpec(const CString& path, SprueBushingSpec* spec);

// The bushing model's symbols in the order they are read and written.
extern const char* const kSprueBushingSymbols[19];
// What the dialog shows of a symbol's value, and the value a field's text writes (a text that
// is no finite number writes 0).
CString SprueBushingFieldText(const CString& symbol, double value);
double SprueBushingModelValue(const CString& symbol, const CString& field);

// The length LL of the bushing's screws: 0.65 x M + H - 1, as "%0.0f".
CString SprueBushingScrewLength(const CString& m, const CString& h);
