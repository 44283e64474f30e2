/*
 * Turns the dialog's texts and references into lock-pin sets in the cavity assembly. The file
 * readers fill LockPinValues from the catalogue, and the small functions after them derive the
 * pin's length, names, order number and dimension rows. PlaceRunnerLockPins first tests everything
 * that can stop the run, then prepares the parts, then finds each recorded gate point again and
 * places the holes, the pin and the gate at the points of its feature. The parts have to be
 * prepared before the first group is placed, since the groups bring them in under their placement
 * names.
 */
#include "components/runner_lock_pin_placement.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "components/wedge_catalogue.h"
#include "ejection/ejector_catalogue.h"
#include "placement/point_placement.h"
#include "placement/udf_placers.h"
#include "win32/file_system.h"

const char* const kLockPinTemplate = "component_model\\lock_pin\\rlp.prt";
const char* const kSetScrewTemplate = "component_model\\screw\\setscrew.prt";

namespace {

// The sprue system's component id, directly below the cavity assembly.
constexpr int kSprueSystem = 43;


}  // namespace

// The struct holds raw selections without counting them, so a copy shares them and Free on one
// leaves the other with dangling pointers. The nulls at the end make a repeated call do nothing.
void LockPinReferences::Free() {
  for (ProSelection* s : {&gate_top, &gate_bottom, &top_top, &top_bottom, &rsp_top, &rsp_bottom, &insert_face})
    if (*s) ProSelectionFree(s);
  gate_top = gate_bottom = top_top = top_bottom = rsp_top = rsp_bottom = insert_face = nullptr;
}

bool ReadLockPinFile(const CString& head_standard, const CString& diameter, LockPinValues* v) {
  // The names become part of a file path, so they are tested before the path is put together.
  if (!win32::IsSafePathComponent(head_standard.str()) || !win32::IsSafePathComponent(diameter.str())) return false;
  const CString text =
      ReadFileAll(AddInRootFolder + "component_info\\lock_pin\\" + head_standard + "\\" + diameter + ".txt");
  if (text.IsEmpty()) return false;
  CString* lines[] = {&v->head_diameter, &v->head_thickness, &v->d5, &v->d6,       &v->d3,   &v->d4,
                      &v->screw_dia,     &v->screw_length,   &v->rsp_hole, &v->r1, &v->beta, &v->d7};
  for (int i = 0; i < 12; ++i) *lines[i] = GetItem(text, i + 2, 1);
  return true;
}

bool ReadSetScrewFile(const CString& spec, LockPinValues* v) {
  if (!win32::IsSafePathComponent(spec.str())) return false;
  const CString text = ReadFileAll(AddInRootFolder + "component_info\\set_screw\\" + spec + ".txt");
  if (text.IsEmpty()) return false;
  CString* lines[] = {&v->screw_dia, &v->screw_value2, &v->screw_length, &v->screw_value4, &v->screw_value5};
  for (int i = 0; i < 5; ++i) *lines[i] = GetItem(text, i + 1, 1);
  return true;
}

// Example: a distance of 150, a plate of 60, H 1, a screw length of 14, d5 5 and d6 2 give 150 -
// 60 - 1 - 14 - 5 + 2 = 72; without the set screw it is 86.
double LockPinLength(const LockPinValues& v, double top_plate_distance, double plate_thickness, bool set_screw) {
  return top_plate_distance - plate_thickness - Num(v.h) - (set_screw ? Num(v.screw_length) : 0.0) - Num(v.d5) +
         Num(v.d6);
}

// The text becomes part of a model name, in which a dot cannot stand.
CString LockPinLengthText(double length) {
  CString text = FormatNumber(length, 2);
  text.Replace(".", "_");
  return text;
}

// With prefix "P1", diameter "8" and length text "45_68" the name is "P1_rlp8x45_68", so pins of
// different lengths get different parts.
CString LockPinPartName(const CString& prefix, const CString& diameter, const CString& length_text) {
  return prefix + "_rlp" + diameter + "x" + length_text;
}

CString SetScrewPartName(const CString& prefix, const CString& spec) { return prefix + "_setscrew_" + spec; }

CString LockPinOrderNumber(const CString& head_standard, const CString& diameter, double length) {
  // The pin is ordered 3 longer than it is modelled: a length of 72 asks for 75, and without a
  // series the number is "φ8x75".
  const double required = length + 3;
  CString n;
  if (IsEjectorSize(head_standard, kRoundEJP, diameter))
    n = PickSeriesValueOrRequired(EjectorLengthSeriesFile(head_standard, kRoundEJP, diameter), required);
  if (n.IsEmpty()) n.Format("%0.0f", required);  // no series of that head standard and diameter
  return (head_standard == "HASCO" ? CString("Z40/") : CString("φ")) + diameter + "x" + n;
}

