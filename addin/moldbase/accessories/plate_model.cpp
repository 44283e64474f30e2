/*
 * A plate's model goes by two names: one to retrieve it and one to find it in session afterwards.
 * They differ only for a new project, where the first is the template's path and the second its
 * bare file name. WritePlateMaterial loads nothing itself, so it depends on the model having been
 * retrieved before. A refused name is passed on as an empty text, which ends as null or false
 * before the host is asked for a model.
 */
#include "moldbase/accessories/plate_model.h"

#include <string>

#include "common/messages.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_dialog_state.h"

const char* const kMaterialNotWrittenMessage = "材料未更新，内存中没有模型：";

namespace {

// The project's own model name, when every piece makes one name.
CString ProjectModelName(PlateKind kind) {
  const CString name = ModelNameTable.PlateModel(ProjectSettings.PartPrefix, kind);
  // The prefix and the configured name are tested on their own because the joined name would not
  // be empty when one of them is missing.
  if (ProjectSettings.PartPrefix.IsEmpty() || ModelNameTable.Name(kind).IsEmpty() || !IsSafeName(name))
    return CString();
  return name;
}

ProMdl Retrieve(const CString& name) {
  if (name.IsEmpty()) return nullptr;
  ProMdl model = nullptr;
  const std::wstring wide = ToWide(name.str());
  // Every status other than success becomes null, so callers have a single "not found" case.
  return ProMdlRetrieve(wide.c_str(), PRO_MDL_PART, &model) == PRO_TK_NO_ERROR ? model : nullptr;
}

}  // namespace

PlateKind RunnerStripperPlateKind() {
  return MoldBaseDialogState.StartGateType == "热流道" ? PlateKind::HotRunnerStripperPlate
                                                       : PlateKind::RunnerStripperPlate;
}

CString PlateTemplatePath(const PlateModelSource& plate) {
  if (!IsSafeName(ProjectSettings.Customer)) return CString();
  return AddInRootFolder + "mold_model\\" + ProjectSettings.Customer + "\\" + plate.templateFile;
}

CString PlateModelRetrievalName(const PlateModelSource& plate) {
  return ProjectSettings.IsNewProject ? PlateTemplatePath(plate) : ProjectModelName(plate.kind);
}

CString PlateModelSessionName(const PlateModelSource& plate) {
  return ProjectSettings.IsNewProject ? CString(plate.templateFile) : ProjectModelName(plate.kind);
}

ProMdl RetrievePlateModel(const PlateModelSource& plate) {
  // For a new project this first try already uses the template path, so the second lookup can only
  // bring a different model for an existing project.
  if (ProMdl model = Retrieve(PlateModelRetrievalName(plate))) return model;
  return plate.secondLookup ? Retrieve(PlateTemplatePath(plate)) : nullptr;
}

CString ReadPlateMaterial(ProMdl model) {
  ProModelitem item;
  if (ProMdlToModelitem(model, &item) != PRO_TK_NO_ERROR) return CString();
  return GetParamValue("MATERIAL", &item);
}

bool WritePlateMaterial(const PlateModelSource& plate, const CString& material) {
  const CString name = PlateModelSessionName(plate);
  ProMdl model = nullptr;
  const std::wstring wide = ToWide(name.str());
  if (name.IsEmpty() || ProMdlInit(wide.c_str(), PRO_MDL_PART, &model) != PRO_TK_NO_ERROR) {
    ShowMessageStr(CString(kMaterialNotWrittenMessage) + name);
    return false;
  }
  ProModelitem item;
  ProMdlToModelitem(model, &item);
  SetParamValue("MATERIAL", material, &item);
  // True says that the model was in session; the outcome of SetParamValue is not part of the
  // result.
  return true;
}
