// The tables of the core side's plates: the B plate (with the hole depths every later plate
// reads), the ejector retainer and ejector plates, the bottom clamp plate, the support and
// pallet plates, the stripper plate and the two space blocks.
#include "moldbase/builder/plate_rows_builder.h"

namespace plate_rows {
namespace {

// What most rows read, named once.
struct Core {
  const MoldBaseRecordType& r;
  const ComponentCatalogueDataType& c;
  const StackValues& v;
  const CoreDepths& d;
  double W, L;
  double config6;
  CString gate;
  bool lengthwise;  // the space blocks run along the length ("纵向")

  explicit Core(const PlateInputs& in)
      : r(in.record), c(in.catalogue), v(in.stack), d(in.depths), W(N(in.input.Choices.Width)),
        L(N(in.input.Choices.Length)), config6(N(in.input.Config.PlateConfigDim)), gate(in.input.Choices.GateType),
        lengthwise(in.record.SBLAYOUT == "纵向") {}

  bool HotRunnerGuidePins() const { return Yes(r.HRGP) && r.MBTYPE == kHotRunnerGate; }
  double GuideBushDiameter() const { return N(r.DIA_GPIN) + 2 * N(c.GPDATA_8); }
  double LayoutAngle() const { return lengthwise ? 0.0 : 90.0; }
  // The ejector guide pins' reach into the plates above the bottom clamp plate.
  double EgpReach() const {
    const double reach = N(r.EGPLENGTH) - N(r.THICKNESS_SB) - N(r.THICKNESS_BP) + 5;
    return r.EGPSUPPLIER == "HASCO" ? N(r.EGP_S2) + reach : reach;
  }
  // The plates counted above the ejector plates, the support plate and the pallet plate.
  int Counted() const {
    return v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present +
           v.coreAddPlate1Present + v.supportPlatePresent + v.stripperPlatePresent;
  }
  double T4() const { return d.level[3]; }
};

// The level a reach ends less than 10 short of (the first of them, from the B plate down),
// else the reach as it is.
double Snap(double reach, const double (&levels)[5]) {
  for (double level : levels)
    if (level - 10 < reach && reach <= level) return level;
  return reach;
}

// Ejector guide pins 1 to 6 at their symbols: pins 2 and 3 change places in the run, pins
// 5 and 6 are placed by X and by signed Y.
void EgpPositions(Rows& t, const MoldBaseRecordType& r, const int (&x)[6]) {
  for (int pin = 1; pin <= 6; ++pin) {
    t.Set(x[pin - 1], Field(r, "EGPX" + std::to_string(pin)));
    t.Set(x[pin - 1] + 1, Field(r, "EGPY" + std::to_string(pin)));
  }
}

// The layout of the ejector plates between the space blocks, shared by both plates: their
// offsets from the blocks and the shoulder-bolt holes, turned a quarter with the blocks.
void EjectorLayout(Rows& t, const Core& k) {
  const MoldBaseRecordType& r = k.r;
  const double along = k.lengthwise ? k.L : k.W;
  const double across = k.lengthwise ? k.W : k.L;
  const double inner = across * 0.5 - N(r.WIDTH_SB) - N(r.CLEARANCE_SB);
  t.Set(11, along * 0.5 - N(r.OFFSETEP_Y2));
  t.Set(14, inner - N(r.OFFSETEP_X1));
  t.Set(15, inner - N(r.OFFSETEP_X2));
  t.Set(16, along * 0.5 - N(r.OFFSETEP_Y1));
  t.Set(18, k.lengthwise ? 5 : 1);
  t.Set(19, k.lengthwise ? 1 : 5);
}

void PullerHoles(Rows& t, const Core& k) {
  const MoldBaseRecordType& r = k.r;
  t.Set("Dp_PullerHole", k.d.pullerHoleDepth);
  t.Set("Dia_PullerHole", N(k.c.SHDBOLTDATA_4));
  for (int hole = 1; hole <= 4; ++hole) {
    // Across the width the bolt of the next number stands at each hole, X and Y swapped.
    const int bolt = k.lengthwise ? hole : hole % 4 + 1;
    const double x = Field(r, "SHDBOLTAX" + std::to_string(bolt));
    const double y = Field(r, "SHDBOLTAY" + std::to_string(bolt));
    t.Set("PullerHole_X" + std::to_string(hole), k.lengthwise ? x : y);
    t.Set("PullerHole_Y" + std::to_string(hole), k.lengthwise ? y : x);
  }
}

// Support pins 1 to 4 (X, Y, hole diameter, hole depth) and shoulder bolts A 1 to 4 (X, Y,
// hole diameter, depth) of the support and pallet plates.
void PinAndBoltHoles(Rows& t, const Core& k) {
  for (int n = 1; n <= 4; ++n) {
    const int b = 210 + 6 * (n - 1);
    t.Set(b, Field(k.r, "SPINX" + std::to_string(n)));
    t.Set(b + 1, Field(k.r, "SPINY" + std::to_string(n)));
    t.Set(b + 2, k.d.supportPinHoleDiameter);
    t.Set(b + 3, k.d.supportPinHoleDepth);
  }
  for (int n = 1; n <= 4; ++n) {
    const int b = 234 + 6 * (n - 1);
    t.Set(b, Field(k.r, "SHDBOLTAX" + std::to_string(n)));
    t.Set(b + 1, Field(k.r, "SHDBOLTAY" + std::to_string(n)));
    t.Set(b + 2, N(k.c.SHDBOLTDATA_4));
    t.Set(b + 3, k.d.pullerHoleDepth);
  }
}

// The support plate and, without its ejector guide pins and guide-bush values, the pallet
// plate: one table.
PlateTable SupportOrPallet(const PlateInputs& in, bool pallet) {
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const bool hascoGuides = in.input.Choices.GuideSupplier == "HASCO";
  const bool opens = Yes(r.OPEN_SP) && Yes(r.SUPPORT_PLT);
  Rows t;
  t.Set(0, v.gateTypeCode);
  if (pallet) {
    t.Set(1, Flag(!Yes(r.OPEN_SP)));
    t.Set(7, 0);
    t.Set(56, k.d.screwThreadDepth);
  } else {
    t.Set(1, Flag(!opens));
    t.Set(7, Flag(!opens));
    t.Set(56, opens ? k.d.screwThreadDepth : N(r.THICKNESS_SP));
  }
  t.Set(2, Flag(hascoGuides));
  t.Set(3, Flag(!Yes(r.SPACEBLOCK)));
  t.Set(4, N(r.QTY_RP) / 10);
  if (!pallet) {
    t.Set(5, Flag(!Yes(r.EGP)));
    t.Set(6, N(r.QTY_EGP) / 10);
  }
  t.Set(8, N(r.QTY_CRSCREWR) / 10);
  t.Set(9, N(r.QTY_CRSCREWL) / 10);
  t.Set(10, k.d.supportPinHoleDepth / 1000);
  t.Set(11, r.RSP_OPEN == "NO" ? k.d.pullerHoleDepth / 1000 : 1);
  t.Set(12, N(r.DIA_EYEBOLT1) <= 30 ? N(r.DIA_EYEBOLT1) / 100 : N(r.DIA_EYEBOLT2) / 100);
  if (!pallet && in.customer == "QMV") {
    // The customer's own support plate: the core pocket's size only.
    t.Set(13, N(r.POCKETY1) + N(r.POCKETY2));
    t.Set(14, N(r.POCKETDPB));
    t.Set(15, N(r.THICKNESS_B) + v.coreSideOpening - N(r.POCKETDPB));
    t.Set(16, N(r.POCKETX1) + N(r.POCKETX2));
    return {Number(3 + v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present +
                   v.stripperPlatePresent + v.coreAddPlate1Present),
            t.Take()};
  }
  t.Set(13, k.L);
  t.Set(14, N(r.THICKNESS_B) + v.coreSideOpening + (pallet ? 0.0 : v.coreAddPlate1Thickness));
  t.Set(15, pallet ? N(r.CORE_ADDPLT1_THICK) : N(r.THICKNESS_SP));
  t.Set(16, k.W);
  t.Set(18, k.config6);
  t.Set(26, hascoGuides ? k.GuideBushDiameter() : N(r.DIA_GPIN));
  t.Run(27, Positions(r, "GPX", "GPY"));
  if (!pallet) {
    t.Set(35, N(c.GPDATA_2));
    t.Set(36, N(c.GPDATA_3) + 0.5);
  }
  t.Set(37, k.LayoutAngle());
  t.Set(40, N(r.DIA_RP) + 1);
  t.Run(41, Positions(r, "RPX", "RPY"));
  t.Set(50, N(r.DIA_RP2) + 1);
  // Return pins 5 and 6: positions, their Y on the side its sign gives.
  t.Run(51, {N(r.RPX5), N(r.RPY5), N(r.RPX6), N(r.RPY6)});
  t.Set(55, k.EgpReach());
  if (!pallet) {
    for (int symbol : {60, 65, 70, 75, 80, 85}) t.Set(symbol, N(r.DIA_EGP));
    EgpPositions(t, r, {58, 68, 63, 73, 78, 83});
  }
  t.Set(87, v.halfLayoutSpan);
  t.Set(88, N(c.CRSCREWDATA_11));
  int b = 89;
  for (const CoreScrew& s : CoreScrewOrder()) {
    t.Set(b, CoreScrewX(r, s));
    t.Set(b + 2, CoreScrewY(r, s, v.halfLayoutSpan));
    t.Set(b + 3, pallet || opens ? N(c.CRSCREWDATA_3) : N(c.CRSCREWDATA_7));
    t.Set(b + 5, N(r.DIA_CRSCREW));
    b += 6;
  }
  PinAndBoltHoles(t, k);
  t.Set(257, N(r.DEPTH_PRY_SLOT));
  t.Set(258, N(r.W_PRY_SLOT));
  const int above = v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present +
                    v.stripperPlatePresent;
  return {Number(3 + above + (pallet ? 0 : v.coreAddPlate1Present)), t.Take()};
}

}  // namespace
}  // namespace plate_rows

