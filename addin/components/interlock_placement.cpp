/*
 * Places one interlock in the current mold assembly. PlaceInterlock finds the host, both plates
 * and their datums, measures, settles the screw lengths and builds the names and value tables;
 * only then does it take models into session, place the lock through a UDF and cut both plates
 * with the lock's quilt. Screw values come from the shared InterlockValues record, which has to be
 * filled beforehand. The small helpers size template copies, measure distances and dissolve the
 * UDF's group.
 */
#include "components/interlock_placement.h"

#include <cstdlib>

#include "common/dimensions.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "common/visits.h"
#include "components/interlock_values.h"
#include "placement/placement_models.h"
#include "placement/point_placement.h"
#include "placement/udf_placers.h"

const char* const kPlateDistanceMessage = "不能测量模板之间的距离，定位柱未能放置";
const char* const kNoPocketMessage = "定位锁组件没有CUT_QUILT，模板上未切出让位";
const char* const kInterlockNameMessage = "不能作为模型名: ";
const char* const kPlacementNameMessage = "内存中已有放置时使用的模型名，请先将它改名或拭除: ";

namespace {

// The position datum and the side datum of the host assembly, by position.
const char* const kPositionDatums[4][2] = {{"ADTM1", "SIDE"}, {"ADTM3", "FRONT"}, {"ADTM2", "SIDE"}, {"ADTM4", "FRONT"}};

// A file's name without folder and extension.
CString Stem(const CString& path) {
  // Without a backslash ReverseFind gives -1, so Mid starts at 0 and keeps the whole text.
  // "component_model\tapered_block\Side_Lock\pl_m.prt" becomes "pl_m".
  CString name = path.Mid(path.ReverseFind('\\') + 1);
  const int dot = name.ReverseFind('.');
  return dot >= 0 ? name.Left(dot) : name;
}

// One model the interlock needs, in the order it is prepared.
struct Needed {
  CString project_name;
  CString template_path;  // below the root folder
  ProMdlType type;
  CString placement_name;
  // Not owned: the rows pointed at must outlive the list of needed models.
  const ModelRows* rows;
};

// Sizes a template copy: false, changing nothing, when it has fewer dimensions than the
// rows address.
bool SizeCopy(ProMdl model, const ModelRows& rows) {
  ProDimension* dimensions = nullptr;
  if (CollectDimensions(model, &dimensions) != PRO_TK_NO_ERROR) return rows.dims.empty();
  // Positions is the highest position plus one, so rows that end at position 11 need 12
  // dimensions. Testing before writing keeps a copy from ending up half sized.
  const bool fits = DimensionCount(dimensions) >= rows.Positions();
  if (fits) SetDimValuesAtPositions(dimensions, rows.dims);
  if (dimensions) ProArrayFree(reinterpret_cast<ProArray*>(&dimensions));
  if (!fits) return false;
  ProModelitem item;
  if (ProMdlToModelitem(model, &item) == PRO_TK_NO_ERROR)
    for (const auto& [name, value] : rows.params) SetParamValue(name, value, &item);
  // Comes after both dimensions and parameters, so that one regeneration takes up all the new
  // values.
  ProSolidRegenerate(model, 0);
  return true;
}

// Leaves *distance untouched on failure, so the caller's default of 50 stands.
bool Measure(ProSelection from, ProSelection to, double* distance) {
  double measured = 0.0;
  if (ProGeomitemDistanceEval(from, to, &measured) != PRO_TK_NO_ERROR) return false;
  *distance = measured;
  return true;
}

// Dissolves the group around the feature and keeps the feature itself; one that belongs to no
// group is left as it is.
void Ungroup(ProSolid host, int feature_id) {
  ProFeature feature;
  ProGroup group;
  if (ProFeatureInit(host, feature_id, &feature) == PRO_TK_NO_ERROR &&
      ProFeatureGroupGet(&feature, &group) == PRO_TK_NO_ERROR)
    ProGroupUngroup(&group);
}

}  // namespace

// Element 0 of the row is skipped and elements 1 to 7 land in values[0] to values[6], hence the
// minimum of 8. On false *screws is unchanged.
bool LoadInterlockScrewData(const CString& diameter, InterlockScrewData* screws) {
  CStringArray values;
  if (ReadScrewDataRow(diameter, values, 9) != 0 || values.GetSize() < 8) return false;
  for (int n = 1; n <= 7; ++n) screws->values[n - 1] = values[n];  // lines 3 to 9
  return true;
}

