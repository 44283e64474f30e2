/*
 * Recalculates component diameters, quantities and positions in the mold-base record from a
 * parameter text and the mold size. StoreComponentParams writes the base values and returns edge
 * distances, which the placing functions turn into pin coordinates. The screw functions then
 * spread each base offset over its numbered fields, and the loading functions fetch catalogue
 * values for the diameters now in the record. Nearly all of this passes through the global
 * MoldBaseRecord, so a base field must be current before anything derived from it is set.
 */
#include "moldbase/record/component_refresh.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/position_rules.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }
CString Whole(double value) { return FormatWhole(value); }

// The record field of a numbered name: Numbered("CVSCREWX", 3) is CVSCREWX3.
CString& Numbered(const char* stem, int i) {
  CString name;
  name.Format("%s%d", stem, i);
  // The result refers to the field inside the record, so assigning to it changes the record. Stem
  // and number together must form an existing field name.
  return R().Field(FindMoldBaseField(name));
}

// Sets each field to the text.
void SetAll(std::initializer_list<CString*> fields, const CString& text) {
  for (CString* field : fields) *field = text;
}

}  // namespace

// The layout is taken from the record at this moment, so the sizes have to be built again after
// SBLAYOUT changes.
RefreshSizes SizesOf(const CString& width, const CString& length) {
  RefreshSizes s;
  s.W = RecordNumber(width);
  s.L = RecordNumber(length);
  s.vertical = R().SBLAYOUT == "纵向";
  return s;
}

ComponentParams ComponentParams::Read(const CString& guideSupplier, const CString& gateType) {
  const CString path = CurrentComponentParamFile(guideSupplier, gateType);
  // With no usable path no file is read, and the object simply holds empty text.
  return FromText(path.IsEmpty() ? CString() : ReadFileAll(path));
}

ComponentParams ComponentParams::FromText(const CString& text) {
  ComponentParams params;
  params.text_ = text;
  return params;
}

// Looks the line up in the stored text at each call; nothing is cached.
CString ComponentParams::Value(int line) const { return GetItem(text_, line, 1); }
double ComponentParams::Number(int line) const { return RecordNumber(Value(line)); }

