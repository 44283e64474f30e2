// The mold-base record: the 335 text values that describe the one mold base the designer
// is working on. The definition dialog fills it when it opens and changes it with every
// choice, the plate and accessory dialogs edit their groups of fields, the build turns it
// into models. Its fields are named members (MoldBaseRecord.THICKNESS_A) and are also
// reached by line through the one table of moldbase_fields.h, which the data file, the
// parameter set and the component-location exchange file all walk.
//
// Every field is text: numbers are decimal texts read with atof (empty counts as 0),
// switches "YES" or "NO", choices the fixed texts the dialogs offer. Nothing gives a field
// a default: at module load every field is empty.
#pragma once

#include "mfc/cstring.h"
#include "moldbase/record/moldbase_fields.h"

constexpr int kMoldBaseFieldCount = 335;

struct MoldBaseRecordType {
#define MOLDBASE_RECORD_MEMBER(line, name, description) CString name;
  MOLDBASE_RECORD_FIELDS(MOLDBASE_RECORD_MEMBER)
#undef MOLDBASE_RECORD_MEMBER

  // The field of a line, 1 to 335. A line outside that range throws
  // CInvalidArgException*, as an index out of range does elsewhere.
  CString& Field(int line);
  const CString& Field(int line) const;
  // Every field empty again, as at module load.
  void Clear();
};

// One row of the field table.
struct MoldBaseFieldInfo {
  int line;                 // 1 to 335
  const char* name;         // parameter name, as the member is named
  const char* description;  // English text written after the value in the data file
  CString MoldBaseRecordType::*member;
};

// The row of a line, 1 to 335 (CInvalidArgException* outside).
const MoldBaseFieldInfo& MoldBaseField(int line);
// The line of a parameter name (compared exactly), or 0 when no field has that name.
int FindMoldBaseField(const char* name);
// What the data file puts between the value and the description of a line: two blanks,
// one for lines 167 and 312.
const char* MoldBaseFieldSeparator(int line);

// The module's one record.
extern MoldBaseRecordType MoldBaseRecord;
