#include "cooling/screw_placement.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "framework/project_settings.h"
#include "placement/screw_tools.h"
#include "placement/udf_placers.h"

const char* const kScrewLayer = "SCREW_AXES";

namespace {

constexpr const char* kScrewTemplate = "component_model\\screw\\screw.prt";
constexpr const char* kFlatScrewTemplate = "component_model\\screw\\flat_screw.prt";
constexpr const char* kWasherTemplate = "component_model\\screw\\spring_washer.prt";
constexpr const char* kNoModelFileMessage = "没找到相关的3D文件";

double Num(const CString& text) { return std::atof(text); }

bool InSession(const char* name) {
  ProMdl model = nullptr;
  return ProMdlInit(ToWide(name).c_str(), PRO_MDL_PART, &model) == PRO_TK_NO_ERROR;
}

// The layer of the screw groups in a model, blanked, its display kept with the model. An
// existing layer of that name is that layer (the host answers "found" with it).
bool ScrewLayer(ProMdl model, ProLayer* layer) {
  ProError created = ProLayerCreate(model, ToWide(kScrewLayer).c_str(), layer);
  if (created != PRO_TK_NO_ERROR && created != PRO_TK_E_FOUND) return false;
  ProLayerDisplaystatusSet(layer, PRO_LAYER_TYPE_BLANK);
  ProLayerDisplaystatusSave(model);
  return true;
}

ProError NameAxis(ProGeomitem* axis, ProError, ProAppData data) {
  ProModelitemNameSet(axis, static_cast<const wchar_t*>(data));
  return PRO_TK_NO_ERROR;
}

// The feature a placement reported goes on the model's layer and takes the screw's name,
// its axis too (the screw deletion finds the screw by its axis). False for a placement the
// host refused.
bool MarkScrewFeature(ProMdl model, ProLayer* layer, int feature_id, const std::wstring& name) {
  if (feature_id <= 0) return false;
  ProLayerItem item;
  if (layer && ProLayerItemInit(PRO_LAYER_FEAT, feature_id, model, &item) == PRO_TK_NO_ERROR)
    ProLayerItemAdd(layer, &item);
  ProFeature feature;
  if (ProFeatureInit(model, feature_id, &feature) != PRO_TK_NO_ERROR) return false;
  ProModelitemNameSet(&feature, name.c_str());
  ProFeatureGeomitemVisit(&feature, PRO_AXIS, NameAxis, nullptr, const_cast<wchar_t*>(name.c_str()));
  return true;
}

// A part the screws need, found by its project name or prepared from its template; it
// carries its placement name while the groups are placed.
class PreparedPart {
 public:
  PreparedPart(CString project_name, const char* placement_name)
      : project_name_(std::move(project_name)), placement_name_(placement_name) {}
  PreparedPart(const PreparedPart&) = delete;
  PreparedPart& operator=(const PreparedPart&) = delete;
  // Whatever way the placement ends, the part has its project name again.
  ~PreparedPart() {
    if (model_) RenameModel(project_name_, model_);
  }

  // Found: reused as it is. Else the template, sized by `size` and regenerated. False, with
  // the message shown and nothing left under the placement name, when neither can be had.
  template <class Size>
  bool Prepare(const char* template_path, Size size) {
    ProMdl found = nullptr;
    if (ProMdlRetrieve(ToWide((project_name_ + ".prt").str()).c_str(), PRO_MDL_PART, &found) == PRO_TK_NO_ERROR) {
      if (RenameModel(placement_name_, found) != PRO_TK_NO_ERROR) {
        ShowMessageStr("不能将零件改名为 " + CString(placement_name_));
        return false;
      }
      model_ = found;
      return true;
    }
    ProPath path;
    ProMdl copy = nullptr;
    if (MakeRootPath(path, template_path) != 0 || ProMdlRetrieve(path, PRO_MDL_PART, &copy) != PRO_TK_NO_ERROR) {
      ShowMessage(kNoModelFileMessage);
      return false;
    }
    ProDimension* dimensions = nullptr;
    bool sized = CollectDimensions(copy, &dimensions) == PRO_TK_NO_ERROR && size(copy, dimensions);
    if (dimensions) ProArrayFree(reinterpret_cast<ProArray*>(&dimensions));
    if (!sized) {
      ProMdlErase(copy);
      CString text;
      text.Format("模板 %s 的尺寸与程序要求的不符", template_path);
      ShowMessageStr(text);
      return false;
    }
    ProSolidRegenerate(copy, 0);
    model_ = copy;
    return true;
  }
  bool ready() const { return model_ != nullptr; }

