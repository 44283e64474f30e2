/*
 * Turns the mould base record, the catalogue data, the dialog's choices and the computed plate
 * stack into two kinds of output: dimension tables that pair template symbols with numbers, and
 * lists of standard part families with their copies, datums, offsets and sizes. The four builders
 * at the end each start from a Reading, which gathers the inputs and works out the flags that the
 * rows and conditions depend on. CavityComponentRows and CoreComponentRows give planes and
 * positions, while CavityFamilies and CoreFamilies say which parts are wanted and how large they
 * are. Nothing is kept between calls and the inputs are only read. Several positions are written
 * into runs of symbols by order alone, so the order of those steps decides which symbol gets which
 * value.
 */
#include "moldbase/builder/standard_part_tables.h"

#include <cmath>
#include <string>

#include "moldbase/builder/standard_part_symbols.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"
#include "placement/screw_symbols.h"

namespace {

// The match is exact: an empty field, "yes" or any other spelling counts as no.
bool Yes(const CString& text) { return text == "YES"; }

// A numbered field of the record ("GPX" and 2: GPX2) as a number.
double Numbered(const MoldBaseRecordType& r, const char* prefix, int n) {
  // A line of 0 stands for a name that was not found, and the result is then 0.0. A mistyped
  // prefix therefore gives a position of zero and no error.
  const int line = FindMoldBaseField((prefix + std::to_string(n)).c_str());
  return line ? RecordNumber(r.Field(line)) : 0.0;
}

namespace sp = standard_part_templates;

// A length rounded down to a multiple of 5 (the stripper bushings' standard lengths).
double DownToFive(double length) { return std::floor(length / 5.0) * 5.0; }

// Screws whose X the templates measure the other way round: 2, 3, 6, 8 ... 20.
bool XKept(int n) { return n == 1 || n == 4 || (n >= 5 && n % 2 == 1); }

// What the tables read, named once.
struct Reading {
  // These four are references into the caller's inputs, so a Reading must not outlive them. Each
  // builder keeps its own as a local for the length of one call.
  const MoldBaseRecordType& r;
  const ComponentCatalogueDataType& c;
  const MoldBaseBuildInput& in;
  const StackValues& v;
  CString gate;
  bool pinPoint, simplified, hotRunner, hasco, coreSide, shoulder, rspClosed;
  double diameter;  // DIA_GPIN

  // The flags are settled once here so that all rows of a table agree. pinPoint comes from
  // IsPinPointGate, while some families compare gate with kPinPointGate directly; the two tests
  // are not interchangeable. rspClosed needs the exact text "NO", so an empty RSP_OPEN counts as
  // open.
  explicit Reading(const StandardPartInputs& i)
      : r(i.record), c(i.catalogue), in(i.input), v(i.stack), gate(i.input.Choices.GateType) {
    pinPoint = IsPinPointGate(gate);
    simplified = gate == kSimplifiedPinPointGate;
    hotRunner = gate == kHotRunnerGate;
    hasco = r.GPSUPPLIER == "HASCO";
    coreSide = r.GPINLOCATION == "Core_Side";
    shoulder = r.GBUSHTYPE == "Shoulder";
    rspClosed = r.RSP_OPEN == "NO";
    diameter = RecordNumber(r.DIA_GPIN);
  }
  double Length() const { return RecordNumber(in.Choices.Length); }
};

// The rows of every screw template, from the screw data file's column of its key.
DimensionTable ScrewRows(double diameter, const CString& length, const CString& line3, const CString& line4,
                         const CString& line5, const CString& line6, const CString& line9) {
  namespace s = screw_templates::cap_screw;
  return {{s::kHeadHeight, RecordNumber(line9)},     {s::kDiameter, diameter},
          {s::kLength, RecordNumber(length)},        {s::kHeadDiameter, RecordNumber(line5)},
          {s::kSocketSize, RecordNumber(line4)},     {s::kNominalDiameter, RecordNumber(line3)},
          {s::kSocketDepth, RecordNumber(line6)}};
}

// Guide bushes (cavity side) and guide pins (core side): one scheme whose values switch with
// the guide pin's side; model 02 grows by the step for the HASCO supplier.
DimensionTable GuideRows(const Reading& x, bool pin, bool second) {
  const MoldBaseRecordType& r = x.r;
  const ComponentCatalogueDataType& c = x.c;
  const double d = x.diameter;
  // Only model 02 with the hasco flag grows. A DIA_GPIN of 20 gives 22, one of 12 gives 13; in the
  // other cases grown equals d.
  const double grown = second && x.hasco ? d + GuideBushStep(r) : d;
  const double wall = d + 2 * RecordNumber(c.GPDATA_8);
  // The pin is sized as a pin on the core side, with the bush's values on the cavity side;
  // the bush the other way round.
  const bool asPin = pin == x.coreSide;
  namespace g = sp::guide;
  // Within one record asPin is true for just one of pin and bush, because both are compared with
  // the same coreSide; the two tables thus take opposite roles. The values 0.1 and 0.0 serve as on
  // and off switches here. Without the hasco flag the length leaves out GPIN_S2: 100 with an S2 of
  // 30 gives 70, where hasco keeps 100.
  DimensionTable rows = {
      {g::kHascoCode, x.hasco ? 0.1 : 0.0},
      {g::kLength, x.hasco ? RecordNumber(r.GPINLENGTH) : RecordNumber(r.GPINLENGTH) - RecordNumber(r.GPIN_S2)},
      {g::kLine10, RecordNumber(c.GPDATA_10)},
      {g::kDiameter, grown},
      {g::kLine5, RecordNumber(c.GPDATA_5)},
      {g::kLine4, RecordNumber(c.GPDATA_4)},
      {g::kRole, asPin ? 0.0 : 0.1},
  };
  // Both branches follow one rule: the part in the pin role is d wide, or wall with the hasco
  // flag, and the part in the bush role is always wall. The value starts from d and not from
  // grown, so models 01 and 02 share one outer diameter.
  if (pin) rows.push_back({g::kOuterDiameter, x.coreSide ? (x.hasco ? wall : d) : wall});
  else rows.push_back({g::kOuterDiameter, x.coreSide ? wall : (x.hasco ? wall : d)});
  rows.push_back({g::kStep, asPin ? 5.0 : grown});
  rows.push_back({g::kMountLength, asPin ? RecordNumber(r.GPIN_S2) : RecordNumber(r.GBUSHLENGTH)});
  rows.push_back({g::kHeadThickness, RecordNumber(asPin ? c.GPDATA_2 : c.GPDATA_7)});
  rows.push_back({g::kHeadDiameter, RecordNumber(asPin ? c.GPDATA_3 : c.GPDATA_9)});
  rows.push_back({g::kLine6Or11, RecordNumber(asPin ? c.GPDATA_6 : c.GPDATA_11)});
  // A part in the pin role has no bore, so its value is 0.
  rows.push_back({g::kBore, asPin ? 0.0 : d});
  // The switch is on only for the bush role, and only when GBUSHTYPE is something other than
  // "Shoulder"; a part in the pin role always has it off.
  rows.push_back({g::kStraight, !asPin && !x.shoulder ? 0.1 : 0.0});
  return rows;
}

// A family's row: the template, its copies, when it is wanted, its datums and constraint.
StandardPartFamily Family(const char* base, bool wanted, std::vector<StandardCopies> copies, const char* partAxis,
                          const char* asmPlane, const char* partPlane, double offset, int align,
                          DimensionTable rows) {
  // Source, clearStoredFirst and formerBase are not parameters. They keep the struct's own values
  // unless the caller sets them on the returned family.
  StandardPartFamily f;
  f.base = base;
  f.wanted = wanted;
  f.copies = std::move(copies);
  f.partAxis = partAxis;
  f.asmPlane = asmPlane;
  f.partPlane = partPlane;
  f.offset = offset;
  f.align = align;
  f.rows = std::move(rows);
  return f;
}

// Values for Family's align parameter, which directly follows the numeric offset. The names keep
// the two apart at the call, where a swapped pair of plain numbers would convert without an error.
constexpr int kMate = 0;
constexpr int kAlign = 1;

// The extension of a puller bolt by its two lines of the configuration file (0 without).
double Extension(const CString& extended, const CString& length) {
  // With the answer 0 the callers can add or subtract the extension without testing the switch
  // again.
  return extended == "YES" ? RecordNumber(length) : 0.0;
}

}  // namespace

