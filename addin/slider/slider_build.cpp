/*
 * Carries a slider build from the dialog's values to a finished assembly. BuildSlider fills one
 * Run, which holds the slider, its member models, the ids on the carrier feature and the slider's
 * cut quilt, and hands it to the member steps and then to Complete and Place. FindMember and
 * WantedMembers share the MemberIndex order with the table from SliderMemberNames. The stored ids
 * and the slider's quilt must be read before the member steps, because Stored answers from that
 * snapshot while ReadId asks the model again. Renames are gathered and checked as a set before one
 * is applied.
 */
#include "slider/slider_build.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/model_renames.h"
#include "common/model_values.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/assembly.h"
#include "placement/udf_placers.h"
#include "slider/slider_build_run.h"
#include "slider/slider_params.h"
#include "slider/slider_symbols.h"

const char* const kEnterSliderNumberMessage = "请输入行位装配的编号";
const char* const kSliderNumberDigitsMessage = "行位编号只能由数字组成";
const char* const kPinQuantityMessage = "斜边数量只能是0、1或2";
const char* const kSliderScrewDataMessage = "螺钉数据中没有该规格的螺钉，行位未生成：M";
const char* const kNoSliderModelMessage = "没找到相关的3D文件";
const char* const kRedefinedSliderGoneMessage = "打开对话框时编辑的行位组件已不存在或已改变，请重新打开对话框";
const char* const kSliderNameTooLongMessage =
    "零件前缀和编号组成的模型名称不能使用（超过31个字符或含有名称不能用的符号），请修改前缀或编号：";
const char* const kSliderNameTakenMessage = "该名称已被其它模型使用，行位未生成：";
const char* const kSliderRenameFailedMessage = "模型未能改名，行位未保存：";
const char* const kSliderTemplateNameMessage = "行位中还有模板名称的模型，行位未保存：";
const char* const kSliderNotSavedMessage = "行位未能保存：";
const char* const kPickCsysMessage = "请选择坐标系";
const char* const kSliderNotPlacedMessage = "行位已保存，但未能装配到总装配图中";

namespace slider_build {

// The Run owns the selection and the quilt array, so the many early returns of BuildSlider need no
// freeing of their own. The models belong to the host's session and are left alone.
Run::~Run() {
  if (quilt) ProSelectionFree(&quilt);
  if (quilts) ProArrayFree(reinterpret_cast<ProArray*>(&quilts));
}

// Answers from the snapshot BuildSlider takes before the member steps; WriteId does not update it.
// An id written during this build has to be read with ReadId. An unknown name gives 0, the same as
// a member that is not there.
int Run::Stored(const std::string& name) const {
  auto it = stored.find(name);
  return it == stored.end() ? 0 : it->second;
}

void Run::WriteId(const std::string& name, int id) {
  // The id goes in as decimal text, 57 as "57", and ReadId turns it back with atoi, so an empty or
  // non-numeric value reads as 0.
  if (!carrier_ok) return;
  CString text;
  text.Format("%d", id);
  SetParamValue(CString(name), text, &carrier);
}

int Run::ReadId(const std::string& name) {
  return carrier_ok ? std::atoi(GetParamValue(CString(name), &carrier)) : 0;
}

ProError Run::Delete(int id) {
  ProFeatureDeleteOptions options[] = {PRO_FEAT_DELETE_CLIP};
  return ProFeatureDelete(slider, &id, 1, options, 1);
}

void Run::FindSliderQuilt() {
  if (quilt) ProSelectionFree(&quilt);
  if (quilts) ProArrayFree(reinterpret_cast<ProArray*>(&quilts));
  // Both pointers are cleared before the search because the next line can return early; a stale
  // pointer would be freed a second time by the destructor or the next call.
  quilt = nullptr;
  quilts = nullptr;
  if (FindFeatureQuilts(slider, "CUT_QUILT", &quilts) != PRO_TK_NO_ERROR || !quilts) return;
  int count = 0;
  ProArraySizeGet(quilts, &count);
  // The quilt lies in the slider itself, so the selection takes a path without component levels.
  ProAsmcomppath own;
  InitEmptyCompPath(slider, &own);
  if (count > 0 && ProSelectionAlloc(&own, &quilts[0], &quilt) == PRO_TK_NO_ERROR) quilt_ready = true;
}

// at() throws for a size that ReadScrewData did not load. It loads sizes of switched-on members
// only, so a member step may ask for its row only when its member is wanted.
const CStringArray& Run::ScrewData(const CString& size) const { return screw_data.at(size.str()); }

}  // namespace slider_build

