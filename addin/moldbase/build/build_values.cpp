/*
 * Turns the record's texts and the dialog's choices into the numbers of the plate stack.
 * ComputeStartValues and ComputeCoreValues fill one StackValues between them, in either order. The
 * cavity height and the strap height need only the start values; PlateStack needs both sets and
 * places every plate it lists by height and across the width. Heights count from z = 0, with the
 * cavity side above it and the core side below.
 */
#include "moldbase/build/build_values.h"

#include "moldbase/dialog/moldbase_types.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

namespace {

double Num(const CString& text) { return RecordNumber(text); }
bool Yes(const CString& text) { return text == "YES"; }

// A plate's presence (1 or 0) and its thickness (0 when absent).
void Count(bool present, const CString& thickness, int* presence, double* counted) {
  *presence = present ? 1 : 0;
  *counted = present ? Num(thickness) : 0.0;
}

}  // namespace

// An unknown gate text returns false and leaves *code untouched; code may be null when only the
// test is wanted.
bool GateTypeCode(const CString& gateType, double* code) {
  const std::pair<const char*, double> codes[] = {
      {kLargeGate, 0.1}, {kPinPointGate, 0.2}, {kSimplifiedPinPointGate, 0.3}, {kHotRunnerGate, 0.4}};
  for (const auto& [text, value] : codes)
    if (gateType == text) {
      if (code) *code = value;
      return true;
    }
  return false;
}

void ComputeStartValues(const MoldBaseRecordType& r, const MoldBaseChoices& choices, StackValues* v) {
  const CString& gate = choices.GateType;
  // Zeroed first, since GateTypeCode writes nothing for a text it does not know.
  v->gateTypeCode = 0;
  GateTypeCode(gate, &v->gateTypeCode);
  // Type "1" puts the whole clearance on the core side, any other type half on each: 20 gives 0
  // here and 20 in coreSideOpening, or 10 and 10.
  v->cavityClearance = r.CLEARANCE_TYPE == "1" ? 0.0 : Num(r.CLEARANCE) * 0.5;
  v->topClampPlatePresent = choices.HasTopClampPlate ? 1 : 0;
  // The large gate has no runner stripper plate; a pin-point gate has one while it is not
  // opened with the A plate; any other gate text has one.
  bool runnerStripper = true;
  if (gate == kLargeGate) runnerStripper = false;
  else if (IsPinPointGate(gate)) runnerStripper = r.RSP_OPEN == "NO";
  Count(runnerStripper, r.THICKNESS_RSP, &v->rspPresent, &v->rspThickness);
  // An absent plate gets thickness 0 whatever the record holds, so the sums below add it without
  // testing for it.
  Count(Yes(r.CAV_ADDITION_PLT1), r.CAV_ADDPLT1_THICK, &v->cavityAddPlate1Present, &v->cavityAddPlate1Thickness);
  Count(Yes(r.CAV_ADDITION_PLT2), r.CAV_ADDPLT2_THICK, &v->cavityAddPlate2Present, &v->cavityAddPlate2Thickness);
  Count(Yes(r.CORE_ADDITION_PLT1), r.CORE_ADDPLT1_THICK, &v->coreAddPlate1Present, &v->coreAddPlate1Thickness);
}

void ComputeCoreValues(const MoldBaseRecordType& r, const MoldBaseChoices& choices, StackValues* v) {
  Count(Yes(r.SUPPORT_PLT), r.THICKNESS_SP, &v->supportPlatePresent, &v->supportPlateThickness);
  // The simplified pin-point gate never counts a stripper plate, even where the record says YES.
  v->stripperPlatePresent = Yes(r.STR_PLT) && choices.GateType != kSimplifiedPinPointGate ? 1 : 0;
  // A 30 stripper plate with a clearance of 20 shared by both sides opens 30 + 10 = 40.
  v->coreSideOpening = (v->stripperPlatePresent ? Num(r.THICKNESS_STR) : 0.0) +
                       (r.CLEARANCE_TYPE == "1" ? Num(r.CLEARANCE) : Num(r.CLEARANCE) * 0.5);
  v->stopPinThickness = Yes(r.STOP_PIN) ? Num(r.THICKNESS_STOPPIN) : 0.0;
  v->spaceBlockPlateCount = Yes(r.SPACEBLOCK) ? 4 : 0;
  v->spaceBlockThickness = Yes(r.SPACEBLOCK) ? Num(r.THICKNESS_SB) : 0.0;
  v->halfLayoutSpan = 0.5 * Num(r.SBLAYOUT == "纵向" ? choices.Length : choices.Width);
}