CoreDepths ComputeCoreDepths(const PlateInputs& in) {
  using namespace plate_rows;
  const MoldBaseRecordType& r = in.record;
  const ComponentCatalogueDataType& c = in.catalogue;
  const StackValues& v = in.stack;
  const CString& gate = in.input.Choices.GateType;
  CoreDepths d;
  const double thread = N(c.CRSCREWDATA_10) +
                        (N(c.CRSCREWDATA_9) + N(r.LENGTH_CRSCREW) - N(r.THICKNESS_BP) - v.spaceBlockThickness) -
                        v.supportPlateThickness - v.coreAddPlate1Thickness;
  d.screwThreadDepth = thread <= 10 ? N(r.DIA_CRSCREW) * 1.75 : thread;
  d.level[0] = N(r.THICKNESS_B) + v.coreSideOpening;
  d.level[1] = d.level[0] + v.coreAddPlate1Thickness;
  d.level[2] = d.level[1] + v.supportPlateThickness;
  d.level[3] = d.level[2] + v.spaceBlockThickness;
  d.level[4] = d.level[3] + N(r.THICKNESS_BP);
  // What the cavity side's plates take of a pin's length.
  const double cavity = v.rspThickness + v.cavityAddPlate1Thickness + v.cavityAddPlate2Thickness + v.cavityClearance;
  double support = N(r.LENGTH_SPIN) - N(r.THICKNESS_A) - N(r.THICKNESS_TP) - cavity;
  if (gate == kPinPointGate) support += N(c.SPINDATA_18);
  d.supportPinHoleDepth = Snap(support + 5, d.level);
  double puller = N(c.SHDBOLTDATA_2) + N(r.LENGTH_SHDBOLTA) - N(r.THICKNESS_A) + 5;
  if (in.input.Config.PullerBoltAExtended == "YES") puller -= N(in.input.Config.PullerBoltAExtension);
  d.pullerHoleDepth = Snap(puller, d.level);
  double guide = N(r.HRGPINLENGTH) - N(r.THICKNESS_A);
  if (r.HRGPINLOCATION == "Top_Plate") guide -= N(r.THICKNESS_TP);
  guide = guide - cavity + 5;
  if (d.level[0] - 10 < guide && guide <= d.level[0]) guide = d.level[0];
  d.hotRunnerGuidePinDepth = guide;
  d.supportPinHoleDiameter = gate == kPinPointGate ? N(c.SPINDATA_15) + 4 : N(r.DIA_SUPPORTPIN) + 5;
  return d;
}