// The mode decides which fields are replaced. All takes every group, GateChange leaves out the
// return-pin, ejector-guide-pin and ejector-plate screw values, and the typed modes leave
// diameters and quantities alone and skip distances along the side that was not typed. A skipped
// distance keeps the initial value of EdgeDistances, so callers should place only pins and
// directions whose distance the chosen mode reads.
EdgeDistances StoreComponentParams(const ComponentParams& p, ParamLines lines, const CString& gateType,
                                   const RefreshSizes& s) {
  MoldBaseRecordType& r = R();
  EdgeDistances e;
  const bool all = lines == ParamLines::All;
  const bool gate = lines == ParamLines::GateChange;
  const bool width = lines == ParamLines::TypedWidth;
  const bool length = lines == ParamLines::TypedLength;
  const bool pinPoint = IsPinPointGate(gateType);
  // The guide pins' distance along the length has two lines in the file, one of them for pin-point
  // gates.
  const int gyLine = pinPoint ? 4 : 3;

  if (all || gate) r.DIA_GPIN = p.Value(1);
  if (!length) e.gx = p.Number(2);
  if (!width) e.gy = p.Number(gyLine);
  if (all) r.DIA_RP = p.Value(5);
  if (!gate) {
    e.rx = p.Number(6);
    e.ry = p.Number(7);
  }
  if (all) {
    r.QTY_EGP = p.Value(8);
    r.DIA_EGP = p.Value(9);
  }
  if (!gate) {
    e.ex = p.Number(10);
    e.ey = p.Number(11);
  }
  if (all) {
    r.QTY_CVSCREW = p.Value(12);
    CString half;
    // Whole-number division drops a remainder: 12 cavity screws give 6, and 7 would give 3. All
    // three core quantities receive this same half.
    half.Format("%d", RecordWholeNumber(r.QTY_CVSCREW) / 2);
    r.QTY_CRSCREW = r.QTY_CRSCREWL = r.QTY_CRSCREWR = half;
    r.DIA_CRSCREW = r.DIA_CVSCREW = p.Value(13);
  }
  const double v14 = p.Number(14);
  r.CRSCREWX = Whole(s.X() / 2 - v14);
  if (!length) r.CVSCREWX = Whole(s.W / 2 - v14);
  const double v15 = p.Number(15);
  r.CRSCREWY = Whole(s.Y() / 2 - v15);
  if (!width) r.CVSCREWY = Whole(s.L / 2 - v15);
  if (all || gate) {
    r.CVSCREWY5 = p.Value(23);
    if (s.vertical) r.CRSCREWRY3 = r.CRSCREWLY3 = p.Value(23);
    r.CVSCREWY9 = p.Value(24);
    if (s.vertical) r.CRSCREWRY5 = r.CRSCREWLY5 = p.Value(24);
  }
  if (all) r.DIA_SBSCREW = p.Value(16);
  r.SBSCREWX = Whole(s.X() / 2 - p.Number(17));
  r.SBSCREWY = Whole(s.Y() / 2 - p.Number(18));
  if (all) {
    r.QTY_EPSCREW = p.Value(19);
    r.DIA_EPSCREW = p.Value(20);
  }
  if (!gate) {
    r.EPSCREWX = Whole(s.X() / 2 - p.Number(21) - RecordNumber(r.WIDTH_SB) - RecordNumber(r.CLEARANCE_SB));
    r.EPSCREWY = Whole(s.Y() / 2 - p.Number(22));
  }
  if (all) {
    // In the other layout rows 5 to 12 keep what they held.
    if (s.vertical) {
      const CString v25 = p.Value(25), v26 = p.Value(26);
      SetAll({&r.EPSCREWY5, &r.EPSCREWY6}, v25);
      SetAll({&r.EPSCREWY7, &r.EPSCREWY8}, NegatePosition(v25));
      SetAll({&r.EPSCREWY9, &r.EPSCREWY10}, v26);
      SetAll({&r.EPSCREWY11, &r.EPSCREWY12}, NegatePosition(v26));
    }
    r.DIA_EYEBOLT1 = r.DIA_EYEBOLTA = r.DIA_EYEBOLTB = p.Value(27);
    r.DIA_EYEBOLT2 = p.Value(28);
    r.DIA_EYEBOLT3 = p.Value(29);
    r.W_PRY_SLOT = p.Value(30);
    r.DEPTH_PRY_SLOT = p.Value(31);
  }
  if (pinPoint) {
    if (all || gate) r.DIA_SUPPORTPIN = p.Value(32);
    if (!length) e.sx = p.Number(33);
    if (!width) e.sy = p.Number(34);
  }
  return e;
}

namespace {

// Four pins near the corners: X of all four (and the common X), Y of the first three and, the
// offset nearer, of the fourth.
struct CornerPinFields {
  // Pointers into the record, not copies. The callers fill them by position, so the order here
  // must match their lists.
  CString *x, *x1, *x2, *x3, *x4, *y1, *y2, *y3, *y4;
};

void PlaceCornerPins(const CornerPinFields& pins, double dx, double dy, const RefreshSizes& s, bool alongWidth,
                     bool alongLength) {
  // Both directions are calculated together, and the two flags then choose which are stored. A
  // change of width alone thus leaves Y values untouched.
  const CornerPinPositions at = CornerPins(s.W, s.L, dx, dy);
  if (alongWidth) SetAll({pins.x, pins.x1, pins.x2, pins.x3, pins.x4}, at.x);
  if (alongLength) {
    SetAll({pins.y1, pins.y2, pins.y3}, at.y);
    *pins.y4 = at.y4;
  }
}

}  // namespace

void PlaceGuidePins(const EdgeDistances& e, const RefreshSizes& s, bool alongWidth, bool alongLength) {
  MoldBaseRecordType& r = R();
  PlaceCornerPins({&r.GPX, &r.GPX1, &r.GPX2, &r.GPX3, &r.GPX4, &r.GPY1, &r.GPY2, &r.GPY3, &r.GPY4}, e.gx, e.gy, s,
                  alongWidth, alongLength);
}

void PlaceSupportPins(const EdgeDistances& e, const RefreshSizes& s, bool alongWidth, bool alongLength) {
  MoldBaseRecordType& r = R();
  PlaceCornerPins({&r.SPINX, &r.SPINX1, &r.SPINX2, &r.SPINX3, &r.SPINX4, &r.SPINY1, &r.SPINY2, &r.SPINY3, &r.SPINY4},
                  e.sx, e.sy, s, alongWidth, alongLength);
}

