// The project's set-up models: the mold-base assembly, the spare variants of a new project,
// the top assembly with its drawing set, the cavity and core assemblies, core_else and its
// switches, the prefix renames and the parting set.
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/builder/build_names.h"
#include "moldbase/builder/build_steps.h"
#include "moldbase/builder/prefix_rename.h"
#include "moldbase/record/moldbase_record.h"

namespace {

void SetOwnParam(ProMdl model, const char* name, const CString& value) {
  ProModelitem item;
  if (ProMdlToModelitem(model, &item) == PRO_TK_NO_ERROR) SetParamValue(name, value, &item);
}

CString YesNo(bool on) { return on ? "YES" : "NO"; }

// A new project's drawing format, backed up into the working folder (its model data with a
// path of one blank), where the project's drawings find it.
void BackUpFormat(MoldBaseBuild& b, const char* file) {
  const RetrievedModel format = b.log.Retrieve(b.templateFolder + file, PRO_MDL_DWGFORM);
  if (!format.ok()) return;
  ProMdldata data;
  if (ProMdlDataGet(format.model, &data) != PRO_TK_NO_ERROR) return;
  data.path[0] = L' ';
  data.path[1] = L'\0';
  if (ProMdlBackup(format.model, &data) != PRO_TK_NO_ERROR)
    b.log.Fail("备份失败：" + ModelDisplayName(format.model));
}

// The template of a new project, else the project's model of that name.
RetrievedModel TemplateOrProject(MoldBaseBuild& b, const char* templateFile, const CString& projectModel,
                                 ProMdlType type) {
  return b.log.Retrieve(b.NewProject() ? b.templateFolder + templateFile : projectModel, type);
}

// Whether the build names the parting set (the parting template's reference part, parting
// surfaces and mold assembly). A new project has it when it starts from the parting
// template. After a prefix change it follows the prefix as every model of the project does,
// whatever the flag says by then (Edit ProJect clears it): left behind, it would keep the
// old prefix beside a project of the new one. A project without a parting set has none of
// its models, and each name not found is passed over.
bool NamesPartingSet(const MoldBaseBuild& b) { return b.prefixChanged || ProjectSettings.LoadPartingTemplate; }

}  // namespace

bool RetrieveMoldBaseAssembly(MoldBaseBuild& b) {
  b.moldBase = b.RetrieveProjectOrTemplate("moldbase", ".asm", PRO_MDL_ASSEMBLY, true);
  return b.moldBase.ok();
}

void LoadSpareSetupModels(MoldBaseBuild& b) {
  if (!b.NewProject()) return;
  if (MoldBaseRecord.SPACEBLOCK != "YES") {
    b.spareCoreElse = b.log.Retrieve(b.SpareTemplate("core_else.asm"), PRO_MDL_ASSEMBLY);
    if (b.spareCoreElse.ok()) WritePartPrefix(b.spareCoreElse.model, b.prefixChanged);
  }
  if (!ProjectSettings.LoadPartingTemplate) {
    const RetrievedModel reference = b.log.Retrieve(b.SpareTemplate("reference_part.asm"), PRO_MDL_ASSEMBLY);
    if (reference.ok()) WritePartPrefix(reference.model, b.prefixChanged);
  }
}

void LoadTopAssemblyAndDrawings(MoldBaseBuild& b) {
  if (!b.NewOrPrefixChange()) return;
  b.topAssembly = TemplateOrProject(b, "aaa.asm", b.prefix + ".asm", PRO_MDL_ASSEMBLY);
  if (b.topAssembly.ok()) WritePartPrefix(b.topAssembly.model, b.prefixChanged);
  // The parting assembly shares its reference part with the top assembly: in session with it
  // before either is renamed, so that neither file loads a second copy of the other's models
  // under their old names. (A new project's came with the definition dialog's opening.)
  if (b.prefixChanged)
    b.partingMold = b.log.Retrieve(b.ProjectModel("0_mold", ".asm"), PRO_MDL_ASSEMBLY);
  b.drawingAssembly = TemplateOrProject(b, "aaa_drw.asm", b.ProjectModel("drw", ".asm"), PRO_MDL_ASSEMBLY);
  if (b.in.Config.AssemblyDrawing) b.topDrawing = TemplateOrProject(b, "aaa.drw", b.prefix + ".drw", PRO_MDL_DRAWING);
  if (b.NewProject()) BackUpFormat(b, "bom.frm");
  b.bom1 = b.RetrieveProjectOrTemplate("bom1", ".drw", PRO_MDL_DRAWING, true);
  b.bom2 = b.RetrieveProjectOrTemplate("bom2", ".drw", PRO_MDL_DRAWING, true);
  if (b.in.Config.MoldBaseDrawing) {
    if (b.NewProject()) BackUpFormat(b, "moldbase.frm");
    b.moldBaseDrawing = b.RetrieveProjectOrTemplate("moldbase", ".drw", PRO_MDL_DRAWING, true);
  }
}

