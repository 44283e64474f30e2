// The drawing of the mold-base preview, on a device context that records into a bitmap: the
// layout of the stack and its plate rectangles, the table of the plate regions, the texts,
// what the section and the plan view draw for the record's switches and quantities, and
// records that are empty or absurd. The preview's canvas is mapped one to one (a frame of
// 750 x 255 at (10, 158)), so that canvas units are pixels and the centre row is 285.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "addin/moldbase/record/moldbase_fixture.h"
#include "moldbase/dialog/preview_layout.h"
#include "moldbase/dialog/preview_model.h"
#include "moldbase/dialog/preview_plates.h"
#include "moldbase/dialog/preview_screws.h"
#include "moldbase/dialog/preview_views.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "win32/drawing.h"

namespace preview_drawing_test {

namespace {

using win32::gdi::Call;

MoldBaseRecordType& R() { return MoldBaseRecord; }

const COLORREF kRed = RGB(255, 0, 0);
constexpr int kCentre = 285;  // 158 + 255 / 2

// A memory DC whose bitmap keeps every call made on it.
class Recorder {
 public:
  Recorder() {
    dc.CreateCompatibleDC(nullptr);
    bitmap_.CreateBitmap(1000, 600, 1, 32, nullptr);
    previous_ = dc.SelectObject(static_cast<HGDIOBJ>(bitmap_.m_hObject));
  }
  ~Recorder() { dc.SelectObject(previous_); }
  std::vector<Call> Calls() const { return win32::gdi::BitmapImage(bitmap_)->drawing; }
  // The calls of an operation drawn in a pen of that style and colour.
  std::vector<Call> Drawn(const std::string& op, int style, COLORREF colour) const {
    std::vector<Call> out;
    for (const Call& call : Calls())
      if (call.op == op && call.state.pen.style == style && call.state.pen.colour == colour) out.push_back(call);
    return out;
  }
  CDC dc;

