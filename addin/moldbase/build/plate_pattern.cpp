/*
 * Finds or copies, dimensions, names and places one plate at a time, driven by a table of
 * templates, holders and stored-id names. BuildAlwaysPlate handles plates that are not optional;
 * BuildOptionalPlate also assembles a plate into its holder or deletes it. The link between builds
 * is the stored id: a component's feature id, kept as text on feature 7 of the holder assembly and
 * mirrored in the holder's ids map, with "0" for not assembled. ReadStoredIds must run before a
 * holder's optional plates, because it fills the map and the carrier flag.
 */
#include "moldbase/build/plate_pattern.h"

#include <cstdlib>

#include "common/parameter_file.h"
#include "common/parameters.h"
#include "framework/project_settings.h"
#include "moldbase/dialog/moldbase_types.h"
#include "moldbase/record/moldbase_record.h"
#include "placement/assembly.h"

namespace {

using TF = TemplateFolderKind;
using PH = PlateHolder;

// The two runner stripper kinds share one template and RSP_ID, so they take the same place in the
// cavity plates. A null drawing template means no drawing is retrieved, and PH::None goes with a
// null stored id because such a plate is not assembled here.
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

// Gives null for a plate without a holder, so a caller must test the pointer before using its ids.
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
  // Without a plate number the model keeps the PLATE_NO it already has.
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
  // Both callbacks of the content may be empty. The rows object ends with this block, so it is
  // gone before the plate's own steps work on the same model.
  if (content.dimensions) {
    DimensionRows rows(b.log, plate);
    content.dimensions(rows);
  }
  if (content.ownSteps) content.ownSteps(plate);
  // Drawings belong to new projects only, where templateFolder is set. They are queued with the
  // plate's target name and are not renamed here.
  if (b.NewProject() && b.in.State.PlateDrawings && d.drawingTemplate) {
    const RetrievedModel drawing = b.log.Retrieve(b.templateFolder + d.drawingTemplate, PRO_MDL_DRAWING);
    if (drawing.ok()) b.plateDrawings.push_back({drawing, b.TargetName(names.target)});
  }
}

void NamePlate(MoldBaseBuild& b, ProMdl plate, const PlateNames& names) {
  b.log.Rename(plate, b.TargetName(names.target));
  ApplyParameterFile(plate);
}

}  // namespace

const PlateDescriptor& DescribePlate(PlateKind kind) {
  for (const PlateDescriptor& d : kPlates)
    if (d.kind == kind) return d;
  return kPlates[0];  // every kind has its row
}

// A plate is looked up under one name and renamed to another. The two can differ only for the
// runner stripper, whose name follows the gate type: the lookup uses the gate at the dialog's
// opening, the target the gate chosen now. Changing to or from the hot runner gate also sets
// renameAnyway, so that even a plain rebuild gives the model its new name.
PlateNames PlateNamesOf(const MoldBaseBuild& b, PlateKind kind) {
  const ModelNameTableType& n = b.in.ModelNames;
  if (!IsRunnerStripper(kind)) return {n.Name(kind), n.Name(kind), false};
  const CString& start = b.in.State.StartGateType;
  const bool wasHotRunner = start == kHotRunnerGate;
  const bool isHotRunner = b.GateType() == kHotRunnerGate;
  return {n.RunnerStripperPlate(start), n.RunnerStripperPlate(b.GateType()), wasHotRunner != isHotRunner};
}

// Only a new project takes the template. In an existing one the project's own model has to be
// found; there is no fallback, and a failed retrieval returns null with nothing dimensioned or
// named.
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

