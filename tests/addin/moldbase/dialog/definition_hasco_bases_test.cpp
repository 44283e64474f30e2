// HASCO plates in the definition dialog, with every gate type, on the shipped catalogue: the
// designer picks the plate supplier, the gate type, a guide supplier of the gate type's list
// and sizes from the lists; the record must then hold the HASCO plates of the chosen size and
// the guide supplier's components of its standard size, the dialog must offer types, and
// nothing may be said about missing data. Then a HASCO pin-point base is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "addin/moldbase/builder/build_fixture.h"
#include "definition_fixture.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_types.h"

namespace definition_hasco_bases_test {

namespace {

using moldbase_testing::DefinitionTest;
using moldbase_testing::UseShippedSupplierLists;

MoldBaseRecordType& R() { return MoldBaseRecord; }

// A file of the shipped catalogue (moldbase_info/relative), read whole.
CString Catalogue(const std::string& relative) {
  return ReadFileAll(CString(testing_support::InstallDir() + "/moldbase/moldbase_info/" + relative));
}

std::vector<std::string> SeriesOf(const std::string& relative) {
  std::vector<std::string> entries;
  const CString text = Catalogue(relative);
  for (int i = 1; i <= CountSubString(text, "#"); ++i) entries.push_back(GetItem(text, i, 2).str());
  return entries;
}

// Half a size less an edge distance, as the dialog writes a position.
CString Position(const std::string& size, const CString& edge) {
  CString text;
  text.Format("%0.0f", std::atof(size.c_str()) / 2 - std::atof(edge));
  return text;
}

class HascoBases : public DefinitionTest {
 protected:
  void SetUp() override {
    DefinitionTest::SetUp();
    UseShippedSupplierLists(root().path());
  }