 private:
  CBitmap bitmap_;
  HGDIOBJ previous_ = nullptr;  // a handle: a session reset deletes the temporary wrappers
};

// The texts drawn, with where and in which colour.
struct DrawnText {
  int x, y;
  COLORREF colour;
};
std::optional<DrawnText> TextOf(const std::vector<Call>& calls, const std::string& text) {
  for (const Call& call : calls)
    if (call.op == "TextOut" && call.text == text) return DrawnText{call.args[0], call.args[1], call.state.text_colour};
  return std::nullopt;
}

// A horizontal line of the pen between x1 and x2 (either way) at y.
bool HasLine(const std::vector<Call>& calls, int x1, int x2, int y) {
  for (const Call& c : calls)
    if (c.op == "LineTo" && c.from.y == y && c.args[1] == y &&
        std::min<int>(c.from.x, c.args[0]) == std::min(x1, x2) && std::max<int>(c.from.x, c.args[0]) == std::max(x1, x2))
      return true;
  return false;
}

class PreviewDrawing : public moldbase_testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    SetPreviewGeometry(750, 255, 0, 0);
    MoldBaseDialogState.PreviewOffsetX = 10;
    MoldBaseDialogState.PreviewOffsetY = 158;
    LargeGate();
  }
  // A large-gate mold base of LKM, 300 x 400, with space blocks and ejector plates and every
  // catalogue value the drawing reads.
  static void LargeGate() {
    MoldBaseRecordType& r = R();
    const std::pair<CString*, const char*> values[] = {
        {&r.MBTYPE, "大水口"}, {&r.GPSUPPLIER, "LKM"}, {&r.EGPSUPPLIER, "LKM"}, {&r.MOLDBASETYPE, "CI"},
        {&r.MBWIDTH, "300"}, {&r.MBLENGTH, "400"}, {&r.WIDTH_SB, "50"}, {&r.OFFSETSB1, "0"}, {&r.OFFSETSB2, "0"},
        {&r.OFFSETEP_X1, "2"}, {&r.OFFSETEP_X2, "2"}, {&r.OFFSETEP_Y1, "0"}, {&r.OFFSETEP_Y2, "0"},
        {&r.THICKNESS_A, "60"}, {&r.THICKNESS_B, "70"}, {&r.THICKNESS_SB, "90"}, {&r.THICKNESS_TP, "30"},
        {&r.THICKNESS_BP, "30"}, {&r.THICKNESS_RSP, "25"}, {&r.THICKNESS_SP, "40"}, {&r.THICKNESS_STR, "20"},
        {&r.THICKNESS_EP, "25"}, {&r.THICKNESS_ERP, "20"}, {&r.THICKNESS_STOPPIN, "5"}, {&r.CLEARANCE_EP, "0"},
        {&r.CLEARANCE, "1"}, {&r.CLAMPW_X1, "25"}, {&r.CLAMPW_X2, "25"}, {&r.CLAMPW_Y1, "0"}, {&r.CLAMPW_Y2, "0"},
        {&r.SPACEBLOCK, "YES"}, {&r.EJPLATE, "YES"}, {&r.EGP, "YES"}, {&r.SUPPORT_PLT, "NO"}, {&r.STR_PLT, "NO"},
        {&r.OPEN_SP, "NO"}, {&r.RSP_OPEN, "NO"}, {&r.STOP_PIN, "YES"}, {&r.SBLAYOUT, "纵向"},
        {&r.CAV_ADDITION_PLT1, "NO"}, {&r.CAV_ADDITION_PLT2, "NO"}, {&r.CORE_ADDITION_PLT1, "NO"},
        {&r.GPINLOCATION, "Cavity_Side"}, {&r.GBUSHTYPE, "Straight"}, {&r.DIA_GPIN, "20"}, {&r.GPX, "110"},
        {&r.GPINLENGTH, "100"}, {&r.GPIN_S2, "20"}, {&r.GBUSHLENGTH, "40"}, {&r.DIA_RP, "20"}, {&r.DIA_RP2, "15"},
        {&r.DIA_EGP, "20"}, {&r.EGPLENGTH, "100"}, {&r.EGP_S2, "10"}, {&r.DIA_SUPPORTPIN, "25"}, {&r.SPINX, "100"},
        {&r.LENGTH_SPIN, "200"}, {&r.SPINBUSH_LENGTH, "30"}, {&r.SPINBUSH_LENGTH1, "30"}, {&r.SPINBUSH_OFFSET, "5"},
        {&r.DIA_CVSCREW, "12"}, {&r.LENGTH_CVSCREW, "50"}, {&r.DIA_CRSCREW, "12"}, {&r.LENGTH_CRSCREW, "60"},
        {&r.DIA_SBSCREW, "12"}, {&r.LENGTH_SBSCREW, "100"}, {&r.DIA_EPSCREW, "8"}, {&r.LENGTH_EPSCREW, "20"},
        {&r.DIA_CENTERSLEEVE1, "30"}, {&r.DIA_CENTERSLEEVE2, "30"}, {&r.LENGTH_CENTERSLEEVE1, "40"},
        {&r.LENGTH_CENTERSLEEVE2, "40"}, {&r.POCKETA, "NO"}, {&r.POCKETB, "NO"}, {&r.QTY_RP, "4"},
        {&r.QTY_EGP, "4"}, {&r.QTY_EPSCREW, "4"}, {&r.QTY_CRSCREWL, "2"}, {&r.QTY_CRSCREWR, "2"},
        {&r.QTY_CVSCREW, "4"},
    };
    for (const auto& [field, value] : values) *field = value;
    ComponentCatalogueDataType& c = ComponentCatalogueData;
    for (CString* v : {&c.GPDATA_2, &c.GPDATA_6, &c.GPDATA_7, &c.GPDATA_11, &c.RPDATA_2, &c.EGPDATA_2,
                       &c.EGPDATA_5, &c.EGPDATA_9, &c.EGPDATA_10, &c.SPINDATA_2, &c.SPINDATA_5, &c.SPINDATA_11,
                       &c.SPINDATA_16})
      *v = "8";
    c.GPDATA_8 = c.EGPDATA_6 = c.SPINDATA_6 = "4";
    c.SPINDATA_15 = "30";
    c.CENTERSLEEVE1DATA_2 = c.CENTERSLEEVE2DATA_2 = "30";
    c.CENTERSLEEVE1DATA_3 = c.CENTERSLEEVE2DATA_3 = "40";
    for (CString* row : {&c.CVSCREWDATA_5, &c.CRSCREWDATA_5, &c.SBSCREWDATA_5, &c.EPSCREWDATA_5}) *row = "18";
    for (CString* row : {&c.CVSCREWDATA_9, &c.CRSCREWDATA_9, &c.SBSCREWDATA_9, &c.EPSCREWDATA_9}) *row = "12";
    for (CString* row : {&c.CVSCREWDATA_10, &c.CRSCREWDATA_10, &c.SBSCREWDATA_10, &c.EPSCREWDATA_10,
                         &c.CVSCREWDATA_11, &c.CRSCREWDATA_11, &c.SBSCREWDATA_11, &c.EPSCREWDATA_11})
      *row = "3";
    // Every numbered position a value of its own.
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) {
      const std::string name = MoldBaseField(line).name;
      const bool position = name.find("SCREWX") != std::string::npos || name.find("SCREWY") != std::string::npos ||
                            name.rfind("RPX", 0) == 0 || name.rfind("RPY", 0) == 0 || name.rfind("EGPX", 0) == 0 ||
                            name.rfind("EGPY", 0) == 0 || name.rfind("GPX", 0) == 0 || name.rfind("GPY", 0) == 0 ||
                            name.rfind("SPINX", 0) == 0 || name.rfind("SPINY", 0) == 0;
      if (position && std::isdigit(static_cast<unsigned char>(name.back())))
        R().Field(line).Format("%d", 40 + 3 * (line % 30));
    }
  }
  // The whole preview of the record, as the paint draws it after the frame.
  std::vector<Call> DrawAll(Recorder& recorder, bool hasTopPlate = true) {
    layout_ = ComputePreviewLayout(hasTopPlate);
    CPen centreLine(PS_DASHDOT, 1, kRed);
    CGdiObject* previous = recorder.dc.SelectStockObject(BLACK_PEN);
    DrawPreviewTexts(&recorder.dc, layout_, hasTopPlate);
    if (layout_.SectionShown()) DrawPreviewSection(&recorder.dc, layout_, hasTopPlate, &centreLine);
    if (layout_.PlanShown()) DrawPreviewPlan(&recorder.dc, layout_, hasTopPlate, &centreLine);
    recorder.dc.SelectObject(previous);
    return recorder.Calls();
  }
  int Count(const std::string& op, int style, COLORREF colour) const {
    return static_cast<int>(recorder_.Drawn(op, style, colour).size());
  }

  Recorder recorder_;
  PreviewLayout layout_;
};

