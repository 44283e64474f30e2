// The parameter settings file "text\Parameter.txt" of the installation folder: the part
// parameters, each with a default value, that every part the system builds or renames
// receives. One record per line, "#", the name and the value ("-": no value), blank
// separated; the records are the first lines of the file, as many as it holds "#".
#pragma once

#include <vector>

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// The file's path below the add-in's root folder.
extern const char* const kParameterFileName;
// The value field of a record whose parameter gets no value.
extern const char* const kNoParameterValue;

// One record: the parameter's name and its value field as the file holds it.
struct ParameterRecord {
  CString name;
  CString value;
};

// The records of a parameter settings text (as ReadFileAll gives it): one per "#" in the
// text, read from lines 1 on; field 2 is the name, field 3 the value (a record without a
// value field reads its name again, which is why an unset value is written "-").
std::vector<ParameterRecord> ParseParameterRecords(const CString& text);

// Why a record cannot be written so that it reads back the same: an empty name, or a name
// or value holding a blank or tab, "#", "^" or a line end. "" when it can.
CString ParameterRecordProblem(const ParameterRecord& record);

// The file's text: for every record "# ", the name, " ", the value ("-" when empty) and
// CR LF; nothing else. Empty for no records.
CString FormatParameterRecords(const std::vector<ParameterRecord>& records);

// Writes the records as the whole file at `path`. False, with nothing written, when a
// record has a problem (ParameterRecordProblem) or the file cannot be written; the old
// file then stays as it was.
bool WriteParameterFile(const CString& path, const std::vector<ParameterRecord>& records);

// Applies the file to a part: a parameter the part lacks is created as an empty string
// parameter; a record with a value writes it (converted to the parameter's type, refused
// with a message box when it holds a forbidden symbol, after which the next record is
// applied). Returns PRO_TK_BAD_INPUTS (-2) and changes nothing when the model is not a
// part or the file is missing or empty; 0 otherwise.
ProError ApplyParameterFile(ProMdl model);
