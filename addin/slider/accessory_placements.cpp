#include "slider/accessory_placements.h"

#include <algorithm>
#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/model_renames.h"
#include "common/model_values.h"
#include "common/picks.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/assembly.h"
#include "placement/point_placement.h"
#include "placement/udf_placers.h"
#include "slider/slider_symbols.h"

const char* const kSharpCorner = "尖角";
const char* const kRadiusCorner = "R位";
const char* const kLugCorner = "凸耳";
const char* const kLengthwise = "纵向";
const char* const kCrosswise = "横向";
const char* const kMissingReferenceMessage = "装配中缺少所需的基准或组件：";
const char* const kAccessoryNameMessage =
    "零件前缀和规格组成的模型名称不能使用（超过31个字符或含有名称不能用的符号）：";
const char* const kAccessoryRenameFailedMessage = "模型未能改名：";

namespace {


constexpr const char* kSliderTypeAFolder = "component_model\\slider_type_A\\";
constexpr const char* kSapFolder = "component_model\\slider\\sap\\";
constexpr const char* kCenterRailFolder = "component_model\\slider\\CenterRail\\";
constexpr const char* kBalanceFolder = "component_model\\balance_plt\\";
// The slider assembly's component holding the recess of adjustment plates on the side across
// from the slider (the template's locking block, and its block part).
constexpr int kOtherSideAssemblyId = 144;
constexpr int kOtherSidePartId = 41;
// The core assembly's B plate: core_plate.asm (46), b_plate.prt (64).
constexpr int kCorePlatesId = 46;
constexpr int kBPlateId = 64;

PlacementResult Refused() {
  PlacementResult r;
  r.refused = r.keep_open = true;
  return r;
}

PlacementResult Stopped(bool keep_open, const CString& message = CString()) {
  if (!message.IsEmpty()) ShowMessageStr(message);
  PlacementResult r;
  r.stopped = true;
  r.keep_open = keep_open;
  return r;
}

// The message-area text of a datum or component the assembly lacks.
CString Missing(const char* what) { return CString(kMissingReferenceMessage) + what; }

bool NamesFit(std::initializer_list<CString> names) {
  for (const CString& name : names)
    if (!IsModelName(name)) {
      AfxMessageBox(CString(kAccessoryNameMessage) + name, MB_OK);
      return false;
    }
  return true;
}

// The plate's screw holes: cap screws the counterbore's depth, the counterbore and the hole
// from values 7, 6, 5; flat screws the hole from value 5 and the four countersinks from value 7.
void AddPlateScrewRows(const AccessoryScrew& screw, std::vector<std::pair<const char*, double>>* rows) {
  namespace p = slider_templates::accessory_plate;
  auto v = [&screw](int n) { return Num(screw.values.value[n - 1]); };
  if (screw.kind == AccessoryScrewKind::Cap) {
    rows->insert(rows->end(), {{p::kCounterboreDepth, v(7)}, {p::kSeat, v(6)}, {p::kCapScrewHole, v(5)}});
  } else {
    rows->insert(rows->end(), {{p::kSeat, v(5)}, {p::kCountersink1, v(7)}, {p::kCountersink2, v(7)},
                               {p::kCountersink3, v(7)}, {p::kCountersink4, v(7)}});
  }
}

// The offsets a and b of the four screw holes.
void AddPlateHoleRows(const CString& a, const CString& b, std::vector<std::pair<const char*, double>>* rows) {
  for (const char* symbol : slider_templates::accessory_plate::kHoleA) rows->push_back({symbol, Num(a)});
  for (const char* symbol : slider_templates::accessory_plate::kHoleB) rows->push_back({symbol, Num(b)});
}

// The screw of a wear or adjustment plate: prefix + "_SCREW_M" (a flat screw "_F_M") + d + "X" + L.
CString PlateScrewName(const CString& prefix, const AccessoryScrew& screw) {
  return prefix + (screw.kind == AccessoryScrewKind::Cap ? "_SCREW_M" : "_F_M") + screw.diameter + "X" + screw.length;
}

// A corner style's code and radius; false for a text of none of the three styles.
bool CornerValues(const CString& style, double radius, double* code, double* r) {
  if (style == kSharpCorner) *code = 0.0, *r = 1.0;
  else if (style == kRadiusCorner) *code = 0.1, *r = radius;
  else if (style == kLugCorner) *code = 0.2, *r = 1.0;
  else return false;
  return true;
}

// A model of the placement, reused under its project name or made from its template and
// sized by `size` (given the copy and its dimensions; false when the template cannot take
// the values). False, said in the message area, when neither can be had.
template <class Size>
bool Prepare(PreparedPart& part, const CString& template_path, Size size) {
  return part.Prepare(template_path.GetString(), size);
}

// Sizing by symbol: a symbol the template lacks is passed over.
auto BySymbol(const std::vector<std::pair<const char*, double>>& rows) {
  return [rows](ProMdl model, ProDimension*) {
    SetDimensionsBySymbol(model, rows);
    return true;
  };
}
auto NoSizing() {
  return [](ProMdl, ProDimension*) { return true; };
}
auto ScrewSizing(const AccessoryScrew& screw, bool by_position) {
  return [&screw, by_position](ProMdl model, ProDimension* dims) {
    return SizeAccessoryScrew(model, dims, screw, by_position);
  };
}

void Regenerate(ProMdl model) { ProSolidRegenerate(static_cast<ProSolid>(model), 0); }

// Merges the cut quilt of the component `id` (its model's feature "CUT_QUILT") into the
// slider's; true when both quilts were there.
bool MergeCutQuilt(ProMdl slider, int id, ProMdl component_model, ProSelection slider_quilt) {
  ProAsmcomppath path;
  if (!slider_quilt || !InitComponentPath(slider, {id}, &path)) return false;
  ProSelection quilt = SelectFeatureQuilt(component_model, "CUT_QUILT", &path);
  if (!quilt) return false;
  PlaceUdfSurfaceCopyMerge(static_cast<ProSolid>(slider), quilt, slider_quilt);
  ProSelectionFree(&quilt);
  return true;
}

ProSelection SliderQuilt(ProMdl slider) {
  ProAsmcomppath own;
  InitEmptyCompPath(slider, &own);
  return SelectFeatureQuilt(slider, "CUT_QUILT", &own);
}

}  // namespace

