/*
 * Builds the plates of a mold base from one table of descriptors and keeps track of which
 * component of the holder assembly belongs to each optional plate. A plate model is retrieved from
 * the project or a template, given parameters and dimensions, renamed where needed and, if
 * optional, assembled under a stored component id. Those ids live as parameters on a feature of
 * the holder assembly and are mirrored in holder->ids, so ReadStoredIds must run before optional
 * plates are built or deleted. The outcome of each optional plate gathers in b.plateChanges, which
 * MarkPlateChanges copies into the result at the end.
 */
#include "moldbase/builder/plate_pattern.h"

#include <cstdlib>

#include "common/model_naming.h"
#include "common/parameter_file.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "placement/assembly.h"
#include "win32/encoding.h"

namespace {

using TF = TemplateFolderKind;
using PH = PlateHolder;

// Both runner stripper rows share a template, a drawing and the id RSP_ID, so they occupy one
// place in the cavity plates' assembly. Rows with PH::None have no stored id and are never
// assembled here. The Spare rows have no drawing template, which DimensionPlate takes as no
// drawing to make.
const PlateDescriptor kPlates[] = {
    {PlateKind::APlate, "a_plate.prt", TF::Customer, "a_plate.drw", PH::None, nullptr},
    {PlateKind::TopClampPlate, "top_plate.prt", TF::Customer, "top_plate.drw", PH::CavityPlates, "TOP_PLT_ID"},
    {PlateKind::RunnerStripperPlate, "runner_str_plate.prt", TF::Customer, "runner_str_plate.drw", PH::CavityPlates,
     "RSP_ID"},
    {PlateKind::HotRunnerStripperPlate, "runner_str_plate.prt", TF::Customer, "runner_str_plate.drw",
     PH::CavityPlates, "RSP_ID"},
    {PlateKind::CushionPlate, "cushion_plate.prt", TF::Spare, nullptr, PH::CavityPlates, "CAV_ADDPLT1_ID"},
    {PlateKind::HotRunnerPlate, "hot_runner_plt1.prt", TF::Spare, nullptr, PH::CavityPlates, "CAV_ADDPLT2_ID"},
    {PlateKind::BPlate, "b_plate.prt", TF::Customer, "b_plate.drw", PH::None, nullptr},
    {PlateKind::EjectorRetainerPlate, "erp.prt", TF::Customer, "erp.drw", PH::CorePlates, "ERP_ID"},
    {PlateKind::EjectorPlate, "ep.prt", TF::Customer, "ep.drw", PH::CorePlates, "EP_ID"},
    {PlateKind::BottomClampPlate, "bottom_plate.prt", TF::Customer, "bottom_plate.drw", PH::None, nullptr},
    {PlateKind::SupportPlate, "support_plate.prt", TF::Customer, "support_plate.drw", PH::CorePlates,
     "SUPPORT_PLT_ID"},
    {PlateKind::StripperPlate, "stripper_plate.prt", TF::Customer, "stripper_plate.drw", PH::CorePlates,
     "STRIPPER_PLT_ID"},
    {PlateKind::RightSpaceBlock, "space_block_r.prt", TF::Customer, "space_block_r.drw", PH::CorePlates, "SBR_ID"},
    {PlateKind::LeftSpaceBlock, "space_block_l.prt", TF::Customer, "space_block_l.drw", PH::CorePlates, "SBL_ID"},
    {PlateKind::PalletPlate, "pallet_plate.prt", TF::Spare, nullptr, PH::CorePlates, "CORE_ADDPLT1_ID"},
};

// The pointer leads into the build itself, so an id changed through it is seen by later steps.
// Null means the plate has no holder, and callers must test for it.
StoredIdAssembly* HolderOf(MoldBaseBuild& b, PlateHolder holder) {
  switch (holder) {
    case PH::CavityPlates: return &b.cavityPlates;
    case PH::CorePlates: return &b.corePlates;
    default: return nullptr;
  }
}

bool IsRunnerStripper(PlateKind kind) {
  return kind == PlateKind::RunnerStripperPlate || kind == PlateKind::HotRunnerStripperPlate;
}

// The plate parameters on the plate model itself, in their order; a parameter the template
// lacks is left out.
void WritePlateParameters(MoldBaseBuild& b, ProMdl plate, PlateKind kind, const PlateContent& content) {
  ProModelitem item;
  if (ProMdlToModelitem(plate, &item) != PRO_TK_NO_ERROR) return;
  const ConfigOptionsType& c = b.in.Config;
  SetParamValue("MOLD_NO", ProjectSettings.ProjectName, &item);
  SetParamValue("MODELED_BY", ProjectSettings.Designer, &item);
  // An empty number leaves the model's PLATE_NO as it is instead of blanking it.
  if (!content.number.IsEmpty()) SetParamValue("PLATE_NO", content.number, &item);
  if (kind == PlateKind::APlate) SetParamValue("EYEBOLT_DIA", MoldBaseRecord.DIA_EYEBOLTA, &item);
  if (kind == PlateKind::BPlate) SetParamValue("EYEBOLT_DIA", MoldBaseRecord.DIA_EYEBOLTB, &item);
  SetParamValue("MOLD_NO_SIGN", c.MoldNoSign, &item);
  SetParamValue("PLATE_NO_SIGN", c.PlateNoSign, &item);
  SetParamValue("DATUM_SIGN", c.DatumSign, &item);
  SetParamValue("PRY_SLOT", c.PrySlot, &item);
  SetParamValue("PLATE_CHAMFER", c.PlateChamfer, &item);
}

// Steps 2 to 5 of patterns A and B: parameters, dimensions, the plate's own steps, drawing.
void DimensionPlate(MoldBaseBuild& b, ProMdl plate, const PlateDescriptor& d, const PlateNames& names,
                    const PlateContent& content) {
  WritePlateParameters(b, plate, d.kind, content);
  // Both content callbacks are optional. The rows object ends with its block, before the plate's
  // own steps run, so those steps see the plate after the rows are done.
  if (content.dimensions) {
    DimensionRows rows(b.log, plate);
    content.dimensions(rows);
  }
  if (content.ownSteps) content.ownSteps(plate);
  // The drawing is only queued here with the name it is to get; nothing in this step renames it.
  if (b.NewProject() && b.in.State.PlateDrawings && d.drawingTemplate) {
    const RetrievedModel drawing = b.log.Retrieve(b.templateFolder + d.drawingTemplate, PRO_MDL_DRAWING);
    if (drawing.ok()) b.plateDrawings.push_back({drawing, b.TargetName(names.target)});
  }
}

void NamePlate(MoldBaseBuild& b, ProMdl plate, const PlateNames& names) {
  b.log.Rename(plate, b.TargetName(names.target));
  ApplyParameterFile(plate);
}

// The names a plate's component may have: its template's, and its configured names (both
// entries of the runner stripper plate).
std::vector<CString> PlateModelNames(const MoldBaseBuild& b, const PlateDescriptor& d) {
  const ModelNameTableType& n = b.in.ModelNames;
  std::vector<CString> configured;
  if (IsRunnerStripper(d.kind))
    configured = {n.Name(PlateKind::RunnerStripperPlate), n.Name(PlateKind::HotRunnerStripperPlate)};
  else
    configured = {n.Name(d.kind)};
  CString base = d.templateModel;
  // The extension goes because component names are compared without it: "top_plate.prt" has its
  // dot at index 9, and Left(9) gives "top_plate".
  base = base.Left(base.ReverseFind('.'));
  return StoredModelNames(b, base, configured);
}

// "T1_CAVITY_PLATE.ASM 的 TOP_PLT_ID = 51": a stored id as the summary names it.
CString StoredIdText(const StoredIdAssembly& holder, const CString& name) {
  // The lookup uses find because the holder is const and a summary text must not add an entry; an
  // unknown name leaves nothing after the equals sign.
  const auto it = holder.ids.find(name.str());
  return ModelDisplayName(holder.assembly.model) + " 的 " + name + " = " +
         (it == holder.ids.end() ? CString() : it->second);
}

}  // namespace

