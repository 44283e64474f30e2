#include "placement/screw_tools.h"

#include <cstdlib>
#include <vector>

#include "common/current_model.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/parameters.h"
#include "common/screw_data.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/point_placement.h"
#include "placement/screw_hole_dialog.h"
#include "placement/udf_placers.h"

namespace {

// The components of the mold templates that insert screws pass through: one plate directly
// below the assembly, and one inside another component.
struct ScrewPlates {
  int plate;
  int outer;
  int inner;
};
constexpr ScrewPlates kCavityPlates{44, 41, 50};
constexpr ScrewPlates kCorePlates{49, 46, 64};

// The model at the end of a path of component ids below the assembly; null when there is none.
ProMdl ModelBelow(ProMdl assembly, std::initializer_list<int> ids) {
  ProAsmcomppath path;
  ProMdl model = nullptr;
  return ComponentPathTo(assembly, ids, &path, &model) ? model : nullptr;
}

// The model of a picked component (the model at the end of the pick's path).
ProMdl PickedModel(ProSelection pick) {
  ProAsmcomppath path;
  ProMdl model = nullptr;
  if (ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR ||
      ProAsmcomppathMdlGet(&path, &model) != PRO_TK_NO_ERROR)
    return nullptr;
  return model;
}

// The picked item held in a selection of its own (*held), with the pick's path and the model
// at its end; false when the pick does not give them.
bool HoldPickedItem(ProSelection pick, ProAsmcomppath* path, ProMdl* model, ProSelection* held) {
  ProModelitem item;
  return ProSelectionModelitemGet(pick, &item) == PRO_TK_NO_ERROR &&
         ProSelectionAsmcomppathGet(pick, path) == PRO_TK_NO_ERROR &&
         ProAsmcomppathMdlGet(path, model) == PRO_TK_NO_ERROR &&
         ProSelectionAlloc(path, &item, held) == PRO_TK_NO_ERROR;
}

// Deletes, for every point of the picked point's datum-point feature, the holes whose axes
// carry that point's screw axis name, in each model in order (null models are skipped),
// each with its whole placement.
void DeleteScrewHoles(ProSelection point_pick, const std::vector<ProMdl>& models) {
  DeletePlacementsAtPoints(point_pick, models, "S_");
}

void FinishDeletion(ProMdl tree_model) {
  RepaintCurrentWindow();
  ProTreetoolRefresh(tree_model);
  ActivateCurrentWindow();
}

// The selections Add Screw Hole makes for one screw; freed when the screw is done and
// whenever the command ends.
struct HeldSelections {
  ProSelection axis = nullptr;
  ProSelection part_face = nullptr;
  ProSelection screw_end = nullptr;
  void Free() {
    for (ProSelection* s : {&axis, &part_face, &screw_end})
      if (*s) ProSelectionFree(s);
  }
  ~HeldSelections() { Free(); }
};

}  // namespace

std::string ScrewAxisName(const std::string& point_name, const ProAsmcomppath& point_path) {
  return PlacementName("S_", point_name, point_path);
}

TARNIS_COMMAND(DeleteInsertScrew) {
  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return 0;
  CString role = ModelRole(assembly);
  ScrewPlates plates;
  if (role == "CAVITY") {
    plates = kCavityPlates;
  } else if (role == "CORE") {
    plates = kCorePlates;
  } else {
    AfxMessageBox("请打开Cavity.asm或Core.asm来进行操作。");
    return 0;
  }
  ProMdl plate = ModelBelow(assembly, {plates.plate});
  ProMdl second_plate = ModelBelow(assembly, {plates.outer, plates.inner});

  ShowMessage("请选择需要删除螺丝孔的镶件");
  ProSelection insert_pick = PickOne("part");
  if (!insert_pick) return 0;
  ProMdl insert = PickedModel(insert_pick);
  RepaintCurrentWindow();

  ShowMessage("请选择需要删除的螺丝的放置点");
  ProSelection point_pick = PickOne("point");
  if (!point_pick) return 0;
  DeleteScrewHoles(point_pick, {plate, second_plate, insert});
  FinishDeletion(plate ? plate : assembly);
  return 0;
}

