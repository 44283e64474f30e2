/*
 * Supports placements at datum points, from preparing the part to finding and deleting what was
 * placed. PlacementName builds a key from prefix, point and component path; MarkPlacedFeature
 * writes such a name onto a placed feature and its axes, and DeletePlacementsAtPoints builds the
 * key again to find them. PreparedPart holds a part under its placement name until Release, and
 * the screw functions set the dimensions of a template copy.
 */
#include "placement/point_placement.h"

#include <cstdlib>

#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/screw_symbols.h"

namespace {


// Returning PRO_TK_NO_ERROR keeps the visit going, so every axis of the feature gets the same
// name.
ProError NameAxis(ProGeomitem* axis, ProError, ProAppData data) {
  ProModelitemNameSet(axis, static_cast<const wchar_t*>(data));
  return PRO_TK_NO_ERROR;
}

// The group's feature at `index` (from 0) of the feature, or the feature itself when it
// belongs to no group.
ProFeature GroupMember(const ProFeature& feature, int index) {
  ProFeature copy = feature;
  ProGroup group;
  ProFeature* members = nullptr;
  // The feature itself is the answer unless the group yields a member at the index. In a group of
  // features 40, 41 and 42, index 1 gives 41, while index 3 gives the feature passed in.
  ProFeature member = feature;
  if (ProFeatureGroupGet(&copy, &group) == PRO_TK_NO_ERROR &&
      ProGroupFeaturesCollect(&group, &members) == PRO_TK_NO_ERROR) {
    int count = 0;
    if (ProArraySizeGet(members, &count) == PRO_TK_NO_ERROR && index < count) member = members[index];
    ProArrayFree(reinterpret_cast<ProArray*>(&members));
  }
  return member;
}

}  // namespace

// A point picked directly in a part has an empty path and gives just prefix and point name, such
// as "S_PNT0". Marking and deletion depend on the same format: if it changes, placements already
// named in the old way are no longer found.
std::string PlacementName(const char* prefix, const std::string& point_name, const ProAsmcomppath& point_path) {
  std::string name = prefix + point_name;
  for (int i = 0; i < point_path.table_num && i < PRO_MAX_ASSEM_LEVEL; ++i)
    name += std::to_string(point_path.comp_id_table[i]);
  return name;
}

PointRun ForEachFeaturePoint(ProFeature* feature, ProAsmcomppath* path,
                             const std::function<bool(ProSelection at, const std::string& name)>& place) {
  PointRun run;
  ProGeomitem* points = nullptr;
  // When no points can be collected the result is 0 points and 0 failed, so a caller must look at
  // the point count to tell this from success.
  if (CollectFeaturePoints(feature, &points) != PRO_TK_NO_ERROR) return run;
  ProArraySizeGet(points, &run.points);
  for (int i = 0; i < run.points; ++i) {
    ProSelection at = nullptr;
    if (ProSelectionAlloc(path, &points[i], &at) != PRO_TK_NO_ERROR) {
      ++run.failed;
      continue;
    }
    ProName name;
    const std::string text = ProModelitemNameGet(&points[i], name) == PRO_TK_NO_ERROR ? FromWide(name) : "";
    // The point is still placed when it has no readable name, with an empty text. With five
    // points, one selection that cannot be made and one refusal by the callback, the run reports 5
    // points and 2 failed.
    if (!place(at, text)) ++run.failed;
    // The selection ends here, so the callback must not keep it beyond its call.
    ProSelectionFree(&at);
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&points));
  return run;
}

bool PlacementLayer(ProMdl model, const char* layer_name, ProLayer* layer) {
  ProError created = ProLayerCreate(model, ToWide(layer_name).c_str(), layer);
  // PRO_TK_E_FOUND means the layer exists already, which is as good as a new one.
  if (created != PRO_TK_NO_ERROR && created != PRO_TK_E_FOUND) return false;
  ProLayerDisplaystatusSet(layer, PRO_LAYER_TYPE_BLANK);
  // Setting the status affects the display in session; saving it stores it with the model.
  ProLayerDisplaystatusSave(model);
  return true;
}

