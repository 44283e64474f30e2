// Model naming and paths. Every model the system creates is a copy of a template renamed
// at once: the part prefix, "_" and a suffix of its kind, or a free sequence number when a
// design holds several models of one kind. The host holds a model name of at most 31
// characters; a name that would not fit is refused (PRO_TK_LINE_TOO_LONG), never cut, so
// that no other model's name is taken by accident.
#pragma once

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// The longest model name the host holds.
constexpr int kMaxModelNameLength = 31;

// Whether the text can stand in a model's name: not empty, not starting with "-", and only
// letters, digits, "_", "-" and characters beyond ASCII (Chinese ...). The length is not
// looked at.
bool IsModelNameText(const CString& text);

// Renames the model; the host's status (PRO_TK_E_FOUND when the name is taken).
ProError RenameModel(const CString& new_name, ProMdl model);

// Renames the model to base + "_" + n with the first n = 1, 2, 3 ... for which no part
// base_n.prt can be retrieved ("_1" ... "_9", "_10"). Parts that the probe retrieves stay
// in session. A probe that fails for another reason than "not found" (a damaged file)
// ends the search with that status and renames nothing.
ProError RenameToFreeNumber(const CString& base, ProMdl model);
// The same, and the new name is written into the caller's name buffer (emptied when
// nothing could be named).
ProError RenameToFreeNumberName(const CString& base, ProMdl model, ProName new_name);

// The first free number of a model family numbered with two digits below 10: probes
// base_01, base_02 ... base_09, base_10 ... with ".prt" for type 2 (part) and ".asm"
// otherwise, and answers "01" ... "09", "10" .... Nothing is renamed. "" when the name
// would not fit the host or a probe fails for another reason than "not found".
CString GetFreeNumberText(const CString& base, int type);

// The add-in's root folder followed by the relative path (no leading "\") as wide text in
// the caller's path buffer (PRO_PATH_SIZE characters). 0; PRO_TK_LINE_TOO_LONG with an
// empty buffer when the path does not fit.
int MakeRootPath(ProPath path, const CString& relative);

// Renames every part below the assembly's active components (sub-assemblies entered),
// applying the parameter settings file to each first.
// - replace false: a part whose name begins with the prefix (upper-cased) is left alone;
//   any other becomes prefix + "_" + its name (the prefix in the caller's letter case).
// - replace true: every occurrence of the prefix (exact, case-sensitive) in the name is
//   replaced by ProjectSettings.NewPartPrefix, and the part is renamed to the result.
// A part placed by several components is handled once. Failed renames are passed over.
// Returns 0.
int RenamePartsWithPrefix(ProAssembly assembly, const CString& prefix, bool replace);
// The same for the sub-assemblies of the tree, without the parameter settings file.
int RenameSubassembliesWithPrefix(ProAssembly assembly, const CString& prefix, bool replace);
