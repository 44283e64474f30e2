/*
 * Lends models their placement names and keeps a list of what it lent, so that each can be named
 * back or erased later. Take tries the project's model first and falls back to a template copy.
 * Each success adds an entry, and Finish or Unwind consumes the list and empties it.
 */
#include "placement/placement_models.h"

#include "common/model_naming.h"
#include "common/model_renames.h"
#include "common/wide_text.h"

namespace {

const char* Extension(ProMdlType type) { return type == PRO_MDL_ASSEMBLY ? ".asm" : ".prt"; }

// The comparison ignores case, so "SCREW" matches "screw". A name that cannot be read counts as
// different.
bool HasName(ProMdl model, const char* name) {
  ProName current;
  if (ProMdlNameGet(model, current) != PRO_TK_NO_ERROR) return false;
  return CString(FromWide(current).c_str()).CompareNoCase(name) == 0;
}

}  // namespace

bool PlacementModels::PlacementNameTaken(const char* placement_name, ProMdlType type) {
  ProName name;
  ProMdl found = nullptr;
  // ProMdlInit finds only models already in session, so a file on disk does not make the name
  // taken.
  return ToWideBuffer(placement_name, name, PRO_NAME_SIZE) && ProMdlInit(name, type, &found) == PRO_TK_NO_ERROR;
}

ProMdl PlacementModels::TakeProject(const CString& project_name, ProMdlType type, const char* placement_name,
                                    bool* refused) {
  *refused = false;
  ProMdl found = RetrieveModel(project_name + Extension(type), type);
  if (!found) return nullptr;
  if (RenameModel(placement_name, found) != PRO_TK_NO_ERROR) {
    *refused = true;
    return nullptr;
  }
  // The entry is added only after the rename succeeded, so Unwind has nothing to undo for a
  // refused model.
  entries_.push_back({found, project_name, false});
  return found;
}

ProMdl PlacementModels::TakeTemplate(const CString& relative_path, ProMdlType type, const char* placement_name,
                                     const CString& project_name) {
  ProMdl copy = RetrieveModel(relative_path, type, true);
  if (!copy) return nullptr;
  if (!HasName(copy, placement_name) && RenameModel(placement_name, copy) != PRO_TK_NO_ERROR) {
    // The copy is not in the list yet, so it has to be erased here; Unwind would not know of it.
    ProMdlErase(copy);
    return nullptr;
  }
  entries_.push_back({copy, project_name, true});
  return copy;
}

ProMdl PlacementModels::Take(const CString& project_name, const CString& relative_path, ProMdlType type,
                             const char* placement_name, bool* from_template, bool* refused) {
  *from_template = false;
  if (ProMdl found = TakeProject(project_name, type, placement_name, refused)) return found;
  // A refused project model stops the search, so that a template copy does not stand in for a part
  // the project already has.
  if (*refused) return nullptr;
  *from_template = true;
  return TakeTemplate(relative_path, type, placement_name, project_name);
}

bool PlacementModels::Finish() {
  bool all = true;
  // The rename stands before && so that it runs even after an earlier failure. If the second of
  // three is refused, the third is still renamed and the result is false.
  for (const Entry& e : entries_) all = RenameModel(e.project_name, e.model) == PRO_TK_NO_ERROR && all;
  entries_.clear();
  return all;
}

void PlacementModels::Unwind() {
  // A project model goes straight to the rename. A template copy is erased first and renamed only
  // if the erase fails.
  for (auto e = entries_.rbegin(); e != entries_.rend(); ++e)
    if (!e->from_template || ProMdlErase(e->model) != PRO_TK_NO_ERROR) RenameModel(e->project_name, e->model);
  entries_.clear();
}