// The sum is divided by 1000: a top plate of 35, an A plate of 80 and a clearance of 10 give
// 0.125.
double CavityStackHeight(const MoldBaseRecordType& r, const MoldBaseChoices& choices, const StackValues& v) {
  const double top = choices.HasTopClampPlate ? Num(r.THICKNESS_TP) : 0.0;
  return (top + Num(r.THICKNESS_A) + v.cavityAddPlate1Thickness + v.rspThickness + v.cavityAddPlate2Thickness +
          v.cavityClearance) /
         1000.0;
}

double CoreLayoutAngle(const MoldBaseRecordType& r) { return r.SBLAYOUT == "纵向" ? 0.0 : 90.0; }

// The bounds belong to the smaller type: 305 is still "1", 655 still "2".
CString SafetyStrapType(double width) {
  if (width <= 305.0) return "1";
  if (width <= 655.0) return "2";
  return "3";
}

CString SafetyStrapHeight(const MoldBaseRecordType& r, const CString& gateType, const StackValues& v) {
  if (!IsPinPointGate(gateType)) return "0";
  return FormatOneDecimal(Num(r.THICKNESS_A) + v.rspThickness + v.cavityClearance);
}

// The plates come in the order they are added, not sorted by height: the cavity side upwards, then
// the core side downwards, with the bottom clamp plate last.
std::vector<StackedPlate> PlateStack(const MoldBaseRecordType& r, const MoldBaseBuildInput& input,
                                     const StackValues& v, const CString& prefix) {
  const ModelNameTableType& names = input.ModelNames;
  const CString& gate = input.Choices.GateType;
  std::vector<StackedPlate> stack;
  // Across the width: the clamp plates with their clamp edges, the space blocks at the sides,
  // the ejector plates between them and their clearance.
  const double half = Num(input.Choices.Width) / 2;
  const double block = Num(r.WIDTH_SB);
  auto across = [&](PlateKind kind) -> std::pair<double, double> {
    switch (kind) {
      case PlateKind::TopClampPlate:
      // X2 widens the left edge and X1 the right: width 250 with 25 on both gives -150 to 150.
      case PlateKind::BottomClampPlate: return {-half - Num(r.CLAMPW_X2), half + Num(r.CLAMPW_X1)};
      case PlateKind::RightSpaceBlock: return {half - block, half};
      case PlateKind::LeftSpaceBlock: return {-half, -half + block};
      case PlateKind::EjectorRetainerPlate:
      // Width 250, blocks of 48 and a clearance of 2 leave -75 to 75.
      case PlateKind::EjectorPlate: return {-half + block + Num(r.CLEARANCE_SB), half - block - Num(r.CLEARANCE_SB)};
      default: return {-half, half};
    }
  };
  auto add = [&](PlateKind kind, const CString& name, double thickness, double bottom) {
    CString model = prefix + "_" + name;
    model.MakeUpper();  // as the host reports it
    const auto [left, right] = across(kind);
    stack.push_back({kind, model, thickness, bottom, bottom + thickness, left, right});
  };
  // The cavity side, upwards.
  double z = v.cavityClearance;
  // z is the bottom of the next plate, so the order of the calls is the order of the stack. An
  // absent plate leaves z alone and the next one closes up. With a clearance of 10, an A plate of
  // 80 spans 10 to 90 and the next starts at 90.
  auto up = [&](bool present, PlateKind kind, const CString& name, double thickness) {
    if (!present) return;
    add(kind, name, thickness, z);
    z += thickness;
  };
  up(true, PlateKind::APlate, names.Name(PlateKind::APlate), Num(r.THICKNESS_A));
  up(v.cavityAddPlate1Present, PlateKind::CushionPlate, names.Name(PlateKind::CushionPlate),
     v.cavityAddPlate1Thickness);
  up(v.rspPresent, gate == kHotRunnerGate ? PlateKind::HotRunnerStripperPlate : PlateKind::RunnerStripperPlate,
     names.RunnerStripperPlate(gate), v.rspThickness);
  up(v.cavityAddPlate2Present && gate == kHotRunnerGate, PlateKind::HotRunnerPlate,
     names.Name(PlateKind::HotRunnerPlate), v.cavityAddPlate2Thickness);
  up(v.topClampPlatePresent, PlateKind::TopClampPlate, names.Name(PlateKind::TopClampPlate), Num(r.THICKNESS_TP));
  // The core side, downwards.
  z = -(v.coreSideOpening - (v.stripperPlatePresent ? Num(r.THICKNESS_STR) : 0.0));
  // Here z is the top of the next plate, so the thickness comes off before add, which wants the
  // bottom. From an opening of 40 with a 30 stripper plate z starts at -10; that plate spans -40
  // to -10 and a B plate of 70 spans -110 to -40.
  auto down = [&](bool present, PlateKind kind, double thickness) {
    if (!present) return;
    z -= thickness;
    add(kind, names.Name(kind), thickness, z);
  };
  down(v.stripperPlatePresent, PlateKind::StripperPlate, Num(r.THICKNESS_STR));
  down(true, PlateKind::BPlate, Num(r.THICKNESS_B));
  down(v.supportPlatePresent, PlateKind::SupportPlate, v.supportPlateThickness);
  // The pallet plate is stacked only under a support plate; without one it is left out even if the
  // record has it.
  down(v.coreAddPlate1Present && v.supportPlatePresent, PlateKind::PalletPlate, v.coreAddPlate1Thickness);
  // Both space blocks hang from this one height side by side, so they are added directly instead
  // of through down, which would put one under the other.
  const double blocksTop = z;
  if (v.spaceBlockPlateCount) {
    add(PlateKind::RightSpaceBlock, names.Name(PlateKind::RightSpaceBlock), v.spaceBlockThickness,
        blocksTop - v.spaceBlockThickness);
    add(PlateKind::LeftSpaceBlock, names.Name(PlateKind::LeftSpaceBlock), v.spaceBlockThickness,
        blocksTop - v.spaceBlockThickness);
  }
  // Without space blocks the thickness is 0 and the bottom clamp plate closes up to the plate
  // above.
  const double bottomPlateTop = blocksTop - v.spaceBlockThickness;
  if (v.spaceBlockPlateCount && Yes(r.EJPLATE)) {
    // The ejector plate stands off the bottom clamp plate by the stop pins, and the retainer plate
    // lies on it: with the bottom plate's top at -200, pins of 5 and an ejector plate of 25, they
    // start at -195 and -170.
    const double ejectorBottom = bottomPlateTop + v.stopPinThickness;
    add(PlateKind::EjectorPlate, names.Name(PlateKind::EjectorPlate), Num(r.THICKNESS_EP), ejectorBottom);
    add(PlateKind::EjectorRetainerPlate, names.Name(PlateKind::EjectorRetainerPlate), Num(r.THICKNESS_ERP),
        ejectorBottom + Num(r.THICKNESS_EP));
  }
  add(PlateKind::BottomClampPlate, names.Name(PlateKind::BottomClampPlate), Num(r.THICKNESS_BP),
      bottomPlateTop - Num(r.THICKNESS_BP));
  return stack;
}