using slider_build::Member;
using slider_build::Run;

namespace {

// The names read into Run::stored. An id left out here would look absent to Stored, and Complete
// would assemble that component again in a redefinition.
const char* const kIdNames[] = {"AGPIN1_ID",     "AGPIN2_ID",     "AGPHOLDER1_ID", "AGPHOLDER2_ID",
                                "GRR_ID",        "GRL_ID",        "LOCKBLOCK_ID",  "AGPQUILTA1_ID",
                                "AGPQUILTA2_ID", "AGPQUILTB1_ID", "AGPQUILTB2_ID"};

// Refuses empty text, signs, blanks and decimal points; leading zeros pass, so "007" is accepted
// and goes into the names as it stands.
bool IsDigits(const CString& text) {
  if (text.IsEmpty()) return false;
  for (unsigned char c : text.str())
    if (c < '0' || c > '9') return false;
  return true;
}

CString Prefix() { return ProjectSettings.PartPrefix; }

// The screw sizes the wanted members use, each with the ten values of its column: false,
// after the message box naming the size, when a size has none.
bool ReadScrewData(Run& run) {
  std::vector<CString> sizes;
  if (run.v.LOCKING_BLOCK == "YES") sizes.push_back(run.a.LB_M);
  if (run.v.GUIDERAIL_R == "YES") sizes.push_back(run.a.GRR_M);
  if (run.v.GUIDERAIL_L == "YES") sizes.push_back(run.a.GRL_M);
  // A holder sits on a pin: with a pin count of 0 its screw size is not looked up even when the
  // holder switch is "YES".
  if (run.v.AGP_HOLDER == "YES" && run.pin_count > 0) sizes.push_back(run.a.AGPH_M);
  for (const CString& size : sizes) {
    // Two members may share a size; the row is then read once and serves both.
    if (run.screw_data.count(size.str())) continue;
    CStringArray row;
    // Ten values are required here, so code using the row may index 0 to 9 without its own check.
    if (ReadScrewDataRow(size, row) != 0 || row.GetSize() < 10) {
      AfxMessageBox(CString(kSliderScrewDataMessage) + size, MB_OK);
      return false;
    }
    run.screw_data[size.str()] = row;
  }
  return true;
}

// The model a member is found as: in a redefinition by its stored name (the body only so),
// else from its template.
Member FindMember(const Run& run, const SliderMemberName& m, bool template_fallback) {
  // A null model in the result means the member was not found; callers test the Member as a bool
  // before using it.
  Member found;
  if (!run.is_new) {
    const char* extension = m.type == PRO_MDL_PART ? ".prt" : ".asm";
    // Stem, index and extension are joined without a separator: "P_lockblock" with index "3" is
    // looked up as "P_lockblock3.asm", "P_screw_agph_" as "P_screw_agph_3.prt".
    found.model = RetrieveModel(m.stem + run.in.redefined_index + extension, m.type);
  }
  // A new slider takes this branch whatever template_fallback says; the flag matters only when a
  // redefinition did not find the stored model.
  if (!found.model && (run.is_new || template_fallback)) {
    found.model = RetrieveModel(CString(kSliderTemplateFolder) + m.template_file, m.type, true);
    found.from_template = found.model != nullptr;
  }
  // A member found by its stored name keeps it while the number is unchanged. One that comes from
  // a template is named in either case, since it would otherwise stay under the template's name.
  if (found.model && (run.renumber || found.from_template)) found.new_name = m.stem + run.in.slider_number;
  return found;
}

// Which members this build needs.
std::vector<bool> WantedMembers(const Run& run) {
  using namespace slider_build;
  // Indexed by MemberIndex. Members left false are neither retrieved nor renamed, and their
  // entries in Run::members keep a null model.
  std::vector<bool> wanted(kMemberCount, false);
  wanted[kBody] = true;
  for (int i : {kLockAsm, kLockPart, kLockScrew}) wanted[i] = run.v.LOCKING_BLOCK == "YES";
  for (int i : {kRightAsm, kRightPart, kRightDowel, kRightScrew}) wanted[i] = run.v.GUIDERAIL_R == "YES";
  for (int i : {kLeftAsm, kLeftPart, kLeftDowel, kLeftScrew}) wanted[i] = run.v.GUIDERAIL_L == "YES";
  wanted[kPin] = run.pin_count > 0;
  for (int i : {kHolderAsm, kHolderPart, kHolderScrew, kHolderScrew2})
    wanted[i] = run.v.AGP_HOLDER == "YES" && run.pin_count > 0;
  return wanted;
}

// The component path from `top` through the components of `ids`.
// A selection of the first quilt of the model's feature "CUT_QUILT..." in the path from the
// slider to the component; null when there is none.
ProSelection MemberQuilt(ProMdl model, const char* feature, ProMdl slider, std::initializer_list<int> ids) {
  // The caller owns the returned selection and frees it with ProSelectionFree.
  ProAsmcomppath path;
  if (!InitComponentPath(slider, ids, &path)) return nullptr;
  return SelectFeatureQuilt(model, feature, &path);
}

// Merges the member's cut quilt (its assembly's "CUT_QUILT") into the slider's.
void CopyMemberQuilt(Run& run, ProMdl member, int component_id) {
  // The quilt is selected through the component's path, so it is taken where the member sits in
  // the slider, not in the member's own coordinates.
  ProSelection quilt = MemberQuilt(member, "CUT_QUILT", run.slider, {component_id});
  if (!quilt) return;
  if (run.quilt_ready) PlaceUdfSurfaceCopyMerge(run.slider, quilt, run.quilt);
  ProSelectionFree(&quilt);
}

// A pin's quilt copy: its quilt of `feature` in the path of pin slot k merged into the
// slider's, the copy's id stored as `id_name`.
void CopyPinQuilt(Run& run, const char* feature, int pin_id, const std::string& id_name) {
  // Unlike CopyMemberQuilt this keeps the id of the copy, because a pin can carry two copies (A
  // from "CUT_QUILT1", B from "CUT_QUILT2") that Complete tracks one by one.
  ProSelection quilt = MemberQuilt(run.members[slider_build::kPin].model, feature, run.slider, {pin_id});
  if (!quilt) return;
  if (run.quilt_ready) {
    const int id = PlaceUdfSurfaceCopyMergeWithId(run.slider, quilt, run.quilt);
    // A failed copy leaves the parameter as it was, so a later build still sees the copy as absent
    // and can try again.
    if (id > 0) run.WriteId(id_name, id);
  }
  ProSelectionFree(&quilt);
}

// k counts from 1: Slot("AGPIN", 2) gives "AGPIN2_ID", which must match the spelling in kIdNames.
std::string Slot(const char* kind, int k) { return kind + std::to_string(k) + "_ID"; }

// The slider assembly's name, parameters and dimensions, the members it lacks, their quilts.
void Complete(Run& run) {
  using namespace slider_build;
  const SliderDialogValues& v = run.v;
  const SliderBuildInput& in = run.in;
  // With no pins the pin point dimension keeps its value; 0 is not written to it.
  if (Member& body = run.members[kBody]; body && run.pin_count > 0)
    SetDimensionsBySymbol(body.model, {{slider_templates::body::kPinPoints, run.pin_count}});
  // SL_INDEX written here is what RedefinedStillThere compares when this slider is redefined
  // later, so it has to follow the number used in the names.
  SetModelParameters(run.slider, {{"DIA_AGP", v.DIA_AGP},
                         {"LOCKING_BLOCK", v.LOCKING_BLOCK},
                         {"QTY_AGP", v.QTY_AGP},
                         {"AGP_HOLDER", v.AGP_HOLDER},
                         {"GUIDERAIL_R", v.GUIDERAIL_R},
                         {"GUIDERAIL_L", v.GUIDERAIL_L},
                         {"SL_INDEX", in.slider_number},
                         {"GR_H", v.GR_H}});
  SetDimensionsBySymbol(run.slider, {{slider_templates::assembly::kStroke, Num(v.STROKE)},
                                     {slider_templates::assembly::kPlateHeight, Num(v.SL_SAP_H)}});
  SetRailFastenerParams(run.slider, run.a);
  SetSliderAccessoryParams(run.slider, run.a);
  if (run.is_new) WritePartPrefix(run.slider, false);
  // Regenerated before anything is assembled, so that the components below are placed on geometry
  // that already follows the new parameters and dimensions.
  ProSolidRegenerate(run.slider, 0);

  const double mount = Num(v.GR_H);
  // The steps shared by lock block, rails and holders: assemble, store the component id, then
  // merge the member's cut quilt through that id. On an error no id is written and no quilt is
  // merged.
  auto assemble = [&run](const char* id_name, const std::function<int(int*)>& call, ProMdl member) {
    int id = 0;
    if (call(&id) != PRO_TK_NO_ERROR) return;  // a missing datum leaves the member out
    run.WriteId(id_name, id);
    if (id >= 1) CopyMemberQuilt(run, member, id);
  };
  // The stored id keeps a lock block that is already in the slider from being assembled twice.
  if (Member& block = run.members[kLockAsm]; v.LOCKING_BLOCK == "YES" && block && run.Stored("LOCKBLOCK_ID") < 1)
    assemble("LOCKBLOCK_ID", [&](int* id) { return AssembleSliderLockBlock(run.slider, block.model, id); },
             block.model);
  if (Member& rail = run.members[kRightAsm]; v.GUIDERAIL_R == "YES" && run.Stored("GRR_ID") < 1 && !run.is_new && rail)
    assemble("GRR_ID", [&](int* id) { return AssembleSliderGuideRailRight(run.slider, rail.model, mount, id); },
             rail.model);
  if (Member& rail = run.members[kLeftAsm]; v.GUIDERAIL_L == "YES" && rail && run.Stored("GRL_ID") < 1 && !run.is_new)
    assemble("GRL_ID", [&](int* id) { return AssembleSliderGuideRailLeft(run.slider, rail.model, mount, id); },
             rail.model);

  // Empty text counts as 0 pins at opening.
  const int at_open = std::atoi(in.pin_quantity_at_open);
  Member& pin = run.members[kPin];
  if (pin && run.pin_count > at_open) {
    // Adds only the slots above the count at opening: from 1 to 2 pins the loop runs for k = 2
    // alone, from 0 to 2 for both. The assembling call takes the slot counted from 0, hence k - 1.
    for (int k = std::max(at_open + 1, 1); k <= run.pin_count; ++k) {
      if (run.Stored(Slot("AGPIN", k)) >= 1) continue;
      int id = 0;
      if (AssembleSliderAngularPin(run.slider, pin.model, k - 1, &id) == PRO_TK_NO_ERROR) run.WriteId(Slot("AGPIN", k), id);
    }
  }
  if (pin && run.pin_count > 0) {
    // Taken from the snapshot, so storing the B copy of pin 1 inside the loop does not change the
    // decision for pin 2.
    const int first_b = run.Stored("AGPQUILTB1_ID");
    for (int k = 1; k <= run.pin_count; ++k) {
      // ReadId and not Stored: a pin assembled just above has its id on the carrier but not in the
      // snapshot.
      const int pin_id = run.ReadId(Slot("AGPIN", k));
      if (pin_id < 1) continue;  // no path to a pin that is not there
      // The A copy is made when no holder is wanted and either the holder was on at opening or
      // pins were added. Opened with 1 pin and a holder, then confirmed with 1 pin and no holder,
      // pin 1 gets its copy unless AGPQUILTA1_ID already holds an id. With a holder, the holder's
      // own quilt is merged below instead.
      if ((in.pin_holder_at_open == "YES" || run.pin_count > at_open) && v.AGP_HOLDER != "YES" &&
          run.ReadId(Slot("AGPQUILTA", k)) < 1)
        CopyPinQuilt(run, "CUT_QUILT1", pin_id, Slot("AGPQUILTA", k));
      if ((first_b < 1 || run.pin_count > at_open) && run.quilt_b && run.ReadId(Slot("AGPQUILTB", k)) < 1) {
        run.FindSliderQuilt();  // the slider's quilt anew: the copies before changed it
        CopyPinQuilt(run, "CUT_QUILT2", pin_id, Slot("AGPQUILTB", k));
      }
    }
  }
  if (Member& holder = run.members[kHolderAsm]; v.AGP_HOLDER == "YES" && run.pin_count > 0 && holder) {
    // One holder model serves both pins; it is assembled once per pin slot, each component with
    // its own id.
    for (int k = 1; k <= run.pin_count; ++k)
      if (run.Stored(Slot("AGPHOLDER", k)) < 1)
        assemble(Slot("AGPHOLDER", k).c_str(),
                 [&](int* id) { return AssembleSliderAngularPinHolder(run.slider, holder.model, k - 1, id); },
                 holder.model);
  }
}

// A new slider placed on the coordinate system the designer picks in the top assembly's
// slider host, and the two plates cut with its quilt.
void Place(Run& run, SliderBuildResult* result) {
  // Runs after the slider was saved. Without a current assembly, a slider host or a picked
  // coordinate system it returns quietly with result->placed still false.
  ProMdl top = nullptr;
  if (ProMdlCurrentGet(&top) != PRO_TK_NO_ERROR || ModelTypeOf(top) != PRO_MDL_ASSEMBLY) return;
  const bool top_assembly = ModelRole(top) == "Top_Assembly";
  ProAsmcomppath host_path;
  ProMdl host = nullptr;
  if (!ComponentPathTo(top, {kTopSliderHostId}, &host_path, &host)) return;
  ShowMessage(kPickCsysMessage);
  ProSelection picked = PickOne("csys");
  if (!picked) return;
  ProFeature feature;
  ProGeomitem* systems = nullptr;
  if (ProFeatureInit(run.slider, kSliderIdCarrierFeatureId, &feature) != PRO_TK_NO_ERROR ||
      CollectFeatureCsys(&feature, &systems) != PRO_TK_NO_ERROR || !systems)
    return;
  int count = 0;
  ProArraySizeGet(systems, &count);
  ProSelection own = nullptr;
  ProAsmcomp component{};
  // Starts as a failure, so a feature without a coordinate system or a failed allocation ends in
  // the same message as a refused placement.
  int status = PRO_TK_E_NOT_FOUND;
  // The first coordinate system of the carrier feature is the slider's side of the placement,
  // matched to the picked one.
  if (count > 0 && ProSelectionAlloc(nullptr, &systems[0], &own) == PRO_TK_NO_ERROR)
    status = AssembleByCsysInPath(host, run.slider, picked, own, &component, host_path);
  if (own) ProSelectionFree(&own);
  ProArrayFree(reinterpret_cast<ProArray*>(&systems));
  if (status != PRO_TK_NO_ERROR) {
    AfxMessageBox(kSliderNotPlacedMessage, MB_OK);
    return;
  }
  result->placed = true;
  result->component_id = component.id;
  // The plate paths below are fixed component ids that hold for a model with the role
  // "Top_Assembly", so in another assembly the slider is placed without cutting.
  if (!run.in.cut || !top_assembly) return;
  ProSelection quilt = MemberQuilt(run.slider, "CUT_QUILT", top, {kTopSliderHostId, component.id});
  if (!quilt) return;
  // Each list is a path of component ids from the top assembly down to one plate. A plate that is
  // not found or not cut is skipped and the other is still tried, so cuts ends between 0 and 2.
  for (auto ids : {std::initializer_list<int>{46, 41, 50}, std::initializer_list<int>{47, 46, 64}}) {
    ProAsmcomppath path;
    ProMdl plate = nullptr;
    if (ComponentPathTo(top, ids, &path, &plate) && PlaceUdfCutQuilt(plate, path, quilt) == PRO_TK_NO_ERROR) ++result->cuts;
  }
  ProSelectionFree(&quilt);
}

// Tests the handle for null and its type before the role and number are read from it. The index
// must equal the one at opening, so an assembly renumbered in the meantime is refused.
bool RedefinedStillThere(const SliderBuildInput& in) {
  ProMdlType type = PRO_MDL_UNUSED;
  if (!in.redefined || ProMdlTypeGet(in.redefined, &type) != PRO_TK_NO_ERROR || type != PRO_MDL_ASSEMBLY) return false;
  ProModelitem item;
  ProMdlToModelitem(in.redefined, &item);
  return ModelRole(in.redefined) == "Slider_TypeA" && GetParamValue("SL_INDEX", &item) == in.redefined_index;
}

}  // namespace