  // After a size was chosen: HASCO's lists and plates of the size (column k of the plate
  // default thickness file), the guide supplier's components of the standard size.
  static void ExpectHascoSize(HWND dialog, const std::string& gate, const std::string& guides, const std::string& w,
                              const std::string& l) {
    SCOPED_TRACE(gate + " " + w + " x " + l + ", guides " + guides);
    EXPECT_EQ(R().MBSUPPLIER, "HASCO");
    EXPECT_EQ(R().MBTYPE, gate.c_str());
    EXPECT_EQ(R().GPSUPPLIER, guides.c_str());
    EXPECT_EQ(ComboItems(dialog, 2015), SeriesOf("HASCO/" + gate + "/WidthSeries.txt"));
    const std::vector<std::string> lengths = SeriesOf("HASCO/" + gate + "/" + w + "LSeries.txt");
    EXPECT_EQ(ComboItems(dialog, 2016), lengths);
    for (const CString* size : {&R().MBW, &R().MBWIDTH}) EXPECT_EQ(*size, w.c_str());
    for (const CString* size : {&R().MBL, &R().MBLENGTH}) EXPECT_EQ(*size, l.c_str());

    const int k = static_cast<int>(std::find(lengths.begin(), lengths.end(), l) - lengths.begin()) + 1;
    const CString plates = Catalogue("HASCO/模板参数/" + w + "PlateDefaultTSeries.txt");
    ASSERT_FALSE(plates.IsEmpty());
    const bool pinPoint = IsPinPointGate(gate.c_str());
    const std::pair<int, const CString*> lines[] = {
        {2, &R().THICKNESS_ERP}, {3, &R().THICKNESS_EP},  {4, &R().THICKNESS_BP},  {pinPoint ? 6 : 5, &R().THICKNESS_TP},
        {8, &R().THICKNESS_SB},  {9, &R().WIDTH_SB},      {10, &R().CLEARANCE_SB}, {11, &R().THICKNESS_STR},
        {12, &R().THICKNESS_SP}};
    for (const auto& [line, field] : lines) EXPECT_EQ(*field, GetItem(plates, line, k)) << "plate line " << line;
    if (gate == kHotRunnerGate) {
      EXPECT_EQ(R().THICKNESS_RSP, GetItem(plates, 7, k));
    }

    // Every HASCO size is a standard size of either guide supplier.
    EXPECT_EQ(MoldBaseDialogState.StandardWidth, w.c_str());
    EXPECT_EQ(MoldBaseDialogState.StandardLength, l.c_str());
    const CString params = Catalogue(guides + "/" + gate + "/模架配件参数/" + w + l + "ComponentParam.txt");
    ASSERT_FALSE(params.IsEmpty());
    EXPECT_EQ(R().DIA_GPIN, GetItem(params, 1, 1));
    EXPECT_EQ(R().GPX1, Position(w, GetItem(params, 2, 1)));
    EXPECT_EQ(R().GPY1, Position(l, GetItem(params, pinPoint ? 4 : 3, 1)));
    EXPECT_EQ(R().DIA_RP, GetItem(params, 5, 1));
    EXPECT_EQ(R().DIA_EGP, GetItem(params, 9, 1));
    EXPECT_EQ(R().DIA_CVSCREW, GetItem(params, 13, 1));
    EXPECT_EQ(R().DIA_EYEBOLT1, GetItem(params, 27, 1));
    EXPECT_EQ(ComponentCatalogueData.GPDATA_8,
              GetItem(Catalogue(guides + "/导柱导套/" + R().DIA_GPIN.str() + "GuidePinBushData.txt"), 8, 1));
    if (pinPoint) {
      EXPECT_EQ(R().DIA_SUPPORTPIN, GetItem(params, 32, 1));
      EXPECT_EQ(R().SPINX1, Position(w, GetItem(params, 33, 1)));
      EXPECT_EQ(R().SPINY1, Position(l, GetItem(params, 34, 1)));
      // The file's 34 lines name no place for the puller bolts: the designer places them.
      EXPECT_EQ(GetItem(params, 35, 1), "");
      EXPECT_EQ(ComponentCatalogueData.SPINDATA_7,
                GetItem(Catalogue(guides + "/大拉杆/" + R().DIA_SUPPORTPIN.str() + "SPinBushData.txt"), 7, 1));
    }
    // The standard lengths the catalogue's series give for these plates.
    for (const CString* length : {&R().GPINLENGTH, &R().GBUSHLENGTH, &R().EGPLENGTH, &R().LENGTH_CRSCREW,
                                  &R().LENGTH_CVSCREW, &R().LENGTH_SBSCREW, &R().LENGTH_EPSCREW, &R().LENGTH_RPSCREW,
                                  &R().SPINBUSH_LENGTH, &R().LENGTH_CENTERSLEEVE1, &R().LENGTH_CENTERSLEEVE2})
      EXPECT_GT(std::atof(*length), 0) << length->str();
  }
};

struct HascoCase {
  const char* gate;
  const char* guides;  // the guide supplier picked from the gate type's list
  std::vector<std::string> guideList;
  std::vector<std::pair<std::string, std::string>> sizes;
};

TEST_F(HascoBases, EveryGateTypeHasHascoSizesPlatesAndComponents) {
  const HascoCase cases[] = {
      {kLargeGate, "HASCO", {"HASCO", "LKM"}, {{"150", "200"}, {"300", "450"}, {"400", "600"}}},
      {kPinPointGate, "LKM", {"LKM"}, {{"200", "250"}, {"350", "550"}, {"250", "400"}}},
      {kSimplifiedPinPointGate, "LKM", {"LKM"}, {{"150", "150"}, {"300", "500"}}},
      {kHotRunnerGate, "HASCO", {"HASCO", "LKM"}, {{"200", "400"}, {"350", "350"}}},
  };
  for (const HascoCase& c : cases) {
    SCOPED_TRACE(c.gate);
    session().messages().Clear();
    session().journal().Clear();
    Step("select", {"2013", "HASCO"});
    Step("select", {"2012", c.gate});
    Probe([&c](HWND d) { EXPECT_EQ(ComboItems(d, 2014), c.guideList); });
    Step("select", {"2014", c.guides});
    for (const auto& [w, l] : c.sizes) {
      Step("select", {"2015", w});
      Step("select", {"2016", l});
      Probe([&c, w = w, l = l](HWND d) { ExpectHascoSize(d, c.gate, c.guides, w, l); });
    }
    std::string type;
    Probe([this, &type](HWND d) {
      ASSERT_FALSE(TypeLabels(d).empty());
      type = TypeLabels(d).front();
      Step("select", {"2017", type});  // queued behind this probe: the first type of the list
    });
    EXPECT_EQ(RunDialog(), IDCANCEL);
    EXPECT_EQ(R().MOLDBASETYPE.str() + "型", type);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{});
  }
  EXPECT_EQ(ProbesRun(), 18);
}

// With HASCO guide components a pin-point gate offers no type, yet the record keeps following
// the size: HASCO's pin-point components of the standard size, at the gate type's change and
// at a width from the list; the pin-point list's guide supplier then offers the types.
TEST_F(HascoBases, APinPointGateWithHascoGuidesKeepsHascoComponents) {
  Step("select", {"2013", "HASCO"});
  Step("select", {"2014", "HASCO"});
  Step("select", {"2012", kPinPointGate});
  Probe([](HWND d) {
    EXPECT_TRUE(TypeLabels(d).empty());
    EXPECT_EQ(Text(d, 2014), "HASCO");
    EXPECT_EQ(ComboItems(d, 2015), SeriesOf("HASCO/细水口/WidthSeries.txt"));
    const CString params = Catalogue("HASCO/细水口/模架配件参数/250300ComponentParam.txt");
    EXPECT_EQ(R().DIA_GPIN, GetItem(params, 1, 1));
    EXPECT_EQ(R().GPY1, Position("300", GetItem(params, 4, 1)));
    EXPECT_EQ(R().GPY4, R().GPY1);
    EXPECT_EQ(R().DIA_SUPPORTPIN, GetItem(params, 32, 1));
    EXPECT_EQ(R().SPINX1, Position("250", GetItem(params, 33, 1)));
  });
  Step("select", {"2015", "300"});
  Probe([](HWND d) { ExpectHascoSize(d, kPinPointGate, "HASCO", "300", "300"); });
  Step("select", {"2014", "LKM"});
  Probe([](HWND d) {
    ExpectHascoSize(d, kPinPointGate, "LKM", "300", "300");
    EXPECT_EQ(TypeLabels(d).size(), 24u);
  });
  EXPECT_EQ(RunDialog(), IDCANCEL);
  EXPECT_EQ(ProbesRun(), 3);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{});
}

