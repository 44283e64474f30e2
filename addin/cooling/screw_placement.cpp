/*
 * Turns a screw choice and the face distance l1 into a proposed length, dialog texts and the
 * feature groups of placed screws. LoadScrewValues fills a ScrewValues from the catalogue rows,
 * and the length formulas and group dimensions then read it by data line. PlaceScrews first runs
 * the checks that can refuse, then finds the layers, prepares the parts under their placement
 * names and places the groups point by point. The prepared parts live in an inner block, so their
 * names are restored before the closing message and repaint.
 */
#include "cooling/screw_placement.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "common/catalogue_text.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/point_placement.h"
#include "placement/udf_placers.h"

// A const at namespace scope has internal linkage by default; the extern declaration in the header
// is what lets other sources link to this one.
const char* const kScrewLayer = "SCREW_AXES";

namespace {

constexpr const char* kWasherTemplate = "component_model\\screw\\spring_washer.prt";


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
  // Ten entries are needed because entry 0 is skipped and entries 1 to 9 are copied below.
  if (read != PRO_TK_NO_ERROR || screw.GetSize() < 10) {
    ShowMessageStr(NoScrewDataMessage(choice.diameter, choice.head == ScrewHead::Flat));
    return false;
  }
  for (int i = 0; i < 9; ++i) values->screw[i] = screw[i + 1];  // lines 3 to 11
  // The washer flag counts for a cap screw only, so a flat screw with the flag set loads without
  // washer data.
  if (choice.head == ScrewHead::Cap && choice.washer) {
    CStringArray washer;
    // The screw values are already filled here, so a missing washer row has to empty them again;
    // otherwise the caller would get half a set along with false.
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

// The order of the tests matters: a sunk cap screw returns before the washer is looked at. Its
// washer lies under the head and only deepens the counterbore, so the head stays at the same depth
// and the length is unchanged. With d 10, a factor k of 1.5, l1 30 and depth 12, the sunk cap
// screw needs 15 + 30 - 12 = 33.
double RequiredScrewLength(const ScrewChoice& choice, const ScrewValues& values, double l1) {
  const double d = Num(choice.diameter), depth = Num(choice.depth), k = EngagementFactor(d);
  if (choice.head == ScrewHead::Flat) return d * (k + 1) + l1 - depth - 1;
  if (choice.counterbore) return d * k + l1 - depth;
  if (choice.washer) return d * (k + 1) + l1 + 1 + values.Washer(5);
  return d * (k + 1) + l1 + 1;
}

CString ProposeScrewLength(const CString& series_file, double required) {
  CString length = PickSeriesValue(series_file, required);
  // Only a length strictly above the series' last entry is rounded; an equal one keeps the series'
  // own text. With a last entry of 150, a required 163 becomes floor(32.6) * 5 = 160.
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
  // A failed load has shown its message and emptied the values, so the catalogue terms count as 0
  // and both texts are still written.
  LoadScrewValues(choice, &values);
  const double l2 = EngagedScrewLength(choice, values, l1);
  *l2_text = L2Text(l2);
  *ratio_text = RatioText(l2, Num(choice.diameter));
}

void ProposeScrewLengthTexts(ScrewChoice* choice, double l1, CString* l2_text, CString* ratio_text) {
  ScrewValues values;
  LoadScrewValues(*choice, &values);
  // The proposal must be stored in the choice before the engaged length is worked out, because
  // EngagedScrewLength reads choice->length.
  choice->length = ProposeScrewLength(ScrewLengthSeriesFile(choice->head, choice->diameter),
                                      RequiredScrewLength(*choice, values, l1));
  const double l2 = EngagedScrewLength(*choice, values, l1);
  *l2_text = L2Text(l2);
  *ratio_text = RatioText(l2, Num(choice->diameter));
}

CString ScrewPartName(const ScrewChoice& choice) {
  if (choice.head != ScrewHead::Flat) return CapScrewPartName(choice.diameter, choice.length);
  return ProjectSettings.PartPrefix + "_F_M" + choice.diameter + "x" + choice.length;
}

CString WasherPartName(const ScrewChoice& choice) {
  return ProjectSettings.PartPrefix + "_spring_washer" + choice.diameter;
}

ScrewOutcome PlaceScrews(const ScrewChoice& choice, double l1, const ScrewSite& site, ProSelection point) {
  ScrewOutcome outcome;
  // Set before the checks, so each early return up to the point where it is cleared reports a
  // refusal.
  outcome.refused = true;
  const bool flat = choice.head == ScrewHead::Flat;
  // These two flags settle the options a flat screw overrides: it drops the washer and counts as
  // sunk, whatever the choice says.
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
  // Needed holds references to the two name strings, so they must stay alive as long as this list
  // does.
  std::vector<Needed> needed{{screw_name, screw_placement}};
  if (washer) needed.push_back({washer_name, "spring_washer"});
  for (const Needed& part : needed)
    if (!CheckPlacementPart(part.project_name, part.placement_name)) return outcome;
  ProModelitem point_item;
  ProAsmcomppath point_path;
  ProFeature point_feature;
  ProModelitem mounting_face;
  if (ProSelectionModelitemGet(point, &point_item) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(point, &point_path) != PRO_TK_NO_ERROR ||
      ProGeomitemFeatureGet(&point_item, &point_feature) != PRO_TK_NO_ERROR ||
      ProSelectionModelitemGet(site.mounting_face, &mounting_face) != PRO_TK_NO_ERROR)
    return outcome;
  // From here on models may change, so later failures are reported through ended or failed
  // instead.
  outcome.refused = false;

  // The layers of the three models, one each however many of them are the same.
  ProLayer layers[3];
  const ProMdl receivers[3] = {site.target, site.mounting, site.threaded};
  bool have_layer[3] = {false, false, false};
  for (int i = 0; i < 3; ++i) {
    bool seen = false;
    for (int j = 0; j < i; ++j) seen = seen || receivers[j] == receivers[i];
    // Asks for a layer once per distinct model. If target and threaded part are the same, index 2
    // is skipped and layer_of finds the layer at index 0.
    if (!seen) have_layer[i] = PlacementLayer(receivers[i], kScrewLayer, &layers[i]);
  }
  auto layer_of = [&](ProMdl model) -> ProLayer* {
    for (int i = 0; i < 3; ++i)
      if (receivers[i] == model && have_layer[i]) return &layers[i];
    return nullptr;
  };

  {
    // The parts, under their placement names until the groups stand.
    const double d = Num(choice.diameter), depth = Num(choice.depth);
    // Both prepared parts are locals of this block, so the early return and the normal end alike
    // run their destructors.
    PreparedPart screw(screw_name, screw_placement);
    bool ready = screw.Prepare(flat ? kFlatScrewTemplate : kCapScrewTemplate, [&](ProMdl model, ProDimension* dims) {
      if (!flat)
        return SizeCapScrew(model, dims, {choice.diameter, choice.length, v.Screw(3), v.Screw(4), v.Screw(5),
                                          v.Screw(6), v.Screw(9)});
      return SizeFlatScrew(model, dims, {choice.diameter, choice.length, v.Screw(9), v.Screw(3), v.Screw(4),
                                         v.Screw(5), v.Screw(6)});
    });
    PreparedPart spring_washer(washer_name, "spring_washer");
    if (ready && washer)
      ready = spring_washer.Prepare(kWasherTemplate, [&](ProMdl, ProDimension* dims) {
        return SetDimValuesAtPositions(dims, {{1, d}, {2, v.Washer(3)}, {3, v.Washer(4)}, {4, v.Washer(5)}, {5, v.Washer(6)}}) ==
               PRO_TK_NO_ERROR;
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
    // A sunk head starts at its depth, a head on the face sits above its washer, and a bare one
    // lies at 0.
    const double body_d0 = flat || counterbore ? depth : washer ? w : 0.0;
    const bool point_external = point_item.owner != mounting_face.owner;

    // Runs once per point. The groups of one point share a name, and the point counts as placed
    // only when each of its groups was marked.
    const PointRun run = ForEachFeaturePoint(&point_feature, &point_path, [&](ProSelection at, const std::string& point) {
      const std::wstring name = ToWide(PlacementName("S_", point, point_path));
      bool placed = true;
      if (!choice.thread_only) {
        int hole = flat ? PlaceUdfFlatScrewHole(site.mounting, site.mounting_path, site.mounting_face, at,
                                                site.bottom_face, countersink_dims, point_external)
                   : counterbore ? PlaceUdfShdHole(site.mounting, site.mounting_path, site.mounting_face, at,
                                                   counterbore_dims, point_external)
                                 : PlaceUdfStrHole(site.mounting, site.mounting_path, site.mounting_face, at, v.Screw(7),
                                                   point_external);
        // MarkPlacedFeature stands left of && so that it still runs after an earlier group failed;
        // swapped, the short circuit would leave later groups without name and layer.
        placed = MarkPlacedFeature(site.mounting, layer_of(site.mounting), hole, name) && placed;
      }
      int thread = PlaceUdfThreadHole(site.threaded, site.threaded_path, site.bottom_face, at, thread_dims);
      placed = MarkPlacedFeature(site.threaded, layer_of(site.threaded), thread, name) && placed;
      int screw_body = PlaceUdfScrewBody(site.target, site.target_path, site.mounting_face, at, body_d0, body);
      return MarkPlacedFeature(site.target, layer_of(site.target), screw_body, name) && placed;
    });
    outcome.points = run.points;
    outcome.failed = run.failed;
  }  // the parts have their project names again
  if (outcome.failed > 0) {
    CString text;
    text.Format("%d 个放置点的螺丝未能全部放置", outcome.failed);
    ShowMessageStr(text);
  }
  RepaintCurrentWindow();
  ProTreetoolRefresh(site.target);
  return outcome;
}
