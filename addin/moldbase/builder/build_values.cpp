#include "moldbase/builder/build_values.h"

#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"

namespace {

bool Yes(const CString& text) { return text == "YES"; }

// A plate's presence (1 or 0) and its thickness (0 when absent).
void Count(bool present, const CString& thickness, int* presence, double* counted) {
  *presence = present ? 1 : 0;
  *counted = present ? RecordNumber(thickness) : 0.0;
}

}  // namespace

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
  v->gateTypeCode = 0;
  GateTypeCode(gate, &v->gateTypeCode);
  v->cavityClearance = r.CLEARANCE_TYPE == "1" ? 0.0 : RecordNumber(r.CLEARANCE) * 0.5;
  v->topClampPlatePresent = choices.HasTopClampPlate ? 1 : 0;
  // The large gate has no runner stripper plate; a pin-point gate has one while it is not
  // opened with the A plate; any other gate text has one.
  bool runnerStripper = true;
  if (gate == kLargeGate) runnerStripper = false;
  else if (IsPinPointGate(gate)) runnerStripper = r.RSP_OPEN == "NO";
  Count(runnerStripper, r.THICKNESS_RSP, &v->rspPresent, &v->rspThickness);
  Count(Yes(r.CAV_ADDITION_PLT1), r.CAV_ADDPLT1_THICK, &v->cavityAddPlate1Present, &v->cavityAddPlate1Thickness);
  Count(Yes(r.CAV_ADDITION_PLT2), r.CAV_ADDPLT2_THICK, &v->cavityAddPlate2Present, &v->cavityAddPlate2Thickness);
  Count(Yes(r.CORE_ADDITION_PLT1), r.CORE_ADDPLT1_THICK, &v->coreAddPlate1Present, &v->coreAddPlate1Thickness);
}

void ComputeCoreValues(const MoldBaseRecordType& r, const MoldBaseChoices& choices, StackValues* v) {
  Count(Yes(r.SUPPORT_PLT), r.THICKNESS_SP, &v->supportPlatePresent, &v->supportPlateThickness);
  v->stripperPlatePresent = Yes(r.STR_PLT) && choices.GateType != kSimplifiedPinPointGate ? 1 : 0;
  v->coreSideOpening = (v->stripperPlatePresent ? RecordNumber(r.THICKNESS_STR) : 0.0) +
                       (r.CLEARANCE_TYPE == "1" ? RecordNumber(r.CLEARANCE) : RecordNumber(r.CLEARANCE) * 0.5);
  v->stopPinThickness = Yes(r.STOP_PIN) ? RecordNumber(r.THICKNESS_STOPPIN) : 0.0;
  v->spaceBlockPlateCount = Yes(r.SPACEBLOCK) ? 4 : 0;
  v->spaceBlockThickness = Yes(r.SPACEBLOCK) ? RecordNumber(r.THICKNESS_SB) : 0.0;
  v->halfLayoutSpan = 0.5 * RecordNumber(r.SBLAYOUT == "纵向" ? choices.Length : choices.Width);
}

double CavityStackHeight(const MoldBaseRecordType& r, const MoldBaseChoices& choices, const StackValues& v) {
  const double top = choices.HasTopClampPlate ? RecordNumber(r.THICKNESS_TP) : 0.0;
  return (top + RecordNumber(r.THICKNESS_A) + v.cavityAddPlate1Thickness + v.rspThickness + v.cavityAddPlate2Thickness +
          v.cavityClearance) /
         1000.0;
}

double CoreLayoutAngle(const MoldBaseRecordType& r) { return r.SBLAYOUT == "纵向" ? 0.0 : 90.0; }

CString SafetyStrapType(double width) {
  if (width <= 305.0) return "1";
  if (width <= 655.0) return "2";
  return "3";
}

CString SafetyStrapHeight(const MoldBaseRecordType& r, const CString& gateType, const StackValues& v) {
  if (!IsPinPointGate(gateType)) return "0";
  return FormatOneDecimal(RecordNumber(r.THICKNESS_A) + v.rspThickness + v.cavityClearance);
}

