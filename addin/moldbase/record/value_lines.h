// Line files of the mold-base record: one value per line, followed by a separator of blanks
// and the line's own description (the mold-base data file) or label (the component-location
// exchange file), each line ended by CR LF.
//
// The files have no escape, so a value that holds a line end or "^" (which ends a line of a
// catalogue text) cannot be written; nor can one that begins with a byte-order mark (at the
// start of a file the reader takes it for the file's own and drops it) or that is not
// UTF-8 (the whole file would then read as GBK). The writers refuse such a record whole.
// Since the description of every line is known, a value is read back as everything before
// its description, so that a value with blanks inside comes back whole.
#pragma once

#include <string>
#include <vector>

#include "mfc/cstring.h"

// True when the value can stand on a line of its own: UTF-8 with no CR, LF or "^", not
// beginning with U+FEFF.
bool IsLineValue(const CString& value);

// The lines of a catalogue text (ReadFileAll): the texts between the "^" marks.
std::vector<std::string> CatalogueLines(const CString& text);

// The value of a line written as value, blanks and `description`:
// - a line that ends with the description, after at least one blank or with nothing
//   before it, gives the text before it with the blanks around it removed (so a line of
//   blanks and the description gives "");
// - any other line gives its first blank-separated word, as GetItem does for field 1;
// - `line` null (a line past the end of the file) gives "".
CString ValueBeforeDescription(const std::string* line, const char* description);