// The worked example: a frame of 300 x 255 and a stack of 300 mm whose overall width is 300
// mm: 0.4 x 300 / 300 = 0.4 against 0.788 x 255 / 300 = 0.67, so 0.4 pixels per mm and a
// stack of 120 pixels around the section centre.
TEST_F(PreviewDrawing, TheWorkedExampleLaysTheStackOutAtItsScale) {
  SetPreviewGeometry(300, 255, 0, 0);
  MoldBaseRecordType& r = R();
  r.THICKNESS_A = "100";
  r.THICKNESS_B = "100";
  r.THICKNESS_TP = "50";
  r.THICKNESS_BP = "50";
  r.SPACEBLOCK = "NO";
  r.CLAMPW_X1 = r.CLAMPW_X2 = "0";
  r.MBWIDTH = "300";
  const PreviewLayout l = ComputePreviewLayout(true);
  EXPECT_DOUBLE_EQ(l.m_dStackHeight, 300);
  EXPECT_DOUBLE_EQ(l.m_dOverallWidth, 300);
  EXPECT_DOUBLE_EQ(l.m_dSectionScale, 0.4);
  EXPECT_DOUBLE_EQ(l.m_dPlanScale, 0.3);  // 0.4 x 300 / 400: the length takes 40 % of the width
  EXPECT_EQ(MapPreviewX(210), 80);
  EXPECT_EQ(l.m_xStackLeft, 20);
  EXPECT_EQ(l.m_xStackRight, 140);
  // From the right: top clamp plate 20, A plate 40; from the left: bottom clamp plate 20, B 40.
  EXPECT_EQ(l.m_xTopPlateInner, 120);
  EXPECT_EQ(l.m_xAPlateBack, 120);
  EXPECT_EQ(l.m_xBPlateBack, 40);
  EXPECT_EQ(l.m_xBPlateFront, 80);
  EXPECT_EQ(CRect(l.m_rcRegion[0]), CRect(80, 67, 120, 187));  // the centre row 127, half the width 60
  EXPECT_EQ(CRect(l.m_rcRegion[1]), CRect(40, 67, 80, 187));
  EXPECT_EQ(CRect(l.m_rcRegion[4]), CRect(120, 67, 140, 187));

  // The clamp widths widen the overall width by twice the larger one.
  r.CLAMPW_X1 = "20";
  r.CLAMPW_X2 = "30";
  EXPECT_DOUBLE_EQ(ComputePreviewLayout(true).m_dOverallWidth, 360);
  // Each face is the whole sum of the thicknesses between it and its end, scaled and
  // truncated once: 20.6 + 40.5 pixels make 61, not 20 + 40.
  r.THICKNESS_BP = "52.5";
  r.THICKNESS_B = "103.3";
  const PreviewLayout odd = ComputePreviewLayout(true);
  EXPECT_EQ(odd.m_xBottomPlateInner - odd.m_xStackLeft, 20);
  EXPECT_EQ(odd.m_xBPlateFront - odd.m_xStackLeft, 61);
}

