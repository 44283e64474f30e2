// The tables of the cavity side's plates: the A plate, the top clamp plate, the runner
// stripper plate, the cushion plate and the hot-runner plate.
#include "moldbase/builder/plate_rows_builder.h"

namespace plate_rows {
namespace {

// What most rows read, named once.
struct Cavity {
  // These are references into the caller's inputs, so a Cavity must not outlive the PlateInputs it
  // was made from.
  const MoldBaseRecordType& r;
  const ComponentCatalogueDataType& c;
  const StackValues& v;
  double W, L;    // the dialog's width and length
  double config6;  // line 6 of the add-in configuration file
  // This is the dialog's choice, while HotRunnerGuidePins() tests the record's MBTYPE. The two are
  // separate values, so swapping one for the other in a condition can change the table.
  CString gate;    // the dialog's gate-type text

  explicit Cavity(const PlateInputs& in)
      : r(in.record), c(in.catalogue), v(in.stack), W(N(in.input.Choices.Width)), L(N(in.input.Choices.Length)),
        config6(N(in.input.Config.PlateConfigDim)), gate(in.input.Choices.GateType) {}

  // The record's hot-runner guide pins (the record's gate type, as the tables read it).
  bool HotRunnerGuidePins() const { return Yes(r.HRGP) && r.MBTYPE == kHotRunnerGate; }
  bool HotRunnerGuidePinsInTopPlate() const { return HotRunnerGuidePins() && r.HRGPINLOCATION == "Top_Plate"; }
  bool Hasco() const { return r.GPSUPPLIER == "HASCO"; }
  // GPDATA_8 counts twice: a pin of 30 with GPDATA_8 of 5 gives 40.
  double GuideBushDiameter() const { return N(r.DIA_GPIN) + 2 * N(c.GPDATA_8); }
  // The record's X is negated for screws 2, 3, 6, 8 and so on up to 20; screws 1, 4, 5 and 7 keep
  // their sign. A record value of 120 gives -120 for screw 2 and 120 for screw 4.
  double ScrewX(int i) const {
    const double x = Field(r, "CVSCREWX" + std::to_string(i));
    return MirroredScrew(i) ? -x : x;
  }
  // The record's Y is taken off half the dialog's length: with a length of 400, a field of 30
  // gives 170 and a field of 250 gives -50. An empty field gives the full 200.
  double ScrewY(int i) const { return L * 0.5 - Field(r, "CVSCREWY" + std::to_string(i)); }
  // An eyebolt size as the templates take it (diameter / 100).
  static double Eyebolt(const CString& diameter) { return N(diameter) / 100.0; }
};

// The twenty cavity screws' X and Y, screw by screw.
template <size_t Count>
void CavityScrewPairs(Rows& t, const Cavity& k, const TemplateSymbol (&x)[Count], const TemplateSymbol (&y)[Count]) {
  // Rows go out as X1, Y1, X2, Y2 and so on. Count is deduced from both arrays, so a plate whose X
  // and Y runs differ in length does not compile.
  for (int i = 1; i <= static_cast<int>(Count); ++i) {
    t.Set(x[i - 1], k.ScrewX(i));
    t.Set(y[i - 1], k.ScrewY(i));
  }
}

}  // namespace
}  // namespace plate_rows

// Defined outside the namespace because the shared header declares it there; the A plate's table
// calls it for its engagement row.
double CavityScrewEngagement(const PlateInputs& in) {
  using namespace plate_rows;
  const MoldBaseRecordType& r = in.record;
  const ComponentCatalogueDataType& c = in.catalogue;
  const StackValues& v = in.stack;
  // The screw's reach less the thicknesses it passes before the A plate. If the three added values
  // come to 170 and the four thicknesses to 145, the result is 25.
  const double e = N(c.CVSCREWDATA_10) + N(r.LENGTH_CVSCREW) + N(c.CVSCREWDATA_9) - N(r.THICKNESS_TP) -
                   v.rspThickness - v.cavityAddPlate1Thickness - v.cavityAddPlate2Thickness;
  // The limit itself takes the fallback: a reach of exactly 10, or a negative one, gives 1.75
  // times the diameter, so 21 for a screw of 12.
  return e <= 10 ? N(r.DIA_CVSCREW) * 1.75 : e;
}

