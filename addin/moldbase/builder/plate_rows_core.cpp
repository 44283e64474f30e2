// The tables of the core side's plates: the B plate (with the hole depths every later plate
// reads), the ejector retainer and ejector plates, the bottom clamp plate, the support and
// pallet plates, the stripper plate and the two space blocks.
#include "moldbase/builder/plate_rows_builder.h"

namespace plate_rows {
namespace {

// What most rows read, named once.
struct Core {
  // These four are references into the inputs, so a Core may live no longer than the PlateInputs
  // it was made from. Each table function builds one on its stack and drops it on return.
  const MoldBaseRecordType& r;
  const ComponentCatalogueDataType& c;
  const StackValues& v;
  const CoreDepths& d;
  double W, L;
  double config6;
  CString gate;
  bool lengthwise;  // the space blocks run along the length ("纵向")

  // The numbers and the gate are read once here. Members are initialised in the order they are
  // declared, so a new member that depends on another has to be declared after it.
  explicit Core(const PlateInputs& in)
      : r(in.record), c(in.catalogue), v(in.stack), d(in.depths), W(N(in.input.Choices.Width)),
        L(N(in.input.Choices.Length)), config6(N(in.input.Config.PlateConfigDim)), gate(in.input.Choices.GateType),
        lengthwise(in.record.SBLAYOUT == "纵向") {}

