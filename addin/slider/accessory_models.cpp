/*
 * Swaps models between the generic names that templates refer to and the project names they must
 * end with. Take and Keep append a model and its project name to taken_, and GiveProjectNames
 * walks that list backwards, renames each entry and empties it. The destructor makes the same
 * call, so an early return in a placer still restores the names. The order of Take and Keep calls
 * therefore decides the order of the renames.
 */
#include "slider/accessory_models.h"

#include "common/model_naming.h"
#include "common/model_renames.h"

const char* const kAccessoryNameMessage =
    "零件前缀和规格组成的模型名称不能使用（超过31个字符或含有名称不能用的符号）：";
const char* const kGenericNameTakenMessage = "模型不能暂用模板名称，该名称已被其它模型使用：";
const char* const kProjectNameNotGivenMessage = "模型未能改回项目中的名称：";
const char* const kAccessoryRenameFailedMessage = "模型未能改名：";

bool CheckAccessoryName(const CString& name) {
  if (IsModelName(name)) return true;
  AfxMessageBox(CString(kAccessoryNameMessage) + name, MB_OK);
  return false;
}

ProMdl AccessoryModels::Take(const CString& project_name, ProMdlType type, const CString& generic_name,
                             const CString& template_path, bool* reused) {
  *reused = false;
  // Any type other than PRO_MDL_PART is looked up as an assembly: "X_SAP" becomes "X_SAP.prt" for
  // a part and "X_SAP.asm" otherwise.
  const CString extension = type == PRO_MDL_PART ? ".prt" : ".asm";
  if (ProMdl model = RetrieveModel(project_name + extension, type)) {
    // The rename comes before the entry in taken_, so a model refused the generic name is not
    // recorded and GiveProjectNames leaves it alone.
    if (RenameModel(generic_name, model) != PRO_TK_NO_ERROR) {
      AfxMessageBox(CString(kGenericNameTakenMessage) + generic_name, MB_OK);
      return nullptr;
    }
    *reused = true;
    taken_.push_back({model, project_name});
    return model;
  }
  // The template copy is not renamed here; it keeps the name it was retrieved under until
  // GiveProjectNames runs, which lets other templates find it by that name meanwhile.
  ProMdl model = RetrieveModel(template_path, type, true);
  // A null model is not recorded, so the rename loop has no null entries to deal with.
  if (model) taken_.push_back({model, project_name});
  return model;
}

void AccessoryModels::Keep(ProMdl model, const CString& project_name) {
  // Duplicates are not filtered: a model recorded twice is renamed twice, and since the list is
  // walked backwards, the name recorded first is the one it ends with.
  if (model) taken_.push_back({model, project_name});
}

bool AccessoryModels::GiveProjectNames() {
  bool all = true;
  // Backwards, so a model taken after its members, such as an assembly after its plate and screw,
  // is renamed before them.
  for (auto it = taken_.rbegin(); it != taken_.rend(); ++it) {
    if (RenameModel(it->project_name, it->model) == PRO_TK_NO_ERROR) continue;
    AfxMessageBox(CString(kProjectNameNotGivenMessage) + it->project_name, MB_OK);
    all = false;
  }
  // Refused entries are dropped too, so the destructor neither retries them nor shows their
  // message box a second time; with an empty list the result is true.
  taken_.clear();
  return all;
}
