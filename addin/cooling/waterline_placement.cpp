/*
 * Places one waterline from a dialog request and, if wanted, assembles its fitting. PlaceWaterline
 * collects the picks, derives the UDF variant from them and the family from the request, and hands
 * both to the placer with the value array from WaterlineValues. The placed feature's id then leads
 * AssembleFitting to the datum point inside the UDF's group, where the fitting is aligned.
 * KeptPick owns the picked selections for the whole run, so the end face is still valid when the
 * fitting needs it. PlaceWaterline does not call CheckWaterlineValues itself, so the caller has to
 * do that beforehand.
 */
#include "cooling/waterline_placement.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/picks.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/assembly.h"

namespace {


constexpr const char* kNotPlanar = "您选择的曲面不是平面，请重新选择";

// A pick the click keeps: a copy of the host's selection, freed when the click ends.
struct KeptPick {
  // Stays null until Ask has copied a pick, which is how the destructor, and PlaceWaterline for
  // the optional second reference, tell whether there is one.
  ProSelection selection = nullptr;
  ProModelitem item{};
  KeptPick() = default;
  // Two objects holding the same selection would both free it, so copying is ruled out.
  KeptPick(const KeptPick&) = delete;
  KeptPick& operator=(const KeptPick&) = delete;
  ~KeptPick() {
    if (selection) ProSelectionFree(&selection);
  }
  // Asks the designer; false when cancelled or the pick cannot be kept.
  bool Ask(const char* prompt, const char* filter) {
    // Meant to be called once per object, since a second copy would overwrite the handle of the
    // first without freeing it. If reading the item fails after the copy, the destructor still
    // frees the selection.
    ShowMessage(prompt);
    ProSelection pick = PickOne(filter);
    return pick && ProSelectionCopy(pick, &selection) == PRO_TK_NO_ERROR &&
           ProSelectionModelitemGet(selection, &item) == PRO_TK_NO_ERROR;
  }
  // Needs a successful Ask first. The item that IsPlanarPick hands back is not used; only its
  // answer counts.
  bool Planar() {
    ProModelitem checked;
    if (IsPlanarPick(selection, &checked)) return true;
    ShowMessage(kNotPlanar);
    return false;
  }
};

// Tests the entity type, not the shape: only a line entity passes, so a spline that happens to run
// straight is refused. A failed query also answers false.
bool IsStraightCurve(const ProModelitem& item) {
  ProMdl owner = nullptr;
  ProCurve curve;
  ProEnttype type = PRO_ENT_ARC;
  // The toolkit call takes a pointer to a non-const item, hence the local copy.
  ProModelitem copy = item;
  return ProModelitemMdlGet(&copy, &owner) == PRO_TK_NO_ERROR && ProCurveInit(owner, item.id, &curve) == PRO_TK_NO_ERROR &&
         ProCurveTypeGet(curve, &type) == PRO_TK_NO_ERROR && type == PRO_ENT_LINE;
}

// The point the waterline's group left on the end face: the first point of the group's
// (last) datum-point feature, selected in the end face's path.
ProSelection FittingPoint(ProSolid target, int feature_id, ProAsmcomppath* path) {
  // The id may belong to any member of the group; the search goes up from it to the group and then
  // through the group's members.
  ProFeature feature;
  ProGroup group;
  ProFeature* members = nullptr;
  if (ProFeatureInit(target, feature_id, &feature) != PRO_TK_NO_ERROR ||
      ProFeatureGroupGet(&feature, &group) != PRO_TK_NO_ERROR || ProGroupFeaturesCollect(&group, &members) != PRO_TK_NO_ERROR)
    return nullptr;
  ProSelection point = nullptr;
  int count = 0;
  ProArraySizeGet(members, &count);
  for (int i = 0; i < count; ++i) {
    ProFeattype type = 0;
    if (ProFeatureTypeGet(&members[i], &type) != PRO_TK_NO_ERROR || type != PRO_FEAT_DATUM_POINT) continue;
    ProGeomitem* points = nullptr;
    if (CollectFeaturePoints(&members[i], &points) != PRO_TK_NO_ERROR) continue;
    int n = 0;
    ProArraySizeGet(points, &n);
    if (n > 0) {
      // A later datum-point feature replaces the point found so far, whose selection is freed
      // first. A feature without points does not replace it: with two features of 3 and 0 points,
      // the first one's first point is returned.
      if (point) ProSelectionFree(&point);
      ProSelectionAlloc(path, &points[0], &point);
    }
    ProArrayFree(reinterpret_cast<ProArray*>(&points));
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&members));
  // The caller owns the selection and must free it; null means the group held no datum point.
  return point;
}