  // Both are needed: the record's flag and the hot-runner mould base type. The flag alone on
  // another type gives false, and the B plate then uses its four shared holes for the shoulder
  // bolts.
  bool HotRunnerGuidePins() const { return Yes(r.HRGP) && r.MBTYPE == kHotRunnerGate; }
  // The catalogue value counts on both sides of the pin: a 30 pin with a value of 5 gives 40.
  double GuideBushDiameter() const { return N(r.DIA_GPIN) + 2 * N(c.GPDATA_8); }
  double LayoutAngle() const { return lengthwise ? 0.0 : 90.0; }
  // The ejector guide pins' reach into the plates above the bottom clamp plate.
  double EgpReach() const {
    // A pin of 200 with a space block of 100 and a bottom clamp plate of 30 reaches 200 - 100 - 30
    // + 5 = 75. For HASCO, EGP_S2 comes on top.
    const double reach = N(r.EGPLENGTH) - N(r.THICKNESS_SB) - N(r.THICKNESS_BP) + 5;
    return r.EGPSUPPLIER == "HASCO" ? N(r.EGP_S2) + reach : reach;
  }
  // The plates counted above the ejector plates, the support plate and the pallet plate.
  int Counted() const {
    // The presence values are added as numbers, so each has to stay 0 or 1 for the plate numbers
    // to run on without gaps. The retainer, ejector and bottom clamp plates add their own base
    // number to this sum.
    return v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present +
           v.coreAddPlate1Present + v.supportPlatePresent + v.stripperPlatePresent;
  }
  // The fourth level is the far side of the space blocks, where the bottom clamp plate begins. The
  // two ejector plates are placed by measuring back from it.
  double T4() const { return d.level[3]; }
};

// The level a reach ends less than 10 short of (the first of them, from the B plate down),
// else the reach as it is.
double Snap(double reach, const double (&levels)[5]) {
  // The window is open below and closed above. With levels 82 and 122, a reach of 75 becomes 82,
  // while 72 stays 72 because it is exactly 10 short. A reach of 85 is past the first level and
  // too far from the second, so it stays 85.
  for (double level : levels)
    if (level - 10 < reach && reach <= level) return level;
  // A reach beyond the last level also comes through unchanged; nothing caps it here.
  return reach;
}

// Ejector guide pins 1 to 6, X and Y of each in turn.
template <size_t Count>
void EgpPositions(Rows& t, const MoldBaseRecordType& r, const TemplateSymbol (&xy)[Count]) {
  // The number of pins follows from the size of the symbol array, two symbols to a pin: an array
  // of 12 gives pins 1 to 6. The arrays count from 0, so pin 3 fills entries 4 and 5.
  for (int pin = 1; 2 * pin <= static_cast<int>(Count); ++pin) {
    t.Set(xy[2 * pin - 2], Field(r, "EGPX" + std::to_string(pin)));
    t.Set(xy[2 * pin - 1], Field(r, "EGPY" + std::to_string(pin)));
  }
}

// The layout of the ejector plates between the space blocks, shared by both plates: their
// offsets from the blocks and the shoulder-bolt holes, turned a quarter with the blocks.
void EjectorLayout(Rows& t, const Core& k, const TemplateSymbol& edgeY2, const TemplateSymbol& edgeX1,
                   const TemplateSymbol& edgeX2, const TemplateSymbol& edgeY1, const TemplateSymbol& layoutAlong,
                   const TemplateSymbol& layoutAcross) {
  const MoldBaseRecordType& r = k.r;
  // The Y edges are measured along the space blocks and the X edges across them. Taking length and
  // width by the blocks' direction here lets the formulas below serve both layouts.
  const double along = k.lengthwise ? k.L : k.W;
  const double across = k.lengthwise ? k.W : k.L;
  // Half the span less one block and its clearance. With 400 across, a block of 60 and a clearance
  // of 2 this is 200 - 60 - 2 = 138, from which each X edge takes its own offset.
  const double inner = across * 0.5 - N(r.WIDTH_SB) - N(r.CLEARANCE_SB);
  t.Set(edgeY2, along * 0.5 - N(r.OFFSETEP_Y2));
  t.Set(edgeX1, inner - N(r.OFFSETEP_X1));
  t.Set(edgeX2, inner - N(r.OFFSETEP_X2));
  t.Set(edgeY1, along * 0.5 - N(r.OFFSETEP_Y1));
  // The two layout values change places with the direction of the blocks: 5 and 1 lengthwise, 1
  // and 5 across. They have to be swapped together.
  t.Set(layoutAlong, k.lengthwise ? 5 : 1);
  t.Set(layoutAcross, k.lengthwise ? 1 : 5);
}

// Shared by the retainer and the ejector plate, so that the bolt holes of both plates line up.
// Depth and diameter are the same for all holes and are written once.
template <size_t Count>
void PullerHoles(Rows& t, const Core& k, const TemplateSymbol& depth, const TemplateSymbol& diameter,
                 const TemplateSymbol (&xy)[Count]) {
  const MoldBaseRecordType& r = k.r;
  t.Set(depth, k.d.pullerHoleDepth);
  t.Set(diameter, N(k.c.SHDBOLTDATA_4));
  for (int hole = 1; 2 * hole <= static_cast<int>(Count); ++hole) {
    // Across the width the bolt of the next number stands at each hole, X and Y swapped.
    const int bolt = k.lengthwise ? hole : hole % 4 + 1;
    // For blocks across the width, holes 1, 2, 3 and 4 take bolts 2, 3, 4 and 1. The remainder
    // brings the last hole back to bolt 1, which ties this rule to four bolts.
    const double x = Field(r, "SHDBOLTAX" + std::to_string(bolt));
    const double y = Field(r, "SHDBOLTAY" + std::to_string(bolt));
    t.Set(xy[2 * hole - 2], k.lengthwise ? x : y);
    t.Set(xy[2 * hole - 1], k.lengthwise ? y : x);
  }
}

// The support plate, the customer QMV's (its table stops at the core pocket's size) and,
// without its ejector guide pins and guide-bush values, the pallet plate: one table, `P` the
// plate's table of symbols.
template <class P>
PlateTable SupportOrPallet(const PlateInputs& in) {
  // Where the code tests this with a plain if, both branches are compiled for each P, so the
  // symbols named there must exist in all the tables. Symbols that only some tables have stand
  // behind if constexpr.
  constexpr bool pallet = P::kPallet;
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const bool hascoGuides = in.input.Choices.GuideSupplier == "HASCO";
  // An open support plate counts only if there is a support plate at all. The pallet plate's own
  // closed flag looks at OPEN_SP alone.
  const bool opens = Yes(r.OPEN_SP) && Yes(r.SUPPORT_PLT);
  Rows t;
  t.Set(P::kGateType, v.gateTypeCode);
  if (pallet) {
    t.Set(P::kClosed, Flag(!Yes(r.OPEN_SP)));
    t.Set(P::kClosedHoles, 0);
    t.Set(P::kCoreScrewThreadDepth, k.d.screwThreadDepth);
  } else {
    t.Set(P::kClosed, Flag(!opens));
    t.Set(P::kClosedHoles, Flag(!opens));
    // When the support plate is not open, the depth written is the plate's full thickness instead
    // of the computed thread depth.
    t.Set(P::kCoreScrewThreadDepth, opens ? k.d.screwThreadDepth : N(r.THICKNESS_SP));
  }
  t.Set(P::kHascoGuides, Flag(hascoGuides));
  t.Set(P::kNoSpaceBlocks, Flag(!Yes(r.SPACEBLOCK)));
  // Counts go into the table as tenths: 4 return pins are written as 0.4. The core screws and the
  // ejector guide pins follow the same scale.
  t.Set(P::kReturnPinCount, N(r.QTY_RP) / 10);
  if constexpr (!pallet) {
    t.Set(P::kNoEjectorGuidePins, Flag(!Yes(r.EGP)));
    t.Set(P::kEjectorGuidePinCount, N(r.QTY_EGP) / 10);
  }
  t.Set(P::kCoreScrewCountR, N(r.QTY_CRSCREWR) / 10);
  t.Set(P::kCoreScrewCountL, N(r.QTY_CRSCREWL) / 10);
  // Depths used as switches are written in thousandths, so 122 becomes 0.122. The true depth is
  // written again with the holes themselves.
  t.Set(P::kSupportPinDepth, k.d.supportPinHoleDepth / 1000);
  // If the runner stripper plate opens, 1 takes the place of the depth. On this scale that equals
  // a depth of 1000.
  t.Set(P::kPullerDepth, r.RSP_OPEN == "NO" ? k.d.pullerHoleDepth / 1000 : 1);
  // The first eyebolt size is used up to and including 30, the second above that. The result is in
  // hundredths: 24 gives 0.24.
  t.Set(P::kEyebolt, N(r.DIA_EYEBOLT1) <= 30 ? N(r.DIA_EYEBOLT1) / 100 : N(r.DIA_EYEBOLT2) / 100);
  // This branch returns, and for such a table the else branch is discarded at compile time. The
  // pocket-only table therefore needs none of the symbols used further down, but it does need
  // those set above.
  if constexpr (P::kPocketOnly) {
    // The customer's own support plate: the core pocket's size only.
    t.Set(P::kPocketLength, N(r.POCKETY1) + N(r.POCKETY2));
    t.Set(P::kPocketDepth, N(r.POCKETDPB));
    // What is left under the pocket: a B plate of 80 with an opening of 2 and a pocket depth of 30
    // gives 52.
    t.Set(P::kPocketHeight, N(r.THICKNESS_B) + v.coreSideOpening - N(r.POCKETDPB));
    t.Set(P::kPocketWidth, N(r.POCKETX1) + N(r.POCKETX2));
    return {Number(3 + v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present +
                   v.stripperPlatePresent + v.coreAddPlate1Present),
            t.Take()};
  } else {
    t.Set(P::kLength, k.L);
    // The height is where the plate begins. The pallet plate follows the B plate directly, while
    // the support plate lies below core-side additional plate 1 and so adds that plate's
    // thickness.
    t.Set(P::kHeight, N(r.THICKNESS_B) + v.coreSideOpening + (pallet ? 0.0 : v.coreAddPlate1Thickness));
    // The pallet plate takes the thickness of core-side additional plate 1, because it is that
    // plate in the stack. For the same reason its height and its number leave that plate out.
    t.Set(P::kThickness, pallet ? N(r.CORE_ADDPLT1_THICK) : N(r.THICKNESS_SP));
    t.Set(P::kWidth, k.W);
    t.Set(P::kConfiguredSize, k.config6);
    // With HASCO guides the hole has the guide bush's diameter, otherwise the bare pin's.
    t.Set(P::kGuideHole, hascoGuides ? k.GuideBushDiameter() : N(r.DIA_GPIN));
    t.Run(P::kGuidePinXY, Positions(r, "GPX", "GPY"));
    if constexpr (!pallet) {
      t.Set(P::kGuideHeadDepth, N(c.GPDATA_2));
      t.Set(P::kGuideHeadDiameter, N(c.GPDATA_3) + 0.5);
    }
    t.Set(P::kLayoutAngle, k.LayoutAngle());
    t.Set(P::kReturnPinHole, N(r.DIA_RP) + 1);
    t.Run(P::kReturnPinXY, Positions(r, "RPX", "RPY"));
    t.Set(P::kReturnPin2Hole, N(r.DIA_RP2) + 1);
    // Return pins 5 and 6: positions, their Y on the side its sign gives.
    t.Run(P::kReturnPin56XY, {N(r.RPX5), N(r.RPY5), N(r.RPX6), N(r.RPY6)});
    t.Set(P::kEjectorGuidePinReach, k.EgpReach());
    if constexpr (!pallet) {
      for (const TemplateSymbol& symbol : P::kEjectorGuidePinHole) t.Set(symbol, N(r.DIA_EGP));
      EgpPositions(t, r, P::kEjectorGuidePinXY);
    }
    t.Set(P::kHalfLayoutSpan, v.halfLayoutSpan);
    t.Set(P::kCoreScrewDrillRun, N(c.CRSCREWDATA_11));
    const std::vector<CoreScrew> order = CoreScrewOrder();
    // The loop runs over the screw order, not over the symbol arrays, so each of the four arrays
    // needs an entry for every screw in that order. X, Y and both diameters of one screw share an
    // index.
    for (size_t i = 0; i < order.size(); ++i) {
      t.Set(P::kCoreScrewX[i], CoreScrewX(r, order[i]));
      t.Set(P::kCoreScrewY[i], CoreScrewY(r, order[i], v.halfLayoutSpan));
      // An open support plate and the pallet plate take the catalogue value that the B plate
      // writes as screw size. A closed support plate takes the one the bottom clamp plate and the
      // space blocks use for their screw holes.
      t.Set(P::kCoreScrewHole[i], pallet || opens ? N(c.CRSCREWDATA_3) : N(c.CRSCREWDATA_7));
      t.Set(P::kCoreScrewDiameter[i], N(r.DIA_CRSCREW));
    }
    // Support pins 1 to 4 (X, Y, hole diameter, hole depth) and shoulder bolts A 1 to 4 (X,
    // Y, hole diameter, depth).
    for (int n = 1; n <= 4; ++n) {
      t.Set(P::kSupportPinXY[2 * n - 2], Field(r, "SPINX" + std::to_string(n)));
      t.Set(P::kSupportPinXY[2 * n - 1], Field(r, "SPINY" + std::to_string(n)));
      t.Set(P::kSupportPinHole[n - 1], k.d.supportPinHoleDiameter);
      t.Set(P::kSupportPinHoleDepth[n - 1], k.d.supportPinHoleDepth);
    }
    for (int n = 1; n <= 4; ++n) {
      t.Set(P::kShoulderBoltXY[2 * n - 2], Field(r, "SHDBOLTAX" + std::to_string(n)));
      t.Set(P::kShoulderBoltXY[2 * n - 1], Field(r, "SHDBOLTAY" + std::to_string(n)));
      t.Set(P::kShoulderBoltHole[n - 1], N(c.SHDBOLTDATA_4));
      t.Set(P::kShoulderBoltHoleDepth[n - 1], k.d.pullerHoleDepth);
    }
    t.Set(P::kPrySlotDepth, N(r.DEPTH_PRY_SLOT));
    t.Set(P::kPrySlotWidth, N(r.W_PRY_SLOT));
    const int above = v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present +
                      v.stripperPlatePresent;
    // With a top clamp plate and a stripper plate the pallet plate is number 5. A support plate in
    // a stack that also has core-side additional plate 1 is number 6.
    return {Number(3 + above + (pallet ? 0 : v.coreAddPlate1Present)), t.Take()};
  }
}

}  // namespace
}  // namespace plate_rows

