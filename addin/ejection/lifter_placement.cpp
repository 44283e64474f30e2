#include "ejection/lifter_placement.h"

#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "common/current_model.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "ejection/lifter_common.h"
#include "ejection/lifter_symbols.h"
#include "placement/assembly.h"
#include "placement/quilt_cut.h"
#include "placement/udf_placers.h"

const char* const kAssembleInCoreMessage = "请在Core.asm环境下装配";
const char* const kPickSideFacePrompt = "请选择斜顶成形面组的右侧面";
const char* const kPickFrontEdgePrompt = "请选择斜顶成形面组正面上的直边";
const char* const kNotPlacedMessage = "斜顶已保存，但未能装配到Core组件中，已在新窗口中打开";

namespace {

// One pick with the filter, copied; null when the designer picked nothing.
ProSelection PickCopy(const char* prompt, const char* filter) {
  ShowMessage(prompt);
  ProSelection* picks = nullptr;
  int count = 0;
  if (ProSelect(filter, 1, nullptr, nullptr, nullptr, nullptr, &picks, &count) != PRO_TK_NO_ERROR || count < 1)
    return nullptr;
  ProSelection copy = nullptr;
  return ProSelectionCopy(picks[0], &copy) == PRO_TK_NO_ERROR ? copy : nullptr;
}

// A selection of the model at the path (ids from the current model down), as the interference
// search takes it; false when the path leads nowhere.
bool LegacyRecord(ProMdl top, std::vector<int> ids, ProLegacySelection* record) {
  ProAsmcomppath path;
  ProMdl model = nullptr;
  ProModelitem item;
  ProSelection selection = nullptr;
  if (ProAsmcomppathInit(static_cast<ProSolid>(top), ids.data(), static_cast<int>(ids.size()), &path) !=
          PRO_TK_NO_ERROR ||
      ProAsmcomppathMdlGet(&path, &model) != PRO_TK_NO_ERROR || ProMdlToModelitem(model, &item) != PRO_TK_NO_ERROR ||
      ProSelectionAlloc(&path, &item, &selection) != PRO_TK_NO_ERROR)
    return false;
  FillLegacySelection(selection, record);
  ProSelectionFree(&selection);
  return true;
}

// Whether one of the lifter's members (component ids in the lifter) shares volume with the
// plate: a plate none of them reaches into has nothing the lifter's quilt would cut.
bool MembersReachInto(ProMdl core, int lifter_id, std::initializer_list<int> members, int plate_id) {
  ProLegacySelection pairs[2];
  if (!LegacyRecord(core, {kPlateAssemblyComponentId, plate_id}, &pairs[1])) return true;  // the cut says why
  for (int member : members) {
    if (!LegacyRecord(core, {kLifterHostComponentId, lifter_id, member}, &pairs[0])) continue;
    ProInterference* found = nullptr;
    int count = 0;
    if (pro_compute_interference(pairs, 1, &found, &count) != PRO_TK_NO_ERROR) return true;
    if (found) pro_interference_volume_release(found, count);
    if (count > 0) return true;
  }
  return false;
}

}  // namespace

bool IsCoreAssembly(ProMdl model) { return model && ModelTypeOf(model) == PRO_MDL_ASSEMBLY && ModelRole(model) == "CORE"; }

bool ReadLifterPlateIds(ProMdl core, int* erp, int* ep, int* support) {
  ProAsmcomppath path;
  ProMdl plates = nullptr;
  ProModelitem feature;
  if (!core || !ComponentPathTo(core, {kPlateAssemblyComponentId}, &path, &plates) ||
      ProModelitemInit(plates, 7, PRO_FEATURE, &feature) != PRO_TK_NO_ERROR)
    return false;
  *erp = std::atoi(GetParamValue("ERP_ID", &feature));
  *ep = std::atoi(GetParamValue("EP_ID", &feature));
  *support = std::atoi(GetParamValue("SUPPORT_PLT_ID", &feature));
  return true;
}