CString ScrewTemplate(AccessoryScrewKind kind) {
  return kind == AccessoryScrewKind::Cap ? kCapScrewTemplate : kFlatScrewTemplate;
}

const char* ScrewGenericName(AccessoryScrewKind kind) {
  return kind == AccessoryScrewKind::Cap ? "screw" : "flat_screw";
}

CString WearPlateAssemblyTemplate(AccessoryScrewKind kind) {
  return CString(kind == AccessoryScrewKind::Cap ? kSliderTypeAFolder : kSapFolder) + "wear_plate.asm";
}

CString AdjustmentPlateTemplate(AccessoryScrewKind kind, bool assembly) {
  return CString(kind == AccessoryScrewKind::Cap ? kSapFolder : kSliderTypeAFolder) + (assembly ? "sap.asm" : "sap.prt");
}

// ---------------------------------------------------------------------------------------
// Wear plates.

CString WearPlateScrewName(const WearPlateOrder& o) { return PlateScrewName(o.prefix, o.screw); }

std::pair<CString, CString> WearPlateNames(const WearPlateOrder& o, const CString& number) {
  return {o.prefix + "_" + o.plate_name + "_" + o.slider_index + "_" + number,
          o.prefix + "_Wearplt_" + o.slider_index + "_" + number};
}

