// The member steps of the slider build: the sizes and parameters of the slider body, the
// locking block, the guide rails with their screws and dowel pins, the angular pins and the
// holder with its screws, and the removal of members switched off. Every model was found
// and renamed before the first of these steps (slider_build.cpp).
#include <cmath>
#include <cstdlib>

#include "common/dimensions.h"
#include "common/catalogue_text.h"
#include "common/model_values.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/record/catalogue_paths.h"
#include "slider/slider_build_run.h"
#include "slider/slider_symbols.h"

namespace slider_build {


namespace {

// Yields 0.0 when the dimensions cannot be collected, because value starts there and only the
// lookup changes it.
double DimBySymbol(ProMdl model, const char* symbol) {
  double value = 0.0;
  ProDimension* dims = nullptr;
  // Gives up only when the collection failed and left no array. An array that came with an error
  // code is still searched, and is then freed below like any other.
  if (CollectDimensions(model, &dims) != PRO_TK_NO_ERROR && !dims) return value;
  GetDimValueBySymbol(dims, symbol, &value);
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  return value;
}

// Value k (from 1) of a screw data row, as a number.
double Data(const CStringArray& row, int k) { return Num(row[k - 1]); }

// The screw of a rail or of the holder: size M at 2, the length at 3, the screw data's
// values 2, 3, 4, 5 and 8 at 6, 5, 4, 11 and 0; its order code "M" + size + "x" + length.
void SizeScrew(ProMdl screw, const CString& size, const CString& length, const CStringArray& data) {
  // The data row needs at least eight entries, because Data(data, 8) reads index 7.
  SetDimensionsAtPositions(screw, {{2, Num(size)}, {3, Num(length)}, {6, Data(data, 2)}, {5, Data(data, 3)}, {4, Data(data, 4)},
                    {11, Data(data, 5)}, {0, Data(data, 8)}});
  SetModelParameters(screw, {{"ORD_NUMBER", "M" + size + "x" + length}});
}

// Removes a member switched off: the feature of its stored id (with its dependants) and
// the id parameter set to "0".
void Remove(Run& run, const char* id_name) {
  // An id below 1 means the member is not in the assembly, so switching off a member that was
  // never built changes nothing. The id is written only after the delete, which still needs the
  // old number.
  const int id = run.Stored(id_name);
  if (id < 1) return;
  run.Delete(id);
  run.WriteId(id_name, 0);
}

// The parameter name of a numbered slot: kind "AGPIN" and slot 2 give "AGPIN2_ID".
CString SlotName(const char* kind, int slot) {
  CString name;
  name.Format("%s%d_ID", kind, slot);
  return name;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The slider body.

void BuildBody(Run& run) {
  Member& body = run.members[kBody];
  // Cleared before the test for a body, so that without a body model BuildPins finds no room for
  // the second quilt and removes its copies. BuildBody therefore has to run before BuildPins.
  run.quilt_b = false;
  if (!body) return;
  const SliderDialogValues& v = run.v;
  const SliderAccessoryValues& a = run.a;
  const double dia = Num(v.DIA_AGP), angle = Num(v.AGP_ANGLE), mount = std::fabs(Num(v.GR_H));
  // The top of a wing is the rail height plus the mounting height, less H1 unless the rail is of
  // type "H". With a rail height of 30, a mounting height of 5 and H1 of 8, type "H" gives 35 and
  // the other types give 27. The signs of the two heights are dropped, so a negative entry counts
  // by its size.
  const double left = std::fabs(Num(a.GRL_H)) + mount - (a.GRL_TYPE == "H" ? 0.0 : Num(a.GRL_H1));
  const double right = std::fabs(Num(a.GRR_H)) + mount - (a.GRR_TYPE == "H" ? 0.0 : Num(a.GRR_H1));
  namespace b = slider_templates::body;
  // Some rows are derived, not copied. The pin count is passed in tenths, so 2 pins give 0.2. The
  // taper stands 2 degrees steeper than the pin, so 18 gives 20, the same offset the locking block
  // and the holder use. The pin hole has 1 of play below a diameter of 21 and 2 from there on: 20
  // gives 21, and 25 gives 27.
  SetDimensionsBySymbol(body.model, {{b::kPinCount, Num(v.QTY_AGP) / 10},
                       {b::kWidth, Num(v.SL_W)},
                       {b::kLength, Num(v.SL_L)},
                       {b::kHeight, Num(v.SL_H1)},
                       {b::kFlangeHeight, Num(v.SL_H2)},
                       {b::kBottomAngle, Num(v.SL_BOTTOM_ANG)},
                       {b::kTaperLocation, Num(v.SL_TAPER_LOC)},
                       {b::kFlatHeight, Num(v.SL_FLAT_H)},
                       {b::kTaperAngle, angle + 2},
                       {b::kPinLocation, Num(v.AGP_LOC)},
                       {b::kPinAngle, angle},
                       {b::kPinHole, dia < 21 ? dia + 1 : dia + 2},
                       {b::kLeftWingTop, left},
                       {b::kRightWingTop, right},
                       {b::kLeftWing, std::fabs(Num(a.GRL_K))},
                       {b::kRightWing, std::fabs(Num(a.GRR_K))},
                       {b::kFirstPin, Num(v.AGP1_LOC)},
                       {b::kPinDistance, Num(v.AGP_DIST)},
                       {b::kSideAngle, Num(v.SL_SIDE_ANG)},
                       {b::kStroke, Num(v.STROKE)},
                       {b::kPinDiameter, dia}});
  // The regeneration has to come before the two quilt heights are read, since they are taken from
  // the model and must reflect the sizes just set.
  ProSolidRegenerate(body.model, 0);
  // The second quilt has room only when its high dimension exceeds the low one by more than 2: 30
  // over 27 passes, 30 over 28 does not.
  run.quilt_b = DimBySymbol(body.model, b::kSecondQuiltHigh) - 2.0 > DimBySymbol(body.model, b::kSecondQuiltLow);
}

// ---------------------------------------------------------------------------------------
// The locking block.

double LockBlockScrewFactorOf(double size) { return size <= 6.5 ? 2.2 : size <= 8.5 ? 2.0 : 1.75; }

// Sizes the locking block part and its screw, then regenerates the assembly that holds them. Each
// model is tested separately, so a missing one skips only its own step.
void BuildLockBlock(Run& run) {
  const SliderAccessoryValues& a = run.a;
  bool typ = true;
  // The screw length wanted is the size times its factor plus the height the screw passes through.
  // For M8 on type "1" with H1 40 and H 25 that is 8 * 2.0 + 15 = 31. The same call sets typ,
  // which the assembly's TYP parameter takes below.
  const double required = Num(a.LB_M) * LockBlockScrewFactor(Num(a.LB_M)) + LockBlockEngagedHeight(a, &typ);
  if (run.v.LOCKING_BLOCK != "YES") {
    Remove(run, "LOCKBLOCK_ID");
    return;
  }
  const CString& type = a.LB_TYPE;
  // True when the block type equals one of the listed codes. The rows below depend on it, because
  // the type decides which dimensions are set and from which values.
  auto any = [&type](std::initializer_list<const char*> codes) {
    for (const char* c : codes)
      if (type == c) return true;
    return false;
  };
  if (Member& block = run.members[kLockAsm]) SetModelParameters(block.model, {{"TYP", typ ? "YES" : "NO"}});
  if (Member& part = run.members[kLockPart]) {
    const double w = Num(a.LB_W), w1 = Num(a.LB_W1), f = Num(a.LB_F), m = Num(a.LB_M), h = Num(a.LB_H);
    const double c1 = Num(a.LB_C1), c2 = Num(a.LB_C2), c3 = Num(a.LB_C3), c4 = Num(a.LB_C4);
    namespace lb = slider_templates::lock_block;
    // The type is passed in tenths, so type "5" gives 0.5 and type "10" gives 1.0. The row list is
    // built up in steps and written in one call at the end.
    std::vector<std::pair<const char*, double>> rows = {
        {lb::kLockingAngle, Num(run.v.AGP_ANGLE) + 2}, {lb::kType, Num(type) / 10}, {lb::kLength, Num(a.LB_L)},
        {lb::kWidth, w}, {lb::kH1, Num(a.LB_H1)}, {lb::kH2, Num(a.LB_H2)}};
    // Types "5", "9" and "10" take the angle from the other side, under a symbol of its own: an
    // entry of 70 is written as 20.
    if (!any({"5", "9", "10"}))
      rows.push_back({lb::kAngle, Num(a.LB_ANGLE)});
    else
      rows.push_back({lb::kAngleComplement, 90 - Num(a.LB_ANGLE)});
    // The W1 and F steps are worked out from the widths by type. With W 40 and W1 30, types "1"
    // and "5" take a W1 step of 30, types "6" and "7" take 35 with an F step of 5, type "8" takes
    // 10, and type "2" takes only an F step of 10. Types "9" and "10" use the F value itself, once
    // added to W1 and once alone. Types "3" and "4" set neither step.
    if (any({"1", "5"})) rows.push_back({lb::kW1Step, w1});
    if (any({"6", "7"})) rows.push_back({lb::kW1Step, (w1 + w) * 0.5});
    if (any({"8"})) rows.push_back({lb::kW1Step, w - w1});
    if (any({"9", "10"})) rows.push_back({lb::kW1Step, w1 + f});
    if (any({"2"})) rows.push_back({lb::kFStep, w - w1});
    if (any({"6", "7"})) rows.push_back({lb::kFStep, (w - w1) * 0.5});
    if (any({"9", "10"})) rows.push_back({lb::kFStep, f});
    rows.insert(rows.end(), {{lb::kAngle1, Num(a.LB_ANGLE1)}, {lb::kJ, Num(a.LB_J)}, {lb::kK, Num(a.LB_K)},
                             {lb::kAngle1Back, Num(a.LB_ANGLE1)}, {lb::kA, Num(a.LB_A)}, {lb::kB, Num(a.LB_B)},
                             {lb::kScrewCount, Num(a.LB_N)}});
    // For these four types the height dimension covers H1 and H together; for the others it is H
    // alone. The screw spacing that follows divides the length between the two end distances: L
    // 100, A 15 and 3 screws give (100 - 30) / 2 = 35.
    rows.push_back({lb::kHeight, any({"4", "5", "6", "9"}) ? Num(a.LB_H1) + h : h});
    // The spacing of a row of one screw is no length at all: the template keeps its own.
    if (Num(a.LB_N) > 1) rows.push_back({lb::kScrewSpacing, (Num(a.LB_L) - 2 * Num(a.LB_A)) / (Num(a.LB_N) - 1)});
    rows.insert(rows.end(), {{lb::kScrewSize, m}, {lb::kThreadSize, m}});
    // The types left out here are the ones for which LockBlockEngagedHeight reports typ as false.
    // For the rest, the depth leaves the screw size plus 1 below M11 and plus 2 above: with H 40,
    // M10 gives 29 and M12 gives 26.
    if (any({"1", "2", "3", "7", "8", "10"})) rows.push_back({lb::kScrewDepth, m < 11 ? h - m - 1 : h - m - 2});
    // Each of the four C values drives four dimensions, marked a to d, and all four must get the
    // same number for the corners to agree.
    rows.insert(rows.end(), {{lb::kC1a, c1}, {lb::kC2a, c2}, {lb::kC3a, c3}, {lb::kC4a, c4}, {lb::kC3c, c3},
                             {lb::kC4c, c4}, {lb::kC1c, c1}, {lb::kC2c, c2}, {lb::kC1b, c1}, {lb::kC2b, c2},
                             {lb::kC3b, c3}, {lb::kC4b, c4}, {lb::kC3d, c3}, {lb::kC4d, c4}, {lb::kC1d, c1},
                             {lb::kC2d, c2}});
    SetDimensionsBySymbol(part.model, rows);
  }
  if (Member& screw = run.members[kLockScrew]) {
    // The length set at position 3 is the one picked from the length series of this screw size,
    // not the calculated one. This screw uses data values up to 10, so its row needs ten entries
    // where SizeScrew needs eight.
    const CString chosen = PickSeriesValue(ScrewLengthSeriesPath(a.LB_M), required);
    const CStringArray& data = run.ScrewData(a.LB_M);
    SetDimensionsAtPositions(screw.model, {{2, Num(a.LB_M)}, {6, Data(data, 2)}, {5, Data(data, 3)}, {4, Data(data, 4)},
                            {11, Data(data, 5)}, {14, Data(data, 6)}, {15, Data(data, 7)}, {0, Data(data, 8)},
                            {18, Data(data, 9)}, {19, Data(data, 10)}, {3, Num(chosen)}});
  }
  // Comes last so that the assembly is regenerated with the new part and screw sizes and the TYP
  // parameter already in place.
  if (Member& block = run.members[kLockAsm]) ProSolidRegenerate(block.model, 0);
}

// ---------------------------------------------------------------------------------------
// The guide rails.

namespace {

// The values of one rail, bound by reference to the fields of the run, so a RailFields may not
// outlive the run it was filled from. BuildRails fills it by position: nearly all the members have
// the same type, so two swapped entries would still compile and put values on the wrong
// dimensions. A new member needs its place in both lists.
struct RailFields {
  const CString &on, &w, &h, &l, &k, &front, &back, &dowel, &d, &e1, &f1, &e2, &f2, &l2, &m, &screw_l, &n, &a1,
      &b1, &a2, &b2, &a3, &b3, &r1, &r2, &drw, &type, &h1;
  const char* id_name;
  MemberIndex assembly, part, dowel_pin, screw;
  bool left;
};

// Builds either rail from its fields. The side shows only in the member indexes, the id name and
// the left flag, so a change here affects both rails.
void BuildRail(Run& run, const RailFields& r) {
  if (r.on != "YES") {
    Remove(run, r.id_name);
    return;
  }
  if (Member& part = run.members[r.part]) {
    double front = 0.0, back = 0.0;
    namespace g = slider_templates::guide_rail;
    namespace gr = slider_templates::guide_rail_r;
    namespace gl = slider_templates::guide_rail_l;
    std::vector<std::pair<const char*, double>> rows = {
        {g::kBottomAngle, Num(run.v.SL_BOTTOM_ANG)}, {g::kWidth, Num(r.w)}, {g::kLength, Num(r.l)},
        {g::kHeight, Num(r.h)}};
    // A style that RailClearanceCode does not know adds no row, and the model keeps the clearance
    // it has.
    if (RailClearanceCode(r.front, &front)) rows.push_back({g::kFrontClearance, front});
    if (RailClearanceCode(r.back, &back)) rows.push_back({g::kBackClearance, back});
    // The left rail is the right one turned round: its screws' and dowel pins' X and Y
    // stand on each other's symbol (screw 3 excepted).
    const double a1 = Num(r.a1), b1 = Num(r.b1), a2 = Num(r.a2), b2 = Num(r.b2);
    const double e1 = Num(r.e1), f1 = Num(r.f1), e2 = Num(r.e2), f2 = Num(r.f2);
    // The left flag picks the symbol and the value together, so each pair has to be changed as a
    // whole. The screw count is passed in tenths: 4 screws give 0.4.
    rows.insert(rows.end(), {{r.left ? gl::kScrew1Y : gr::kScrew1X, r.left ? b1 : a1},
                             {r.left ? gl::kScrew1X : gr::kScrew1Y, r.left ? a1 : b1},
                             {r.left ? gl::kScrew2Y : gr::kScrew2X, r.left ? b2 : a2},
                             {r.left ? gl::kScrew2X : gr::kScrew2Y, r.left ? a2 : b2},
                             {g::kScrew3X, Num(r.a3)},
                             {g::kScrew3Y, Num(r.b3)},
                             {g::kScrewCount, Num(r.n) / 10},
                             {g::kDowelDiameter, Num(r.d)},
                             {r.left ? gl::kDowel1Y : gr::kDowel1X, r.left ? f1 : e1},
                             {r.left ? gl::kDowel1X : gr::kDowel1Y, r.left ? e1 : f1},
                             {r.left ? gl::kDowel2Y : gr::kDowel2X, r.left ? f2 : e2},
                             {r.left ? gl::kDowel2X : gr::kDowel2Y, r.left ? e2 : f2}});
    // The dowel pins are switched by a dimension, 0.0 for none and 0.2 for present. Any text other
    // than "NO" and "YES" leaves the switch as the model has it.
    if (r.dowel == "NO") rows.push_back({g::kDowelPins, 0.0});
    if (r.dowel == "YES") rows.push_back({g::kDowelPins, 0.2});
    const double r1 = Num(r.r1), r2 = Num(r.r2);
    // An end takes R1 as its radius only when its own clearance style is "R位"; otherwise it is set
    // to 1.0. The two ends are decided separately, so one rail can carry both values.
    rows.insert(rows.end(), {{g::kR1a, r1},
                             {g::kR1b, r1},
                             {g::kFrontRadius, r.front == "R位" ? r1 : 1.0},
                             {g::kBackRadius, r.back == "R位" ? r1 : 1.0},
                             {g::kR2a, r2},
                             {g::kR2b, r2}});
    SetDimensionsBySymbol(part.model, rows);
    std::vector<std::pair<const char*, CString>> params = {{"DIA_SCREW", r.m}};
    if (r.drw == "NO") params.push_back({"DRW", "no"});
    if (r.drw == "YES") params.push_back({"DRW", "3"});
    params.insert(params.end(), {{"TYPE", r.type}, {"H1", r.h1}, {"K", r.k}});
    SetModelParameters(part.model, params);
  }
  if (Member& screw = run.members[r.screw]) SizeScrew(screw.model, r.m, r.screw_l, run.ScrewData(r.m));
  // A dowel pin switched off stays in the rail assembly: it is renamed with the rail, not sized.
  if (Member& dowel = run.members[r.dowel_pin]; dowel && r.dowel == "YES")
    SetDimensionsAtPositions(dowel.model, {{1, Num(r.l2)}, {0, Num(r.d)}});
  // The assembly is regenerated after its part, screw and dowel pin have been sized, so that one
  // pass takes in all of them.
  if (Member& rail = run.members[r.assembly]) ProSolidRegenerate(rail.model, 0);
}

}  // namespace

void BuildRails(Run& run) {
  const SliderAccessoryValues& a = run.a;
  BuildRail(run, {run.v.GUIDERAIL_R, a.GRR_W, a.GRR_H, a.GRR_L, a.GRR_K, a.GRRBIKONGQ, a.GRRBIKONGH, a.GRRDOWELPIN,
                  a.GRR_D, a.GRR_E1, a.GRR_F1, a.GRR_E2, a.GRR_F2, a.GRR_L2, a.GRR_M, a.SCREWL_GRR, a.GRR_N,
                  a.GRR_A1, a.GRR_B1, a.GRR_A2, a.GRR_B2, a.GRR_A3, a.GRR_B3, a.GRR_R1, a.GRR_R2, a.GRR_DRW,
                  a.GRR_TYPE, a.GRR_H1, "GRR_ID", kRightAsm, kRightPart, kRightDowel, kRightScrew, false});
  BuildRail(run, {run.v.GUIDERAIL_L, a.GRL_W, a.GRL_H, a.GRL_L, a.GRL_K, a.GRLBIKONGQ, a.GRLBIKONGH, a.GRL_DOWELPIN,
                  a.GRL_D, a.GRL_E1, a.GRL_F1, a.GRL_E2, a.GRL_F2, a.GRL_L2, a.GRL_M, a.SCREWL_GRL, a.GRL_N,
                  a.GRL_A1, a.GRL_B1, a.GRL_A2, a.GRL_B2, a.GRL_A3, a.GRL_B3, a.GRL_R1, a.GRL_R2, a.GRL_DRW,
                  a.GRL_TYPE, a.GRL_H1, "GRL_ID", kLeftAsm, kLeftPart, kLeftDowel, kLeftScrew, true});
}

// ---------------------------------------------------------------------------------------
// The angular pins and the holder.

void BuildPins(Run& run) {
  const SliderDialogValues& v = run.v;
  const int at_open = std::atoi(run.in.pin_quantity_at_open);
  // Without pins both slots are emptied. The ids of the quilt copies are set to 0 here without a
  // delete of their own, even when the slot held no pin.
  if (run.pin_count <= 0) {
    for (int k = 1; k <= 2; ++k) {
      Remove(run, SlotName("AGPIN", k).str().c_str());
      run.WriteId(SlotName("AGPQUILTA", k).str(), 0);
      run.WriteId(SlotName("AGPQUILTB", k).str(), 0);
    }
    return;
  }
  if (Member& pin = run.members[kPin]) {
    namespace p = slider_templates::angular_pin;
    // The pin's height comes from the dialog when there is no holder, and from the holder's height
    // otherwise. A holder height of 0 or less adds no row, so the pin keeps the height it has.
    std::vector<std::pair<const char*, double>> rows = {{p::kAngle, Num(v.AGP_ANGLE)}, {p::kDiameter, Num(v.DIA_AGP)}};
    if (v.AGP_HOLDER == "NO")
      rows.push_back({p::kHeight, Num(v.AGPIN_H)});
    else if (Num(run.a.AGPH_H) > 0)
      rows.push_back({p::kHeight, Num(run.a.AGPH_H)});
    // The stroke is set 0.5 short, so 10 gives 9.5. The shoulder dimension is 0.0 for "带托(H)" and
    // 0.1 for the other types; ReadPinType later tells the two shouldered types apart by it, with
    // its limit at 0.01.
    rows.insert(rows.end(), {{p::kStroke, Num(v.STROKE) - 0.5}, {p::kShoulder, v.AGPIN_TYPE == "带托(H)" ? 0.0 : 0.1}});
    SetDimensionsBySymbol(pin.model, rows);
    CString shoulder, screw_hole;
    // Both shouldered types write the same two parameters, so these alone cannot tell "(H)" from
    // "(Z)".
    if (v.AGPIN_TYPE == "直身") shoulder = "NO", screw_hole = "NO";
    if (v.AGPIN_TYPE == "直身带丝") shoulder = "NO", screw_hole = "YES";
    if (v.AGPIN_TYPE == "带托(H)" || v.AGPIN_TYPE == "带托(Z)") shoulder = "YES", screw_hole = "NO";
    SetModelParameters(pin.model, {{"SHOULDER", shoulder}, {"SCREW_HOLE", screw_hole}});
    ProSolidRegenerate(pin.model, 0);
    // Handles a redefinition from two pins to one: the second pin's feature goes and its three ids
    // are cleared together, so that no stored id points to a feature that is gone.
    if (at_open > run.pin_count && run.Stored("AGPIN2_ID") >= 1) {
      run.Delete(run.Stored("AGPIN2_ID"));
      for (const char* name : {"AGPIN2_ID", "AGPQUILTA2_ID", "AGPQUILTB2_ID"}) run.WriteId(name, 0);
    }
  }
  // The quilt copies the settings no longer need: the first quilt goes with a holder, the
  // second without the body's room for it.
  for (int k = 1; k <= 2; ++k) {
    // The two tests are independent, so a slot can lose either copy, both or none. A stored id
    // below 1 means there is nothing to delete.
    if (v.AGP_HOLDER == "YES" && run.Stored(SlotName("AGPQUILTA", k).str()) >= 1) {
      run.Delete(run.Stored(SlotName("AGPQUILTA", k).str()));
      run.WriteId(SlotName("AGPQUILTA", k).str(), 0);
    }
    if (!run.quilt_b && run.Stored(SlotName("AGPQUILTB", k).str()) >= 1) {
      run.Delete(run.Stored(SlotName("AGPQUILTB", k).str()));
      run.WriteId(SlotName("AGPQUILTB", k).str(), 0);
    }
  }
}

void BuildHolder(Run& run) {
  const SliderDialogValues& v = run.v;
  const SliderAccessoryValues& a = run.a;
  // A holder needs pins, so a pin count of 0 removes both holders even when the dialog asks for
  // one.
  if (v.AGP_HOLDER != "YES" || run.pin_count <= 0) {
    for (int k = 1; k <= 2; ++k) Remove(run, SlotName("AGPHOLDER", k).str().c_str());
    return;
  }
  if (Member& part = run.members[kHolderPart]) {
    const double angle = Num(v.AGP_ANGLE);
    namespace ph = slider_templates::pin_holder;
    // The locking angle follows the pin angle plus 2, as on the body and the locking block. H1 is
    // set to 0 when AGPH_TYP is not "YES", whatever its field holds. The screw count is passed in
    // tenths.
    std::vector<std::pair<const char*, double>> rows = {
        {ph::kPinAngle, angle},          {ph::kPinDiameter, Num(v.DIA_AGP)}, {ph::kLockingAngle, angle + 2.0},
        {ph::kScrewCount, Num(a.AGPH_N) / 10}, {ph::kScrewSize, Num(a.AGPH_M)}, {ph::kLength, Num(a.AGPH_L)},
        {ph::kWidth, Num(a.AGPH_W)},     {ph::kHeight, Num(a.AGPH_H)},
        {ph::kH1, a.AGPH_TYP == "YES" ? Num(a.AGPH_H1) : 0.0}, {ph::kE, Num(a.AGPH_E)}, {ph::kF, Num(a.AGPH_F)},
        {ph::kA1, Num(a.AGPH_A1)},       {ph::kB1, Num(a.AGPH_B1)},         {ph::kA2, Num(a.AGPH_A2)},
        {ph::kB2, Num(a.AGPH_B2)},       {ph::kA3, Num(a.AGPH_A3)},         {ph::kB3, Num(a.AGPH_B3)},
        {ph::kA4, Num(a.AGPH_A4)},       {ph::kB4, Num(a.AGPH_B4)}};
    const CString* chamfers[] = {&a.AGPH_C1, &a.AGPH_C2, &a.AGPH_C3, &a.AGPH_C4};
    // Each chamfer value sets two dimensions to its size and a third as a switch that is on only
    // above 2: a value of 3 gives 3, 3 and 0.1, while 2 gives 2, 2 and 0.0.
    for (int i = 0; i < 4; ++i) {
      const double c = Num(*chamfers[i]);
      rows.insert(rows.end(), {{ph::kChamfers[i][0], c}, {ph::kChamfers[i][1], c},
                               {ph::kChamfers[i][2], c > 2.0 ? 0.1 : 0.0}});
    }
    rows.insert(rows.end(), {{ph::kAngle1, Num(a.AGPH_ANG1)}, {ph::kAngle2, Num(a.AGPH_ANG2)}});
    SetDimensionsBySymbol(part.model, rows);
    // LOCK and TYPE come from two fields with similar names, AGPH_TYP and AGPH_TYPE. The first is
    // the "YES" that also decides H1 above and the length of the second screw below.
    SetModelParameters(part.model, {{"AGP_TYPE", v.AGPIN_TYPE == "带托(H)" ? "H" : "Z"}, {"LOCK", a.AGPH_TYP},
                           {"TYPE", a.AGPH_TYPE}});
  }
  const double m = Num(a.AGPH_M), h = Num(a.AGPH_H);
  // Both holder screws share the size and its data row; only the length asked for differs.
  auto size_screw = [&](Member& screw, double required) {
    const CString chosen = PickSeriesValue(ScrewLengthSeriesPath(a.AGPH_M), required);
    SizeScrew(screw.model, a.AGPH_M, chosen, run.ScrewData(a.AGPH_M));
  };
  if (Member& screw = run.members[kHolderScrew]) size_screw(screw, HolderScrewLength(m, h));
  // The second screw model stands in the holder assembly whatever the count: it takes the
  // slider's number with the holder and is sized only for four screws.
  if (Member& screw = run.members[kHolderScrew2]; screw && Num(a.AGPH_N) > 2.5)
    size_screw(screw, SecondHolderScrewLength(m, h, Num(a.AGPH_H1), a.AGPH_TYP == "YES"));
  // When the pins went from two to one, the second holder goes as the second pin did in BuildPins.
  if (std::atoi(run.in.pin_quantity_at_open) > run.pin_count && run.Stored("AGPHOLDER2_ID") >= 1) {
    run.Delete(run.Stored("AGPHOLDER2_ID"));
    run.WriteId("AGPHOLDER2_ID", 0);
  }
  if (Member& holder = run.members[kHolderAsm]) ProSolidRegenerate(holder.model, 0);
}

}  // namespace slider_build

// ---------------------------------------------------------------------------------------
// The tables' rules.

double LockBlockScrewFactor(double size) { return slider_build::LockBlockScrewFactorOf(size); }

// Also reports through typ, which must not be null, whether the type is outside the group "4",
// "5", "6" and "9". With H 30, H1 40 and H2 10, type "4" gives 30 - 10 = 20, type "1" gives 40 -
// 30 = 10, and type "2" gives 40 + 10 - 30 = 20.
double LockBlockEngagedHeight(const SliderAccessoryValues& a, bool* typ) {
  const CString& t = a.LB_TYPE;
  if (t == "4" || t == "5" || t == "6" || t == "9") {
    *typ = false;
    return Num(a.LB_H) - Num(a.LB_H2);
  }
  *typ = true;
  if (t == "1" || t == "8") return Num(a.LB_H1) - Num(a.LB_H);
  return Num(a.LB_H1) + Num(a.LB_H2) - Num(a.LB_H);
}

// The share of the screw size falls as the screw grows. With a holder height of 30, M6 gives 7.2 +
// 29 = 36.2, M8 gives 37 and M10 gives 7.5 + 29 = 36.5. The limits 6.5 and 8.5 lie between whole
// sizes, so no size falls on a limit.
double HolderScrewLength(double m, double h) {
  if (m <= 6.5) return 1.2 * m + h - 1.0;
  if (m <= 8.5) return m + h - 1.0;
  return 0.75 * m + h - 1.0;
}

// With a locking surface the screw also passes through H1. For M8, height 30 and H1 10 the length
// is 6 + 30 + 10 - 1 = 45; without the surface it is 4.8 + 30 - 1 = 33.8.
double SecondHolderScrewLength(double m, double h, double h1, bool locking_surface) {
  return locking_surface ? 0.75 * m + h + h1 - 1.0 : 0.6 * m + h - 1.0;
}

// Turns a clearance style into the tenths the rail dimension expects. For an unknown style it
// returns false and leaves code unwritten, so the caller must test the result before using it.
bool RailClearanceCode(const CString& style, double* code) {
  if (style == "尖角") *code = 0.0;
  else if (style == "R位") *code = 0.1;
  else if (style == "凸耳") *code = 0.2;
  else return false;
  return true;
}
