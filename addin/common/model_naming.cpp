/*
 * Searches for free model names, checks name texts, and renames single models or the models of an
 * assembly tree. The free-number searches count upwards and ask about each candidate: a taken name
 * moves them on, a name not found ends them with success, and a different status ends them without
 * a name. The tree renamers collect the distinct models first, then rename them one by one and
 * report to an observer. FreeNumberNames does the same search for many models in a row and keeps a
 * folder listing and the last number per base between calls.
 */
#include "common/model_naming.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "common/current_model.h"
#include "common/parameter_file.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "win32/encoding.h"
#include "win32/file_api.h"

namespace {

// The outcome of probing one candidate name: taken (retrievable), free (not found), or a
// failure that must not be mistaken for a free name.
ProError Probe(const CString& name, const char* extension, ProMdlType type) {
  ProFileName file;
  if (!ToWideBuffer((name + extension).str(), file, PRO_FILE_NAME_SIZE)) return PRO_TK_LINE_TOO_LONG;
  ProMdl found = nullptr;
  return ProMdlRetrieve(file, type, &found);
}

// Probe fills a file name buffer, not a ProName, so the searches check separately that a candidate
// fits as a model name before they probe it.
bool FitsName(const CString& name) {
  ProName wide;
  return ToWideBuffer(name.str(), wide, PRO_NAME_SIZE);
}

// The first base_n (n from 1, no leading zero) that no part file answers to.
ProError FindFreeNumberName(const CString& base, CString* name) {
  // The loop has no upper limit of its own. With PLATE_1 and PLATE_2 taken it gives PLATE_3; if no
  // number is free, the growing digits end it once the name no longer fits.
  for (int n = 1;; ++n) {
    CString candidate;
    candidate.Format("%s_%d", base.GetString(), n);
    if (!FitsName(candidate)) return PRO_TK_LINE_TOO_LONG;
    ProError status = Probe(candidate, ".prt", PRO_MDL_PART);
    if (status == PRO_TK_E_NOT_FOUND) {
      *name = candidate;
      return PRO_TK_NO_ERROR;
    }
    if (status != PRO_TK_NO_ERROR) return status;
  }
}

// The models a visit of the assembly collects, each once, in collection order.
std::vector<ProMdl> CollectModels(ProAssembly assembly, ProFeatureVisitAction action) {
  std::vector<ProMdl> models;
  for (ProMdl model : CollectVisitedModels(assembly, action))
    if (std::find(models.begin(), models.end(), model) == models.end()) models.push_back(model);
  return models;
}

void RenameWithPrefix(ProMdl model, const CString& name, const CString& prefix, const CString& upper_prefix,
                      bool replace, const RenameObserver& observer) {
  CString renamed = name;
  if (replace) {
    // A model named by the new prefix already (the mold-base build renames most models before
    // it renames the rest of the tree) keeps its name: a new prefix that holds the old one
    // would otherwise be put in twice ("P1" to "P12": P12_PLATE would become P122_PLATE).
    CString upper_new = ProjectSettings.NewPartPrefix + "_";
    upper_new.MakeUpper();
    if (name.Left(upper_new.GetLength()) == upper_new) return;
    // Replace changes each occurrence of the old prefix, not just the leading one. A name without
    // it comes out unchanged, yet is still passed to the rename and the observer.
    renamed.Replace(prefix, ProjectSettings.NewPartPrefix);
  } else {
    // Keeps a second run from adding the prefix again: with prefix A1, PLATE becomes A1_PLATE, and
    // A1_PLATE is then left alone.
    if (name.Left(upper_prefix.GetLength()) == upper_prefix) return;
    renamed = prefix + "_" + name;
  }
  const ProError status = RenameModel(renamed, model);
  // The observer hears of failed renames too, through the status, but not of models skipped by the
  // returns above.
  if (observer) observer(model, name, renamed, status);
}

int RenameTreeWithPrefix(ProAssembly assembly, const CString& prefix, bool replace, bool parts,
                         const RenameObserver& observer) {
  CString upper_prefix = prefix;
  upper_prefix.MakeUpper();
  // A model placed by several components is collected once per component; it is renamed
  // once, so that a new prefix that contains the old one is not put in twice.
  for (ProMdl model : CollectModels(assembly, parts ? AddPartsRecursive : AddSubassembliesRecursive)) {
    CString name = ModelNameOf(model);
    // Applied before RenameWithPrefix can return early, so a part that keeps its name gets its
    // parameter file as well. Subassemblies get none.
    if (parts) ApplyParameterFile(model);
    RenameWithPrefix(model, name, prefix, upper_prefix, replace, observer);
  }
  // The result is 0 even when renames failed; the observer is the only way a caller learns of
  // those.
  return 0;
}

}  // namespace

