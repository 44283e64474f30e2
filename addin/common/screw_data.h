// Screw data rows: the dimensions of socket-head cap screws, flat-head screws and spring
// washers by nominal size. Each screw data file of "component_info\screw\" holds one
// column per size: line 1 the sizes ("3 4 5 6 8 10 ..."), each further line one dimension
// for every size in the same field position. The number of columns examined is the number
// of entries of a diameter series file.
//
// Cap screw lines (ScrewData.txt): 2 thread pitch (read by no caller); 3 nominal
// diameter, the size of the holes the shank enters; 4 hexagon socket size; 5 head
// diameter; 6 socket depth; 7 clearance hole diameter; 8 counterbore diameter; 9 head
// height; 10 and 11 how far the tapped hole and its drilling run beyond the screw's end.
// Flat-head lines (flatscrew_Data.txt): the same, with 4 head diameter, 5 socket size,
// 8 countersink diameter and 9 head height. Washer lines (springwasher_Data.txt): 2 size,
// 3 inner diameter, 4 outer diameter, 5 thickness, 6 section width.
#pragma once

#include "mfc/cstring.h"
#include "mfc/string_array.h"
#include "toolkit/types.h"

// Appends the values of lines 2 to lastLine (at most 11; washers: 2 to 6) of the size's
// column to the list, after what it holds, in line order: a caller that passes an empty
// list finds line 2 at index 0. Only the lines a caller reads need to be there: the
// return-pin screws read up to line 9 and take a column that stops there. The size is compared with the fields of line 1 exactly (letter case and blanks
// count); with the same size twice the later column wins.
//
// Returns 0 when the values were appended. Otherwise the list is left as it was, so that a
// caller that goes on to read it by index must check first:
// - PRO_TK_E_NOT_FOUND (-4): the size is not one of the examined columns, or a file is
//   missing or empty;
// - PRO_TK_INVALID_FILE: the size's column is incomplete up to the last line read (a line is
//   missing or shorter than the column), so that some of its values would be empty, or one of
//   those values is a number that is no size (0 or less, or beyond the host's reach, 100,000
//   mm).
constexpr int kScrewDataLastLine = 11;
int ReadScrewDataRow(const CString& size, CStringArray& values, int lastLine = kScrewDataLastLine);
int ReadFlatScrewDataRow(const CString& size, CStringArray& values);
// The same on the texts of a diameter series file and a data file, as ReadFileAll gives them.
int ReadScrewColumn(const CString& series, const CString& data, int lastLine, const CString& size,
                    CStringArray& values);
int ReadSpringWasherDataRow(const CString& size, CStringArray& values);

// The series and data files, below the add-in's root folder.
extern const char* const kScrewDiameterSeries;      // "component_info\screw\Screw_DiaSeries.txt"
extern const char* const kFlatScrewDiameterSeries;  // "component_info\screw\flat_screw\Screw_DiaSeries.txt"
extern const char* const kScrewDataFile;            // "component_info\screw\ScrewData.txt"
extern const char* const kFlatScrewDataFile;        // "component_info\screw\flat_screw\flatscrew_Data.txt"
extern const char* const kSpringWasherDataFile;     // "component_info\screw\spring_washer\springwasher_Data.txt"

// The standard lengths of a diameter: "component_info\screw\" (a flat-head screw's
// "component_info\screw\flat_screw\"), the diameter and "ScrewLSeries.txt", below the
// add-in's root folder.
CString ScrewLengthSeriesPath(bool flat_head, const CString& diameter);

// The message-area text that names a diameter the screw data lack; for a table (of cap
// screws, or of flat-head screws) that is missing, empty or damaged, what is wrong with it
// and its file instead.
CString NoScrewDataMessage(const CString& diameter, bool flat_head = false);