std::vector<std::pair<const char*, double>> LifterStackDims(bool type_a, const LifterStack& stack, double screw_m) {
  namespace lt = lifter_templates;
  std::vector<std::pair<const char*, double>> dims = {{lt::assembly::kSpaceBlocksTop, stack.h_ep - stack.h_sb},
                                                      {lt::assembly::kPocketFloor, stack.h_sb - stack.pocket_depth}};
  if (type_a) dims.push_back({lt::assembly_a::kScrewSeat, stack.ep - screw_m - 1.0});
  return dims;
}

namespace {

// The lifter's foot (a type A lifter's T-block, a type B lifter's slide block) and the screw
// that holds it: its components 101 and 104.
constexpr int kFootComponentId = 101;
constexpr int kFootScrewComponentId = 104;

}  // namespace

LifterPlacementResult AssembleAndCutLifter(ProMdl lifter, const LifterPlacement& how) {
  LifterPlacementResult result;
  ProMdl core = nullptr;
  if (ProMdlCurrentGet(&core) != PRO_TK_NO_ERROR || !IsCoreAssembly(core)) return result;
  ProAsmcomppath host_path;
  ProMdl host = nullptr;
  if (!ComponentPathTo(core, {kLifterHostComponentId}, &host_path, &host)) return result;

  OwnedSelections held;
  bool possible = true;
  ProSelection host_plane = held.Keep(NamedSurfaceSelection(host, "ADTM2", &host_path));
  ProSelection top = held.Keep(NamedSurfaceSelection(lifter, "TOP", nullptr));
  ProSelection side = held.Keep(NamedSurfaceSelection(lifter, how.side_datum, nullptr));
  ProSelection front = held.Keep(NamedSurfaceSelection(lifter, how.front_datum, nullptr));
  possible = host_plane && top && side && front;
  ProSelection face = held.Keep(PickCopy(kPickSideFacePrompt, "sldface,qltface"));
  ProSelection edge = held.Keep(PickCopy(kPickFrontEdgePrompt, "sldedge,qltedge"));
  if (!possible || !face || !edge) return result;

  ProAsmcomp component{};
  if (AssembleByAlignAlignEdge(host, lifter, host_plane, top, face, side, edge, front, &component, host_path) !=
      PRO_TK_NO_ERROR)
    return result;  // a lifter that stands unplaced is not cut
  result.assembled = true;
  result.component_id = component.id;
  if (!how.cut) return result;

  ProAsmcomppath lifter_path;
  ProMdl placed = nullptr;
  if (!ComponentPathTo(core, {kLifterHostComponentId, component.id}, &lifter_path, &placed)) return result;
  ProSelection quilt1 = held.Keep(SelectFeatureQuilt(lifter, "CUT_QUILT1", &lifter_path));
  ProSelection quilt2 = held.Keep(SelectFeatureQuilt(lifter, "CUT_QUILT2", &lifter_path));
  auto cut = [&](ProSelection quilt, int plate_id) {
    ProAsmcomppath plate_path;
    ProMdl plate = nullptr;
    if (!quilt || plate_id <= 1 || !ComponentPathTo(core, {kPlateAssemblyComponentId, plate_id}, &plate_path, &plate)) return;
    if (PlaceUdfCutQuilt(plate, plate_path, quilt) == PRO_TK_NO_ERROR) ++result.cuts;
  };
  cut(quilt1, kFixedCutPlateComponentId);
  cut(quilt1, how.support_id);
  // The second quilt closes off the body's foot (the T-block or the slide block, on the ejector
  // plate, up through the retainer plate) and its screw: a type A lifter's screw stands in the
  // ejector plate, its head sunk from the plate's lower face, a type B lifter's in the slide
  // block. A plate is cut only where one of them reaches into it.
  for (const int plate : {how.erp_id, how.cut_ejector_plate ? how.ep_id : 0})
    if (plate > 1 && MembersReachInto(core, component.id, {kFootComponentId, kFootScrewComponentId}, plate))
      cut(quilt2, plate);
  return result;
}