// Absent plates count with thickness 0 and keep a rectangle of zero width; present ones have
// their thickness.
TEST_F(PreviewDrawing, AbsentPlatesHaveRectanglesOfZeroWidth) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool hasTopPlate;
    std::vector<int> absent;  // indices of m_rcRegion
  };
  const std::vector<Case> cases = {
      {"large gate CI", [] {}, true, {5, 6, 7, 11, 12, 13}},
      {"no top clamp plate", [] {}, false, {4, 5, 6, 7, 11, 12, 13}},
      {"no space blocks", [] { R().SPACEBLOCK = "NO"; }, true, {2, 3, 5, 6, 7, 8, 9, 11, 12, 13}},
      {"ejector plates without space blocks",
       [] {
         R().SPACEBLOCK = "NO";
         R().EJPLATE = "YES";
       },
       true,
       {2, 3, 5, 6, 7, 8, 9, 11, 12, 13}},
      {"hot runner with an open runner plate",
       [] {
         R().MBTYPE = "热流道";
         R().RSP_OPEN = "YES";
       },
       true,
       {6, 7, 11, 12, 13}},
      {"pin-point gate with an open runner plate",
       [] {
         R().MBTYPE = "细水口";
         R().RSP_OPEN = "YES";
       },
       true,
       {5, 6, 7, 11, 12, 13}},
      {"simplified pin-point with a stripper plate",
       [] {
         R().MBTYPE = "简化型细水口";
         R().STR_PLT = "YES";
         R().SUPPORT_PLT = "YES";
       },
       true,
       {7, 11, 12, 13}},
      {"every added plate",
       [] {
         for (CString* s : {&R().CAV_ADDITION_PLT1, &R().CAV_ADDITION_PLT2, &R().CORE_ADDITION_PLT1}) *s = "YES";
         R().CAV_ADDPLT1_THICK = R().CAV_ADDPLT2_THICK = R().CORE_ADDPLT1_THICK = "15";
       },
       true,
       {5, 6, 7}},
  };
  for (const Case& c : cases) {
    LargeGate();
    c.set();
    const PreviewLayout l = ComputePreviewLayout(c.hasTopPlate);
    for (int index = 0; index < 14; ++index) {
      const bool absent = std::find(c.absent.begin(), c.absent.end(), index) != c.absent.end();
      EXPECT_EQ(l.m_rcRegion[index].Width() == 0, absent) << c.what << ": rectangle " << index;
    }
  }
  // The simplified pin-point gate leaves its stripper plate out of the stack's height.
  LargeGate();
  const double height = ComputePreviewLayout(true).m_dStackHeight;
  R().MBTYPE = "简化型细水口";
  R().STR_PLT = "YES";
  R().RSP_OPEN = "YES";
  EXPECT_DOUBLE_EQ(ComputePreviewLayout(true).m_dStackHeight, height);
}

// The rectangles are indexed by stack position, the picking numbers regions in its own test
// order: one table holds both.
TEST_F(PreviewDrawing, OneTableMapsTheRectanglesToThePickingRegions) {
  const int regionOfIndex[14] = {2, 4, 6, 6, 0, 1, 5, 3, 8, 7, 9, 10, 11, 12};
  for (int index = 0; index < 14; ++index) EXPECT_EQ(RegionOfRectangle(index), regionOfIndex[index]) << index;
  EXPECT_EQ(RegionOfRectangle(14), -1);
  std::vector<int> order;
  for (const PlateRegion& row : PlateRegions()) order.push_back(row.index);
  EXPECT_EQ(order, (std::vector<int>{4, 5, 0, 7, 1, 6, 2, 3, 9, 8, 10, 11, 12, 13}));
  EXPECT_EQ(PlateRegions()[6].outline, PlateRegions()[7].outline);  // both space blocks
  EXPECT_EQ(PlateRegions()[12].outline, &DrawRunnerStripperPlateOutline);  // the plate after the hot-runner plate

  // Before a paint no point is in a plate; afterwards a shared face belongs to the plate that
  // starts there, and an absent plate is never hit.
  PreviewLayout none;
  EXPECT_EQ(RegionAt(none, CPoint(0, 0)), -1);
  const PreviewLayout l = ComputePreviewLayout(false);
  const CRect& a = l.m_rcRegion[0];
  EXPECT_EQ(RegionAt(l, CPoint(a.left, kCentre)), 2);  // the A plate, whose rectangle starts there
  EXPECT_EQ(RegionAt(l, CPoint(a.left - 1, kCentre)), 4);  // the B plate's
  EXPECT_EQ(RegionAt(l, CPoint(l.m_xStackRight - 1, kCentre)), 2);  // no top clamp plate: the A plate's edge
  EXPECT_EQ(RegionAt(l, CPoint(l.m_xStackLeft, kCentre)), 9);
  EXPECT_EQ(RegionAt(l, CPoint(l.m_rcRegion[2].left, l.m_rcRegion[2].top)), 6);
  EXPECT_EQ(RegionAt(l, CPoint(l.m_xStackRight + 10, kCentre)), -1);
}