// The fitting model: by its project name, else copied from the library (an O-ring sized);
// null, said, when it cannot be had or named.
ProMdl FittingModel(const WaterlineRequest& r, const CString& project_name) {
  ProMdl model = nullptr;
  // Trying the project name first means a fitting that already exists is shared as it is, without
  // being sized again.
  if (ProMdlRetrieve(ToWide((project_name + ".prt").str()).c_str(), PRO_MDL_PART, &model) == PRO_TK_NO_ERROR)
    return model;
  if (r.kind == CoolingKind::ORing &&
      ProMdlRetrieve(ToWide((r.name_infix + r.fitting_model + ".prt").str()).c_str(), PRO_MDL_PART, &model) ==
          PRO_TK_NO_ERROR)
    return model;
  const CString library = FittingLibraryPath(r.kind, r.supplier, r.standard, r.diameter, r.name_infix, r.fitting_model);
  ProPath path;
  // The order of the tests matters: MakeRootPath fills the path that the retrieval then reads.
  if (library.IsEmpty() || MakeRootPath(path, library) != 0 || ProMdlRetrieve(path, PRO_MDL_PART, &model) != PRO_TK_NO_ERROR) {
    ShowMessage(kNoModelFileMessage);
    return nullptr;
  }
  if (r.kind == CoolingKind::ORing) {
    // The library's O-ring takes the cord and inner diameter of the specification.
    ProDimension* dims = nullptr;
    if (CollectDimensions(model, &dims) == PRO_TK_NO_ERROR) {
      int count = 0;
      ProArraySizeGet(dims, &count);
      // Indexes 2 and 3 are written below, so a model with fewer than four dimensions keeps its
      // library sizes.
      if (count >= 4) {
        ProDimensionValueSet(&dims[2], Num(r.spec_line6));
        ProDimensionValueSet(&dims[3], Num(r.spec_line3));
      }
    }
    if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
    // New dimension values reach the geometry only when the model is regenerated.
    ProSolidRegenerate(model, 0);
  }
  if (RenameModel(project_name, model) != PRO_TK_NO_ERROR) {
    // A copy that cannot take its name is not left under the library's.
    ProMdlErase(model);
    ShowMessageStr("不能将水路附件改名为 " + project_name);
    return nullptr;
  }
  return model;
}

// The fitting assembled on the waterline's point and end face, in the mold's host.
bool AssembleFitting(const WaterlineRequest& r, ProSolid target, int feature_id, ProSelection end_face,
                     ProAsmcomppath end_face_path, CString* name) {
  *name = ProjectSettings.PartPrefix + r.name_infix + r.fitting_model;
  // Checked before any model is retrieved, so an unusable name costs nothing but the message.
  if (!IsModelName(*name)) {
    ShowMessageStr(*name + " 不能作为零件名");
    return false;
  }
  ProMdl top = nullptr;
  if (ProMdlCurrentGet(&top) != PRO_TK_NO_ERROR) return false;
  ProIdTable ids{r.cavity ? 44 : 49};
  ProAsmcomppath host_path;
  ProMdl host = nullptr;
  // The path length decides whether the id table is used: 1 leads to the component set above, 0
  // leaves the path at the current model itself, whatever id the table holds.
  if (ProAsmcomppathInit(top, ids, r.cavity || r.core || r.top_assembly ? 1 : 0, &host_path) != PRO_TK_NO_ERROR ||
      ProAsmcomppathMdlGet(&host_path, &host) != PRO_TK_NO_ERROR)
    return false;
  // Looked up before the fitting model, so a waterline without a point leaves no fitting copied or
  // renamed for nothing.
  ProSelection point = FittingPoint(target, feature_id, &end_face_path);
  if (!point) {
    ShowMessage("水路上没有放置附件的基准点");
    return false;
  }
  ProMdl fitting = FittingModel(r, *name);
  ProModelitem placement_point, placement_plane;
  ProSelection fitting_point = nullptr, fitting_plane = nullptr;
  bool assembled = false;
  // The fitting must carry a point and a surface under exactly these names; they are the
  // counterparts of the waterline's point and the end face.
  if (fitting && ProModelitemByNameInit(fitting, PRO_POINT, L"PLACEMENT_POINT", &placement_point) == PRO_TK_NO_ERROR &&
      ProModelitemByNameInit(fitting, PRO_SURFACE, L"PLACEMENT_PLANE", &placement_plane) == PRO_TK_NO_ERROR &&
      ProSelectionAlloc(nullptr, &placement_point, &fitting_point) == PRO_TK_NO_ERROR &&
      ProSelectionAlloc(nullptr, &placement_plane, &fitting_plane) == PRO_TK_NO_ERROR) {
    AssembleByAlignOrient(host, fitting, point, fitting_point, end_face, fitting_plane, host_path);
    ProTreetoolRefresh(host);
    assembled = true;
  } else if (fitting) {
    ShowMessage("水路附件没有PLACEMENT_POINT或PLACEMENT_PLANE");
  }
  // Frees the three selections allocated for this call. The end face is left out because it
  // belongs to the caller's KeptPick.
  for (ProSelection* s : {&point, &fitting_point, &fitting_plane})
    if (*s) ProSelectionFree(s);
  return assembled;
}

}  // namespace