bool MarkPlacedFeature(ProMdl model, ProLayer* layer, int feature_id, const std::wstring& name) {
  if (feature_id <= 0) return false;  // the placer's refusal, never a feature
  ProFeature reported;
  if (ProFeatureInit(model, feature_id, &reported) != PRO_TK_NO_ERROR) return false;
  ProFeature marked = GroupMember(reported, 1);
  ProLayerItem item;
  // A null layer, or a layer item that cannot be made, does not stop the naming below, which the
  // later deletion depends on.
  if (layer && ProLayerItemInit(PRO_LAYER_FEAT, marked.id, model, &item) == PRO_TK_NO_ERROR)
    ProLayerItemAdd(layer, &item);
  ProModelitemNameSet(&marked, name.c_str());
  // The deletion searches by axis name, so without this step the placement could not be found
  // again. The cast only satisfies the visit's data type; NameAxis does not write through it.
  ProFeatureGeomitemVisit(&marked, PRO_AXIS, NameAxis, nullptr, const_cast<wchar_t*>(name.c_str()));
  return true;
}

int DeletePlacementsAtPoints(ProSelection point_pick, const std::vector<ProMdl>& models, const char* prefix) {
  ProModelitem point;
  ProAsmcomppath path;
  ProFeature feature;
  if (ProSelectionModelitemGet(point_pick, &point) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(point_pick, &path) != PRO_TK_NO_ERROR ||
      ProGeomitemFeatureGet(&point, &feature) != PRO_TK_NO_ERROR)
    return 0;
  ProGeomitem* points = nullptr;
  // The pick stands for its whole feature: placements at the sibling points are deleted too, all
  // looked up with the path of the one pick.
  if (CollectFeaturePoints(&feature, &points) != PRO_TK_NO_ERROR) return 0;
  int count = 0, deleted = 0;
  ProArraySizeGet(points, &count);
  for (int i = 0; i < count; ++i) {
    ProName name;
    const std::string point_name = ProModelitemNameGet(&points[i], name) == PRO_TK_NO_ERROR ? FromWide(name) : "";
    const std::wstring axis_name = ToWide(PlacementName(prefix, point_name, path));
    for (ProMdl model : models) {
      if (!model) continue;
      ProModelitem axis;
      // Having no axis of that name is the normal case for a model that received nothing at this
      // point, so the search moves on.
      if (ProModelitemByNameInit(model, PRO_AXIS, axis_name.c_str(), &axis) != PRO_TK_NO_ERROR) continue;
      ProFeature named;
      if (ProGeomitemFeatureGet(&axis, &named) != PRO_TK_NO_ERROR) continue;
      int first = GroupMember(named, 0).id;  // the group's first feature takes the others with it
      ProFeatureDeleteOptions options[] = {PRO_FEAT_DELETE_CLIP};
      // Only successful deletions count, one per point and model: three points and two models give
      // at most 6.
      if (ProFeatureDelete(model, &first, 1, options, 1) == PRO_TK_NO_ERROR) ++deleted;
    }
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&points));
  return deleted;
}

bool PartInSession(const char* name) {
  ProMdl model = nullptr;
  // This asks about the session only and does not load a part from disk.
  return ProMdlInit(ToWide(name).c_str(), PRO_MDL_PART, &model) == PRO_TK_NO_ERROR;
}

bool CheckPlacementPart(const CString& project_name, const char* placement_name) {
  // The project name is checked first because its message asks for another size, while the second
  // one asks the designer to clear a part from the session.
  if (!IsModelName(project_name)) {
    ShowMessageStr(project_name + " 不能作为零件名，请重新选择直径和长度");
    return false;
  }
  if (PartInSession(placement_name)) {
    ShowMessageStr(CString("内存中已有名为 ") + placement_name + " 的零件，请先将它改名或拭除");
    return false;
  }
  return true;
}

void PreparedPart::Release() {
  // The pointer is null when nothing was prepared or Release has already run, so calling it by
  // hand and again from the destructor renames the part once.
  if (model_) RenameModel(project_name_, model_);
  model_ = nullptr;
}

ProMdl PreparedPart::FindProjectPart() const {
  ProPath path;
  ProMdl found = nullptr;
  // A name that does not fit the buffer is treated like a part that is not found, and Prepare then
  // goes on to the template.
  if (!ToWideBuffer((project_name_ + (type_ == PRO_MDL_PART ? ".prt" : ".asm")).str(), path, PRO_PATH_SIZE) ||
      ProMdlRetrieve(path, type_, &found) != PRO_TK_NO_ERROR)
    return nullptr;
  return found;
}