// The names in the device context's colour, the values in red, one step of 25 pixels apart,
// each present by its switch; the top clamp plate keeps its slot.
TEST_F(PreviewDrawing, TheTextsFollowThePlatesThereAre) {
  R().CLEARANCE = "0.5";
  R().THICKNESS_TP = "50";  // the stack: 300 mm
  std::vector<Call> calls = DrawAll(recorder_);
  const int names = 185, values = 197;
  ASSERT_TRUE(TextOf(calls, "A板"));
  EXPECT_EQ(TextOf(calls, "A板")->colour, 0u);
  EXPECT_EQ(TextOf(calls, "60")->colour, kRed);  // THICKNESS_A, as stored
  EXPECT_EQ(TextOf(calls, "方铁")->y, 210);
  EXPECT_EQ(TextOf(calls, "面板")->y, names + 2 * 25);
  EXPECT_EQ(TextOf(calls, "底板")->y, names + 3 * 25);
  EXPECT_EQ(TextOf(calls, "针面板")->y, names + 4 * 25);
  EXPECT_EQ(TextOf(calls, "针底板")->y, names + 5 * 25);
  EXPECT_EQ(TextOf(calls, "50")->y, values + 2 * 25);
  EXPECT_EQ(TextOf(calls, "模架总厚度")->x, 150);
  EXPECT_TRUE(TextOf(calls, "300.5"));  // the clearance and the 300 mm of the stack
  EXPECT_TRUE(TextOf(calls, "最大顶出行程"));
  EXPECT_TRUE(TextOf(calls, "40"));  // 90 - 5 - 25 - 20
  EXPECT_EQ(TextOf(calls, "CI")->x, 352);
  EXPECT_FALSE(TextOf(calls, "水口板"));  // the large gate has no runner plate
  EXPECT_FALSE(TextOf(calls, "支撑板"));

  // No top clamp plate: neither its name nor its value, and the bottom clamp plate stays put.
  Recorder withoutTop;
  calls = DrawAll(withoutTop, false);
  EXPECT_FALSE(TextOf(calls, "面板"));
  EXPECT_FALSE(TextOf(calls, "50"));
  EXPECT_EQ(TextOf(calls, "底板")->y, names + 3 * 25);
}

TEST_F(PreviewDrawing, WithoutSpaceBlocksTheNamesMoveUpAndTheHotRunnerHasItsRunnerPlate) {
  R().SPACEBLOCK = "NO";
  R().MBTYPE = "热流道";
  R().SUPPORT_PLT = "YES";
  R().STR_PLT = "YES";
  const std::vector<Call> calls = DrawAll(recorder_);
  const int names = 185;
  for (const char* absent : {"方铁", "针面板", "针底板", "最大顶出行程", "水口板"}) EXPECT_FALSE(TextOf(calls, absent)) << absent;
  EXPECT_EQ(TextOf(calls, "面板")->y, names + 25);
  EXPECT_EQ(TextOf(calls, "底板")->y, names + 2 * 25);
  EXPECT_EQ(TextOf(calls, "流道板")->y, names + 3 * 25);
  EXPECT_EQ(TextOf(calls, "支撑板")->y, names + 4 * 25);
  EXPECT_EQ(TextOf(calls, "推板")->y, names + 5 * 25);
  EXPECT_EQ(TextOf(calls, "25")->colour, kRed);  // THICKNESS_RSP
}

// The section's components by the gate type, the supplier and the guide-pin switches.
TEST_F(PreviewDrawing, TheSimplifiedPinPointGateHasNoGuidePinsAndItsOwnSupportPinBush) {
  R().MBTYPE = "简化型细水口";
  R().STR_PLT = "YES";
  R().SUPPORT_PLT = "YES";
  DrawAll(recorder_);
  const int guideRow = kCentre + PreviewPixels(110 * layout_.m_dSectionScale);
  for (const Call& line : recorder_.Drawn("LineTo", PS_SOLID, RGB(255, 0, 255)))
    EXPECT_GT(std::abs(line.args[1] - guideRow), 20) << "a guide pin at " << line.Text();
  EXPECT_EQ(Count("LineTo", PS_SOLID, RGB(128, 0, 88)), 0);  // no bores through a stripper plate
  EXPECT_EQ(layout_.m_rcRegion[7].Width(), 0);
  // The simplified bush sits at the A plate's parting face.
  const double s = layout_.m_dSectionScale;
  const int parting = layout_.m_xAPlateBack - PreviewPixels(60 * s);
  const int supportRow = kCentre - PreviewPixels(100 * s);
  const int bush = PreviewPixels((12.5 + 4) * s);
  EXPECT_TRUE(HasLine(recorder_.Drawn("LineTo", PS_SOLID, RGB(0, 58, 255)), parting,
                      layout_.m_xAPlateBack - PreviewPixels((60 - 8 - 5) * s), supportRow - bush - 2));
  EXPECT_GT(Count("LineTo", PS_SOLID, RGB(228, 8, 58)), 0);  // and the B plate's
  EXPECT_GT(Count("Arc", PS_SOLID, RGB(18, 118, 38)), 0);     // the pin's rounded tip
}