CString SliderAssemblyName(const CString& number) { return Prefix() + "_slider_" + number; }

std::vector<SliderMemberName> SliderMemberNames(const SliderModelNameSet& n) {
  const CString p = Prefix() + "_";
  // The rows must stay in the order of MemberIndex, which indexes this table. A redefinition finds
  // its members through these stems and the current prefix; after a change to either, members
  // saved under the earlier names are no longer found.
  return {{"slider_typ_a.prt", PRO_MDL_PART, p + n.Body + "_"},
          {"lockblock.asm", PRO_MDL_ASSEMBLY, p + "lockblock"},
          {"lockblock.prt", PRO_MDL_PART, p + n.LockBlock + "_"},
          {"screw_lb.prt", PRO_MDL_PART, p + "screw_lb"},
          {"guiderail_r.asm", PRO_MDL_ASSEMBLY, p + "guiderail_r"},
          {"guiderail_r.prt", PRO_MDL_PART, p + n.RightRail + "_"},
          {"dowelpin_grr.prt", PRO_MDL_PART, p + "dowelpin_grr"},
          {"screw_grr.prt", PRO_MDL_PART, p + "screw_grr"},
          {"guiderail_l.asm", PRO_MDL_ASSEMBLY, p + "guiderail_l"},
          {"guiderail_l.prt", PRO_MDL_PART, p + n.LeftRail + "_"},
          {"dowelpin_grl.prt", PRO_MDL_PART, p + "dowelpin_grl"},
          {"screw_grl.prt", PRO_MDL_PART, p + "screw_grl"},
          {"agp_pin.prt", PRO_MDL_PART, p + n.Pin + "_"},
          {"AGP_Holder.asm", PRO_MDL_ASSEMBLY, p + "AGP_Holder"},
          {"AGP_Holder.prt", PRO_MDL_PART, p + n.Holder + "_"},
          {"screw_agph.prt", PRO_MDL_PART, p + "screw_agph_"},
          {"screw_agph1.prt", PRO_MDL_PART, p + "screw_agph1_"}};
}