ProMdl BuildOptionalPlate(MoldBaseBuild& b, PlateKind kind, bool wanted, const PlateContent& content) {
  const PlateDescriptor& d = DescribePlate(kind);
  StoredIdAssembly* holder = HolderOf(b, d.holder);
  if (!wanted) {
    // With "0" stored this does nothing, so a plate that stays unwanted costs nothing in later
    // builds.
    DeleteStored(b, holder, d.storedId);
    return nullptr;
  }
  const PlateNames names = PlateNamesOf(b, kind);
  RetrievedModel plate;
  // Stays true for a new project, where the lookup below is skipped. In an existing project it
  // turns false once the plate is found, and a miss falls through to the template.
  bool copied = true;
  if (!b.NewProject()) {
    plate = b.log.Retrieve(b.ProjectModel(names.found, ".prt"), PRO_MDL_PART);
    copied = !plate.ok();
  }
  if (!plate.ok()) {
    // Spare plates come from one folder shared by all customers. The others come from the
    // customer's folder, which outside a new project is checked first by RetrieveCustomerTemplate.
    if (d.folder == TemplateFolderKind::Spare) plate = b.log.Retrieve(b.SpareTemplate(d.templateModel), PRO_MDL_PART);
    else if (b.NewProject()) plate = b.log.Retrieve(b.templateFolder + d.templateModel, PRO_MDL_PART);
    else plate = b.RetrieveCustomerTemplate(d.templateModel, PRO_MDL_PART);
  }
  if (!plate.ok()) return nullptr;
  DimensionPlate(b, plate.model, d, names, content);
  // A plate just copied still has its template's name. It must be renamed even in a plain rebuild,
  // or the next build would not find it under the project's prefix.
  if (b.NewOrPrefixChange() || copied || names.renameAnyway) NamePlate(b, plate.model, names);
  // The stored id guards against a second copy: with "57" stored the plate is already in the
  // holder and is left there, with "0" it is assembled and its new id stored.
  if (holder && !StoredIdPresent(holder->ids[d.storedId])) AssembleAndStore(b, holder, plate.model, d.storedId);
  return plate.model;
}

// ---- stored ids ----

bool StoredIdPresent(const CString& text) { return std::atof(text) >= 1.0; }

// Kind "SCREW" and copy 2 give "SCREW2_ID".
CString StoredCopyIdName(const char* kind, int copy) {
  CString name;
  name.Format("%s%d_ID", kind, copy);
  return name;
}

CString StoredCountName(const char* kind) { return CString(kind) + "_COUNT"; }

void ReadStoredIds(StoredIdAssembly* holder, const std::vector<CString>& names) {
  // Each name gets "0" first, so the map is complete even when the assembly is missing or has no
  // feature 7.
  for (const CString& name : names) holder->ids[name.str()] = "0";
  if (!holder->assembly.ok()) return;
  ProModelitem carrier;
  // Feature 7 carries the parameters. The flag remembers whether it was there, and WriteStoredId
  // writes nothing without it.
  holder->carrier = ProModelitemInit(holder->assembly.model, 7, PRO_FEATURE, &carrier) == PRO_TK_NO_ERROR;
  if (!holder->carrier) return;
  for (const CString& name : names) holder->ids[name.str()] = GetParamValue(name, &carrier);
}

void WriteStoredId(StoredIdAssembly* holder, const CString& name, const CString& value) {
  ProModelitem carrier;
  if (!holder->carrier || ProModelitemInit(holder->assembly.model, 7, PRO_FEATURE, &carrier) != PRO_TK_NO_ERROR)
    return;
  SetParamValue(name, value, &carrier);
  // The map changes together with the parameter, so a later test in the same build sees the new
  // state.
  holder->ids[name.str()] = value;
}

void AssembleAndStore(MoldBaseBuild& b, StoredIdAssembly* holder, ProMdl component, const CString& name) {
  if (!holder || !holder->assembly.ok()) return;
  int id = 0;
  if (AssembleDefault(holder->assembly.model, component, &id) != PRO_TK_NO_ERROR || id == 0) {
    b.log.Fail("装配失败：" + BuildLog::DisplayName(component) + " → " + BuildLog::DisplayName(holder->assembly.model));
    // An error that still delivered an id is logged, but the id is stored all the same, so that
    // the component can be found and deleted later. With 0 there is nothing to remember.
    if (id == 0) return;
  }
  CString text;
  text.Format("%d", id);
  WriteStoredId(holder, name, text);
}

void DeleteStored(MoldBaseBuild& b, StoredIdAssembly* holder, const CString& name) {
  if (!holder || !holder->assembly.ok() || !StoredIdPresent(holder->ids[name.str()])) return;
  int id = std::atoi(holder->ids[name.str()]);
  // With this option the features that depend on the component are deleted along with it.
  ProFeatureDeleteOptions options[] = {PRO_FEAT_DELETE_CLIP};
  const ProError status = ProFeatureDelete(holder->assembly.model, &id, 1, options, 1);
  // An id that names no feature any more (deleted by hand) is forgotten all the same; a
  // component the host would not delete keeps its id, so that a later build finds it.
  ProModelitem still;
  if (status != PRO_TK_NO_ERROR &&
      ProModelitemInit(holder->assembly.model, id, PRO_FEATURE, &still) == PRO_TK_NO_ERROR) {
    b.log.Fail("删除失败：" + BuildLog::DisplayName(holder->assembly.model) + " 的元件 " + holder->ids[name.str()]);
    return;
  }
  WriteStoredId(holder, name, "0");
}
