/*
 * Reads the pillar catalogue, derives screw length and part dimensions, and places four groups at
 * each point of a picked feature. The spec and screw readers fill a PillarValues, and PlacePillars
 * makes its part names and dimensions from it, so the values must be complete before that call.
 * PlacePillars finds models and faces first, then prepares both parts, and only then asks for the
 * point. DeletePillarsAtPoint finds its groups by the name prefix that placing gives them.
 */
#include "components/pillar_placement.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/udf_placers.h"
#include "win32/file_system.h"

const char* const kPillarLayer = "PILLAR_AXES";
const char* const kPillarNamePrefix = "P_";
const char* const kNotCoreForPillars = "请打开Core.asm来进行加支撑柱操作。";
const char* const kPillarTemplate = "component_model\\support_pillar\\sp_pillar.prt";
const char* const kPillarsNotPlaced = "支撑柱未能放置";
const char* const kPillarsNotDeleted = "支撑柱未能删除";

namespace {

// Component ids, each counted in its own assembly: 50 and 46 in the core, 71 and the ejector plate
// ids inside the core plates, so their paths start with 46.
constexpr int kHostComponentId = 50;
constexpr int kCorePlatesComponentId = 46;
constexpr int kBottomPlateComponentId = 71;
// Where the templates put the ejector plates, for a core plates assembly whose stored ids
// cannot be read.
constexpr int kTemplateErpId = 65;
constexpr int kTemplateEpId = 66;

constexpr const char* kPickPointPrompt = "请选择支撑柱的放置点";


// The stored id of an ejector plate on the core plates' feature 7, or the template's id.
int StoredPlateId(ProMdl core, const char* name, int template_id) {
  ProAsmcomppath path;
  ProMdl plates = nullptr;
  ProModelitem carrier;
  if (!ComponentPathTo(core, {kCorePlatesComponentId}, &path, &plates) ||
      ProModelitemInit(plates, 7, PRO_FEATURE, &carrier) != PRO_TK_NO_ERROR)
    return template_id;
  // atoi gives 0 for text that does not begin with a number, so such a value falls back too: "72"
  // gives 72, "abc" the template's id.
  const int id = std::atoi(GetParamValue(name, &carrier));
  return id > 0 ? id : template_id;
}

bool Reach(ProMdl core, std::initializer_list<int> ids, ProAsmcomppath* path, ProMdl* model, const char* what,
           const char* outcome) {
  if (ComponentPathTo(core, ids, path, model)) return true;
  ShowMessageStr(CString("找不到") + what + "，" + outcome);
  return false;
}

}  // namespace

// n counts from 1 and the array from 0, so 7 reads screw_values[6]; an n outside the range gives
// 0.0.
double PillarValues::ScrewValue(int n) const { return n >= 1 && n <= 7 ? Num(screw_values[n - 1]) : 0.0; }

bool ReadPillarSpec(const CString& file, PillarValues* values) {
  // The name becomes part of a path, so it is checked before it is joined to the folder.
  if (!win32::IsSafePathComponent(file.str())) return false;
  const CString text = ReadFileAll(AddInRootFolder + "component_info\\support_pillar\\" + file);
  if (text.IsEmpty()) return false;
  values->hole_diameter = GetItem(text, 2, 1);
  values->screw_diameter = GetItem(text, 3, 1);
  values->dimension_a = GetItem(text, 4, 1);
  values->dimension_b = GetItem(text, 5, 1);
  return true;
}

bool ReadPillarScrewValues(const CString& screw_diameter, CString values[7]) {
  CStringArray row;
  // Entry 0 of the row is skipped, so eight entries are needed: values[0] takes row[1], values[6]
  // takes row[7].
  if (ReadScrewDataRow(screw_diameter, row) != PRO_TK_NO_ERROR || row.GetSize() < 8) return false;
  for (int i = 0; i < 7; ++i) values[i] = row[i + 1];  // values 2 to 8
  return true;
}