 private:
  CString project_name_;
  const char* placement_name_;
  ProMdl model_ = nullptr;
};

bool SetAll(ProDimension* dimensions, const std::vector<std::pair<const char*, double>>& rows) {
  for (const auto& [symbol, value] : rows)
    if (SetDimValueBySymbol(dimensions, symbol, value) != PRO_TK_NO_ERROR) return false;
  return true;
}

bool SetByPosition(ProDimension* dimensions, const std::vector<std::pair<int, double>>& rows) {
  int count = 0;
  ProArraySizeGet(dimensions, &count);
  for (const auto& [position, value] : rows)
    if (position >= count || ProDimensionValueSet(&dimensions[position], value) != PRO_TK_NO_ERROR) return false;
  return true;
}

}  // namespace

double ScrewValues::Screw(int line) const { return line >= 3 && line <= 11 ? std::atof(screw[line - 3]) : 0.0; }
double ScrewValues::Washer(int line) const { return line >= 3 && line <= 6 ? std::atof(washer[line - 3]) : 0.0; }

CString NoWasherDataMessage(const CString& diameter) {
  CString text;
  text.Format("弹簧垫圈数据中没有直径 %s 的数据", diameter.GetString());
  return text;
}

bool LoadScrewValues(const ScrewChoice& choice, ScrewValues* values) {
  *values = ScrewValues{};
  CStringArray screw;
  const int read = choice.head == ScrewHead::Flat ? ReadFlatScrewDataRow(choice.diameter, screw)
                                                  : ReadScrewDataRow(choice.diameter, screw);
  if (read != PRO_TK_NO_ERROR || screw.GetSize() < 10) {
    ShowMessageStr(NoScrewDataMessage(choice.diameter));
    return false;
  }
  for (int i = 0; i < 9; ++i) values->screw[i] = screw[i + 1];  // lines 3 to 11
  if (choice.head == ScrewHead::Cap && choice.washer) {
    CStringArray washer;
    if (ReadSpringWasherDataRow(choice.diameter, washer) != PRO_TK_NO_ERROR || washer.GetSize() < 5) {
      *values = ScrewValues{};
      ShowMessageStr(NoWasherDataMessage(choice.diameter));
      return false;
    }
    for (int i = 0; i < 4; ++i) values->washer[i] = washer[i + 1];  // lines 3 to 6
  }
  return true;
}

CString ScrewDiameterSeriesFile(ScrewHead head) {
  return AddInRootFolder + (head == ScrewHead::Flat ? kFlatScrewDiameterSeries : kScrewDiameterSeries);
}

CString ScrewLengthSeriesFile(ScrewHead head, const CString& diameter) {
  return ScrewLengthSeriesPath(head == ScrewHead::Flat, diameter);
}

double RequiredScrewLength(const ScrewChoice& choice, const ScrewValues& values, double l1) {
  const double d = Num(choice.diameter), depth = Num(choice.depth), k = EngagementFactor(d);
  if (choice.head == ScrewHead::Flat) return d * (k + 1) + l1 - depth - 1;
  if (choice.counterbore) return d * k + l1 - depth;
  if (choice.washer) return d * (k + 1) + l1 + 1 + values.Washer(5);
  return d * (k + 1) + l1 + 1;
}

CString ProposeScrewLength(const CString& series_file, double required) {
  CString length = PickSeriesValue(series_file, required);
  if (required > std::atof(GetSeriesMax(series_file))) length.Format("%0.0f", std::floor(required / 5.0) * 5.0);
  return length;
}

double EngagedScrewLength(const ScrewChoice& choice, const ScrewValues& values, double l1) {
  const double length = Num(choice.length), depth = Num(choice.depth);
  if (choice.head == ScrewHead::Flat || choice.counterbore) return values.Screw(9) + length + depth - l1;
  if (choice.washer) return length - l1 - values.Washer(5);
  return length - l1;
}

CString L1Text(double l1) {
  CString text;
  text.Format("l1=%0.0f mm", l1);
  return text;
}

CString L2Text(double l2) {
  CString text;
  text.Format("l2=%0.0f mm", l2);
  return text;
}

CString RatioText(double l2, double diameter) {
  if (diameter == 0.0) return "长径比";
  CString text;
  text.Format("长径比=%0.2f", l2 / diameter);
  return text;
}