bool IsCavitySidePlate(PlateKind kind) {
  switch (kind) {
    case PlateKind::APlate:
    case PlateKind::TopClampPlate:
    case PlateKind::RunnerStripperPlate:
    case PlateKind::HotRunnerStripperPlate:
    case PlateKind::CushionPlate:
    case PlateKind::HotRunnerPlate: return true;
    default: return false;
  }
}

namespace {

// Where a plate stands in plan: x from left to right, y from front to back.
struct Footprint {
  double left, right, front, back;
};

// The record's footprint of a plate. The plates of the mold are W x L about the mold's
// centre and the clamp plates larger by their clamp edges (right x1, left x2, back y1, front
// y2). The space blocks and the ejector plates between them are laid out across the span of
// the layout (the width along "纵向" space blocks, else the length), the right block at the
// far side, its outer edge OFFSETSB1 in from the plates' edge and its inner edge WIDTH_SB
// and the ejector plates' offset OFFSETEP_X1 further in, the ejector plates CLEARANCE_SB
// clear of the blocks, OFFSETEP_Y1 and OFFSETEP_Y2 in from the ends; in the crosswise layout
// all of that turned a quarter clockwise seen from above (the right block in front).
Footprint RecordFootprint(PlateKind kind, const MoldBaseRecordType& r, const MoldBaseChoices& choices) {
  const double w = RecordNumber(choices.Width) / 2, l = RecordNumber(choices.Length) / 2;
  const bool lengthwise = r.SBLAYOUT == "纵向";
  const double across = lengthwise ? w : l, along = lengthwise ? l : w;
  const double block = RecordNumber(r.WIDTH_SB), clearance = RecordNumber(r.CLEARANCE_SB);
  const double x1 = RecordNumber(r.OFFSETEP_X1), x2 = RecordNumber(r.OFFSETEP_X2);
  Footprint laid;  // across the layout's span (x) and along it (y), before the turn
  switch (kind) {
    case PlateKind::TopClampPlate:
    case PlateKind::BottomClampPlate:
      return {-w - RecordNumber(r.CLAMPW_X2), w + RecordNumber(r.CLAMPW_X1), -l - RecordNumber(r.CLAMPW_Y2),
              l + RecordNumber(r.CLAMPW_Y1)};
    case PlateKind::RightSpaceBlock:
      laid = {across - x1 - block, across - RecordNumber(r.OFFSETSB1), -along, along};
      break;
    case PlateKind::LeftSpaceBlock:
      laid = {-across + RecordNumber(r.OFFSETSB2), -across + x2 + block, -along, along};
      break;
    case PlateKind::EjectorRetainerPlate:
    case PlateKind::EjectorPlate:
      laid = {-across + block + clearance + x2, across - block - clearance - x1, -along + RecordNumber(r.OFFSETEP_Y2),
              along - RecordNumber(r.OFFSETEP_Y1)};
      break;
    default: return {-w, w, -l, l};
  }
  if (lengthwise) return laid;
  return {laid.front, laid.back, -laid.right, -laid.left};
}

}  // namespace