// A head that sinks deeper shortens the screw by the same amount. If the factor were 2, a diameter
// of 10, a plate of 30 and a depth of 5 would need 10 * 2 + 30 - 5 = 45.
double RequiredPillarScrewLength(double screw_diameter, double bottom_plate_thickness, double screw_depth) {
  return screw_diameter * EngagementFactor(screw_diameter) + bottom_plate_thickness - screw_depth;
}

CString PillarScrewLength(const CString& screw_diameter, double required) {
  return PickSeriesValue(AddInRootFolder + "component_info\\screw\\" + screw_diameter + "ScrewLSeries.txt", required);
}

CString PillarPartName(const CString& diameter) { return ProjectSettings.PartPrefix + "_SRB" + diameter; }

// Position 4 is left out and keeps the value it has in the template. Position 6 is half a
// difference: a screw diameter of 10 and a first value of 8 give (10 - 8) * 0.5 = 1.
PositionRows PillarPartRows(const PillarValues& v) {
  const double diameter = Num(v.diameter), screw = Num(v.screw_diameter), first = v.ScrewValue(1);
  return {{0, diameter},          {1, Num(v.space_block_thickness)}, {2, diameter <= 50 ? 1.0 : 1.5},
          {3, first},             {5, Num(v.dimension_b)},           {6, (screw - first) * 0.5},
          {7, Num(v.dimension_a)}, {8, screw}};
}

bool FindPillarModels(ProMdl core, PillarModels* m, const char* outcome) {
  const int erp = StoredPlateId(core, "ERP_ID", kTemplateErpId);
  const int ep = StoredPlateId(core, "EP_ID", kTemplateEpId);
  // The && chain stops at the first model that cannot be reached, so the designer sees a single
  // message.
  return Reach(core, {kHostComponentId}, &m->host_path, &m->host, "支撑柱所在的组件", outcome) &&
         Reach(core, {kCorePlatesComponentId, erp}, &m->erp_path, &m->erp, "顶针固定板", outcome) &&
         Reach(core, {kCorePlatesComponentId, ep}, &m->ep_path, &m->ep, "顶针板", outcome) &&
         Reach(core, {kCorePlatesComponentId, kBottomPlateComponentId}, &m->bottom_path, &m->bottom, "底板", outcome);
}

