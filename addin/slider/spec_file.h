// The component specification files of the slider's accessories (angular pin holders,
// guide rails, locking blocks): per-line value files whose value N is the first word of
// line N, written as the value, two blanks, a description and CR LF. The accessory dialogs
// read a file's text (ReadFileAll) into their fields through ReadSpecText, and save the
// values they show as a new or replaced specification through WriteSpecFile, which writes
// only what reads back the same and says what it could not write.
#pragma once

#include <initializer_list>
#include <vector>

#include "mfc/cstring.h"
#include "slider/slider_record.h"

extern const char* const kSpecSavedMessage;      // "当前的规格已保存"
extern const char* const kSpecNotSavedMessage;   // followed by why
extern const char* const kNotWholeNumberMessage; // "不支持非整数的规格。"

// A field and the line whose value it takes (several fields may take one line's).
struct SpecField {
  int line;
  CString* field;
};

// Each field takes the first word of its line of the text ("" for a line the text lacks).
// False, every field as it was, for an empty text.
bool ReadSpecText(const CString& text, std::initializer_list<SpecField> fields);

struct SpecLine {
  CString value;
  const char* description;
};

// Writes the lines at `path` (the file replaced whole; no folder is made). True after
// kSpecSavedMessage in the message area; false after a message box naming the line whose
// value would not read back, or the file that could not be written.
bool WriteSpecFile(const CString& path, const std::vector<SpecLine>& lines);

// A size that names a catalogue file or folder: digits only ("20"; not "20.5", not
// "12\..\x", whose number atof would still find whole).
bool IsWholeNumberName(const CString& text);
