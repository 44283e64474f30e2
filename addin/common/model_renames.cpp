/*
 * Queues the renames of one build, tests every queued name, then renames in queue order. Add fills
 * the queue, and Check has to pass before Apply runs, because Apply tests no name itself and stops
 * at the first refusal without undoing earlier renames. Check uses RetrieveModel to find holders
 * that are not yet in session.
 */
#include "common/model_renames.h"

#include "common/model_naming.h"
#include "common/wide_text.h"
#include "win32/file_system.h"

ProMdl RetrieveModel(const CString& name, ProMdlType type, bool from_root) {
  ProPath path;
  if (from_root) {
    if (MakeRootPath(path, name) != PRO_TK_NO_ERROR) return nullptr;
  } else if (!win32::IsSafePathComponent(name.str()) || !ToWideBuffer(name.str(), path, PRO_PATH_SIZE)) {
    return nullptr;  // a bare name only: never a path the name would lead out to
  }
  ProMdl model = nullptr;
  return ProMdlRetrieve(path, type, &model) == PRO_TK_NO_ERROR ? model : nullptr;
}

void ModelRenames::Add(ProMdl model, ProMdlType type, const CString& new_name) {
  renames_.push_back({model, type, new_name});
}

bool ModelRenames::Check() const {
  for (size_t i = 0; i < renames_.size(); ++i) {
    const Rename& r = renames_[i];
    ProName wide;
    ProMdl holder = nullptr;
    const bool fits = ToWideBuffer(r.name.str(), wide, PRO_NAME_SIZE);
    const ProError status = fits ? ProMdlInit(wide, r.type, &holder) : PRO_TK_LINE_TOO_LONG;
    if (status != PRO_TK_NO_ERROR && status != PRO_TK_E_NOT_FOUND) {  // too long, or no name the host takes
      AfxMessageBox(CString(messages_.too_long) + r.name, MB_OK);
      return false;
    }
    // A model that already bears its new name is found as its own holder, which does not count as
    // taken.
    bool taken = status == PRO_TK_NO_ERROR && holder != r.model;
    // Only earlier entries are compared, ignoring letter case, so "T1_A" after "t1_a" of the same
    // type is reported at the later entry.
    for (size_t j = 0; j < i; ++j)
      taken = taken || (renames_[j].type == r.type && renames_[j].name.CompareNoCase(r.name) == 0);
    // The working folder is probed only when the session holds no such model.
    if (!taken && status == PRO_TK_E_NOT_FOUND)
      taken = RetrieveModel(r.name + (r.type == PRO_MDL_PART ? ".prt" : ".asm"), r.type) != nullptr;
    if (taken) {
      AfxMessageBox(CString(messages_.taken) + r.name, MB_OK);
      return false;
    }
  }
  return true;
}

bool ModelRenames::Apply() const {
  for (const Rename& r : renames_) {
    if (RenameModel(r.name, r.model) != PRO_TK_NO_ERROR) {
      AfxMessageBox(CString(messages_.failed) + r.name, MB_OK);
      return false;
    }
  }
  return true;
}