PillarOutcome PlacePillars(ProMdl core, const PillarValues& v) {
  PillarOutcome outcome;
  const CString pillar_name = PillarPartName(v.diameter);
  const CString screw_name = CapScrewPartName(v.screw_diameter, v.screw_length);
  if (!CheckPlacementPart(pillar_name, "sp_pillar") || !CheckPlacementPart(screw_name, "screw")) return outcome;

  // Every reference is found before anything changes.
  PillarModels m;
  if (!FindPillarModels(core, &m, kPillarsNotPlaced)) return outcome;
  OwnedSelections held;
  ProSelection erp_bottom = held.Keep(NamedSurfaceSelection(m.erp, "BOTTOM", &m.erp_path));
  ProSelection ep_bottom = held.Keep(NamedSurfaceSelection(m.ep, "BOTTOM", &m.ep_path));
  ProSelection plate_bottom = held.Keep(NamedSurfaceSelection(m.bottom, "BOTTOM", &m.bottom_path));
  ProSelection plate_top = held.Keep(NamedSurfaceSelection(m.bottom, "TOP_SURFACE", &m.bottom_path));
  if (!erp_bottom || !ep_bottom || !plate_bottom || !plate_top) {
    ShowMessageStr(CString("找不到底板或顶针板的参考面，") + kPillarsNotPlaced);
    return outcome;
  }

  // The parts, under their placement names until the groups stand.
  PreparedPart pillar(pillar_name, "sp_pillar");
  if (!pillar.Prepare(kPillarTemplate, [&](ProMdl, ProDimension* dims) {
        return SetDimValuesAtPositions(dims, PillarPartRows(v)) == PRO_TK_NO_ERROR;
      }))
    return outcome;
  PreparedPart screw(screw_name, "screw");
  if (!screw.Prepare(kCapScrewTemplate, [&](ProMdl model, ProDimension* dims) {
        return SizeCapScrew(model, dims, {v.screw_diameter, v.screw_length, v.ScrewValue(1), v.ScrewValue(2),
                                          v.ScrewValue(3), v.ScrewValue(4), v.ScrewValue(7)});
      }))
    return outcome;

  ShowMessage(kPickPointPrompt);
  ProSelection picked = PickOne("point");
  if (!picked) return outcome;  // the parts take their project names back
  ProModelitem point;
  ProAsmcomppath point_path;
  ProFeature point_feature;
  if (ProSelectionModelitemGet(picked, &point) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(picked, &point_path) != PRO_TK_NO_ERROR ||
      ProGeomitemFeatureGet(&point, &point_feature) != PRO_TK_NO_ERROR)
    return outcome;
  outcome.placed = true;
  // False when the picked point belongs to the bottom plate itself, the model that receives the
  // screw hole group; true when another model owns it.
  const bool screw_external = point.owner != m.bottom;

  ProLayer layers[4];
  const ProMdl receivers[4] = {m.host, m.ep, m.erp, m.bottom};
  bool have_layer[4];
  // Asked for after the pick, so a cancel leaves the layers alone. The index follows receivers,
  // where the ejector plate (1) comes before the retainer plate (2). A model without the layer
  // passes nullptr, and its group is still placed.
  for (int i = 0; i < 4; ++i) have_layer[i] = PlacementLayer(receivers[i], kPillarLayer, &layers[i]);
  auto layer_of = [&](int i) { return have_layer[i] ? &layers[i] : nullptr; };

  const double depth = Num(v.screw_depth), hole = Num(v.hole_diameter);
  const double counterbore[] = {v.ScrewValue(5), v.ScrewValue(6), v.ScrewValue(7) + depth};
  const PointRun run = ForEachFeaturePoint(&point_feature, &point_path, [&](ProSelection at, const std::string& point) {
    const std::wstring name = ToWide(PlacementName(kPillarNamePrefix, point, point_path));
    // An array instead of an && chain, so all four groups are tried even when one is refused. A
    // point succeeds only when all four are placed and marked; after a partial failure the groups
    // already placed stay.
    const bool marked[] = {
        MarkPlacedFeature(m.host, layer_of(0), PlaceUdfPillar(m.host, m.host_path, at, plate_top, plate_bottom, depth),
                          name),
        MarkPlacedFeature(m.bottom, layer_of(3),
                          PlaceUdfShdHole(m.bottom, m.bottom_path, plate_bottom, at, counterbore, screw_external), name),
        MarkPlacedFeature(m.erp, layer_of(2), PlaceUdfPillarHole(m.erp, m.erp_path, erp_bottom, at, hole), name),
        MarkPlacedFeature(m.ep, layer_of(1), PlaceUdfPillarHole(m.ep, m.ep_path, ep_bottom, at, hole), name)};
    return marked[0] && marked[1] && marked[2] && marked[3];
  });
  outcome.points = run.points;
  outcome.failed = run.failed;
  if (outcome.failed > 0) {
    CString text;
    text.Format("%d 个放置点的支撑柱未能全部放置", outcome.failed);
    ShowMessageStr(text);
  }
  RepaintCurrentWindow();
  // The groups need the placement names, so the parts are released after the last point, and
  // before the tree refresh so that it shows the project names.
  pillar.Release();
  screw.Release();
  ProTreetoolRefresh(m.host);
  ActivateCurrentWindow();
  return outcome;
}

// The result counts groups, so one complete pillar adds four.
int DeletePillarsAtPoint(const PillarModels& m, ProSelection point) {
  return DeletePlacementsAtPoints(point, {m.host, m.erp, m.ep, m.bottom}, kPillarNamePrefix);
}