namespace plate_rows {

PlateTable BPlate(const PlateInputs& in) {
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const CoreDepths& d = k.d;
  const bool coreSide = r.GPINLOCATION == "Core_Side";
  const bool shoulder = r.GBUSHTYPE == "Shoulder";
  const bool hr = k.HotRunnerGuidePins();
  const bool hrDeep = d.hotRunnerGuidePinDepth > v.coreSideOpening + 5;
  Rows t;
  // Flags and size.
  t.Set(0, v.gateTypeCode);
  t.Set(1, Flag(!shoulder && !coreSide));
  t.Set(2, Flag(!Yes(r.SPACEBLOCK)));
  t.Set(3, N(r.QTY_RP) / 10);
  t.Set(4, Flag(!(Yes(r.EGP) && !Yes(r.SUPPORT_PLT) && !Yes(r.CORE_ADDITION_PLT1))));
  t.Set(5, N(r.QTY_EGP) / 10);
  t.Set(6, Flag(Yes(r.CORE_ADDITION_PLT1) || (Yes(r.OPEN_SP) && Yes(r.SUPPORT_PLT))));
  t.Set(7, N(r.QTY_CRSCREWR) / 10);
  t.Set(8, N(r.QTY_CRSCREWL) / 10);
  t.Set(9, Flag(!Yes(r.POCKETB)));
  t.Set(10, Flag(hr && hrDeep));
  t.Set(11, N(in.input.State.EyeboltCountB) / 10);
  t.Set(12, Flag(!(v.coreSideOpening + 2 < d.pullerHoleDepth && r.RSP_OPEN == "NO")));
  t.Set(13, k.L);
  t.Set(14, v.coreSideOpening);
  t.Set(15, N(r.THICKNESS_B));
  t.Set(16, k.W);
  t.Set(18, k.config6);
  // Guide pins and bushes.
  t.Run(27, Positions(r, "GPX", "GPY"));
  t.Set(37, N(r.GBUSHLENGTH));
  t.Set(38, k.GuideBushDiameter());
  if (coreSide) {
    t.Set(35, Yes(r.OPEN_SP) && Yes(r.SUPPORT_PLT) ? N(c.GPDATA_7) : N(c.GPDATA_2));
    t.Set(36, Yes(r.OPEN_SP) ? N(c.GPDATA_3) + 0.5 : N(c.GPDATA_9) + 0.5);
    t.Set(26, r.GPSUPPLIER != "HASCO" && !Yes(r.OPEN_SP) ? N(r.DIA_GPIN) : k.GuideBushDiameter());
  } else {
    t.Set(35, N(c.GPDATA_7));
    t.Set(36, N(c.GPDATA_9) + 0.5);
    t.Set(26, shoulder ? k.GuideBushDiameter() : N(r.DIA_GPIN) + 5);
  }
  t.Set(39, k.LayoutAngle());
  // Return pins and ejector guide pins.
  t.Set(42, N(r.DIA_RP) + 2 * N(r.CLEARANCE_RP));
  t.Run(43, Positions(r, "RPX", "RPY"));
  t.Set(52, N(r.DIA_RP2) + 2 * N(r.CLEARANCE_RP));
  t.Run(53, {N(r.RPX5), N(r.RPY5), N(r.RPX6), N(r.RPY6)});
  t.Set(57, k.EgpReach());
  for (int symbol : {62, 67, 72, 77, 82, 87}) t.Set(symbol, N(r.DIA_EGP));
  EgpPositions(t, r, {60, 70, 65, 75, 80, 85});
  // Core screws: the right and left rows in their order of the symbol run.
  t.Set(58, d.screwThreadDepth);
  t.Set(89, v.halfLayoutSpan);
  t.Set(90, N(c.CRSCREWDATA_11));
  const std::vector<CoreScrew> order = CoreScrewOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    const int x = i == 0 ? 92 : 97 + 6 * static_cast<int>(i - 1);
    const int gap = i == 0 ? 0 : 1;
    t.Set(x, CoreScrewX(r, order[i]));
    t.Set(x + 1 + gap, CoreScrewY(r, order[i], v.halfLayoutSpan));
    t.Set(x + 2 + gap, N(c.CRSCREWDATA_3));
    t.Set(x + 4 + gap, N(r.DIA_CRSCREW));
  }
  // Support pins: the pin-point gate's end in the core-side stack, any other through the B
  // plate.
  const bool pinPoint = k.gate == kPinPointGate;
  for (int n = 1; n <= 4; ++n) {
    const int b = 212 + 6 * (n - 1);
    t.Set(b, Field(r, "SPINX" + std::to_string(n)));
    t.Set(b + 1, Field(r, "SPINY" + std::to_string(n)));
    t.Set(b + 2, pinPoint ? d.supportPinHoleDiameter : N(r.DIA_SUPPORTPIN) + 2 * N(c.SPINDATA_6));
    t.Set(b + 3, pinPoint ? d.supportPinHoleDepth : N(r.THICKNESS_B) + v.coreSideOpening);
  }
  t.Set(235, N(c.SPINDATA_5));
  t.Set(236, N(c.SPINDATA_7) + 0.5);
  // Four holes: the hot-runner guide pins', else the shoulder bolts A's.
  for (int n = 1; n <= 4; ++n) {
    const int b = 238 + 6 * (n - 1);
    const std::string number = std::to_string(n);
    t.Set(b, Field(r, (hr ? "HRGPX" : "SHDBOLTAX") + number));
    t.Set(b + 1, Field(r, (hr ? "HRGPY" : "SHDBOLTAY") + number));
    t.Set(b + 2, hr ? N(r.DIA_HRGPIN) + 5 : N(c.SHDBOLTDATA_4));
    if (hr) t.SetIf(hrDeep, b + 3, d.hotRunnerGuidePinDepth);
    else t.Set(b + 3, d.pullerHoleDepth);
  }
  // Pocket, pry slot, eyebolt holes.
  t.Set(261, N(r.POCKETDPB) + (Yes(r.STR_PLT) && k.gate != kSimplifiedPinPointGate ? N(r.THICKNESS_STR) : 0.0));
  // The customer "QMV" cuts its pocket through the B plate and the opening below it.
  if (in.customer == "QMV") t.Set(261, N(r.THICKNESS_B) + v.coreSideOpening);
  t.Run(262, {N(r.POCKETX1), N(r.POCKETX2), N(r.PKCLEARANCEX), N(r.POCKETY1), N(r.POCKETY2), N(r.PKCLEARANCEY)});
  t.Set(268, N(r.DEPTH_PRY_SLOT));
  t.Set(269, N(r.W_PRY_SLOT));
  const bool centred = in.input.State.EyeboltCentredB == "YES";
  for (int symbol : {273, 274, 277, 278, 281, 282, 285, 286}) t.SetIf(centred, symbol, N(r.THICKNESS_B) * 0.5);
  return {Number(2 + v.stripperPlatePresent + v.cavityAddPlate2Present + v.cavityAddPlate1Present + v.rspPresent +
                 v.topClampPlatePresent),
          t.Take()};
}