// The limit itself belongs to the larger step: 16 gives 2, 15.9 gives 1. Guide parts, support
// plate bushings and stripper plate bushings all take the step from here, so their fourth copies
// stay matched to the fourth guide pin.
double GuideBushStep(const MoldBaseRecordType& r) { return RecordNumber(r.DIA_GPIN) >= 16.0 ? 2.0 : 1.0; }

// Planes are running sums of plate thicknesses and clearances; positions come from numbered record
// fields. Positions are written whether or not the matching family is wanted, with the exception
// of the hot runner guide pins.
DimensionTable CavityComponentRows(const StandardPartInputs& in) {
  const Reading x(in);
  const MoldBaseRecordType& r = x.r;
  const StackValues& v = x.v;
  const double a = RecordNumber(r.THICKNESS_A), c = v.cavityClearance, rsp = v.rspThickness;
  const double a1 = v.cavityAddPlate1Thickness, a2 = v.cavityAddPlate2Thickness;
  // Screw Y values are subtracted from this half length, which turns a distance from the edge into
  // one from the middle.
  const double half = x.Length() * 0.5;
  namespace t = sp::cavity_components;
  // The sum covers everything below the top clamp plate. With A 60, a clearance of 1, a runner
  // stripper plate of 20 and no added plates it is 81.
  const double clampPlane = a + rsp + a1 + a2 + c;
  // The support pin plane uses SPINBUSH_OFFSET only for the exact kPinPointGate; every other gate
  // takes A plus the clearance. Without a top clamp plate the top plane falls onto the clamp
  // plane, and with one of 30 a clamp plane of 81 becomes 111. The guide bush plane is non-zero
  // only for a bush that is not "Shoulder" while the guide pin is on the core side: A 60 less a
  // bush of 40 gives 20.
  DimensionTable rows = {
      {t::kSupportPinPlane, x.gate == kPinPointGate ? RecordNumber(r.SPINBUSH_OFFSET) + c : a + c},
      {t::kCushionPlane, a + c + a1},
      {t::kClampPlane, clampPlane},
      {t::kTopPlane, x.in.Choices.HasTopClampPlate ? RecordNumber(r.THICKNESS_TP) + clampPlane : clampPlane},
      {t::kGuideBushPlane, !x.shoulder && x.coreSide ? a - RecordNumber(r.GBUSHLENGTH) : 0.0},
      {t::kHalfLength, half},
      {t::kSupportPinLength, RecordNumber(r.LENGTH_SPIN)},
  };
  // The X and Y of positions 1 to 4 of a family, into its run of symbols.
  auto pairs = [&](const char* px, const char* py, const TemplateSymbol(&symbols)[8]) {
    // Position n fills the symbols at 2n-2 and 2n-1, so position 3 goes to indexes 4 and 5. The
    // parameter is a reference to an array of exactly eight, and a run of another length does not
    // compile.
    for (int n = 1; n <= 4; ++n) {
      rows.push_back({symbols[2 * n - 2], Numbered(r, px, n)});
      rows.push_back({symbols[2 * n - 1], Numbered(r, py, n)});
    }
  };
  pairs("GPX", "GPY", t::kGuidePinXY);
  pairs("SPINX", "SPINY", t::kSupportPinXY);
  // All twenty screw positions are written whatever QTY_CVSCREW says; the quantity enters only
  // through the copies of screw_cv in CavityFamilies.
  for (int n = 1; n <= 20; ++n) {
    const double cx = Numbered(r, "CVSCREWX", n);
    // XKept is true for the screws that keep their sign. With an X of 40 in the record, screws 1,
    // 4 and 5 give 40, and screws 2, 3 and 6 give -40.
    rows.push_back({t::kCavityScrewXY[2 * n - 2], XKept(n) ? cx : -cx});
    // With a Length of 300 half is 150, and a record Y of 25 becomes 125.
    rows.push_back({t::kCavityScrewXY[2 * n - 1], half - Numbered(r, "CVSCREWY", n)});
  }
  pairs("SHDBOLTAX", "SHDBOLTAY", t::kShoulderBoltAXY);
  pairs("SHDBOLTBX", "SHDBOLTBY", t::kShoulderBoltBXY);
  // Without HRGP these eight symbols are absent from the table, not set to zero.
  if (Yes(r.HRGP)) pairs("HRGPX", "HRGPY", t::kHotRunnerGuidePinXY);
  return rows;
}

