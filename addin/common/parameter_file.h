// The parameter settings file "text\Parameter.txt" of the installation folder: the part
// parameters, each with a default value, that every part the system builds or renames
// receives. One record per line, "#", the name and the value ("-": no value), blank
// separated; the records are the first lines of the file, as many as it holds "#".
#pragma once

#include "toolkit/toolkit.h"

// The file's path below the add-in's root folder.
extern const char* const kParameterFileName;

// Applies the file to a part: a parameter the part lacks is created as an empty string
// parameter; a record with a value writes it (converted to the parameter's type, refused
// with a message box when it holds a forbidden symbol, after which the next record is
// applied). Returns PRO_TK_BAD_INPUTS (-2) and changes nothing when the model is not a
// part or the file is missing or empty; 0 otherwise.
ProError ApplyParameterFile(ProMdl model);