PlateTable EjectorRetainerPlate(const PlateInputs& in) {
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const double ejectorPlate = N(r.THICKNESS_EP);
  const double thickness = N(r.THICKNESS_ERP);
  // The ejector-plate screws' thread and drilled depths in this plate, through it when they
  // would end less than 5 short of its far face.
  const double screwReach = N(c.EPSCREWDATA_9) + N(c.EPSCREWDATA_10) + N(r.LENGTH_EPSCREW) - ejectorPlate;
  const double screwDepth = thickness - 5 <= screwReach ? thickness : screwReach;
  const double holeReach = screwReach + N(c.EPSCREWDATA_11);
  const double holeDepth = thickness - 5 <= holeReach ? thickness : holeReach;
  const double height = k.T4() - v.stopPinThickness - ejectorPlate - thickness - N(r.CLEARANCE_EP);
  Rows t;
  t.Set(0, N(r.QTY_RP) / 10);
  t.Set(1, Flag(!Yes(r.EGP)));
  t.Set(2, N(r.QTY_EGP) / 10);
  t.Set(3, N(r.QTY_EPSCREW) / 10);
  t.Set(4, N(r.DIA_EYEBOLT3) / 100);
  t.Set(5, Flag(N(r.CLEARANCE_EP) > 1));
  t.Set(6, Flag(IsPinPointGate(k.gate) && r.RSP_OPEN == "NO" && height < k.d.pullerHoleDepth));
  t.Set(12, height);
  t.Set(13, thickness);
  EjectorLayout(t, k);
  // Return pins and ejector guide pins.
  t.Set(28, N(r.DIA_RP) + 1);
  t.Run(29, Positions(r, "RPX", "RPY"));
  t.Set(37, N(r.RP_T) + N(c.RPDATA_2));
  t.Set(38, N(c.RPDATA_3) + 0.5);
  t.Set(40, N(r.DIA_RP2) + 1);
  t.Run(41, {N(r.RPX5), N(r.RPY5), N(r.RPX6), N(r.RPY6)});
  t.Set(45, N(r.RP_T) + N(c.RP2DATA_2));
  t.Set(46, N(c.RP2DATA_3) + 0.5);
  t.Set(48, N(r.DIA_EGP) + 2 * N(c.EGPDATA_6));
  EgpPositions(t, r, {49, 54, 51, 56, 59, 61});
  // Ejector-plate screws and shoulder bolts.
  t.Set(63, v.halfLayoutSpan);
  t.Set(64, screwDepth);
  t.Set(65, holeDepth);
  for (int i = 1; i <= 20; ++i) {
    const int b = 66 + 6 * (i - 1);
    const double x = Field(r, "EPSCREWX" + std::to_string(i));
    t.Set(b, MirroredScrew(i) ? -x : x);
    t.Set(b + 2, v.halfLayoutSpan - Field(r, "EPSCREWY" + std::to_string(i)));
    t.Set(b + 3, N(c.EPSCREWDATA_3));
    t.Set(b + 5, N(r.DIA_EPSCREW));
  }
  PullerHoles(t, k);
  return {Number(5 + k.Counted()), t.Take()};
}

