// The shipped template models of the mold: the component ids, datum names, parameters
// (with their types and owning features), dimension symbols and roles that the mold-base
// build and every later command rely on, for each customer folder; and how the host brings
// the templates together when the build retrieves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "host/model/geometry.h"
#include "host/regeneration/driven_geometry.h"
#include "host/files/model_file.h"
#include "host/regeneration/regeneration.h"
#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "moldbase/accessories/injector_machine_dialog.h"
#include "moldbase/builder/build_names.h"
#include "moldbase/builder/plate_pattern.h"
#include "moldbase/builder/plate_rows.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/injector_model_params.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "slider/slider_params.h"
#include "solid/shape.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"
#include "win32/file_system.h"

namespace mold_templates_test {

namespace {

using host::ItemType;
using host::ParamType;

const char* const kCustomers[] = {"common", "QMV", "export"};
// The folder of a table row: a customer folder ("*" stands for each of them) or a folder
// of the installation.
const char kEachCustomer[] = "*";
const char kSpare[] = "moldbase/spare_model";
const char kEjectors[] = "component_model/ejector_pins";
const char kSlider[] = "component_model/slider_type_A";
const char kLatch[] = "component_model/latch_locking";
const char kCylinder[] = "component_model/cylinder/国产油缸/HOB-FA";
const char kGear[] = "component_model/Gear";
const char kPillar[] = "component_model/support_pillar";
const char kPartingLock[] = "component_model/parting_lock";
const char kDieSpring[] = "component_model/spring";
const char kSap[] = "component_model/slider/sap";
const char kCenterRail[] = "component_model/slider/CenterRail";
const char kBalance[] = "component_model/balance_plt";

std::string Folder(const std::string& where, const std::string& customer) {
  return where == kEachCustomer ? "mold_model/" + customer : where;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::vector<std::string> Numbered(const std::string& prefix, int count, const std::string& suffix = "") {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back(prefix + std::to_string(n) + suffix);
  return names;
}

std::vector<std::string> Symbols(int first, int last, std::vector<int> skip = {}) {
  std::vector<std::string> symbols;
  for (int n = first; n <= last; ++n)
    if (std::find(skip.begin(), skip.end(), n) == skip.end()) symbols.push_back("d" + std::to_string(n));
  return symbols;
}

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(win32::ReadFileBytes(path, bytes)) << path;
  return bytes;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// ---------------------------------------------------------------------------------------
// The contract, table by table.

struct Role {
  const char* where;
  const char* file;
  const char* description;
};
const Role kRoles[] = {
    {kEachCustomer, "aaa.asm", "Top_Assembly"},
    {kEachCustomer, "cavity.asm", "CAVITY"},
    {kEachCustomer, "core.asm", "CORE"},
    {kEachCustomer, "moldbase.asm", "MoldBase"},
    {kEachCustomer, "cavity_insert.asm", "CAVITY_INSERT"},
    {kEachCustomer, "core_insert.asm", "CORE_INSERT"},
    {kSlider, "slider_typ_a.asm", "Slider_TypeA"},
    {kSlider, "wear_plate.asm", "Wear Plate"},
    {kSlider, "wear_plate.prt", "Wear Plate"},
    {kSlider, "sap.asm", "SAP"},
    {kSlider, "sap.prt", "SAP"},
    {kSap, "wear_plate.asm", "Wear Plate"},
    {kSap, "wear_plate.prt", "Wear Plate"},
    {kSap, "sap.asm", "SAP"},
    {kSap, "sap.prt", "SAP"},
    {kCenterRail, "center_rail.asm", "Center_Rail"},
    {kCenterRail, "center_rail.prt", "Center_Rail"},
    {kBalance, "balance_plate.asm", "Balance_Plate"},
    {kBalance, "balance_plate.prt", "Balance_Plate"},
    {kBalance, "screw_balance.prt", "Screw"},
    {kEjectors, "ejpin.prt", "ejpin"},
    {kEjectors, "ejpshd.prt", "ShoulderEJP"},
    {kEjectors, "flat_ejp.prt", "FlatEJP"},
    {kEjectors, "ejsl.prt", "Sleeve"},
    {kEjectors, "pinsl.prt", "Sleeve_Core_Pin"},
    {kLatch, "z171.asm", "Latch_Locking"},
    {kCylinder, "cylinder.prt", "Hydro_Cylinder"},
    {kGear, "cylinder_gear.prt", "Cylinder_Gear"},
    {kGear, "conic_gear.prt", "Conic_Gear"},
};

struct ComponentRow {
  const char* where;
  const char* assembly;
  int id;
  const char* model;
};
const ComponentRow kComponents[] = {
    {kEachCustomer, "aaa.asm", 46, "cavity.asm"},
    {kEachCustomer, "aaa.asm", 47, "core.asm"},
    {kEachCustomer, "aaa.asm", 48, "slider.asm"},
    {kEachCustomer, "aaa.asm", 49, "mold_comp.asm"},
    {kEachCustomer, "cavity.asm", 41, "cavity_plate.asm"},
    {kEachCustomer, "cavity.asm", 43, "sprue_sys.asm"},
    {kEachCustomer, "cavity.asm", 44, "cav_screw.asm"},
    {kEachCustomer, "cavity_plate.asm", 50, "a_plate.prt"},
    {kEachCustomer, "core.asm", 46, "core_plate.asm"},
    {kEachCustomer, "core.asm", 48, "core_comp.asm"},
    {kEachCustomer, "core.asm", 49, "core_screw.asm"},
    {kEachCustomer, "core.asm", 50, "core_else.asm"},
    {kEachCustomer, "core.asm", 54, "lifter.asm"},
    {kEachCustomer, "core_plate.asm", 64, "b_plate.prt"},
    {kEachCustomer, "core_plate.asm", 65, "erp.prt"},
    {kEachCustomer, "core_plate.asm", 66, "ep.prt"},
    {kEachCustomer, "core_plate.asm", 71, "bottom_plate.prt"},
    {kSlider, "slider_typ_a.asm", 48, "slider_typ_a.prt"},
    {kSlider, "slider_typ_a.asm", 101, "guiderail_r.asm"},
    {kSlider, "slider_typ_a.asm", 102, "guiderail_l.asm"},
    {kSlider, "slider_typ_a.asm", 103, "agp_pin.prt"},
    {kSlider, "slider_typ_a.asm", 104, "agp_pin.prt"},
    {kSlider, "lockblock.asm", 41, "lockblock.prt"},
    // Each fastener model once for each hole it may stand in: the block's screws, the rails'
    // screws and dowel pins, the holder's first two screws and its third and fourth.
    {kSlider, "lockblock.asm", 21, "screw_lb.prt"},
    {kSlider, "lockblock.asm", 24, "screw_lb.prt"},
    {kSlider, "guiderail_r.asm", 20, "guiderail_r.prt"},
    {kSlider, "guiderail_r.asm", 21, "screw_grr.prt"},
    {kSlider, "guiderail_r.asm", 22, "dowelpin_grr.prt"},
    {kSlider, "guiderail_r.asm", 23, "screw_grr.prt"},
    {kSlider, "guiderail_r.asm", 24, "screw_grr.prt"},
    {kSlider, "guiderail_r.asm", 25, "dowelpin_grr.prt"},
    {kSlider, "guiderail_l.asm", 20, "guiderail_l.prt"},
    {kSlider, "guiderail_l.asm", 21, "screw_grl.prt"},
    {kSlider, "guiderail_l.asm", 22, "dowelpin_grl.prt"},
    {kSlider, "guiderail_l.asm", 25, "dowelpin_grl.prt"},
    {kSlider, "agp_holder.asm", 20, "agp_holder.prt"},
    {kSlider, "agp_holder.asm", 21, "screw_agph.prt"},
    {kSlider, "agp_holder.asm", 22, "screw_agph.prt"},
    {kSlider, "agp_holder.asm", 23, "screw_agph1.prt"},
    {kSlider, "agp_holder.asm", 24, "screw_agph1.prt"},
    // The locking block the template carries (its part 41 with the recess d8 of adjustment
    // plates on its side); the plate assemblies hold the screws the placers prepare, by their
    // placement name (cap screws with the wear plate of slider_type_A and the adjustment plate
    // of slider\sap, flat screws the other way round), an adjustment plate two.
    {kSlider, "slider_typ_a.asm", 144, "lockblock.asm"},
    {kSlider, "sap.asm", 20, "sap.prt"},
    {kSlider, "sap.asm", 21, "flat_screw.prt"},
    {kSlider, "sap.asm", 22, "flat_screw.prt"},
    {kSlider, "wear_plate.asm", 20, "wear_plate.prt"},
    {kSlider, "wear_plate.asm", 21, "screw.prt"},
    {kSap, "wear_plate.asm", 20, "wear_plate.prt"},
    {kSap, "wear_plate.asm", 21, "flat_screw.prt"},
    {kSap, "sap.asm", 20, "sap.prt"},
    {kSap, "sap.asm", 21, "screw.prt"},
    {kSap, "sap.asm", 22, "screw.prt"},
    {kCenterRail, "center_rail.asm", 20, "center_rail.prt"},
    {kCenterRail, "center_rail.asm", 21, "screw.prt"},
    {kBalance, "balance_plate.asm", 20, "balance_plate.prt"},
    {kBalance, "balance_plate.asm", 21, "screw_balance.prt"},
};

// The eleven parts of the latch lock's assembly.
const char* const kLatchParts[] = {"latch_housing.prt", "latch01.prt",       "latch02.prt",     "housing_cover.prt",
                                   "slide_latch.prt",   "latch_block01.prt", "latch_block02.prt", "dowelpin_d1.prt",
                                   "dowelpin_d2.prt",   "screw_latch1.prt",  "screw_latch2.prt"};

struct DatumRow {
  const char* where;
  const char* file;
  ItemType type;
  std::vector<std::string> names;
};
const std::vector<std::string> kPocketSurfaces = {"POCKET_BOTTOM_SUR", "POCKET_BELOW_SUR", "POCKET_RIGHT_SUR",
                                                  "POCKET_UP_SUR", "POCKET_LEFT_SUR"};
const DatumRow kDatums[] = {
    {kEachCustomer, "mold_comp.asm", ItemType::Surface, {"TOP", "ADTM1", "ADTM2", "ADTM3", "ADTM4", "SIDE", "FRONT"}},
    {kEachCustomer, "cavity.asm", ItemType::Surface, {"front", "side"}},
    {kEachCustomer, "a_plate.prt", ItemType::Surface,
     Join({{"TOP", "BOTTOM", "top_plane", "SIDE_FACE_R", "SIDE_FACE_L"}, kPocketSurfaces})},
    {kEachCustomer, "a_plate.prt", ItemType::Edge, Numbered("POCKET_EDGE", 4)},
    {kEachCustomer, "top_plate.prt", ItemType::Surface, {"TOP_SURFACE", "BOTTOM"}},
    {kEachCustomer, "runner_str_plate.prt", ItemType::Surface, {"TOP_SURFACE", "BOTTOM"}},
    {kEachCustomer, "sprue_sys.asm", ItemType::Surface, {"front"}},
    {kEachCustomer, "core.asm", ItemType::Surface, {"FRONT", "front", "ADTM1", "ADTM2", "TOP", "top", "side"}},
    {kEachCustomer, "core.asm", ItemType::Point, Numbered("PNT", 10)},
    {kEachCustomer, "b_plate.prt", ItemType::Surface,
     Join({{"BOTTOM", "top", "PARTING_FACE", "SIDE_FACE_R", "SIDE_FACE_L"}, kPocketSurfaces})},
    {kEachCustomer, "b_plate.prt", ItemType::Edge, Numbered("POCKET_EDGE", 4)},
    {kEachCustomer, "erp.prt", ItemType::Surface, {"BOTTOM"}},
    {kEachCustomer, "ep.prt", ItemType::Surface, {"BOTTOM"}},
    {kEachCustomer, "bottom_plate.prt", ItemType::Surface, {"TOP_SURFACE", "BOTTOM"}},
    {kEachCustomer, "core_else.asm", ItemType::Surface, {"top", "front"}},
    {kSpare, "core_else.asm", ItemType::Surface, {"top", "front"}},
    {kEachCustomer, "core_else.asm", ItemType::Point, {"PLP1", "PLP2", "PLP3", "SPP1", "SPP2", "SPP3", "SPP4"}},
    {kSpare, "core_else.asm", ItemType::Point, {"PLP1", "PLP2", "PLP3"}},
    {kEachCustomer, "lifter.asm", ItemType::Surface, {"ADTM2"}},
    {kEachCustomer, "cavity_insert.asm", ItemType::Csys, {"ASM_DEF_CSYS"}},
    {kEachCustomer, "cavity_comp.asm", ItemType::Surface, Join({Numbered("ADTM", 7), {"HALF_LENGTH", "A_FACE"}})},
    {kEachCustomer, "cavity_comp.asm", ItemType::Axis,
     Join({Numbered("GP_", 4), Numbered("SCREW_", 20), Numbered("SP_", 4), Numbered("PULLER_A", 4),
           Numbered("PULLER_B", 4), Numbered("HRGP_", 4)})},
    {kEachCustomer, "core_comp.asm", ItemType::Surface, Join({Numbered("ADTM", 10), {"HALF_SPAN"}})},
    {kEachCustomer, "core_comp.asm", ItemType::Axis,
     Join({Numbered("GP_", 4), Numbered("SP_", 4), Numbered("RP_", 6), Numbered("EGP_", 6), Numbered("SCREWR_", 10),
           Numbered("SCREWL_", 10), Numbered("SBSCREW_", 4), Numbered("EPSCREW_", 20)})},
    {kEachCustomer, "screw_cr.prt", ItemType::Axis, {"A_1"}},
    {kEachCustomer, "screw_cr.prt", ItemType::Surface, {"DTM1"}},
    {kEachCustomer, "slider.asm", ItemType::Csys, {"SLIDER_CSYS"}},
    {kSlider, "slider_typ_a.asm", ItemType::Surface,
     {"TOP", "SIDE", "FRONT", "BOTTOM", "ADTM2", "ADTM3", "ADTM4", "ADTMSAP"}},
    {kSlider, "slider_typ_a.asm", ItemType::Csys, {"ASM_DEF_CSYS"}},
    {kSlider, "slider_typ_a.asm", ItemType::Quilt, {"CUT_QUILT"}},
    {kSlider, "slider_typ_a.prt", ItemType::Surface,
     {"TOP_SURFACE", "RIGHT_SIDE_SURFACE", "LEFT_SIDE_SURFACE", "DTM2", "BOTTOM"}},
    {kSlider, "slider_typ_a.prt", ItemType::Point, {"PNT3", "PNT4", "pnt2"}},
    // Faces of the solid the accessory placers' picks land on.
    {kSlider, "slider_typ_a.prt", ItemType::Surface, {"SLIDER_BOTTOM_FACE", "SLIDER_BACK_FACE", "SLIDER_TOP_FACE"}},
    {kSlider, "wear_plate.asm", ItemType::Surface, {"TOP", "SIDE", "FRONT"}},
    {kSlider, "wear_plate.asm", ItemType::Quilt, {"CUT_QUILT"}},
    {kSap, "wear_plate.asm", ItemType::Surface, {"TOP", "SIDE", "FRONT"}},
    {kSap, "wear_plate.asm", ItemType::Quilt, {"CUT_QUILT"}},
    {kCenterRail, "center_rail.asm", ItemType::Quilt, {"CUT_QUILT"}},
    {kSlider, "slider_typ_a.prt", ItemType::Axis, {"A_2", "A_3"}},
    {kSlider, "lockblock.asm", ItemType::Surface, {"TOP", "SIDE"}},
    {kSlider, "lockblock.asm", ItemType::Point, {"APNT0"}},
    {kSlider, "guiderail_r.asm", ItemType::Surface, {"FRONT", "TOP", "SIDE"}},
    {kSlider, "guiderail_l.asm", ItemType::Surface, {"SIDE", "TOP", "FRONT"}},
    {kSlider, "agp_pin.prt", ItemType::Surface, {"TOP", "FRONT"}},
    {kSlider, "agp_pin.prt", ItemType::Axis, {"A_1"}},
    {kSlider, "agp_pin.prt", ItemType::Quilt, {"CUT_QUILT1", "CUT_QUILT2"}},
    {kSlider, "agp_holder.asm", ItemType::Surface, {"TOP", "FRONT"}},
    {kSlider, "agp_holder.asm", ItemType::Point, {"APNT0"}},
    {kSlider, "agp_holder.asm", ItemType::Quilt, {"CUT_QUILT"}},
    {kSlider, "guiderail_r.asm", ItemType::Quilt, {"CUT_QUILT"}},
    {kSlider, "guiderail_l.asm", ItemType::Quilt, {"CUT_QUILT"}},
    {kSlider, "lockblock.asm", ItemType::Quilt, {"CUT_QUILT"}},
};

// The standard part templates: the axis and plane the build aligns with the component
// assembly's.
struct StandardPart {
  const char* model;
  const char* axis;
  const char* plane;
};
const StandardPart kStandardParts[] = {
    {"guide_bush01", "A_2", "TOP"},     {"guide_bush02", "A_2", "TOP"},       {"screw_cv", "A_1", "DTM1"},
    {"support_pin", "A_2", "TOP"},      {"sp_collar", "A_2", "TOP"},          {"sp_bushing", "A_2", "TOP"},
    {"sp_str_bushing", "A_2", "TOP"},   {"pullerbolt_a", "A_2", "END_SURFACE"}, {"pullerbolt_b", "A_2", "END_SURFACE"},
    {"center_sleeve2", "A_2", "TOP"},   {"guide_pin_hr", "A_2", "TOP"},       {"guide_bush_hr", "A_2", "TOP"},
    {"guide_pin01", "A_2", "TOP"},      {"guide_pin02", "A_2", "TOP"},        {"return_pin1", "A_2", "TOP"},
    {"return_pin2", "A_2", "TOP"},      {"egp", "A_2", "TOP"},                {"egp_bush", "A_2", "DTM1"},
    {"screw_sb", "A_1", "DTM1"},        {"screw_ep", "A_1", "DTM1"},          {"screw_rp", "A_1", "DTM1"},
    {"screw_rp1", "A_1", "DTM1"},       {"sp_bushing1", "A_2", "TOP"},        {"gp_str_bushing", "A_2", "TOP"},
    {"gp_str_bushing02", "A_2", "TOP"}, {"center_sleeve1", "A_2", "TOP"},    {"sp_bushing1_02", "A_2", "TOP"},
};

// The accessory values the slider build writes on the slider assembly's feature 3.
std::vector<std::string> SliderAccessoryParamNames() {
  std::vector<std::string> names;
  for (const SliderParamRow& row : SliderAccessoryParamRows()) names.push_back(row.parameter);
  return names;
}
const std::vector<std::string> kSliderAccessoryParams = SliderAccessoryParamNames();

// Parameters: on the model itself (feature 0) or on a feature; a value of nullptr is not
// checked.
struct ParamRow {
  const char* where;
  const char* file;
  int feature;
  std::vector<std::string> names;
  ParamType type;
  const char* value;
};
const std::vector<std::string> kPlateParams = {"MOLD_NO",  "MODELED_BY",    "PLATE_NO",  "MOLD_NO_SIGN", "PLATE_NO_SIGN",
                                               "DATUM_SIGN", "PRY_SLOT", "PLATE_CHAMFER", "MATERIAL"};
const std::vector<std::string> kCavityComp =
    Join({Numbered("GBUSH", 4, "_ID"), Numbered("SCREW", 20, "_ID"), {"SCREW_COUNT"}, Numbered("SPIN", 4, "_ID"),
          Numbered("SPBUSH", 4, "_ID"), Numbered("SP_STRBUSH", 4, "_ID"), Numbered("SPCOLLAR", 4, "_ID"),
          Numbered("PULLERA", 4, "_ID"), Numbered("PULLERB", 4, "_ID"), Numbered("CENTER_SL", 4, "_ID"),
          Numbered("HRGPIN", 4, "_ID"), Numbered("HRGBUSH", 4, "_ID")});
const std::vector<std::string> kCoreComp =
    Join({Numbered("GPIN", 4, "_ID"), Numbered("RPIN", 6, "_ID"), Numbered("EGPIN", 6, "_ID"), {"EGP_COUNT"},
          Numbered("EGBUSH", 6, "_ID"), Numbered("CRSCREWR", 10, "_ID"), {"CRSCREWR_COUNT"},
          Numbered("CRSCREWL", 10, "_ID"), {"CRSCREWL_COUNT"}, Numbered("SCREWEP", 20, "_ID"), {"SCREWEP_COUNT"},
          Numbered("SCREWSB", 4, "_ID"), Numbered("CENTER_SL", 4, "_ID"), Numbered("SPBUSH", 4, "_ID"),
          Numbered("GPSTRBUSH", 4, "_ID"), Numbered("RPSCREW", 6, "_ID")});
const std::vector<std::string> kSpringParams = {"SUPPLIER", "LOADSERIES", "DIAMETER", "LENGTH",   "PITCH",
                                                "LIFETIME", "FORCE",      "COMRATIO", "MAXRATIO", "ORD_NUMBER"};
const std::vector<std::string> kEjectorParams = {"SUPPLIER", "SUPPLIER_STD", "SPECIFICATION", "ORD_NUMBER",
                                                 "CLEARANCE_EP"};
const ParamRow kParams[] = {
    {kEachCustomer, "cavity.asm", 0, {"INSULATED_PLT"}, ParamType::String, nullptr},
    {kEachCustomer, "core.asm", 0, {"SUPPLIER_EJP", "TYPE_EJP"}, ParamType::String, nullptr},
    {kEachCustomer, "moldbase.asm", 7, {"PROJECT", "PARTPREFIX", "DESIGNER", "CUSTOMER"}, ParamType::String, nullptr},
    {kEachCustomer, "cavity_plate.asm", 7, {"RSP_ID", "CAV_ADDPLT1_ID", "CAV_ADDPLT2_ID"}, ParamType::String, "0"},
    {kEachCustomer, "cavity_plate.asm", 7, {"TOP_PLT_ID"}, ParamType::String, nullptr},
    {kEachCustomer, "core_plate.asm", 7, {"ERP_ID"}, ParamType::String, "65"},
    {kEachCustomer, "core_plate.asm", 7, {"EP_ID"}, ParamType::String, "66"},
    {kEachCustomer, "core_plate.asm", 7, {"SUPPORT_PLT_ID", "SBR_ID", "SBL_ID"}, ParamType::String, nullptr},
    {kEachCustomer, "core_plate.asm", 7, {"STRIPPER_PLT_ID", "CORE_ADDPLT1_ID"}, ParamType::String, "0"},
    {kEachCustomer, "cavity_comp.asm", 7, kCavityComp, ParamType::String, "0"},
    {kEachCustomer, "core_comp.asm", 7, kCoreComp, ParamType::String, "0"},
    {kEachCustomer, "core_else.asm", 0, {"STOP_PIN", "SPACE_BLOCK", "EJPLT", "T_StopPin"}, ParamType::String, nullptr},
    {kEachCustomer, "core_else.asm", 0, {"EJ_STROKE"}, ParamType::Real, nullptr},
    {kEachCustomer, "core_else.asm", 0, {"RP_SPRING"}, ParamType::String, "YES"},
    {kSpare, "core_else.asm", 0, {"STOP_PIN", "SPACE_BLOCK", "EJPLT", "T_StopPin"}, ParamType::String, nullptr},
    {kSpare, "core_else.asm", 0, {"EJ_STROKE"}, ParamType::Real, nullptr},
    {kEachCustomer, "a_plate.prt", 0, Join({kPlateParams, {"EYEBOLT_DIA"}}), ParamType::String, nullptr},
    {kEachCustomer, "a_plate.prt", 0, {"POCKET_R", "POCKET_LUG"}, ParamType::String, "NO"},
    {kEachCustomer, "b_plate.prt", 0, Join({kPlateParams, {"EYEBOLT_DIA"}}), ParamType::String, nullptr},
    {kEachCustomer, "b_plate.prt", 0, {"POCKET_R", "POCKET_LUG"}, ParamType::String, "NO"},
    {kEachCustomer, "spring_rt1.prt", 0, kSpringParams, ParamType::String, nullptr},
    {kEachCustomer, "spring_rt2.prt", 0, kSpringParams, ParamType::String, nullptr},
    {kDieSpring, "spring.prt", 0, kSpringParams, ParamType::String, nullptr},
    {kEachCustomer, "locating_ring.prt", 0, {"TYPE", "STANDARD"}, ParamType::String, nullptr},
    {kEachCustomer, "sprue_bush.prt", 0, {"TYPE", "STANDARD"}, ParamType::String, nullptr},
    {kEachCustomer, "screw_sprue.prt", 0, {"LL"}, ParamType::String, nullptr},
    {kEachCustomer, "safety_strap.asm", 0, {"TYPE", "H_TP"}, ParamType::String, nullptr},
    {kEjectors, "ejpin.prt", 0, kEjectorParams, ParamType::String, ""},
    {kEjectors, "ejpshd.prt", 0, kEjectorParams, ParamType::String, ""},
    {kEjectors, "flat_ejp.prt", 0, kEjectorParams, ParamType::String, ""},
    {kEjectors, "ejsl.prt", 0, Join({kEjectorParams, {"SLPIN_NAME"}}), ParamType::String, ""},
    {kEjectors, "pinsl.prt", 0, {"SUPPLIER", "SUPPLIER_STD", "SPECIFICATION", "ORD_NUMBER", "EX_LENGTH"},
     ParamType::String, ""},
    {kSlider, "slider_typ_a.asm", 0, {"SL_INDEX"}, ParamType::String, "0"},
    {kSlider, "slider_typ_a.asm", 0, {"QTY_AGP", "DIA_AGP", "LOCKING_BLOCK", "AGP_HOLDER", "GUIDERAIL_R", "GUIDERAIL_L"},
     ParamType::String, nullptr},
    {kSlider, "slider_typ_a.asm", 0, {"GR_H"}, ParamType::Real, nullptr},
    {kSlider, "slider_typ_a.asm", 1, {"SCREWL_GRR", "DOWELPINL_GRR", "SCREWL_GRL", "DOWELPINL_GRL"}, ParamType::Real,
     nullptr},
    {kSlider, "slider_typ_a.asm", 3, kSliderAccessoryParams, ParamType::String, nullptr},
    {kSlider, "slider_typ_a.asm", 7, {"PARTPREFIX"}, ParamType::String, ""},
    {kSlider, "slider_typ_a.asm", 7, {"AGPIN1_ID", "AGPIN2_ID", "GRR_ID", "GRL_ID"}, ParamType::Integer, nullptr},
    {kSlider, "slider_typ_a.asm", 7,
     {"AGPHOLDER1_ID", "AGPHOLDER2_ID", "LOCKBLOCK_ID", "AGPQUILTA1_ID", "AGPQUILTA2_ID", "AGPQUILTB1_ID",
      "AGPQUILTB2_ID"},
     ParamType::Integer, nullptr},
    {kSlider, "lockblock.asm", 0, {"TYP"}, ParamType::String, nullptr},
    {kSlider, "agp_pin.prt", 0, {"SHOULDER", "SCREW_HOLE"}, ParamType::Boolean, nullptr},
    {kSlider, "agp_holder.prt", 0, {"AGP_TYPE", "LOCK", "TYPE"}, ParamType::String, nullptr},
    {kSlider, "guiderail_r.prt", 0, {"DIA_SCREW", "DRW", "TYPE", "H1", "K"}, ParamType::String, nullptr},
    {kSlider, "guiderail_l.prt", 0, {"DIA_SCREW", "DRW", "TYPE", "H1", "K"}, ParamType::String, nullptr},
    {kSlider, "screw_grr.prt", 0, {"ORD_NUMBER"}, ParamType::String, nullptr},
    {kSlider, "screw_grl.prt", 0, {"ORD_NUMBER"}, ParamType::String, nullptr},
    {kSlider, "screw_agph.prt", 0, {"ORD_NUMBER"}, ParamType::String, nullptr},
    {kSlider, "screw_agph1.prt", 0, {"ORD_NUMBER"}, ParamType::String, nullptr},
    {kLatch, "z171.asm", 0, {"LATCH_L1", "LATCH_L2", "STROKE"}, ParamType::String, nullptr},
    {kLatch, "z171.asm", 0, {"TYPE"}, ParamType::String, "Z171_2"},
    {kLatch, "z171.asm", 7, {"PARTPREFIX"}, ParamType::String, ""},
    {kLatch, "latch_housing.prt", 0, {"ORD_NUMBER"}, ParamType::String, "Z171/2"},
    {kCylinder, "cylinder.prt", 0, {"SUPPLIER", "DIAMETER", "DIAMETER_ROD", "STROKE", "CONNECTION_TYPE", "EXTENDLENGTH"},
     ParamType::String, nullptr},
    {kCylinder, "cylinder.prt", 0, {"TYPE"}, ParamType::String, "HOB-FA"},
    {kGear, "cylinder_gear.prt", 0, {"M", "ALPHA", "B", "HAX", "CX", "X", "DIA"}, ParamType::Real, nullptr},
    {kGear, "cylinder_gear.prt", 0, {"Z"}, ParamType::Integer, nullptr},
    {kGear, "conic_gear.prt", 0, {"M", "ALPHA", "B", "HAX", "CX", "X", "DIA"}, ParamType::Real, nullptr},
    {kGear, "conic_gear.prt", 0, {"Z", "Z_ASM"}, ParamType::Integer, nullptr},
    {kCenterRail, "center_rail.prt", 0, {"STORE", "DRW"}, ParamType::String, nullptr},
    {kBalance, "screw_balance.prt", 0, {"ORD_NUMBER"}, ParamType::String, nullptr},
};

// The plates and the entry of "text\model_name_config.txt" that names each.
const char* const kPlateFiles[] = {"a_plate.prt", "top_plate.prt", "runner_str_plate.prt", "b_plate.prt",
                                   "erp.prt", "ep.prt", "bottom_plate.prt", "support_plate.prt",
                                   "stripper_plate.prt", "space_block_r.prt", "space_block_l.prt"};
const char* const kSparePlateFiles[] = {"cushion_plate.prt", "hot_runner_plt1.prt", "pallet_plate.prt"};

// Dimension symbols set by symbol. The screws share one scheme, the guide pins and bushes
// another.
const std::vector<std::string> kScrewSymbols = {"d0", "d2", "d3", "d4", "d5", "d6", "d17"};
const std::vector<std::string> kAccessoryPlateSymbols =
    Join({Symbols(0, 12), {"d14", "d15", "d16", "d17", "d19", "d20", "d22", "d23", "d25", "d27", "d28", "d30", "d32",
                           "d33", "d35", "d37", "d42"}});
const std::vector<std::string> kGuideSymbols = {"d0", "d1", "d2", "d6", "d7", "d8", "d10", "d11", "d13",
                                                "d14", "d15", "d16", "d19", "d20", "d28"};
struct SymbolRow {
  const char* where;
  const char* file;
  std::vector<std::string> symbols;
};
const SymbolRow kSymbols[] = {
    {kEachCustomer, "moldbase.asm", {"d0", "d1"}},
    {kEachCustomer, "mold_comp.asm", {"d0", "d1", "d2", "d3"}},
    {kEachCustomer, "cavity_plate.asm", {"d3", "d5", "d6"}},
    {kEachCustomer, "core_plate.asm", {"d7"}},
    {kEachCustomer, "workpiece.prt", Symbols(0, 5)},
    {kEachCustomer, "a_plate.prt", {"d0", "d5"}},
    {kEachCustomer, "b_plate.prt", {"d0", "d11"}},
    {kEachCustomer, "injector_machine.prt",
     Join({Symbols(0, 5), {"d10", "d11", "d12", "d13", "d16", "d18"}, Symbols(20, 22), Symbols(24, 26),
           Symbols(28, 30), Symbols(32, 34), Symbols(36, 38), Symbols(40, 42), Symbols(44, 46), Symbols(48, 50),
           Symbols(52, 54)})},
    {kEachCustomer, "cavity_comp.asm", Symbols(0, 87, {7})},
    {kEachCustomer, "core_comp.asm", Symbols(0, 140, {11})},
    {kEachCustomer, "locating_ring.prt",
     {"d0", "d1", "d2", "d5", "d6", "d7", "d8", "d10", "d12", "d16", "d20", "d26", "d28", "p37"}},
    {kEachCustomer, "screw_loc.prt", {"d1", "d3"}},
    {kEachCustomer, "sprue_bush.prt",
     Join({{"d0", "d1"}, Symbols(3, 10), {"d12", "d13", "d16", "d17", "d23", "d25", "d47", "d53", "p34"}})},
    {kEachCustomer, "screw_cr.prt", kScrewSymbols},
    {kSpare, "screw_cv.prt", kScrewSymbols},
    {kSpare, "screw_sb.prt", kScrewSymbols},
    {kSpare, "screw_ep.prt", kScrewSymbols},
    {kSpare, "screw_rp.prt", kScrewSymbols},
    {kSpare, "screw_rp1.prt", kScrewSymbols},
    {kSpare, "guide_bush01.prt", kGuideSymbols},
    {kSpare, "guide_bush02.prt", kGuideSymbols},
    {kSpare, "guide_pin01.prt", kGuideSymbols},
    {kSpare, "guide_pin02.prt", kGuideSymbols},
    {kSpare, "support_pin.prt", {"d0", "d1", "d3", "d4", "d5", "d6", "d7", "d9", "d10", "d12", "d13"}},
    {kSpare, "sp_collar.prt", Symbols(1, 5)},
    {kSpare, "sp_bushing.prt", Symbols(1, 6)},
    {kSpare, "sp_str_bushing.prt", Symbols(1, 4)},
    {kSpare, "pullerbolt_a.prt",
     {"d0", "d2", "d3", "d4", "d5", "d7", "d8", "d11", "d13", "d14", "d16", "d17", "d26"}},
    {kSpare, "pullerbolt_b.prt", {"d1", "d2", "d3", "d4", "d7", "d8", "d9", "d10", "d17"}},
    {kSpare, "center_sleeve1.prt", {"d1", "d2", "d3", "d4", "d7"}},
    {kSpare, "center_sleeve2.prt", {"d1", "d2", "d3", "d4", "d7"}},
    {kSpare, "guide_pin_hr.prt", {"d0", "d2", "d3", "d4", "d5", "d7", "d8", "d9", "d11"}},
    {kSpare, "guide_bush_hr.prt", {"d0", "d2", "d3", "d4", "d6", "d7", "d8"}},
    {kSpare, "return_pin1.prt", {"d3", "d4", "d5", "d6", "d8", "d9", "d11", "d12"}},
    {kSpare, "return_pin2.prt", {"d3", "d4", "d5", "d6", "d8", "d9", "d11", "d12"}},
    {kSpare, "egp.prt", {"d0", "d6", "d7", "d9", "d10", "d11", "d13", "d14", "d16", "d17", "d19", "d20"}},
    {kSpare, "egp_bush.prt", Symbols(1, 8)},
    {kSpare, "sp_bushing1.prt", Symbols(2, 7)},
    {kSpare, "sp_bushing1_02.prt", Symbols(2, 7)},
    {kSpare, "gp_str_bushing.prt", Symbols(1, 4)},
    {kSpare, "gp_str_bushing02.prt", Symbols(1, 4)},
    {kEjectors, "ejpin.prt", {"d0", "d1", "d3", "d4", "d5", "d6", "d8", "d9", "d10", "d12", "d15", "d16", "d17", "d19", "d20"}},
    {kEjectors, "ejpshd.prt",
     {"d0", "d1", "d3", "d4", "d5", "d6", "d7", "d8", "d12", "d14", "d15", "d19", "d20", "d21", "d22", "d24", "d25"}},
    {kEjectors, "flat_ejp.prt",
     {"d1", "d2", "d3", "d4", "d5", "d6", "d9", "d10", "d13", "d18", "d19", "d20", "d21", "d22", "d24", "d25"}},
    {kEjectors, "ejsl.prt",
     {"d1", "d3", "d4", "d5", "d6", "d7", "d10", "d12", "d13", "d17", "d18", "d19", "d20", "d22", "d23", "d24"}},
    {kEjectors, "pinsl.prt", {"d0", "d3", "d4", "d5", "d6", "d8", "d9", "d10", "d12", "d15", "d16"}},
    {kSlider, "slider_typ_a.asm", {"STROKE", "d11", "d13", "d32"}},
    {kSlider, "slider_typ_a.prt",
     Join({Symbols(0, 12), {"d14", "d15", "d18", "d20", "d21", "d22", "p23", "d26", "d28", "d42", "d45", "d46", "d47"}})},
    // The plates of the accessory placers and of the wear plate redefinition.
    {kSlider, "wear_plate.prt", kAccessoryPlateSymbols},
    {kSlider, "sap.prt", kAccessoryPlateSymbols},
    {kSap, "wear_plate.prt", kAccessoryPlateSymbols},
    {kSap, "sap.prt", kAccessoryPlateSymbols},
    {kBalance, "screw_balance.prt", kScrewSymbols},
    {kSlider, "lockblock.prt",
     Join({{"d0"}, Symbols(3, 8), {"d11", "d12", "d14", "d15", "p18", "d16", "d17", "d26", "d27", "d29", "d32", "d33",
                                   "d34", "d39", "d42", "d47"},
           Symbols(57, 64), {"d68", "d69", "d71", "d72"}, Symbols(74, 77)})},
    {kSlider, "guiderail_r.prt",
     Join({Symbols(0, 9), {"d13", "d14", "d15", "d16", "d21", "d22", "d26", "d27", "d28", "d31", "d32", "d36", "d37",
                           "d39", "d42"}})},
    {kSlider, "guiderail_l.prt",
     Join({Symbols(0, 9), {"d13", "d14", "d15", "d16", "d21", "d22", "d26", "d27", "d28", "d31", "d32", "d36", "d37",
                           "d39", "d42"}})},
    {kSlider, "agp_pin.prt", {"d0", "d2", "d4", "d7", "Dia"}},
    {kSlider, "agp_holder.prt",
     Join({Symbols(1, 7), {"d9", "d10", "d12"}, Symbols(15, 24), {"d28"}, Symbols(30, 33), Symbols(41, 44),
           Symbols(50, 53)})},
    {kLatch, "z171.asm", {"d0"}},
    {kLatch, "latch_housing.prt", Join({{"d0", "d1", "d2"}, Symbols(4, 6), Symbols(10, 25)})},
    {kLatch, "latch01.prt", Join({Symbols(0, 3), {"d5", "d6"}, Symbols(11, 17)})},
    {kLatch, "latch02.prt",
     Join({{"Stroke", "CHAMFER", "DIA_SCREW", "DIKONG", "DP_HOLE", "DP_SCREW"}, Symbols(1, 4), Symbols(7, 11),
           {"d14", "d16"}, Symbols(25, 31)})},
    {kLatch, "housing_cover.prt", Symbols(0, 9)},
    {kLatch, "slide_latch.prt", Symbols(0, 8, {6})},
    {kLatch, "latch_block01.prt", Symbols(0, 7, {3})},
    {kLatch, "latch_block02.prt", Symbols(0, 7, {3})},
};

// Dimensions set by their position: the template holds at least this many.
struct PositionRow {
  const char* where;
  const char* file;
  size_t count;
};
const PositionRow kPositions[] = {
    {kEachCustomer, "spring_rt1.prt", 6}, {kEachCustomer, "spring_rt2.prt", 6}, {kEachCustomer, "limited_pin.prt", 10},
    {kEachCustomer, "spring_gp.prt", 1},  {kEachCustomer, "screw_sprue.prt", 2},
    // The accessory placers read the slider assembly's position 8 and the body's 11 and 13.
    {kSlider, "slider_typ_a.asm", 9},     {kSlider, "slider_typ_a.prt", 14},   {kSlider, "screw_lb.prt", 20},
    {kSlider, "screw_grr.prt", 12},       {kSlider, "screw_grl.prt", 12},      {kSlider, "screw_agph.prt", 12},
    {kSlider, "screw_agph1.prt", 12},     {kSlider, "dowelpin_grr.prt", 2},    {kSlider, "dowelpin_grl.prt", 2},
    {kLatch, "dowelpin_d1.prt", 8},       {kLatch, "dowelpin_d2.prt", 8},        {kLatch, "screw_latch1.prt", 16},
    {kLatch, "screw_latch2.prt", 16},     {kCylinder, "cylinder.prt", 41},       {kPillar, "sp_pillar.prt", 9},
    {kPartingLock, "parting_lock.prt", 22}, {kDieSpring, "spring.prt", 6},
    // The center rail sets positions 0 to 21, the balance plate 0 to 10 and its screw 0 to 11.
    {kCenterRail, "center_rail.prt", 22}, {kBalance, "balance_plate.prt", 11}, {kBalance, "screw_balance.prt", 12},
};

// The names the build renames by bare name once the top assembly is in session: its
// prefix lists, and the models it names itself.
const std::vector<std::string> kRenamedAssemblies =
    Join({{std::begin(moldbase_names::kPrefixedAssemblies), std::end(moldbase_names::kPrefixedAssemblies)},
          {moldbase_names::kReferencePartAssembly, "safety_strap", "cavity", "core", "core_else", "cavity_plate"}});
const std::vector<std::string> kRenamedParts(std::begin(moldbase_names::kPrefixedParts),
                                             std::end(moldbase_names::kPrefixedParts));
const char* const kPartingAssemblies[] = {moldbase_names::kPartingAssembly, moldbase_names::kReferencePartAssembly};
const auto& kPartingParts = moldbase_names::kPartingParts;

// The drawings the build retrieves, and the model each shows (saved with it); the formats
// it backs up.
struct DrawingRow {
  const char* drawing;
  const char* shows;
};
const DrawingRow kDrawings[] = {
    {"aaa.drw", "aaa_drw.asm"},       {"bom1.drw", "aaa.asm"},          {"bom2.drw", "aaa.asm"},
    {"moldbase.drw", "moldbase.asm"}, {"a_plate.drw", "a_plate.prt"},   {"top_plate.drw", "top_plate.prt"},
    {"b_plate.drw", "b_plate.prt"},   {"erp.drw", "erp.prt"},           {"ep.drw", "ep.prt"},
    {"bottom_plate.drw", "bottom_plate.prt"}, {"support_plate.drw", "support_plate.prt"},
    {"stripper_plate.drw", "stripper_plate.prt"}, {"space_block_r.drw", "space_block_r.prt"},
    {"space_block_l.drw", "space_block_l.prt"}, {"runner_str_plate.drw", "runner_str_plate.prt"},
};
const char* const kFormats[] = {"bom.frm", "moldbase.frm"};

// ---------------------------------------------------------------------------------------

class MoldTemplates : public testing_support::SessionTest {
 protected:
  std::string Path(const std::string& folder, const std::string& file) {
    return testing_support::InstallDir() + "/" + folder + "/" + file;
  }
  const host::Model* Load(const std::string& folder, const std::string& file) {
    std::string key = folder + "/" + file;
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second.get();
    std::unique_ptr<host::Model> model;
    std::string error;
    EXPECT_TRUE(host::LoadModelFile(Path(folder, file), &model, &error)) << key << ": " << error;
    return (cache_[key] = std::move(model)).get();
  }
  const host::Parameter* Param(const host::Model* m, int feature, const std::string& name) {
    if (feature == 0) return m->FindParameter(name);
    const host::Feature* f = m->FindFeature(feature);
    return f ? f->FindParameter(name) : nullptr;
  }
  host::Model* Retrieve(const std::string& folder, const std::string& file, host::ModelType type) {
    host::Model* m = nullptr;
    EXPECT_EQ(session().RetrieveModel(Path(folder, file), type, &m), host::kOk) << folder << "/" << file;
    return m;
  }
  // The model at a component path below an assembly.
  static const host::Model* At(const host::Model* top, std::vector<int> ids) {
    const host::Model* m = top;
    for (int id : ids) {
      const host::Feature* f = m ? m->FindFeature(id) : nullptr;
      m = f && f->component ? f->component->model : nullptr;
    }
    return m;
  }
  std::map<std::string, std::unique_ptr<host::Model>> cache_;
};

// Every file of the template folders is a model the host reads, named as its file, with its
// role, and no two datums of one model have names that differ in letter case only (the host compares
// datum names without case, so the second would never be found).
TEST_F(MoldTemplates, EveryTemplateLoadsAndItsDatumNamesAreDistinct) {
  std::vector<std::string> folders = {kSpare,    "mold_1", "mold_2",  kSlider,      kEjectors, kLatch,     kCylinder,
                                      kGear,     kPillar,  kPartingLock, kSap,      kCenterRail, kBalance, kDieSpring};
  for (const char* c : kCustomers) folders.push_back(Folder(kEachCustomer, c));
  for (const auto& folder : folders) {
    auto entries = win32::ListFolder(testing_support::InstallDir() + "/" + folder, "*");
    EXPECT_FALSE(entries.empty()) << folder;
    for (const auto& e : entries) {
      if (e.is_directory) continue;
      const host::Model* m = Load(folder, e.name);
      if (!m) continue;
      EXPECT_EQ(m->FileName(), Lower(e.name)) << folder;
      if (m->type() == host::ModelType::Part || m->type() == host::ModelType::Assembly) {  // each names its role
        const host::Parameter* role = m->FindParameter("DESCRIPTION");
        EXPECT_TRUE(role && role->value.type == ParamType::String && !role->value.text.empty())
            << folder << "/" << e.name;
      }
      std::map<std::string, std::string> names;
      for (const auto& f : m->features())
        for (const auto& item : f->items) {
          if (item.name.empty()) continue;
          auto [it, fresh] = names.emplace(Lower(item.name) + "/" + std::to_string(static_cast<int>(item.type)), item.name);
          EXPECT_TRUE(fresh || it->second == item.name) << folder << "/" << e.name << ": " << item.name;
        }
    }
  }
}

// A part's outline is the box of its solid: a pick, a picture's frame and the mold check read
// the outline, so an outline wider or narrower than the steel misleads each of them. Datums
// and quilts stand apart; the solid is every template's as it is shipped.
TEST_F(MoldTemplates, EveryPartsOutlineIsItsSolidsBox) {
  std::vector<std::string> folders = {kSpare,    "mold_1", "mold_2",  kSlider,      kEjectors, kLatch,     kCylinder,
                                      kGear,     kPillar,  kPartingLock, kSap,      kCenterRail, kBalance, kDieSpring};
  for (const char* c : kCustomers) folders.push_back(Folder(kEachCustomer, c));
  for (const auto& folder : folders)
    for (const auto& e : win32::ListFolder(testing_support::InstallDir() + "/" + folder, "*.prt")) {
      host::Model* part = Retrieve(folder, e.name, host::ModelType::Part);
      if (!part) continue;
      host::RegenerateSolid(part);
      const host::PartSolid& built = host::SolidOfPart(part);
      if (built.shape.IsNull()) continue;
      const solid::Box box = solid::BoundingBox(built.shape);
      const host::Box outline = host::SolidBox(*part);
      ASSERT_TRUE(outline.valid) << folder << "/" << e.name;
      for (size_t j = 0; j < 3; ++j) {
        EXPECT_NEAR(outline.min[j], box.min[j], 0.05) << folder << "/" << e.name << " axis " << j;
        EXPECT_NEAR(outline.max[j], box.max[j], 0.05) << folder << "/" << e.name << " axis " << j;
      }
      session().EraseModel(part);
    }
}

// The outline follows the solid at the sizes the commands write, not only as shipped: round
// parts given another row's head, shank and length (a head wider than the outline the
// template's dimensions drive, a bushing's body), their outline the box of their new solid.
TEST_F(MoldTemplates, ARoundPartsOutlineFollowsTheSizesWrittenIntoIt) {
  struct Case {
    const char* folder;
    const char* file;
    std::vector<std::pair<const char*, double>> written;
    host::Vec3 min, max;
  };
  const Case cases[] = {
      // Head 40 x 8, body 25 reaching 60 below the parting face, shank 25 x 80 above it.
      {kSpare, "guide_pin01.prt", {{"d11", 40}, {"d10", 8}, {"d6", 25}, {"d8", 60}, {"d13", 25}, {"d14", 80}},
       {-20, -20, -60}, {20, 20, 80}},
      // Head 30 x 8, collar 25 to 30, pin 25 x 150.
      {kSpare, "egp.prt", {{"d14", 30}, {"d13", 8}, {"d6", 25}, {"d7", 30}, {"d9", 25}, {"d10", 150}},
       {-15, -15, 0}, {15, 15, 180}},
      // Head 22 x 10 under a shoulder 16 x 120, an M12 thread 20 long up from the shoulder's end.
      {kSpare, "pullerbolt_a.prt", {{"d4", 22}, {"d5", 10}, {"d2", 16}, {"d3", 120}, {"d17", 12}, {"d26", 20}},
       {-11, -11, -130}, {11, 11, 20}},
      // An M8 screw: head 13 x 8, thread 50.
      {kSpare, "screw_cv.prt", {{"d4", 13}, {"d0", 8}, {"d2", 8}, {"d3", 50}}, {-6.5, -6.5, 0}, {6.5, 6.5, 58}},
      // Head 40 x 12 over a body 20, 80 long, below the mold's top; no flange, no screws.
      {"mold_model/common", "sprue_bush.prt",
       {{"d5", 40}, {"d7", 12}, {"d4", 20}, {"d6", 80}, {"d16", 35}, {"p34", 0}},
       {-20, -20, -80}, {20, 20, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + "/" + c.file);
    host::Model* part = Retrieve(c.folder, c.file, host::ModelType::Part);
    ASSERT_NE(part, nullptr);
    for (const auto& [symbol, value] : c.written) {
      testing_support::SetDimensionValue(part, symbol, value);
    }
    ASSERT_EQ(host::RegenerateSolid(part), host::kOk);
    const host::PartSolid& built = host::SolidOfPart(part);
    ASSERT_FALSE(built.shape.IsNull());
    EXPECT_TRUE(built.failures.empty()) << built.failures.front();
    const solid::Box box = solid::BoundingBox(built.shape);
    const host::Box outline = host::SolidBox(*part);
    ASSERT_TRUE(outline.valid);
    for (size_t j = 0; j < 3; ++j) {
      EXPECT_NEAR(outline.min[j], c.min[j], 1e-6) << "axis " << j;
      EXPECT_NEAR(outline.max[j], c.max[j], 1e-6) << "axis " << j;
      EXPECT_NEAR(box.min[j], c.min[j], 0.05) << "axis " << j;
      EXPECT_NEAR(box.max[j], c.max[j], 0.05) << "axis " << j;
    }
    // A tool measuring the part in its own frame reads the same box.
    ProPoint3d measured[2];
    ProMatrix identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(ProSolidOutlineCompute(static_cast<ProSolid>(toolkit::HandleOf(part)), identity, nullptr, 0, measured),
              PRO_TK_NO_ERROR);
    for (size_t j = 0; j < 3; ++j) {
      EXPECT_NEAR(measured[0][j], c.min[j], 1e-6) << "axis " << j;
      EXPECT_NEAR(measured[1][j], c.max[j], 1e-6) << "axis " << j;
    }
    session().EraseModel(part);
  }
}

TEST_F(MoldTemplates, RolesComponentsDatumsParametersAndSymbols) {
  for (const char* customer : kCustomers) {
    SCOPED_TRACE(customer);
    for (const auto& r : kRoles) {
      const host::Model* m = Load(Folder(r.where, customer), r.file);
      if (!m) continue;
      const host::Parameter* p = m->FindParameter("DESCRIPTION");
      ASSERT_NE(p, nullptr) << r.file;
      EXPECT_EQ(p->value.type, ParamType::String) << r.file;
      EXPECT_EQ(p->value.text, r.description) << r.file;
    }
    for (const char* part : kLatchParts) {
      const host::Model* latch = Load(kLatch, "z171.asm");
      EXPECT_TRUE(latch && std::any_of(latch->features().begin(), latch->features().end(), [&](const auto& f) {
                    return f->component && f->component->model_name == part;
                  }))
          << part;
    }
    for (const auto& r : kComponents) {
      const host::Model* m = Load(Folder(r.where, customer), r.assembly);
      const host::Feature* f = m ? m->FindFeature(r.id) : nullptr;
      ASSERT_TRUE(f && f->component) << r.assembly << " " << r.id;
      EXPECT_EQ(f->component->model_name, r.model) << r.assembly << " " << r.id;
    }
    for (const auto& r : kDatums) {
      const host::Model* m = Load(Folder(r.where, customer), r.file);
      for (const auto& name : r.names)
        EXPECT_TRUE(m && m->FindItemByName(name, r.type)) << r.file << ": " << name;
    }
    for (const auto& r : kParams) {
      const host::Model* m = Load(Folder(r.where, customer), r.file);
      for (const auto& name : r.names) {
        const host::Parameter* p = m ? Param(m, r.feature, name) : nullptr;
        ASSERT_NE(p, nullptr) << r.file << " " << r.feature << ": " << name;
        EXPECT_EQ(p->value.type, r.type) << r.file << ": " << name;
        if (r.value) {
          EXPECT_EQ(p->value.text, r.value) << r.file << ": " << name;
        }
      }
    }
    for (const auto& r : kSymbols) {
      const host::Model* m = Load(Folder(r.where, customer), r.file);
      ASSERT_NE(m, nullptr) << r.file;
      for (const auto& symbol : r.symbols)
        EXPECT_TRUE(std::any_of(m->dimensions().begin(), m->dimensions().end(),
                                [&](const host::Dimension& d) { return d.symbol == symbol; }))
            << r.file << ": " << symbol;
    }
    for (const auto& r : kPositions) {
      const host::Model* m = Load(Folder(r.where, customer), r.file);
      EXPECT_TRUE(m && m->dimensions().size() >= r.count) << r.file;
    }
  }
}

// The machine model carries exactly the 39 dimensions the injection machine dialog sets, no
// two of one symbol.
TEST_F(MoldTemplates, TheMachineModelHasTheDimensionsOfTheMachineDialog) {
  InjectionMachineRecordType machine;
  std::set<std::string> wanted;
  for (const auto& [symbol, value] : InjectorMachineDimensions(machine, "Vertical")) wanted.insert(symbol);
  ASSERT_EQ(wanted.size(), 39u);
  for (const char* customer : kCustomers) {
    const host::Model* m = Load(Folder(kEachCustomer, customer), "injector_machine.prt");
    ASSERT_NE(m, nullptr) << customer;
    std::multiset<std::string> symbols;
    for (const host::Dimension& d : m->dimensions()) symbols.insert(d.symbol);
    EXPECT_EQ(std::set<std::string>(symbols.begin(), symbols.end()), wanted) << customer;
    EXPECT_EQ(symbols.size(), wanted.size()) << customer;
  }
}

// Every assembly of the mold keeps the part prefix on its feature 7; every plate carries
// the plate parameters and its MATERIAL; the moldbase assembly names its own customer.
TEST_F(MoldTemplates, PrefixCarriersPlatesAndCustomer) {
  for (const char* customer : kCustomers) {
    SCOPED_TRACE(customer);
    const std::string folder = Folder(kEachCustomer, customer);
    for (const auto& e : win32::ListFolder(testing_support::InstallDir() + "/" + folder, "*.asm")) {
      const host::Model* m = Load(folder, e.name);
      const host::Parameter* p = m ? Param(m, 7, "PARTPREFIX") : nullptr;
      ASSERT_NE(p, nullptr) << e.name;
      EXPECT_EQ(p->value.type, ParamType::String) << e.name;
    }
    for (const char* file : kPlateFiles) {
      const host::Model* m = Load(folder, file);
      for (const auto& name : kPlateParams) {
        const host::Parameter* p = m ? m->FindParameter(name) : nullptr;
        ASSERT_NE(p, nullptr) << file << ": " << name;
        EXPECT_EQ(p->value.type, ParamType::String) << file << ": " << name;
      }
      EXPECT_TRUE(m && m->FindItemByName("BOTTOM", ItemType::Surface)) << file;
    }
    const host::Model* moldbase = Load(folder, "moldbase.asm");
    ASSERT_NE(moldbase, nullptr);
    EXPECT_EQ(Param(moldbase, 7, "CUSTOMER")->value.text, customer);
  }
  for (const char* file : kSparePlateFiles) {
    const host::Model* m = Load(kSpare, file);
    for (const auto& name : kPlateParams) EXPECT_TRUE(m && m->FindParameter(name)) << file << ": " << name;
  }
}

// The mold-base record lives as string parameters on features 1, 3 and 5 of the mold-base
// assembly, the injector model's values on its features 7 (stack) and 1 (layout), each
// under the name the add-in writes.
TEST_F(MoldTemplates, RecordAndInjectorParametersSitWhereTheWritersPutThem) {
  for (const char* customer : kCustomers) {
    SCOPED_TRACE(customer);
    const host::Model* moldbase = Load(Folder(kEachCustomer, customer), "moldbase.asm");
    ASSERT_NE(moldbase, nullptr);
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) {
      const int feature = line <= 114 ? 1 : line <= 236 ? 3 : 5;
      const host::Parameter* p = Param(moldbase, feature, MoldBaseField(line).name);
      ASSERT_NE(p, nullptr) << MoldBaseField(line).name;
      EXPECT_EQ(p->value.type, ParamType::String) << MoldBaseField(line).name;
    }
    const host::Model* injector = Load(Folder(kEachCustomer, customer), "injector_machine.prt");
    ASSERT_NE(injector, nullptr);
    for (int i = 0; i < InjectorStackParamCount(); ++i)
      EXPECT_NE(Param(injector, kInjectorStackFeatureId, InjectorStackParamName(i)), nullptr)
          << InjectorStackParamName(i);
    EXPECT_NE(Param(injector, kInjectorStackFeatureId, "PARTPREFIX"), nullptr);
    for (int i = 0; i < InjectorLayoutParamCount(); ++i)
      EXPECT_NE(Param(injector, kInjectorLayoutFeatureId, InjectorLayoutParamName(i)), nullptr)
          << InjectorLayoutParamName(i);
  }
}

// A stored plate id is "0", or the id of the component that holds that plate.
TEST_F(MoldTemplates, StoredPlateIdsNameTheirPlates) {
  struct Stored {
    const char* assembly;
    const char* param;
    const char* plate;
    const char* where;
  };
  const Stored stored[] = {
      {"cavity_plate.asm", "TOP_PLT_ID", "top_plate.prt", kEachCustomer},
      {"cavity_plate.asm", "RSP_ID", "runner_str_plate.prt", kEachCustomer},
      {"cavity_plate.asm", "CAV_ADDPLT1_ID", "cushion_plate.prt", kSpare},
      {"cavity_plate.asm", "CAV_ADDPLT2_ID", "hot_runner_plt1.prt", kSpare},
      {"core_plate.asm", "ERP_ID", "erp.prt", kEachCustomer},
      {"core_plate.asm", "EP_ID", "ep.prt", kEachCustomer},
      {"core_plate.asm", "SUPPORT_PLT_ID", "support_plate.prt", kEachCustomer},
      {"core_plate.asm", "SBR_ID", "space_block_r.prt", kEachCustomer},
      {"core_plate.asm", "SBL_ID", "space_block_l.prt", kEachCustomer},
      {"core_plate.asm", "STRIPPER_PLT_ID", "stripper_plate.prt", kEachCustomer},
      {"core_plate.asm", "CORE_ADDPLT1_ID", "pallet_plate.prt", kSpare},
  };
  for (const char* customer : kCustomers) {
    const std::string folder = Folder(kEachCustomer, customer);
    std::set<int> recorded;
    for (const auto& s : stored) {
      SCOPED_TRACE(std::string(customer) + " " + s.param);
      const host::Model* m = Load(folder, s.assembly);
      const host::Parameter* p = m ? Param(m, 7, s.param) : nullptr;
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(Load(Folder(s.where, customer), s.plate)) << s.plate;  // the template exists
      if (p->value.text == "0") continue;
      const int id = std::atoi(p->value.text.c_str());
      const host::Feature* f = m->FindFeature(id);
      ASSERT_TRUE(f && f->component) << p->value.text;
      EXPECT_EQ(f->component->model_name, s.plate);
      recorded.insert(id);
    }
    // Every optional plate the templates place is recorded (only A, B and the bottom
    // clamp plate are there for good).
    for (const char* assembly : {"cavity_plate.asm", "core_plate.asm"})
      for (const auto& f : Load(folder, assembly)->features())
        if (f->component && f->id != 50 && f->id != 64 && f->id != 71) {
          EXPECT_TRUE(recorded.count(f->id)) << customer << " " << assembly << " " << f->id;
        }
  }
  // The "QMV" mold always has its support plate; the others start without one.
  EXPECT_EQ(Param(Load("mold_model/QMV", "core_plate.asm"), 7, "SUPPORT_PLT_ID")->value.text, "69");
  EXPECT_EQ(Param(Load("mold_model/common", "core_plate.asm"), 7, "SUPPORT_PLT_ID")->value.text, "0");
}

// The plates' tables against the shipped templates: every symbol a plate's table can set,
// whatever the gate type, the guide pins' side and the hot-runner guide pins, is a dimension
// of the plate's template in each customer's folder (the added plates' in the spare
// folder), so that no row is passed over for a symbol the template lacks; every plate
// carries the plate parameters, and the A and B plates the guards of their pocket corners.
TEST_F(MoldTemplates, EveryPlateTableSymbolIsADimensionOfItsTemplate) {
  const PlateKind kinds[] = {
      PlateKind::APlate,        PlateKind::TopClampPlate,        PlateKind::RunnerStripperPlate,
      PlateKind::HotRunnerStripperPlate, PlateKind::CushionPlate, PlateKind::HotRunnerPlate,
      PlateKind::BPlate,        PlateKind::EjectorRetainerPlate, PlateKind::EjectorPlate,
      PlateKind::BottomClampPlate, PlateKind::SupportPlate,       PlateKind::StripperPlate,
      PlateKind::RightSpaceBlock, PlateKind::LeftSpaceBlock,     PlateKind::PalletPlate};
  static_assert(sizeof kinds / sizeof kinds[0] == kPlateKindCount, "every plate");
  // Records that take each branch of the tables.
  std::vector<MoldBaseRecordType> records(3);
  records[1].MBTYPE = kHotRunnerGate;
  records[1].HRGP = "YES";
  records[1].HRGBUSHTYPE = "Shoulder";
  records[1].GPINLOCATION = "Core_Side";
  records[2].MBTYPE = kPinPointGate;
  records[2].RSP_OPEN = records[2].OPEN_SP = records[2].SUPPORT_PLT = "YES";
  records[2].SBLAYOUT = "纵向";
  const ComponentCatalogueDataType catalogue;
  const StackValues stack;
  for (const char* customer : kCustomers) {
    for (PlateKind kind : kinds) {
      const PlateDescriptor& d = DescribePlate(kind);
      const std::string folder =
          d.folder == TemplateFolderKind::Spare ? std::string(kSpare) : Folder(kEachCustomer, customer);
      const host::Model* m = Load(folder, d.templateModel);
      ASSERT_NE(m, nullptr) << folder << "/" << d.templateModel;
      std::set<std::string> symbols;
      for (const MoldBaseRecordType& r : records) {
        MoldBaseBuildInput input;
        input.Choices.GateType = r.MBTYPE;
        input.State.EyeboltCentredA = input.State.EyeboltCentredB = "YES";
        const PlateInputs in{r, catalogue, stack, input, customer, CoreDepths()};
        for (const DimensionRow& row : PlateTableOf(kind, in).rows) symbols.insert(row.symbol);
      }
      EXPECT_GT(symbols.size(), 10u) << d.templateModel;
      for (const std::string& symbol : symbols)
        EXPECT_TRUE(std::any_of(m->dimensions().begin(), m->dimensions().end(),
                                [&](const host::Dimension& dim) { return dim.symbol == symbol; }))
            << customer << " " << d.templateModel << ": " << symbol;
      for (const std::string& name : kPlateParams) EXPECT_TRUE(m->FindParameter(name)) << d.templateModel << ": " << name;
    }
  }
}

TEST_F(MoldTemplates, StandardPartsCarryTheDatumsTheBuildAlignsWith) {
  for (const auto& s : kStandardParts) {
    const host::Model* m = Load(kSpare, std::string(s.model) + ".prt");
    EXPECT_TRUE(m && m->FindItemByName(s.axis, ItemType::Axis)) << s.model;
    EXPECT_TRUE(m && m->FindItemByName(s.plane, ItemType::Surface)) << s.model;
    EXPECT_TRUE(m && m->FindParameter("DESCRIPTION")) << s.model;
  }
  // The insert classification assembles on feature 7 of an insert assembly and on feature 1
  // of the reference part: both are coordinate systems.
  for (const char* customer : kCustomers)
    for (const char* file : {"cavity_insert.asm", "core_insert.asm", "slider_insert.asm", "lifter_insert.asm"}) {
      const host::Feature* f = Load(Folder(kEachCustomer, customer), file)->FindFeature(7);
      ASSERT_TRUE(f && !f->items.empty()) << file;
      EXPECT_EQ(f->items[0].type, ItemType::Csys) << file;
    }
  for (const char* folder : {kSpare, "mold_model/common", "mold_1"}) {
    const host::Feature* f = Load(folder, "reference_part.asm")->FindFeature(1);
    ASSERT_TRUE(f && !f->items.empty()) << folder;
    EXPECT_EQ(f->items[0].type, ItemType::Csys) << folder;
  }
  // A return spring is not a die spring: the spring redefinition must refuse it.
  EXPECT_NE(Load("mold_model/common", "spring_rt1.prt")->FindParameter("DESCRIPTION")->value.text, "Spring");
  EXPECT_TRUE(Load("mold_model/common", "dowel_pin5x12.prt"));
}

// The component assemblies' datum dimensions each drive their datum's coordinate: the
// planes along Z, each axis by an X and a Y dimension, the screw rows measured from the
// half-length (half-span) plane. The untouched templates' datums stand where their
// dimensions put them.
TEST_F(MoldTemplates, ComponentAssemblyDimensionsDriveTheirDatums) {
  using Drives = std::map<std::string, std::pair<std::string, int>>;  // symbol -> datum, axis
  auto axes = [](Drives* drives, const std::string& prefix, std::vector<int> copies, int first) {
    for (int n : copies) {
      (*drives)["d" + std::to_string(first++)] = {prefix + std::to_string(n), 0};
      (*drives)["d" + std::to_string(first++)] = {prefix + std::to_string(n), 1};
    }
  };
  auto range = [](int count) {
    std::vector<int> copies;
    for (int n = 1; n <= count; ++n) copies.push_back(n);
    return copies;
  };
  // d88, which the cavity's relation sets from the A plate: its lower face, the guide bushes'
  // plane ADTM5 measured from it by d4.
  Drives cavity = {{"d5", {"HALF_LENGTH", 1}}, {"d6", {"ADTM7", 2}}, {"d7", {"ADTM6", 2}}, {"d88", {"A_FACE", 2}}};
  for (int n = 0; n < 5; ++n) cavity["d" + std::to_string(n)] = {"ADTM" + std::to_string(n + 1), 2};
  axes(&cavity, "GP_", range(4), 8);
  axes(&cavity, "SP_", range(4), 16);
  axes(&cavity, "SCREW_", range(20), 24);
  axes(&cavity, "PULLER_A", range(4), 64);
  axes(&cavity, "PULLER_B", range(4), 72);
  axes(&cavity, "HRGP_", range(4), 80);
  // d141, which a relation of the assemblies above sets from the B plate: its upper face, the
  // guides' plane ADTM10 measured from it by d142, which the assembly's relation sets from d9
  // (or, where the support plate opens, to the B plate's lower face).
  Drives core = {{"d12", {"HALF_SPAN", 1}}, {"d141", {"BTOP", 2}}, {"d142", {"ADTM10", 2}}};
  for (int n = 0; n < 9; ++n) core["d" + std::to_string(n)] = {"ADTM" + std::to_string(n + 1), 2};
  axes(&core, "GP_", range(4), 13);
  axes(&core, "SP_", range(4), 21);
  axes(&core, "RP_", range(6), 29);
  axes(&core, "EGP_", range(6), 41);
  axes(&core, "SCREWR_", {1}, 53);
  axes(&core, "SCREWL_", {1, 2}, 55);
  axes(&core, "SCREWR_", {2}, 59);
  for (int k = 3; k <= 10; ++k) {
    axes(&core, "SCREWR_", {k}, 4 * k + 49);
    axes(&core, "SCREWL_", {k}, 4 * k + 51);
  }
  axes(&core, "EPSCREW_", range(20), 93);
  axes(&core, "SBSCREW_", range(4), 133);
  EXPECT_EQ(cavity.size(), 89u);
  EXPECT_EQ(core.size(), 140u);  // d0-d142 but d9 and the layout's d10 and d11

  for (const char* customer : kCustomers)
    for (const auto& [file, drives] : {std::pair<const char*, const Drives*>{"cavity_comp.asm", &cavity},
                                       {"core_comp.asm", &core}}) {
      SCOPED_TRACE(std::string(customer) + " " + file);
      const host::Model* m = Load(Folder(kEachCustomer, customer), file);
      ASSERT_NE(m, nullptr);
      for (const auto& d : m->dimensions()) {
        auto it = drives->find(d.symbol);
        if (it == drives->end()) {
          EXPECT_NE(d.drive.kind, host::DriveKind::Datum) << d.symbol;
          continue;
        }
        EXPECT_EQ(d.drive.datum, it->second.first) << d.symbol;
        EXPECT_EQ(d.drive.axis, it->second.second) << d.symbol;
      }
      auto copy = std::make_unique<host::Model>();
      std::string error;
      ASSERT_TRUE(host::LoadModelFile(Path(Folder(kEachCustomer, customer), file), &copy, &error)) << error;
      host::RegenerateGeometry(copy.get());
      for (const auto& [symbol, datum] : *drives)
        EXPECT_EQ(host::FindDrivenDatum(*copy, datum.first)->origin, host::FindDrivenDatum(*m, datum.first)->origin)
            << datum.first;
    }
}

// The core's TOP is parallel to ADTM1, away from it: an ejector's height is its distance
// to ADTM1 less TOP's.
TEST_F(MoldTemplates, TheCoresTopLiesAboveItsEjectorPlane) {
  for (const char* customer : kCustomers) {
    const host::Model* core = Load(Folder(kEachCustomer, customer), "core.asm");
    const host::GeomItem* top = core->FindItemByName("TOP", ItemType::Surface);
    const host::GeomItem* adtm1 = core->FindItemByName("ADTM1", ItemType::Surface);
    ASSERT_TRUE(top && adtm1);
    EXPECT_EQ(top->direction, adtm1->direction);
    EXPECT_GT(top->origin[2] - adtm1->origin[2], 50.0) << customer;
  }
}

// The core's locating points of ejectors: datum-point features, the first of several
// points, every point in the B plate's insert pocket, above ADTM1 and near TOP.
TEST_F(MoldTemplates, TheCoreHoldsDatumPointFeaturesForEjectors) {
  for (const char* customer : kCustomers) {
    const host::Model* core = Load(Folder(kEachCustomer, customer), "core.asm");
    const host::GeomItem* adtm1 = core->FindItemByName("ADTM1", ItemType::Surface);
    ASSERT_TRUE(adtm1);
    std::vector<size_t> counts;
    for (const char* name : {"EJ_PNT1", "EJ_PNT2", "EJ_PNT3", "EJ_PNT4"}) {
      const host::Feature* f = core->FindFeatureByName(name);
      ASSERT_TRUE(f) << customer << " " << name;
      EXPECT_EQ(f->type, host::feature_type::kDatumPoint) << name;
      counts.push_back(f->items.size());
      for (const auto& point : f->items) {
        EXPECT_EQ(point.type, ItemType::Point) << name;
        EXPECT_LE(std::abs(point.origin[0]), 80.0) << point.name;
        EXPECT_LE(std::abs(point.origin[1]), 100.0) << point.name;
        EXPECT_GT(point.origin[2], adtm1->origin[2] + 50.0) << point.name;
        EXPECT_LE(std::abs(point.origin[2]), 10.0) << point.name;
      }
    }
    EXPECT_EQ(counts, (std::vector<size_t>{4, 2, 2, 2})) << customer;
  }
}

// The ejector parts: the pins carry their cutting quilt; each part's length dimension moves
// the bottom of its outline, since the interference search judges the plates an ejector
// crosses by it; none carries the part prefix (ejector parts are named without it).
TEST_F(MoldTemplates, EjectorPartsCarryTheirQuiltAndTheirLength) {
  const struct {
    const char* file;
    const char* length;
    bool quilt;
  } parts[] = {{"ejpin.prt", "d4", true}, {"ejpshd.prt", "d4", true}, {"flat_ejp.prt", "d2", true},
               {"ejsl.prt", "d5", false}, {"pinsl.prt", "d4", false}};
  for (const auto& p : parts) {
    const host::Model* m = Load(kEjectors, p.file);
    ASSERT_NE(m, nullptr) << p.file;
    const host::Feature* quilt = m->FindFeatureByName("CUT_QUILT");
    EXPECT_EQ(quilt != nullptr, p.quilt) << p.file;
    if (quilt) {
      ASSERT_EQ(quilt->items.size(), 1u);
      EXPECT_EQ(quilt->items[0].type, ItemType::Quilt);
    }
    for (const auto& d : m->dimensions())
      EXPECT_EQ(d.drive.kind == host::DriveKind::Face && d.drive.face_axis == 2 && !d.drive.face_max,
                d.symbol == p.length)
          << p.file << " " << d.symbol;
    EXPECT_EQ(Param(m, 7, "PARTPREFIX"), nullptr) << p.file;
    EXPECT_EQ(m->box().max[2], 0.0) << p.file;  // the pin's top is its origin
  }
}

TEST_F(MoldTemplates, TheConfigurationFilesHoldTheirLines) {
  const std::string names = ReadBytes(testing_support::InstallDir() + "/text/model_name_config.txt");
  const char* const expected[] = {"a_plate",      "top_plate",    "runner_str_plate", "hr_spacer_plate", "b_plate",
                                  "support_plate", "stripper_plate", "erp",            "ep",              "space_block_l",
                                  "space_block_r", "bottom_plate", "cushion_plate",    "hot_runner_plate", "pallet_plate",
                                  "slider",       "lockblock",    "agp_pin",          "agp_holder",      "guiderail",
                                  "center_rail",  "wear_plate",   "sap",              "wedge",           "balance_plate",
                                  "Lifter",       "lifter_gb",    "lifter_tb",        "lifter_slb"};
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = names.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(names.substr(start, end - start));
  ASSERT_EQ(lines.size(), 29u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, lines[i].find("  ")), expected[i]) << i + 1;
    EXPECT_GT(lines[i].size(), std::string(expected[i]).size() + 2) << "line " << i + 1 << " has no description";
  }
  EXPECT_EQ(ReadBytes(testing_support::InstallDir() + "/text/Tarnis_config.txt"),
            "MOLD_NO_SIGN YES\r\nPLATE_NO_SIGN YES\r\nDATUM_SIGN YES\r\nPRY_SLOT YES\r\nPLATE_CHAMFER YES\r\n"
            "PLATE_CONFIG_DIM 20\r\nPULLER_BOLT_A_EXTENDED NO\r\nPULLER_BOLT_A_EXTENSION 3\r\n"
            "PULLER_BOLT_B_EXTENDED NO\r\nPULLER_BOLT_B_EXTENSION 3\r\nRESERVED NO\r\nPLATE_DRAWINGS NO\r\n"
            "MOLDBASE_DRAWING YES\r\nASSEMBLY_DRAWING YES\r\n");
}

// ---------------------------------------------------------------------------------------
// The templates in session, in the order the build retrieves them.

// The mold-base assembly comes first and brings the plate and component sub-assemblies;
// the top assembly then finds them in session, and brings every model the build renames by
// its bare name. The mold base's tree holds neither variant of core_else nor the reference
// part, so that the spare ones can be loaded before the top assembly.
TEST_F(MoldTemplates, TheTopAssemblyBringsTheWholeMold) {
  for (const char* customer : kCustomers) {
    SCOPED_TRACE(customer);
    session().Reset();
    session().set_working_dir(work().path());
    const std::string folder = Folder(kEachCustomer, customer);
    host::Model* moldbase = Retrieve(folder, "moldbase.asm", host::ModelType::Assembly);
    ASSERT_NE(moldbase, nullptr);
    EXPECT_EQ(session().FindModel("core_else", host::ModelType::Assembly), nullptr);
    EXPECT_EQ(session().FindModel("reference_part", host::ModelType::Assembly), nullptr);
    host::Model* cavity_plate = session().FindModel("cavity_plate", host::ModelType::Assembly);
    ASSERT_NE(cavity_plate, nullptr);

    host::Model* top = Retrieve(folder, "aaa.asm", host::ModelType::Assembly);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(At(top, {46, 41}), cavity_plate);
    struct PathRow {
      std::vector<int> ids;
      const char* model;
    };
    const PathRow paths[] = {{{46, 41, 50}, "A_PLATE.PRT"},   {{46, 41, 51}, "TOP_PLATE.PRT"},
                             {{47, 46, 64}, "B_PLATE.PRT"},   {{47, 46, 65}, "ERP.PRT"},
                             {{47, 46, 66}, "EP.PRT"},        {{47, 46, 71}, "BOTTOM_PLATE.PRT"},
                             {{47, 50}, "CORE_ELSE.ASM"},     {{46, 43}, "SPRUE_SYS.ASM"},
                             {{46, 44}, "CAV_SCREW.ASM"},     {{47, 49}, "CORE_SCREW.ASM"},
                             {{47, 48}, "CORE_COMP.ASM"},     {{47, 54}, "LIFTER.ASM"},
                             {{48}, "SLIDER.ASM"},            {{49}, "MOLD_COMP.ASM"}};
    for (const auto& p : paths) {
      const host::Model* m = At(top, p.ids);
      ASSERT_NE(m, nullptr) << p.model;
      EXPECT_EQ(m->DisplayName(), p.model);
    }
    for (const std::string& name : kRenamedAssemblies)
      EXPECT_NE(session().FindModel(name, host::ModelType::Assembly), nullptr) << name;
    for (const std::string& name : kRenamedParts)
      EXPECT_NE(session().FindModel(name, host::ModelType::Part), nullptr) << name;
    const bool eyebolts = std::string(customer) != "QMV";
    for (const char* name : {"eyeblot_cv", "eyeblot_cr"})
      EXPECT_EQ(session().FindModel(name, host::ModelType::Part) != nullptr, eyebolts) << name;

    // Templates the build retrieves by path after the top assembly: the model in session.
    struct Again {
      const char* name;
      host::ModelType type;
    };
    const Again again[] = {{"mold_comp", host::ModelType::Assembly},     {"core_plate", host::ModelType::Assembly},
                           {"cavity_comp", host::ModelType::Assembly},   {"core_comp", host::ModelType::Assembly},
                           {"top_plate", host::ModelType::Part},         {"erp", host::ModelType::Part},
                           {"injector_machine", host::ModelType::Part},  {"workpiece", host::ModelType::Part}};
    for (const auto& a : again) {
      host::Model* in_session = session().FindModel(a.name, a.type);
      ASSERT_NE(in_session, nullptr) << a.name;
      EXPECT_EQ(Retrieve(folder, a.name + std::string(host::ModelTypeExtension(a.type)), a.type), in_session);
    }
  }
}

// The top assembly of each customer, regenerated as it comes, is the templates' own mold base
// (LKM CI 250 x 300): each plate stands in the stack with its thickness and footprint, the
// core's datums at the ejector plate's upper face and the mold's bottom, and a regeneration
// moves nothing.
TEST_F(MoldTemplates, TheTemplatesStackTheirOwnMoldBase) {
  struct PlateRow {
    std::vector<int> path;
    host::Vec3 min, max;
  };
  const PlateRow plates[] = {
      {{46, 41, 51}, {-150, -150, 50}, {150, 150, 75}},    // top clamp plate
      {{46, 41, 50}, {-125, -150, 0}, {125, 150, 50}},     // A plate
      {{47, 46, 64}, {-125, -150, -60}, {125, 150, 0}},    // B plate
      {{47, 46, 67}, {78, -150, -140}, {125, 150, -60}},   // right space block
      {{47, 46, 68}, {-125, -150, -140}, {-78, 150, -60}}, // left space block
      {{47, 46, 65}, {-76, -150, -115}, {76, 150, -100}},  // ejector retainer plate
      {{47, 46, 66}, {-76, -150, -135}, {76, 150, -115}},  // ejector plate, on 5 mm stop pins
      {{47, 46, 71}, {-150, -150, -165}, {150, 150, -140}},  // bottom clamp plate
  };
  for (const char* customer : kCustomers) {
    SCOPED_TRACE(customer);
    session().Reset();
    session().set_working_dir(work().path());
    host::Model* top = Retrieve(Folder(kEachCustomer, customer), "aaa.asm", host::ModelType::Assembly);
    ASSERT_NE(top, nullptr);
    for (int pass = 0; pass < 2; ++pass) {
      ASSERT_EQ(host::RegenerateSolid(top), host::kOk);
      for (const auto& p : plates) {
        host::Box box;
        ASSERT_TRUE(host::OccurrenceBox(host::ModelPath{top, p.path}, &box)) << p.path.back();
        EXPECT_EQ(box.min, p.min) << p.path.back();
        EXPECT_EQ(box.max, p.max) << p.path.back();
      }
      const host::Model* core = At(top, {47});
      EXPECT_EQ(host::FindDrivenDatum(*core, "ADTM1")->origin[2], -115);
      EXPECT_EQ(host::FindDrivenDatum(*core, "ADTM2")->origin[2], -165);
      // The lifter host's ADTM2, where lifters stand: the ejector plate's upper face.
      EXPECT_EQ(host::FindDrivenDatum(*At(top, {47, 54}), "ADTM2")->origin[2], -115);
      // The limit pin on the retainer plate is as long as the space of 40 less the template's
      // stroke of 20. Round the return pins of 15 the templates' spring, 12.5 across inside, is
      // left out. The guide rod's spring stands 57 long on the retainer plate up into its bore
      // in the B plate, the rod hanging from its upper end to the stroke over the plate and
      // held by its thread, 10 up into the B plate from the floor of the spring's bore.
      const struct {
        int part;
        double lower, upper;
      } ejectorSide[] = {{101, -100, -80}, {104, -100, -43}, {105, -80, -33}};
      for (const auto& e : ejectorSide) {
        host::Box box;
        ASSERT_TRUE(host::OccurrenceBox(host::ModelPath{top, {47, 50, e.part}}, &box)) << e.part;
        EXPECT_EQ(box.min[2], e.lower) << e.part;
        EXPECT_EQ(box.max[2], e.upper) << e.part;
      }
      const host::Model* coreElse = At(top, {47, 50});
      EXPECT_EQ(coreElse->FindFeature(103)->status, host::FeatureStatus::ProgramSuppressed);
      // The rod and its spring in the row of return pins 1 and 2, out from under the pocket,
      // between the two pins.
      const double rodX = coreElse->FindParameter("ROD_AT_X")->value.real;
      const double rodY = coreElse->FindParameter("ROD_AT_Y")->value.real;
      EXPECT_EQ(rodX, 0);
      EXPECT_EQ(rodY, -host::FindDrivenDatum(*coreElse, "RP3_Y")->origin[1]);
      for (int part : {104, 105}) {
        EXPECT_EQ(coreElse->FindFeature(part)->status, host::FeatureStatus::Active) << part;
        host::Box box;
        ASSERT_TRUE(host::OccurrenceBox(host::ModelPath{top, {47, 50, part}}, &box)) << part;
        EXPECT_DOUBLE_EQ((box.min[0] + box.max[0]) / 2, rodX) << part;
        EXPECT_DOUBLE_EQ((box.min[1] + box.max[1]) / 2, rodY) << part;
      }
      // The limit pin at core_else's LIMIT_PIN_X and LIMIT_PIN_Y, which the core's relations
      // place, on the limit pin's
      // side along, away from the template's lifter; the limit pin's screw under it (the
      // retainer plate's relations place its hole alike: the catalogue's walk shows the two at
      // one place on every base).
      EXPECT_LT(host::FindDrivenDatum(*coreElse, "RP3_Y")->origin[1], 0);
      const double x = coreElse->FindParameter("LIMIT_PIN_X")->value.real;
      const double y = coreElse->FindParameter("LIMIT_PIN_Y")->value.real;
      EXPECT_GT(x, 0);
      EXPECT_GT(y, 0);
      for (const auto& [part, across] : {std::pair<int, double>{101, x}, {102, x}}) {
        host::Box box;
        ASSERT_TRUE(host::OccurrenceBox(host::ModelPath{top, {47, 50, part}}, &box)) << part;
        EXPECT_DOUBLE_EQ((box.min[0] + box.max[0]) / 2, across) << part;
        EXPECT_DOUBLE_EQ((box.min[1] + box.max[1]) / 2, y) << part;
      }
    }
  }
}

// Without space blocks and without the parting template, the build loads the spare
// core_else and reference part before the top assembly: the top assembly's components of
// those names are the spare models. With the parting template, its reference part wins.
TEST_F(MoldTemplates, SpareVariantsAndThePartingTemplateComeFirst) {
  host::Model* spare_else = Retrieve(kSpare, "core_else.asm", host::ModelType::Assembly);
  host::Model* spare_ref = Retrieve(kSpare, "reference_part.asm", host::ModelType::Assembly);
  ASSERT_TRUE(spare_else && spare_ref);
  host::Model* top = Retrieve("mold_model/common", "aaa.asm", host::ModelType::Assembly);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(At(top, {47, 50}), spare_else);
  EXPECT_EQ(At(top, {100}), spare_ref);
  EXPECT_EQ(spare_else->FindParameter("SPACE_BLOCK")->value.text, "NO");
  EXPECT_EQ(session().FindModel("limited_pin", host::ModelType::Part), nullptr);  // the template's springs stay out

  for (const char* layout : {"mold_1", "mold_2"}) {
    SCOPED_TRACE(layout);
    session().Reset();
    session().set_working_dir(work().path());
    host::Model* mold = Retrieve(layout, "0_mold.asm", host::ModelType::Assembly);
    ASSERT_NE(mold, nullptr);
    for (const char* name : kPartingAssemblies)
      EXPECT_NE(session().FindModel(name, host::ModelType::Assembly), nullptr) << name;
    for (const char* name : kPartingParts)
      EXPECT_NE(session().FindModel(name, host::ModelType::Part), nullptr) << name;
    host::Model* parting_ref = session().FindModel("reference_part", host::ModelType::Assembly);
    top = Retrieve("mold_model/common", "aaa.asm", host::ModelType::Assembly);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(At(top, {100}), parting_ref);
    ASSERT_NE(parting_ref, nullptr);
    EXPECT_NE(parting_ref->source_folder.find(layout), std::string::npos);
  }
}

// Each drawing brings the model it shows (so that saving the drawing saves it); each
// customer has the formats the build backs up.
TEST_F(MoldTemplates, DrawingsShowTheirModelsAndTheFormatsAreThere) {
  for (const char* customer : kCustomers) {
    SCOPED_TRACE(customer);
    const std::string folder = Folder(kEachCustomer, customer);
    for (const auto& d : kDrawings) {
      const host::Model* m = Load(folder, d.drawing);
      ASSERT_NE(m, nullptr) << d.drawing;
      EXPECT_EQ(m->type(), host::ModelType::Drawing);
      ASSERT_EQ(m->drawing_models().size(), 1u) << d.drawing;
      EXPECT_EQ(m->drawing_models()[0].model_name, d.shows) << d.drawing;
    }
    for (const char* file : kFormats) {
      const host::Model* m = Load(folder, file);
      EXPECT_TRUE(m && m->type() == host::ModelType::Format) << file;
    }
  }
}

// The eyebolt catalogue: a data file of eleven numbers for each diameter of its series and
// each plate eyebolt of the mold-base catalogue; the support pillars, one file per diameter.
TEST_F(MoldTemplates, EyeboltAndSupportPillarCatalogues) {
  const std::string eyebolts = testing_support::InstallDir() + "/component_info/eyebolt/";
  const std::string series = ReadBytes(eyebolts + "eyeblotDiaSeries.txt");
  std::vector<std::string> diameters;
  for (size_t at = series.find("# "); at != std::string::npos; at = series.find("# ", at + 2))
    diameters.push_back(series.substr(at + 2, series.find('\r', at) - at - 2));
  EXPECT_EQ(diameters, (std::vector<std::string>{"12", "16", "20", "24", "30", "36"}));
  for (const std::string& d : diameters) {
    const std::vector<std::string> lines = win32::SplitLines(ReadBytes(eyebolts + "eyeblot" + d + "Data.txt"));
    EXPECT_EQ(lines.size(), 11u) << d;
    for (const std::string& line : lines) EXPECT_GT(std::atof(line.c_str()), 0.0) << d << ": " << line;
  }
  const auto pillars = win32::ListFolder(testing_support::InstallDir() + "/component_info/support_pillar", "*.txt");
  EXPECT_GE(pillars.size(), 3u);
  for (const auto& p : pillars) EXPECT_GT(std::atof(p.name.c_str()), 0.0) << p.name;
}

// The sprue bushing carries its sprue: the nozzle's spherical seat in the head's face and the
// tapered channel from the orifice down through its end, shaped by the dimensions the sprue
// bushing command writes (SR d9, T d8, orifice d12, half the taper's angle d13, L d6).
TEST_F(MoldTemplates, TheSprueBushingHasItsSprueShapedByTheDimensionsItsCommandWrites) {
  host::Model* bush = Retrieve("mold_model/common", "sprue_bush.prt", host::ModelType::Part);
  ASSERT_NE(bush, nullptr);
  // The steel within a cylinder on the axis from `top` down to `bottom` (z in the part's frame).
  auto steel = [bush](double diameter, double top, double bottom) {
    const solid::Placed cylinder{solid::MakeCylinder({0, 0, bottom}, {0, 0, 1}, diameter, top - bottom), {}};
    return solid::CommonVolume(cylinder, solid::Placed{host::SolidOfPart(bush).shape, {}}).volume;
  };
  auto set = [bush](const char* symbol, double value) {
    testing_support::SetDimensionValue(bush, symbol, value);
  };
  const double length = bush->FindDimensionBySymbol("d6")->value;
  // The channel of the orifice (3.5) runs the whole length; the seat (SR 12, 5 deep) opens
  // 19.5 across the face and takes no steel within it above its bottom's sphere.
  EXPECT_LT(steel(3.4, -5, -length), solid::kClashVolume);
  EXPECT_GT(steel(5, -6, -10), 1.0);
  EXPECT_LT(steel(19, 0, -0.2), solid::kClashVolume);
  EXPECT_GT(steel(21, 0, -0.2), 1.0);
  // Another row of the catalogue: an orifice of 6 and a flatter seat widen the sprue.
  set("d12", 6);
  set("d9", 20);
  host::RegenerateSolid(bush);
  EXPECT_LT(steel(5.9, -5, -length), solid::kClashVolume);
  EXPECT_LT(steel(25.5, 0, -0.2), solid::kClashVolume);
  EXPECT_GT(steel(30, 0, -0.2), 1.0);
}

// The build cuts puller bolt A's holes in the core side's plates 5 past the bolt's end: a plate
// whose top that depth passes by 5 or less holds no part of the bolt and keeps its steel; one
// the bolt reaches into has the holes. Each plate with its rows of a pin-point gate, the hole
// depth (below the parting plane) written as a plate's top and an offset.
TEST_F(MoldTemplates, PullerBoltAsHolesFollowTheBoltsReachIntoACoreSidePlate) {
  struct Case {
    const char* file;
    const char* top;                 // the plate's top below the parting plane
    std::vector<const char*> depths; // the depth rows of the bolts' holes
    std::vector<std::pair<const char*, double>> rows;  // the gate and the bolts' places
  };
  const Case cases[] = {
      {"space_block_r.prt", "d11", {"d88", "d94"}, {{"d0", 0.2}, {"d5", 0}, {"d87", 13}, {"d93", 13}}},
      {"support_plate.prt", "d14", {"d237", "d243", "d249", "d255"},
       {{"d0", 0.2}, {"d236", 13}, {"d242", 13}, {"d248", 13}, {"d254", 13}}},
      {"b_plate.prt", "d14", {"d241", "d247", "d253", "d259"},
       {{"d0", 0.2}, {"d12", 0}, {"d10", 0}, {"d240", 13}, {"d246", 13}, {"d252", 13}, {"d258", 13}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    host::Model* plate = Retrieve("mold_model/common", c.file, host::ModelType::Part);
    ASSERT_NE(plate, nullptr);
    auto set = [plate](const char* symbol, double value) {
      testing_support::SetDimensionValue(plate, symbol, value);
    };
    for (const auto& [symbol, value] : c.rows) set(symbol, value);
    const double top = plate->FindDimensionBySymbol(c.top)->value;
    // The steel of the plate with its bolts' holes `past` below its top.
    auto volume = [&](double past) {
      for (const char* depth : c.depths) set(depth, top + past);
      host::RegenerateSolid(plate);
      return solid::Volume(host::SolidOfPart(plate).shape);
    };
    const double whole = volume(0);
    EXPECT_NEAR(volume(4.5), whole, 1e-6) << "the bolts end half a millimetre above the plate";
    EXPECT_LT(volume(20), whole - 100) << "the bolts reach 15 into the plate";
  }
}

// The guide rod's spring stands in a bore up from the support plate's lower face, and the rod
// hangs from the bore's floor by its thread (10 long, drilled 12) screwed up into the steel
// over it. Where the floor is thinner than the thread, the thread runs on into the B plate over
// the support plate, whose tapped hole takes it; where only the drill's run-out breaks through
// the floor the B plate stays whole. Each case gives the floor's height under the support
// plate's upper face (negative: the spring's upper end in the B plate), and the bore's and the
// tapped hole's lengths each plate has.
TEST_F(MoldTemplates, TheGuideRodsThreadIsTappedInThePlatesItReaches) {
  struct Plate {
    double bore, thread;
  };
  struct Case {
    double floor;
    Plate support, b;
  };
  host::Model* support = Retrieve("mold_model/common", "support_plate.prt", host::ModelType::Part);
  host::Model* b = Retrieve("mold_model/common", "b_plate.prt", host::ModelType::Part);
  ASSERT_NE(support, nullptr);
  ASSERT_NE(b, nullptr);
  const double thickness = support->FindDimensionBySymbol("d15")->value;
  const Case cases[] = {
      {20, {thickness - 20, 12}, {0, 0}},   // the thread and its run-out in the support plate
      {11, {thickness - 11, 11}, {0, 0}},   // the run-out alone breaks through the floor
      {9, {thickness - 9, 9}, {0, 3}},      // the thread's last millimetre in the B plate
      {1, {thickness - 1, 1}, {0, 11}},     // the floor of 1 the build leaves on HASCO's 250 x 300
      {0, {thickness, 0}, {0, 12}},         // the spring bears on the B plate's lower face
      {-30, {thickness, 0}, {30, 12}},      // the spring's upper end in the B plate
  };
  const double pi = std::acos(-1.0);
  // The plate's steel with the guide rod's spring's bore (0: none) at a place clear of its other
  // holes and its pocket, its upper end `floor` under the support plate's upper face, which
  // stands `up` over the plate's lower face.
  auto steel = [&](host::Model* plate, double up, double floor, double bore) {
    testing_support::SetParameterReal(plate, "RP_SPRING_BORE", 0);
    testing_support::SetParameterReal(plate, "ROD_X", 0);
    testing_support::SetParameterReal(plate, "ROD_Y", 120);
    testing_support::SetParameterReal(plate, "ROD_SPRING_BORE", bore);
    const double bottom = -plate->FindDimensionBySymbol("d14")->value - plate->FindDimensionBySymbol("d15")->value;
    testing_support::SetParameterReal(plate, "ROD_SPRING_TOP", bottom + up - floor);
    EXPECT_EQ(host::RegenerateSolid(plate), host::kOk);
    return solid::Volume(host::SolidOfPart(plate).shape);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    for (const auto& [plate, up, expected] :
         {std::make_tuple(support, thickness, c.support), std::make_tuple(b, 0.0, c.b)}) {
      const double bore = 27;
      const double cut = steel(plate, up, c.floor, 0) - steel(plate, up, c.floor, bore);
      // The M6 thread's hole is drilled at its tap drill, 5.
      const double want = pi / 4 * (bore * bore * expected.bore + 5 * 5 * expected.thread);
      EXPECT_NEAR(cut, want, 1e-6 * want + 1e-6) << (plate == b ? "the B plate" : "the support plate");
    }
  }
}

}  // namespace

// The sprue bushing's screws' counterbores leave its head a sound solid at every row of the
// shipped catalogue, as the sprue bushing command writes the row (the pitch circle halved):
// no counterbore's rim touches the rim of the head it is cut in, where a wall of no thickness
// would stand.
TEST_F(MoldTemplates, TheSprueBushingsCounterboresLeaveItsHeadASoundSolidAtEveryCatalogueRow) {
  host::Model* bush = Retrieve("mold_model/common", "sprue_bush.prt", host::ModelType::Part);
  ASSERT_NE(bush, nullptr);
  auto sound = [bush](const std::string& row) {
    ProBoolean valid = PRO_B_FALSE;
    int thin = -1;
    ProPoint3d where;
    EXPECT_EQ(ProSolidSoundnessGet(static_cast<ProSolid>(toolkit::HandleOf(bush)), &valid, &thin, where),
              PRO_TK_NO_ERROR)
        << row;
    EXPECT_TRUE(valid) << row;
    EXPECT_EQ(thin, 0) << row << " at " << where[0] << ", " << where[1] << ", " << where[2];
  };
  sound("the template's own (a plain head of 42, no screws)");
  int rows = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::string(TARNIS_INSTALL_DIR) + "/component_info/sprue_bushing")) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::vector<double> values;
    for (std::string line; std::getline(in, line);) values.push_back(std::atof(line.c_str()));
    if (values.size() < 11) continue;
    // d, D, H, D1, H1, the pitch circle, the screws, their size (lines 4 to 11).
    const std::pair<const char*, double> written[] = {{"d4", values[3]},  {"d5", values[4]},
                                                      {"d7", values[5]},  {"d16", values[6]},
                                                      {"d17", values[7]}, {"d23", values[8] / 2},
                                                      {"p34", values[9]}, {"d25", values[10]}};
    for (const auto& [symbol, value] : written) {
      testing_support::SetDimensionValue(bush, symbol, value);
    }
    host::RegenerateSolid(bush);
    sound(entry.path().string());
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

namespace mold_templates_ring_test {

// The locating ring's outline follows the size the ring command writes, as its solid does (a
// ring of 120 kept the template's outline of 100, and a check that reads outlines found its
// screws' heads over no part): its diameter across x and y, its sunk part below its frame and
// its thickness above that.
TEST_F(MoldTemplates, TheLocatingRingsOutlineFollowsItsSize) {
  host::Model* ring = Retrieve("mold_model/common", "locating_ring.prt", host::ModelType::Part);
  ASSERT_NE(ring, nullptr);
  const std::pair<const char*, double> written[] = {{"d5", 120}, {"d7", 20}, {"d8", 8}};
  for (const auto& [symbol, value] : written) {
    testing_support::SetDimensionValue(ring, symbol, value);
  }
  host::RegenerateSolid(ring);
  ASSERT_TRUE(ring->box().valid);
  EXPECT_EQ(ring->box().min, (host::Vec3{-60, -60, -8}));
  EXPECT_EQ(ring->box().max, (host::Vec3{60, 60, 12}));
}

}  // namespace mold_templates_ring_test

}  // namespace mold_templates_test