namespace {

// Pins inside the space blocks (EjectorSidePins).
struct EjectorSidePinFields {
  CString *x1, *x2, *x3, *x4, *x5, *x6, *y1, *y2, *y3, *y4;
};

void PlaceEjectorSide(const EjectorSidePinFields& pins, double dx, double dy, const RefreshSizes& s,
                      bool fifthAndSixth) {
  // Works from X() and Y(), unlike the corner pins, which use W and L.
  const EjectorSidePinPositions at = EjectorSidePins(s.X(), s.Y(), dx, dy);
  // Pins 1 and 4 share one X, 2 and 3 the other; 1 and 2 share one Y, 3 and 4 the other. The four
  // pins so form a rectangle.
  SetAll({pins.x1, pins.x4}, at.x14);
  SetAll({pins.x2, pins.x3}, at.x23);
  // Pins 5 and 6 take only an X, that of pins 1 and 2 respectively. Their Y fields are not part of
  // this structure and stay as they are.
  if (fifthAndSixth) {
    *pins.x5 = at.x14;
    *pins.x6 = at.x23;
  }
  SetAll({pins.y1, pins.y2}, at.y12);
  SetAll({pins.y3, pins.y4}, at.y34);
}

}  // namespace

void PlaceReturnPins(const EdgeDistances& e, const RefreshSizes& s, bool fifthAndSixth) {
  MoldBaseRecordType& r = R();
  PlaceEjectorSide({&r.RPX1, &r.RPX2, &r.RPX3, &r.RPX4, &r.RPX5, &r.RPX6, &r.RPY1, &r.RPY2, &r.RPY3, &r.RPY4}, e.rx,
                   e.ry, s, fifthAndSixth);
}

void PlaceEjectorGuidePins(const EdgeDistances& e, const RefreshSizes& s, bool fifthAndSixth) {
  MoldBaseRecordType& r = R();
  PlaceEjectorSide(
      {&r.EGPX1, &r.EGPX2, &r.EGPX3, &r.EGPX4, &r.EGPX5, &r.EGPX6, &r.EGPY1, &r.EGPY2, &r.EGPY3, &r.EGPY4}, e.ex,
      e.ey, s, fifthAndSixth);
}

// Left and right columns receive the same text, with no change of sign between the sides.
void SetCoreScrewColumns() {
  for (int i = 1; i <= 10; ++i) Numbered("CRSCREWLX", i) = Numbered("CRSCREWRX", i) = R().CRSCREWX;
}

void SetCoreScrewFirstRows() {
  MoldBaseRecordType& r = R();
  SetAll({&r.CRSCREWLY1, &r.CRSCREWRY1}, r.CRSCREWY);
  SetAll({&r.CRSCREWLY2, &r.CRSCREWRY2}, NegatePosition(r.CRSCREWY));
}

// Rows 3 and 5 are the input here and must be set beforehand. Rows 7 to 10 are not touched.
void MirrorCoreScrewRows() {
  MoldBaseRecordType& r = R();
  r.CRSCREWLY4 = NegatePosition(r.CRSCREWLY3);
  r.CRSCREWRY4 = NegatePosition(r.CRSCREWRY3);
  r.CRSCREWLY6 = NegatePosition(r.CRSCREWLY5);
  r.CRSCREWRY6 = NegatePosition(r.CRSCREWRY5);
}

void SetCavityScrewColumns() {
  // The list must hold at least 20 entries, since the loop indexes it without checking its size.
  const std::vector<CString> xs = ScrewColumnXs(R().CVSCREWX);
  for (int i = 1; i <= 20; ++i) Numbered("CVSCREWX", i) = xs[static_cast<size_t>(i - 1)];
}

// Rows 5 and 9 serve as base values as well as pattern entries. Each group of four has two rows at
// the base and two at its negative, so a base of 200 puts rows 1 and 2 at 200 and rows 3 and 4 at
// -200.
void SetCavityScrewRows() {
  MoldBaseRecordType& r = R();
  SetAll({&r.CVSCREWY1, &r.CVSCREWY2}, r.CVSCREWY);
  SetAll({&r.CVSCREWY3, &r.CVSCREWY4}, NegatePosition(r.CVSCREWY));
  r.CVSCREWY6 = r.CVSCREWY5;
  SetAll({&r.CVSCREWY7, &r.CVSCREWY8}, NegatePosition(r.CVSCREWY5));
  r.CVSCREWY10 = r.CVSCREWY9;
  SetAll({&r.CVSCREWY11, &r.CVSCREWY12}, NegatePosition(r.CVSCREWY9));
}