std::vector<StackedPlate> PlateStack(const MoldBaseRecordType& r, const MoldBaseBuildInput& input,
                                     const StackValues& v, const CString& prefix) {
  const ModelNameTableType& names = input.ModelNames;
  const CString& gate = input.Choices.GateType;
  std::vector<StackedPlate> stack;
  auto add = [&](PlateKind kind, const CString& name, double thickness, double bottom) {
    CString model = prefix + "_" + name;
    model.MakeUpper();  // as the host reports it
    const Footprint at = RecordFootprint(kind, r, input.Choices);
    StackedPlate plate{kind, model, thickness, bottom, bottom + thickness};
    plate.left = at.left;
    plate.right = at.right;
    plate.front = at.front;
    plate.back = at.back;
    stack.push_back(plate);
  };
  // The cavity side, upwards: the A plate, the cushion plate, the runner stripper plate (the
  // hot runner's spacer plate), the hot-runner plate, the top clamp plate.
  double z = v.cavityClearance;
  auto up = [&](bool present, PlateKind kind, const CString& name, double thickness) {
    if (!present) return;
    add(kind, name, thickness, z);
    z += thickness;
  };
  up(true, PlateKind::APlate, names.Name(PlateKind::APlate), RecordNumber(r.THICKNESS_A));
  up(v.cavityAddPlate1Present, PlateKind::CushionPlate, names.Name(PlateKind::CushionPlate),
     v.cavityAddPlate1Thickness);
  up(v.rspPresent, gate == kHotRunnerGate ? PlateKind::HotRunnerStripperPlate : PlateKind::RunnerStripperPlate,
     names.RunnerStripperPlate(gate), v.rspThickness);
  up(v.cavityAddPlate2Present && gate == kHotRunnerGate, PlateKind::HotRunnerPlate,
     names.Name(PlateKind::HotRunnerPlate), v.cavityAddPlate2Thickness);
  up(v.topClampPlatePresent, PlateKind::TopClampPlate, names.Name(PlateKind::TopClampPlate),
     RecordNumber(r.THICKNESS_TP));
  // The core side, downwards: the stripper plate, the B plate, the pallet plate under it
  // (which takes its room whenever it is switched on, as the derived heights count it, and
  // is built only with a support plate), the support plate, then the space blocks on the
  // bottom clamp plate.
  z = -(v.coreSideOpening - (v.stripperPlatePresent ? RecordNumber(r.THICKNESS_STR) : 0.0));
  auto down = [&](bool present, PlateKind kind, double thickness) {
    if (!present) return;
    z -= thickness;
    add(kind, names.Name(kind), thickness, z);
  };
  down(v.stripperPlatePresent, PlateKind::StripperPlate, RecordNumber(r.THICKNESS_STR));
  down(true, PlateKind::BPlate, RecordNumber(r.THICKNESS_B));
  down(v.coreAddPlate1Present && v.supportPlatePresent, PlateKind::PalletPlate, v.coreAddPlate1Thickness);
  if (v.coreAddPlate1Present && !v.supportPlatePresent) z -= v.coreAddPlate1Thickness;
  down(v.supportPlatePresent, PlateKind::SupportPlate, v.supportPlateThickness);
  const double blocksTop = z;
  if (v.spaceBlockPlateCount) {
    add(PlateKind::RightSpaceBlock, names.Name(PlateKind::RightSpaceBlock), v.spaceBlockThickness,
        blocksTop - v.spaceBlockThickness);
    add(PlateKind::LeftSpaceBlock, names.Name(PlateKind::LeftSpaceBlock), v.spaceBlockThickness,
        blocksTop - v.spaceBlockThickness);
  }
  const double bottomPlateTop = blocksTop - v.spaceBlockThickness;
  // The ejector plates: the ejector plate on its stop pins, the retainer plate CLEARANCE_EP
  // above it.
  if (v.spaceBlockPlateCount && Yes(r.EJPLATE)) {
    const double ejectorBottom = bottomPlateTop + v.stopPinThickness;
    add(PlateKind::EjectorPlate, names.Name(PlateKind::EjectorPlate), RecordNumber(r.THICKNESS_EP), ejectorBottom);
    add(PlateKind::EjectorRetainerPlate, names.Name(PlateKind::EjectorRetainerPlate), RecordNumber(r.THICKNESS_ERP),
        ejectorBottom + RecordNumber(r.THICKNESS_EP) + RecordNumber(r.CLEARANCE_EP));
  }
  add(PlateKind::BottomClampPlate, names.Name(PlateKind::BottomClampPlate), RecordNumber(r.THICKNESS_BP),
      bottomPlateTop - RecordNumber(r.THICKNESS_BP));
  return stack;
}