WaterlineFamily WaterlineFamilyOf(const WaterlineRequest& r) {
  switch (r.kind) {
    case CoolingKind::Nipple:
    case CoolingKind::Plug: return r.step ? WaterlineFamily::ThreadStep : WaterlineFamily::Thread;
    case CoolingKind::ORing:
      // For an O-ring the counterbore box means groove only and is tested first, so with both
      // boxes ticked the step is ignored.
      return r.counterbore ? WaterlineFamily::Groove : r.step ? WaterlineFamily::RingStep : WaterlineFamily::Ring;
    case CoolingKind::BlindHole: return r.step ? WaterlineFamily::BlindStep : WaterlineFamily::Blind;
  }
  // Reached when the kind matches none of the cases above.
  return WaterlineFamily::Blind;
}

CString CheckWaterlineValues(const WaterlineRequest& r) {
  // Only these two modes use the typed water length; the others take extend_len in
  // WaterlineValues, which is not checked here.
  const bool water_length = r.mode == WaterlineMode::Point || r.mode == WaterlineMode::Axis;
  const bool blind = r.kind == CoolingKind::BlindHole;
  // A blind hole has no seat: its bottom hole and counterbore count as none.
  const double seat = blind ? 0.0 : Num(r.bottom_depth) + (r.counterbore ? Num(r.counterbore_depth) : 0.0);
  const double length = Num(r.water_len);
  if (r.step) {
    const double step_dia = Num(r.step_dia), step_depth = Num(r.step_depth);
    // A step as wide as the hole itself is accepted; only a wider one, or one of 0 or less, is
    // refused.
    if (step_dia <= 0 || Num(r.hole_dia) < step_dia) return "输入的台阶孔径不正确";
    // With a bottom depth of 12 and a counterbore of 8 the seat is 20, so a step depth of 18 is
    // refused and 20 passes.
    if (seat > step_depth) return "输入的台阶孔深不正确";
    // The water run reaches at least as far as the step hole.
    if (water_length && (length <= 0 || length < step_depth)) return "输入的运水孔深不正确";
    // The seat needs no test of its own against the water length here: it is at most the step
    // depth, and the step depth is at most the length.
    return CString();
  }
  if (water_length && (length <= 0 || (!blind && seat > length))) return "输入的运水孔深不正确";
  return CString();
}

// The placer reads these by position, so the order is fixed and a new value may not be slipped in
// between. A nipple or plug with a step and a reference face gives the longest list: 6 + 2 + 3 + 2
// = 13 values.
std::vector<double> WaterlineValues(const WaterlineRequest& r) {
  const bool reference = r.mode == WaterlineMode::ReferenceFace;
  const double length = Num(r.mode == WaterlineMode::Point || r.mode == WaterlineMode::Axis ? r.water_len : r.extend_len);
  // Without a counterbore the value is 0 but keeps its place in the nipple and plug list, so the
  // entries after it do not shift.
  const double dpv = r.counterbore ? Num(r.counterbore_depth) : 0.0;
  std::vector<double> v;
  switch (r.kind) {
    case CoolingKind::Nipple:
    case CoolingKind::Plug:
      v = {Num(r.hole_dia), length, Num(r.bottom_dia), Num(r.bottom_depth), dpv, Num(r.counterbore_dia)};
      if (r.step) v.insert(v.end(), {Num(r.step_dia), Num(r.step_depth)});
      v.insert(v.end(), {Num(r.spec_line6), Num(r.spec_line3), Num(r.end_angle)});
      break;
    case CoolingKind::ORing:
      v = {Num(r.groove_outer_dia), Num(r.groove_depth), Num(r.groove_inner_dia)};
      if (r.GrooveOnly()) break;  // a and b follow the groove's three with a reference face
      v.insert(v.end(), {Num(r.hole_dia), length});
      if (r.step) v.insert(v.end(), {Num(r.step_dia), Num(r.step_depth)});
      v.push_back(Num(r.end_angle));
      break;
    case CoolingKind::BlindHole:
      v = {Num(r.hole_dia), length};
      if (r.step) v.insert(v.end(), {Num(r.step_dia), Num(r.step_depth)});
      v.push_back(Num(r.end_angle));
      break;
  }
  // Added last, so the values before them keep the positions they have in the other modes.
  if (reference) v.insert(v.end(), {Num(r.edge_dist), Num(r.offset)});
  return v;
}