// The table functions read this result through in.depths, so it has to be filled before any of
// them runs. The function itself reads only the record, the catalogue, the stack and the input,
// never in.depths.
CoreDepths ComputeCoreDepths(const PlateInputs& in) {
  using namespace plate_rows;
  const MoldBaseRecordType& r = in.record;
  const ComponentCatalogueDataType& c = in.catalogue;
  const StackValues& v = in.stack;
  const CString& gate = in.input.Choices.GateType;
  CoreDepths d;
  // What is left of the screw after the plates it crosses. With catalogue values of 5 and 20, a
  // length of 180, a clamp plate of 30, blocks of 100, a support plate of 40 and no additional
  // plate: 5 + (20 + 180 - 30 - 100) - 40 = 35.
  const double thread = N(c.CRSCREWDATA_10) +
                        (N(c.CRSCREWDATA_9) + N(r.LENGTH_CRSCREW) - N(r.THICKNESS_BP) - v.spaceBlockThickness) -
                        v.supportPlateThickness - v.coreAddPlate1Thickness;
  // A result of 10 or less, negative ones included, is replaced by 1.75 times the screw diameter:
  // 28 for a 16 screw.
  d.screwThreadDepth = thread <= 10 ? N(r.DIA_CRSCREW) * 1.75 : thread;
  // Each level adds one plate to the level before it, and Snap relies on this order. A B plate of
  // 80, an opening of 2, no additional plate, a support plate of 40, blocks of 100 and a clamp
  // plate of 30 give 82, 82, 122, 222 and 252. Other code reads index 3 directly, so the positions
  // must not move.
  d.level[0] = N(r.THICKNESS_B) + v.coreSideOpening;
  d.level[1] = d.level[0] + v.coreAddPlate1Thickness;
  d.level[2] = d.level[1] + v.supportPlateThickness;
  d.level[3] = d.level[2] + v.spaceBlockThickness;
  d.level[4] = d.level[3] + N(r.THICKNESS_BP);
  // What the cavity side's plates take of a pin's length.
  const double cavity = v.rspThickness + v.cavityAddPlate1Thickness + v.cavityAddPlate2Thickness + v.cavityClearance;
  // The pin's length less the cavity-side plates. A pin of 265 with an A plate of 90, a top clamp
  // plate of 40 and 25 for the rest leaves 110.
  double support = N(r.LENGTH_SPIN) - N(r.THICKNESS_A) - N(r.THICKNESS_TP) - cavity;
  if (gate == kPinPointGate) support += N(c.SPINDATA_18);
  // The 5 is added before snapping, so it can carry a reach into a level's window. With the levels
  // of the example above, 110 becomes 115, which lies less than 10 short of 122 and is drilled to
  // 122.
  d.supportPinHoleDepth = Snap(support + 5, d.level);
  // Here only the A plate is taken off, not the top clamp plate or the rest of the cavity side.
  // The extension below is subtracted before snapping, so it can also change which level is met.
  double puller = N(c.SHDBOLTDATA_2) + N(r.LENGTH_SHDBOLTA) - N(r.THICKNESS_A) + 5;
  if (in.input.Config.PullerBoltAExtended == "YES") puller -= N(in.input.Config.PullerBoltAExtension);
  d.pullerHoleDepth = Snap(puller, d.level);
  double guide = N(r.HRGPINLENGTH) - N(r.THICKNESS_A);
  // The top clamp plate's thickness is used up only when the pin sits in that plate.
  if (r.HRGPINLOCATION == "Top_Plate") guide -= N(r.THICKNESS_TP);
  guide = guide - cavity + 5;
  // Only the B plate's far side is tried here, unlike in Snap. With a level of 82, a depth of 75
  // becomes 82, but 115 stays 115 even when a later plate ends at 122.
  if (d.level[0] - 10 < guide && guide <= d.level[0]) guide = d.level[0];
  d.hotRunnerGuidePinDepth = guide;
  // This diameter is shared by the plates the support pins run through. The B plate uses it for
  // the pin-point gate only and otherwise works out a closer fit of its own.
  d.supportPinHoleDiameter = gate == kPinPointGate ? N(c.SPINDATA_15) + 4 : N(r.DIA_SUPPORTPIN) + 5;
  return d;
}