std::vector<std::pair<const char*, double>> WearPlateRows(const WearPlateOrder& o) {
  namespace p = slider_templates::accessory_plate;
  std::vector<std::pair<const char*, double>> rows = {
      {p::kScrewCount, Num(o.line4) / 10}, {p::kThickness, Num(o.thickness)},
      {p::kDirection, o.direction == kLengthwise ? 90.0 : 0.0}, {p::kWidth, Num(o.width)},
      {p::kLength, Num(o.length)}, {p::kR1, Num(o.r1)}, {p::kR2, Num(o.r2)}};
  for (int i = 0; i < 4; ++i) {
    double code = 0, radius = 0;
    if (!CornerValues(o.corners[i], Num(o.r1), &code, &radius)) continue;  // a typed style: both unchanged
    rows.push_back({p::kCornerCodes[i], code});
    rows.push_back({p::kCornerRadii[i], radius});
  }
  AddPlateHoleRows(o.line5, o.line6, &rows);
  AddPlateScrewRows(o.screw, &rows);
  return rows;
}

namespace {

// The names of the next wear plate: the plate part's and its assembly's with the first number
// free for both; false (said) when they cannot be used.
bool NextWearPlateNames(const WearPlateOrder& o, std::pair<CString, CString>* names) {
  const CString number = GetCommonFreeNumberText(
      {{o.prefix + "_" + o.plate_name + "_" + o.slider_index, PRO_MDL_PART}, {o.prefix + "_Wearplt_" + o.slider_index,
                                                                                PRO_MDL_ASSEMBLY}});
  *names = WearPlateNames(o, number.IsEmpty() ? CString("01") : number);
  if (number.IsEmpty()) {
    AfxMessageBox(CString(kAccessoryNameMessage) + names->first, MB_OK);
    return false;
  }
  return NamesFit({names->first, names->second});
}

// One wear plate assembly from its template under those names, the plate sized; nullptr when
// it cannot be had (said).
ProMdl PrepareWearPlate(const WearPlateOrder& o, const std::pair<CString, CString>& names,
                        const std::vector<std::pair<const char*, double>>& rows) {
  // The template brings the screw as its member by the generic name it carries meanwhile.
  ProMdl assembly = RetrieveModel(WearPlateAssemblyTemplate(o.screw.kind), PRO_MDL_ASSEMBLY, true);
  ProMdl plate = nullptr;
  if (!assembly || ProMdlInit(L"wear_plate", PRO_MDL_PART, &plate) != PRO_TK_NO_ERROR) {
    ShowMessageStr(kNoModelFileMessage);
    return nullptr;
  }
  if (RenameModel(names.first, plate) != PRO_TK_NO_ERROR) {
    AfxMessageBox(CString(kAccessoryRenameFailedMessage) + names.first, MB_OK);
    return nullptr;
  }
  if (RenameModel(names.second, assembly) != PRO_TK_NO_ERROR) {
    RenameModel("wear_plate", plate);  // both stay the unsized template copies they were
    AfxMessageBox(CString(kAccessoryRenameFailedMessage) + names.second, MB_OK);
    return nullptr;
  }
  SetDimensionsBySymbol(plate, rows);
  Regenerate(assembly);
  return assembly;
}

}  // namespace

PlacementResult PlaceWearPlates(ProMdl slider, const WearPlateOrder& o) {
  // Checks: the screw's name, and the plate's and its assembly's names.
  const CString screw_name = WearPlateScrewName(o);
  std::pair<CString, CString> names;
  if (!NamesFit({screw_name}) || !NextWearPlateNames(o, &names)) return Refused();
  PreparedPart screw(screw_name, ScrewGenericName(o.screw.kind));
  if (!Prepare(screw, ScrewTemplate(o.screw.kind), ScrewSizing(o.screw, false))) return Stopped(false);

  // One wear plate assembly, its plate sized, assembled once at every row.
  ProMdl assembly = PrepareWearPlate(o, names, WearPlateRows(o));
  if (!assembly) return Stopped(false);
  SetDimensionsBySymbol(slider, {{slider_templates::assembly::kWearPlates, 0.5}});
  Regenerate(slider);
  PlacementResult result;
  ProSelection slider_quilt = SliderQuilt(slider);
  for (const PointCells& row : o.rows) {
    ProAsmcomp component{};
    const int status = AssembleWearPlateByDatums(static_cast<ProAssembly>(slider), static_cast<ProSolid>(assembly),
                                                 -Num(row.first), Num(row.second), &component);
    if (component.id <= 0) continue;  // the host refused the component
    if (status == PRO_TK_NO_ERROR) ++result.placed;
    if (MergeCutQuilt(slider, component.id, assembly, slider_quilt)) ++result.merged;
  }
  if (slider_quilt) ProSelectionFree(&slider_quilt);
  screw.Release();
  return result;
}