PlateTable EjectorPlate(const PlateInputs& in) {
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const double height = k.T4() - v.stopPinThickness - N(r.THICKNESS_EP);
  Rows t;
  t.Set(0, Flag(!Yes(r.EGP)));
  t.Set(1, N(r.QTY_EGP) / 10);
  t.Set(2, N(r.QTY_EPSCREW) / 10);
  t.Set(3, N(r.DIA_EYEBOLT3) / 100);
  t.Set(4, Flag(N(r.CLEARANCE_EP) > 1));
  t.Set(5, Flag(IsPinPointGate(k.gate) && r.RSP_OPEN == "NO" && height < k.d.pullerHoleDepth));
  t.Set(12, height);
  t.Set(13, N(r.THICKNESS_EP));
  EjectorLayout(t, k);
  t.Set(28, N(r.DIA_EGP) + 2 * N(c.EGPDATA_6));
  EgpPositions(t, r, {29, 34, 31, 36, 42, 44});
  t.Set(38, N(c.EGPDATA_5));
  t.Set(39, N(c.EGPDATA_7) + 0.5);
  // Ejector-plate screws: screw 1 with three catalogue values, the others with two.
  t.Set(47, v.halfLayoutSpan);
  t.Set(48, N(r.EPSCREWX1));
  t.Set(50, v.halfLayoutSpan - N(r.EPSCREWY1));
  t.Run(51, {N(c.EPSCREWDATA_7), N(c.EPSCREWDATA_8), N(c.EPSCREWDATA_9)});
  for (int i = 2; i <= 20; ++i) {
    const int b = 54 + 5 * (i - 2);
    const double x = Field(r, "EPSCREWX" + std::to_string(i));
    t.Set(b, MirroredScrew(i) ? -x : x);
    t.Set(b + 2, v.halfLayoutSpan - Field(r, "EPSCREWY" + std::to_string(i)));
    t.Set(b + 3, N(c.EPSCREWDATA_7));
    t.Set(b + 4, N(c.EPSCREWDATA_8));
  }
  PullerHoles(t, k);
  return {Number(6 + k.Counted()), t.Take()};
}