TEST_F(PreviewDrawing, AHascoHotRunnerHasItsCentreSleeveAndNoSpaceBlockScrew) {
  struct Case {
    const char* supplier;
    bool sleeve;
  };
  for (const Case& c : {Case{"HASCO", true}, Case{"LKM", false}}) {
    LargeGate();
    R().MBTYPE = "热流道";
    R().GPSUPPLIER = c.supplier;
    Recorder recorder;
    DrawAll(recorder);
    const double s = layout_.m_dSectionScale;
    const int guideRow = kCentre + PreviewPixels(110 * s);
    bool sleeveBeyondTheAPlate = false;
    for (const Call& line : recorder.Drawn("LineTo", PS_SOLID, RGB(128, 0, 88)))
      sleeveBeyondTheAPlate |= line.from.x > layout_.m_xAPlateBack && std::abs(line.args[1] - guideRow) < 20;
    EXPECT_EQ(sleeveBeyondTheAPlate, c.sleeve) << c.supplier;
    // The space-block screw's dotted axis on the lower screw row.
    const int lowerRow = kCentre + PreviewPixels(0.5 * 250 * s);
    bool spaceBlockScrew = false;
    for (const Call& line : recorder.Drawn("LineTo", PS_DOT, kRed)) spaceBlockScrew |= line.args[1] == lowerRow;
    EXPECT_EQ(spaceBlockScrew, !c.sleeve) << c.supplier;
  }
}

// Guide pins on the core side with a shouldered bush and an open support plate: the pin
// stands on the space blocks, a shouldered bush of the support-pin bush length sits in the B
// plate, and the A plate's bush stays open only when the pin reaches past it.
TEST_F(PreviewDrawing, ACoreSidePinThroughAnOpenSupportPlateStandsOnTheSpaceBlocks) {
  for (const char* length : {"200", "60"}) {
    LargeGate();
    MoldBaseRecordType& r = R();
    r.GPSUPPLIER = "HASCO";
    r.GPINLOCATION = "Core_Side";
    r.GBUSHTYPE = "Shoulder";
    r.SUPPORT_PLT = r.OPEN_SP = "YES";
    r.GPINLENGTH = length;
    Recorder recorder;
    DrawAll(recorder);
    const double s = layout_.m_dSectionScale;
    const int y = kCentre + PreviewPixels(110 * s), pin = PreviewPixels(10 * s), bush = PreviewPixels(14 * s);
    // The pin's closed head starts at the space blocks' face.
    const auto pinLines = recorder.Drawn("LineTo", PS_SOLID, RGB(255, 0, 255));
    EXPECT_TRUE(HasLine(pinLines, layout_.m_xSpaceBlockTop, layout_.m_xSpaceBlockTop + PreviewPixels(8 * s),
                        y - bush - 2))
        << length;
    const auto bushLines = recorder.Drawn("LineTo", PS_SOLID, RGB(0, 58, 255));
    // The B plate's bush: its flange from the B plate's back face, its inner end at 30 mm.
    EXPECT_TRUE(HasLine(bushLines, layout_.m_xBPlateBack, layout_.m_xBPlateBack + PreviewPixels(8 * s), y - bush - 2));
    const int inner = layout_.m_xBPlateBack + PreviewPixels(30 * s);
    const bool innerEnd = std::any_of(bushLines.begin(), bushLines.end(), [&](const Call& c) {
      return c.from.x == inner && c.args[0] == inner && c.from.y == y - bush && c.args[1] == y - pin;
    });
    EXPECT_TRUE(innerEnd) << length;
    // The A plate's bush end beyond its face: closed across when the pin stops short.
    const int beyond = layout_.m_xAPlateBack + PreviewPixels(8 * s);
    const bool closed = std::any_of(bushLines.begin(), bushLines.end(), [&](const Call& c) {
      return c.from.x == beyond && c.args[0] == beyond && c.from.y == y - bush && c.args[1] == y + bush;
    });
    EXPECT_EQ(closed, std::string(length) == "60") << length;
  }
}

// The plan view draws a symbol for every position up to the quantities.
TEST_F(PreviewDrawing, ThePlanShowsAsManyPinsAndScrewsAsTheQuantitiesSay) {
  struct Case {
    const char* field;
    const char* quantity;
    COLORREF colour;
    int style;
    int circlesEach;
    int symbols;
  };
  const Case cases[] = {
      {"QTY_EGP", "2", RGB(0, 0, 255), PS_DOT, 2, 2},       {"QTY_EGP", "4", RGB(0, 0, 255), PS_DOT, 2, 4},
      {"QTY_EGP", "6", RGB(0, 0, 255), PS_DOT, 2, 6},       {"QTY_RP", "4", RGB(158, 58, 0), PS_DOT, 1, 4},
      {"QTY_RP", "6", RGB(158, 58, 0), PS_DOT, 1, 6},       {"QTY_EPSCREW", "4.5", RGB(38, 8, 58), PS_DOT, 2, 5},
      {"QTY_EPSCREW", "7", RGB(38, 8, 58), PS_DOT, 2, 7},   {"QTY_CVSCREW", "4.5", RGB(0, 18, 18), PS_SOLID, 1, 4},
      {"QTY_CVSCREW", "5", RGB(0, 18, 18), PS_SOLID, 1, 5}, {"QTY_CRSCREWL", "3", RGB(0, 68, 188), PS_DOT, 2, 5},
  };
  for (const Case& c : cases) {
    LargeGate();
    R().Field(FindMoldBaseField(c.field)) = c.quantity;
    Recorder recorder;
    DrawAll(recorder);
    EXPECT_EQ(static_cast<int>(recorder.Drawn("Ellipse", c.style, c.colour).size()), c.circlesEach * c.symbols)
        << c.field << " " << c.quantity;
  }
}

