/*
 * Turns the plate thicknesses of the mold-base record into depths below the parting plane and into
 * weights with their centres of gravity. Both calculations first reduce the switches and the gate
 * type to one set of counted thicknesses, in which a plate that is off is 0, and then add these up
 * along the stack. The depths go back into the record as positive numbers, while the weights are
 * returned as texts and use negative heights in the core half. Both read the record as it stands,
 * so it must be up to date before either call.
 */
#include "moldbase/record/derived_values.h"

#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"

namespace {

// 7.85 g/cm3 is 0.00000785 kg per cubic millimetre: a 300 x 300 x 50 plate has 4500000 mm3 and
// weighs 35.325 kg.
constexpr double kSteelKgPerCubicMm = 7.85 / 1000000.0;

bool On(const CString& text) { return text == "YES"; }
double When(bool counted, const CString& thickness) { return counted ? RecordNumber(thickness) : 0.0; }

// The thicknesses as they count in the stack.
struct Stack {
  double tTP, tRSP, tCA1, tCA2, tSTR, tSP, tCO, tSB, tSTOP;
};

// A plate that is off gets 0, so the callers can sum the stack without a branch per plate. A
// pin-point gate counts the runner plate only while RSP_OPEN is "NO", a large gate never.
Stack CountedStack(const CString& gateType, bool hasTopPlate) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  Stack s;
  s.tTP = When(hasTopPlate, r.THICKNESS_TP);
  bool runner = true;  // a hot runner and any other gate text: always
  if (IsPinPointGate(gateType)) runner = r.RSP_OPEN == "NO";
  if (gateType == kLargeGate) runner = false;
  s.tRSP = When(runner, r.THICKNESS_RSP);
  s.tCA1 = When(On(r.CAV_ADDITION_PLT1), r.CAV_ADDPLT1_THICK);
  s.tCA2 = When(On(r.CAV_ADDITION_PLT2), r.CAV_ADDPLT2_THICK);
  s.tSTR = When(On(r.STR_PLT) && gateType != kSimplifiedPinPointGate, r.THICKNESS_STR);
  s.tSP = When(On(r.SUPPORT_PLT), r.THICKNESS_SP);
  s.tCO = When(On(r.CORE_ADDITION_PLT1), r.CORE_ADDPLT1_THICK);
  s.tSB = When(On(r.SPACEBLOCK), r.THICKNESS_SB);
  s.tSTOP = When(On(r.STOP_PIN), r.THICKNESS_STOPPIN);
  return s;
}

// Keeping the moment instead of a running centre lets plates be added in any order: 10 kg at 20 mm
// and 30 kg at 60 mm give 2000 / 40 = 50 mm.
struct Half {
  double weight = 0;
  double moment = 0;  // weight x height of the centre
  void Add(double kg, double height) {
    weight += kg;
    moment += kg * height;
  }
  double Centre() const { return weight == 0.0 ? 0.0 : moment / weight; }
};

CString Text(const char* label, double value, const char* unit) { return label + FormatWhole(value) + unit; }

}  // namespace

void ComputeDerivedHeights(const CString& gateType) {
  MoldBaseRecordType& r = MoldBaseRecord;
  // The top clamp plate takes no part in these depths, so the flag has no effect here.
  const Stack t = CountedStack(gateType, true);
  const double clearance = r.CLEARANCE_TYPE == "1" ? RecordNumber(r.CLEARANCE) : RecordNumber(r.CLEARANCE) * 0.5;
  // The part common to all three depths. With B 50, no stripper plate and CLEARANCE 1 it is 51 for
  // type "1" and 50.5 otherwise; a support plate of 30 then makes H_SB 81.0 or 80.5.
  const double b = RecordNumber(r.THICKNESS_B) + t.tSTR + clearance;
  r.H_SB = FormatOneDecimal(b + t.tSP + t.tCO);
  r.H_EP = FormatOneDecimal(b + t.tSP + RecordNumber(r.THICKNESS_SB) + t.tCO - t.tSTOP - RecordNumber(r.THICKNESS_EP));
  r.H_BP = FormatOneDecimal(b + t.tSP + t.tSB + RecordNumber(r.THICKNESS_BP) + t.tCO);
}