namespace plate_rows {

PlateTable BPlate(const PlateInputs& in) {
  namespace p = plate_templates::b_plate;
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const CoreDepths& d = k.d;
  const bool coreSide = r.GPINLOCATION == "Core_Side";
  const bool shoulder = r.GBUSHTYPE == "Shoulder";
  const bool hr = k.HotRunnerGuidePins();
  // The hot-runner guide pin has to go more than 5 past the opening before the B plate gets a hole
  // for it. The same test governs the flag and the hole depths below, and the two must agree.
  const bool hrDeep = d.hotRunnerGuidePinDepth > v.coreSideOpening + 5;
  Rows t;
  // Flags and size.
  t.Set(p::kGateType, v.gateTypeCode);
  t.Set(p::kStraightBushOnCavity, Flag(!shoulder && !coreSide));
  t.Set(p::kNoSpaceBlocks, Flag(!Yes(r.SPACEBLOCK)));
  t.Set(p::kReturnPinCount, N(r.QTY_RP) / 10);
  // The B plate shows ejector guide pin holes only when neither a support plate nor core-side
  // additional plate 1 lies between it and the space blocks.
  t.Set(p::kNoEjectorGuidePins, Flag(!(Yes(r.EGP) && !Yes(r.SUPPORT_PLT) && !Yes(r.CORE_ADDITION_PLT1))));
  t.Set(p::kEjectorGuidePinCount, N(r.QTY_EGP) / 10);
  // Either core-side additional plate 1 or an open support plate is enough. A support plate that
  // is not open does not count.
  t.Set(p::kScrewsThrough, Flag(Yes(r.CORE_ADDITION_PLT1) || (Yes(r.OPEN_SP) && Yes(r.SUPPORT_PLT))));
  t.Set(p::kCoreScrewCountR, N(r.QTY_CRSCREWR) / 10);
  t.Set(p::kCoreScrewCountL, N(r.QTY_CRSCREWL) / 10);
  t.Set(p::kNoPocket, Flag(!Yes(r.POCKETB)));
  t.Set(p::kHotRunnerGuidePins, Flag(hr && hrDeep));
  t.Set(p::kEyeboltCount, N(in.input.State.EyeboltCountB) / 10);
  // The bolt must reach more than 2 past the opening, and the runner stripper plate must not open.
  // With an opening of 2, a depth of 85 keeps the holes and a depth of 4 does not.
  t.Set(p::kNoPullerHoles, Flag(!(v.coreSideOpening + 2 < d.pullerHoleDepth && r.RSP_OPEN == "NO")));
  t.Set(p::kLength, k.L);
  t.Set(p::kOpening, v.coreSideOpening);
  t.Set(p::kThickness, N(r.THICKNESS_B));
  t.Set(p::kWidth, k.W);
  t.Set(p::kConfiguredSize, k.config6);
  // Guide pins and bushes.
  t.Run(p::kGuidePinXY, Positions(r, "GPX", "GPY"));
  t.Set(p::kGuideBushLength, N(r.GBUSHLENGTH));
  t.Set(p::kGuideBushDiameter, k.GuideBushDiameter());
  if (coreSide) {
    t.Set(p::kGuideHeadDepth, Yes(r.OPEN_SP) && Yes(r.SUPPORT_PLT) ? N(c.GPDATA_7) : N(c.GPDATA_2));
    t.Set(p::kGuideHeadDiameter, Yes(r.OPEN_SP) ? N(c.GPDATA_3) + 0.5 : N(c.GPDATA_9) + 0.5);
    t.Set(p::kGuideHole, r.GPSUPPLIER != "HASCO" && !Yes(r.OPEN_SP) ? N(r.DIA_GPIN) : k.GuideBushDiameter());
  } else {
    t.Set(p::kGuideHeadDepth, N(c.GPDATA_7));
    t.Set(p::kGuideHeadDiameter, N(c.GPDATA_9) + 0.5);
    // A shoulder bush needs its own diameter. Any other bush type gets the pin's diameter plus 5,
    // so 35 for a 30 pin.
    t.Set(p::kGuideHole, shoulder ? k.GuideBushDiameter() : N(r.DIA_GPIN) + 5);
  }
  t.Set(p::kLayoutAngle, k.LayoutAngle());
  // Return pins and ejector guide pins.
  t.Set(p::kReturnPinHole, N(r.DIA_RP) + 2 * N(r.CLEARANCE_RP));
  t.Run(p::kReturnPinXY, Positions(r, "RPX", "RPY"));
  t.Set(p::kReturnPin2Hole, N(r.DIA_RP2) + 2 * N(r.CLEARANCE_RP));
  t.Run(p::kReturnPin56XY, {N(r.RPX5), N(r.RPY5), N(r.RPX6), N(r.RPY6)});
  t.Set(p::kEjectorGuidePinReach, k.EgpReach());
  for (const TemplateSymbol& symbol : p::kEjectorGuidePinHole) t.Set(symbol, N(r.DIA_EGP));
  EgpPositions(t, r, p::kEjectorGuidePinXY);
  // Core screws: the right and left rows in their order of the symbol run.
  t.Set(p::kCoreScrewThreadDepth, d.screwThreadDepth);
  t.Set(p::kHalfLayoutSpan, v.halfLayoutSpan);
  t.Set(p::kCoreScrewDrillRun, N(c.CRSCREWDATA_11));
  const std::vector<CoreScrew> order = CoreScrewOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    t.Set(p::kCoreScrewX[i], CoreScrewX(r, order[i]));
    t.Set(p::kCoreScrewY[i], CoreScrewY(r, order[i], v.halfLayoutSpan));
    t.Set(p::kCoreScrewSize[i], N(c.CRSCREWDATA_3));
    t.Set(p::kCoreScrewDiameter[i], N(r.DIA_CRSCREW));
  }
  // Support pins: the pin-point gate's end in the core-side stack, any other through the B
  // plate.
  const bool pinPoint = k.gate == kPinPointGate;
  for (int n = 1; n <= 4; ++n) {
    t.Set(p::kSupportPinXY[2 * n - 2], Field(r, "SPINX" + std::to_string(n)));
    t.Set(p::kSupportPinXY[2 * n - 1], Field(r, "SPINY" + std::to_string(n)));
    t.Set(p::kSupportPinHole[n - 1], pinPoint ? d.supportPinHoleDiameter : N(r.DIA_SUPPORTPIN) + 2 * N(c.SPINDATA_6));
    // For gates other than pin-point the depth is the B plate plus the opening, which equals the
    // first level in the core depths.
    t.Set(p::kSupportPinHoleDepth[n - 1], pinPoint ? d.supportPinHoleDepth : N(r.THICKNESS_B) + v.coreSideOpening);
  }
  t.Set(p::kSupportPinSeatDepth, N(c.SPINDATA_5));
  t.Set(p::kSupportPinSeatDiameter, N(c.SPINDATA_7) + 0.5);
  // Four holes: the hot-runner guide pins', else the shoulder bolts A's.
  for (int n = 1; n <= 4; ++n) {
    const std::string number = std::to_string(n);
    // One set of hole symbols serves both families, so a mould base shows either the guide pins'
    // holes or the bolts', never both. The prefix, the diameter and the depth all switch on the
    // same value.
    t.Set(p::kHoleXY[2 * n - 2], Field(r, (hr ? "HRGPX" : "SHDBOLTAX") + number));
    t.Set(p::kHoleXY[2 * n - 1], Field(r, (hr ? "HRGPY" : "SHDBOLTAY") + number));
    t.Set(p::kHoleDiameter[n - 1], hr ? N(r.DIA_HRGPIN) + 5 : N(c.SHDBOLTDATA_4));
    if (hr) t.SetIf(hrDeep, p::kHoleDepth[n - 1], d.hotRunnerGuidePinDepth);
    else t.Set(p::kHoleDepth[n - 1], d.pullerHoleDepth);
  }
  // Pocket, pry slot, eyebolt holes.
  t.Set(p::kPocketDepth,
        N(r.POCKETDPB) + (Yes(r.STR_PLT) && k.gate != kSimplifiedPinPointGate ? N(r.THICKNESS_STR) : 0.0));
  // The customer "QMV" cuts its pocket through the B plate and the opening below it.
  if (in.customer == "QMV") t.Set(p::kPocketDepth, N(r.THICKNESS_B) + v.coreSideOpening);
  t.Run(p::kPocket, {N(r.POCKETX1), N(r.POCKETX2), N(r.PKCLEARANCEX), N(r.POCKETY1), N(r.POCKETY2), N(r.PKCLEARANCEY)});
  t.Set(p::kPrySlotDepth, N(r.DEPTH_PRY_SLOT));
  t.Set(p::kPrySlotWidth, N(r.W_PRY_SLOT));
  const bool centred = in.input.State.EyeboltCentredB == "YES";
  // The eyebolt height depends on the centring choice: a plate of 80 gives 40.
  for (const TemplateSymbol& symbol : p::kEyeboltHeight) t.SetIf(centred, symbol, N(r.THICKNESS_B) * 0.5);
  return {Number(2 + v.stripperPlatePresent + v.cavityAddPlate2Present + v.cavityAddPlate1Present + v.rspPresent +
                 v.topClampPlatePresent),
          t.Take()};
}

