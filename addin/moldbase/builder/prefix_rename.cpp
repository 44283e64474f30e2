/*
 * Both public functions feed one helper that retrieves a model under its present name, stamps
 * assemblies with the prefix and renames it, stopping early if retrieval fails.
 */
#include "moldbase/builder/prefix_rename.h"

#include "common/project_params.h"
#include "common/project_settings.h"

namespace {

ProError ApplyPrefix(const CString& name, bool prefixChanged, ProMdlType type, const char* extension,
                     BuildLog& log) {
  const ProjectSettingsRecord& p = ProjectSettings;
  // With PartPrefix "M1" and NewPartPrefix "M2", a prefix change takes "M1_slider" to "M2_slider";
  // otherwise "slider" becomes "M1_slider".
  const CString current = prefixChanged ? p.PartPrefix + "_" + name : name;
  const RetrievedModel model = log.Retrieve(current + extension, type);
  if (!model.ok()) return model.status;
  if (type == PRO_MDL_ASSEMBLY) WritePartPrefix(model.model, prefixChanged);
  return log.Rename(model.model, (prefixChanged ? p.NewPartPrefix : p.PartPrefix) + "_" + name);
}

}  // namespace

ProError ApplyPrefixToPart(const CString& name, bool prefixChanged, BuildLog& log) {
  return ApplyPrefix(name, prefixChanged, PRO_MDL_PART, ".prt", log);
}

ProError ApplyPrefixToAssembly(const CString& name, bool prefixChanged, BuildLog& log) {
  return ApplyPrefix(name, prefixChanged, PRO_MDL_ASSEMBLY, ".asm", log);
}
