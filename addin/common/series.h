// Series files: the standard values of one kind of size (diameters, lengths, thicknesses,
// moduli), one entry per line: "#", a blank and the value ("# 12.5"), in ascending order.
// The entry count is the number of "#" in the whole file; entry i is field 2 of line i.
// The pick functions compare values read with atof and answer the entry's text as the
// file writes it. Every call reads the file afresh; the system never writes one.
//
// A missing or empty file, and a file without any "#", has no entries: the two pick
// functions answer "" and the fillers leave the control empty. No message is shown.
#pragma once

#include <vector>

#include "mfc/cstring.h"

class CListBox;
class CComboBox;

// The entries 1 to n, as texts (what the fillers insert); none for a missing or empty file.
std::vector<CString> ReadSeriesEntries(const CString& path);
// The largest entry not above `required`; entry 1 when every entry is above it.
CString PickSeriesValue(const CString& path, double required);
// The smallest entry above `required` (an equal entry is passed over, except the last
// one); `required` itself formatted "%0.0f" when it lies above the last entry.
CString PickSeriesValueOrRequired(const CString& path, double required);
// The last entry ("" for a missing or empty file; field 2 of line 1 for a file without "#").
CString GetSeriesMax(const CString& path);
// Empties the control, then inserts entries 1 to n by position (file order even in a
// sorted control). Nothing is selected. A null control is left alone.
void FillListWithSeries(CListBox* list, const CString& path);
void FillComboWithSeries(CComboBox* combo, const CString& path);