PlateTable EjectorRetainerPlate(const PlateInputs& in) {
  namespace p = plate_templates::ejector_retainer_plate;
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const double ejectorPlate = N(r.THICKNESS_EP);
  const double thickness = N(r.THICKNESS_ERP);
  // The ejector-plate screws' thread and drilled depths in this plate, through it when they
  // would end less than 5 short of its far face.
  const double screwReach = N(c.EPSCREWDATA_9) + N(c.EPSCREWDATA_10) + N(r.LENGTH_EPSCREW) - ejectorPlate;
  // A plate of 25 is threaded through, since 20 is not more than 23; a plate of 30 keeps 23. A
  // reach longer than the plate is cut to the plate's thickness by the same test.
  const double screwDepth = thickness - 5 <= screwReach ? thickness : screwReach;
  const double holeReach = screwReach + N(c.EPSCREWDATA_11);
  // Tested apart from the thread, so the drilled hole can go through where the thread does not: in
  // a plate of 30, a reach of 23 + 4 = 27 is drilled to 30.
  const double holeDepth = thickness - 5 <= holeReach ? thickness : holeReach;
  // Measured back from the bottom clamp plate: 222 less a stop pin of 5, an ejector plate of 30, a
  // retainer of 25 and no clearance gives 162. This height plus the retainer and the clearance
  // always meets the ejector plate's height.
  const double height = k.T4() - v.stopPinThickness - ejectorPlate - thickness - N(r.CLEARANCE_EP);
  Rows t;
  t.Set(p::kReturnPinCount, N(r.QTY_RP) / 10);
  t.Set(p::kNoEjectorGuidePins, Flag(!Yes(r.EGP)));
  t.Set(p::kEjectorGuidePinCount, N(r.QTY_EGP) / 10);
  t.Set(p::kScrewCount, N(r.QTY_EPSCREW) / 10);
  t.Set(p::kEyebolt, N(r.DIA_EYEBOLT3) / 100);
  t.Set(p::kStopClearance, Flag(N(r.CLEARANCE_EP) > 1));
  // The bolt holes appear only if the bolt gets deeper than the height at which this plate begins.
  // The ejector plate makes the same test with its own height, so a bolt may reach the one and not
  // the other.
  t.Set(p::kPullerHoles, Flag(IsPinPointGate(k.gate) && r.RSP_OPEN == "NO" && height < k.d.pullerHoleDepth));
  t.Set(p::kHeight, height);
  t.Set(p::kThickness, thickness);
  EjectorLayout(t, k, p::kEdgeY2, p::kEdgeX1, p::kEdgeX2, p::kEdgeY1, p::kLayoutLength, p::kLayoutWidth);
  // Return pins and ejector guide pins.
  t.Set(p::kReturnPinHole, N(r.DIA_RP) + 1);
  t.Run(p::kReturnPinXY, Positions(r, "RPX", "RPY"));
  t.Set(p::kReturnPinHeadDepth, N(r.RP_T) + N(c.RPDATA_2));
  t.Set(p::kReturnPinHead, N(c.RPDATA_3) + 0.5);
  t.Set(p::kReturnPin2Hole, N(r.DIA_RP2) + 1);
  t.Run(p::kReturnPin56XY, {N(r.RPX5), N(r.RPY5), N(r.RPX6), N(r.RPY6)});
  t.Set(p::kReturnPin2HeadDepth, N(r.RP_T) + N(c.RP2DATA_2));
  t.Set(p::kReturnPin2Head, N(c.RP2DATA_3) + 0.5);
  t.Set(p::kEjectorGuidePinHole, N(r.DIA_EGP) + 2 * N(c.EGPDATA_6));
  EgpPositions(t, r, p::kEjectorGuidePinXY);
  // Ejector-plate screws and shoulder bolts.
  t.Set(p::kHalfLayoutSpan, v.halfLayoutSpan);
  t.Set(p::kScrewThreadDepth, screwDepth);
  t.Set(p::kScrewDrillDepth, holeDepth);
  for (int i = 1; i <= 20; ++i) {
    const double x = Field(r, "EPSCREWX" + std::to_string(i));
    // X is stored without its side, and the mirrored screws get the minus here. Y is counted from
    // the half span, so 30 in a half span of 150 becomes 120. The ejector plate repeats both
    // rules, which keeps the screws of the two plates in line.
    t.Set(p::kScrewX[i - 1], MirroredScrew(i) ? -x : x);
    t.Set(p::kScrewY[i - 1], v.halfLayoutSpan - Field(r, "EPSCREWY" + std::to_string(i)));
    t.Set(p::kScrewSize[i - 1], N(c.EPSCREWDATA_3));
    t.Set(p::kScrewDiameter[i - 1], N(r.DIA_EPSCREW));
  }
  PullerHoles(t, k, p::kPullerHoleDepth, p::kPullerHoleDiameter, p::kPullerHoleXY);
  return {Number(5 + k.Counted()), t.Take()};
}