// Return pins 5 and 6 have their own diameter; in the other space-block layout the record's
// X runs along the length; a mirrored "-40" reads as "--40", which is 0: the centre line.
TEST_F(PreviewDrawing, PlanPositionsFollowTheLayoutAndTheMirroredTexts) {
  R().QTY_RP = "6";
  R().SBLAYOUT = "横向";
  R().RPX1 = "120";
  R().RPY1 = "80";
  R().GPX2 = "-40";
  R().GPY2 = "abc";
  DrawAll(recorder_);
  const double p = layout_.m_dPlanScale;
  const int xp = MapPreviewX(575);
  const auto returnPins = recorder_.Drawn("Ellipse", PS_DOT, RGB(158, 58, 0));
  ASSERT_EQ(returnPins.size(), 6u);
  const Call& first = returnPins[0];
  EXPECT_EQ((first.args[0] + first.args[2]) / 2, xp - PreviewPixels(120 * p));  // left of the centre by RPX1
  EXPECT_EQ((first.args[1] + first.args[3]) / 2, kCentre + PreviewPixels(80 * p));  // below it by RPY1
  EXPECT_EQ(returnPins[4].args[2] - returnPins[4].args[0], 2 * PreviewPixels(7.5 * p));  // DIA_RP2
  EXPECT_EQ(returnPins[0].args[2] - returnPins[0].args[0], 2 * PreviewPixels(10 * p));
  // Guide pin 2 at (GPY2, -GPX2): "abc" and "--40" both read as 0.
  const auto guidePins = recorder_.Drawn("Ellipse", PS_DOT, RGB(255, 0, 255));
  ASSERT_EQ(guidePins.size(), 8u);
  EXPECT_EQ((guidePins[2].args[0] + guidePins[2].args[2]) / 2, xp);
  EXPECT_EQ((guidePins[2].args[1] + guidePins[2].args[3]) / 2, kCentre);
  // The symbols cover what lies under them: the device context's white brush.
  EXPECT_EQ(guidePins[0].state.brush.style, BS_SOLID);
  EXPECT_EQ(guidePins[0].state.brush.colour, RGB(255, 255, 255));
  // The cavity screw: a circle one pixel larger to the right and below, and its socket.
  const auto cavityScrews = recorder_.Drawn("Ellipse", PS_SOLID, RGB(0, 18, 18));
  ASSERT_FALSE(cavityScrews.empty());
  const Call& screw = cavityScrews[0];
  EXPECT_EQ((screw.args[0] + screw.args[2] - 1) / 2 * 2, screw.args[0] + screw.args[2] - 1);
  EXPECT_EQ(static_cast<int>(recorder_.Drawn("Polygon", PS_SOLID, RGB(0, 18, 18)).size()), 4);
}

// The ejector-plate screw's tapped hole against the retainer plate's far face.
TEST_F(PreviewDrawing, TheEjectorPlateScrewStopsAtTheRetainerPlatesFace) {
  const double s = 1.0;
  const int x0 = 100;
  const int xs = x0 + 12 + 20, xe = xs + 6;  // head 12, length 20, depths 3 and 3
  const int y = kCentre - PreviewPixels((150 - 50 - 2 - 20) * s), r = PreviewPixels(4 * s);
  struct Case {
    int limit;
    bool wholeHole, toLimit;
  };
  for (const Case& c : {Case{xe + 5, true, false}, Case{xe + 4, false, true}, Case{xe + 1, false, true},
                        Case{xe, false, false}}) {
    Recorder recorder;
    DrawEjectorPlateScrew(&recorder.dc, s, x0, c.limit);
    const auto lines = recorder.Drawn("LineTo", PS_SOLID, RGB(158, 0, 68));
    EXPECT_EQ(HasLine(lines, xs, xe, y - r + 1), c.wholeHole) << c.limit;
    EXPECT_EQ(HasLine(lines, xs, c.limit, y - r + 1), c.toLimit) << c.limit;
    const int tip = xe + PreviewPixels(std::tan(0.506) * 4);
    const bool point = std::any_of(lines.begin(), lines.end(), [&](const Call& l) { return l.args[0] == tip; });
    EXPECT_EQ(point, c.wholeHole) << c.limit;
    EXPECT_TRUE(HasLine(lines, xs, xs - 20, y - r)) << "the shank is always there";
    EXPECT_EQ(recorder.Drawn("LineTo", PS_DOT, kRed).size(), 1u);  // the dotted axis
  }
}