std::vector<ProMdl> CollectComponentModels(ProAssembly assembly) {
  std::vector<ProMdl> models = CollectModels(assembly, AddSubassembliesRecursive);
  for (ProMdl part : CollectModels(assembly, AddPartsRecursive)) models.push_back(part);
  return models;
}

bool HasModelNameCharacters(const CString& text) {
  if (text.IsEmpty() || text[0] == '-') return false;
  // Bytes that are no UTF-8 character make a name the host refuses.
  if (!win32::IsValidUtf8(text.str())) return false;
  // The byte must be unsigned: as a signed char, a byte of a multibyte character would be negative
  // and the 0x80 test would miss it.
  for (unsigned char c : text.str()) {
    if (c >= 0x80) continue;  // a byte of a multibyte character
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
                         c == '-';
    if (!allowed) return false;
  }
  return true;
}

bool IsModelNameText(const CString& name) { return HasModelNameCharacters(name) && name.GetLength() <= 31; }

ProError RenameModel(const CString& new_name, ProMdl model) {
  ProName name;
  if (!ToWideBuffer(new_name.str(), name, PRO_NAME_SIZE)) return PRO_TK_LINE_TOO_LONG;
  return ProMdlRename(model, name);
}

bool IsModelName(const CString& name) {
  // The empty test comes first, so that name[0] is read only from a text that has a first
  // character.
  if (name.IsEmpty() || !FitsName(name) || name[0] == '-') return false;
  for (unsigned char c : name.str())
    if (c < 0x80 && !std::isalnum(c) && c != '_' && c != '-') return false;
  return true;
}

bool IsPlainModelName(const CString& name) {
  if (!IsModelName(name)) return false;
  for (unsigned char c : name.str())
    if (c >= 0x80) return false;
  return true;
}

ProError RenameToFreeNumber(const CString& base, ProMdl model) {
  CString name;
  if (ProError status = FindFreeNumberName(base, &name); status != PRO_TK_NO_ERROR) return status;
  return RenameModel(name, model);
}

ProError RenameToFreeNumberName(const CString& base, ProMdl model, ProName new_name) {
  if (!new_name) return PRO_TK_BAD_INPUTS;
  // Emptied first, so a failed search leaves an empty name with the caller. If only the rename
  // fails, new_name still holds the number that was found.
  new_name[0] = L'\0';
  CString name;
  if (ProError status = FindFreeNumberName(base, &name); status != PRO_TK_NO_ERROR) return status;
  ToWideBuffer(name.str(), new_name, PRO_NAME_SIZE);  // fits: FindFreeNumberName checked it
  return ProMdlRename(model, new_name);
}

// Asks in order of cost: the session, then the folder listing, then the host's retrieval. The
// session comes first because a part that was renamed but not saved has no file to be listed.
ProError FreeNumberNames::Probe(const CString& name) {
  ProName wide;
  ProMdl found = nullptr;
  if (ToWideBuffer(name.str(), wide, PRO_NAME_SIZE) && ProMdlInit(wide, PRO_MDL_PART, &found) == PRO_TK_NO_ERROR)
    return PRO_TK_NO_ERROR;  // in session
  if (!listed_) {
    // Set before the attempt, so the folder is read once per object, even if listing fails. Files
    // that appear there later are not noticed.
    listed_ = true;
    ProPath folder;
    WIN32_FIND_DATAA data;
    HANDLE find = ProDirectoryCurrentGet(folder) == PRO_TK_NO_ERROR
                      ? FindFirstFileA((FromWide(folder) + "*").c_str(), &data)
                      : INVALID_HANDLE_VALUE;
    if (find != INVALID_HANDLE_VALUE) {
      do {
        // A part's file is its name and ".prt", a version number after it or not.
        std::string file = data.cFileName;
        // Lower case here and in the name looked up below makes the comparison ignore case:
        // "Plate_3.PRT.12" is stored as "plate_3".
        std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return std::tolower(c); });
        const size_t extension = file.find(".prt");
        if (extension != std::string::npos) files_.push_back(file.substr(0, extension));
      } while (FindNextFileA(find, &data));
      FindClose(find);
    }
    // binary_search below needs the names sorted.
    std::sort(files_.begin(), files_.end());
  }
  std::string lower = name.str();
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // A name without a listed file counts as free without a retrieval. A listed one still goes to
  // the host, through the file-level Probe that the leading "::" selects over this method.
  if (!std::binary_search(files_.begin(), files_.end(), lower)) return PRO_TK_E_NOT_FOUND;
  return ::Probe(name, ".prt", PRO_MDL_PART);
}