// ---------------------------------------------------------------------------------------
// Adjustment plates.

AdjustmentPlateNames AdjustmentPlateNamesOf(const AdjustmentPlateOrder& o) {
  const CString corner = o.corner_style == kSharpCorner ? "" : "c";
  const CString size = o.width + "x" + o.length + corner;
  return {PlateScrewName(o.prefix, o.screw), o.prefix + "_" + o.plate_name + size, o.prefix + "_SAP" + size};
}

std::vector<std::pair<const char*, double>> AdjustmentPlateRows(const AdjustmentPlateOrder& o) {
  const bool sharp = o.corner_style == kSharpCorner;
  const double r = Num(o.corner_r);
  namespace p = slider_templates::accessory_plate;
  std::vector<std::pair<const char*, double>> rows = {{p::kThickness, Num(o.thickness)}, {p::kWidth, Num(o.width)},
                                                      {p::kLength, Num(o.length)},       {p::kR1, r},
                                                      {p::kR2, r}};
  for (int i = 0; i < 4; ++i) {
    rows.push_back({p::kCornerCodes[i], sharp ? 0.0 : 0.1});
    rows.push_back({p::kCornerRadii[i], sharp ? 1.0 : r});
  }
  rows.push_back({p::kScrewCount, Num(o.line4) / 10});
  AddPlateHoleRows(o.line5, o.line6, &rows);
  AddPlateScrewRows(o.screw, &rows);
  return rows;
}

PlacementResult PlaceAdjustmentPlates(ProMdl slider, const AdjustmentPlateOrder& o) {
  const AdjustmentPlateNames names = AdjustmentPlateNamesOf(o);
  if (!NamesFit({names.screw, names.plate, names.assembly})) return Refused();

  // Given their project names back in the reverse order: the assembly, the plate, the screw.
  PreparedPart screw(names.screw, ScrewGenericName(o.screw.kind));
  if (!Prepare(screw, ScrewTemplate(o.screw.kind), ScrewSizing(o.screw, false))) return Stopped(false);
  PreparedPart plate(names.plate, "sap");
  if (!Prepare(plate, AdjustmentPlateTemplate(o.screw.kind, false), BySymbol(AdjustmentPlateRows(o))))
    return Stopped(true);
  PreparedPart assembly(names.assembly, "sap", PRO_MDL_ASSEMBLY);
  if (!Prepare(assembly, AdjustmentPlateTemplate(o.screw.kind, true), NoSizing())) return Stopped(true);

  // The recess for the plate: in the slider body when the plate is on the slider's side,
  // else in the part across from it.
  const bool on_slider = o.plate_on_slider == "YES";
  ProAsmcomppath path;
  ProMdl body = nullptr;
  if (!InitComponentPath(slider, {kSliderBodyComponentId}, &path)) return Stopped(true, Missing("48"));
  if (ProAsmcomppathMdlGet(&path, &body) == PRO_TK_NO_ERROR) {
    SetDimensionsBySymbol(body, {{slider_templates::body::kPlateRecess, on_slider ? 0.5 : 0.0}});
    Regenerate(body);
  }
  if (!on_slider) {
    ProMdl other = nullptr;
    if (!ComponentPathTo(slider, {kOtherSideAssemblyId, kOtherSidePartId}, &path, &other))
      return Stopped(true, Missing("144/41"));
    SetDimensionsBySymbol(other, {{slider_templates::lock_block::kPlateRecess, 0.5}});
    Regenerate(other);
  }

  PlacementResult result;
  const bool lengthwise = o.direction == kLengthwise;
  for (const PointCells& row : o.rows) {
    const double dims[] = {Num(row.second) - 0.5 * Num(lengthwise ? o.length : o.width), Num(row.first)};
    // Each pocket goes into the part of the first face picked.
    if (PlaceUdfAdjustPlatePocket(static_cast<ProSolid>(slider), o.picked_path, o.bottom, o.loc_plane, o.loc_point,
                                  dims, lengthwise ? "sap_v" : "sap_h") == PRO_TK_NO_ERROR)
      ++result.placed;
  }
  return result;
}

