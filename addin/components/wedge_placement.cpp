/*
 * Turns one OK into placed pocket groups, in stages ordered so that most refusals come before a
 * model is touched. Names, screw and washer values and name conflicts in the session are checked,
 * then the references are looked up, then the models are prepared, and last one group per row is
 * placed. The models carry fixed placement names meanwhile; the PreparedPart objects give the
 * project names back, on early returns as well.
 */
#include "components/wedge_placement.h"

#include <cstdlib>

#include "common/dimensions.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/point_placement.h"
#include "placement/udf_placers.h"

const char* const kWedgeTemplate = "component_model\\wedge\\wedge.prt";
const char* const kSpringWasherTemplate = "component_model\\screw\\spring_washer.prt";
const char* const kWedgeReferencesMissing = "找不到放置镶件挤紧块的基准面或模板，挤紧块未能放置";

namespace {

// The plate the pockets are cut in: the A plate in the cavity plates, the B plate in the core plates.
constexpr int kCavityPlates = 41, kCavityPlate = 50, kCorePlates = 46, kCorePlate = 64;

// ProMdlInit finds a model only when it is already in session, so this test loads nothing from
// disk.
bool AssemblyInSession(const char* name) {
  ProMdl model = nullptr;
  return ProMdlInit(ToWide(name).c_str(), PRO_MDL_ASSEMBLY, &model) == PRO_TK_NO_ERROR;
}

CString WasherSize(const WedgePlacementInput& in) { return in.data.Line(6); }

}  // namespace

CString FirstUnfitWedgeName(const WedgePlacementInput& in) {
  const CString prefix = in.choice.prefix;
  // "-" stands in for the washer's name when there are no washers; the loop passes over it.
  const CString names[] = {WedgeModelName(in.choice), CapScrewPartName(in.data.Line(6), in.data.Line(7)),
                           in.choice.washers ? WedgeWasherName(prefix, WasherSize(in)) : CString("-")};
  for (const CString& name : names)
    if (name != "-" && !IsPlainModelName(name)) return name;
  return CString();
}