bool HasSliderTemplateName(ProMdl assembly, CString* name) {
  // Compared in upper case, since template files such as "AGP_Holder.asm" are in mixed case. An
  // assembly and a part of the same name share one entry.
  static const std::set<std::string> kTemplates = {
      "SLIDER_TYP_A", "LOCKBLOCK",   "SCREW_LB",  "GUIDERAIL_R", "GUIDERAIL_L", "DOWELPIN_GRR", "DOWELPIN_GRL",
      "SCREW_GRR",    "SCREW_GRL",   "AGP_PIN",   "AGP_HOLDER",  "SCREW_AGPH",  "SCREW_AGPH1"};
  std::vector<ProMdl> models = CollectComponentModels(assembly);
  // The assembly itself is not among its components, so it is added in front and tested first.
  models.insert(models.begin(), assembly);
  for (ProMdl model : models) {
    ProName wide;
    if (ProMdlNameGet(model, wide) != PRO_TK_NO_ERROR) continue;
    CString upper(FromWide(wide));
    upper.MakeUpper();
    if (kTemplates.count(upper.str())) {
      *name = upper;
      return true;
    }
  }
  return false;
}

// The handle of the redefined slider stays null here; for a redefinition the caller must set it,
// or BuildSlider refuses the build.
SliderBuildInput MakeSliderBuildInput() {
  SliderBuildInput input;
  input.is_new_slider = SliderDesign.IsNewSlider;
  input.redefined_index = SliderDesign.RedefinedSliderIndex;
  input.names = SliderDesign.SliderModelNames;
  input.accessory = SliderAccessoryRecord;
  return input;
}