WaterlineOutcome PlaceWaterline(const WaterlineRequest& r, bool* external_first, bool* external_second) {
  WaterlineOutcome outcome;
  // These locals free their selections on each return below, cancelled picks included, and they
  // outlive the fitting's assembly.
  KeptPick first, second, end_face;
  WaterlineVariant variant = WaterlineVariant::Curve;
  switch (r.mode) {
    case WaterlineMode::Curve:
      if (!first.Ask("请选择运水曲线", "curve")) return outcome;
      if (!IsStraightCurve(first.item)) {
        ShowMessage("您选择的曲线不是直线，请重新选择");
        return outcome;
      }
      break;
    case WaterlineMode::EndPoint:
      if (!first.Ask("请选择曲线端点", "curve_end")) return outcome;
      variant = WaterlineVariant::EndPoint;
      break;
    case WaterlineMode::Point:
      if (!first.Ask("请选择基准点", "point")) return outcome;
      variant = WaterlineVariant::Point;
      break;
    case WaterlineMode::Axis:
      if (!first.Ask("请选择轴线", "axis")) return outcome;
      variant = WaterlineVariant::Axis;
      break;
    case WaterlineMode::ReferenceFace:
      // Planar runs only after Ask has succeeded, because it needs the kept selection.
      if (!first.Ask("请选择参考面", "sldface,datum") || !first.Planar()) return outcome;
      if (!second.Ask("请选择参考轴线或曲线的端点", "axis,curve_end,edge_end")) return outcome;
      // The filter admits an axis or an end point of a curve or edge, so whatever is not an axis
      // counts as an end point.
      variant = second.item.type == PRO_AXIS ? WaterlineVariant::RefAxis : WaterlineVariant::RefEndPoint;
      break;
  }
  if (!end_face.Ask("请选择零件的端面", "sldface") || !end_face.Planar()) return outcome;
  ProAsmcomppath path;
  ProMdl target = nullptr;
  if (ProSelectionAsmcomppathGet(end_face.selection, &path) != PRO_TK_NO_ERROR ||
      ProModelitemMdlGet(&end_face.item, &target) != PRO_TK_NO_ERROR)
    return outcome;
  outcome.picked = true;
  *external_first = first.item.owner != end_face.item.owner;
  // Written only when there is a second reference, yet the value is passed to the placer in each
  // mode, so the caller must have initialised it.
  if (second.selection) *external_second = second.item.owner != end_face.item.owner;

  const std::vector<double> values = WaterlineValues(r);
  double dims[kWaterlineMaxValues] = {};
  // The list is copied into a zeroed array of fixed size: places beyond a short list stay 0, and
  // the bound keeps a longer one from overrunning it.
  for (size_t i = 0; i < values.size() && i < static_cast<size_t>(kWaterlineMaxValues); ++i) dims[i] = values[i];
  outcome.feature_id = PlaceUdfWaterline(WaterlineFamilyOf(r), variant, target, path, first.selection,
                                         end_face.selection, second.selection, dims, *external_first,
                                         *external_second);
  ProTreetoolRefresh(target);
  // An id of 0 counts as failure just like a negative one, and no fitting is tried without a
  // placed waterline.
  if (outcome.feature_id <= 0) {
    ShowMessage("主机未能放置水路");
    return outcome;
  }
  // A fitting that cannot be assembled does not undo the waterline: feature_id stays valid while
  // fitting is false, and fitting_name may already be filled.
  if (r.with_fitting && r.kind != CoolingKind::BlindHole)
    outcome.fitting = AssembleFitting(r, target, outcome.feature_id, end_face.selection, path, &outcome.fitting_name);
  return outcome;
}