namespace plate_rows {

PlateTable APlate(const PlateInputs& in) {
  namespace a = plate_templates::a_plate;
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  // Both texts are compared exactly. An empty or differently spelled GPINLOCATION counts as not
  // core side, and such a GBUSHTYPE as not shoulder.
  const bool coreSide = r.GPINLOCATION == "Core_Side";
  const bool shoulder = r.GBUSHTYPE == "Shoulder";
  Rows t;
  // Flags, size, guide pins and bushes.
  t.Set(a::kGateType, v.gateTypeCode);
  t.Set(a::kStraightBushOnCore, Flag(!shoulder && coreSide));
  // Counts are passed as tenths: 12 screws become 1.2.
  t.Set(a::kCavityScrewCount, N(r.QTY_CVSCREW) / 10);
  t.Set(a::kNoPocket, Flag(!Yes(r.POCKETA)));
  t.Set(a::kEyeboltCount, N(in.input.State.EyeboltCountA) / 10);
  t.Set(a::kNoTopClampPlate, Flag(v.topClampPlatePresent != 1));
  t.Set(a::kLength, k.L);
  t.Set(a::kClearance, v.cavityClearance);
  // Only the exact text "NO" or the dialog's simplified pin-point gate clears this flag; an empty
  // RSP_OPEN still sets it to 0.1.
  t.Set(a::kRunnerStripperOpens, Flag(r.RSP_OPEN != "NO" && k.gate != kSimplifiedPinPointGate));
  t.Set(a::kHotRunnerGuidePins, Flag(k.HotRunnerGuidePins()));
  t.Set(a::kThickness, N(r.THICKNESS_A));
  t.Set(a::kWidth, k.W);
  t.Set(a::kConfiguredSize, k.config6);
  t.Run(a::kGuidePinXY, Positions(r, "GPX", "GPY"));
  t.Set(a::kGuideBushLength, N(r.GBUSHLENGTH));
  t.Set(a::kGuideBushDiameter, k.GuideBushDiameter());
  // The side of the guide pins selects the catalogue columns: 7 and 9 on the core side, 2 and 3
  // otherwise. Depth and diameter must switch together; the diameter gets 0.5 added in both cases.
  t.Set(a::kGuideHeadDepth, coreSide ? N(c.GPDATA_7) : N(c.GPDATA_2));
  t.Set(a::kGuideHeadDiameter, coreSide ? N(c.GPDATA_9) + 0.5 : N(c.GPDATA_3) + 0.5);
  // Four cases, for a pin of 30 and GPDATA_8 of 5: pins not on the core side give 40 for HASCO and
  // 30 for other suppliers; pins on the core side give 40 with a shoulder bush and 35 with any
  // other.
  if (!coreSide) t.Set(a::kGuideHole, k.Hasco() ? k.GuideBushDiameter() : N(r.DIA_GPIN));
  else t.Set(a::kGuideHole, shoulder ? k.GuideBushDiameter() : N(r.DIA_GPIN) + 5);
  t.Set(a::kHalfLength, k.L * 0.5);
  t.Set(a::kCavityScrewEngagement, CavityScrewEngagement(in));
  t.Set(a::kCavityScrewDrillRun, N(c.CVSCREWDATA_11));
  // The cavity screws: X, Y, the screw's nominal size and its diameter.
  for (int i = 1; i <= 20; ++i) {
    // All twenty screws are written whatever QTY_CVSCREW says; the number in use reaches the model
    // only through the count row above.
    t.Set(a::kCavityScrewX[i - 1], k.ScrewX(i));
    t.Set(a::kCavityScrewY[i - 1], k.ScrewY(i));
    t.Set(a::kCavityScrewSize[i - 1], N(c.CVSCREWDATA_3));
    t.Set(a::kCavityScrewDiameter[i - 1], N(r.DIA_CVSCREW));
  }
  // Hot-runner guide pins, else the support pins; shoulder bolts, pocket, pry slot.
  const bool hr = k.HotRunnerGuidePins();
  const bool hrShoulder = r.HRGBUSHTYPE == "Shoulder";
  const double hrBush = N(r.DIA_HRGPIN) + 2 * N(c.HRGPDATA_8);
  // Hot-runner guide pins and support pins share the same symbols, so the hole, the positions and
  // the head rows must all choose by the same hr. Mixing them would put one family's sizes at the
  // other's positions.
  if (hr) t.Set(a::kPinHole, hrShoulder ? hrBush : N(r.DIA_HRGPIN) + 5);
  else t.Set(a::kPinHole, N(r.DIA_SUPPORTPIN) + 2 * N(c.SPINDATA_6));
  t.Run(a::kPinXY, hr ? Positions(r, "HRGPX", "HRGPY") : Positions(r, "SPINX", "SPINY"));
  // The two seat rows take support-pin values even when hr is true, unlike the head rows below.
  t.Set(a::kSupportPinSeatDepth, N(c.SPINDATA_5) + N(r.SPINBUSH_OFFSET) + v.cavityClearance);
  t.Set(a::kSupportPinSeatDiameter, N(c.SPINDATA_7) + 0.5);
  if (hr) {
    // A shoulder bush brings its own head depth and diameter from the catalogue. Any other bush
    // gets its full length and its outer diameter: a pin of 25 with HRGPDATA_8 of 4 gives 33.
    t.Set(a::kPinHeadDepth, hrShoulder ? N(c.HRGPDATA_7) : N(r.HRGBUSHLENGTH));
    t.Set(a::kPinHeadDiameter, hrShoulder ? N(c.HRGPDATA_9) + 0.5 : hrBush);
  } else {
    t.Set(a::kPinHeadDepth, N(c.SPINDATA_5));
    t.Set(a::kPinHeadDiameter, N(c.SPINDATA_7) + 0.5);
  }
  t.Set(a::kShoulderBoltHole, N(r.DIA_SHDBOLT) + 1);
  t.Run(a::kShoulderBoltXY, Positions(r, "SHDBOLTAX", "SHDBOLTAY"));
  t.Set(a::kShoulderBoltHoleDepth, N(r.SPHOLEDP));
  t.Set(a::kShoulderBoltHeadHole, N(c.SHDBOLTDATA_4));
  // For one customer a second row for the same symbol follows, and RowValue returns the last one
  // set, so this row must stay first. A thickness of 80 with a clearance of 1 then reads 80.5.
  t.Set(a::kPocketDepth, N(r.POCKETDPA));
  // The customer "QMV" cuts its pocket through the A plate and half the clearance.
  if (in.customer == "QMV") t.Set(a::kPocketDepth, N(r.THICKNESS_A) + N(r.CLEARANCE) * 0.5);
  // The values are matched to the symbols by place alone, X1, X2, X clearance and then the same
  // for Y. Run stops at the shorter list without complaint, so a change here needs the same change
  // in the symbol table.
  t.Run(a::kPocket, {N(r.POCKETX1), N(r.POCKETX2), N(r.PKCLEARANCEX), N(r.POCKETY1), N(r.POCKETY2), N(r.PKCLEARANCEY)});
  t.Set(a::kPrySlotDepth, N(r.DEPTH_PRY_SLOT));
  t.Set(a::kPrySlotWidth, N(r.W_PRY_SLOT));
  const bool centred = in.input.State.EyeboltCentredA == "YES";
  // Without centred eyebolts the rows are still listed, but as not set, so the model keeps its
  // heights.
  for (const TemplateSymbol& symbol : a::kEyeboltHeight) t.SetIf(centred, symbol, N(r.THICKNESS_A) * 0.5);
  // The plate itself plus the presence values of four others: with just the top clamp and runner
  // stripper plates present, the number is 3.
  return {Number(1 + v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present),
          t.Take()};
}

PlateTable TopClampPlate(const PlateInputs& in) {
  namespace p = plate_templates::top_clamp_plate;
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  // One positive edge width is enough to count as having clamp edges.
  const bool clampEdges = N(r.CLAMPW_X1) > 0 || N(r.CLAMPW_X2) > 0 || N(r.CLAMPW_Y1) > 0 || N(r.CLAMPW_Y2) > 0;
  Rows t;
  t.Set(p::kGateType, v.gateTypeCode);
  t.Set(p::kCavityScrewCount, N(r.QTY_CVSCREW) / 10);
  t.Set(p::kNotHasco, Flag(!k.Hasco()));
  // The flag is inverted: 0.0 needs both an edge width and a plate thicker than CLAMPT_CV. With
  // CLAMPT_CV at 25, a plate of 35 gives 0.0 and a plate of 25 gives 0.1.
  t.Set(p::kNoClampEdges, Flag(!(clampEdges && N(r.THICKNESS_TP) > N(r.CLAMPT_CV))));
  // Eyebolt sizes are passed as hundredths, not tenths like the counts: a diameter of 16 becomes
  // 0.16.
  t.Set(p::kEyebolt, Cavity::Eyebolt(r.DIA_EYEBOLT2));
  t.Set(p::kRunnerStripperClosed, Flag(r.RSP_OPEN == "NO"));
  t.Set(p::kHotRunnerGuidePins, Flag(k.HotRunnerGuidePinsInTopPlate()));
  // Edge rows are measured from the centre line: an edge of 25 on a length of 400 gives 225.
  t.Set(p::kEdgeY2, N(r.CLAMPW_Y2) + k.L * 0.5);
  // Adds up what lies under this plate, so a new plate on the cavity side has to join this sum as
  // well as CavityScrewEngagement.
  t.Set(p::kHeight, N(r.THICKNESS_A) + v.rspThickness + v.cavityAddPlate1Thickness + v.cavityAddPlate2Thickness +
                        v.cavityClearance);
  t.Set(p::kThickness, N(r.THICKNESS_TP));
  t.Set(p::kEdgeX1, N(r.CLAMPW_X1) + k.W * 0.5);
  t.Set(p::kEdgeX2, N(r.CLAMPW_X2) + k.W * 0.5);
  t.Set(p::kEdgeY1, N(r.CLAMPW_Y1) + k.L * 0.5);
  t.Set(p::kConfiguredSize, k.config6);
  t.Set(p::kHalfLength, k.L * 0.5);
  // The cavity screws: screw 1 with the screws' head height.
  t.Set(p::kCavityScrewX[0], k.ScrewX(1));
  t.Set(p::kCavityScrewY[0], k.ScrewY(1));
  t.Set(p::kCavityScrewHeadHeight, N(c.CVSCREWDATA_9));
  for (int i = 1; i <= 20; ++i) {
    // Screw 1 had its position written before the loop to keep the head height third in the row
    // order; its hole and counterbore still come from here.
    if (i > 1) {
      t.Set(p::kCavityScrewX[i - 1], k.ScrewX(i));
      t.Set(p::kCavityScrewY[i - 1], k.ScrewY(i));
    }
    t.Set(p::kCavityScrewHole[i - 1], N(c.CVSCREWDATA_7));
    t.Set(p::kCavityScrewCounterbore[i - 1], N(c.CVSCREWDATA_8));
  }
  // Pins, bolts, guide pins, sizes and the place on the machine.
  const bool hr = k.HotRunnerGuidePinsInTopPlate();
  // Hot-runner guide pins count here only when HRGPINLOCATION is "Top_Plate". When they stand
  // elsewhere, this plate takes the support pins' sizes and positions.
  t.Set(p::kPinHole, hr ? N(r.DIA_HRGPIN) : N(r.DIA_SUPPORTPIN));
  t.Run(p::kPinXY, hr ? Positions(r, "HRGPX", "HRGPY") : Positions(r, "SPINX", "SPINY"));
  t.Set(p::kPinHeadDepth, hr ? N(c.HRGPDATA_2) : N(c.SPINDATA_2));
  t.Set(p::kPinHeadDiameter, (hr ? N(c.HRGPDATA_3) : N(c.SPINDATA_3)) + 0.5);
  t.Set(p::kShoulderBoltHole, N(c.SHDBOLTDATA_10) + 1);
  t.Run(p::kShoulderBoltXY, Positions(r, "SHDBOLTBX", "SHDBOLTBY"));
  // A bolt of 150 with a stroke of 10 gives 140; a stroke longer than the bolt gives a negative
  // value, written as it is.
  t.Set(p::kShoulderBoltTravel, N(r.LENGTH_SHDBOLTB) - N(r.STROKE_RSP));
  t.Set(p::kShoulderBoltHead, N(c.SHDBOLTDATA_13));
  t.Set(p::kGuideBushDiameter, k.GuideBushDiameter());
  t.Run(p::kGuidePinXY, Positions(r, "GPX", "GPY"));
  t.Set(p::kClampThickness, N(r.CLAMPT_CV));
  t.Set(p::kWidth, k.W);
  t.Set(p::kLength, k.L);
  t.Set(p::kPlateConfiguredSize, k.config6);
  // The offset on the machine: a position, on the side its sign gives.
  t.Set(p::kOffsetX, N(r.MBOFFSET_X));
  t.Set(p::kOffsetY, N(r.MBOFFSET_Y));
  return {"1", t.Take()};
}

PlateTable RunnerStripperPlate(const PlateInputs& in) {
  namespace p = plate_templates::runner_stripper_plate;
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const ConfigOptionsType& config = in.input.Config;
  // Compared as exact text, so any other spelling, or none, is treated as not coaxial.
  const bool coaxial = r.SHDBOLTTYPE == "同轴式";
  // The hot-runner guide pins that stand in this plate: not in the top clamp plate, and no
  // hot-runner plate to hold them.
  const bool hrHere = k.HotRunnerGuidePins() && r.HRGPINLOCATION != "Top_Plate" && r.CAV_ADDITION_PLT2 != "YES";
  const double thickness = N(r.THICKNESS_RSP);
  const double counterbore = N(c.SHDBOLTDATA_17);
  // Tells whether the bolt holes stop inside the plate. With a counterbore of 20, a plate of 31 is
  // deep and its holes go to 25, while a plate of 30 is not and takes its whole thickness.
  const bool deep = thickness > counterbore + 10;
  Rows t;
  t.Set(p::kGateType, v.gateTypeCode);
  t.Set(p::kCavityScrewCount, N(r.QTY_CVSCREW) / 10);
  t.Set(p::kNotHasco, Flag(!k.Hasco()));
  // DIA_EYEBOLT1 is used only with the dialog's hot-runner gate and up to 30. With 36, or with
  // another gate, DIA_EYEBOLT2 takes over, and it has no upper limit here.
  t.Set(p::kEyebolt, k.gate == kHotRunnerGate && N(r.DIA_EYEBOLT1) <= 30 ? Cavity::Eyebolt(r.DIA_EYEBOLT1)
                                                                          : Cavity::Eyebolt(r.DIA_EYEBOLT2));
  t.Set(p::kNotCoaxial, Flag(!coaxial));
  t.Set(p::kPullerAExtended, Flag(config.PullerBoltAExtended == "YES"));
  t.Set(p::kPullerBExtended, Flag(config.PullerBoltBExtended == "YES"));
  t.Set(p::kHotRunnerGuidePins, Flag(k.HotRunnerGuidePins()));
  t.Set(p::kHotRunnerGuidePinsHere, Flag(hrHere));
  t.Set(p::kLength, k.L);
  t.Set(p::kHeight, N(r.THICKNESS_A) + v.cavityClearance + v.cavityAddPlate1Thickness);
  t.Set(p::kThickness, thickness);
  t.Set(p::kWidth, k.W);
  t.Set(p::kHalfLength, k.L * 0.5);
  t.Set(p::kConfiguredSize, k.config6);
  t.Set(p::kCavityScrewHole, N(c.CVSCREWDATA_7));
  CavityScrewPairs(t, k, p::kCavityScrewX, p::kCavityScrewY);
  const bool hr = k.HotRunnerGuidePins();
  t.Set(p::kPinHole, hr ? N(r.DIA_HRGPIN) : N(r.DIA_SUPPORTPIN) + 2 * N(c.SPINDATA_6));
  t.Run(p::kPinXY, hr ? Positions(r, "HRGPX", "HRGPY") : Positions(r, "SPINX", "SPINY"));
  // These depend on hrHere, not hr: guide pins that merely pass through get a hole above, while
  // the head rows are left not set.
  t.SetIf(hrHere, p::kHotRunnerPinHeadDepth, N(c.HRGPDATA_2));
  t.SetIf(hrHere, p::kHotRunnerPinHeadDiameter, N(c.HRGPDATA_3) + 0.5);
  t.Set(p::kGuideBushDiameter, k.GuideBushDiameter());
  t.Run(p::kGuidePinXY, Positions(r, "GPX", "GPY"));
  // A coaxial bolt A always takes the full plate thickness, however deep the plate. Bolt B further
  // down ignores the bolt type and looks at depth alone.
  t.Set(p::kBoltAHoleDepth, deep && !coaxial ? counterbore + 5 : thickness);
  t.Set(p::kBoltAHead, coaxial ? N(c.SHDBOLTDATA_6) + 0.5 : N(c.SHDBOLTDATA_16));
  t.Set(p::kBoltAHeadHeight, N(c.SHDBOLTDATA_15));
  t.Run(p::kBoltAXY, Positions(r, "SHDBOLTAX", "SHDBOLTAY"));
  t.Set(p::kBoltBHoleDepth, deep ? counterbore + 5 : thickness);
  t.Set(p::kBoltBHead, N(c.SHDBOLTDATA_16));
  t.Set(p::kBoltBHeadHeight, N(c.SHDBOLTDATA_15));
  t.Run(p::kBoltBXY, Positions(r, "SHDBOLTBX", "SHDBOLTBY"));
  t.Set(p::kPrySlotDepth, N(r.DEPTH_PRY_SLOT));
  t.Set(p::kPrySlotWidth, N(r.W_PRY_SLOT));
  t.Set(p::kPullerAExtension, N(config.PullerBoltAExtension));
  t.Set(p::kShoulderBoltDiameter, N(r.DIA_SHDBOLT));
  t.Set(p::kPullerBExtension, N(config.PullerBoltBExtension));
  t.Set(p::kPullerBHole, N(c.SHDBOLTDATA_10));
  // Starts at 2 and becomes 3 when the hot-runner plate is present.
  return {Number(2 + v.cavityAddPlate2Present), t.Take()};
}

PlateTable CushionPlate(const PlateInputs& in) {
  namespace p = plate_templates::cushion_plate;
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  // Uses the dialog's gate, and decides three things together: the bush flag, the guide hole and
  // its positions.
  const bool pinPoint = IsPinPointGate(k.gate);
  const bool hr = k.HotRunnerGuidePins();
  Rows t;
  t.Set(p::kGateType, v.gateTypeCode);
  t.Set(p::kCavityScrewCount, N(r.QTY_CVSCREW) / 10);
  t.Set(p::kNoBush, Flag(!(pinPoint || k.Hasco())));
  // Above 30 the row is not set and the model keeps its eyebolt; there is no fallback to
  // DIA_EYEBOLT2 as in the runner stripper plate.
  t.SetIf(N(r.DIA_EYEBOLT1) <= 30, p::kEyebolt, Cavity::Eyebolt(r.DIA_EYEBOLT1));
  t.Set(p::kHotRunnerGuidePins, Flag(hr));
  t.Set(p::kLength, k.L);
  t.Set(p::kHeight, N(r.THICKNESS_A) + v.cavityClearance);
  t.Set(p::kThickness, N(r.CAV_ADDPLT1_THICK));
  t.Set(p::kWidth, k.W);
  t.Set(p::kHalfLength, k.L * 0.5);
  t.Set(p::kConfiguredSize, k.config6);
  t.Set(p::kCavityScrewHole, N(c.CVSCREWDATA_7));
  CavityScrewPairs(t, k, p::kCavityScrewX, p::kCavityScrewY);
  t.Set(p::kPinHole, hr ? N(r.DIA_HRGPIN) : N(r.DIA_SUPPORTPIN) + 2 * N(c.SPINDATA_6));
  t.Run(p::kPinXY, hr ? Positions(r, "HRGPX", "HRGPY") : Positions(r, "SPINX", "SPINY"));
  // The pin-point gates pass their shoulder bolts A through it, the others their guide pins.
  t.Set(p::kGuideHole, pinPoint ? N(r.DIA_SHDBOLT) + 1 : k.GuideBushDiameter());
  t.Run(p::kGuideXY, pinPoint ? Positions(r, "SHDBOLTAX", "SHDBOLTAY") : Positions(r, "GPX", "GPY"));
  t.Set(p::kPrySlotDepth, N(r.DEPTH_PRY_SLOT));
  t.Set(p::kPrySlotWidth, N(r.W_PRY_SLOT));
  // The cushion plate's own presence value is left out because the leading 1 already counts it.
  return {Number(1 + v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate2Present), t.Take()};
}

PlateTable HotRunnerPlate(const PlateInputs& in) {
  namespace p = plate_templates::hot_runner_plate;
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const bool hr = k.HotRunnerGuidePins();
  // Needs no test of CAV_ADDITION_PLT2, unlike the runner stripper plate: there the test hands the
  // pin heads over to this plate.
  const bool hrHere = hr && r.HRGPINLOCATION != "Top_Plate";
  Rows t;
  t.Set(p::kCavityScrewCount, N(r.QTY_CVSCREW) / 10);
  t.Set(p::kNotHasco, Flag(!k.Hasco()));
  t.SetIf(N(r.DIA_EYEBOLT1) <= 30, p::kEyebolt, Cavity::Eyebolt(r.DIA_EYEBOLT1));
  t.Set(p::kHotRunnerGuidePins, Flag(hr));
  t.Set(p::kHotRunnerGuidePinsHere, Flag(hrHere));
  t.Set(p::kLength, k.L);
  // Its height above the parting plane, without the cushion plate's thickness: the template's
  // relation stands the plate on the plates under it, the cushion plate among them.
  t.Set(p::kHeight, N(r.THICKNESS_A) + v.cavityClearance + v.rspThickness);
  t.Set(p::kThickness, N(r.CAV_ADDPLT2_THICK));
  t.Set(p::kWidth, k.W);
  t.Set(p::kHalfLength, k.L * 0.5);
  t.Set(p::kConfiguredSize, k.config6);
  t.Set(p::kCavityScrewHole, N(c.CVSCREWDATA_7));
  CavityScrewPairs(t, k, p::kCavityScrewX, p::kCavityScrewY);
  t.SetIf(hr, p::kPinHole, N(r.DIA_HRGPIN));
  const std::vector<double> hrPositions = Positions(r, "HRGPX", "HRGPY");
  // Run has no condition, so the eight values are written one by one, each set or not set with hr.
  // The index is unchecked, so kPinXY must hold at least eight symbols.
  for (size_t i = 0; i < hrPositions.size(); ++i) t.SetIf(hr, p::kPinXY[i], hrPositions[i]);
  t.SetIf(hrHere, p::kHotRunnerPinHeadDepth, N(c.HRGPDATA_2));
  t.SetIf(hrHere, p::kHotRunnerPinHeadDiameter, N(c.HRGPDATA_3) + 0.5);
  t.Set(p::kGuideHole, k.GuideBushDiameter());
  t.Run(p::kGuideXY, Positions(r, "GPX", "GPY"));
  t.Set(p::kPrySlotDepth, N(r.DEPTH_PRY_SLOT));
  t.Set(p::kPrySlotWidth, N(r.W_PRY_SLOT));
  return {"2", t.Take()};
}

}  // namespace plate_rows