// Row 4 takes d5 and d6 out of the length again: 72 - 2 + 5 = 75, the same as 150 - 60 - 1 - 14 in
// the example at LockPinLength.
PositionRows LockPinRows(const LockPinValues& v, double length) {
  return {{1, Num(v.diameter)},        {2, Num(v.head_diameter)}, {3, Num(v.head_thickness)},
          {4, length - Num(v.d6) + Num(v.d5)}, {5, Num(v.d5)},    {6, Num(v.d6)},
          {7, Num(v.d3)},              {8, Num(v.d4)}};
}

// The positions differ from the file's order: position 3 takes value 4 and position 4 takes value
// 2.
PositionRows SetScrewRows(const LockPinValues& v) {
  return {{1, Num(v.screw_dia)},
          {2, Num(v.screw_length)},
          {3, Num(v.screw_value4)},
          {4, Num(v.screw_value2)},
          {5, Num(v.screw_value5)}};
}

LockPinRun PlaceRunnerLockPins(ProMdl cavity, const LockPinValues& v, const LockPinReferences& refs,
                               const std::vector<GatePointPick>& picks, bool set_screw, bool gate_in_plate) {
  LockPinRun run;
  const double length = LockPinLength(v, refs.top_plate_distance, refs.plate_thickness, set_screw);
  // A pin of no length would be a part of a negative size with a name of its own.
  if (!(length > 0)) {
    CString text;
    text.Format("钩针长度 %0.2f 不是正数，请检查面板、水口推板和A板的位置与尺寸", length);
    ShowMessageStr(text);
    return run;
  }
  const CString pin_name = LockPinPartName(ProjectSettings.PartPrefix, v.diameter, LockPinLengthText(length));
  const CString screw_name = SetScrewPartName(ProjectSettings.PartPrefix, v.set_screw_spec);
  // Without a set screw the pin's name stands in for the screw's, so an unused spec cannot stop
  // the run.
  for (const CString& name : {pin_name, set_screw ? screw_name : pin_name})
    if (!IsPlainModelName(name)) {
      ShowMessageStr(name + " 不能作为零件名，请检查钩针直径和无头螺丝规格");
      return run;
    }
  if (!CheckPlacementPart(pin_name, "rlp") || (set_screw && !CheckPlacementPart(screw_name, "setscrew"))) return run;

  // The sprue system and its datum "front" before anything is prepared.
  ProAsmcomppath sprue_path;
  ProMdl sprue = nullptr;
  // Keeps the datum's selection until the function returns, through all the placements that refer
  // to it.
  OwnedSelections held;
  ProSelection front = nullptr;
  if (ComponentPathTo(cavity, {kSprueSystem}, &sprue_path, &sprue))
    front = held.Keep(NamedSurfaceSelection(sprue, "front", &sprue_path));
  if (!front) {
    ShowMessage("找不到浇注系统组件或它的基准面 front，水口钩针未能放置");
    return run;
  }

  // The callback sets the template's dimensions and the order number. If it returns false the run
  // ends with nothing placed.
  PreparedPart pin(pin_name, "rlp");
  if (!pin.Prepare(kLockPinTemplate, [&](ProMdl model, ProDimension* dims) {
        if (SetDimValuesAtPositions(dims, LockPinRows(v, length)) != PRO_TK_NO_ERROR) return false;
        ProModelitem item;
        ProMdlToModelitem(model, &item);
        SetParamValue("ORD_NUMBER", LockPinOrderNumber(v.head_standard, v.diameter, length), &item);
        return true;
      }))
    return run;
  PreparedPart screw(screw_name, "setscrew");
  // Without its template the set screw is left out; the holes and pins are still placed.
  const bool have_screw = set_screw && screw.Prepare(kSetScrewTemplate, [&](ProMdl, ProDimension* dims) {
    return SetDimValuesAtPositions(dims, SetScrewRows(v)) == PRO_TK_NO_ERROR;
  });
  // From here on the run counts as placed, even if picks are skipped below; the dialog then clears
  // its picks.
  run.placed = true;

  const double d = Num(v.diameter), H = Num(v.h), s1 = Num(v.screw_dia), s2 = Num(v.screw_value2);
  const double s3 = Num(v.screw_length), head_d = Num(v.head_diameter), head_t = Num(v.head_thickness);
  const double sr = Num(v.sr), alpha = Num(v.alpha);
  // The holes are 1 larger in diameter than the pin and its head: a pin of 8 gets 9. The depth H +
  // head_t sinks the head by H.
  const double plain_hole[] = {d + 1, head_d + 1, H + head_t};
  // With H 1, a screw length of 14 and a head thickness of 5 the two depths are 20 and 18.
  const double screw_hole[] = {d + 1, s2, head_t + H + s3, H + s3 + 3, s1};
  const double rsp_hole[] = {d, Num(v.rsp_hole), Num(v.tip), 90 - Num(v.beta)};
  // Alpha is the full angle, so the gate and the sprue hole both get half of it, as in the
  // reckoning of D.
  const double gate[] = {Num(v.d1), sr, sr + Num(v.d2), alpha / 2};
  // The hole's depth is what the insert leaves of the plate: 60 thick with the insert face 20 from
  // its TOP gives 40.
  const double sprue_hole[] = {refs.sprue_hole_diameter, alpha / 2, refs.plate_thickness - refs.insert_face_distance};
  ProAsmcomppath top_path = refs.top_path, rsp_path = refs.rsp_path, gate_path = refs.gate_path;
  ProAsmcomppath insert_path = refs.insert_path;

  for (const GatePointPick& pick : picks) {
    ProAsmcomppath path;
    ProMdl owner = cavity;
    // An empty path means a point of the cavity assembly itself; the owner is then the assembly
    // and no component path is passed on.
    const bool in_component = !pick.path.empty();
    if (in_component) {
      std::vector<int> ids = pick.path;
      if (ProAsmcomppathInit(static_cast<ProSolid>(cavity), ids.data(), static_cast<int>(ids.size()), &path) !=
              PRO_TK_NO_ERROR ||
          ProAsmcomppathMdlGet(&path, &owner) != PRO_TK_NO_ERROR) {
        ++run.skipped;
        continue;
      }
    }
    // The point is looked up by name, so one deleted or renamed since the pick counts as skipped
    // and the other picks go on.
    ProModelitem point;
    ProFeature feature;
    if (ProModelitemByNameInit(owner, PRO_POINT, ToWide(pick.name).c_str(), &point) != PRO_TK_NO_ERROR ||
        ProGeomitemFeatureGet(&point, &feature) != PRO_TK_NO_ERROR) {
      ++run.skipped;
      continue;
    }
    // True when the point belongs to a different model than the one that receives the gate, for
    // example a point of the assembly with the gate in an insert.
    const bool external = gate_in_plate ? owner != refs.gate_plate : owner != refs.insert;
    const PointRun points = ForEachFeaturePoint(&feature, in_component ? &path : nullptr, [&](ProSelection at,
                                                                                          const std::string&) {
      ProSolid top = static_cast<ProSolid>(refs.top_plate), rsp = static_cast<ProSolid>(refs.rsp);
      if (set_screw)
        PlaceUdfRlpScrewHole(top, top_path, refs.top_bottom, refs.top_top, at, screw_hole);
      else
        PlaceUdfRlpHole(top, top_path, refs.top_bottom, refs.top_top, at, plain_hole);
      // The set-screw group brings the set screw: without it the pin comes alone, as deep.
      if (have_screw)
        PlaceUdfRlpSetScrew(static_cast<ProSolid>(sprue), sprue_path, refs.top_bottom, front, at, H + s3);
      else
        PlaceUdfLockPin(static_cast<ProSolid>(sprue), sprue_path, refs.top_bottom, front, at, set_screw ? H + s3 : H);
      // The form decides which group cuts the stripper plate. Both take the same array, whose tip
      // value the dialog has set to R1 or d7 to match.
      if (v.undercut_form2)
        PlaceUdfRlpHoleRsp(rsp, rsp_path, refs.rsp_bottom, refs.rsp_top, at, rsp_hole);
      else
        PlaceUdfRlpHole1Rsp(rsp, rsp_path, refs.rsp_bottom, refs.rsp_top, at, rsp_hole);
      // A gate in the plate starts from the plate's own bottom datum and needs no sprue hole.
      // Otherwise the gate goes into the insert and the hole through the gate plate leads down to
      // it.
      if (gate_in_plate) {
        PlaceUdfPointGate(static_cast<ProSolid>(refs.gate_plate), gate_path, refs.gate_bottom, at, gate, external);
      } else {
        PlaceUdfPointGate(static_cast<ProSolid>(refs.insert), insert_path, refs.insert_face, at, gate, external);
        PlaceUdfSprueHole(static_cast<ProSolid>(refs.gate_plate), gate_path, refs.gate_bottom, at, sprue_hole);
      }
      return true;
    });
    run.points += points.points - points.failed;
  }
  // The parts are released before the window and the model tree are refreshed; the screw is
  // released just when it was prepared.
  pin.Release();
  if (have_screw) screw.Release();
  RepaintCurrentWindow();
  ProTreetoolRefresh(sprue);
  ActivateCurrentWindow();
  return run;
}
