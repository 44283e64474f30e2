/*
 * Checks that the placement functions hand the host the references, dimension values, context and
 * intersection paths their templates need, and answer with a status or a feature id. A table holds
 * one call per row together with the group it should leave; a shared check runs the call and
 * compares the newest group in the target model with the row. Further tests cover where brought-in
 * components land, refused input, template size and flags. The models must be in session before a
 * placement. The root folder and interlock position are globals that the fixture sets and puts
 * back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/project_settings.h"
#include "common/wide_text.h"
#include "placement/udf_placers.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"

namespace udf_placers_test {

namespace {

// A mold with its own datums and a plate placed twice (components 40 and 41). The plate has
// every kind of item a template asks for.
const char* kPlate = R"({"format": "tarnis-model 1", "name": "plate", "type": "part", "features": [
  {"id": 1, "type": "datum_plane", "name": "TOP",
   "items": [{"id": 2, "type": "surface", "name": "TOP", "surface": "plane", "origin": [0, 0, 20], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_plane", "name": "BOTTOM",
   "items": [{"id": 4, "type": "surface", "name": "BOTTOM", "surface": "plane", "origin": [0, 0, 0], "direction": [0, 0, -1]}]},
  {"id": 5, "type": "datum_plane", "name": "FRONT",
   "items": [{"id": 6, "type": "surface", "name": "FRONT", "surface": "plane", "origin": [0, -50, 0], "direction": [0, -1, 0]}]},
  {"id": 7, "type": "datum_plane", "name": "SIDE",
   "items": [{"id": 8, "type": "surface", "name": "SIDE", "surface": "plane", "origin": [50, 0, 0], "direction": [1, 0, 0]}]},
  {"id": 9, "type": "datum_plane", "name": "BACK",
   "items": [{"id": 10, "type": "surface", "name": "BACK", "surface": "plane", "origin": [0, 50, 0], "direction": [0, 1, 0]}]},
  {"id": 11, "type": "datum_plane", "name": "LEFT",
   "items": [{"id": 12, "type": "surface", "name": "LEFT", "surface": "plane", "origin": [-50, 0, 0], "direction": [-1, 0, 0]}]},
  {"id": 13, "type": "datum_point", "name": "PNTS",
   "items": [{"id": 14, "type": "point", "name": "P1", "origin": [5, 5, 20]}, {"id": 15, "type": "point", "name": "P2", "origin": [-5, -5, 0]}]},
  {"id": 16, "type": "datum_quilt", "name": "Q", "items": [{"id": 17, "type": "quilt", "name": "PQ"}]},
  {"id": 18, "type": "datum_axis", "name": "PAX", "items": [{"id": 19, "type": "axis", "name": "PAX", "origin": [5, 5, 0], "direction": [0, 0, 1]}]},
  {"id": 20, "type": "protrusion", "name": "BODY",
   "items": [{"id": 21, "type": "edge", "name": "E1", "origin": [-50, -50, 0], "direction": [50, -50, 0]},
             {"id": 22, "type": "edge", "name": "E2", "origin": [50, -50, 0], "direction": [50, 50, 0]},
             {"id": 23, "type": "edge", "name": "E3", "origin": [50, 50, 0], "direction": [-50, 50, 0]},
             {"id": 24, "type": "edge", "name": "E4", "origin": [-50, 50, 0], "direction": [-50, -50, 0]}]}]})";

// The three planes sit at distances that cannot be confused: MOLD_SIDE at x 40, MOLD_FRONT at y
// -30, MOLD_TOP at z 50. The same plate stands unrotated at z 100 and z 200, so its face TOP, z 20
// in the part, is at z 120 in the mold through component 40 and at z 220 through component 41.
const char* kMold = R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly", "features": [
  {"id": 1, "type": "datum_plane", "name": "MOLD_TOP",
   "items": [{"id": 2, "type": "surface", "name": "MOLD_TOP", "surface": "plane", "origin": [0, 0, 50], "direction": [0, 0, 1]}]},
  {"id": 3, "type": "datum_plane", "name": "MOLD_FRONT",
   "items": [{"id": 4, "type": "surface", "name": "MOLD_FRONT", "surface": "plane", "origin": [0, -30, 0], "direction": [0, -1, 0]}]},
  {"id": 5, "type": "datum_plane", "name": "MOLD_SIDE",
   "items": [{"id": 6, "type": "surface", "name": "MOLD_SIDE", "surface": "plane", "origin": [40, 0, 0], "direction": [1, 0, 0]}]},
  {"id": 7, "type": "datum_point", "name": "MOLD_PNT", "items": [{"id": 8, "type": "point", "name": "MOLD_PNT", "origin": [10, 20, 130]}]},
  {"id": 9, "type": "datum_axis", "name": "MOLD_AXIS", "items": [{"id": 10, "type": "axis", "name": "MOLD_AXIS", "origin": [10, 20, 0], "direction": [0, 0, 1]}]},
  {"id": 11, "type": "csys", "name": "MOLD_CSYS", "items": [{"id": 12, "type": "csys", "name": "MOLD_CSYS", "origin": [1, 2, 3], "x": [0, 1, 0], "y": [-1, 0, 0]}]},
  {"id": 13, "type": "datum_quilt", "name": "MOLD_Q", "items": [{"id": 14, "type": "quilt", "name": "MOLD_QUILT"}]},
  {"id": 40, "type": "component", "component": {"model": "plate.prt",
   "placement": {"origin": [0, 0, 100], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}},
  {"id": 41, "type": "component", "component": {"model": "plate.prt",
   "placement": {"origin": [0, 0, 200], "x": [1, 0, 0], "y": [0, 1, 0], "z": [0, 0, 1]}}}]})";

// The assemblies the interlock, center rail, balance plate, adjustment plate and wedge
// templates bring in.
const char* kTaperedLock = R"({"format": "tarnis-model 1", "name": "tapered_lock", "type": "assembly"})";
// An empty assembly is enough for these models, since the tests look at which model is placed and
// where, not at what is inside it.
const char* kCenterRail = R"({"format": "tarnis-model 1", "name": "center_rail", "type": "assembly"})";
const char* kBalancePlate = R"({"format": "tarnis-model 1", "name": "balance_plate", "type": "assembly"})";
const char* kAdjustmentPlate = R"({"format": "tarnis-model 1", "name": "sap", "type": "assembly"})";
const char* kWedge = R"({"format": "tarnis-model 1", "name": "wedge", "type": "assembly"})";
const char* kWedgeWithWashers = R"({"format": "tarnis-model 1", "name": "wedge_w", "type": "assembly"})";

// Declared ahead because the fixture's row functions return vectors of it. A declaration may name
// the incomplete type; the full definition has to come before those functions are defined.
struct PlacerCase;

// The items, context and intersections the rows of the table name again and again.
const std::string mold_pnt = "MOLD.ASM:MOLD_PNT", p1 = "PLATE.PRT:P1";
// c40 is the context path of the plate placed as component 40. x40 is a list holding that one
// path, for rows whose group lives in the mold and intersects the plate; none is for rows without
// an intersection.
const std::vector<int> c40{40};
const std::vector<std::vector<int>> x40{{40}}, none{};

// What the placers of the table are called with: their values, the plate's path and the mold's
// root path (copies: a placer may not change the caller's), and the two plates' paths.
struct PlacerArgs {
  // Seven different numbers, so a dimension filled from the wrong position shows. A symbol that
  // should take d[3] must come out as 14; a 13 or 15 there means a shifted index.
  const double d[7] = {11, 12, 13, 14, 15, 16, 17};
  // Filled by the test before a row is called. The rows' lambdas hold a reference to this struct
  // and read it when they run, so it has to outlive the table.
  ProAsmcomppath path{}, root{};
  // A ProArray and not a plain C array: its length travels with it, and it must be allocated,
  // grown and freed through the ProArray calls.
  ProAsmcomppath* paths = nullptr;
};

// Each test starts with the mold, its plates and the models the templates bring in already in
// session, and with handles and component paths ready. Selections come from Sel and belong to the
// fixture.
class UdfPlacers : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The trailing backslash is part of the value, because template paths are made by appending
    // the template folder and name directly to it.
    AddInRootFolder = (testing_support::InstallDir() + "\\").c_str();
    InterlockPlacement.Position = "a";
    // The plate is written before the mold is retrieved, because the mold names plate.prt in its
    // components 40 and 41. Retrieving the mold is what brings the plate into session.
    WriteModel("plate.prt", kPlate);
    WriteModel("mold.asm", kMold);
    WriteModel("tapered_lock.asm", kTaperedLock);
    WriteModel("center_rail.asm", kCenterRail);
    WriteModel("balance_plate.asm", kBalancePlate);
    WriteModel("sap.asm", kAdjustmentPlate);
    WriteModel("wedge.asm", kWedge);
    WriteModel("wedge_w.asm", kWedgeWithWashers);
    ASSERT_EQ(ProMdlRetrieve(L"mold.asm", PRO_MDL_ASSEMBLY, &mold_), PRO_TK_NO_ERROR);
    // This gives a handle to a model that is already in session, so it has to come after the
    // retrieval of the mold.
    ASSERT_EQ(ProMdlInit(L"plate", PRO_MDL_PART, &plate_), PRO_TK_NO_ERROR);
    for (const wchar_t* assembly :
         {L"tapered_lock.asm", L"center_rail.asm", L"balance_plate.asm", L"sap.asm", L"wedge.asm", L"wedge_w.asm"}) {
      // The handle is not kept. What matters is that the session holds the model when a template
      // asks for it.
      ProMdl model = nullptr;
      ASSERT_EQ(ProMdlRetrieve(assembly, PRO_MDL_ASSEMBLY, &model), PRO_TK_NO_ERROR);
    }
    // The ejector, screw, pillar, parting lock, lock pin and die spring templates bring the
    // parts their placements prepare first.
    for (const char* name : {"ejector_pins/ejpin", "ejector_pins/ejpshd", "ejector_pins/flat_ejp", "ejector_pins/ejsl",
                             "ejector_pins/pinsl", "screw/screw", "screw/spring_washer", "support_pillar/sp_pillar",
                             "parting_lock/parting_lock", "lock_pin/rlp", "screw/setscrew", "spring/spring"}) {
      ProMdl part = nullptr;
      const std::string path = testing_support::InstallDir() + "/component_model/" + name + ".prt";
      ASSERT_EQ(ProMdlRetrieve(ToWide(path).c_str(), PRO_MDL_PART, &part), PRO_TK_NO_ERROR) << name;
    }
    // One id table serves for three paths. The third argument of the call is how many of its ids
    // count: 1 for each plate, 0 for the mold's own root path, so the -1 written for that one is
    // not taken as a component.
    ProIdTable ids{40};
    ASSERT_EQ(ProAsmcomppathInit(mold_, ids, 1, &plate_path_), PRO_TK_NO_ERROR);
    ids[0] = 41;
    ASSERT_EQ(ProAsmcomppathInit(mold_, ids, 1, &other_plate_path_), PRO_TK_NO_ERROR);
    ids[0] = -1;
    ASSERT_EQ(ProAsmcomppathInit(mold_, ids, 0, &mold_root_), PRO_TK_NO_ERROR);
  }
  void TearDown() override {
    // The selections are freed while the session still exists, before the base class takes it
    // down. The globals are put back because they outlive the fixture, and the taper lock tests
    // change the interlock position.
    for (ProSelection& s : selections_) ProSelectionFree(&s);
    AddInRootFolder = "";
    InterlockPlacement.Position = "a";
    SessionTest::TearDown();
  }

  // An item of the mold in its root path, of the plate in its path (component 40), or of the
  // plate on its own.
  ProSelection Sel(ProMdl owner, ProAsmcomppath* path, ProType type, const wchar_t* name) {
    // These are EXPECT checks because a fatal ASSERT cannot be used in a function that returns a
    // value. A misspelt item name is reported here, where it arises, besides as a refused
    // placement later on.
    ProModelitem item;
    EXPECT_EQ(ProModelitemByNameInit(owner, type, name, &item), PRO_TK_NO_ERROR);
    ProSelection selection = nullptr;
    EXPECT_EQ(ProSelectionAlloc(path, &item, &selection), PRO_TK_NO_ERROR);
    // Remembered so that TearDown can free it. A test must not free what it gets from here, or the
    // selection would be freed twice.
    selections_.push_back(selection);
    return selection;
  }
  ProSelection M(ProType type, const wchar_t* name) { return Sel(mold_, &mold_root_, type, name); }
  ProSelection P(ProType type, const wchar_t* name) { return Sel(plate_, &plate_path_, type, name); }
  // A null path means the plate as a model on its own, as in part mode. The calls that use it
  // expect a group without a context.
  ProSelection Own(ProType type, const wchar_t* name) { return Sel(plate_, nullptr, type, name); }

  // The placers work with toolkit handles, the checks with the host's models behind them. These
  // two translate from one to the other.
  host::Model* Mold() { return toolkit::ModelOf(mold_); }
  host::Model* Plate() { return toolkit::ModelOf(plate_); }

  // The table of placers, in three parts, and the check of a row.
  std::vector<PlacerCase> PocketAndPillarRows(PlacerArgs& a);
  std::vector<PlacerCase> EjectorAndHoleRows(PlacerArgs& a);
  std::vector<PlacerCase> GateLockAndSurfaceRows(PlacerArgs& a);
  void ExpectGroupAsRowSays(const PlacerCase& c);

  ProMdl mold_ = nullptr, plate_ = nullptr;
  // Both plate paths lead to the same part, so a result that confuses them shows in the component
  // id, 40 or 41, and not in the item names.
  ProAsmcomppath plate_path_{}, other_plate_path_{}, mold_root_{};
  std::vector<ProSelection> selections_;
};

// One expected reference, compared by its position in the group. The external flag is what the
// placer hands over, and it does not simply follow from the owner: with the mold as target, the
// ejector pin row has the mold's plane as internal, while the lock pin row has the mold's point as
// external.
struct Ref {
  std::string prompt;
  std::string item;  // "MODEL:ITEM"
  bool external;
};

// One row of the table: a call and the group it should leave. The tables fill the members by
// position, so inserting a member in the middle shifts the values of the existing rows.
struct PlacerCase {
  const char* placer;
  // Run inside the check and not while the table is built, because the groups have to be counted
  // before the placement. The selections a row needs are also made at that moment.
  std::function<int()> call;
  bool in_mold;                     // the target: the mold, else the plate
  const char* template_name;
  std::vector<Ref> refs;
  std::vector<std::pair<std::string, double>> values;
  // Kept apart from the id list because an empty list can mean two things: with true it is the
  // mold's root path, with false the group was given no context at all.
  bool has_context;
  std::vector<int> context;
  // One id list per intersected path, in the expected order. The quilt cut's row has {40} and then
  // {41}, the order in which the test adds the two plates.
  std::vector<std::vector<int>> intersections;
  bool dissolved;
  // Otherwise counted from 1: a 2 means the answer must be the id of the group's second feature.
  int id_position;                  // 0: the placer reports the status
};

// The rows of the pockets, the plates' screw holes, the parting lock, the pillars and the centre rail.
std::vector<PlacerCase> UdfPlacers::PocketAndPillarRows(PlacerArgs& a) {
  // In the first row the wedge pocket is placed in the mold, fills d0, d1 and d2 with 11, 12 and
  // 13, has no context and intersects the plate's path. References are listed in the group's
  // order, which need not be the order of the arguments: the balance plate pocket is called with
  // top, front, side, and its group lists front, side, top. A pillar answers with an id, the plate
  // screw holes with a status.
  return {
      {"PlaceUdfWedgePocket",
       [&] { return PlaceUdfWedgePocket(mold_, a.path, P(PRO_SURFACE, L"TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                        M(PRO_SURFACE, L"MOLD_SIDE"), a.d, "wedge_cr_y"); },
       true, "wedge_cr_y",
       {{"surface_top", "PLATE.PRT:TOP", true}, {"surface_front", "MOLD.ASM:MOLD_FRONT", false},
        {"surface_side", "MOLD.ASM:MOLD_SIDE", false}},
       {{"d0", 11}, {"d1", 12}, {"d2", 13}}, false, {}, x40, false, 0},
      {"PlaceUdfPlStrHole",
       [&] { return PlaceUdfPlStrHole(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), M(PRO_POINT, L"MOLD_PNT"), a.d, true); },
       false, "pl_str_hole", {{"location_piont", mold_pnt, true}, {"bottom_surface", "PLATE.PRT:BOTTOM", false}},
       {{"d5", 11}, {"d6", 12}, {"d7", 13}}, true, c40, none, false, 0},
      {"PlaceUdfPlScrewHole",
       [&] { return PlaceUdfPlScrewHole(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), P(PRO_POINT, L"P1"), a.d, false); },
       false, "pl_screw_hole", {{"location_piont", p1, false}, {"bottom_surface", "PLATE.PRT:BOTTOM", false}},
       {{"d5", 11}, {"d6", 12}, {"d7", 13}, {"d8", 14}, {"d9", 15}, {"d11", 16}, {"d12", 17}}, true, c40, none,
       false, 0},
      {"PlaceUdfPartingLock",
       [&] { return PlaceUdfPartingLock(mold_, a.root, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                        P(PRO_POINT, L"P1")); },
       true, "partinglock",
       {{"top_plane", "MOLD.ASM:MOLD_TOP", false}, {"front_plane", "MOLD.ASM:MOLD_FRONT", false},
        {"location_piont", p1, true}},
       {}, true, {}, none, true, 0},
      {"PlaceUdfBalancePlatePocket",
       [&] { return PlaceUdfBalancePlatePocket(mold_, a.path, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                               M(PRO_SURFACE, L"MOLD_SIDE"), a.d, "balanceplt_v"); },
       true, "balanceplt_v",
       {{"front", "MOLD.ASM:MOLD_FRONT", false}, {"side", "MOLD.ASM:MOLD_SIDE", false},
        {"top", "MOLD.ASM:MOLD_TOP", false}},
       {{"d0", 11}, {"d1", 12}}, false, {}, x40, false, 0},
      {"PlaceUdfPillar",
       [&] { return PlaceUdfPillar(mold_, a.root, P(PRO_POINT, L"P1"), P(PRO_SURFACE, L"TOP"),
                                   P(PRO_SURFACE, L"BOTTOM"), 21); },
       true, "pillar",
       {{"top_surface", "PLATE.PRT:TOP", true}, {"location_point", p1, true},
        {"bottom_surface", "PLATE.PRT:BOTTOM", true}},
       {{"d0", 21}}, true, {}, none, false, 2},
      {"PlaceUdfPillarHole",
       [&] { return PlaceUdfPillarHole(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), M(PRO_POINT, L"MOLD_PNT"), 21); },
       false, "pillar_hole", {{"location_point", mold_pnt, true}, {"surface", "PLATE.PRT:BOTTOM", false}},
       {{"d2", 21}}, true, c40, none, false, 2},
      {"PlaceUdfAdjustPlatePocket",
       [&] { return PlaceUdfAdjustPlatePocket(mold_, a.path, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_SIDE"),
                                              P(PRO_POINT, L"P1"), a.d, "sap_h"); },
       true, "sap_h",
       {{"bottom", "MOLD.ASM:MOLD_TOP", false}, {"loc_plane", "MOLD.ASM:MOLD_SIDE", false},
        {"loc_point", p1, true}},
       {{"d0", 11}, {"d1", 12}}, false, {}, x40, false, 0},
      {"PlaceUdfCenterRail",
       [&] { return PlaceUdfCenterRail(mold_, a.path, M(PRO_SURFACE, L"MOLD_FRONT"), M(PRO_SURFACE, L"MOLD_SIDE"),
                                       P(PRO_SURFACE, L"BOTTOM"), a.d); },
       true, "center_rail",
       {{"front", "MOLD.ASM:MOLD_FRONT", false}, {"side", "MOLD.ASM:MOLD_SIDE", false},
        {"bottom", "PLATE.PRT:BOTTOM", true}},
       {{"d0", 11}, {"d1", 12}}, false, {}, x40, false, 2},
  };
}

// The rows of the ejectors, the assembly's quilt cut, and the holes of screws and pins.
std::vector<PlacerCase> UdfPlacers::EjectorAndHoleRows(PlacerArgs& a) {
  // In the hole calls that end in a flag, true goes with a point of the mold, which is then
  // external to the plate, and false with the plate's own P1. Two rows use one number twice: the
  // thread hole's d7 repeats d[1], 12, and the screw hole's d8 repeats d[0], 11. The ejector pins
  // answer with their second feature, the sleeve with its fourth.
  return {
      {"PlaceUdfEjectorPin",
       [&] { return PlaceUdfEjectorPin(mold_, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                       P(PRO_POINT, L"P1"), 21); },
       true, "ejp",
       {{"Bottom_surface", "MOLD.ASM:MOLD_TOP", false}, {"orient_surface", "MOLD.ASM:MOLD_FRONT", false},
        {"Location_Point", p1, true}},
       {{"d1", 21}}, false, {}, none, true, 2},
      {"PlaceUdfAsmQuiltCut", [&] { return PlaceUdfAsmQuiltCut(mold_, M(PRO_QUILT, L"MOLD_QUILT"), a.paths); }, true,
       "asmquiltcut", {{"cut_quilt", "MOLD.ASM:MOLD_QUILT", true}}, {}, false, {}, {{40}, {41}}, true, 2},
      {"PlaceUdfEjectorPinShoulder",
       [&] { return PlaceUdfEjectorPinShoulder(mold_, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                               P(PRO_POINT, L"P1"), 21); },
       true, "ejp_shd",
       {{"Bottom_surface", "MOLD.ASM:MOLD_TOP", false}, {"orient_surface", "MOLD.ASM:MOLD_FRONT", false},
        {"Location_Point", p1, true}},
       {{"d1", 21}}, false, {}, none, true, 2},
      {"PlaceUdfEjectorPinFlat",
       [&] { return PlaceUdfEjectorPinFlat(mold_, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                           P(PRO_POINT, L"P1"), 21); },
       true, "ejp_flat",
       {{"Bottom_surface", "MOLD.ASM:MOLD_TOP", false}, {"orient_surface", "MOLD.ASM:MOLD_FRONT", false},
        {"Location_Point", p1, true}},
       {{"d1", 21}}, false, {}, none, true, 2},
      {"PlaceUdfEjectorSleeve",
       [&] { return PlaceUdfEjectorSleeve(mold_, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                          P(PRO_POINT, L"P1"), M(PRO_SURFACE, L"MOLD_SIDE"), 21, 22); },
       true, "ejsleeve",
       {{"Bottom_surface", "MOLD.ASM:MOLD_TOP", false}, {"orient_surface", "MOLD.ASM:MOLD_FRONT", false},
        {"Location_Point", p1, true}, {"Bottom1_surface", "MOLD.ASM:MOLD_SIDE", false}},
       {{"d2", 21}, {"d3", 22}}, false, {}, none, false, 4},
      {"PlaceUdfShdHole",
       [&] { return PlaceUdfShdHole(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), M(PRO_POINT, L"MOLD_PNT"), a.d, true); },
       false, "shd_hole", {{"location_point", mold_pnt, true}, {"surface", "PLATE.PRT:BOTTOM", false}},
       {{"d2", 11}, {"d3", 12}, {"d4", 13}}, true, c40, none, false, 2},
      {"PlaceUdfStrHole",
       [&] { return PlaceUdfStrHole(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), P(PRO_POINT, L"P1"), 21, false); },
       false, "str_hole", {{"location_point", p1, false}, {"surface", "PLATE.PRT:BOTTOM", false}},
       {{"d2", 21}}, true, c40, none, false, 2},
      {"PlaceUdfFlatScrewHole",
       [&] { return PlaceUdfFlatScrewHole(plate_, a.path, P(PRO_SURFACE, L"TOP"), M(PRO_POINT, L"MOLD_PNT"),
                                          M(PRO_SURFACE, L"MOLD_TOP"), a.d, true); },
       false, "flatscrew_hole",
       {{"location_point", mold_pnt, true}, {"surface", "PLATE.PRT:TOP", false},
        {"bottom_surface", "MOLD.ASM:MOLD_TOP", true}},
       {{"d2", 11}, {"d3", 12}}, true, c40, none, false, 2},
      {"PlaceUdfThreadHole",
       [&] { return PlaceUdfThreadHole(plate_, a.path, P(PRO_SURFACE, L"TOP"), M(PRO_POINT, L"MOLD_PNT"), a.d); },
       false, "thread_hole", {{"location_point", mold_pnt, true}, {"surface", "PLATE.PRT:TOP", false}},
       {{"d2", 11}, {"d3", 12}, {"d4", 13}, {"d6", 14}, {"d7", 12}}, true, c40, none, false, 2},
      {"PlaceUdfScrewBody",
       [&] { return PlaceUdfScrewBody(mold_, a.root, P(PRO_SURFACE, L"TOP"), M(PRO_POINT, L"MOLD_PNT"), 21,
                                      "screw_f_washer"); },
       true, "screw_f_washer", {{"surface", "PLATE.PRT:TOP", true}, {"location_point", mold_pnt, true}},
       {{"d0", 21}}, true, {}, none, false, 2},
      {"PlaceUdfScrewHole",
       [&] { return PlaceUdfScrewHole(plate_, a.path, M(PRO_AXIS, L"MOLD_AXIS"), P(PRO_SURFACE, L"TOP"),
                                      M(PRO_SURFACE, L"MOLD_TOP"), a.d); },
       false, "screw_hole",
       {{"screw_axis", "MOLD.ASM:MOLD_AXIS", true}, {"start_surface", "PLATE.PRT:TOP", false},
        {"end_surface", "MOLD.ASM:MOLD_TOP", true}},
       {{"d3", 11}, {"d4", 12}, {"d5", 13}, {"d7", 14}, {"d8", 11}}, true, c40, none, false, 0},
      {"PlaceUdfRlpHole",
       [&] { return PlaceUdfRlpHole(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), P(PRO_SURFACE, L"TOP"),
                                    M(PRO_POINT, L"MOLD_PNT"), a.d); },
       false, "rlp_hole",
       {{"location_point", mold_pnt, true}, {"bottom_surface", "PLATE.PRT:BOTTOM", false},
        {"top_surface", "PLATE.PRT:TOP", false}},
       {{"d3", 11}, {"d4", 12}, {"d5", 13}}, true, c40, none, true, 0},
      {"PlaceUdfRlpScrewHole",
       [&] { return PlaceUdfRlpScrewHole(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), P(PRO_SURFACE, L"TOP"),
                                         M(PRO_POINT, L"MOLD_PNT"), a.d); },
       false, "rlp_screwhole",
       {{"location_point", mold_pnt, true}, {"bottom_surface", "PLATE.PRT:BOTTOM", false},
        {"top_surface", "PLATE.PRT:TOP", false}},
       {{"d3", 11}, {"d4", 12}, {"d5", 13}, {"d7", 14}, {"d8", 15}}, true, c40, none, false, 0},
      {"PlaceUdfRlpHoleRsp",
       [&] { return PlaceUdfRlpHoleRsp(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), P(PRO_SURFACE, L"TOP"),
                                       M(PRO_POINT, L"MOLD_PNT"), a.d); },
       false, "rlp_hole_rsp",
       {{"location_point", mold_pnt, true}, {"bottom_surface", "PLATE.PRT:BOTTOM", false},
        {"top_surface", "PLATE.PRT:TOP", false}},
       {{"d3", 11}, {"d4", 12}, {"d5", 13}}, true, c40, none, true, 0},
      {"PlaceUdfRlpHole1Rsp",
       [&] { return PlaceUdfRlpHole1Rsp(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), P(PRO_SURFACE, L"TOP"),
                                        M(PRO_POINT, L"MOLD_PNT"), a.d); },
       false, "rlp_hole1_rsp",
       {{"locating point", mold_pnt, true}, {"bottom_surface", "PLATE.PRT:BOTTOM", false},
        {"top_surface", "PLATE.PRT:TOP", false}},
       {{"d3", 11}, {"d4", 12}, {"d5", 13}, {"d6", 14}}, true, c40, none, true, 0},
  };
}

// The rows of the gates, the lock pins, the taper lock, the quilt and surface copies, the springs
// and a pocket's corners.
std::vector<PlacerCase> UdfPlacers::GateLockAndSurfaceRows(PlacerArgs& a) {
  // Prompts are compared letter for letter, including the Chinese ones of the datum symbol. The
  // two surface merge rows share template and references and differ in the answer: a status from
  // one, the second feature's id from the one with WithId. The last three rows use the plate on
  // its own, so they expect internal references and no context.
  return {
      {"PlaceUdfPointGate",
       [&] { return PlaceUdfPointGate(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), M(PRO_POINT, L"MOLD_PNT"), a.d, true); },
       false, "point_gate", {{"location_point", mold_pnt, true}, {"bottom_surface", "PLATE.PRT:BOTTOM", false}},
       {{"d3", 11}, {"d4", 12}, {"d5", 13}, {"d6", 14}}, true, c40, none, true, 0},
      {"PlaceUdfSprueHole",
       [&] { return PlaceUdfSprueHole(plate_, a.path, P(PRO_SURFACE, L"BOTTOM"), M(PRO_POINT, L"MOLD_PNT"), a.d); },
       false, "sprue_hole", {{"location_point", mold_pnt, true}, {"bottom_surface", "PLATE.PRT:BOTTOM", false}},
       {{"d3", 11}, {"d4", 12}, {"d5", 13}}, true, c40, none, true, 0},
      // The lock pin groups bring parts, so their target is an assembly (the sprue system).
      {"PlaceUdfLockPin",
       [&] { return PlaceUdfLockPin(mold_, a.root, P(PRO_SURFACE, L"BOTTOM"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                    M(PRO_POINT, L"MOLD_PNT"), 21); },
       true, "lockpin",
       {{"bottom_surface", "PLATE.PRT:BOTTOM", true}, {"location_point", mold_pnt, true},
        {"front", "MOLD.ASM:MOLD_FRONT", false}},
       {{"d0", 21}}, true, {}, none, true, 0},
      {"PlaceUdfRlpSetScrew",
       [&] { return PlaceUdfRlpSetScrew(mold_, a.root, P(PRO_SURFACE, L"BOTTOM"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                        M(PRO_POINT, L"MOLD_PNT"), 21); },
       true, "rlp_setscrew",
       {{"bottom_surface", "PLATE.PRT:BOTTOM", true}, {"location_point", mold_pnt, true},
        {"front", "MOLD.ASM:MOLD_FRONT", false}},
       {{"d0", 21}}, true, {}, none, false, 0},
      {"PlaceUdfCutQuilt", [&] { return PlaceUdfCutQuilt(plate_, a.path, M(PRO_QUILT, L"MOLD_QUILT")); }, false,
       "cut_quilt", {{"cutquilt", "MOLD.ASM:MOLD_QUILT", true}}, {}, true, c40, none, true, 0},
      {"PlaceUdfTaperLock",
       [&] {
         // The position is part of the template name: "c" leads to taperlock_c. SetUp leaves "a",
         // so the row sets it inside its own call, right before the placement that reads it.
         InterlockPlacement.Position = "c";
         return PlaceUdfTaperLock(mold_, a.root, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                  M(PRO_SURFACE, L"MOLD_SIDE"), 21, 22);
       },
       true, "taperlock_c",
       {{"front", "MOLD.ASM:MOLD_FRONT", false}, {"side", "MOLD.ASM:MOLD_SIDE", false},
        {"top", "MOLD.ASM:MOLD_TOP", false}},
       {{"d4", 21}, {"d5", 22}}, true, {}, none, false, 2},
      {"PlaceUdfQuiltCopy", [&] { return PlaceUdfQuiltCopy(plate_, a.path, M(PRO_QUILT, L"MOLD_QUILT")); }, false,
       "quilt_copy", {{"quilt", "MOLD.ASM:MOLD_QUILT", true}}, {}, true, c40, none, true, 0},
      {"PlaceUdfDatumSymbol",
       [&] { return PlaceUdfDatumSymbol(plate_, a.path, "datumsymbol_cr", P(PRO_SURFACE, L"BOTTOM"),
                                        P(PRO_SURFACE, L"FRONT"), M(PRO_SURFACE, L"MOLD_SIDE"), true); },
       false, "datumsymbol_cr",
       {{"请选择镶件的底面", "PLATE.PRT:BOTTOM", false}, {"请选择长度方向的基准面", "PLATE.PRT:FRONT", false},
        {"请选择基准角的另一面", "MOLD.ASM:MOLD_SIDE", true}},
       {}, true, c40, none, true, 0},
      {"PlaceUdfSurfaceCopyMerge",
       [&] { return PlaceUdfSurfaceCopyMerge(mold_, P(PRO_QUILT, L"PQ"), M(PRO_QUILT, L"MOLD_QUILT")); }, true,
       "surface_copy_merge", {{"surface_merge", "PLATE.PRT:PQ", true}, {"surface_original", "MOLD.ASM:MOLD_QUILT", false}},
       {}, false, {}, none, true, 0},
      {"PlaceUdfSurfaceCopyMergeWithId",
       [&] { return PlaceUdfSurfaceCopyMergeWithId(mold_, P(PRO_QUILT, L"PQ"), M(PRO_QUILT, L"MOLD_QUILT")); }, true,
       "surface_copy_merge", {{"surface_merge", "PLATE.PRT:PQ", true}, {"surface_original", "MOLD.ASM:MOLD_QUILT", false}},
       {}, false, {}, none, true, 2},
      {"PlaceUdfReplace",
       [&] { return PlaceUdfReplace(plate_, a.path, P(PRO_SURFACE, L"TOP"), M(PRO_SURFACE, L"MOLD_TOP"), true, false); },
       false, "replace", {{"replace_surface", "PLATE.PRT:TOP", false}, {"surface", "MOLD.ASM:MOLD_TOP", true}}, {},
       true, c40, none, false, 0},
      {"PlaceUdfSpringAxisSur",
       [&] { return PlaceUdfSpringAxisSur(mold_, a.path, P(PRO_SURFACE, L"TOP"), P(PRO_AXIS, L"PAX"), 21); }, true,
       "spring_axis_sur", {{"locating_axis", "PLATE.PRT:PAX", true}, {"surface", "PLATE.PRT:TOP", true}},
       {{"d0", 21}}, false, {}, x40, true, 0},
      {"PlaceUdfSpringPnt",
       [&] { return PlaceUdfSpringPnt(mold_, a.path, P(PRO_SURFACE, L"TOP"), P(PRO_POINT, L"P1"), 21); }, true,
       "spring_pnt", {{"locating_point", p1, true}, {"surface", "PLATE.PRT:TOP", true}}, {{"d0", 21}}, false, {}, x40,
       false, 0},
      {"PlaceUdfCsysCopy", [&] { return PlaceUdfCsysCopy(plate_, a.path, M(PRO_CSYS, L"MOLD_CSYS")); }, false,
       "csys_copy", {{"CSYS", "MOLD.ASM:MOLD_CSYS", true}}, {}, true, c40, none, true, 2},
      {"PlaceUdfPocketDelCorner",
       [&] { return PlaceUdfPocketDelCorner(plate_, Own(PRO_SURFACE, L"BOTTOM"), Own(PRO_SURFACE, L"FRONT"),
                                            Own(PRO_SURFACE, L"SIDE"), Own(PRO_SURFACE, L"BACK"),
                                            Own(PRO_SURFACE, L"LEFT"), 21, 22); },
       false, "pocket_del_corner",
       {{"bottom_surface", "PLATE.PRT:BOTTOM", false}, {"below_surface", "PLATE.PRT:FRONT", false},
        {"right_surface", "PLATE.PRT:SIDE", false}, {"up_surface", "PLATE.PRT:BACK", false},
        {"left_surface", "PLATE.PRT:LEFT", false}},
       {{"d5", 21}, {"d6", 22}}, false, {}, none, true, 0},
      {"PlaceUdfPocketRadius",
       [&] { return PlaceUdfPocketRadius(plate_, Own(PRO_EDGE, L"E1"), Own(PRO_EDGE, L"E2"), Own(PRO_EDGE, L"E3"),
                                         Own(PRO_EDGE, L"E4"), 21); },
       false, "pocket_radius",
       {{"pocket_edge1", "PLATE.PRT:E1", false}, {"pocket_edge2", "PLATE.PRT:E2", false},
        {"pocket_edge3", "PLATE.PRT:E3", false}, {"pocket_edge4", "PLATE.PRT:E4", false}},
       {{"d4", 21}}, false, {}, none, true, 0},
      {"PlaceUdfEraseCorner",
       [&] { return PlaceUdfEraseCorner(plate_, Own(PRO_SURFACE, L"BOTTOM"), Own(PRO_SURFACE, L"FRONT"),
                                        Own(PRO_POINT, L"P1"), Own(PRO_POINT, L"P2"), 21, 22); },
       false, "erase_corner",
       {{"bottom_surface", "PLATE.PRT:BOTTOM", false}, {"horizontal_surface", "PLATE.PRT:FRONT", false},
        {"right_up_point", p1, false}, {"left_down_point", "PLATE.PRT:P2", false}},
       {{"d2", 21}, {"d3", 22}}, false, {}, none, true, 0},
  };
}

// The group a row's placer made, as the row says it: its template, references, values, context,
// intersections, and what the placer answered.
void UdfPlacers::ExpectGroupAsRowSays(const PlacerCase& c) {
  // The group is looked for in the model the template is placed in, not in the owner of the picked
  // items. A hole in the plate leaves its group in the plate even when its point lies in the mold.
  host::Model* target = c.in_mold ? Mold() : Plate();
  // Earlier rows have left groups in the same two models, so the count is taken just before the
  // call. Without the check for exactly one more, back() could be an older row's group, and the
  // comparisons would be about the wrong placement.
  size_t groups = target->groups().size();
  int result = c.call();
  ASSERT_EQ(target->groups().size(), groups + 1) << "nothing placed: " << result;
  const host::UdfGroup& g = target->groups().back();
  // The expected path is the root folder, the folder of the system templates and the name as the
  // row spells it, with no file extension. The group's own name is the normalised form, so
  // taperlock_d is found as TAPERLOCK_D.
  EXPECT_EQ(g.template_path, std::string(AddInRootFolder.GetString()) + "udf\\udf_for_system\\" + c.template_name);
  EXPECT_EQ(g.name, host::NormalizeName(c.template_name));
  // Fatal, because the loop below indexes the group's references by the row's count and would read
  // past the end of a shorter list.
  ASSERT_EQ(g.references.size(), c.refs.size());
  for (size_t i = 0; i < c.refs.size(); ++i) {
    EXPECT_EQ(g.references[i].prompt, c.refs[i].prompt) << i;
    EXPECT_EQ(g.references[i].model + ":" + g.references[i].item_name, c.refs[i].item) << i;
    EXPECT_EQ(g.references[i].external, c.refs[i].external) << i;
  }
  ASSERT_EQ(g.values.size(), c.values.size());
  for (size_t i = 0; i < c.values.size(); ++i) {
    EXPECT_EQ(g.values[i].symbol, c.values[i].first) << i;
    // Exact comparison is fine for these doubles: the values are whole numbers that should arrive
    // just as they were given.
    EXPECT_EQ(g.values[i].value, c.values[i].second) << i;
  }
  EXPECT_EQ(g.has_context, c.has_context);
  // The ids are compared when a context is expected. In the other rows the empty list is only a
  // filler.
  if (c.has_context) {
    EXPECT_EQ(g.context.ids, c.context);
  }
  ASSERT_EQ(g.intersections.size(), c.intersections.size());
  for (size_t i = 0; i < c.intersections.size(); ++i) {
    EXPECT_EQ(g.intersections[i].path.ids, c.intersections[i]);
    EXPECT_EQ(g.intersections[i].visibility, 1);
  }
  EXPECT_EQ(g.dissolved, c.dissolved);
  // A dissolved group keeps its record and its list of feature ids in the model, but its features
  // no longer belong to it and carry group id 0. Features of a group that was kept carry that
  // group's id.
  for (int id : g.feature_ids) EXPECT_EQ(target->FindFeature(id)->group_id, c.dissolved ? 0 : g.id);
  if (c.id_position == 0) {
    EXPECT_EQ(result, PRO_TK_NO_ERROR);
  } else {
    // Asserted first because the position becomes an index: position 2 reads feature_ids[1], which
    // needs at least two ids.
    ASSERT_GE(g.feature_ids.size(), static_cast<size_t>(c.id_position));
    EXPECT_EQ(result, g.feature_ids[static_cast<size_t>(c.id_position - 1)]);
  }
}

TEST_F(UdfPlacers, EveryPlacerHandsTheHostWhatItsRowSays) {
  PlacerArgs a;
  a.path = plate_path_;
  a.root = mold_root_;
  // The array starts empty and grows by one element at a time. It is passed by address because
  // growing may move it, and a.paths has to follow.
  ASSERT_EQ(ProArrayAlloc(0, sizeof(ProAsmcomppath), 1, reinterpret_cast<ProArray*>(&a.paths)), PRO_TK_NO_ERROR);
  // With PRO_VALUE_UNUSED as the index the path is appended, so component 40 comes first and 41
  // second, as the quilt cut's row expects.
  ProArrayObjectAdd(reinterpret_cast<ProArray*>(&a.paths), PRO_VALUE_UNUSED, 1, &plate_path_);
  ProArrayObjectAdd(reinterpret_cast<ProArray*>(&a.paths), PRO_VALUE_UNUSED, 1, &other_plate_path_);
  std::vector<PlacerCase> cases = PocketAndPillarRows(a);
  for (std::vector<PlacerCase> more : {EjectorAndHoleRows(a), GateLockAndSurfaceRows(a)})
    cases.insert(cases.end(), more.begin(), more.end());
  // The three parts hold 9, 15 and 17 rows. The fixed total catches a row that gets lost; adding a
  // row means raising it.
  ASSERT_EQ(cases.size(), 41u);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.placer);
    // A fatal check inside the helper leaves only the helper. This wrapper ends the test too, so
    // the rows after a failed one do not run on models in an unexpected state.
    ASSERT_NO_FATAL_FAILURE(ExpectGroupAsRowSays(c));
  }
  // Freed after the last row, because the quilt cut's lambda reads the array when it is called,
  // not when the table is built.
  ProArrayFree(reinterpret_cast<ProArray*>(&a.paths));

  // The caller's selections are still the caller's.
  for (ProSelection s : selections_) {
    // Asking for the item needs a selection that is still allocated. A placer that freed its
    // argument would break this, and TearDown would free the same selection again.
    ProModelitem item;
    EXPECT_EQ(ProSelectionModelitemGet(s, &item), PRO_TK_NO_ERROR);
  }
}

TEST_F(UdfPlacers, TheTaperLockBringsInTheInterlockAssembly) {
  // Set before the call, since the placer takes the last letter of the template name from it. The
  // group name TAPERLOCK_D below confirms that this value was used.
  InterlockPlacement.Position = "d";
  int id = PlaceUdfTaperLock(mold_, mold_root_, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                             M(PRO_SURFACE, L"MOLD_SIDE"), 20, 100);
  // A positive answer is a feature id, a negative one a refusal. The id is checked before it is
  // used to look up the feature.
  ASSERT_GT(id, 0);
  const host::Feature* component = Mold()->FindFeature(id);
  // A feature that is not a component has nothing to follow here, so this is asserted before the
  // model and placement are read.
  ASSERT_TRUE(component->component);
  EXPECT_EQ(component->component->model->DisplayName(), "TAPERED_LOCK.ASM");
  EXPECT_EQ(Mold()->groups().back().name, "TAPERLOCK_D");
  // On the top plane, d4 (20) inside the edge plane (MOLD_FRONT, y -30, its normal out along
  // -y) and d5 (100) off the centre plane (MOLD_SIDE, x 40, normal +x).
  EXPECT_EQ(component->component->placement.origin, (host::Vec3{140, -10, 50}));
}

// The wedge pockets bring the wedge assembly (with spring washers in the "w" variants), d2
// along x from the side plane in the "_x" variants and along y from the front plane in the
// "_y" ones, d1 across, d0 in from the picked face (TOP, z 120, its normal up) with its z axis
// into the material behind it; the lock pin groups bring the pin and, with a set screw, the
// screw, where the pin's axis meets the bottom face.
TEST_F(UdfPlacers, TheWedgeAndLockPinGroupsBringThePreparedModels) {
  // One wedge variant, the model it should bring and the origin worked out for it from the values
  // below.
  struct Case {
    const char* udf;
    const char* model;
    host::Vec3 origin;
  };
  // These are d0, d1 and d2. In the "_x" variant x is 40 + 13 and y is -30 - 12. In the "_y"
  // variant the last two change places: x is 40 + 12 and y is -30 - 13. The depth is the same in
  // both, z 120 - 2 = 118.
  const double d[] = {2, 12, 13};
  for (const Case& c : {Case{"wedge_cv_x", "WEDGE.ASM", {53, -42, 118}},
                        Case{"wedge_wcr_y", "WEDGE_W.ASM", {52, -43, 118}}}) {
    SCOPED_TRACE(c.udf);
    ASSERT_EQ(PlaceUdfWedgePocket(mold_, plate_path_, P(PRO_SURFACE, L"TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                  M(PRO_SURFACE, L"MOLD_SIDE"), d, c.udf),
              PRO_TK_NO_ERROR);
    const host::UdfGroup& group = Mold()->groups().back();
    // This placer answers with a status and not an id, so the component is reached through the
    // group, where it is the second feature. The size check guards that index.
    ASSERT_GE(group.feature_ids.size(), 2u);
    const host::Feature* component = Mold()->FindFeature(group.feature_ids[1]);
    ASSERT_TRUE(component->component);
    EXPECT_EQ(component->component->model->DisplayName(), c.model);
    EXPECT_EQ(component->component->placement.origin, c.origin);
    EXPECT_EQ(component->component->placement.z, (host::Vec3{0, 0, -1}));
  }

  ASSERT_EQ(PlaceUdfRlpSetScrew(mold_, mold_root_, P(PRO_SURFACE, L"BOTTOM"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                M(PRO_POINT, L"MOLD_PNT"), 21),
            PRO_TK_NO_ERROR);
  ASSERT_EQ(PlaceUdfLockPin(mold_, mold_root_, P(PRO_SURFACE, L"BOTTOM"), M(PRO_SURFACE, L"MOLD_FRONT"),
                            M(PRO_POINT, L"MOLD_PNT"), 21),
            PRO_TK_NO_ERROR);
  // Counted after both placements, because the wedge groups stand earlier in the same list. Group
  // n - 2 is the set screw group and n - 1 the lock pin group, matching the two entries of
  // brought.
  const size_t n = Mold()->groups().size();
  const std::vector<std::vector<std::string>> brought = {{"RLP.PRT", "SETSCREW.PRT"}, {"RLP.PRT"}};
  for (size_t i = 0; i < 2; ++i) {
    std::vector<std::string> models;
    // The lock pin group is dissolved by now, but its record still lists its features, so both
    // groups can be searched in the same way.
    for (int id : Mold()->groups()[n - 2 + i].feature_ids) {
      const host::Feature* f = Mold()->FindFeature(id);
      // Features of the group that are not components bring no model and have no placement to
      // check.
      if (!f->component) continue;
      models.push_back(f->component->model->DisplayName());
      // The pin and its set screw at the point, sunk d0 into the plate from the face BOTTOM
      // names (z 100, its normal down), their z axis into the plate: both on the pin's head.
      const host::Vec3 at = f->component->placement.origin;
      // The point gives x 10 and y 20, while its own z of 130 plays no part: its axis meets the
      // face at z 100, and d0 of 21 leads on to 121.
      EXPECT_EQ(at, (host::Vec3{10, 20, 121})) << models.back();
      EXPECT_EQ(f->component->placement.z, (host::Vec3{0, 0, 1})) << models.back();
    }
    // The whole list is compared, so a missing model, an extra one or a different order in the
    // group fails.
    EXPECT_EQ(models, brought[i]) << i;
  }
}

TEST_F(UdfPlacers, ARefusedCreationIsNeverAnId) {
  host::Model* plate = Plate();
  // Counted once here and compared at the end, so one check covers the refused calls in between.
  size_t features = plate->features().size();
  // A plane where the point belongs: the host's status, below 0, and nothing created.
  int id = PlaceUdfPillar(plate_, plate_path_, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_SURFACE, L"MOLD_TOP"),
                          M(PRO_SURFACE, L"MOLD_FRONT"), 30);
  // Refusals are negative and feature ids positive, so a caller can tell them apart by sign,
  // provided the placer passes the host's status on and does not turn it into an id.
  EXPECT_EQ(id, PRO_TK_INVALID_TYPE);
  // A family name that names no template.
  EXPECT_EQ(PlaceUdfScrewBody(plate_, plate_path_, M(PRO_SURFACE, L"MOLD_TOP"), M(PRO_POINT, L"MOLD_PNT"), 20,
                              "screw_none"),
            PRO_TK_E_NOT_FOUND);
  // The values and selections of this call are usable, which leaves the missing template name as
  // the reason for the refusal.
  const double dims[] = {1, 2, 3};
  EXPECT_EQ(PlaceUdfWedgePocket(mold_, plate_path_, P(PRO_SURFACE, L"TOP"), M(PRO_SURFACE, L"MOLD_FRONT"),
                                M(PRO_SURFACE, L"MOLD_SIDE"), dims, nullptr),
            PRO_TK_E_NOT_FOUND);
  // A missing selection leaves its reference out.
  EXPECT_EQ(PlaceUdfCutQuilt(plate_, plate_path_, nullptr), PRO_TK_NOT_VALID);
  // A diameter of 0.
  EXPECT_EQ(PlaceUdfPillarHole(plate_, plate_path_, P(PRO_SURFACE, L"BOTTOM"), M(PRO_POINT, L"MOLD_PNT"), 0.0),
            PRO_TK_BAD_INPUTS);
  // No values at all: refused before the host is asked.
  size_t notes = host::TheJournal().TextsOf(host::JournalKind::Note).size();
  // The number of notes in the journal must not change. That is how the test sees that the null
  // values were caught before a request reached the host.
  EXPECT_EQ(PlaceUdfShdHole(plate_, plate_path_, P(PRO_SURFACE, L"BOTTOM"), M(PRO_POINT, L"MOLD_PNT"), nullptr, true),
            PRO_TK_BAD_INPUTS);
  EXPECT_EQ(host::TheJournal().TextsOf(host::JournalKind::Note).size(), notes);
  // The refused calls were aimed at both the plate and the mold, so both are checked for groups.
  EXPECT_EQ(plate->features().size(), features);
  EXPECT_TRUE(plate->groups().empty());
  EXPECT_TRUE(Mold()->groups().empty());
}

TEST_F(UdfPlacers, ATemplateWithTooFewFeaturesGivesNoId) {
  // A root folder of our own whose pillar template creates a single feature.
  testing_support::TempDir root;
  // The three references and the symbol d0 are what the pillar placer fills in, so the placement
  // itself succeeds. The template differs in creating one feature, while the pillar's answer is
  // the id of the second.
  root.WriteFile("udf/udf_for_system/pillar.udf", R"({"format": "tarnis-udf 1", "name": "pillar",
    "references": [{"prompt": "top_surface", "kind": "surface"}, {"prompt": "location_point", "kind": "point"},
                   {"prompt": "bottom_surface", "kind": "surface"}],
    "dimensions": [{"symbol": "d0", "value": 30}],
    "features": [{"type": "hole", "name": "ONLY", "dimensions": ["d0"]}]})");
  // From here on templates are read from the temporary folder, which lasts until the end of the
  // test. TearDown clears the setting.
  AddInRootFolder = (root.path() + "\\").c_str();
  int id = PlaceUdfPillar(plate_, plate_path_, M(PRO_POINT, L"MOLD_PNT"), M(PRO_SURFACE, L"MOLD_TOP"),
                          M(PRO_SURFACE, L"MOLD_FRONT"), 30);
  // The group has one id and position 2 is wanted, so the answer has to be an error and not the id
  // of the one feature that exists.
  EXPECT_EQ(id, PRO_TK_GENERAL_ERROR);
  ASSERT_EQ(Plate()->groups().size(), 1u);  // the group was placed and stays
  EXPECT_FALSE(Plate()->groups()[0].dissolved);
}

TEST_F(UdfPlacers, TheQuiltCutIntersectsEveryPathItIsGiven) {
  ProAsmcomppath* paths = nullptr;
  // Allocated without elements, because an empty array and a null pointer are two different ways
  // of giving no paths, and both are tried.
  ASSERT_EQ(ProArrayAlloc(0, sizeof(ProAsmcomppath), 1, reinterpret_cast<ProArray*>(&paths)), PRO_TK_NO_ERROR);
  // The same selection serves for all three cuts, which works because a placer leaves it with the
  // caller.
  ProSelection quilt = M(PRO_QUILT, L"MOLD_QUILT");
  // None: the cut is placed all the same, with no intersection.
  EXPECT_GT(PlaceUdfAsmQuiltCut(mold_, quilt, paths), 0);
  EXPECT_TRUE(Mold()->groups().back().intersections.empty());
  EXPECT_GT(PlaceUdfAsmQuiltCut(mold_, quilt, nullptr), 0);
  EXPECT_TRUE(Mold()->groups().back().intersections.empty());
  // More than the 38 a fixed table would have held: every one of them.
  for (int i = 0; i < 40; ++i)
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&paths), PRO_VALUE_UNUSED, 1,
                      i % 2 ? &other_plate_path_ : &plate_path_);
  EXPECT_GT(PlaceUdfAsmQuiltCut(mold_, quilt, paths), 0);
  // A reference into the newest group. It stays good because no group is added to the mold after
  // this point.
  const auto& cuts = Mold()->groups().back().intersections;
  // The 40 entries are two paths in turn, so the count also shows that repeated paths are kept.
  // Even positions hold component 40 and odd ones 41, which is why entry 39 must be 41.
  ASSERT_EQ(cuts.size(), 40u);
  EXPECT_EQ(cuts[39].path.ids, std::vector<int>{41});
  EXPECT_TRUE(Mold()->groups().back().dissolved);
  ProArrayFree(reinterpret_cast<ProArray*>(&paths));
}

TEST_F(UdfPlacers, ReplaceFollowsTheOtherModelAndPartModeFlags) {
  // The replacing surface in the same plate: internal.
  ASSERT_EQ(PlaceUdfReplace(plate_, plate_path_, P(PRO_SURFACE, L"TOP"), P(PRO_SURFACE, L"BOTTOM"), false, false),
            PRO_TK_NO_ERROR);
  // Index 1 is the replacing surface; index 0 is the face it replaces. The two flags of the call
  // are the other model and part mode, in that order.
  EXPECT_FALSE(Plate()->groups().back().references[1].external);
  EXPECT_TRUE(Plate()->groups().back().has_context);
  // In part mode: both internal, no assembly reference, even when told of another model.
  ASSERT_EQ(PlaceUdfReplace(plate_, plate_path_, Own(PRO_SURFACE, L"TOP"), Own(PRO_SURFACE, L"BOTTOM"), true, true),
            PRO_TK_NO_ERROR);
  // The plate holds two groups by now and back() is the newer one, so this and the next check are
  // about the part mode call.
  EXPECT_FALSE(Plate()->groups().back().references[1].external);
  EXPECT_FALSE(Plate()->groups().back().has_context);
  // Another model's surface handed over as internal is refused by the host.
  EXPECT_EQ(PlaceUdfReplace(plate_, plate_path_, P(PRO_SURFACE, L"TOP"), M(PRO_SURFACE, L"MOLD_TOP"), false, false),
            PRO_TK_BAD_CONTEXT);
}

}  // namespace

}  // namespace udf_placers_test