PlateTable BottomClampPlate(const PlateInputs& in) {
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const bool clampEdges = N(r.CLAMPW_X1) > 0 || N(r.CLAMPW_X2) > 0 || N(r.CLAMPW_Y1) > 0 || N(r.CLAMPW_Y2) > 0;
  Rows t;
  t.Set(0, Flag(!Yes(r.SPACEBLOCK)));
  t.Set(1, Flag(!Yes(r.EGP)));
  t.Set(2, N(r.QTY_EGP) / 10);
  t.Set(3, N(r.QTY_CRSCREWR) / 10);
  t.Set(4, N(r.QTY_CRSCREWL) / 10);
  t.Set(5, v.gateTypeCode);
  t.Set(6, k.d.supportPinHoleDepth / 1000);
  t.Set(7, Flag(r.GPSUPPLIER != "HASCO"));
  t.Set(8, Flag(!(clampEdges && N(r.THICKNESS_BP) > N(r.CLAMPT_CR))));
  t.Set(9, N(r.DIA_EYEBOLT2) / 100);
  t.Set(11, k.L * 0.5 + N(r.CLAMPW_Y2));
  t.Set(12, k.T4());
  t.Set(13, N(r.THICKNESS_BP));
  t.Set(14, k.W * 0.5 + N(r.CLAMPW_X1));
  t.Set(15, k.W * 0.5 + N(r.CLAMPW_X2));
  t.Set(16, k.L * 0.5 + N(r.CLAMPW_Y1));
  t.Set(18, k.config6);
  t.Set(25, k.LayoutAngle());
  t.Set(28, r.EGPSUPPLIER != "HASCO" ? N(r.DIA_EGP) : N(r.DIA_EGP) + 2 * N(c.EGPDATA_6));
  const int egp[] = {29, 34, 31, 36};  // pins 1 to 4: pin 3 before pin 2
  for (int pin = 1; pin <= 4; ++pin) {
    t.Set(egp[pin - 1], Field(r, "EGPX" + std::to_string(pin)));
    t.Set(egp[pin - 1] + 1, Field(r, "EGPY" + std::to_string(pin)));
  }
  t.Run(39, {N(r.EGPX5), N(r.EGPY5), N(r.EGPX6), N(r.EGPY6)});
  t.Set(43, N(c.EGPDATA_2));
  t.Set(44, N(c.EGPDATA_3) + 0.5);
  t.Set(47, v.halfLayoutSpan);
  t.Set(195, N(r.DIA_CENTERSLEEVE1));
  t.Run(196, Positions(r, "GPX", "GPY"));
  t.Set(205, N(r.CLAMPT_CR));
  t.Set(206, k.W);
  t.Set(207, k.L);
  t.Set(208, k.config6);
  // The offset on the machine: a position, on the side its sign gives.
  t.Set(209, N(r.MBOFFSET_X));
  t.Set(210, N(r.MBOFFSET_Y));
  // Core-plate screws: right 1 with three catalogue values, left 1 packed, then a run of five.
  const std::vector<CoreScrew> order = CoreScrewOrder();
  t.Set(49, CoreScrewX(r, order[0]));
  t.Set(50, CoreScrewY(r, order[0], v.halfLayoutSpan));
  t.Run(51, {N(c.CRSCREWDATA_9), N(c.CRSCREWDATA_7), N(c.CRSCREWDATA_8)});
  t.Set(55, CoreScrewX(r, order[1]));
  t.Set(56, CoreScrewY(r, order[1], v.halfLayoutSpan));
  t.Run(57, {N(c.CRSCREWDATA_7), N(c.CRSCREWDATA_8)});
  for (size_t i = 2; i < order.size(); ++i) {
    const int b = 59 + 5 * static_cast<int>(i - 2);
    t.Set(b, CoreScrewX(r, order[i]));
    t.Set(b + 2, CoreScrewY(r, order[i], v.halfLayoutSpan));
    t.Set(b + 3, N(c.CRSCREWDATA_7));
    t.Set(b + 4, N(c.CRSCREWDATA_8));
  }
  // Space-block screws (screws 2 and 3 on the mirrored side) and support pins.
  t.Run(150, {N(r.SBSCREWX1), N(r.SBSCREWY1), N(c.SBSCREWDATA_9), N(c.SBSCREWDATA_7), N(c.SBSCREWDATA_8)});
  t.Run(156, {-N(r.SBSCREWX2), N(r.SBSCREWY2)});
  t.Run(161, {-N(r.SBSCREWX3), -N(r.SBSCREWY3)});
  t.Run(166, {N(r.SBSCREWX4), -N(r.SBSCREWY4)});
  for (int symbol : {158, 163, 168}) t.Set(symbol, N(c.SBSCREWDATA_7));
  for (int symbol : {159, 164, 169}) t.Set(symbol, N(c.SBSCREWDATA_8));
  for (int n = 1; n <= 4; ++n) {
    const int b = 171 + 6 * (n - 1);
    t.Set(b, Field(r, "SPINX" + std::to_string(n)));
    t.Set(b + 1, Field(r, "SPINY" + std::to_string(n)));
    t.Set(b + 2, k.d.supportPinHoleDiameter);
    t.Set(b + 3, k.d.supportPinHoleDepth);
  }
  return {Number(3 + k.Counted() + v.spaceBlockPlateCount), t.Take()};
}