WeightTexts ComputeWeightsAndCentroids(const CString& gateType, const CString& width, const CString& length,
                                       bool hasTopPlate) {
  const MoldBaseRecordType& r = MoldBaseRecord;
  const Stack t = CountedStack(gateType, hasTopPlate);
  const double W = RecordNumber(width), L = RecordNumber(length);
  // X runs across the two space blocks and Y along them. For 300 x 400, "纵向" gives X 300 and Y
  // 400, any other layout X 400 and Y 300.
  const bool vertical = r.SBLAYOUT == "纵向";
  const double X = vertical ? W : L, Y = vertical ? L : W;
  const double area = W * L;
  const double clampArea = (W + RecordNumber(r.CLAMPW_X1) + RecordNumber(r.CLAMPW_X2)) *
                           (L + RecordNumber(r.CLAMPW_Y1) + RecordNumber(r.CLAMPW_Y2));
  auto kg = [](double volume) { return volume * kSteelKgPerCubicMm; };
  const double A = RecordNumber(r.THICKNESS_A), B = RecordNumber(r.THICKNESS_B);

  Half cavity;
  cavity.Add(kg(A * area), A / 2);
  // Half the record's own thickness does no harm for a plate that is off, because its weight of 0
  // cancels the term. The faces below must be summed from counted thicknesses, or an absent plate
  // would lift those above it.
  cavity.Add(kg(t.tCA1 * area), A + RecordNumber(r.CAV_ADDPLT1_THICK) / 2);
  cavity.Add(kg(t.tRSP * area), A + t.tCA1 + RecordNumber(r.THICKNESS_RSP) / 2);
  cavity.Add(kg(t.tCA2 * area), A + t.tCA1 + t.tRSP + RecordNumber(r.CAV_ADDPLT2_THICK) / 2);
  cavity.Add(kg(t.tTP * clampArea), A + t.tCA1 + t.tRSP + t.tCA2 + RecordNumber(r.THICKNESS_TP) / 2);

  Half core;
  const double underB = t.tSTR + B + t.tCO + t.tSP;  // the space blocks' top, below the parting plane
  core.Add(kg(t.tSTR * area), -(RecordNumber(r.THICKNESS_STR) / 2));
  core.Add(kg(B * area), -(t.tSTR + B / 2));
  core.Add(kg(t.tCO * area), -(t.tSTR + B + RecordNumber(r.CORE_ADDPLT1_THICK) / 2));
  core.Add(kg(t.tSP * area), -(t.tSTR + B + t.tCO + RecordNumber(r.THICKNESS_SP) / 2));
  core.Add(kg(RecordNumber(r.THICKNESS_BP) * clampArea), -(underB + t.tSB + RecordNumber(r.THICKNESS_BP) / 2));
  if (On(r.SPACEBLOCK)) {
    const double sb = RecordNumber(r.THICKNESS_SB), wsb = RecordNumber(r.WIDTH_SB), csb = RecordNumber(r.CLEARANCE_SB);
    // The ejector plates fill the gap between the blocks, less the clearance on each side: X 300,
    // blocks 50, clearance 1 and no offsets leave 99 + 99 = 198 across.
    const double plateArea =
        (Y - RecordNumber(r.OFFSETEP_Y1) - RecordNumber(r.OFFSETEP_Y2)) *
        ((X / 2 - wsb - csb - RecordNumber(r.OFFSETEP_X1)) + (X / 2 - wsb - csb - RecordNumber(r.OFFSETEP_X2)));
    const double ep = RecordNumber(r.THICKNESS_EP);
    // The ejector plates are stacked upwards from the stop pins. With underB 100, blocks 80, pins
    // 5 and plates of 20 and 15, this is 175 and the centres lie at -165 and -147.5.
    const double epTop = underB + t.tSB - t.tSTOP;  // the ejector plate's bottom face
    core.Add(kg(ep * plateArea), -(epTop - ep / 2));
    core.Add(kg(RecordNumber(r.THICKNESS_ERP) * plateArea), -(epTop - ep - RecordNumber(r.THICKNESS_ERP) / 2));
    const double blocksCentre = -(underB + sb / 2);
    // OFFSETEP_X1 moves the block's inner face towards the middle and OFFSETSB1 draws its outer
    // face in, so 50 with offsets 5 and 2 is 53 wide.
    core.Add(kg(sb * Y * (wsb + RecordNumber(r.OFFSETEP_X1) - RecordNumber(r.OFFSETSB1))), blocksCentre);
    core.Add(kg(sb * Y * (wsb + RecordNumber(r.OFFSETEP_X2) - RecordNumber(r.OFFSETSB2))), blocksCentre);
  }

  const double total = cavity.weight + core.weight;
  const double totalCentre = total == 0.0 ? 0.0 : (cavity.weight * cavity.Centre() + core.weight * core.Centre()) / total;
  WeightTexts texts;
  texts.cavityWeight = Text("定模重量：", cavity.weight, "kg");
  texts.coreWeight = Text("动模重量：", core.weight, "kg");
  texts.totalWeight = Text("模架总重：", total, "kg");
  texts.cavityCentroid = Text("定模重心：", cavity.Centre(), "mm");
  texts.coreCentroid = Text("动模重心：", core.Centre(), "mm");
  texts.totalCentroid = Text("模架重心：", totalCentre, "mm");
  return texts;
}