// The counterpart of CavityComponentRows for the core side. Its planes are stacked from the B
// plate downwards, and the screw Y values are taken from the half layout span where the cavity
// side uses half the Length.
DimensionTable CoreComponentRows(const StandardPartInputs& in) {
  const Reading x(in);
  const MoldBaseRecordType& r = x.r;
  const StackValues& v = x.v;
  const double b = RecordNumber(r.THICKNESS_B), sb = RecordNumber(r.THICKNESS_SB);
  // Each foot builds on the one before, so a change here moves every plane that follows. B 50 with
  // an opening of 1 gives 51; a support plate of 30 and no added plate give 81; a space block of
  // 70 gives 151.
  const double bFoot = b + v.coreSideOpening;
  const double supportFoot = bFoot + v.supportPlateThickness + v.coreAddPlate1Thickness;
  const double blockFoot = supportFoot + v.spaceBlockThickness;
  // All three conditions must hold; otherwise the opened support plate's row is 0.
  const bool openSupport = Yes(r.SUPPORT_PLT) && Yes(r.OPEN_SP) && x.coreSide;
  const double span = v.halfLayoutSpan;
  namespace t = sp::core_components;
  // The ejector plate is measured back from the space block's foot: with a support foot of 81, a
  // space block of 70, stop pins of 5 and an ejector plate of 20, its foot is at 146 and its top
  // at 126. The guide bush plane here needs the guide pin away from the core side, the reverse of
  // the cavity table's condition, so at most one of the two tables has a non-zero value for it.
  DimensionTable rows = {
      {t::kStripperPlane, RecordNumber(r.THICKNESS_STR) + RecordNumber(r.CLEARANCE)},
      {t::kBPlateFoot, bFoot},
      {t::kSupportPlateFoot, supportFoot},
      {t::kSpaceBlockFoot, blockFoot},
      {t::kEjectorPlateTop, supportFoot + sb - v.stopPinThickness - RecordNumber(r.THICKNESS_EP)},
      {t::kEjectorPlateFoot, supportFoot + sb - v.stopPinThickness},
      {t::kBottomFoot, blockFoot + RecordNumber(r.THICKNESS_BP)},
      {t::kOpenSupportPlate,
       openSupport
           ? RecordNumber(r.THICKNESS_SP) + (Yes(r.CORE_ADDITION_PLT1) ? RecordNumber(r.CORE_ADDPLT1_THICK) : 0.0)
           : 0.0},
      {t::kClearance, RecordNumber(r.CLEARANCE)},
      {t::kGuideBushPlane, !x.shoulder && !x.coreSide ? b - RecordNumber(r.GBUSHLENGTH) : 0.0},
      {t::kLayoutAngle, CoreLayoutAngle(r)},
      {t::kHalfLayoutSpan, span},
  };
  // The X and Y of the numbered positions of a family, in the order given, into its run of
  // symbols.
  auto numbered = [&](const char* px, const char* py, std::vector<int> copies, const TemplateSymbol* symbols) {
    // The pointer moves on by two symbols for each copy, so the order of the list, not the copy's
    // number, decides where a position lands. Unlike the cavity side's helper, nothing checks the
    // run's length; it must hold at least two symbols per listed copy.
    for (int n : copies) {
      rows.push_back({*symbols++, Numbered(r, px, n)});
      rows.push_back({*symbols++, Numbered(r, py, n)});
    }
  };
  numbered("GPX", "GPY", {1, 2, 3, 4}, t::kGuidePinXY);
  numbered("SPINX", "SPINY", {1, 2, 3, 4}, t::kSupportPinXY);
  // Return pins and ejector guide pins 5 and 6 stand on the side their Y gives.
  numbered("RPX", "RPY", {1, 2, 3, 4, 5, 6}, t::kReturnPinXY);
  // Pins 2 and 3 change places: EGPX3 and EGPY3 go to the second pair of symbols, EGPX2 and EGPY2
  // to the third. Listing them in plain order would exchange the two pins' positions.
  numbered("EGPX", "EGPY", {1, 3, 2, 4, 5, 6}, t::kEjectorGuidePinXY);
  // Core screws: right 1, left 1, left 2, right 2, then right k and left k; Y from the
  // layout's half span.
  const TemplateSymbol* screwSymbol = t::kCoreScrewXY;
  // The cursor is captured by reference and shared by all calls, so the sequence of calls below is
  // the layout of the run. Row "R" with k 3 reads CRSCREWRX3 and CRSCREWRY3. X is passed on with
  // its sign for both rows; with a span of 150, a Y of 30 becomes 120.
  auto screw = [&](const char* row, int k) {
    rows.push_back({*screwSymbol++, Numbered(r, (std::string("CRSCREW") + row + "X").c_str(), k)});
    rows.push_back({*screwSymbol++, span - Numbered(r, (std::string("CRSCREW") + row + "Y").c_str(), k)});
  };
  screw("R", 1);
  screw("L", 1);
  // Left comes before right for the second pair only. Putting R first here, as in the other pairs,
  // would exchange the positions of left 2 and right 2.
  screw("L", 2);
  screw("R", 2);
  // The four calls above and these sixteen make twenty screws, which use forty symbols. That
  // agrees with the limit of ten screws per side in the screw_cr family.
  for (int k = 3; k <= 10; ++k) {
    screw("R", k);
    screw("L", k);
  }
  for (int n = 1; n <= 20; ++n) {
    // The sign rule is that of the cavity screws: numbers for which XKept is false are mirrored in
    // X.
    const double ex = Numbered(r, "EPSCREWX", n);
    rows.push_back({t::kEjectorPlateScrewXY[2 * n - 2], XKept(n) ? ex : -ex});
    rows.push_back({t::kEjectorPlateScrewXY[2 * n - 1], span - Numbered(r, "EPSCREWY", n)});
  }
  // The signs are fixed by number, so positive record values put the screws one into each
  // quadrant: 1 at plus plus, 2 at minus plus, 3 at minus minus and 4 at plus minus.
  const double spaceBlockScrews[] = {RecordNumber(r.SBSCREWX1),  RecordNumber(r.SBSCREWY1),  -RecordNumber(r.SBSCREWX2),
                                     RecordNumber(r.SBSCREWY2),  -RecordNumber(r.SBSCREWX3), -RecordNumber(r.SBSCREWY3),
                                     RecordNumber(r.SBSCREWX4),  -RecordNumber(r.SBSCREWY4)};
  for (int i = 0; i < 8; ++i) rows.push_back({t::kSpaceBlockScrewXY[i], spaceBlockScrews[i]});
  return rows;
}