PlateTable SupportPlate(const PlateInputs& in) { return SupportOrPallet(in, false); }

PlateTable PalletPlate(const PlateInputs& in) { return SupportOrPallet(in, true); }

PlateTable StripperPlate(const PlateInputs& in) {
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  Rows t;
  t.Set(0, v.gateTypeCode);
  t.Set(1, N(r.DIA_EYEBOLT2) / 100);
  t.Set(2, Flag(!(k.d.pullerHoleDepth > 2 && r.RSP_OPEN == "NO")));
  t.Set(13, k.L);
  t.Set(14, N(r.CLEARANCE));
  t.Set(15, N(r.THICKNESS_STR));
  t.Set(16, k.W);
  t.Set(18, k.config6);
  t.Set(25, k.LayoutAngle());
  t.Set(28, k.GuideBushDiameter());
  t.Run(29, Positions(r, "GPX", "GPY"));
  t.Set(38, k.d.supportPinHoleDiameter);
  t.Run(39, Positions(r, "SPINX", "SPINY"));
  // Return pins 1 to 4 with the return-pin screws' catalogue values.
  t.Run(48, {N(r.RPX1), N(r.RPY1)});
  t.Set(50, N(c.RPSCREWDATA_9));
  for (int symbol : {51, 56, 61, 66}) t.Set(symbol, N(c.RPSCREWDATA_7));
  for (int symbol : {52, 57, 62, 67}) t.Set(symbol, N(c.RPSCREWDATA_8));
  t.Run(54, {N(r.RPX2), N(r.RPY2)});
  t.Run(59, {N(r.RPX3), N(r.RPY3)});
  t.Run(64, {N(r.RPX4), N(r.RPY4)});
  t.Set(69, N(c.SHDBOLTDATA_4));
  t.Run(70, Positions(r, "SHDBOLTAX", "SHDBOLTAY"));
  t.Set(78, N(r.DEPTH_PRY_SLOT));
  t.Set(79, N(r.W_PRY_SLOT));
  return {Number(2 + v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present),
          t.Take()};
}