PlateTable EjectorPlate(const PlateInputs& in) {
  namespace p = plate_templates::ejector_plate;
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const double height = k.T4() - v.stopPinThickness - N(r.THICKNESS_EP);
  Rows t;
  t.Set(p::kNoEjectorGuidePins, Flag(!Yes(r.EGP)));
  t.Set(p::kEjectorGuidePinCount, N(r.QTY_EGP) / 10);
  t.Set(p::kScrewCount, N(r.QTY_EPSCREW) / 10);
  t.Set(p::kEyebolt, N(r.DIA_EYEBOLT3) / 100);
  t.Set(p::kStopClearance, Flag(N(r.CLEARANCE_EP) > 1));
  t.Set(p::kPullerHoles, Flag(IsPinPointGate(k.gate) && r.RSP_OPEN == "NO" && height < k.d.pullerHoleDepth));
  t.Set(p::kHeight, height);
  t.Set(p::kThickness, N(r.THICKNESS_EP));
  EjectorLayout(t, k, p::kEdgeY2, p::kEdgeX1, p::kEdgeX2, p::kEdgeY1, p::kLayoutLength, p::kLayoutWidth);
  t.Set(p::kEjectorGuidePinHole, N(r.DIA_EGP) + 2 * N(c.EGPDATA_6));
  EgpPositions(t, r, p::kEjectorGuidePinXY);
  t.Set(p::kEjectorGuidePinHeadDepth, N(c.EGPDATA_5));
  t.Set(p::kEjectorGuidePinHead, N(c.EGPDATA_7) + 0.5);
  // Ejector-plate screws: screw 1 with the screws' head height.
  t.Set(p::kHalfLayoutSpan, v.halfLayoutSpan);
  for (int i = 1; i <= 20; ++i) {
    const double x = Field(r, "EPSCREWX" + std::to_string(i));
    t.Set(p::kScrewX[i - 1], MirroredScrew(i) ? -x : x);
    t.Set(p::kScrewY[i - 1], v.halfLayoutSpan - Field(r, "EPSCREWY" + std::to_string(i)));
    t.Set(p::kScrewHole[i - 1], N(c.EPSCREWDATA_7));
    t.Set(p::kScrewCounterbore[i - 1], N(c.EPSCREWDATA_8));
    // The head height has a single symbol for all twenty screws and is written once, straight
    // after screw 1's values.
    if (i == 1) t.Set(p::kScrewHeadHeight, N(c.EPSCREWDATA_9));
  }
  PullerHoles(t, k, p::kPullerHoleDepth, p::kPullerHoleDiameter, p::kPullerHoleXY);
  return {Number(6 + k.Counted()), t.Take()};
}