// ---------------------------------------------------------------------------------------
// Center rails.

CString CornerCodeLetter(const CString& front, const CString& back) {
  static const char* const kStyles[] = {kSharpCorner, kLugCorner, kRadiusCorner};  // rows: the front
  static const char* const kBack[] = {kLugCorner, kRadiusCorner, kSharpCorner};    // columns: the back
  for (int f = 0; f < 3; ++f)
    for (int b = 0; b < 3; ++b)
      if (front == kStyles[f] && back == kBack[b]) return CString(static_cast<char>('A' + 3 * f + b));
  return CString();
}

std::pair<CString, CString> CenterRailNames(const CenterRailOrder& o) {
  const CString& width = o.spec.size() > 0 ? o.spec[0] : CString();
  const CString& length = o.spec.size() > 1 ? o.spec[1] : CString();
  return {o.prefix + "_" + o.rail_name + width + "x" + length + CornerCodeLetter(o.front_corner, o.back_corner),
          o.prefix + "_Screw_M" + o.screw.diameter + "x" + o.screw.length};
}

std::vector<std::pair<int, double>> CenterRailRows(const CenterRailOrder& o) {
  auto line = [&o](int n) { return static_cast<size_t>(n) <= o.spec.size() ? Num(o.spec[n - 1]) : 0.0; };
  std::vector<std::pair<int, double>> rows = {{0, line(1)}, {1, line(3)}, {2, line(4)}, {3, line(2)}};
  double code = 0, radius = 0;
  if (CornerValues(o.back_corner, line(12), &code, &radius)) rows.insert(rows.end(), {{4, code}, {7, radius}});
  if (CornerValues(o.front_corner, line(12), &code, &radius)) rows.insert(rows.end(), {{5, code}, {6, radius}});
  rows.insert(rows.end(), {{9, line(6)}, {10, line(9)}, {11, line(10)}, {12, line(11)}, {15, line(5)},
                           {17, line(12)}, {18, line(12)}, {19, line(13)}, {21, line(13)}});
  return rows;
}

PlacementResult PlaceCenterRails(ProMdl slider, const CenterRailOrder& o) {
  const auto [rail_name, screw_name] = CenterRailNames(o);
  if (!NamesFit({rail_name, screw_name})) return Refused();

  PreparedPart rail(rail_name, "center_rail");
  const bool stock = o.spec.size() >= 14 && o.spec[13] == "YES";
  if (!Prepare(rail, CString(kCenterRailFolder) + "center_rail.prt", [&o, stock](ProMdl model, ProDimension* dims) {
        if (SetDimValuesAtPositions(dims, CenterRailRows(o)) != PRO_TK_NO_ERROR) return false;
        SetModelParameters(model, {{"STORE", stock ? "V" : " "}, {"DRW", stock ? "no" : "2"}});
        return true;
      }))
    return Stopped(true);
  // The rail assembly holds its screw as "screw": a screw found by its project name takes
  // that name for the time of the placement, whatever its size.
  PreparedPart screw(screw_name, "screw");
  if (!Prepare(screw, ScrewTemplate(AccessoryScrewKind::Cap), ScrewSizing(o.screw, true))) return Stopped(true);
  PreparedPart assembly(rail_name, "center_rail", PRO_MDL_ASSEMBLY);
  if (!Prepare(assembly, CString(kCenterRailFolder) + "center_rail.asm", NoSizing())) return Stopped(true);

  PlacementResult result;
  const double length = o.spec.size() > 1 ? Num(o.spec[1]) : 0.0;
  ProSelection slider_quilt = SliderQuilt(slider);
  for (const PointCells& row : o.rows) {
    const double dims[] = {Num(row.second) - 0.5 * length, Num(row.first)};
    const int id = PlaceUdfCenterRail(static_cast<ProSolid>(slider), o.body_path, o.front, o.side, o.bottom, dims);
    if (id <= 0) continue;  // refused: no feature to read the rail from
    ++result.placed;
    ProAsmcomp component{PRO_FEATURE, id, slider};
    ProMdl placed = nullptr;
    if (ProAsmcompMdlGet(&component, &placed) == PRO_TK_NO_ERROR && MergeCutQuilt(slider, id, placed, slider_quilt))
      ++result.merged;
  }
  if (slider_quilt) ProSelectionFree(&slider_quilt);
  return result;
}