// Taking X and Y together, screw 1 is plus/plus, 2 minus/plus, 3 minus/minus and 4 plus/minus.
void SetSpaceBlockScrews() {
  MoldBaseRecordType& r = R();
  SetAll({&r.SBSCREWX1, &r.SBSCREWX4}, r.SBSCREWX);
  SetAll({&r.SBSCREWX2, &r.SBSCREWX3}, NegatePosition(r.SBSCREWX));
  SetAll({&r.SBSCREWY1, &r.SBSCREWY2}, r.SBSCREWY);
  SetAll({&r.SBSCREWY3, &r.SBSCREWY4}, NegatePosition(r.SBSCREWY));
}

void SetEjectorPlateScrews() {
  MoldBaseRecordType& r = R();
  // Each side has its own correction, applied before the sign. With EPSCREWX = 120, OFFSETEP_X1 =
  // 5 and OFFSETEP_X2 = 0, the plus side is at 115 and the minus side at -120.
  const CString p = Whole(RecordNumber(r.EPSCREWX) - RecordNumber(r.OFFSETEP_X1));
  const CString q = Whole(RecordNumber(r.EPSCREWX) - RecordNumber(r.OFFSETEP_X2));
  const CString rr = Whole(RecordNumber(r.EPSCREWY) - RecordNumber(r.OFFSETEP_Y1));
  const CString ss = Whole(RecordNumber(r.EPSCREWY) - RecordNumber(r.OFFSETEP_Y2));
  for (int i = 1; i <= 20; ++i) {
    // The first four screws go round the corners, so 1 and 4 are plus while 2 and 3 are minus.
    // From 5 on they come in pairs, odd numbers plus and even numbers minus.
    const bool plus = i == 1 || i == 4 || (i >= 5 && i % 2 == 1);
    Numbered("EPSCREWX", i) = plus ? p : NegatePosition(q);
  }
  SetAll({&r.EPSCREWY1, &r.EPSCREWY2}, rr);
  SetAll({&r.EPSCREWY3, &r.EPSCREWY4}, NegatePosition(ss));
}

// The steps only spread values already in the record, so the base offsets and the inner rows have
// to be stored before this call.
void SetAllScrewPatterns() {
  SetCoreScrewColumns();
  SetCoreScrewFirstRows();
  MirrorCoreScrewRows();
  SetCavityScrewColumns();
  SetCavityScrewRows();
  SetSpaceBlockScrews();
  SetEjectorPlateScrews();
}

void SpaceCoreScrewRows() {
  MoldBaseRecordType& r = R();
  const std::vector<CString> ys = CoreScrewSideYs(r.CRSCREWY, RecordNumber(r.QTY_CRSCREW));
  // The list begins at row 3, hence i - 3, and must hold eight entries. It replaces rows set by
  // MirrorCoreScrewRows, while rows 1 and 2 keep their values.
  for (int i = 3; i <= 10; ++i) Numbered("CRSCREWLY", i) = Numbered("CRSCREWRY", i) = ys[static_cast<size_t>(i - 3)];
}

namespace {

// Entries `first` to 20 of a screw family's Y pattern (PREFIX1 ... PREFIX20) spaced by its base Y
// and quantity.
void SpaceScrewRows(const char* prefix, const CString& y, const CString& quantity, ScrewsPerLine perLine,
                    int first) {
  const std::vector<CString> ys = ScrewColumnYs(y, RecordWholeNumber(quantity), perLine);
  // The list covers the pattern from row 1 even when a later row is the first to be written, so
  // the index does not depend on that start.
  for (int i = first; i <= 20; ++i) Numbered(prefix, i) = ys[static_cast<size_t>(i - 1)];
}

}  // namespace

void SpaceCavityScrewRows() {
  // Starting at 1 rewrites all 20 rows, including rows 5 and 9, which SetCavityScrewRows uses as
  // bases.
  SpaceScrewRows("CVSCREWY", R().CVSCREWY, R().QTY_CVSCREW, ScrewsPerLine::KeepHalf, 1);
}


