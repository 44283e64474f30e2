/*
 * Copies the project settings between the global record and the string parameters of one feature
 * of a model, and settles which part prefix a command works with. Each read or write first looks
 * up that feature and returns before it touches anything when the lookup fails. Both reads hand
 * the prefix to TakePartPrefix, so the settings can't keep a typed replacement that belongs to
 * another prefix.
 */
#include "common/project_params.h"

#include "common/messages.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/wide_text.h"

namespace {

ProError ProjectFeature(ProMdl model, ProModelitem* item) {
  return ProModelitemInit(model, kProjectParamsFeatureId, PRO_FEATURE, item);
}

const CString& PrefixToWrite(bool useNewPrefix) {
  return useNewPrefix ? ProjectSettings.NewPartPrefix : ProjectSettings.PartPrefix;
}

// The part prefix read from a model. A prefix that another project's models carry ends the
// edit of this one: a new prefix typed for it must never rename the other project.
void TakePartPrefix(const CString& prefix) {
  // The comparison has to come before the assignment, which would make both sides equal. Reading
  // the held prefix again keeps NewPartPrefix; with "A1" held, reading "B2" or "" empties it.
  if (prefix != ProjectSettings.PartPrefix) ProjectSettings.NewPartPrefix.Empty();
  ProjectSettings.PartPrefix = prefix;
}

// Keeps the first refusal of a series of writes.
void Keep(ProError* first, ProError status) {
  if (*first == PRO_TK_NO_ERROR) *first = status;
}

}  // namespace

int WriteProjectParams(ProMdl model, bool useNewPrefix) {
  ProModelitem item;
  if (ProjectFeature(model, &item) != PRO_TK_NO_ERROR) return PRO_TK_E_NOT_FOUND;
  ProError first = PRO_TK_NO_ERROR;
  // SetParamValue runs as an argument, before Keep looks at the earlier status, so a refusal never
  // stops the writes after it.
  Keep(&first, SetParamValue("PROJECT", ProjectSettings.ProjectName, &item));
  Keep(&first, SetParamValue("PARTPREFIX", PrefixToWrite(useNewPrefix), &item));
  Keep(&first, SetParamValue("DESIGNER", ProjectSettings.Designer, &item));
  Keep(&first, SetParamValue("CUSTOMER", ProjectSettings.Customer, &item));
  return first;
}

int ReadProjectParams(ProMdl model) {
  ProModelitem item;
  if (ProjectFeature(model, &item) != PRO_TK_NO_ERROR) return PRO_TK_E_NOT_FOUND;
  ProjectSettings.ProjectName = GetParamValue("PROJECT", &item);
  TakePartPrefix(GetParamValue("PARTPREFIX", &item));
  ProjectSettings.Designer = GetParamValue("DESIGNER", &item);
  ProjectSettings.Customer = GetParamValue("CUSTOMER", &item);
  return PRO_TK_NO_ERROR;
}

int WritePartPrefix(ProMdl model, bool useNewPrefix) {
  ProModelitem item;
  if (ProjectFeature(model, &item) != PRO_TK_NO_ERROR) return PRO_TK_E_NOT_FOUND;
  return SetParamValue("PARTPREFIX", PrefixToWrite(useNewPrefix), &item);
}

int ReadPartPrefix(ProMdl model) {
  ProModelitem item;
  if (ProjectFeature(model, &item) != PRO_TK_NO_ERROR) return PRO_TK_E_NOT_FOUND;
  TakePartPrefix(GetParamValue("PARTPREFIX", &item));
  return PRO_TK_NO_ERROR;
}

bool KnowPartPrefix(ProMdl model) {
  ProMdlType type = PRO_MDL_UNUSED;
  // A prefix already held wins over the model's. The result of ReadPartPrefix can be ignored
  // because the test below sees an empty PartPrefix whether the feature or its value was lacking.
  if (ProjectSettings.PartPrefix.IsEmpty() && model && ProMdlTypeGet(model, &type) == PRO_TK_NO_ERROR &&
      type == PRO_MDL_ASSEMBLY)
    ReadPartPrefix(model);
  if (!ProjectSettings.PartPrefix.IsEmpty()) return true;
  ShowMessage("没能找到零件或组件的前缀名");
  return false;
}

ProError RetrieveMoldBaseAssembly(const CString& prefix, ProMdl* model) {
  const std::wstring name = ToWide((prefix + "_moldbase.asm").str());
  return ProMdlRetrieve(name.c_str(), PRO_MDL_ASSEMBLY, model);
}