TARNIS_COMMAND(DeleteCommonScrew) {
  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return 0;
  CString role = ModelRole(assembly);
  ProMdl plate = assembly;
  if (role == "CAVITY" || role == "CORE") {
    plate = ModelBelow(assembly, {role == "CAVITY" ? kCavityPlates.plate : kCorePlates.plate});
    if (!plate) return 0;
  }

  ShowMessage("请选择需要删除的螺丝杯头所在的零件");
  ProSelection head_pick = PickOne("part");
  if (!head_pick) return 0;
  ProMdl head_part = PickedModel(head_pick);
  RepaintCurrentWindow();

  ShowMessage("请选择需要删除螺丝孔的镶件");
  ProSelection insert_pick = PickOne("part");
  if (!insert_pick) return 0;
  ProMdl insert = PickedModel(insert_pick);
  RepaintCurrentWindow();

  ShowMessage("请选择需要删除的螺丝的放置点");
  ProSelection point_pick = PickOne("point");
  if (!point_pick) return 0;
  DeleteScrewHoles(point_pick, {plate, head_part, insert});
  FinishDeletion(plate);
  return 0;
}

TARNIS_COMMAND(AddScrewHole) {
  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return 0;
  ScrewHoleDiameterChoice.Empty();
  HeldSelections held;
  while (true) {
    // Hole diameter, thread diameter, drilling depth beyond the screw, tapping depth.
    double dims[4] = {10.0, 8.5, 5.0, 3.0};

    ShowMessage("请选择螺丝的轴线");
    ProSelection axis_pick = PickOne("axis");
    if (!axis_pick) break;
    ProAsmcomppath screw_path;
    ProMdl screw = nullptr;
    if (!HoldPickedItem(axis_pick, &screw_path, &screw, &held.axis)) break;

    // The diameter: measured on the screw when its model carries one, else chosen.
    CString key;
    ProModelitem diameter_surface;
    if (ProModelitemByNameInit(screw, PRO_SURFACE, L"DIAMETER_SURFACE", &diameter_surface) == PRO_TK_NO_ERROR) {
      ProSelection surface = nullptr;
      double diameter = 0.0;
      ProSelectionAlloc(&screw_path, &diameter_surface, &surface);
      ProError measured = ProGeomitemDiameterEval(surface, &diameter);
      ProSelectionFree(&surface);
      if (measured != PRO_TK_NO_ERROR) {
        // A surface without a diameter would key the data by "0" and size the hole 0.
        ShowMessage("螺丝的DIAMETER_SURFACE不是圆柱面");
        break;
      }
      key.Format("%0.0f", diameter);
      dims[0] = diameter;
    } else {
      RunScrewHoleDiaDialog();
      if (ScrewHoleDiameterChoice.IsEmpty()) return 0;  // held selections go with `held`
      key = ScrewHoleDiameterChoice;
      dims[0] = std::atof(key);
    }
    CStringArray values;
    if (ReadScrewDataRow(key, values) != PRO_TK_NO_ERROR || values.GetSize() < 10) {
      ShowMessageStr(NoScrewDataMessage(key));
      break;
    }
    dims[1] = std::atof(values[1]);
    dims[3] = std::atof(values[8]);
    dims[2] = std::atof(values[9]) + std::atof(values[8]);

    ShowMessage("请选择零件的端面");
    ProSelection face_pick = PickOne("sldface");
    if (!face_pick) break;
    ProAsmcomppath face_path;
    ProMdl part = nullptr;
    if (!HoldPickedItem(face_pick, &face_path, &part, &held.part_face)) break;

    ProModelitem end_surface;
    if (ProModelitemByNameInit(screw, PRO_SURFACE, L"SCREW_END_SURFACE", &end_surface) == PRO_TK_NO_ERROR) {
      ProSelectionAlloc(&screw_path, &end_surface, &held.screw_end);
    } else {
      ShowMessage("请选择螺丝的端面");
      ProSelection end_pick = PickOne("sldface");
      if (!end_pick || ProSelectionCopy(end_pick, &held.screw_end) != PRO_TK_NO_ERROR) break;
    }

    PlaceUdfScrewHole(part, face_path, held.axis, held.part_face, held.screw_end, dims);
    held.Free();
  }
  ActivateCurrentWindow();
  return 0;
}