// HASCO pin-point bases built by the dialog's OK: no failure, and the stack of HASCO's plates.
class HascoBuild : public dialog_test::DialogTestOn<moldbase_testing::BuildTest> {
 protected:
  void SetUp() override {
    DialogTestOn::SetUp();
    UseShippedSupplierLists(root().path());
  }
};

TEST_F(HascoBuild, HascoPinPointBasesBuildWithoutFailures) {
  const struct {
    const char* gate;
    const char* type;
    const char* w;
    const char* l;
  } cases[] = {{kPinPointGate, "DAI型", "300", "400"}, {kSimplifiedPinPointGate, "FCI型", "200", "250"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Step("select", {"2013", "HASCO"});
    Step("select", {"2012", c.gate});
    Step("select", {"2014", "LKM"});
    Step("select", {"2015", c.w});
    Step("select", {"2016", c.l});
    Step("select", {"2017", c.type});
    Step("click", {"IDOK"});
    CDlgMoldbase dialog;
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const MoldBaseBuildResult* built = LastBuiltMoldBase();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(moldbase_testing::Texts(built->Failures), std::vector<std::string>{});
    EXPECT_EQ(R().MBSUPPLIER, "HASCO");
    EXPECT_EQ(R().MBTYPE, c.gate);
    // The plates of HASCO's size in the stack: the top clamp plate of the pin-point gates,
    // the space blocks, the bottom clamp plate.
    const CString plates = Catalogue(std::string("HASCO/模板参数/") + c.w + "PlateDefaultTSeries.txt");
    const std::vector<std::string> lengths = SeriesOf(std::string("HASCO/") + c.gate + "/" + c.w + "LSeries.txt");
    const int k = static_cast<int>(std::find(lengths.begin(), lengths.end(), c.l) - lengths.begin()) + 1;
    const std::pair<PlateKind, CString> expected[] = {{PlateKind::TopClampPlate, GetItem(plates, 6, k)},
                                                      {PlateKind::RunnerStripperPlate, R().THICKNESS_RSP},
                                                      {PlateKind::RightSpaceBlock, GetItem(plates, 8, k)},
                                                      {PlateKind::EjectorPlate, GetItem(plates, 3, k)},
                                                      {PlateKind::BottomClampPlate, GetItem(plates, 4, k)}};
    for (const auto& [kind, thickness] : expected) {
      const auto plate = std::find_if(built->Stack.begin(), built->Stack.end(),
                                      [kind = kind](const StackedPlate& p) { return p.kind == kind; });
      ASSERT_NE(plate, built->Stack.end()) << thickness.str();
      EXPECT_DOUBLE_EQ(plate->thickness, std::atof(thickness)) << plate->model.str();
    }
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
    session().journal().Clear();
  }
}

}  // namespace

}  // namespace definition_hasco_bases_test
