// Model naming and paths. Every model the system creates is a copy of a template renamed
// at once: the part prefix, "_" and a suffix of its kind, or a free sequence number when a
// design holds several models of one kind. The host holds a model name of at most 31
// characters; a name that would not fit is refused (PRO_TK_LINE_TOO_LONG), never cut, so
// that no other model's name is taken by accident.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// What a model name may hold: letters, digits, "_" and "-" (and any character outside
// ASCII, as valid UTF-8), not starting with "-"; an empty text holds nothing a name may have.
bool HasModelNameCharacters(const CString& text);
// A name the host takes for a model: those characters, 1 to 31 bytes.
bool IsModelNameText(const CString& name);

// The extension of a model type's files in the host's letters (".PRT", ".ASM" ...; "" for a
// type without one).
const char* ModelTypeExtension(ProMdlType type);
// The host's name of a model with its type's extension ("T1_A_PLATE.PRT"), as the build's log
// and the mold check name models; "" for no model.
CString ModelDisplayName(ProMdl model);

// Renames the model; the host's status (PRO_TK_E_FOUND when the name is taken).
ProError RenameModel(const CString& new_name, ProMdl model);

// Whether the host can take the text as a model's name: 1 to 31 characters, letters,
// digits, "_" and "-" (and any non-ASCII character), not starting with "-". A name built
// from what the designer typed ("M10x30.5") is checked before anything is renamed to it.
bool IsModelName(const CString& name);

// A name made of catalogue values or typed texts: ASCII letters, digits, "_" and "-" only,
// not starting with "-", 1 to 31 characters.
bool IsPlainModelName(const CString& name);

// Renames the model to base + "_" + n with the first n = 1, 2, 3 ... for which no part
// base_n.prt can be retrieved ("_1" ... "_9", "_10"). Parts that the probe retrieves stay
// in session. A probe that fails for another reason than "not found" (a damaged file)
// ends the search with that status and renames nothing.
ProError RenameToFreeNumber(const CString& base, ProMdl model);
// The same, and the new name is written into the caller's name buffer (emptied when
// nothing could be named).
ProError RenameToFreeNumberName(const CString& base, ProMdl model, ProName new_name);

// The same for the many parts one command names (an ejector a point): the working folder is
// listed once, when the first name is probed, so that a name that neither a model in session
// nor a file of that listing holds is free without the host looking for its file; a name the
// listing holds is probed as above. Each base's numbers are probed from the last one found
// free, which its model took. Lives for one command run: files the run did not write are
// taken as they were listed.
class FreeNumberNames {
 public:
  ProError Rename(const CString& base, ProMdl model, ProName new_name);

 private:
  ProError Probe(const CString& name);
  bool listed_ = false;
  std::vector<std::string> files_;              // lower-case names of the part files, sorted
  std::vector<std::pair<CString, int>> next_;  // by base: the number to probe first
};

// The first free number of a model family numbered with two digits below 10: probes
// base_01, base_02 ... base_09, base_10 ... with ".prt" for type 2 (part) and ".asm"
// otherwise, and answers "01" ... "09", "10" .... Nothing is renamed. "" when the name
// would not fit the host or a probe fails for another reason than "not found".
CString GetFreeNumberText(const CString& base, int type);
// The same number free in several families at once (each a base and a type): the first n
// for which no family's model can be retrieved, so that models named together share it.
CString GetCommonFreeNumberText(const std::vector<std::pair<CString, int>>& families);

// The add-in's root folder followed by the relative path (no leading "\") as wide text in
// the caller's path buffer (PRO_PATH_SIZE characters). 0; PRO_TK_LINE_TOO_LONG with an
// empty buffer when the path does not fit.
int MakeRootPath(ProPath path, const CString& relative);

// The models below the assembly's active components (sub-assemblies entered), parts and
// sub-assemblies alike, each once, in the order a visit meets them.
std::vector<ProMdl> CollectComponentModels(ProAssembly assembly);

// Told of every rename the prefix renames below try: the model, its name before (the host's,
// without extension), the name asked for and the host's status.
using RenameObserver =
    std::function<void(ProMdl model, const CString& before, const CString& after, ProError status)>;

// Renames every part below the assembly's active components (sub-assemblies entered),
// applying the parameter settings file to each first.
// - replace false: a part whose name begins with the prefix (upper-cased) is left alone;
//   any other becomes prefix + "_" + its name (the prefix in the caller's letter case).
// - replace true: every occurrence of the prefix (exact, case-sensitive) in the name is
//   replaced by ProjectSettings.NewPartPrefix, and the part is renamed to the result; a part
//   whose name begins with the new prefix and "_" already is left alone.
// A part placed by several components is handled once. Failed renames are passed over.
// Returns 0.
int RenamePartsWithPrefix(ProAssembly assembly, const CString& prefix, bool replace,
                          const RenameObserver& observer = nullptr);
// The same for the sub-assemblies of the tree, without the parameter settings file.
int RenameSubassembliesWithPrefix(ProAssembly assembly, const CString& prefix, bool replace,
                                  const RenameObserver& observer = nullptr);