const PlateDescriptor& DescribePlate(PlateKind kind) {
  for (const PlateDescriptor& d : kPlates)
    if (d.kind == kind) return d;
  return kPlates[0];  // every kind has its row
}

// Gives the name to look a plate up by, the name it is to have, and whether it must be renamed
// even without a prefix change. Only the runner stripper plate's name depends on the gate type.
// Its flag is set when exactly one of the starting and present gate types is the hot runner: from
// hot runner to another type it is true, between two other types it is false.
PlateNames PlateNamesOf(const MoldBaseBuild& b, PlateKind kind) {
  const ModelNameTableType& n = b.in.ModelNames;
  if (!IsRunnerStripper(kind)) return {n.Name(kind), n.Name(kind), false};
  const CString& start = b.in.State.StartGateType;
  const bool wasHotRunner = start == kHotRunnerGate;
  const bool isHotRunner = b.GateType() == kHotRunnerGate;
  return {n.RunnerStripperPlate(start), n.RunnerStripperPlate(b.GateType()), wasHotRunner != isHotRunner};
}

// Handles a plate that is not assembled through a stored id: no holder is touched and no plate
// change is recorded. Null means the model could not be retrieved, in which case nothing was
// dimensioned or renamed. A rename comes last, once the content has been written.
ProMdl BuildAlwaysPlate(MoldBaseBuild& b, PlateKind kind, const PlateContent& content) {
  const PlateDescriptor& d = DescribePlate(kind);
  const PlateNames names = PlateNamesOf(b, kind);
  const RetrievedModel plate = b.NewProject()
                                   ? b.log.Retrieve(b.templateFolder + d.templateModel, PRO_MDL_PART)
                                   : b.log.Retrieve(b.ProjectModel(names.found, ".prt"), PRO_MDL_PART);
  if (!plate.ok()) return nullptr;
  DimensionPlate(b, plate.model, d, names, content);
  if (b.NewOrPrefixChange()) NamePlate(b, plate.model, names);
  return plate.model;
}

