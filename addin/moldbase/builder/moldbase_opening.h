// What the definition dialog's opening reads from the project before it shows anything: the
// mold-base record, the parting template of a new project, the pocket of the workpiece and
// the eyebolt counts of the A and B plates. The build's development step opens a mold base
// the same way, through these functions, without the dialog.
#pragma once

#include "mfc/cstring.h"

// The record of the opening: the default data file of a new project, else the mold-base
// parameter set and the project settings of the project's mold-base assembly (the current
// assembly when its role is "MoldBase", else the part prefix's, the prefix read from the
// current assembly when none is held). False after a refusal, which shows its message: a
// default data file that is missing, empty or damaged, or whose gate type is none of the four (a
// message box naming the file; the record stays as it was), no current assembly, no part
// prefix ("没能找到零件或组件的前缀名"), no mold-base assembly ("没找到相关的3D文件").
bool ReadMoldBaseOfProject();

// A new project with the parting template: its template assembly "mold_1\0_mold.asm" (a
// single-cavity layout) or "mold_2\0_mold.asm", brought into session, where the build finds
// the parting set by bare names.
void LoadPartingTemplateOfNewProject();

// The cavity pocket from the workpiece of the project, or of the customer's templates for a
// new project; a symbol the workpiece lacks leaves its value.
void ReadPocketFromWorkpiece();

// The eyebolt holes of the A and B plates: by the length text for a new project, else the
// count the build wrote into the plates (a tenth of it, in d5 and d11).
void ReadEyeboltCounts(const CString& length);

// A saved mold base (a data file the load dialog chose) into the record, as the dialog's
// load button takes it. A file whose gate type is none of the four is refused: the record
// and the catalogue data stay as they were and the message area says so
// ("模架数据文件中的浇口类型无效"); so is a damaged file (a field missing or not a finite
// number), the message area naming the file and its first bad field. False when nothing was
// loaded.
bool LoadSavedMoldBase(const CString& path);