void NameCavityAndCore(MoldBaseBuild& b) {
  if (!b.NewOrPrefixChange()) return;
  const RetrievedModel cavity = b.RetrieveProjectOrTemplate("cavity", ".asm", PRO_MDL_ASSEMBLY, false);
  if (cavity.ok()) {
    WritePartPrefix(cavity.model, b.prefixChanged);
    if (b.NewProject()) SetOwnParam(cavity.model, "INSULATED_PLT", YesNo(b.in.State.InsulatingPlate));
    b.log.Rename(cavity.model, b.TargetName("cavity"));
  }
  const RetrievedModel core = b.RetrieveProjectOrTemplate("core", ".asm", PRO_MDL_ASSEMBLY, false);
  if (core.ok()) {
    WritePartPrefix(core.model, b.prefixChanged);
    b.log.Rename(core.model, b.TargetName("core"));
  }
}

void UpdateCoreElse(MoldBaseBuild& b) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const MoldBaseDialogStateType& s = b.in.State;
  const bool changed = r.SPACEBLOCK != s.StartSpaceBlock || r.STOP_PIN != s.StartStopPin ||
                       r.EJPLATE != s.StartEjectorPlate || r.THICKNESS_STOPPIN != s.StartStopPinThickness;
  if (!changed && !(b.NewOrPrefixChange() && r.SPACEBLOCK == "YES")) return;
  b.coreElse = b.RetrieveProjectOrTemplate("core_else", ".asm", PRO_MDL_ASSEMBLY, false);
  if (!b.coreElse.ok()) return;
  const ProMdl model = b.coreElse.model;
  SetOwnParam(model, "STOP_PIN", YesNo(r.STOP_PIN == "YES"));
  SetOwnParam(model, "SPACE_BLOCK", YesNo(r.SPACEBLOCK == "YES"));
  SetOwnParam(model, "EJPLT", YesNo(r.EJPLATE == "YES"));
  SetOwnParam(model, "T_StopPin", r.THICKNESS_STOPPIN);
  WritePartPrefix(model, b.prefixChanged);
  b.log.Regenerate(model, 0);
  if (!b.NewProject()) b.log.Save(model);
}

void ApplyPrefixRenames(MoldBaseBuild& b) {
  if (!b.NewOrPrefixChange()) return;
  for (const char* name : moldbase_names::kPrefixedAssemblies) ApplyPrefixToAssembly(name, b.prefixChanged, b.log);
  if (NamesPartingSet(b)) ApplyPrefixToAssembly(moldbase_names::kReferencePartAssembly, b.prefixChanged, b.log);
  for (const char* name : moldbase_names::kPrefixedParts) ApplyPrefixToPart(name, b.prefixChanged, b.log);
}

void NamePartingSet(MoldBaseBuild& b) {
  if (!b.NewOrPrefixChange() || !NamesPartingSet(b)) return;
  // The mold assembly comes first (after a prefix change it came with the top assembly), so
  // that its parting set is in session under the names its file gives them before they are
  // renamed: retrieved afterwards, it would load a second copy of each part from its old
  // name, whose renames the first copies then refuse.
  const RetrievedModel mold =
      b.partingMold.ok() ? b.partingMold : b.RetrieveProjectOrTemplate("0_mold", ".asm", PRO_MDL_ASSEMBLY, false);
  ApplyPrefixToAssembly(moldbase_names::kPartingAssembly, b.prefixChanged, b.log);
  for (const char* name : moldbase_names::kPartingParts) ApplyPrefixToPart(name, b.prefixChanged, b.log);
  const RetrievedModel mfg = b.log.Retrieve(b.NewProject() ? CString("0_mold.MFG") : b.prefix + "_0_mold.MFG",
                                            PRO_MDL_MFG);
  if (mfg.ok()) b.log.Rename(mfg.model, b.TargetName("0_mold"));
  if (!mold.ok()) return;
  b.log.Rename(mold.model, b.TargetName("0_mold"));
  RenamePartsWithPrefix(mold.model, b.prefix, b.prefixChanged, b.log.Observer());
  RenameSubassembliesWithPrefix(mold.model, b.prefix, b.prefixChanged, b.log.Observer());
  b.log.Save(mold.model);
}