// Every family is returned whatever the choices are, with its rows filled in; only the wanted flag
// tells the parts to be placed from those that are not. A new condition therefore belongs in that
// argument and not around the push_back.
std::vector<StandardPartFamily> CavityFamilies(const StandardPartInputs& in) {
  const Reading x(in);
  const MoldBaseRecordType& r = x.r;
  const ComponentCatalogueDataType& c = x.c;
  const ConfigOptionsType& config = x.in.Config;
  std::vector<StandardPartFamily> families;
  // The simplified gate has no guide bushes in this list, and CoreFamilies leaves out the guide
  // pins by the same test.
  const bool guides = !x.simplified;
  // Copies 1 to 3 share this model and copy 4 has one of its own, because its diameter can differ
  // by the step. Both use the same copy and axis prefixes, so the numbering runs on from 1 to 4
  // across the two families.
  families.push_back(Family("guide_bush01", guides, {FixedCopies("GBUSH", "GP_", 1, 3)}, "A_2", "ADTM5", "TOP", 0,
                            kMate, GuideRows(x, false, false)));
  families.push_back(Family("guide_bush02", guides, {FixedCopies("GBUSH", "GP_", 4, 4)}, "A_2", "ADTM5", "TOP", 0,
                            kMate, GuideRows(x, false, true)));
  // These screws need the top clamp plate and a gate that is not of the pin-point kind. The limit
  // of 20 matches the positions that CavityComponentRows writes.
  families.push_back(Family("screw_cv", !x.pinPoint && x.in.Choices.HasTopClampPlate,
                            {QuantityCopies("SCREW", "SCREW_", "QTY_CVSCREW", r.QTY_CVSCREW, 20, "SCREW_COUNT", true)},
                            "A_1", "ADTM4", "DTM1", 0, kMate,
                            ScrewRows(RecordNumber(r.DIA_CVSCREW), r.LENGTH_CVSCREW, c.CVSCREWDATA_3, c.CVSCREWDATA_4,
                                      c.CVSCREWDATA_5, c.CVSCREWDATA_6, c.CVSCREWDATA_9)));

  // Support pins and what goes with them, on the support pin axes.
  const double pin = RecordNumber(r.DIA_SUPPORTPIN);
  // The clamp code is the top plate's thickness divided by 100, so 35 is passed as 0.35.
  families.push_back(Family("support_pin", x.pinPoint, {FixedCopies("SPIN", "SP_", 1, 4)}, "A_2", "ADTM4", "TOP", 0,
                            kAlign,
                            {{sp::support_pin::kGateType, x.v.gateTypeCode},
                             {sp::support_pin::kClampCode, RecordNumber(r.THICKNESS_TP) / 100},
                             {sp::support_pin::kDiameter, pin},
                             {sp::support_pin::kLength, RecordNumber(r.LENGTH_SPIN)},
                             {sp::support_pin::kLine2, RecordNumber(c.SPINDATA_2)},
                             {sp::support_pin::kLine3, RecordNumber(c.SPINDATA_3)},
                             {sp::support_pin::kLine4, RecordNumber(c.SPINDATA_4)},
                             {sp::support_pin::kLine12, RecordNumber(c.SPINDATA_12)},
                             {sp::support_pin::kLine14, RecordNumber(c.SPINDATA_14)},
                             {sp::support_pin::kLine13, RecordNumber(c.SPINDATA_13)},
                             {sp::support_pin::kLine11, RecordNumber(c.SPINDATA_11)}}));
  // The collar depends on the exact kPinPointGate, while the support pin and its bushing accept
  // whatever IsPinPointGate does.
  families.push_back(Family("sp_collar", x.gate == kPinPointGate, {FixedCopies("SPCOLLAR", "SP_", 1, 4)}, "A_2",
                            "ADTM7", "TOP", 0, kAlign,
                            {{sp::support_pin_collar::kLine11, RecordNumber(c.SPINDATA_11)},
                             {sp::support_pin_collar::kLine17, RecordNumber(c.SPINDATA_17)},
                             {sp::support_pin_collar::kLine12, RecordNumber(c.SPINDATA_12)},
                             {sp::support_pin_collar::kLine15, RecordNumber(c.SPINDATA_15)},
                             {sp::support_pin_collar::kThickness, RecordNumber(c.SPINDATA_16)}}));
  // The simplified gate uses the same bushing turned by 180 degrees. Its bore is the support pin's
  // diameter, the same value the pin itself gets.
  families.push_back(Family("sp_bushing", x.pinPoint, {FixedCopies("SPBUSH", "SP_", 1, 4)}, "A_2", "ADTM1", "TOP", 0,
                            kAlign,
                            {{sp::support_pin_bushing::kTurn, x.simplified ? 180.0 : 0.0},
                             {sp::support_pin_bushing::kBore, pin},
                             {sp::support_pin_bushing::kLength, RecordNumber(r.SPINBUSH_LENGTH)},
                             {sp::support_pin_bushing::kWall, RecordNumber(c.SPINDATA_6)},
                             {sp::support_pin_bushing::kHeadThickness, RecordNumber(c.SPINDATA_5)},
                             {sp::support_pin_bushing::kHeadDiameter, RecordNumber(c.SPINDATA_7)}}));
  // The length follows the runner stripper plate in steps of 5: a thickness of 33 gives 30, and
  // one below 5 gives 0.
  families.push_back(Family("sp_str_bushing", x.pinPoint && x.rspClosed, {FixedCopies("SP_STRBUSH", "SP_", 1, 4)},
                            "A_2", "ADTM3", "TOP", 0, kMate,
                            {{sp::support_pin_stripper_bushing::kBore, pin},
                             {sp::support_pin_stripper_bushing::kLength, DownToFive(RecordNumber(r.THICKNESS_RSP))},
                             {sp::support_pin_stripper_bushing::kWall, RecordNumber(c.SPINDATA_6)},
                             {sp::support_pin_stripper_bushing::kLine8, RecordNumber(c.SPINDATA_8)}}));

  // Puller bolts: A's end face offset by lines 7 and 8 of the configuration file, B
  // lengthened by lines 9 and 10.
  const bool coaxial = r.SHDBOLTTYPE == "同轴式";
  const double xa = Extension(config.PullerBoltAExtended, config.PullerBoltAExtension);
  const double xb = Extension(config.PullerBoltBExtended, config.PullerBoltBExtension);
  // The closed runner stripper plate is required only with kPinPointGate; the simplified gate
  // takes bolt A whatever RSP_OPEN says. The extension shifts the end face and leaves the shoulder
  // length alone, unlike bolt B.
  families.push_back(Family("pullerbolt_a", (x.gate == kPinPointGate && x.rspClosed) || x.simplified,
                            {FixedCopies("PULLERA", "PULLER_A", 1, 4)}, "A_2", "ADTM2", "END_SURFACE", xa, kAlign,
                            {{sp::puller_bolt_a::kCoaxial, coaxial ? 0.1 : 0.0},
                             {sp::puller_bolt_a::kDiameter, RecordNumber(r.DIA_SHDBOLT)},
                             {sp::puller_bolt_a::kShoulderLength, RecordNumber(r.LENGTH_SHDBOLTA)},
                             {sp::puller_bolt_a::kLine3, RecordNumber(c.SHDBOLTDATA_3)},
                             {sp::puller_bolt_a::kHeadHeight, RecordNumber(c.SHDBOLTDATA_2)},
                             {sp::puller_bolt_a::kLine15, RecordNumber(c.SHDBOLTDATA_15)},
                             {sp::puller_bolt_a::kLine17, RecordNumber(c.SHDBOLTDATA_17)},
                             {sp::puller_bolt_a::kLine16, RecordNumber(c.SHDBOLTDATA_16)},
                             {sp::puller_bolt_a::kLine7, RecordNumber(c.SHDBOLTDATA_7)},
                             {sp::puller_bolt_a::kLine9Plus3, RecordNumber(c.SHDBOLTDATA_9) + 3},
                             {sp::puller_bolt_a::kLine9, RecordNumber(c.SHDBOLTDATA_9)},
                             {sp::puller_bolt_a::kLine6, RecordNumber(c.SHDBOLTDATA_6)},
                             {sp::puller_bolt_a::kThreadLength, RecordNumber(c.SHDBOLTDATA_5)}}));
  families.push_back(
      Family("pullerbolt_b", x.pinPoint && x.rspClosed, {FixedCopies("PULLERB", "PULLER_B", 1, 4)}, "A_2", "ADTM3",
             "END_SURFACE", -xb, kMate,
             {{sp::puller_bolt_b::kHeadDiameter, RecordNumber(coaxial ? c.SHDBOLTDATA_6 : c.SHDBOLTDATA_15)},
              {sp::puller_bolt_b::kThreadLength, coaxial ? RecordNumber(r.THICKNESS_RSP) + RecordNumber(c.SHDBOLTDATA_8)
                                                       : RecordNumber(c.SHDBOLTDATA_17) - xb},
              {sp::puller_bolt_b::kCollar, RecordNumber(coaxial ? c.SHDBOLTDATA_7 : c.SHDBOLTDATA_16)},
              {sp::puller_bolt_b::kCollarLength,
               coaxial ? RecordNumber(c.SHDBOLTDATA_6) * 2.5 : RecordNumber(c.SHDBOLTDATA_17)},
              {sp::puller_bolt_b::kDiameter, RecordNumber(c.SHDBOLTDATA_10)},
              {sp::puller_bolt_b::kShoulderLength, RecordNumber(r.LENGTH_SHDBOLTB) + xb},
              {sp::puller_bolt_b::kLine12, RecordNumber(c.SHDBOLTDATA_12)},
              {sp::puller_bolt_b::kHeadHeight, RecordNumber(c.SHDBOLTDATA_11)},
              {sp::puller_bolt_b::kLine14, RecordNumber(c.SHDBOLTDATA_14)}}));

  // The hot runner's centring parts.
  families.push_back(Family("center_sleeve2", x.hotRunner && x.hasco, {FixedCopies("CENTER_SL", "GP_", 1, 4)}, "A_2",
                            "ADTM4", "TOP", 0, kMate,
                            {{sp::cavity_centre_sleeve::kDiameter, RecordNumber(r.DIA_CENTERSLEEVE2)},
                             {sp::cavity_centre_sleeve::kLength, RecordNumber(r.LENGTH_CENTERSLEEVE2)},
                             {sp::cavity_centre_sleeve::kLine2, RecordNumber(c.CENTERSLEEVE2DATA_2)},
                             {sp::cavity_centre_sleeve::kLine4, RecordNumber(c.CENTERSLEEVE2DATA_4)},
                             {sp::cavity_centre_sleeve::kLine3, RecordNumber(c.CENTERSLEEVE2DATA_3)}}));
  // Pins and bushes share this one condition, so neither is wanted without the other. The hot
  // runner gate alone is not enough; HRGP must be YES too.
  const bool hotRunnerPins = x.hotRunner && Yes(r.HRGP);
  const double hr = RecordNumber(r.DIA_HRGPIN);
  // With the hasco flag the outer diameter gains two walls and the length gains HRGPIN_S2: 80 with
  // an S2 of 25 gives 105. The ordinary guide parts work the other way, where S2 is taken off for
  // the other suppliers.
  families.push_back(
      Family("guide_pin_hr", hotRunnerPins, {FixedCopies("HRGPIN", "HRGP_", 1, 4)}, "A_2",
             r.HRGPINLOCATION == "Top_Plate" ? "ADTM4" : "ADTM3", "TOP", 0, kAlign,
             {{sp::hot_runner_guide_pin::kHascoCode, x.hasco ? 0.1 : 0.0},
              {sp::hot_runner_guide_pin::kOuterDiameter, x.hasco ? hr + 2 * RecordNumber(c.HRGPDATA_8) : hr},
              {sp::hot_runner_guide_pin::kLength,
               x.hasco ? RecordNumber(r.HRGPINLENGTH) + RecordNumber(r.HRGPIN_S2) : RecordNumber(r.HRGPINLENGTH)},
              {sp::hot_runner_guide_pin::kStep, RecordNumber(r.HRGPIN_S2)},
              {sp::hot_runner_guide_pin::kHeadDiameter, RecordNumber(c.HRGPDATA_3)},
              {sp::hot_runner_guide_pin::kHeadThickness, RecordNumber(c.HRGPDATA_2)},
              {sp::hot_runner_guide_pin::kDiameter, hr},
              {sp::hot_runner_guide_pin::kLine6, RecordNumber(c.HRGPDATA_6)},
              {sp::hot_runner_guide_pin::kLine4, RecordNumber(c.HRGPDATA_4)}}));
  // The bore equals the pin's diameter, and both families use the HRGP_ axes, so pin n runs in
  // bush n.
  families.push_back(Family("guide_bush_hr", hotRunnerPins, {FixedCopies("HRGBUSH", "HRGP_", 1, 4)}, "A_2", "ADTM2",
                            "TOP", 0, kAlign,
                            {{sp::hot_runner_guide_bush::kStraight, r.HRGBUSHTYPE == "Shoulder" ? 0.0 : 0.1},
                             {sp::hot_runner_guide_bush::kBore, hr},
                             {sp::hot_runner_guide_bush::kWall, RecordNumber(c.HRGPDATA_8)},
                             {sp::hot_runner_guide_bush::kLength, RecordNumber(r.HRGBUSHLENGTH)},
                             {sp::hot_runner_guide_bush::kHeadDiameter, RecordNumber(c.HRGPDATA_9)},
                             {sp::hot_runner_guide_bush::kHeadThickness, RecordNumber(c.HRGPDATA_7)},
                             {sp::hot_runner_guide_bush::kLine10, RecordNumber(c.HRGPDATA_10)}}));
  return families;
}