PlateTable BottomClampPlate(const PlateInputs& in) {
  namespace p = plate_templates::bottom_clamp_plate;
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  // One edge wider than 0 is enough. The flag below also asks that the plate be thicker than the
  // clamp edge: 30 over 25 has edges, 25 over 25 has none.
  const bool clampEdges = N(r.CLAMPW_X1) > 0 || N(r.CLAMPW_X2) > 0 || N(r.CLAMPW_Y1) > 0 || N(r.CLAMPW_Y2) > 0;
  Rows t;
  t.Set(p::kNoSpaceBlocks, Flag(!Yes(r.SPACEBLOCK)));
  t.Set(p::kNoEjectorGuidePins, Flag(!Yes(r.EGP)));
  t.Set(p::kEjectorGuidePinCount, N(r.QTY_EGP) / 10);
  t.Set(p::kCoreScrewCountR, N(r.QTY_CRSCREWR) / 10);
  t.Set(p::kCoreScrewCountL, N(r.QTY_CRSCREWL) / 10);
  t.Set(p::kGateType, v.gateTypeCode);
  t.Set(p::kSupportPinDepth, k.d.supportPinHoleDepth / 1000);
  t.Set(p::kNotHasco, Flag(r.GPSUPPLIER != "HASCO"));
  t.Set(p::kNoClampEdges, Flag(!(clampEdges && N(r.THICKNESS_BP) > N(r.CLAMPT_CR))));
  t.Set(p::kEyebolt, N(r.DIA_EYEBOLT2) / 100);
  // Half the mould base plus the edge's overhang: a length of 300 with 25 gives 175. Each of the
  // four edges has its own overhang, so the plate need not be symmetrical.
  t.Set(p::kEdgeY2, k.L * 0.5 + N(r.CLAMPW_Y2));
  t.Set(p::kHeight, k.T4());
  t.Set(p::kThickness, N(r.THICKNESS_BP));
  t.Set(p::kEdgeX1, k.W * 0.5 + N(r.CLAMPW_X1));
  t.Set(p::kEdgeX2, k.W * 0.5 + N(r.CLAMPW_X2));
  t.Set(p::kEdgeY1, k.L * 0.5 + N(r.CLAMPW_Y1));
  t.Set(p::kConfiguredSize, k.config6);
  t.Set(p::kLayoutAngle, k.LayoutAngle());
  // A HASCO pin gets twice the catalogue clearance on top of its diameter; for other suppliers the
  // hole is the pin's size.
  t.Set(p::kEjectorGuidePinHole, r.EGPSUPPLIER != "HASCO" ? N(r.DIA_EGP) : N(r.DIA_EGP) + 2 * N(c.EGPDATA_6));
  EgpPositions(t, r, p::kEjectorGuidePinXY);
  t.Set(p::kEjectorGuidePinHeadDepth, N(c.EGPDATA_2));
  t.Set(p::kEjectorGuidePinHead, N(c.EGPDATA_3) + 0.5);
  t.Set(p::kHalfLayoutSpan, v.halfLayoutSpan);
  t.Set(p::kCentreSleeveHole, N(r.DIA_CENTERSLEEVE1));
  t.Run(p::kGuidePinXY, Positions(r, "GPX", "GPY"));
  t.Set(p::kClampThickness, N(r.CLAMPT_CR));
  t.Set(p::kWidth, k.W);
  t.Set(p::kLength, k.L);
  t.Set(p::kPlateConfiguredSize, k.config6);
  // The offset on the machine: a position, on the side its sign gives.
  t.Set(p::kOffsetX, N(r.MBOFFSET_X));
  t.Set(p::kOffsetY, N(r.MBOFFSET_Y));
  // Core-plate screws: right 1 with the screws' head height.
  const std::vector<CoreScrew> order = CoreScrewOrder();
  for (size_t i = 0; i < order.size(); ++i) {
    t.Set(p::kCoreScrewX[i], CoreScrewX(r, order[i]));
    t.Set(p::kCoreScrewY[i], CoreScrewY(r, order[i], v.halfLayoutSpan));
    if (i == 0) t.Set(p::kCoreScrewHeadHeight, N(c.CRSCREWDATA_9));
    t.Set(p::kCoreScrewHole[i], N(c.CRSCREWDATA_7));
    t.Set(p::kCoreScrewCounterbore[i], N(c.CRSCREWDATA_8));
  }
  // Space-block screws (screws 2 and 3 on the mirrored side) and support pins.
  t.Run(p::kSpaceBlockScrewXY, {N(r.SBSCREWX1), N(r.SBSCREWY1)});
  t.Set(p::kSpaceBlockScrewHeadHeight, N(c.SBSCREWDATA_9));
  t.Set(p::kSpaceBlockScrewHole[0], N(c.SBSCREWDATA_7));
  t.Set(p::kSpaceBlockScrewCounterbore[0], N(c.SBSCREWDATA_8));
  // The signs place the screws in the four quadrants: 1 at (+, +), 2 at (-, +), 3 at (-, -) and 4
  // at (+, -). The space blocks use the same signs, and the holes line up only while both agree.
  t.Set(p::kSpaceBlockScrewXY[2], -N(r.SBSCREWX2));
  t.Set(p::kSpaceBlockScrewXY[3], N(r.SBSCREWY2));
  t.Set(p::kSpaceBlockScrewXY[4], -N(r.SBSCREWX3));
  t.Set(p::kSpaceBlockScrewXY[5], -N(r.SBSCREWY3));
  t.Set(p::kSpaceBlockScrewXY[6], N(r.SBSCREWX4));
  t.Set(p::kSpaceBlockScrewXY[7], -N(r.SBSCREWY4));
  // Screw 1 already has its hole and counterbore from above, so these loops begin at index 1.
  for (int n = 1; n < 4; ++n) t.Set(p::kSpaceBlockScrewHole[n], N(c.SBSCREWDATA_7));
  for (int n = 1; n < 4; ++n) t.Set(p::kSpaceBlockScrewCounterbore[n], N(c.SBSCREWDATA_8));
  for (int n = 1; n <= 4; ++n) {
    t.Set(p::kSupportPinXY[2 * n - 2], Field(r, "SPINX" + std::to_string(n)));
    t.Set(p::kSupportPinXY[2 * n - 1], Field(r, "SPINY" + std::to_string(n)));
    t.Set(p::kSupportPinHole[n - 1], k.d.supportPinHoleDiameter);
    t.Set(p::kSupportPinHoleDepth[n - 1], k.d.supportPinHoleDepth);
  }
  return {Number(3 + k.Counted() + v.spaceBlockPlateCount), t.Take()};
}

// The customer decides only which table of symbols is used; the values come from the same
// function.
PlateTable SupportPlate(const PlateInputs& in) {
  return in.customer == "QMV" ? SupportOrPallet<plate_templates::qmv_support_plate>(in)
                              : SupportOrPallet<plate_templates::support_plate>(in);
}

PlateTable PalletPlate(const PlateInputs& in) { return SupportOrPallet<plate_templates::pallet_plate>(in); }

PlateTable StripperPlate(const PlateInputs& in) {
  namespace p = plate_templates::stripper_plate;
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  Rows t;
  t.Set(p::kGateType, v.gateTypeCode);
  t.Set(p::kEyebolt, N(r.DIA_EYEBOLT2) / 100);
  // Unlike on the B plate, the opening plays no part here: a bolt depth of more than 2 is enough.
  t.Set(p::kNoPullerHoles, Flag(!(k.d.pullerHoleDepth > 2 && r.RSP_OPEN == "NO")));
  t.Set(p::kLength, k.L);
  t.Set(p::kClearance, N(r.CLEARANCE));
  t.Set(p::kThickness, N(r.THICKNESS_STR));
  t.Set(p::kWidth, k.W);
  t.Set(p::kConfiguredSize, k.config6);
  t.Set(p::kLayoutAngle, k.LayoutAngle());
  t.Set(p::kGuideBushDiameter, k.GuideBushDiameter());
  t.Run(p::kGuidePinXY, Positions(r, "GPX", "GPY"));
  t.Set(p::kSupportPinHole, k.d.supportPinHoleDiameter);
  t.Run(p::kSupportPinXY, Positions(r, "SPINX", "SPINY"));
  // Return pins 1 to 4 with the return-pin screws' catalogue values.
  const std::vector<double> returnPins = Positions(r, "RPX", "RPY");
  // Pin 1 is written first, then the shared screw values, then pins 2 to 4 from index 2 on. The
  // symbol array has to be as long as the list of positions.
  t.Set(p::kReturnPinXY[0], returnPins[0]);
  t.Set(p::kReturnPinXY[1], returnPins[1]);
  t.Set(p::kReturnPinScrewHeadHeight, N(c.RPSCREWDATA_9));
  for (const TemplateSymbol& symbol : p::kReturnPinScrewHole) t.Set(symbol, N(c.RPSCREWDATA_7));
  for (const TemplateSymbol& symbol : p::kReturnPinScrewCounterbore) t.Set(symbol, N(c.RPSCREWDATA_8));
  for (size_t i = 2; i < returnPins.size(); ++i) t.Set(p::kReturnPinXY[i], returnPins[i]);
  t.Set(p::kShoulderBoltHole, N(c.SHDBOLTDATA_4));
  t.Run(p::kShoulderBoltXY, Positions(r, "SHDBOLTAX", "SHDBOLTAY"));
  t.Set(p::kPrySlotDepth, N(r.DEPTH_PRY_SLOT));
  t.Set(p::kPrySlotWidth, N(r.W_PRY_SLOT));
  // The B plate starts from the same base and adds the stripper plate, so it gets the number after
  // this one: 4 here and 5 there with a top clamp plate and a runner stripper plate.
  return {Number(2 + v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present),
          t.Take()};
}

