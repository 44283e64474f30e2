// The six interlock types and their size files.
//
// Each type has a catalogue folder "component_info\tapered_block\<folder>\" with one folder
// per supplier, and there one size file per catalogue size ("<size>.txt"); its templates lie
// in "component_model\tapered_block\<folder>\". A size file is fixed-width text of 50-byte
// records without line ends (common/record_file.h): record k holds its value in bytes 50k to
// 50k + 19, left-aligned, blank- or NUL-padded; the rest of the record is free for a note.
// A type reads only its own records; which record gives the screw diameter and lengths, and
// Top_Lock's chamfer switch (record 6 reads "Chamfer", exactly), is the type's.
#pragma once

#include <vector>

#include "common/record_file.h"
#include "mfc/mfc.h"

constexpr int kInterlockTypeCount = 6;
constexpr int kInterlockRecordBytes = 50;
constexpr int kInterlockValueBytes = 20;
constexpr int kInterlockMaxRecords = 18;

enum InterlockTypeIndex : int {
  kTaperedLock = 0,
  kTaperBlock = 1,
  kSideLock = 2,
  kTopLock = 3,
  kTaperPin = 4,
  kOillessSideLock = 5,
};

struct InterlockType {
  const char* list_text;   // in the type list ("枕头锁" ...)
  const char* folder;      // "Tapered_Lock" ...
  unsigned icon;           // the type list's picture
  std::vector<int> records;  // the records the type reads, in ascending order
  int screw_diameter;      // the record of the screws' diameter
  int screw_length;        // the first screw's length (-1: the taper pin's are chosen in a dialog)
  int screw_length2;       // the second screw's (-1: the type has one screw)
  const char* moving_part; // the part templates ("tapered_lock.prt" for type 0, which has one)
  const char* fixed_part;  // null for type 0
  const char* assembly;    // the assembly template
  bool second_screw;       // types 1, 3 and 4 hold two screws
  bool edge_distance_zero; // the edge distance starts at "0" (else empty)
};

// The type of an index 0 to 5; null for any other.
const InterlockType* InterlockTypeAt(int index);

// A size as its file gives it: the value of every record the type reads (by record number;
// the others empty) and Top_Lock's chamfer switch.
struct InterlockSize {
  CString records[kInterlockMaxRecords];
  bool chamfer = false;
  const CString& Record(int k) const;  // "" for a record number outside the table
  double Value(int k) const;           // as atof reads it: 0 for a text that is no number
};

enum class InterlockSizeRead {
  Read,     // every record the type reads was there
  Missing,  // the file cannot be opened (or the type is none of the six)
  Short,    // the file ends before the value of a record the type reads
};

// The size from the bytes of a file: nothing is written into `size` unless every record is
// there.
InterlockSizeRead ParseInterlockSize(const FixedWidthRecords& file, int type, InterlockSize* size);
// The same from the file below the add-in's root folder of the type, the supplier folder and
// the size file's name without ".txt"; a supplier or size that is no single path component is
// Missing.
InterlockSizeRead ReadInterlockSizeFile(int type, const CString& supplier, const CString& size_file,
                                        InterlockSize* size);
// The file's path below the add-in's root folder ("" for a name that is no single path
// component).
CString InterlockSizeFile(int type, const CString& supplier, const CString& size_file);
// The catalogue folder of a type ("...\component_info\tapered_block\<folder>") and the
// template folder ("component_model\tapered_block\<folder>\", relative to the root).
CString InterlockCatalogueFolder(int type);
CString InterlockTemplateFolder(int type);