// ---------------------------------------------------------------------------------------
// Balance plates.

std::pair<CString, CString> BalancePlateNames(const BalancePlateOrder& o) {
  return {o.prefix + "_" + o.plate_name + o.spec_name, o.prefix + "_screw_m" + o.screw.diameter + "x" + o.screw.length};
}

std::vector<std::pair<int, double>> BalancePlateRows(const BalancePlateOrder& o) {
  auto line = [&o](int n) { return static_cast<size_t>(n) <= o.spec.size() ? Num(o.spec[n - 1]) : 0.0; };
  auto v = [&o](int n) { return Num(o.screw.values.value[n - 1]); };
  return {{0, line(1)}, {1, line(2)}, {2, line(3)}, {3, line(4)}, {4, line(5)},
          {5, v(6)},    {6, v(5)},    {7, v(7)},    {9, line(6)}, {10, line(7)}};
}

PlacementResult PlaceBalancePlates(ProMdl core, const BalancePlateOrder& o) {
  const auto [plate_name, screw_name] = BalancePlateNames(o);
  if (!NamesFit({plate_name, screw_name})) return Refused();

  PreparedPart plate(plate_name, "balance_plate");
  if (!Prepare(plate, CString(kBalanceFolder) + "balance_plate.prt", [&o](ProMdl, ProDimension* dims) {
        return SetDimValuesAtPositions(dims, BalancePlateRows(o)) == PRO_TK_NO_ERROR;
      }))
    return Stopped(true);
  PreparedPart screw(screw_name, "screw_balance");
  if (!Prepare(screw, CString(kBalanceFolder) + "screw_balance.prt", ScrewSizing(o.screw, true))) return Stopped(true);
  PreparedPart assembly(plate_name, "balance_plate", PRO_MDL_ASSEMBLY);
  if (!Prepare(assembly, CString(kBalanceFolder) + "balance_plate.asm", NoSizing())) return Stopped(true);

  // The core's own planes, and the B plate the pockets go into.
  ProAsmcomppath own, plate_path;
  ProMdl b_plate = nullptr;
  InitEmptyCompPath(core, &own);
  OwnedSelections held;
  ProSelection front = held.Keep(NamedSurfaceSelection(core, "front", &own));
  ProSelection side = held.Keep(NamedSurfaceSelection(core, "side", &own));
  ProSelection top = held.Keep(NamedSurfaceSelection(core, "top", &own));
  if (!front || !side || !top) return Stopped(true, Missing(!front ? "front" : !side ? "side" : "top"));
  if (!ComponentPathTo(core, {kCorePlatesId, kBPlateId}, &plate_path, &b_plate)) return Stopped(true, Missing("46/64"));

  PlacementResult result;
  for (const PointCells& row : o.rows) {
    const double dims[] = {Num(row.first), Num(row.second)};
    if (PlaceUdfBalancePlatePocket(static_cast<ProSolid>(core), plate_path, top, front, side, dims,
                                   o.horizontal ? "balanceplt_h" : "balanceplt_v") == PRO_TK_NO_ERROR)
      ++result.placed;
  }
  return result;
}