// Removes the plate when it is not wanted; otherwise finds or copies its model, dimensions it,
// names it and assembles it if no id is stored. Null is returned both for an unwanted plate and
// for one whose model was not found, and only the latter is marked Missing.
ProMdl BuildOptionalPlate(MoldBaseBuild& b, PlateKind kind, bool wanted, const PlateContent& content) {
  const PlateDescriptor& d = DescribePlate(kind);
  StoredIdAssembly* holder = HolderOf(b, d.holder);
  const std::vector<CString> models = PlateModelNames(b, d);
  if (!wanted) {
    // This has to be asked before DeleteStored, which resets the id and so erases the evidence
    // that the plate was there.
    const bool had = holder && holder->assembly.ok() &&
                     FindStoredComponent(*holder, holder->ids[d.storedId], models) == StoredComponent::There;
    DeleteStored(b, holder, d.storedId, models);
    // An id still present means the host kept the component, so the plate is not reported as
    // removed.
    if (had && !StoredIdPresent(holder->ids[d.storedId])) b.plateChanges[kind] = PlateChange::Removed;
    return nullptr;
  }
  const PlateNames names = PlateNamesOf(b, kind);
  RetrievedModel plate;
  // Stays true for a new project, whose plates come from templates; otherwise it turns false once
  // a model of the project is found. It forces the rename below, since a fresh copy still bears
  // its template's name.
  bool copied = true;
  bool namedForTarget = false;
  if (!b.NewProject()) {
    // A plate an earlier build already named for this gate type (the hot runner's spacer
    // plate, removed by a build of another gate type since) is the project's own: taken again,
    // not copied anew beside it from the template. While the assembly holds the plate of the
    // gate type built before, that one is taken and renamed; without it (the gate type built
    // before had no such plate) the one named for this gate type comes first, so that a
    // runner stripper plate a still earlier build left is not renamed onto it.
    const bool differentNames = names.target != names.found;
    const bool assembled = holder && holder->assembly.ok() &&
                           FindStoredComponent(*holder, holder->ids[d.storedId], models) == StoredComponent::There;
    if (differentNames && !assembled) {
      plate = b.log.Retrieve(b.ProjectModel(names.target, ".prt"), PRO_MDL_PART);
      namedForTarget = plate.ok();
    }
    if (!plate.ok()) plate = b.log.Retrieve(b.ProjectModel(names.found, ".prt"), PRO_MDL_PART);
    if (!plate.ok() && differentNames) {
      plate = b.log.Retrieve(b.ProjectModel(names.target, ".prt"), PRO_MDL_PART);
      namedForTarget = plate.ok();
    }
    copied = !plate.ok();
  }
  // Spare plates come from the spare templates in new and existing projects alike; the other
  // plates use the build's template folder only for a new project.
  if (!plate.ok()) {
    if (d.folder == TemplateFolderKind::Spare) plate = b.log.Retrieve(b.SpareTemplate(d.templateModel), PRO_MDL_PART);
    else if (b.NewProject()) plate = b.log.Retrieve(b.templateFolder + d.templateModel, PRO_MDL_PART);
    else plate = b.RetrieveCustomerTemplate(d.templateModel, PRO_MDL_PART);
  }
  if (!plate.ok()) {
    b.plateChanges[kind] = PlateChange::Missing;
    return nullptr;
  }
  DimensionPlate(b, plate.model, d, names, content);
  // A model already retrieved under its target name is exempt from the gate-type rename, but not
  // from a prefix change.
  if (b.NewOrPrefixChange() || copied || (names.renameAnyway && !namedForTarget)) NamePlate(b, plate.model, names);
  if (!holder || !holder->assembly.ok()) return plate.model;
  // The stored id is trusted: a component it names is kept, one deleted by hand is not
  // assembled again while the id is stored.
  switch (FindStoredComponent(*holder, holder->ids[d.storedId], models)) {
    // If assembling fails, no entry is made, and MarkPlateChanges then reports None for the plate.
    case StoredComponent::Absent:
      if (AssembleAndStore(b, holder, plate.model, d.storedId))
        b.plateChanges[kind] = PlateChange::Added;
      break;
    case StoredComponent::Gone:
      b.log.Fail("元件已不在装配中，未重新装配：" + StoredIdText(*holder, d.storedId));
      b.plateChanges[kind] = PlateChange::Kept;
      break;
    case StoredComponent::Other:
      b.log.Fail("元件号所指的不是该模板的元件：" + StoredIdText(*holder, d.storedId));
      b.plateChanges[kind] = PlateChange::Kept;
      break;
    case StoredComponent::There:
      b.plateChanges[kind] = PlateChange::Kept;
      break;
  }
  return plate.model;
}