SliderBuildResult BuildSlider(const SliderBuildInput& in) {
  using namespace slider_build;
  SliderBuildResult result;
  Run run(in);
  run.is_new = in.is_new_slider != 0;
  // The numbers are compared as text, so "01" in place of "1" counts as another number and renames
  // the members.
  run.renumber = run.is_new || in.slider_number != in.redefined_index;

  // 1. Checks that change nothing.
  if (in.slider_number.IsEmpty() || in.slider_number == "0") {
    AfxMessageBox(kEnterSliderNumberMessage, MB_OK);
    return result;
  }
  if (!IsDigits(in.slider_number)) {
    AfxMessageBox(kSliderNumberDigitsMessage, MB_OK);
    return result;
  }
  run.pin_count = std::atoi(in.values.QTY_AGP);
  if (run.pin_count > 2) {
    AfxMessageBox(kPinQuantityMessage, MB_OK);
    return result;
  }
  // Needs pin_count from above to decide on the holder's screw, and runs before a template is
  // retrieved.
  if (!ReadScrewData(run)) return result;
  if (run.is_new) {
    run.slider = RetrieveModel(CString(kSliderTemplateFolder) + "slider_typ_a.asm", PRO_MDL_ASSEMBLY, true);
    if (!run.slider) {
      ShowMessage(kNoSliderModelMessage);
      return result;
    }
  } else {
    if (!RedefinedStillThere(in)) {
      AfxMessageBox(kRedefinedSliderGoneMessage, MB_OK);
      return result;
    }
    run.slider = in.redefined;
  }

  // 2. Every member found and every new name checked before the first rename.
  const std::vector<SliderMemberName> names = SliderMemberNames(in.names);
  const std::vector<bool> wanted = WantedMembers(run);
  ModelRenames renames({kSliderNameTooLongMessage, kSliderNameTakenMessage, kSliderRenameFailedMessage});
  for (int i = 0; i < kMemberCount; ++i) {
    if (!wanted[i]) continue;
    run.members[i] = FindMember(run, names[i], i != kBody);
    // An empty new name means the model keeps the one it has, so it does not enter the rename
    // check.
    if (!run.members[i].new_name.IsEmpty()) renames.Add(run.members[i].model, names[i].type, run.members[i].new_name);
  }
  if (run.renumber) renames.Add(run.slider, PRO_MDL_ASSEMBLY, SliderAssemblyName(in.slider_number));
  if (!renames.Check()) return result;
  // From here models change, so built stays true even if a rename fails; a failure in Apply only
  // keeps a new slider from being saved.
  result.built = true;
  result.slider = run.slider;
  const bool named = renames.Apply();

  // 3. The members, the slider assembly, the members it lacks.
  run.carrier_ok = ProModelitemInit(run.slider, kSliderIdCarrierFeatureId, PRO_FEATURE, &run.carrier) == PRO_TK_NO_ERROR;
  // Taken before the member steps, which may delete components and reset their ids.
  for (const char* id : kIdNames) run.stored[id] = run.ReadId(id);
  run.FindSliderQuilt();
  BuildBody(run);
  BuildLockBlock(run);
  BuildRails(run);
  BuildPins(run);
  BuildHolder(run);
  // Last of the steps, because it assembles the member models the steps above have prepared.
  Complete(run);
  if (!run.is_new) return result;  // a redefined slider stays in its window, unsaved

  // 4. A new slider saved, then shown or placed.
  CString template_name;
  if (!named) return result;  // said so; nothing is saved under a template name
  if (HasSliderTemplateName(run.slider, &template_name)) {
    AfxMessageBox(CString(kSliderTemplateNameMessage) + template_name, MB_OK);
    return result;
  }
  // Opened only when the slider is not to be placed: Place works on the current model, which has
  // to remain the designer's assembly.
  if (!in.assemble) OpenInOwnWindow(run.slider, PRO_ASSEMBLY);
  if (ProMdlSave(run.slider) != PRO_TK_NO_ERROR) {
    AfxMessageBox(CString(kSliderNotSavedMessage) + SliderAssemblyName(in.slider_number), MB_OK);
    return result;
  }
  result.saved = true;
  // A placement that fails or is cancelled does not undo the save; the result then has saved true
  // and placed false.
  if (in.assemble) Place(run, &result);
  return result;
}
