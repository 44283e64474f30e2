// The tables of the cavity side's plates: the A plate, the top clamp plate, the runner
// stripper plate, the cushion plate and the hot-runner plate.
#include "moldbase/builder/plate_rows_builder.h"

namespace plate_rows {
namespace {

// What most rows read, named once.
struct Cavity {
  const MoldBaseRecordType& r;
  const ComponentCatalogueDataType& c;
  const StackValues& v;
  double W, L;    // the dialog's width and length
  double config6;  // line 6 of the add-in configuration file
  CString gate;    // the dialog's gate-type text

  explicit Cavity(const PlateInputs& in)
      : r(in.record), c(in.catalogue), v(in.stack), W(N(in.input.Choices.Width)), L(N(in.input.Choices.Length)),
        config6(N(in.input.Config.PlateConfigDim)), gate(in.input.Choices.GateType) {}

  // The record's hot-runner guide pins (the record's gate type, as the tables read it).
  bool HotRunnerGuidePins() const { return Yes(r.HRGP) && r.MBTYPE == kHotRunnerGate; }
  bool HotRunnerGuidePinsInTopPlate() const { return HotRunnerGuidePins() && r.HRGPINLOCATION == "Top_Plate"; }
  bool Hasco() const { return r.GPSUPPLIER == "HASCO"; }
  double GuideBushDiameter() const { return N(r.DIA_GPIN) + 2 * N(c.GPDATA_8); }
  double ScrewX(int i) const {
    const double x = Field(r, "CVSCREWX" + std::to_string(i));
    return MirroredScrew(i) ? -x : x;
  }
  double ScrewY(int i) const { return L * 0.5 - Field(r, "CVSCREWY" + std::to_string(i)); }
  // An eyebolt size as the templates take it (diameter / 100).
  static double Eyebolt(const CString& diameter) { return N(diameter) / 100.0; }
};

// The twenty cavity screws' X and Y, pairs of symbols stepping by 3 from `firstX`.
void CavityScrewPairs(Rows& t, const Cavity& k, int firstX) {
  for (int i = 1; i <= 20; ++i) {
    const int x = firstX + 3 * (i - 1);
    t.Set(x, k.ScrewX(i));
    t.Set(x + 1, k.ScrewY(i));
  }
}

}  // namespace
}  // namespace plate_rows

double CavityScrewEngagement(const PlateInputs& in) {
  using namespace plate_rows;
  const MoldBaseRecordType& r = in.record;
  const ComponentCatalogueDataType& c = in.catalogue;
  const StackValues& v = in.stack;
  const double e = N(c.CVSCREWDATA_10) + N(r.LENGTH_CVSCREW) + N(c.CVSCREWDATA_9) - N(r.THICKNESS_TP) -
                   v.rspThickness - v.cavityAddPlate1Thickness - v.cavityAddPlate2Thickness;
  return e <= 10 ? N(r.DIA_CVSCREW) * 1.75 : e;
}

