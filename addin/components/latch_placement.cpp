#include "components/latch_placement.h"

#include "common/messages.h"
#include "common/picks.h"
#include "common/visits.h"
#include "mfc/mfc.h"
#include "placement/assembly.h"
#include "placement/udf_placers.h"

namespace {

// The latch's members that fasten its bars into the A plate (the dowel pins, then the
// screws), each with the bar it holds; each carries the quilt "CUT_QUILT" that makes its hole
// in the bar and in the plate.
struct LatchFastener {
  int id, bar;
};
constexpr LatchFastener kLatchFasteners[] = {{107, 101}, {108, 102}, {109, 101}, {110, 102}};

constexpr const char* kPlaneFilter = "datum,surface,sldface";
constexpr const char* kPickParting = "请选择定模板的分型面（定模板的底面）";
constexpr const char* kPickSide = "请选择与安装侧面平行的基准面";
constexpr const char* kSideOffset = "请输入安装侧面到该基准面的距离（负值：装在该基准面的另一侧）";
constexpr const char* kPickAcross = "请选择与侧面垂直的基准面";
constexpr const char* kAcrossOffset = "请输入定距开模机构中心到该基准面的距离";
constexpr const char* kNotPlane = "您选择的参照面不是平面，请重新选择";
constexpr const char* kNotPlaced = "定距开模机构未能装配到模具中";

// The designer's plane, kept past the next pick; null when cancelled or not a plane (said).
ProSelection PickPlane(const char* prompt, OwnedSelections* owned, bool* refused) {
  ShowMessage(prompt);
  ProSelection pick = PickOne(kPlaneFilter);
  if (!pick) return nullptr;
  ProModelitem item;
  if (!IsPlanarPick(pick, &item)) {
    AfxMessageBox(kNotPlane, MB_OK);
    *refused = true;
    return nullptr;
  }
  ProSelection copy = nullptr;
  return ProSelectionCopy(pick, &copy) == PRO_TK_NO_ERROR ? owned->Keep(copy) : nullptr;
}

// A typed distance; false when the designer quit (Enter alone gives 0).
bool ReadDistance(const char* prompt, double* value) {
  ShowMessage(prompt);
  *value = 0.0;
  const ProError read = ProMessageDoubleRead(nullptr, value);
  if (read == PRO_TK_MSG_USER_QUIT) return false;
  if (read != PRO_TK_NO_ERROR) *value = 0.0;
  return true;
}

}  // namespace

LatchPlacement PlaceLatchInMold(ProAssembly mold, ProAssembly latch, bool bars_cut) {
  OwnedSelections owned;
  bool refused = false;
  double side_offset = 0.0, across_offset = 0.0;
  ProSelection parting = PickPlane(kPickParting, &owned, &refused);
  if (!parting) return refused ? LatchPlacement::Refused : LatchPlacement::Cancelled;
  ProSelection side = PickPlane(kPickSide, &owned, &refused);
  if (!side) return refused ? LatchPlacement::Refused : LatchPlacement::Cancelled;
  if (!ReadDistance(kSideOffset, &side_offset)) return LatchPlacement::Cancelled;
  ProSelection across = PickPlane(kPickAcross, &owned, &refused);
  if (!across) return refused ? LatchPlacement::Refused : LatchPlacement::Cancelled;
  if (!ReadDistance(kAcrossOffset, &across_offset)) return LatchPlacement::Cancelled;

  // A negative distance out to the mounting face puts the latch on the far side of the picked
  // plane (the other side of the mold from the plate's RIGHT), turned round about the mold's
  // axis: its mounting face and its across plane then face against the picked ones.
  const bool turned = side_offset < 0;
  ProAsmcomp placed{};
  const int status = AssembleByPlanes(mold, latch,
                                      {{parting, "ASM_FRONT", true, false, 0.0},
                                       {side, "ASM_RIGHT", turned, true, side_offset},
                                       {across, "ASM_TOP", turned, true, across_offset}},
                                      &placed);
  if (status != PRO_TK_NO_ERROR) {
    AfxMessageBox(kNotPlaced, MB_OK);
    return LatchPlacement::Refused;
  }
  ProSolidRegenerate(mold, 0);
  // Each fastener's hole, in the bar it holds (once: a latch placed again shares its bars) and
  // in the A plate, by the quilt that closes off the fastener from its tip to the bar's outer
  // face.
  for (const LatchFastener& f : kLatchFasteners) {
    ProAsmcomppath path;
    ProMdl fastener = nullptr;
    if (!ComponentPathTo(mold, {placed.id, f.id}, &path, &fastener)) continue;
    ProSelection quilt = SelectFeatureQuilt(static_cast<ProSolid>(fastener), "CUT_QUILT", &path);
    if (!quilt) continue;
    for (auto ids : {std::initializer_list<int>{placed.id, f.bar}, std::initializer_list<int>{46, 41, 50}}) {
      if (bars_cut && ids.size() == 2) continue;
      ProAsmcomppath target_path;
      ProMdl target = nullptr;
      if (ComponentPathTo(mold, ids, &target_path, &target))
        PlaceUdfCutQuilt(static_cast<ProSolid>(target), target_path, quilt);
    }
    ProSelectionFree(&quilt);
  }
  return LatchPlacement::Placed;
}