void EngagedScrewLengthTexts(const ScrewChoice& choice, double l1, CString* l2_text, CString* ratio_text) {
  ScrewValues values;
  LoadScrewValues(choice, &values);
  const double l2 = EngagedScrewLength(choice, values, l1);
  *l2_text = L2Text(l2);
  *ratio_text = RatioText(l2, Num(choice.diameter));
}

void ProposeScrewLengthTexts(ScrewChoice* choice, double l1, CString* l2_text, CString* ratio_text) {
  ScrewValues values;
  LoadScrewValues(*choice, &values);
  choice->length = ProposeScrewLength(ScrewLengthSeriesFile(choice->head, choice->diameter),
                                      RequiredScrewLength(*choice, values, l1));
  const double l2 = EngagedScrewLength(*choice, values, l1);
  *l2_text = L2Text(l2);
  *ratio_text = RatioText(l2, Num(choice->diameter));
}

CString ScrewPartName(const ScrewChoice& choice) {
  return ProjectSettings.PartPrefix + (choice.head == ScrewHead::Flat ? "_F_M" : "_Screw_M") + choice.diameter + "x" +
         choice.length;
}

CString WasherPartName(const ScrewChoice& choice) {
  return ProjectSettings.PartPrefix + "_spring_washer" + choice.diameter;
}