namespace plate_rows {

PlateTable APlate(const PlateInputs& in) {
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const bool coreSide = r.GPINLOCATION == "Core_Side";
  const bool shoulder = r.GBUSHTYPE == "Shoulder";
  Rows t;
  // Flags, size, guide pins and bushes.
  t.Set(0, v.gateTypeCode);
  t.Set(1, Flag(!shoulder && coreSide));
  t.Set(2, N(r.QTY_CVSCREW) / 10);
  t.Set(3, Flag(!Yes(r.POCKETA)));
  t.Set(5, N(in.input.State.EyeboltCountA) / 10);
  t.Set(6, Flag(v.topClampPlatePresent != 1));
  t.Set(11, k.L);
  t.Set(12, v.cavityClearance);
  t.Set("d012", Flag(r.RSP_OPEN != "NO" && k.gate != kSimplifiedPinPointGate));
  t.Set("d013", Flag(k.HotRunnerGuidePins()));
  t.Set(13, N(r.THICKNESS_A));
  t.Set(14, k.W);
  t.Set(16, k.config6);
  t.Run(25, Positions(r, "GPX", "GPY"));
  t.Set(35, N(r.GBUSHLENGTH));
  t.Set(36, k.GuideBushDiameter());
  t.Set(33, coreSide ? N(c.GPDATA_7) : N(c.GPDATA_2));
  t.Set(34, coreSide ? N(c.GPDATA_9) + 0.5 : N(c.GPDATA_3) + 0.5);
  if (!coreSide) t.Set(24, k.Hasco() ? k.GuideBushDiameter() : N(r.DIA_GPIN));
  else t.Set(24, shoulder ? k.GuideBushDiameter() : N(r.DIA_GPIN) + 5);
  t.Set(37, k.L * 0.5);
  t.Set(38, CavityScrewEngagement(in));
  t.Set(39, N(c.CVSCREWDATA_11));
  // The cavity screws: X, Y, the screw's nominal size and its diameter; screw 1 is packed
  // closer than the run from screw 2 on.
  for (int i = 1; i <= 20; ++i) {
    const int x = i == 1 ? 41 : 46 + 6 * (i - 2);
    const int gap = i == 1 ? 0 : 1;
    t.Set(x, k.ScrewX(i));
    t.Set(x + 1 + gap, k.ScrewY(i));
    t.Set(x + 2 + gap, N(c.CVSCREWDATA_3));
    t.Set(x + 4 + gap, N(r.DIA_CVSCREW));
  }
  // Hot-runner guide pins, else the support pins; shoulder bolts, pocket, pry slot.
  const bool hr = k.HotRunnerGuidePins();
  const bool hrShoulder = r.HRGBUSHTYPE == "Shoulder";
  const double hrBush = N(r.DIA_HRGPIN) + 2 * N(c.HRGPDATA_8);
  if (hr) t.Set(161, hrShoulder ? hrBush : N(r.DIA_HRGPIN) + 5);
  else t.Set(161, N(r.DIA_SUPPORTPIN) + 2 * N(c.SPINDATA_6));
  t.Run(162, hr ? Positions(r, "HRGPX", "HRGPY") : Positions(r, "SPINX", "SPINY"));
  t.Set(170, N(c.SPINDATA_5) + N(r.SPINBUSH_OFFSET) + v.cavityClearance);
  t.Set(171, N(c.SPINDATA_7) + 0.5);
  if (hr) {
    t.Set(172, hrShoulder ? N(c.HRGPDATA_7) : N(r.HRGBUSHLENGTH));
    t.Set(173, hrShoulder ? N(c.HRGPDATA_9) + 0.5 : hrBush);
  } else {
    t.Set(172, N(c.SPINDATA_5));
    t.Set(173, N(c.SPINDATA_7) + 0.5);
  }
  t.Set(175, N(r.DIA_SHDBOLT) + 1);
  t.Run(176, Positions(r, "SHDBOLTAX", "SHDBOLTAY"));
  t.Set(185, N(r.SPHOLEDP));
  t.Set(186, N(c.SHDBOLTDATA_4));
  t.Set(187, N(r.POCKETDPA));
  // The customer "QMV" cuts its pocket through the A plate and half the clearance.
  if (in.customer == "QMV") t.Set(187, N(r.THICKNESS_A) + N(r.CLEARANCE) * 0.5);
  t.Run(188, {N(r.POCKETX1), N(r.POCKETX2), N(r.PKCLEARANCEX), N(r.POCKETY1), N(r.POCKETY2), N(r.PKCLEARANCEY)});
  t.Set(194, N(r.DEPTH_PRY_SLOT));
  t.Set(195, N(r.W_PRY_SLOT));
  const bool centred = in.input.State.EyeboltCentredA == "YES";
  for (int symbol : {199, 200, 203, 204, 207, 208, 211, 212}) t.SetIf(centred, symbol, N(r.THICKNESS_A) * 0.5);
  return {Number(1 + v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate1Present + v.cavityAddPlate2Present),
          t.Take()};
}

PlateTable TopClampPlate(const PlateInputs& in) {
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const bool clampEdges = N(r.CLAMPW_X1) > 0 || N(r.CLAMPW_X2) > 0 || N(r.CLAMPW_Y1) > 0 || N(r.CLAMPW_Y2) > 0;
  Rows t;
  t.Set(0, v.gateTypeCode);
  t.Set(1, N(r.QTY_CVSCREW) / 10);
  t.Set(2, Flag(!k.Hasco()));
  t.Set(3, Flag(!(clampEdges && N(r.THICKNESS_TP) > N(r.CLAMPT_CV))));
  t.Set(4, Cavity::Eyebolt(r.DIA_EYEBOLT2));
  t.Set(5, Flag(r.RSP_OPEN == "NO"));
  t.Set(6, Flag(k.HotRunnerGuidePinsInTopPlate()));
  t.Set(11, N(r.CLAMPW_Y2) + k.L * 0.5);
  t.Set(12, N(r.THICKNESS_A) + v.rspThickness + v.cavityAddPlate1Thickness + v.cavityAddPlate2Thickness +
                v.cavityClearance);
  t.Set(13, N(r.THICKNESS_TP));
  t.Set(14, N(r.CLAMPW_X1) + k.W * 0.5);
  t.Set(15, N(r.CLAMPW_X2) + k.W * 0.5);
  t.Set(16, N(r.CLAMPW_Y1) + k.L * 0.5);
  t.Set(18, k.config6);
  t.Set(25, k.L * 0.5);
  // The cavity screws: screws 1 and 2 stand apart from the run of five symbols a screw.
  t.Set(27, k.ScrewX(1));
  t.Set(28, k.ScrewY(1));
  t.Set(29, N(c.CVSCREWDATA_9));
  t.Set(30, N(c.CVSCREWDATA_7));
  t.Set(31, N(c.CVSCREWDATA_8));
  t.Set(33, k.ScrewX(2));
  t.Set(34, k.ScrewY(2));
  t.Set(35, N(c.CVSCREWDATA_7));
  t.Set(36, N(c.CVSCREWDATA_8));
  for (int i = 3; i <= 20; ++i) {
    t.Set(22 + 5 * i, k.ScrewX(i));
    t.Set(24 + 5 * i, k.ScrewY(i));
    t.Set(25 + 5 * i, N(c.CVSCREWDATA_7));
    t.Set(26 + 5 * i, N(c.CVSCREWDATA_8));
  }
  // Pins, bolts, guide pins, sizes and the place on the machine.
  const bool hr = k.HotRunnerGuidePinsInTopPlate();
  t.Set(128, hr ? N(r.DIA_HRGPIN) : N(r.DIA_SUPPORTPIN));
  t.Run(129, hr ? Positions(r, "HRGPX", "HRGPY") : Positions(r, "SPINX", "SPINY"));
  t.Set(137, hr ? N(c.HRGPDATA_2) : N(c.SPINDATA_2));
  t.Set(138, (hr ? N(c.HRGPDATA_3) : N(c.SPINDATA_3)) + 0.5);
  t.Set(140, N(c.SHDBOLTDATA_10) + 1);
  t.Run(141, Positions(r, "SHDBOLTBX", "SHDBOLTBY"));
  t.Set(150, N(r.LENGTH_SHDBOLTB) - N(r.STROKE_RSP));
  t.Set(151, N(c.SHDBOLTDATA_13));
  t.Set(153, k.GuideBushDiameter());
  t.Run(154, Positions(r, "GPX", "GPY"));
  t.Set(163, N(r.CLAMPT_CV));
  t.Set(164, k.W);
  t.Set(165, k.L);
  t.Set(166, k.config6);
  // The offset on the machine: a position, on the side its sign gives.
  t.Set(167, N(r.MBOFFSET_X));
  t.Set(168, N(r.MBOFFSET_Y));
  return {"1", t.Take()};
}

PlateTable RunnerStripperPlate(const PlateInputs& in) {
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const ConfigOptionsType& config = in.input.Config;
  const bool coaxial = r.SHDBOLTTYPE == "同轴式";
  // The hot-runner guide pins that stand in this plate: not in the top clamp plate, and no
  // hot-runner plate to hold them.
  const bool hrHere = k.HotRunnerGuidePins() && r.HRGPINLOCATION != "Top_Plate" && r.CAV_ADDITION_PLT2 != "YES";
  const double thickness = N(r.THICKNESS_RSP);
  const double counterbore = N(c.SHDBOLTDATA_17);
  const bool deep = thickness > counterbore + 10;
  Rows t;
  t.Set(0, v.gateTypeCode);
  t.Set(1, N(r.QTY_CVSCREW) / 10);
  t.Set(2, Flag(!k.Hasco()));
  t.Set(3, k.gate == kHotRunnerGate && N(r.DIA_EYEBOLT1) <= 30 ? Cavity::Eyebolt(r.DIA_EYEBOLT1)
                                                                 : Cavity::Eyebolt(r.DIA_EYEBOLT2));
  t.Set(4, Flag(!coaxial));
  t.Set(5, Flag(config.PullerBoltAExtended == "YES"));
  t.Set(6, Flag(config.PullerBoltBExtended == "YES"));
  t.Set(7, Flag(k.HotRunnerGuidePins()));
  t.Set(8, Flag(hrHere));
  t.Set(11, k.L);
  t.Set(12, N(r.THICKNESS_A) + v.cavityClearance + v.cavityAddPlate1Thickness);
  t.Set(13, thickness);
  t.Set(14, k.W);
  t.Set(22, k.L * 0.5);
  t.Set(15, k.config6);
  t.Set(24, N(c.CVSCREWDATA_7));
  CavityScrewPairs(t, k, 25);
  const bool hr = k.HotRunnerGuidePins();
  t.Set(85, hr ? N(r.DIA_HRGPIN) : N(r.DIA_SUPPORTPIN) + 2 * N(c.SPINDATA_6));
  t.Run(86, hr ? Positions(r, "HRGPX", "HRGPY") : Positions(r, "SPINX", "SPINY"));
  t.SetIf(hrHere, 215, N(c.HRGPDATA_2));
  t.SetIf(hrHere, 216, N(c.HRGPDATA_3) + 0.5);
  t.Set(95, k.GuideBushDiameter());
  t.Run(96, Positions(r, "GPX", "GPY"));
  t.Set(104, deep && !coaxial ? counterbore + 5 : thickness);
  t.Set(109, coaxial ? N(c.SHDBOLTDATA_6) + 0.5 : N(c.SHDBOLTDATA_16));
  t.Set(111, N(c.SHDBOLTDATA_15));
  const int boltA[] = {107, 113, 119, 125};
  for (int n = 1; n <= 4; ++n) {
    t.Set(boltA[n - 1], Field(r, "SHDBOLTAX" + std::to_string(n)));
    t.Set(boltA[n - 1] + 1, Field(r, "SHDBOLTAY" + std::to_string(n)));
  }
  t.Set(130, deep ? counterbore + 5 : thickness);
  t.Set(135, N(c.SHDBOLTDATA_16));
  t.Set(137, N(c.SHDBOLTDATA_15));
  const int boltB[] = {133, 139, 145, 151};
  for (int n = 1; n <= 4; ++n) {
    t.Set(boltB[n - 1], Field(r, "SHDBOLTBX" + std::to_string(n)));
    t.Set(boltB[n - 1] + 1, Field(r, "SHDBOLTBY" + std::to_string(n)));
  }
  t.Set(156, N(r.DEPTH_PRY_SLOT));
  t.Set(157, N(r.W_PRY_SLOT));
  t.Set(211, N(config.PullerBoltAExtension));
  t.Set(212, N(r.DIA_SHDBOLT));
  t.Set(213, N(config.PullerBoltBExtension));
  t.Set(214, N(c.SHDBOLTDATA_10));
  return {Number(2 + v.cavityAddPlate2Present), t.Take()};
}

PlateTable CushionPlate(const PlateInputs& in) {
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const bool pinPoint = IsPinPointGate(k.gate);
  const bool hr = k.HotRunnerGuidePins();
  Rows t;
  t.Set(0, v.gateTypeCode);
  t.Set(1, N(r.QTY_CVSCREW) / 10);
  t.Set(2, Flag(!(pinPoint || k.Hasco())));
  t.SetIf(N(r.DIA_EYEBOLT1) <= 30, 3, Cavity::Eyebolt(r.DIA_EYEBOLT1));
  t.Set(4, Flag(hr));
  t.Set(11, k.L);
  t.Set(12, N(r.THICKNESS_A) + v.cavityClearance);
  t.Set(13, N(r.CAV_ADDPLT1_THICK));
  t.Set(14, k.W);
  t.Set(23, k.L * 0.5);
  t.Set(16, k.config6);
  t.Set(25, N(c.CVSCREWDATA_7));
  CavityScrewPairs(t, k, 26);
  t.Set(86, hr ? N(r.DIA_HRGPIN) : N(r.DIA_SUPPORTPIN) + 2 * N(c.SPINDATA_6));
  t.Run(87, hr ? Positions(r, "HRGPX", "HRGPY") : Positions(r, "SPINX", "SPINY"));
  // The pin-point gates pass their shoulder bolts A through it, the others their guide pins.
  t.Set(96, pinPoint ? N(r.DIA_SHDBOLT) + 1 : k.GuideBushDiameter());
  t.Run(97, pinPoint ? Positions(r, "SHDBOLTAX", "SHDBOLTAY") : Positions(r, "GPX", "GPY"));
  t.Set(105, N(r.DEPTH_PRY_SLOT));
  t.Set(106, N(r.W_PRY_SLOT));
  return {Number(1 + v.topClampPlatePresent + v.rspPresent + v.cavityAddPlate2Present), t.Take()};
}

PlateTable HotRunnerPlate(const PlateInputs& in) {
  const Cavity k(in);
  const MoldBaseRecordType& r = k.r;
  const ComponentCatalogueDataType& c = k.c;
  const StackValues& v = k.v;
  const bool hr = k.HotRunnerGuidePins();
  const bool hrHere = hr && r.HRGPINLOCATION != "Top_Plate";
  Rows t;
  t.Set(1, N(r.QTY_CVSCREW) / 10);
  t.Set(2, Flag(!k.Hasco()));
  t.SetIf(N(r.DIA_EYEBOLT1) <= 30, 3, Cavity::Eyebolt(r.DIA_EYEBOLT1));
  t.Set(4, Flag(hr));
  t.Set(5, Flag(hrHere));
  t.Set(11, k.L);
  // Its height above the parting plane, without the cushion plate's thickness: the template's
  // relation stands the plate on the plates under it, the cushion plate among them.
  t.Set(12, N(r.THICKNESS_A) + v.cavityClearance + v.rspThickness);
  t.Set(13, N(r.CAV_ADDPLT2_THICK));
  t.Set(14, k.W);
  t.Set(23, k.L * 0.5);
  t.Set(16, k.config6);
  t.Set(25, N(c.CVSCREWDATA_7));
  CavityScrewPairs(t, k, 26);
  t.SetIf(hr, 86, N(r.DIA_HRGPIN));
  const std::vector<double> hrPositions = Positions(r, "HRGPX", "HRGPY");
  for (size_t i = 0; i < hrPositions.size(); ++i) t.SetIf(hr, 87 + static_cast<int>(i), hrPositions[i]);
  t.SetIf(hrHere, 160, N(c.HRGPDATA_2));
  t.SetIf(hrHere, 161, N(c.HRGPDATA_3) + 0.5);
  t.Set(96, k.GuideBushDiameter());
  t.Run(97, Positions(r, "GPX", "GPY"));
  t.Set(105, N(r.DEPTH_PRY_SLOT));
  t.Set(106, N(r.W_PRY_SLOT));
  return {"2", t.Take()};
}

}  // namespace plate_rows