// Follows the pattern of CavityFamilies, but also reads the state from when the dialog opened, to
// tell which sizes and axes have changed since then.
std::vector<StandardPartFamily> CoreFamilies(const StandardPartInputs& in) {
  const Reading x(in);
  const MoldBaseRecordType& r = x.r;
  const ComponentCatalogueDataType& c = x.c;
  const StackValues& v = x.v;
  const MoldBaseDialogStateType& start = x.in.State;
  std::vector<StandardPartFamily> families;
  const bool guides = !x.simplified;
  // The rows come from the same GuideRows as the cavity side's bushes, with pin set to true; the
  // two sides must be called with opposite values for their roles to complement each other.
  families.push_back(Family("guide_pin01", guides, {FixedCopies("GPIN", "GP_", 1, 3)}, "A_2", "ADTM10", "TOP", 0,
                            kAlign, GuideRows(x, true, false)));
  families.push_back(Family("guide_pin02", guides, {FixedCopies("GPIN", "GP_", 4, 4)}, "A_2", "ADTM10", "TOP", 0,
                            kAlign, GuideRows(x, true, true)));

  // Return pins: 1-4 of DIA_RP, 5 and 6 of DIA_RP2 when there are six.
  const bool ejectorPlates = Yes(r.SPACEBLOCK) && Yes(r.EJPLATE);
  // The quantity is a floating-point number, so the limit lies between whole counts: 4 is below it
  // and 6 above.
  const bool sixPins = RecordNumber(r.QTY_RP) > 4.5;
  // The distance runs through the B plate and the space block up to the ejector plate: 50 + 30 + 0
  // + 70 - 5 - 20 = 125, for B, support plate, added plate, space block, stop pins and ejector
  // plate.
  const double plates = RecordNumber(r.THICKNESS_B) + v.supportPlateThickness + v.coreAddPlate1Thickness +
                        RecordNumber(r.THICKNESS_SB) - v.stopPinThickness - RecordNumber(r.THICKNESS_EP);
  // With a stripper plate the pin has exactly that length. Without one it also bridges CLEARANCE
  // and is shortened by SHORT_RP, so 125 with 1 and 0.2 gives 125.8.
  const double returnPinLength =
      Yes(r.STR_PLT) ? plates : plates + RecordNumber(r.CLEARANCE) - RecordNumber(r.SHORT_RP);
  // Both pin groups go through this helper and share one length; only the diameter and the
  // catalogue lines differ. The rows take the lines in another order than the parameters, so the
  // arguments must stay in line order.
  auto returnPin = [&](const CString& diameter, const CString& l2, const CString& l3, const CString& l4,
                       const CString& l5, const CString& l6, const CString& l7) -> DimensionTable {
    namespace rp = sp::return_pin;
    return {{rp::kDiameter, RecordNumber(diameter)},
            {rp::kLength, returnPinLength},
            {rp::kHeadThickness, RecordNumber(r.CLEARANCE_EP) > 1 ? RecordNumber(r.CLEARANCE_EP) : RecordNumber(l2)},
            {rp::kHeadDiameter, RecordNumber(l3)},
            {rp::kLine6, RecordNumber(l6)},
            {rp::kLine7, RecordNumber(l7)},
            {rp::kLine5, RecordNumber(l5)},
            {rp::kScrewDiameter, RecordNumber(l4)}};
  };
  families.push_back(Family("return_pin1", ejectorPlates, {FixedCopies("RPIN", "RP_", 1, 4)}, "A_2", "ADTM5", "TOP",
                            0, kAlign,
                            returnPin(r.DIA_RP, c.RPDATA_2, c.RPDATA_3, c.RPDATA_4, c.RPDATA_5, c.RPDATA_6,
                                      c.RPDATA_7)));
  // Copies 5 and 6 continue the first group's numbering and use the RP2 catalogue column. They
  // need the ejector plates as well as the larger quantity.
  families.push_back(Family("return_pin2", ejectorPlates && sixPins, {FixedCopies("RPIN", "RP_", 5, 6)}, "A_2",
                            "ADTM5", "TOP", 0, kAlign,
                            returnPin(r.DIA_RP2, c.RP2DATA_2, c.RP2DATA_3, c.RP2DATA_4, c.RP2DATA_5, c.RP2DATA_6,
                                      c.RP2DATA_7)));

  // Ejector guide pins and their bushes share the pins' count; part of the pin's sizes is
  // set only when its diameter or supplier changed since the dialog opened.
  const bool egp = ejectorPlates && Yes(r.EGP);
  const bool egpHasco = r.EGPSUPPLIER == "HASCO";
  // The record's text is compared, not its number, so 12 and 12.0 count as different diameters.
  const bool diameterChanged = r.DIA_EGP != start.StartEgpDiameter;
  const bool sizesChanged = diameterChanged || r.EGPSUPPLIER != start.StartEgpSupplier;
  const double egpDiameter = RecordNumber(r.DIA_EGP);
  namespace pin = sp::ejector_guide_pin;
  // The table's length varies: the supplier code, length and step are always there, and the others
  // join only after a change. With nothing changed it has three rows, and with a new diameter
  // twelve.
  DimensionTable pinRows = {{pin::kHascoCode, egpHasco ? 0.1 : 0.0}};
  if (diameterChanged)
    pinRows.push_back({pin::kOuterDiameter, egpHasco ? egpDiameter + 2 * RecordNumber(c.EGPDATA_6) : egpDiameter});
  // As for the main guide pins, the length leaves out EGP_S2 unless the supplier is the hasco one:
  // 120 with an S2 of 30 gives 90.
  pinRows.push_back(
      {pin::kLength, egpHasco ? RecordNumber(r.EGPLENGTH) : RecordNumber(r.EGPLENGTH) - RecordNumber(r.EGP_S2)});
  pinRows.push_back({pin::kStep, RecordNumber(r.EGP_S2)});
  if (sizesChanged) {
    const std::pair<TemplateSymbol, double> sizes[] = {{pin::kDiameter, egpDiameter},
                                                       {pin::kLine4, RecordNumber(c.EGPDATA_4)},
                                                       {pin::kLine2, RecordNumber(c.EGPDATA_2)},
                                                       {pin::kLine3, RecordNumber(c.EGPDATA_3)},
                                                       {pin::kLine13, RecordNumber(c.EGPDATA_13)},
                                                       {pin::kLine14, RecordNumber(c.EGPDATA_14)},
                                                       {pin::kLine12, RecordNumber(c.EGPDATA_12)},
                                                       {pin::kLine11, RecordNumber(c.EGPDATA_11)}};
    for (const auto& [symbol, value] : sizes) pinRows.push_back({symbol, value});
  }
  // Pins and bushes name the same quantity field, limit and EGP_COUNT, so these arguments must be
  // changed together. Only the last argument differs.
  StandardCopies pins = QuantityCopies("EGPIN", "EGP_", "QTY_EGP", r.QTY_EGP, 6, "EGP_COUNT", true);
  StandardCopies bushes = QuantityCopies("EGBUSH", "EGP_", "QTY_EGP", r.QTY_EGP, 6, "EGP_COUNT", false);
  // The flag is set before the two go into their families, because the lists there hold copies;
  // setting it on these locals afterwards would have no effect.
  pins.keepCountWhenRemoved = bushes.keepCountWhenRemoved = true;
  families.push_back(Family("egp", egp, {pins}, "A_2", "ADTM7", "TOP", 0, kAlign, pinRows));
  // The stop clearance is 0 unless CLEARANCE_EP exceeds 1, so a value of exactly 1 also gives 0.
  families.push_back(Family("egp_bush", egp, {bushes}, "A_2", "ADTM5", "DTM1", 0, kAlign,
                            {{sp::ejector_guide_bush::kBore, egpDiameter},
                             {sp::ejector_guide_bush::kWall, RecordNumber(c.EGPDATA_6)},
                             {sp::ejector_guide_bush::kLengthAbove, RecordNumber(c.EGPDATA_9)},
                             {sp::ejector_guide_bush::kLengthBelow, RecordNumber(c.EGPDATA_10)},
                             {sp::ejector_guide_bush::kHeadThickness, RecordNumber(c.EGPDATA_5)},
                             {sp::ejector_guide_bush::kHeadDiameter, RecordNumber(c.EGPDATA_7)},
                             {sp::ejector_guide_bush::kLine8, RecordNumber(c.EGPDATA_8)},
                             {sp::ejector_guide_bush::kStopClearance,
                              RecordNumber(r.CLEARANCE_EP) > 1 ? RecordNumber(r.CLEARANCE_EP) : 0.0}}));

  // Screws. The core screws come only from the customer's folder and are never removed.
  StandardPartFamily coreScrews =
      Family("screw_cr", true,
             {QuantityCopies("CRSCREWR", "SCREWR_", "QTY_CRSCREWR", r.QTY_CRSCREWR, 10, "CRSCREWR_COUNT", true),
              QuantityCopies("CRSCREWL", "SCREWL_", "QTY_CRSCREWL", r.QTY_CRSCREWL, 10, "CRSCREWL_COUNT", true)},
             "A_1", "ADTM7", "DTM1", 0, kAlign,
             ScrewRows(RecordNumber(r.DIA_CRSCREW), r.LENGTH_CRSCREW, c.CRSCREWDATA_3, c.CRSCREWDATA_4, c.CRSCREWDATA_5,
                       c.CRSCREWDATA_6, c.CRSCREWDATA_9));
  // Family has no parameter for the source, so it is set on a local. This must come before
  // push_back, which copies the family.
  coreScrews.source = StandardPartSource::CustomerOnly;
  families.push_back(coreScrews);
  families.push_back(Family("screw_sb", Yes(r.SPACEBLOCK), {FixedCopies("SCREWSB", "SBSCREW_", 1, 4)}, "A_1", "ADTM7",
                            "DTM1", 0, kAlign,
                            ScrewRows(RecordNumber(r.DIA_SBSCREW), r.LENGTH_SBSCREW, c.SBSCREWDATA_3, c.SBSCREWDATA_4,
                                      c.SBSCREWDATA_5, c.SBSCREWDATA_6, c.SBSCREWDATA_9)));
  // The limit of 20 matches the ejector plate screw positions in CoreComponentRows.
  families.push_back(
      Family("screw_ep", ejectorPlates,
             {QuantityCopies("SCREWEP", "EPSCREW_", "QTY_EPSCREW", r.QTY_EPSCREW, 20, "SCREWEP_COUNT", true)}, "A_1",
             "ADTM6", "DTM1", 0, kAlign,
             ScrewRows(RecordNumber(r.DIA_EPSCREW), r.LENGTH_EPSCREW, c.EPSCREWDATA_3, c.EPSCREWDATA_4, c.EPSCREWDATA_5,
                       c.EPSCREWDATA_6, c.EPSCREWDATA_9)));

  // The support-plate bushings: on the guide pin axes, sized from the guide pin catalogue,
  // with an opened support plate; on the support pin axes for the simplified pin-point gate.
  // On the guide pin axes the fourth is bored for the fourth guide pin's own diameter (HASCO's
  // grows by the step), its wall thinner by as much, as the stripper plate's fourth bushing.
  const bool guideVariant = Yes(r.OPEN_SP) && Yes(r.SUPPORT_PLT) && !x.simplified;
  // The first pass makes the model for copies 1 to 3, the second the one for copy 4.
  for (const bool second : {false, true}) {
    // Only the fourth copy grows, and only on the guide pin axes with the hasco flag. On the
    // support pin axes both models get the same sizes.
    const double grown = second && guideVariant && x.hasco ? GuideBushStep(r) : 0.0;
    // Half the growth comes off the wall so that the outside stays the same: for a pin of 20 and a
    // wall of 4 the fourth bore is 22 and the wall 3, and 22 + 6 equals 20 + 8. Whenever the
    // family is wanted, guideVariant is just the opposite of simplified, so axes, diameters and
    // catalogue column always switch together.
    StandardPartFamily bushings = Family(
        second ? "sp_bushing1_02" : "sp_bushing1", (Yes(r.OPEN_SP) && Yes(r.SUPPORT_PLT)) || x.simplified,
        {FixedCopies("SPBUSH", x.simplified ? "SP_" : "GP_", second ? 4 : 1, second ? 4 : 3)}, "A_2", "ADTM2", "TOP", 0,
        kAlign,
        {{sp::support_plate_bushing::kBore, (guideVariant ? x.diameter : RecordNumber(r.DIA_SUPPORTPIN)) + grown},
         {sp::support_plate_bushing::kLength, RecordNumber(r.SPINBUSH_LENGTH1)},
         {sp::support_plate_bushing::kWall, RecordNumber(guideVariant ? c.GPDATA_8 : c.SPINDATA_6) - grown / 2},
         {sp::support_plate_bushing::kHeadThickness, RecordNumber(guideVariant ? c.GPDATA_7 : c.SPINDATA_5)},
         {sp::support_plate_bushing::kHeadDiameter, RecordNumber(guideVariant ? c.GPDATA_9 : c.SPINDATA_7)},
         {sp::support_plate_bushing::kLine, RecordNumber(guideVariant ? c.GPDATA_4 : c.SPINDATA_8)}});
    // True when exactly one of the starting gate and the present gate is simplified, which is when
    // the copies move between the GP_ and SP_ axes. Staying with the simplified gate, or staying
    // away from it, leaves the flag off.
    bushings.clearStoredFirst = (start.StartGateType == kSimplifiedPinPointGate) != x.simplified;
    // Projects built before the fourth bushing had a model of its own hold a copy of the first
    // three's there.
    if (second) bushings.formerBase = "sp_bushing1";
    families.push_back(bushings);
  }
  // The stripper plate's guide bushings; the fourth guide pin's is bored for its own diameter
  // (HASCO's grows by the step), its wall thinner by as much, so that all four fill one bore.
  for (const bool second : {false, true}) {
    // The bore is that of the guide pin for copies 1 to 3; a hasco pin of 20 makes the fourth 22.
    const double bore = second && x.hasco ? x.diameter + GuideBushStep(r) : x.diameter;
    // The length is rounded down to the standard steps, so a stripper plate of 28 takes a bushing
    // of 25. The model for copy 4 must be the last one pushed, because the line after the loop
    // reaches it through families.back().
    families.push_back(Family(second ? "gp_str_bushing02" : "gp_str_bushing", Yes(r.STR_PLT),
                              {FixedCopies("GPSTRBUSH", "GP_", second ? 4 : 1, second ? 4 : 3)}, "A_2", "ADTM1", "TOP",
                              0, kAlign,
                              {{sp::stripper_plate_bushing::kBore, bore},
                               {sp::stripper_plate_bushing::kLength, DownToFive(RecordNumber(r.THICKNESS_STR))},
                               {sp::stripper_plate_bushing::kWall, RecordNumber(c.GPDATA_8) - (bore - x.diameter) / 2},
                               {sp::stripper_plate_bushing::kLine10, RecordNumber(c.GPDATA_10)}}));
  }
  // Projects built before the fourth bushing had a model of its own hold a copy of the first
  // three's there.
  families.back().formerBase = "gp_str_bushing";

  // The return pins' screws, through the stripper plate, mated; their diameter is the return
  // pin catalogue's.
  const bool returnPinScrews = ejectorPlates && Yes(r.STR_PLT);
  // RPDATA_4 is also the screw diameter in the rows of return_pin1, so screw and pin stay matched;
  // taking the diameter from another field would break that.
  families.push_back(Family("screw_rp", returnPinScrews, {FixedCopies("RPSCREW", "RP_", 1, 4)}, "A_1", "ADTM9", "DTM1",
                            0, kMate,
                            ScrewRows(RecordNumber(c.RPDATA_4), r.LENGTH_RPSCREW, c.RPSCREWDATA_3, c.RPSCREWDATA_4,
                                      c.RPSCREWDATA_5, c.RPSCREWDATA_6, c.RPSCREWDATA_9)));
  // The same pairing holds for pins 5 and 6 through RP2DATA_4. Each group has its own length field
  // and screw column.
  families.push_back(Family("screw_rp1", returnPinScrews && sixPins, {FixedCopies("RPSCREW", "RP_", 5, 6)}, "A_1",
                            "ADTM9", "DTM1", 0, kMate,
                            ScrewRows(RecordNumber(c.RP2DATA_4), r.LENGTH_RPSCREW2, c.RPSCREW2DATA_3, c.RPSCREW2DATA_4,
                                      c.RPSCREW2DATA_5, c.RPSCREW2DATA_6, c.RPSCREW2DATA_9)));
  // Uses the GP_ axes like the cavity side's sleeve, but depends on the space block in place of
  // the hot runner gate; both need the hasco flag.
  families.push_back(Family("center_sleeve1", Yes(r.SPACEBLOCK) && x.hasco, {FixedCopies("CENTER_SL", "GP_", 1, 4)},
                            "A_2", "ADTM7", "TOP", 0, kAlign,
                            {{sp::centre_sleeve::kDiameter, RecordNumber(r.DIA_CENTERSLEEVE1)},
                             {sp::centre_sleeve::kLength, RecordNumber(r.LENGTH_CENTERSLEEVE1)},
                             {sp::centre_sleeve::kLine2, RecordNumber(c.CENTERSLEEVE1DATA_2)},
                             {sp::centre_sleeve::kLine4, RecordNumber(c.CENTERSLEEVE1DATA_4)},
                             {sp::centre_sleeve::kLine3, RecordNumber(c.CENTERSLEEVE1DATA_3)}}));
  return families;
}