void MarkPlateChanges(const MoldBaseBuild& b, MoldBaseBuildResult* result) {
  // A kind without an entry reads as None. The hot runner's stripper plate is looked up under
  // RunnerStripperPlate, so both kinds in the stack share one recorded change.
  auto changeOf = [&](PlateKind kind) {
    if (kind == PlateKind::HotRunnerStripperPlate) kind = PlateKind::RunnerStripperPlate;
    const auto it = b.plateChanges.find(kind);
    return it == b.plateChanges.end() ? PlateChange::None : it->second;
  };
  for (StackedPlate& plate : result->Stack) plate.change = changeOf(plate.kind);
  for (const auto& [kind, change] : b.plateChanges) {
    if (change != PlateChange::Removed) continue;
    CString model = b.TargetName(PlateNamesOf(b, kind).found);
    model.MakeUpper();  // as the host reports it
    StackedPlate removed{kind, model};
    removed.change = PlateChange::Removed;
    result->Removed.push_back(removed);
  }
}

// ---- stored ids ----

bool StoredIdPresent(const CString& text) { return std::atof(text) >= 1.0; }

// Kind "SBR" with copy 2 gives "SBR2_ID".
CString StoredCopyIdName(const char* kind, int copy) {
  CString name;
  name.Format("%s%d_ID", kind, copy);
  return name;
}

CString StoredCountName(const char* kind) { return CString(kind) + "_COUNT"; }

// Each name starts at "0", which counts as no id, so a missing assembly or carrier feature leaves
// a full map of absent ids. The carrier flag set here is what later allows WriteStoredId to write
// and AssembleAndStore to assemble.
void ReadStoredIds(StoredIdAssembly* holder, const std::vector<CString>& names) {
  for (const CString& name : names) holder->ids[name.str()] = "0";
  if (!holder->assembly.ok()) return;
  ProModelitem carrier;
  holder->carrier = ProModelitemInit(holder->assembly.model, 7, PRO_FEATURE, &carrier) == PRO_TK_NO_ERROR;
  if (!holder->carrier) return;
  for (const CString& name : names) holder->ids[name.str()] = GetParamValue(name, &carrier);
}

// The parameter and the map entry change together, so later steps of the same build see what the
// model holds. Without the carrier feature neither changes.
void WriteStoredId(StoredIdAssembly* holder, const CString& name, const CString& value) {
  ProModelitem carrier;
  if (!holder->carrier || ProModelitemInit(holder->assembly.model, 7, PRO_FEATURE, &carrier) != PRO_TK_NO_ERROR)
    return;
  SetParamValue(name, value, &carrier);
  holder->ids[name.str()] = value;
}

