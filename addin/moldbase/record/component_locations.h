// The component-location exchange file: a snapshot of the 160 position fields of the
// mold-base record (guide pins, support pins, return pins, ejector guide pins, ejector-plate,
// core-side and cavity-side screws). The definition dialog takes it before it opens a
// sub-dialog and restores it afterwards, keeping the section of an accepted sub-dialog; the
// build restores it once more before it builds.
//
// Format: 168 lines, each ended by CR LF: "Component Location", then seven sections, each a
// header line and one line per position: the field's text, two blanks, its label.
//
//   1 GuidePinLocation         GPX1 GPY1 .. GPX4 GPY4                       lines   3-10
//   2 SupportPinLocation       SPinX1 .. SPinY4                             lines  12-19
//   3 ReturnPinLocation        RPX1 .. RPY6                                 lines  21-32
//   4 EjectorGuidePinLocation  EGPX1 .. EGPY6                               lines  34-45
//   5 EPScrewLocation          EPScrewX1 .. EPScrewY20                      lines  47-86
//   6 CoreSideScrewLocation    CrScrewLX1 .. CrScrewLY10, CrScrewRX1 .. CrScrewRY10  88-127
//   7 CavSideScrewLocation     CvScrewX1 .. CvScrewY20                      lines 129-168
//
// Where it lives: in the operating system's temporary folder, under a name that holds a
// token drawn once when the module loads ("CompLocData_<token>.txt"), so that two host
// sessions never share one file, whatever installation or working folder they use. The
// module also remembers whether it wrote the snapshot since it was last discarded, and
// reads nothing otherwise, so a file left behind (by a dialog that ended neither by Cancel
// nor by a build, or by an earlier session) is never read back. The definition dialog
// discards the snapshot when it opens, when it is cancelled and when the build completes;
// a snapshot still there when the module unloads is removed then.
#pragma once

#include "mfc/cstring.h"

constexpr int kComponentLocationSections = 7;
constexpr int kComponentLocationLines = 168;

// The file of this module's snapshot (a full path).
CString ComponentLocationFilePath();

// Writes the snapshot from the record's 160 position fields. Returns 0 when written. When
// the file cannot be written, or a value holds a line end or "^", the previous snapshot is
// discarded (so that it cannot restore older positions later) and the result is
// PRO_TK_CANT_WRITE or PRO_TK_BAD_INPUTS.
int WriteComponentLocations();

// Restores every position field from the snapshot, except those of section skipSection (1
// to 7; any other number skips none). A value line is read as everything before its label
// (the label alone, after blanks, gives ""); a line the file lacks gives "". Returns 0 when
// the positions were restored; PRO_TK_E_NOT_FOUND, with the record untouched, when this
// module holds no snapshot (none written since the last discard, or the file is gone).
int ReadComponentLocations(int skipSection);

// Deletes the snapshot and forgets it. Nothing happens when there is none.
void DiscardComponentLocations();

// The record line of a position of the exchange file (section 1-7, index from 0 within
// the section, X before Y), or 0 outside; and the label written for it.
int ComponentLocationField(int section, int index);
const char* ComponentLocationLabel(int section, int index);
// The number of positions of a section (8, 8, 12, 12, 40, 40, 40), 0 outside 1-7.
int ComponentLocationCount(int section);