InterlockPlaced PlaceInterlock(const InterlockChoice& c, const std::function<bool()>& ask_screws) {
  const InterlockType* type = InterlockTypeAt(c.type);
  // The position indexes kPositionDatums, so it is bounded here; from this point on type is not
  // null.
  if (!type || c.position < 0 || c.position > 3) return InterlockPlaced::NoReferences;
  InterlockValuesRecord& v = InterlockValues;

  // Every reference before anything changes.
  ProMdl top = nullptr, host = nullptr, fixed_plate = nullptr, moving_plate = nullptr;
  ProAsmcomppath host_path, fixed_path, moving_path;
  // Each list leads by component ids from the top assembly down to one member. The paths are kept
  // beside the models because a selection must also tell which occurrence in the assembly is
  // meant.
  if (ProMdlCurrentGet(&top) != PRO_TK_NO_ERROR || !ComponentPathTo(top, {49}, &host_path, &host) ||
      !ComponentPathTo(top, {46, 41, 50}, &fixed_path, &fixed_plate) ||
      !ComponentPathTo(top, {47, 46, 64}, &moving_path, &moving_plate))
    return InterlockPlaced::NoReferences;
  OwnedSelections held;
  ProSelection host_top = held.Keep(NamedSurfaceSelection(host, "TOP", &host_path));
  ProSelection position = held.Keep(NamedSurfaceSelection(host, kPositionDatums[c.position][0], &host_path));
  ProSelection side = held.Keep(NamedSurfaceSelection(host, kPositionDatums[c.position][1], &host_path));
  ProSelection fixed_bottom = held.Keep(NamedSurfaceSelection(fixed_plate, "BOTTOM", &fixed_path));
  ProSelection moving_bottom = held.Keep(NamedSurfaceSelection(moving_plate, "BOTTOM", &moving_path));
  if (!host_top || !position || !side || !fixed_bottom || !moving_bottom) return InterlockPlaced::NoReferences;

  // Only the taper pin uses the distances: it refuses to guess them.
  double fixed_distance = 50.0, moving_distance = 50.0;
  // Two separate flags, so that the second distance is measured even if the first fails. Types
  // other than the taper pin go on with 50 for a distance that could not be measured.
  const bool fixed_measured = Measure(host_top, fixed_bottom, &fixed_distance);
  const bool moving_measured = Measure(host_top, moving_bottom, &moving_distance);
  if (c.type == kTaperPin && !(fixed_measured && moving_measured)) {
    AfxMessageBox(kPlateDistanceMessage, MB_OK);
    return InterlockPlaced::Refused;
  }

  InterlockInput in;
  in.type = c.type;
  in.supplier = c.supplier;
  in.size = c.size;
  in.diameter = v.InterlockScrewDiameter;
  in.fixed_distance = fixed_distance;
  in.moving_distance = moving_distance;
  if (!LoadInterlockScrewData(v.InterlockScrewDiameter, &in.screws)) {
    AfxMessageBox(kImproperArgumentMessage, MB_OK | MB_ICONSTOP);
    return InterlockPlaced::Refused;
  }

  CString length = v.InterlockScrewLength, length2 = v.InterlockScrewLength2;
  if (c.type == kTaperPin) {
    // The base lengths go into the shared record before ask_screws runs, because the dialog behind
    // it reads them there. They are computed anew at each placement, also when the screws were
    // chosen earlier.
    const TaperPinLengths lengths = ComputeTaperPinLengths(c.values, in.screws, fixed_distance, moving_distance);
    v.TaperPinFixedSideLength = lengths.fixed_length;
    v.TaperPinMovingSideLength = lengths.moving_length;
    v.TaperPinFixedSideReach = lengths.fixed_reach;
    if (!v.TaperPinScrewsChosen && ask_screws) ask_screws();
    // The flag decides, not the callback's answer, so a missing callback ends here as well unless
    // the screws were chosen before.
    if (!v.TaperPinScrewsChosen) return InterlockPlaced::ScrewsNotChosen;
    // For this type the first screw is the moving side's and the second the fixed side's; these
    // lengths replace the ones taken from the size.
    length = v.TaperPinMovingScrewLength;
    length2 = v.TaperPinFixedScrewLength;
    in.fixed_depth = std::atof(v.TaperPinFixedSideDepth);
    in.moving_depth = std::atof(v.TaperPinMovingSideDepth);
  }

  // A screw without a length (a blank record, or a typed text that is no number) would be
  // made 0 long.
  if (std::atof(length) <= 0.0 || (type->second_screw && std::atof(length2) <= 0.0)) {
    AfxMessageBox(kImproperArgumentMessage, MB_OK | MB_ICONSTOP);
    return InterlockPlaced::Refused;
  }
  const InterlockNames names =
      MakeInterlockNames(ProjectSettings.PartPrefix, c.type, c.values, c.size, in.diameter, length, length2);
  CString bad;
  if (!CheckInterlockNames(c.type, names, &bad)) {
    AfxMessageBox(kInterlockNameMessage + bad, MB_OK);
    return InterlockPlaced::Refused;
  }

  // The list below keeps pointers to these three tables, so they must stay in scope until the last
  // model is sized. screw2_rows is built for every type but used only where there is a second
  // screw.
  const InterlockTables tables = InterlockModelTables(c.values, in);
  const ModelRows screw_rows = InterlockScrewRows(in.screws, in.diameter, length);
  const ModelRows screw2_rows = InterlockScrewRows(in.screws, in.diameter, length2);
  const CString folder = InterlockTemplateFolder(c.type);
  // Parts are listed before the assembly, so that they are already in session under the names its
  // template refers to when it is taken.
  std::vector<Needed> needed = {{names.screw, kCapScrewTemplate, PRO_MDL_PART, "screw", &screw_rows}};
  if (type->second_screw) needed.push_back({names.screw2, folder + "screw1.prt", PRO_MDL_PART, "screw1", &screw2_rows});
  if (c.type == kTaperedLock) {
    // This type's part and assembly share the project name and the placement name; only the model
    // type tells them apart.
    needed.push_back({names.base, folder + type->moving_part, PRO_MDL_PART, "tapered_lock", &tables.moving});
  } else {
    needed.push_back({names.moving, folder + type->moving_part, PRO_MDL_PART, Stem(type->moving_part), &tables.moving});
    needed.push_back({names.fixed, folder + type->fixed_part, PRO_MDL_PART, Stem(type->fixed_part), &tables.fixed});
  }
  // The assembly is placed as "tapered_lock" whatever its type. For Side_Lock the template's own
  // name is "side_lock", which is why the check below tries two names for each model.
  needed.push_back({names.base, folder + type->assembly, PRO_MDL_ASSEMBLY, "tapered_lock", &tables.assembly});

  // A model left under a name the templates use would be taken for the new one.
  for (const Needed& n : needed)
    for (const CString& name : {n.placement_name, Stem(n.template_path)})
      if (PlacementModels::PlacementNameTaken(name, n.type)) {
        AfxMessageBox(kPlacementNameMessage + name, MB_OK);
        return InterlockPlaced::Refused;
      }

  PlacementModels models;
  for (const Needed& n : needed) {
    bool from_template = false, refused = false;
    ProMdl model = models.Take(n.project_name, n.template_path, n.type, n.placement_name, &from_template, &refused);
    if (!model) {
      ShowMessage(refused ? kPlacementNameMessage : kNoModelFileMessage);
      return InterlockPlaced::Stopped;
    }
    // Only a fresh copy is sized. A model the project already had keeps its dimensions, even if
    // they differ from the rows.
    if (from_template && !SizeCopy(model, *n.rows)) {
      AfxMessageBox(kImproperArgumentMessage, MB_OK | MB_ICONSTOP);
      return InterlockPlaced::Refused;
    }
  }

  // The position is not an argument: the placer takes its letter from InterlockPosition, which
  // must name the same position as c.position, since the datums were picked by the latter.
  const int id = PlaceUdfTaperLock(host, host_path, host_top, position, side, c.edge_distance, c.center_distance);
  ProAsmcomppath lock_path;
  ProMdl lock = nullptr;
  // The returned id must also lead to a component below the host. Otherwise the placement stops
  // here, before a plate is cut.
  if (id <= 0 || !ComponentPathTo(top, {49, id}, &lock_path, &lock)) {
    ShowMessage("定位锁未能放置");
    return InterlockPlaced::Stopped;
  }
  // Selected through the lock's path, as the cuts are made in other members of the top assembly. A
  // lock without the quilt still counts as placed.
  if (ProSelection quilt = held.Keep(SelectFeatureQuilt(lock, "CUT_QUILT", &lock_path))) {
    PlaceUdfCutQuilt(fixed_plate, fixed_path, quilt);
    PlaceUdfCutQuilt(moving_plate, moving_path, quilt);
  } else {
    ShowMessage(kNoPocketMessage);
  }
  Ungroup(host, id);
  // Reached only after a successful placement. The redraw and the tree refresh come afterwards, so
  // that they show the final names.
  models.Finish();
  RepaintCurrentWindow();
  ProTreetoolRefresh(top);
  return InterlockPlaced::Placed;
}