ScrewOutcome PlaceScrews(const ScrewChoice& choice, double l1, const ScrewSite& site, ProSelection point) {
  ScrewOutcome outcome;
  outcome.refused = true;
  const bool flat = choice.head == ScrewHead::Flat;
  const bool washer = !flat && choice.washer;
  const bool counterbore = flat || choice.counterbore;

  // Everything that can refuse is asked before anything changes.
  ScrewValues v;
  if (!LoadScrewValues(choice, &v)) return outcome;
  const CString screw_name = ScrewPartName(choice), washer_name = WasherPartName(choice);
  const char* const screw_placement = flat ? "flat_screw" : "screw";
  struct Needed {
    const CString& project_name;
    const char* placement_name;
  };
  std::vector<Needed> needed{{screw_name, screw_placement}};
  if (washer) needed.push_back({washer_name, "spring_washer"});
  for (const Needed& part : needed) {
    if (!IsModelName(part.project_name)) {
      ShowMessageStr(part.project_name + " 不能作为零件名，请重新选择直径和长度");
      return outcome;
    }
    if (InSession(part.placement_name)) {
      ShowMessageStr(CString("内存中已有名为 ") + part.placement_name + " 的零件，请先将它改名或拭除");
      return outcome;
    }
  }
  ProModelitem point_item;
  ProAsmcomppath point_path;
  ProFeature point_feature;
  ProModelitem mounting_face;
  if (ProSelectionModelitemGet(point, &point_item) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(point, &point_path) != PRO_TK_NO_ERROR ||
      ProGeomitemFeatureGet(&point_item, &point_feature) != PRO_TK_NO_ERROR ||
      ProSelectionModelitemGet(site.mounting_face, &mounting_face) != PRO_TK_NO_ERROR)
    return outcome;
  outcome.refused = false;

  // The layers of the three models, one each however many of them are the same.
  ProLayer layers[3];
  const ProMdl receivers[3] = {site.target, site.mounting, site.threaded};
  bool have_layer[3] = {false, false, false};
  for (int i = 0; i < 3; ++i) {
    bool seen = false;
    for (int j = 0; j < i; ++j) seen = seen || receivers[j] == receivers[i];
    if (!seen) have_layer[i] = ScrewLayer(receivers[i], &layers[i]);
  }
  auto layer_of = [&](ProMdl model) -> ProLayer* {
    for (int i = 0; i < 3; ++i)
      if (receivers[i] == model && have_layer[i]) return &layers[i];
    return nullptr;
  };

  {
    // The parts, under their placement names until the groups stand.
    const double d = Num(choice.diameter), length = Num(choice.length), depth = Num(choice.depth);
    PreparedPart screw(screw_name, screw_placement);
    bool ready = screw.Prepare(flat ? kFlatScrewTemplate : kScrewTemplate, [&](ProMdl model, ProDimension* dims) {
      const bool sized = flat ? SetAll(dims, {{"d0", d}, {"d1", length}, {"d2", v.Screw(9)}, {"d3", v.Screw(3)},
                                              {"d4", v.Screw(4)}, {"d5", v.Screw(5)}, {"d9", v.Screw(6)}})
                              : SetAll(dims, {{"d0", v.Screw(9)}, {"d2", d}, {"d3", length}, {"d4", v.Screw(5)},
                                              {"d5", v.Screw(4)}, {"d6", v.Screw(3)}, {"d17", v.Screw(6)}});
      ProModelitem self;
      if (sized && ProMdlToModelitem(model, &self) == PRO_TK_NO_ERROR)
        SetParamValue("ORD_NUMBER", "M" + choice.diameter + "x" + choice.length, &self);
      return sized;
    });
    PreparedPart spring_washer(washer_name, "spring_washer");
    if (ready && washer)
      ready = spring_washer.Prepare(kWasherTemplate, [&](ProMdl, ProDimension* dims) {
        return SetByPosition(dims, {{1, d}, {2, v.Washer(3)}, {3, v.Washer(4)}, {4, v.Washer(5)}, {5, v.Washer(6)}});
      });
    if (!ready) {
      outcome.ended = true;
      return outcome;  // the prepared part takes its project name back
    }

    // The values of the groups, the same at every point.
    const double w = washer ? v.Washer(5) : 0.0;
    const double engaged = EngagedScrewLength(choice, v, l1);
    const double counterbore_dims[] = {v.Screw(7), v.Screw(8), v.Screw(9) + depth + w};
    const double countersink_dims[] = {v.Screw(7), v.Screw(8) + depth};
    const double thread_dims[] = {v.Screw(3), d, v.Screw(11) + v.Screw(10) + engaged, v.Screw(10) + engaged};
    const char* body = flat ? "flat_screw" : washer ? (counterbore ? "screw_washer" : "screw_f_washer")
                                                    : (counterbore ? "screw" : "screw_f");
    const double body_d0 = flat || counterbore ? depth : washer ? w : 0.0;
    const bool point_external = point_item.owner != mounting_face.owner;

    ProGeomitem* points = nullptr;
    if (CollectFeaturePoints(&point_feature, &points) == PRO_TK_NO_ERROR) ProArraySizeGet(points, &outcome.points);
    for (int i = 0; i < outcome.points; ++i) {
      ProSelection at = nullptr;
      if (ProSelectionAlloc(&point_path, &points[i], &at) != PRO_TK_NO_ERROR) {
        ++outcome.failed;
        continue;
      }
      ProName point_name;
      const std::string name_text = ProModelitemNameGet(&points[i], point_name) == PRO_TK_NO_ERROR ? FromWide(point_name)
                                                                                                   : std::string();
      const std::wstring name = ToWide(ScrewAxisName(name_text, point_path));
      bool placed = true;
      if (!choice.thread_only) {
        int hole = flat ? PlaceUdfFlatScrewHole(site.mounting, site.mounting_path, site.mounting_face, at,
                                                site.bottom_face, countersink_dims, point_external)
                   : counterbore ? PlaceUdfShdHole(site.mounting, site.mounting_path, site.mounting_face, at,
                                                   counterbore_dims, point_external)
                                 : PlaceUdfStrHole(site.mounting, site.mounting_path, site.mounting_face, at, v.Screw(7),
                                                   point_external);
        placed = MarkScrewFeature(site.mounting, layer_of(site.mounting), hole, name) && placed;
      }
      int thread = PlaceUdfThreadHole(site.threaded, site.threaded_path, site.bottom_face, at, thread_dims);
      placed = MarkScrewFeature(site.threaded, layer_of(site.threaded), thread, name) && placed;
      int screw_body = PlaceUdfScrewBody(site.target, site.target_path, site.mounting_face, at, body_d0, body);
      placed = MarkScrewFeature(site.target, layer_of(site.target), screw_body, name) && placed;
      if (!placed) ++outcome.failed;
      ProSelectionFree(&at);
    }
    if (points) ProArrayFree(reinterpret_cast<ProArray*>(&points));
  }  // the parts have their project names again
  if (outcome.failed > 0) {
    CString text;
    text.Format("%d 个放置点的螺丝未能全部放置", outcome.failed);
    ShowMessageStr(text);
  }
  int window = 0;
  if (ProWindowCurrentGet(&window) == PRO_TK_NO_ERROR) ProWindowRepaint(window);
  ProTreetoolRefresh(site.target);
  return outcome;
}