// Lists the names under which a component may still be known, before or after a rename. With
// template base "erp", configured name "EP", prefix "T1" and target prefix "T2" the list is "erp",
// "T1_EP", "T2_EP"; equal prefixes merely repeat a name.
std::vector<CString> StoredModelNames(const MoldBaseBuild& b, const CString& templateBase,
                                      const std::vector<CString>& configured) {
  std::vector<CString> names = {templateBase};
  for (const CString& name : configured) {
    names.push_back(b.prefix + "_" + name);
    names.push_back(b.targetPrefix + "_" + name);
  }
  return names;
}

// Tells whether a stored id still points at the expected plate. A text below 1, such as "0", is
// Absent; an id the assembly no longer knows is Gone; a feature that is not a component, or is one
// of another model, is Other. Only a match with one of the given names, ignoring case, is There.
StoredComponent FindStoredComponent(const StoredIdAssembly& holder, const CString& text,
                                    const std::vector<CString>& models) {
  if (!StoredIdPresent(text)) return StoredComponent::Absent;
  ProFeature feature;
  if (!holder.assembly.ok() || ProFeatureInit(holder.assembly.model, std::atoi(text), &feature) != PRO_TK_NO_ERROR)
    return StoredComponent::Gone;
  ProFeattype type = 0;
  ProMdlType modelType = PRO_MDL_UNUSED;
  ProName name;
  if (ProFeatureTypeGet(&feature, &type) != PRO_TK_NO_ERROR || type != PRO_FEAT_COMPONENT ||
      ProAsmcompMdlNameGet(&feature, &modelType, name) != PRO_TK_NO_ERROR)
    return StoredComponent::Other;
  const std::string model = FromWide(name);
  for (const CString& candidate : models)
    if (win32::EqualsNoCase(model, candidate.str())) return StoredComponent::There;
  return StoredComponent::Other;
}

bool AssembleAndStore(MoldBaseBuild& b, StoredIdAssembly* holder, ProMdl component, const CString& name) {
  if (!holder || !holder->assembly.ok()) return false;
  // Without the carrier the id could not be kept, and the next build would find it absent and
  // assemble a second component, so nothing is assembled at all.
  if (!holder->carrier) {
    b.log.FailOnce("元件号参数所在的特征7缺失，未装配：" + ModelDisplayName(holder->assembly.model));
    return false;
  }
  int id = 0;
  // The default place: a plate stands in the mold's frame, its own rows put it in the stack.
  const int status = AssembleDefault(holder->assembly.model, component, &id);
  // A zero id means there is no component to remember. A failing status with a nonzero id is
  // logged, yet the id is stored so that the component can be found again.
  if (status != PRO_TK_NO_ERROR || id == 0) {
    b.log.Fail("装配失败：" + ModelDisplayName(component) + " → " + ModelDisplayName(holder->assembly.model));
    if (id == 0) return false;
  }
  CString text;
  text.Format("%d", id);
  WriteStoredId(holder, name, text);
  return true;
}

void DeleteStored(MoldBaseBuild& b, StoredIdAssembly* holder, const CString& name, const std::vector<CString>& models) {
  if (!holder || !holder->assembly.ok()) return;
  // The id is checked against the model names first, so that an id now pointing at some other
  // component does not get that component deleted.
  switch (FindStoredComponent(*holder, holder->ids[name.str()], models)) {
    case StoredComponent::Absent: return;
    case StoredComponent::Gone:  // deleted by hand: forgotten
      WriteStoredId(holder, name, "0");
      return;
    case StoredComponent::Other:  // not this plate's: left alone, and the id with it
      b.log.Fail("元件号不属于该模板，未删除并已清零：" + StoredIdText(*holder, name));
      WriteStoredId(holder, name, "0");
      return;
    case StoredComponent::There: break;
  }
  int id = std::atoi(holder->ids[name.str()]);
  ProFeatureDeleteOptions options[] = {PRO_FEAT_DELETE_CLIP};
  const ProError status = ProFeatureDelete(holder->assembly.model, &id, 1, options, 1);
  // A component the host would not delete keeps its id, so that a later build finds it.
  ProModelitem still;
  // The status alone does not decide: if the feature can no longer be found after an error, the
  // component is gone and its id is reset like after a normal deletion.
  if (status != PRO_TK_NO_ERROR &&
      ProModelitemInit(holder->assembly.model, id, PRO_FEATURE, &still) == PRO_TK_NO_ERROR) {
    b.log.Fail("删除失败：" + ModelDisplayName(holder->assembly.model) + " 的元件 " + holder->ids[name.str()]);
    return;
  }
  WriteStoredId(holder, name, "0");
}