ProError FreeNumberNames::Rename(const CString& base, ProMdl model, ProName new_name) {
  if (!new_name) return PRO_TK_BAD_INPUTS;
  new_name[0] = L'\0';
  auto next = std::find_if(next_.begin(), next_.end(), [&base](const auto& b) { return b.first == base; });
  // A base seen for the first time starts at 1; later calls go on from the number kept for it,
  // without probing the lower ones again.
  if (next == next_.end()) next = next_.insert(next_.end(), {base, 1});
  for (int n = next->second;; ++n) {
    CString candidate;
    candidate.Format("%s_%d", base.GetString(), n);
    if (!FitsName(candidate)) return PRO_TK_LINE_TOO_LONG;
    const ProError status = Probe(candidate);
    if (status == PRO_TK_NO_ERROR) continue;
    if (status != PRO_TK_E_NOT_FOUND) return status;
    // Keeps n, not n + 1. After a successful rename to PLATE_4 the next call finds 4 taken in
    // session and goes on to 5; after a failed rename 4 is tried again.
    next->second = n;
    ToWideBuffer(candidate.str(), new_name, PRO_NAME_SIZE);
    return ProMdlRename(model, new_name);
  }
}

CString GetFreeNumberText(const CString& base, int type) { return GetCommonFreeNumberText({{base, type}}); }

CString GetCommonFreeNumberText(const std::vector<std::pair<CString, int>>& families) {
  // Without this, an empty list would count "01" as free, as no family could object.
  if (families.empty()) return CString();
  for (int n = 1;; ++n) {
    CString number;
    // Pads to two digits: 7 gives "07", 12 gives "12".
    number.Format(n < 10 ? "0%d" : "%d", n);
    bool free = true;
    for (const auto& [base, type] : families) {
      const CString candidate = base + "_" + number;
      if (!FitsName(candidate)) return CString();
      const ProError status = Probe(candidate, type == PRO_MDL_PART ? ".prt" : ".asm",
                                    type == PRO_MDL_PART ? PRO_MDL_PART : PRO_MDL_ASSEMBLY);
      // The loop goes on to the other families after a taken name, so a failure in one of them
      // still ends the search with an empty text. With A_01 and B_02 taken, families A and B share
      // "03".
      if (status == PRO_TK_NO_ERROR) free = false;
      else if (status != PRO_TK_E_NOT_FOUND) return CString();
    }
    if (free) return number;
  }
}

int MakeRootPath(ProPath path, const CString& relative) {
  if (!path) return PRO_TK_BAD_INPUTS;
  // The two texts are joined as they are; a separator between them must come from one of them.
  if (!ToWideBuffer((AddInRootFolder + relative).str(), path, PRO_PATH_SIZE)) {
    path[0] = L'\0';
    return PRO_TK_LINE_TOO_LONG;
  }
  return PRO_TK_NO_ERROR;
}

int RenamePartsWithPrefix(ProAssembly assembly, const CString& prefix, bool replace, const RenameObserver& observer) {
  return RenameTreeWithPrefix(assembly, prefix, replace, true, observer);
}

int RenameSubassembliesWithPrefix(ProAssembly assembly, const CString& prefix, bool replace,
                                  const RenameObserver& observer) {
  return RenameTreeWithPrefix(assembly, prefix, replace, false, observer);
}

const char* ModelTypeExtension(ProMdlType type) {
  switch (type) {
    case PRO_MDL_ASSEMBLY: return ".ASM";
    case PRO_MDL_PART: return ".PRT";
    case PRO_MDL_DRAWING: return ".DRW";
    case PRO_MDL_MFG: return ".MFG";
    case PRO_MDL_DWGFORM: return ".FRM";
    default: return "";
  }
}

CString ModelDisplayName(ProMdl model) {
  ProName name;
  // PRO_MDL_UNUSED matches no case in ModelTypeExtension, so if the type query leaves it as it is,
  // the name is shown without an extension.
  ProMdlType type = PRO_MDL_UNUSED;
  if (!model || ProMdlNameGet(model, name) != PRO_TK_NO_ERROR) return CString();
  ProMdlTypeGet(model, &type);
  return CString(FromWide(name)) + ModelTypeExtension(type);
}