WedgeOutcome PlaceWedges(ProMdl assembly, const WedgePlacementInput& in) {
  // The pocket edge lies off the mold's centre; 0, a negative or no number places nothing.
  if (!(std::atof(in.fixed) > 0)) return WedgeOutcome::kRefused;
  const CString unfit = FirstUnfitWedgeName(in);
  if (!unfit.IsEmpty()) {
    ShowMessageStr(unfit + " 不能作为模型名，请重新选择截面和长度");
    return WedgeOutcome::kRefused;
  }
  CString washer[4];
  bool screw_known = true;
  // The dialog empties all five values when the screw data lack the size; a single empty one is
  // enough to refuse.
  for (const CString& v : in.screw) screw_known = screw_known && !v.IsEmpty();
  if (!screw_known || (in.choice.washers && !ReadWedgeWasherValues(WasherSize(in), washer))) {
    ShowMessage(kImproperArgumentMessage);
    return WedgeOutcome::kRefused;
  }
  // The wedge part and the wedge assembly share this project name and differ only in model type.
  const CString name = WedgeModelName(in.choice);
  const CString screw_name = CapScrewPartName(in.data.Line(6), in.data.Line(7));
  const CString washer_name = WedgeWasherName(in.choice.prefix, WasherSize(in));
  const char* assembly_name = WedgeAssemblyName(in.choice.washers);
  if (!CheckPlacementPart(name, "wedge") || !CheckPlacementPart(screw_name, "screw") ||
      (in.choice.washers && !CheckPlacementPart(washer_name, "spring_washer")))
    return WedgeOutcome::kRefused;
  // The wedge assembly is about to take this name, so no other assembly in session may hold it.
  if (AssemblyInSession(assembly_name)) {
    ShowMessageStr(CString("内存中已有名为 ") + assembly_name + " 的组件，请先将它改名或拭除");
    return WedgeOutcome::kRefused;
  }

  // Every reference is found before a model is touched.
  OwnedSelections held;
  ProAsmcomppath root, plate_path;
  ProMdl plate = nullptr;
  const bool cavity = in.choice.cavity;
  ProSelection front = nullptr, side = nullptr;
  if (ProAsmcomppathInit(static_cast<ProSolid>(assembly), nullptr, 0, &root) == PRO_TK_NO_ERROR) {
    front = held.Keep(NamedSurfaceSelection(assembly, "front", &root));
    side = held.Keep(NamedSurfaceSelection(assembly, "side", &root));
  }
  // The mounting face is only borrowed: it is not put into held, and the caller frees it after
  // either outcome.
  if (!front || !side || !in.mount_face ||
      !ComponentPathTo(assembly, {cavity ? kCavityPlates : kCorePlates, cavity ? kCavityPlate : kCorePlate},
                       &plate_path, &plate)) {
    ShowMessage(kWedgeReferencesMissing);
    return WedgeOutcome::kRefused;
  }

  // The models, under their placement names while the groups are placed.
  PreparedPart wedge(name, "wedge");
  // From here on a return leaves models already prepared; their PreparedPart objects rename them
  // as they go out of scope.
  if (!wedge.Prepare(kWedgeTemplate, [&](ProMdl model, ProDimension* dims) {
        if (SetDimValuesAtPositions(dims, WedgePartRows(in.data, in.choice.length, in.screw, washer,
                                                        in.choice.washers)) != PRO_TK_NO_ERROR)
          return false;
        ProModelitem item;
        ProMdlToModelitem(model, &item);
        const auto [store, drawing] = WedgeStoreAndDrawing(in.data);
        SetParamValue("STORE", store, &item);
        SetParamValue("DRW", drawing, &item);
        return true;
      }))
    return WedgeOutcome::kRefused;
  PreparedPart screw(screw_name, "screw");
  if (!screw.Prepare(kCapScrewTemplate, [&](ProMdl model, ProDimension* dims) {
        auto v = [&](int i) { return std::atof(in.screw[i]); };
        return SizeCapScrew(model, dims, {in.data.Line(6), in.data.Line(7), v(0), v(1), v(2), v(3), v(4)});
      }))
    return WedgeOutcome::kRefused;
  PreparedPart spring_washer(washer_name, "spring_washer");
  if (in.choice.washers && !spring_washer.Prepare(kSpringWasherTemplate, [&](ProMdl, ProDimension* dims) {
        return SetDimValuesAtPositions(dims, WedgeWasherRows(WasherSize(in), washer)) == PRO_TK_NO_ERROR;
      }))
    return WedgeOutcome::kRefused;
  const CString assembly_template = CString("component_model\\wedge\\") + assembly_name + ".asm";
  PreparedPart wedge_assembly(name, assembly_name, PRO_MDL_ASSEMBLY);
  if (!wedge_assembly.Prepare(assembly_template, [](ProMdl, ProDimension*) { return true; }))
    return WedgeOutcome::kRefused;

  const CString udf = WedgePocketTemplate(in.choice);
  // A refused group does not stop the others, and the outcome is still kPlaced. With no rows the
  // models are prepared but no group is placed.
  int failed = 0;
  for (const CString& row : in.rows) {
    // In the order d0, d1, d2: height "1", edge "75" and row "20" give {1, 75, 20}. A row without
    // a number counts as 0.
    const double dims[] = {std::atof(in.height), std::atof(in.fixed), std::atof(row)};
    if (PlaceUdfWedgePocket(static_cast<ProSolid>(assembly), plate_path, in.mount_face, front, side, dims, udf) !=
        PRO_TK_NO_ERROR)
      ++failed;
  }
  if (failed > 0) {
    CString text;
    text.Format("%d 个镶件挤紧块未能放置", failed);
    ShowMessageStr(text);
  }
  // The parts take their project names back before the assembly does. Left to the destructors, the
  // order would be the reverse of the declarations, assembly first.
  screw.Release();
  spring_washer.Release();
  wedge.Release();
  wedge_assembly.Release();
  return WedgeOutcome::kPlaced;
}