PlateTable SpaceBlock(const PlateInputs& in, bool right) {
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const double along = k.lengthwise ? k.L : k.W;
  const double across = k.lengthwise ? k.W : k.L;
  // The left block's symbols run 5 below the right block's.
  const int shift = right ? 0 : -5;
  Rows t;
  t.Set(0, v.gateTypeCode);
  t.Set(1, N(right ? r.QTY_CRSCREWR : r.QTY_CRSCREWL) / 10);
  t.Set(2, k.d.supportPinHoleDepth / 1000);
  t.Set(3, k.d.pullerHoleDepth / 1000);
  t.Set(4, Flag(r.GPSUPPLIER != "HASCO"));
  t.Set(5, Flag(r.RSP_OPEN != "NO"));
  t.Set(11, N(r.THICKNESS_B) + v.coreSideOpening + v.supportPlateThickness + v.coreAddPlate1Thickness);
  t.Set(12, N(r.THICKNESS_SB));
  t.Set(10, along / 2);
  t.Set(13, across / 2 - N(right ? r.OFFSETSB1 : r.OFFSETSB2));
  t.Set(14, across / 2 - N(right ? r.OFFSETEP_X1 : r.OFFSETEP_X2) - N(r.WIDTH_SB));
  t.Set(15, along / 2);
  if (right) {
    t.Set(17, k.lengthwise ? k.config6 : 1);
    t.Set(18, k.lengthwise ? 1 : k.config6);
  }
  // The ten core-plate screws of the block's side.
  t.Set(right ? 24 : 19, v.halfLayoutSpan);
  t.Set(right ? 26 : 21, N(c.CRSCREWDATA_7));
  for (int n = 1; n <= 10; ++n) {
    const int x = (right ? 27 : 22) + 3 * (n - 1);
    t.Set(x, CoreScrewX(r, {right, n}));
    t.Set(x + 1, CoreScrewY(r, {right, n}, v.halfLayoutSpan));
  }
  // The block's two space-block screws: X, Y, size, drilled and thread depths, diameter.
  const double thread = N(c.SBSCREWDATA_9) + N(c.SBSCREWDATA_10) + N(r.LENGTH_SBSCREW) - N(r.THICKNESS_BP);
  const double drill = thread + N(c.SBSCREWDATA_11);
  auto screw = [&](int x, double xValue, double yValue) {
    t.Run(x, {xValue, yValue, N(c.SBSCREWDATA_3), drill});
    t.Set(x + 5, thread);
    t.Set(x + 6, N(r.DIA_SBSCREW));
  };
  if (right) {
    screw(57, N(r.SBSCREWX1), N(r.SBSCREWY1));
    screw(65, N(r.SBSCREWX4), -N(r.SBSCREWY4));
  } else {
    screw(52, -N(r.SBSCREWX2), N(r.SBSCREWY2));
    screw(60, -N(r.SBSCREWX3), -N(r.SBSCREWY3));
  }
  // The pins and bolts of the block's side: positions a and b of each family, taken as
  // (X, Y) along the length, else turned a quarter as (Y, X) with the next numbers.
  const int a = right ? (k.lengthwise ? 1 : 4) : (k.lengthwise ? 2 : 1);
  const int b = right ? (k.lengthwise ? 4 : 3) : (k.lengthwise ? 3 : 2);
  auto pair = [&](const char* xPrefix, const char* yPrefix, int n) -> std::vector<double> {
    const double x = Field(r, xPrefix + std::to_string(n));
    const double y = Field(r, yPrefix + std::to_string(n));
    return k.lengthwise ? std::vector<double>{x, y} : std::vector<double>{y, x};
  };
  t.Run(73 + shift, pair("SPINX", "SPINY", a));
  t.Run(75 + shift, {k.d.supportPinHoleDiameter, k.d.supportPinHoleDepth});
  t.Run(79 + shift, pair("SPINX", "SPINY", b));
  t.Run(81 + shift, {k.d.supportPinHoleDiameter, k.d.supportPinHoleDepth});
  t.Run(85 + shift, pair("SHDBOLTAX", "SHDBOLTAY", a));
  t.Run(87 + shift, {N(c.SHDBOLTDATA_4), k.d.pullerHoleDepth});
  t.Run(91 + shift, pair("SHDBOLTAX", "SHDBOLTAY", b));
  t.Run(93 + shift, {N(c.SHDBOLTDATA_4), k.d.pullerHoleDepth});
  t.Set(97 + shift, k.GuideBushDiameter());
  t.Run(98 + shift, pair("GPX", "GPY", a));
  t.Run(100 + shift, pair("GPX", "GPY", b));
  t.Set(103 + shift, N(r.DIA_CENTERSLEEVE1));
  t.Run(104 + shift, {N(r.DEPTH_PRY_SLOT), N(r.W_PRY_SLOT), N(r.DEPTH_PRY_SLOT), N(r.W_PRY_SLOT)});
  const int counted = v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present +
                      v.stripperPlatePresent + v.coreAddPlate1Present + v.supportPlatePresent;
  return {Number((right ? 4 : 3) + counted), t.Take()};
}

}  // namespace plate_rows