// The status is dropped: after a failed load the catalogue group simply keeps its earlier values.
void LoadGuidePinData(const CString& guideSupplier) { LoadGuidePinBushData(guideSupplier, R().DIA_GPIN); }

void LoadSupportPinData(const CString& guideSupplier) { LoadSupportPinBushData(guideSupplier, R().DIA_SUPPORTPIN); }

void LoadReturnPinsData(const CString& guideSupplier) {
  LoadReturnPinData(guideSupplier, R().DIA_RP);
  // Comes second because the load above supplies the screw diameter in RPDATA_4.
  LoadScrewDataOrSay(LoadReturnPinScrewData, ComponentCatalogueData.RPDATA_4);
}

void LoadEgpData() {
  LoadEgpBushData(R().EGPSUPPLIER, R().DIA_EGP);
  // Depends only on the diameter, so it is renewed even when the catalogue load above failed.
  R().EGP_S2 = GetEgpStepLength(R().DIA_EGP);
}

void LoadScrewsData() {
  LoadScrewDataOrSay(LoadCoreScrewData, R().DIA_CRSCREW);
  LoadScrewDataOrSay(LoadCavityScrewData, R().DIA_CVSCREW);
  LoadScrewDataOrSay(LoadSpaceBlockScrewData, R().DIA_SBSCREW);
  LoadScrewDataOrSay(LoadEjectorPlateScrewData, R().DIA_EPSCREW);
}

void SetCenterSleeveDiameters() {
  MoldBaseRecordType& r = R();
  // GPDATA_8 must belong to the current DIA_GPIN, so LoadGuidePinData has to run after a change of
  // pin diameter and before this.
  const double u = RecordNumber(r.DIA_GPIN) + 2.0 * RecordNumber(ComponentCatalogueData.GPDATA_8);
  const bool closedSupportPlate = r.SUPPORT_PLT == "YES" && r.OPEN_SP == "NO";
  // With a pin of 40 and a wall of 10, u is 60: the cavity sleeve gets 60, and the core sleeve 54,
  // or 60 when the support plate is present and not open.
  r.DIA_CENTERSLEEVE1 = Whole(closedSupportPlate ? u : std::min(u, 54.0));
  r.DIA_CENTERSLEEVE2 = Whole(u);
}

// Reads by the two record diameters, so SetCenterSleeveDiameters goes first when the guide pin has
// changed.
void LoadCenterSleevesData() {
  LoadCenterSleeveCoreData();
  LoadCenterSleeveCavityData();
}

// The record's MBW takes the place of a diameter in choosing the file. Empty text is returned when
// no path can be formed.
CString ReadPlateDefaults(const CString& plateSupplier) {
  const CString path =
      SupplierCatalogueFile(plateSupplier, kPlateParamFolder, R().MBW, "PlateDefaultTSeries.txt");
  return path.IsEmpty() ? CString() : ReadFileAll(path);
}

// The same field number k is used on every line, so all the values come from one column. The text
// is not tested here, and a line it lacks puts "" into the record.
void ApplyPlateDefaults(const CString& text, int k, const CString& gateType) {
  MoldBaseRecordType& r = R();
  r.THICKNESS_ERP = GetItem(text, 2, k);
  r.THICKNESS_EP = GetItem(text, 3, k);
  r.THICKNESS_BP = GetItem(text, 4, k);
  const bool largeOrHot = gateType == kLargeGate || gateType == kHotRunnerGate;
  r.THICKNESS_TP = GetItem(text, largeOrHot ? 5 : 6, k);
  // Other gate types leave THICKNESS_RSP as it was.
  if (gateType == kHotRunnerGate) r.THICKNESS_RSP = GetItem(text, 7, k);
  r.THICKNESS_SB = GetItem(text, 8, k);
  r.WIDTH_SB = GetItem(text, 9, k);
  r.CLEARANCE_SB = GetItem(text, 10, k);
  r.THICKNESS_STR = GetItem(text, 11, k);
  r.THICKNESS_SP = GetItem(text, 12, k);
  // Clamp widths are renewed only where both are already above zero; if either is zero, both stay
  // unchanged. The second copies the first, so the two sides come out equal.
  if (RecordNumber(r.CLAMPW_X1) > 0.0 && RecordNumber(r.CLAMPW_X2) > 0.0) {
    r.CLAMPW_X1 = GetItem(text, 13, k);
    r.CLAMPW_X2 = r.CLAMPW_X1;
  }
}
