// Catalogue text access. Most catalogue, data and configuration files of the
// installation folder are read once, whole, into a catalogue text: every line of the file
// followed by "^". Values are then picked out of it by line and blank-separated field,
// both counted from 1.
//
// File forms that rest on this:
// - catalogue text file: lines end with CR LF (a bare LF also ends a line); fields are
//   separated by one or more blanks (a tab does not separate); white space around a line's
//   fields belongs to no field.
// - per-line value file: value N is field 1 of line N; the rest of the line is an English
//   description. A writer writes the value, two blanks, the description and CR LF.
//
// Lengths and positions count bytes of the UTF-8 text. None of these functions shows a
// message or fails: a missing file reads as an empty text, a line or field outside the
// text reads as an empty text or as the line's last field (see GetItem).
#pragma once

#include <cstdlib>

#include "mfc/cstring.h"

// A number of a catalogue, dialog or data text as the system reads one: atof's leading
// number, 0 when the text begins with none. (Mold-base record values are read through
// RecordNumber, which also keeps them finite.)
inline double Num(const CString& text) { return std::atof(text); }

// The whole file as a catalogue text: each line without its line end, then "^". A last
// line without a line end still gets its "^"; an empty line counts. "" when the file
// cannot be opened or is empty. A file that is not UTF-8 is read as GBK.
CString ReadFileAll(const CString& path);
// The same for a file that is written in GBK (the user library's data files): read as GBK
// unless it starts with a UTF-8 byte-order mark or is not GBK (win32::DecodeGbkText).
CString ReadGbkFileAll(const CString& path);

// Field `field` of line `line` of a catalogue text, trimmed of white space. A text without
// "^" is one line whatever the number; a line past the last gives ""; a field past the
// last gives the last field again (or "" when the line ends in a blank). Numbers below 1
// select line 1 and field 1.
CString GetItem(const CString& text, int line, int field);

// How many fields line `line` of a catalogue text really holds (line numbers as GetItem
// takes them): GetItem gives fields 1 to this number, anything past it repeats the last
// field or is empty. 0 for an empty or blank line.
int CountItems(const CString& text, int line);

// The number of non-overlapping occurrences of `sub` in `text`, compared byte for byte
// (0 for an empty text and, by choice, for an empty sub-string).
int CountSubString(const CString& text, const CString& sub);

// At most `count` bytes of the text from byte `start` (from 0). A start past the end, or a
// count of 0 or less, gives ""; a negative start acts as 0.
CString GetSubstring(const CString& text, int start, int count);

// Fills values[0..count-1] with the first `count` "_"-separated fields of the text read as
// decimal integers (leading digits, 0 when there are none); with fewer fields the last
// one fills the rest. Returns 0, or PRO_TK_BAD_INPUTS (-2) for a missing array.
int ParseIdPath(const CString& text, int count, int* values);