TEST_F(PreviewDrawing, NoPocketIsDrawnWhenNeitherPlateHasOne) {
  const COLORREF pocket = RGB(138, 8, 38);
  DrawAll(recorder_);
  EXPECT_EQ(Count("LineTo", PS_DOT, pocket), 0);
  R().POCKETA = "YES";
  R().POCKETX1 = R().POCKETX2 = "60";
  R().POCKETY1 = R().POCKETY2 = "80";
  R().POCKETDPA = "20";
  Recorder recorder;
  DrawAll(recorder);
  EXPECT_EQ(recorder.Drawn("LineTo", PS_DOT, pocket).size(), 3u + 4u);  // the A plate's in section, and the plan's
}

// The plate outlines draw with the pen selected: the picked plate's red pen of 2 pixels
// traces exactly what the black one drew.
TEST_F(PreviewDrawing, AnOutlineInAnotherPenDrawsTheSameLines) {
  layout_ = ComputePreviewLayout(true);
  for (int region = 0; region <= 12; ++region) {
    Recorder black, red;
    black.dc.SelectStockObject(BLACK_PEN);
    CPen pen(PS_SOLID, 2, kRed);
    CPen* previous = red.dc.SelectObject(&pen);
    ASSERT_TRUE(DrawPlateOutlineOfRegion(&black.dc, layout_, region));
    ASSERT_TRUE(DrawPlateOutlineOfRegion(&red.dc, layout_, region));
    red.dc.SelectObject(previous);
    std::vector<std::string> blackLines, redLines;
    for (const Call& c : black.Calls())
      if (c.op != "SelectObject") blackLines.push_back(c.Text());
    for (const Call& c : red.Calls()) {
      if (c.op == "SelectObject") continue;
      redLines.push_back(c.Text());
      EXPECT_EQ(c.state.pen.width, 2) << c.Text();
    }
    EXPECT_EQ(redLines, blackLines) << region;
  }
  EXPECT_FALSE(DrawPlateOutlineOfRegion(&recorder_.dc, layout_, 13));
}

// Zero or absurd sizes: a view whose scale is not finite is left out (its rectangles stay
// empty), every other view is drawn, and nothing leaves the pixel limit or fails.
TEST_F(PreviewDrawing, ZeroAndAbsurdSizesDrawNoViewWithoutAFiniteScale) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool section, plan;
  };
  const std::vector<Case> cases = {
      {"an empty record", [] { R().Clear(); }, false, false},
      {"a length alone",
       [] {
         R().Clear();
         R().MBLENGTH = "400";
       },
       false, true},
      {"zero thicknesses", [] {
         for (CString* t : {&R().THICKNESS_A, &R().THICKNESS_B, &R().THICKNESS_SB, &R().THICKNESS_TP,
                            &R().THICKNESS_BP})
           *t = "0";
       },
       true, true},
      {"a huge plate", [] { R().THICKNESS_A = "1e300"; }, true, true},
      {"a tiny width",
       [] {
         R().Clear();
         R().MBWIDTH = "1e-300";
         R().MBTYPE = "热流道";
       },
       true, true},
      {"texts that are no numbers",
       [] {
         for (CString* t : {&R().MBWIDTH, &R().THICKNESS_B, &R().GPX, &R().QTY_EPSCREW}) *t = "nan";
         R().THICKNESS_A = "inf";
         R().MBLENGTH = "-1e999";
       },
       true, true},
  };
  for (const Case& c : cases) {
    LargeGate();
    c.set();
    Recorder recorder;
    const std::vector<Call> calls = DrawAll(recorder);
    EXPECT_EQ(layout_.SectionShown(), c.section) << c.what;
    EXPECT_EQ(layout_.PlanShown(), c.plan) << c.what;
    if (!c.section) {
      for (const CRect& rect : layout_.m_rcRegion) EXPECT_EQ(rect.Width(), 0) << c.what;
    }
    for (const Call& call : calls)
      for (LONG v : call.args) ASSERT_LT(std::abs(static_cast<long long>(v)), 4 * 134217727LL) << c.what;
    EXPECT_TRUE(TextOf(calls, "A板")) << c.what;  // the texts are always there
    const auto lines = std::count_if(calls.begin(), calls.end(), [](const Call& x) { return x.op == "LineTo"; });
    if (c.section || c.plan) {
      EXPECT_GT(lines, 0) << c.what;
    }
  }
}

TEST(PreviewPixels, TruncatesTowardZeroWithinTheLimit) {
  EXPECT_EQ(PreviewPixels(2.9), 2);
  EXPECT_EQ(PreviewPixels(-2.9), -2);
  EXPECT_EQ(PreviewPixels(1e300), 134217727);
  EXPECT_EQ(PreviewPixels(-INFINITY), -134217727);
  EXPECT_EQ(PreviewPixels(NAN), 0);
}

}  // namespace

}  // namespace preview_drawing_test