ProMdl PreparedPart::RetrieveTemplate(const char* template_path) const {
  ProPath path;
  ProMdl copy = nullptr;
  // MakeRootPath signals success with 0, unlike the toolkit status beside it.
  if (MakeRootPath(path, template_path) != 0 || ProMdlRetrieve(path, type_, &copy) != PRO_TK_NO_ERROR) {
    ShowMessage(kNoModelFileMessage);
    return nullptr;
  }
  return copy;
}

void PreparedPart::RefuseTemplate(ProMdl copy, const char* template_path) const {
  // Erasing the copy frees the placement name it came in with; otherwise the next
  // CheckPlacementPart would find that name taken.
  ProMdlErase(copy);
  CString text;
  text.Format("模板 %s 的尺寸与程序要求的不符", template_path);
  ShowMessageStr(text);
}

bool PreparedPart::TakePlacementName(ProMdl part) {
  if (RenameModel(placement_name_, part) != PRO_TK_NO_ERROR) {
    ShowMessageStr("不能将零件改名为 " + CString(placement_name_));
    return false;
  }
  // The part is recorded only once it carries the placement name, so after a refusal Release has
  // nothing to rename.
  model_ = part;
  return true;
}

const char* const kCapScrewTemplate = "component_model\\screw\\screw.prt";

// Both bounds belong to the lower range. A diameter of 6 gives 1.0, 8 gives 0.8 for a reach of
// 6.4, and 10 gives 0.6 for a reach of 6.
double EngagementFactor(double diameter) { return diameter <= 6.5 ? 1.0 : diameter <= 8.5 ? 0.8 : 0.6; }

CString CapScrewPartName(const CString& diameter, const CString& length) {
  // With the part prefix "P1", diameter "8" and length "30" this gives "P1_Screw_M8x30".
  // PreparedPart looks for an existing part by its project name, so the same size must always
  // build the same text.
  return ProjectSettings.PartPrefix + "_Screw_M" + diameter + "x" + length;
}

namespace {

// Sets the rows by symbol and the screw's ORD_NUMBER; false (nothing more set) at the first
// symbol the screw lacks.
bool SizeScrewBySymbol(ProMdl screw, ProDimension* dimensions, const std::vector<std::pair<const char*, double>>& rows,
                       const CString& diameter, const CString& length) {
  // Rows set before the failing one stay changed, so a screw that gets false is not usable.
  // Prepare erases its copy in that case.
  for (const auto& [symbol, value] : rows)
    if (SetDimValueBySymbol(dimensions, symbol, value) != PRO_TK_NO_ERROR) return false;
  ProModelitem self;
  // If the model item cannot be made, the parameter is left alone and the result is still true;
  // only the dimensions decide it.
  if (ProMdlToModelitem(screw, &self) == PRO_TK_NO_ERROR) SetParamValue("ORD_NUMBER", "M" + diameter + "x" + length, &self);
  return true;
}

}  // namespace

bool SizeCapScrew(ProMdl screw, ProDimension* dimensions, const CapScrewSize& size) {
  namespace s = screw_templates::cap_screw;
  // Diameter and length arrive as text: std::atof turns them into dimension values, and the
  // unchanged text goes into ORD_NUMBER. Text that does not start with a number would become 0.
  return SizeScrewBySymbol(screw, dimensions,
                           {{s::kHeadHeight, size.head_height},
                            {s::kDiameter, std::atof(size.diameter)},
                            {s::kLength, std::atof(size.length)},
                            {s::kHeadDiameter, size.head},
                            {s::kSocketSize, size.socket},
                            {s::kNominalDiameter, size.nominal},
                            {s::kSocketDepth, size.socket_depth}},
                           size.diameter, size.length);
}

const char* const kFlatScrewTemplate = "component_model\\screw\\flat_screw.prt";

bool SizeFlatScrew(ProMdl screw, ProDimension* dimensions, const FlatScrewSize& size) {
  namespace s = screw_templates::flat_screw;
  // The alias s points to the flat screw's symbols here. The two templates number their dimensions
  // differently, so rows must not be carried over between the two functions with literal symbols.
  return SizeScrewBySymbol(screw, dimensions,
                           {{s::kDiameter, std::atof(size.diameter)},
                            {s::kLength, std::atof(size.length)},
                            {s::kHeadHeight, size.head_height},
                            {s::kNominalDiameter, size.nominal},
                            {s::kHeadDiameter, size.head},
                            {s::kSocketSize, size.socket},
                            {s::kSocketDepth, size.socket_depth}},
                           size.diameter, size.length);
}