// A space block's table, `P` the block's table of symbols (the left block's symbols run 5
// below the right block's).
template <class P>
PlateTable SpaceBlockOf(const PlateInputs& in, bool right) {
  const Core k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const double along = k.lengthwise ? k.L : k.W;
  const double across = k.lengthwise ? k.W : k.L;
  Rows t;
  t.Set(P::kGateType, v.gateTypeCode);
  t.Set(P::kCoreScrewCount, N(right ? r.QTY_CRSCREWR : r.QTY_CRSCREWL) / 10);
  t.Set(P::kSupportPinDepth, k.d.supportPinHoleDepth / 1000);
  t.Set(P::kPullerDepth, k.d.pullerHoleDepth / 1000);
  t.Set(P::kNotHasco, Flag(r.GPSUPPLIER != "HASCO"));
  t.Set(P::kRunnerStripperOpens, Flag(r.RSP_OPEN != "NO"));
  // The same sum as the third core level: the blocks begin where the support plate ends.
  t.Set(P::kHeight, N(r.THICKNESS_B) + v.coreSideOpening + v.supportPlateThickness + v.coreAddPlate1Thickness);
  t.Set(P::kThickness, N(r.THICKNESS_SB));
  t.Set(P::kHalfAlong, along / 2);
  t.Set(P::kOuterEdge, across / 2 - N(right ? r.OFFSETSB1 : r.OFFSETSB2));
  // The edge of the ejector plates on this side is this value less the block clearance, so changes
  // here and in the ejector plates' layout belong together.
  t.Set(P::kInnerEdge, across / 2 - N(right ? r.OFFSETEP_X1 : r.OFFSETEP_X2) - N(r.WIDTH_SB));
  t.Set(P::kHalfAlongToo, along / 2);
  if constexpr (P::kConfigured) {
    // The configured size goes to the direction the block runs in, and the other direction gets 1.
    t.Set(P::kConfiguredAlong, k.lengthwise ? k.config6 : 1);
    t.Set(P::kConfiguredAcross, k.lengthwise ? 1 : k.config6);
  }
  // The ten core-plate screws of the block's side.
  t.Set(P::kHalfLayoutSpan, v.halfLayoutSpan);
  t.Set(P::kCoreScrewHole, N(c.CRSCREWDATA_7));
  // The side and a number from 1 to 10 name a screw. Position and sign come from the same helpers
  // the other plates use, so the holes meet through the stack.
  for (int n = 1; n <= 10; ++n) {
    t.Set(P::kCoreScrewX[n - 1], CoreScrewX(r, {right, n}));
    t.Set(P::kCoreScrewY[n - 1], CoreScrewY(r, {right, n}, v.halfLayoutSpan));
  }
  // The block's two space-block screws: X, Y, size, drilled and thread depths, diameter.
  const double thread = N(c.SBSCREWDATA_9) + N(c.SBSCREWDATA_10) + N(r.LENGTH_SBSCREW) - N(r.THICKNESS_BP);
  const double drill = thread + N(c.SBSCREWDATA_11);
  auto screw = [&](const TemplateSymbol(&symbols)[6], double xValue, double yValue) {
    t.Run(symbols, {xValue, yValue, N(c.SBSCREWDATA_3), drill, thread, N(r.DIA_SBSCREW)});
  };
  // The right block holds screws 1 and 4, the left block 2 and 3, with the same signs as on the
  // bottom clamp plate.
  if (right) {
    screw(P::kFirstScrew, N(r.SBSCREWX1), N(r.SBSCREWY1));
    screw(P::kSecondScrew, N(r.SBSCREWX4), -N(r.SBSCREWY4));
  } else {
    screw(P::kFirstScrew, -N(r.SBSCREWX2), N(r.SBSCREWY2));
    screw(P::kSecondScrew, -N(r.SBSCREWX3), -N(r.SBSCREWY3));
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
  // The position is taken by value, so adding to it leaves nothing behind for the next call. The
  // result is always X, Y, diameter and depth, the order in which the symbol runs expect them.
  auto hole = [](std::vector<double> position, double diameter, double depth) {
    position.push_back(diameter);
    position.push_back(depth);
    return position;
  };
  t.Run(P::kSupportPinA,
        hole(pair("SPINX", "SPINY", a), k.d.supportPinHoleDiameter, k.d.supportPinHoleDepth));
  t.Run(P::kSupportPinB,
        hole(pair("SPINX", "SPINY", b), k.d.supportPinHoleDiameter, k.d.supportPinHoleDepth));
  t.Run(P::kShoulderBoltA, hole(pair("SHDBOLTAX", "SHDBOLTAY", a), N(c.SHDBOLTDATA_4), k.d.pullerHoleDepth));
  t.Run(P::kShoulderBoltB, hole(pair("SHDBOLTAX", "SHDBOLTAY", b), N(c.SHDBOLTDATA_4), k.d.pullerHoleDepth));
  t.Set(P::kGuideBushDiameter, k.GuideBushDiameter());
  t.Run(P::kGuidePinA, pair("GPX", "GPY", a));
  t.Run(P::kGuidePinB, pair("GPX", "GPY", b));
  t.Set(P::kCentreSleeveHole, N(r.DIA_CENTERSLEEVE1));
  t.Run(P::kPrySlots, {N(r.DEPTH_PRY_SLOT), N(r.W_PRY_SLOT), N(r.DEPTH_PRY_SLOT), N(r.W_PRY_SLOT)});
  const int counted = v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present +
                      v.stripperPlatePresent + v.coreAddPlate1Present + v.supportPlatePresent;
  // The left block takes 3 and the right block 4 above the count. The retainer's 5 and the ejector
  // plate's 6 follow on the same seven plates, so a new plate has to be added to both sums.
  return {Number((right ? 4 : 3) + counted), t.Take()};
}

// The template picks the symbols and the flag picks the values, so the two have to name the same
// side.
PlateTable SpaceBlock(const PlateInputs& in, bool right) {
  return right ? SpaceBlockOf<plate_templates::right_space_block>(in, true)
               : SpaceBlockOf<plate_templates::left_space_block>(in, false);
}

}  // namespace plate_rows
