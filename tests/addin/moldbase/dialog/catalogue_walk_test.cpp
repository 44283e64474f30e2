// A walk through the shipped mold-base catalogue as a designer would check it: every plate
// supplier, gate type and standard size, with every guide supplier the dialog offers for the
// gate type, is chosen as the definition dialog chooses it (the plate thicknesses of the
// size, the guide supplier's standard size for it and its component parameter file, the
// dialog's own placing of pins and screws, the catalogue data of their diameters), and then
// every counterbore and bush head must keep its wall to the plate edges and to its
// neighbours in the same plate.
//
// The plates looked at, in plan (vertical space-block layout, no ejector-plate offsets):
//   cavity side, W x L: guide bush heads, support-pin bush heads (pin-point gates) and the
//     cavity-plate screw counterbores (not in pin-point bases, whose cavity plates hang on
//     the support pins);
//   ejector plates, between the space blocks: return pin heads, ejector guide bush heads,
//     ejector-plate screw counterbores;
//   space blocks: the core-plate and space-block screws' clearance holes within the block,
//     and their counterbores in the bottom clamp plate; on pin-point bases the support pins
//     too, which reach down into the block (their hole, with the collar at the pin-point
//     gate's pin end) and on a long stroke into the bottom clamp plate (their hole); in both
//     layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "addin/moldbase/record/moldbase_fixture.h"
#include "common/catalogue_text.h"
#include "host/model/assembly.h"
#include "host/relations/relations.h"
#include "moldbase/accessories/space_block_dialog.h"
#include "moldbase/builder/plate_rows.h"
#include "moldbase/builder/standard_part_tables.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/component_refresh.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"
#include "win32/file_system.h"

namespace catalogue_walk_test {

namespace {

using moldbase_testing::RecordTest;

constexpr double kWall = 3;  // mm of material between a hole and a plate edge
constexpr double kGap = 2;   // mm between two holes

MoldBaseRecordType& R() { return MoldBaseRecord; }
const CString& Field(const std::string& name) { return R().Field(FindMoldBaseField(name.c_str())); }

struct Hole {
  std::string name;
  double x, y, r;
  // Whether its wall to the plate's edges is looked at (a support pin's place in the block is
  // the pin's own, worked out for the plates above; only its neighbours in the block are).
  bool edges = true;
};

// A rectangle of a plate in plan.
struct Plate {
  std::string name;
  double left, right, bottom, top;
  std::vector<Hole> holes;
};

// The four pins of a kind at their quadrants (pin 1 top right, 2 top left, 3 bottom left,
// 4 bottom right), from the record's distances.
void AddCornerPins(Plate& plate, const std::string& kind, const std::string& xs, const std::string& ys, double radius,
                   std::vector<int> pins = {1, 2, 3, 4}) {
  const int sx[] = {1, -1, -1, 1}, sy[] = {1, 1, -1, -1};
  for (int i : pins)
    plate.holes.push_back({kind + std::to_string(i), sx[i - 1] * RecordNumber(Field(xs + std::to_string(i))),
                           sy[i - 1] * RecordNumber(Field(ys + std::to_string(i))), radius});
}

// Screws of a pattern: their own signed positions, as many as the count.
void AddScrews(Plate& plate, const std::string& kind, const std::string& xs, const std::string& ys, int count,
               double radius, double xSign = 1) {
  for (int i = 1; i <= count; ++i)
    plate.holes.push_back({kind + std::to_string(i), xSign * RecordNumber(Field(xs + std::to_string(i))),
                           RecordNumber(Field(ys + std::to_string(i))), radius});
}

std::vector<std::string> Problems(const Plate& plate) {
  std::vector<std::string> found;
  char text[200];
  for (const Hole& h : plate.holes) {
    if (!h.edges) continue;
    const double wall = std::min({plate.right - h.x, h.x - plate.left, plate.top - h.y, h.y - plate.bottom}) - h.r;
    if (wall < kWall) {
      std::snprintf(text, sizeof text, "%s: %s at (%g, %g) leaves a wall of %.1f", plate.name.c_str(), h.name.c_str(),
                    h.x, h.y, wall);
      found.push_back(text);
    }
  }
  for (size_t i = 0; i < plate.holes.size(); ++i)
    for (size_t j = i + 1; j < plate.holes.size(); ++j) {
      const Hole& a = plate.holes[i];
      const Hole& b = plate.holes[j];
      const double gap = std::hypot(a.x - b.x, a.y - b.y) - a.r - b.r;
      if (gap < kGap) {
        std::snprintf(text, sizeof text, "%s: %s and %s %s %.1f", plate.name.c_str(), a.name.c_str(), b.name.c_str(),
                      gap < 0 ? "overlap by" : "are only", gap < 0 ? -gap : gap);
        found.push_back(text);
      }
    }
  return found;
}

std::vector<std::string> SeriesOf(const CString& path) {
  std::vector<std::string> entries;
  const CString text = ReadFileAll(path);
  for (int i = 1; i <= CountSubString(text, "#"); ++i) entries.push_back(GetItem(text, i, 2).str());
  return entries;
}

class CatalogueWalk : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    UseShippedInstallation();
  }

  // The record as the dialog leaves it after the size was chosen: the plates of the size,
  // then the component data refresh of the guide supplier's standard size for it.
  void ChooseSize(const CString& supplier, const char* gate, const std::string& w, const std::string& l, int k,
                  const CString& guideSupplier = "") {
    const CString guides = guideSupplier.IsEmpty() ? supplier : guideSupplier;
    R().Clear();
    R().MBTYPE = gate;
    R().MBSUPPLIER = supplier;
    R().GPSUPPLIER = R().EGPSUPPLIER = guides;
    R().MBW = R().MBWIDTH = w.c_str();
    R().MBL = R().MBLENGTH = l.c_str();
    R().SBLAYOUT = "纵向";
    for (CString* offset : {&R().OFFSETEP_X1, &R().OFFSETEP_X2, &R().OFFSETEP_Y1, &R().OFFSETEP_Y2}) *offset = "0";
    R().CLAMPW_X1 = R().CLAMPW_X2 = "0";
    ApplyPlateDefaults(ReadPlateDefaults(supplier), k, gate);
    ASSERT_EQ(ComputeStandardWidth(guides, gate, RecordNumber(w.c_str())), 0);
    ASSERT_EQ(ComputeStandardLength(guides, gate, RecordNumber(l.c_str())), 0);
    if (guides == supplier) {
      EXPECT_EQ(MoldBaseDialogState.StandardWidth, w.c_str());
      EXPECT_EQ(MoldBaseDialogState.StandardLength, l.c_str());
    }
    const RefreshSizes sizes = SizesOf(w.c_str(), l.c_str());
    const ComponentParams params = ComponentParams::Read(guides, gate);
    ASSERT_FALSE(params.Empty());
    const EdgeDistances e = StoreComponentParams(params, ParamLines::All, gate, sizes);
    PlaceGuidePins(e, sizes, true, true);
    PlaceSupportPins(e, sizes, true, true);
    PlaceReturnPins(e, sizes, true);
    PlaceEjectorGuidePins(e, sizes, true);
    SetAllScrewPatterns();
    ASSERT_EQ(LoadGuidePinBushData(guides, R().DIA_GPIN), 0) << R().DIA_GPIN.str();
    if (IsPinPointGate(gate)) {
      ASSERT_EQ(LoadSupportPinBushData(guides, R().DIA_SUPPORTPIN), 0) << R().DIA_SUPPORTPIN.str();
    }
    ASSERT_EQ(LoadReturnPinData(guides, R().DIA_RP), 0) << R().DIA_RP.str();
    ASSERT_EQ(LoadEgpBushData(guides, R().DIA_EGP), 0) << R().DIA_EGP.str();
    ASSERT_EQ(LoadCavityScrewData(R().DIA_CVSCREW), 0) << R().DIA_CVSCREW.str();
    ASSERT_EQ(LoadCoreScrewData(R().DIA_CRSCREW), 0);
    ASSERT_EQ(LoadSpaceBlockScrewData(R().DIA_SBSCREW), 0) << R().DIA_SBSCREW.str();
    ASSERT_EQ(LoadEjectorPlateScrewData(R().DIA_EPSCREW), 0) << R().DIA_EPSCREW.str();
  }

  std::vector<Plate> Plates(const char* gate) {
    const ComponentCatalogueDataType& c = ComponentCatalogueData;
    const double W = RecordNumber(R().MBWIDTH), L = RecordNumber(R().MBLENGTH);
    std::vector<Plate> plates;

    Plate cavity{"cavity plates", -W / 2, W / 2, -L / 2, L / 2, {}};
    if (std::string(gate) != kSimplifiedPinPointGate)
      AddCornerPins(cavity, "guide bush ", "GPX", "GPY", RecordNumber(c.GPDATA_9) / 2 + 0.5);
    if (IsPinPointGate(gate)) {
      AddCornerPins(cavity, "support pin bush ", "SPINX", "SPINY", RecordNumber(c.SPINDATA_7) / 2 + 0.5);
    } else {
      AddScrews(cavity, "cavity screw ", "CVSCREWX", "CVSCREWY", RecordWholeNumber(R().QTY_CVSCREW),
                RecordNumber(c.CVSCREWDATA_8) / 2);
    }
    plates.push_back(cavity);

    const double inner = W / 2 - RecordNumber(R().WIDTH_SB) - RecordNumber(R().CLEARANCE_SB);
    Plate ejector{"ejector plates", -inner, inner, -L / 2, L / 2, {}};
    AddCornerPins(ejector, "return pin ", "RPX", "RPY", RecordNumber(c.RPDATA_3) / 2 + 0.5);
    AddCornerPins(ejector, "ejector guide bush ", "EGPX", "EGPY", RecordNumber(c.EGPDATA_7) / 2 + 0.5,
                  RecordWholeNumber(R().QTY_EGP) == 2 ? std::vector<int>{1, 3} : std::vector<int>{1, 2, 3, 4});
    AddScrews(ejector, "ejector plate screw ", "EPSCREWX", "EPSCREWY", RecordWholeNumber(R().QTY_EPSCREW),
              RecordNumber(c.EPSCREWDATA_8) / 2);
    plates.push_back(ejector);

    for (Plate& p : BlockPlates(W, L, SupportPinsInTheBlock(gate, false))) plates.push_back(p);
    return plates;
  }

  // The support pins of a pin-point base where they stand in the right space block, in the
  // frame the record measures the block's screws in: its hole (with the collar on the
  // pin-point gate's pins, the wider) and its hole alone, which reaches the bottom clamp
  // plate on a long stroke; each against the screws, not the block's faces. Across the width the blocks are turned a quarter clockwise, seen
  // from the fixed half, about the mold's axis (the right block comes to the front): there
  // the pins of the front end stand in it, the fourth 2 mm further in.
  static std::vector<std::pair<Hole, Hole>> SupportPinsInTheBlock(const char* gate, bool crosswise) {
    if (!IsPinPointGate(gate)) return {};
    const ComponentCatalogueDataType& c = ComponentCatalogueData;
    const bool pinPoint = std::string(gate) == kPinPointGate;
    const double hole = (pinPoint ? RecordNumber(c.SPINDATA_15) + 4 : RecordNumber(R().DIA_SUPPORTPIN) + 5) / 2;
    const double around = pinPoint ? std::max(hole, RecordNumber(c.SPINDATA_12) / 2) : hole;
    const int sx[] = {1, -1, -1, 1}, sy[] = {1, 1, -1, -1};
    std::vector<std::pair<Hole, Hole>> pins;
    for (int i = 1; i <= 4; ++i) {
      const double x = sx[i - 1] * RecordNumber(Field("SPINX" + std::to_string(i)));
      const double y = sy[i - 1] * RecordNumber(Field("SPINY" + std::to_string(i)));
      // The block's frame: turned back by the quarter.
      const double bx = crosswise ? -y : x, by = crosswise ? x : y;
      if (bx <= 0) continue;
      const std::string name = "support pin " + std::to_string(i);
      pins.push_back({{name, bx, by, around, false}, {name, bx, by, hole, false}});
    }
    return pins;
  }

  // The right space block, `across` the blocks' direction and `along` it (the record's
  // screw positions are measured so in either layout): the screws' clearance holes through
  // it; their heads in the bottom clamp plate beside each other.
  static std::vector<Plate> BlockPlates(double across, double along,
                                        const std::vector<std::pair<Hole, Hole>>& supportPins) {
    const ComponentCatalogueDataType& c = ComponentCatalogueData;
    const int core = RecordWholeNumber(R().QTY_CRSCREWR);
    Plate block{"space block", across / 2 - RecordNumber(R().WIDTH_SB), across / 2, -along / 2, along / 2, {}};
    AddScrews(block, "core screw ", "CRSCREWRX", "CRSCREWRY", core, RecordNumber(c.CRSCREWDATA_7) / 2);
    for (int i : {1, 4})
      block.holes.push_back({"space block screw " + std::to_string(i),
                             RecordNumber(Field("SBSCREWX" + std::to_string(i))),
                             RecordNumber(Field("SBSCREWY" + std::to_string(i))), RecordNumber(c.SBSCREWDATA_7) / 2});
    Plate heads{"bottom clamp plate", -across, across, -along / 2, along / 2, {}};
    AddScrews(heads, "core screw ", "CRSCREWRX", "CRSCREWRY", core, RecordNumber(c.CRSCREWDATA_8) / 2);
    for (int i : {1, 4})
      heads.holes.push_back({"space block screw " + std::to_string(i),
                             RecordNumber(Field("SBSCREWX" + std::to_string(i))),
                             RecordNumber(Field("SBSCREWY" + std::to_string(i))), RecordNumber(c.SBSCREWDATA_8) / 2});
    for (const auto& [inBlock, below] : supportPins) {
      block.holes.push_back(inBlock);
      heads.holes.push_back(below);
    }
    return {block, heads};
  }

  // The space blocks across the width, as the space-block dialog's layout radio and OK place
  // them: the blocks run along the ends, the core screws' rows spaced over their first row.
  static std::vector<Plate> CrosswiseBlockPlates(const char* gate) {
    R().SBLAYOUT = "横向";
    PlaceForSpaceBlocks(false);
    std::vector<Plate> plates =
        BlockPlates(RecordNumber(R().MBLENGTH), RecordNumber(R().MBWIDTH), SupportPinsInTheBlock(gate, true));
    for (Plate& p : plates) p.name += " across the width";
    return plates;
  }
};

TEST_F(CatalogueWalk, NoHoleBreaksThroughAPlateEdgeOrIntoAnother) {
  int sizes = 0, mixed = 0;
  const CString catalogue = AddInRootFolder + kMoldBaseCatalogueFolder;
  for (const win32::FolderEntry& folder : win32::ListFolder(catalogue.str(), "*")) {
    if (!folder.is_directory) continue;
    const CString supplier = folder.name.c_str();
    for (const char* gate : {kLargeGate, kPinPointGate, kSimplifiedPinPointGate, kHotRunnerGate}) {
      // The guide suppliers of the gate type's list; the plate supplier's own guide
      // components too, which the record keeps when the gate type changes.
      std::vector<std::string> guides =
          SeriesOf(catalogue + (IsPinPointGate(gate) ? "moldbase_supplier1.txt" : "moldbase_supplier.txt"));
      if (std::find(guides.begin(), guides.end(), folder.name) == guides.end()) guides.push_back(folder.name);
      for (const std::string& w : SeriesOf(WidthSeriesPath(supplier, gate))) {
        const std::vector<std::string> lengths = SeriesOf(LengthSeriesPath(supplier, gate, w.c_str()));
        for (size_t k = 0; k < lengths.size(); ++k)
          for (const std::string& guide : guides) {
            const std::string size = folder.name + " " + gate + " " + w + " x " + lengths[k] + ", guides " + guide;
            SCOPED_TRACE(size);
            ChooseSize(supplier, gate, w, lengths[k], static_cast<int>(k + 1), guide.c_str());
            if (HasFatalFailure()) return;
            std::vector<Plate> plates = Plates(gate);
            for (Plate& p : CrosswiseBlockPlates(gate)) plates.push_back(p);
            for (const Plate& plate : plates)
              for (const std::string& problem : Problems(plate)) ADD_FAILURE() << size << ": " << problem;
            ++(guide == folder.name ? sizes : mixed);
          }
      }
    }
  }
  EXPECT_GT(sizes, 300);
  EXPECT_GT(mixed, 200);
  EXPECT_TRUE(MessageAreaTexts().empty());
}

// The walk finds what it is there to find: a guide bush head pushed into the plate edge and
// onto a cavity screw.
TEST_F(CatalogueWalk, TheWalkSeesACounterboreAtTheEdge) {
  ChooseSize("LKM", kLargeGate, "270", "300", 2);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<Plate> plates = Plates(kLargeGate);
  EXPECT_TRUE(Problems(plates[0]).empty());
  plates[0].holes[0].x = plates[0].right - plates[0].holes[0].r;  // no wall left
  const Hole& screw = plates[0].holes[4];
  ASSERT_EQ(screw.name, "cavity screw 1");
  plates[0].holes[1].x = screw.x - 5;  // onto the first cavity screw
  plates[0].holes[1].y = screw.y;
  const std::vector<std::string> found = Problems(plates[0]);
  auto said = [&found](const std::string& part) {
    for (const std::string& text : found)
      if (text.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(said("cavity plates: guide bush 1 at")) << found.front();
  EXPECT_TRUE(said("guide bush 2 and cavity screw 1 overlap by")) << found.back();
}

}  // namespace


namespace {

host::Model* Below(host::Model* top, std::vector<int> path) {
  host::Model* model = nullptr;
  return host::FollowPath(host::ModelPath{top, std::move(path)}, &model) ? model : nullptr;
}

// Writes a table's rows into a model of the session as the build writes them: each row's value
// with its side.
void WriteRows(host::Model* model, const DimensionTable& rows) {
  for (const DimensionRow& row : rows)
    if (const host::Dimension* d = row.set ? model->FindDimensionBySymbol(row.symbol) : nullptr)
      model->SetDimensionValue(*d, std::fabs(row.value), row.value < 0);
}

void SetText(host::Model* model, const char* name, const CString& text) {
  if (model->FindParameter(name)) return testing_support::SetParameterText(model, name, text.str());
  const host::Feature* owner = nullptr;
  for (const host::Feature* f : model->features())
    if (!owner && f->FindParameter(name)) owner = f;
  ASSERT_NE(owner, nullptr) << name;
  testing_support::SetFeatureParameterText(model, owner->id, name, text.str());
}

double Real(host::Model* model, const char* name) {
  if (const host::Dimension* d = model->FindDimensionBySymbol(name)) return d->Signed();
  const host::Parameter* p = model->FindParameter(name);
  return p ? p->value.real : -1;
}

}  // namespace

// The ejector space's own parts, placed by the templates' relations on the values a build
// writes (the core components' datums, the ejector retainer plate's rows, the injector model's
// return pins, the stored counts), on every base of the catalogue in both layouts: core_else's
// limit pin and the retainer plate's hole for its screw stand at one place, clear of the return
// pins (their heads, stop pins and the spring round them where it stands), the ejector guide
// bushes' heads, the ejector plates' screws' counterbores and the plates' edges, with the guide
// rod across the middle from it; the support pillars' points clear of all that too, for pillars
// of 30 (25 on the bases 150 x 150), in the four quarters. The spring round the return pins,
// where its bore clears them, stands clear of the space block beside it and inside the plates.
TEST_F(CatalogueWalk, TheEjectorSpacesPartsFindRoomOnEveryBase) {
  host::Model* core =
      session().OpenModel(testing_support::InstallDir() + "/mold_model/common/core.asm", host::ModelType::Assembly);
  ASSERT_NE(core, nullptr);
  host::Model* comp = Below(core, {48});
  host::Model* erp = Below(core, {46, 65});
  host::Model* coreElse = Below(core, {50});
  ASSERT_TRUE(comp && erp && coreElse);
  host::Model* spring = Below(coreElse, {103});
  ASSERT_NE(spring, nullptr);
  const double springOuter = Real(spring, "d2"), springBore = springOuter - 2 * Real(spring, "d4");
  int bases = 0, narrow = 0;
  const CString catalogue = AddInRootFolder + kMoldBaseCatalogueFolder;
  for (const win32::FolderEntry& folder : win32::ListFolder(catalogue.str(), "*")) {
    if (!folder.is_directory) continue;
    const CString supplier = folder.name.c_str();
    for (const char* gate : {kLargeGate, kPinPointGate, kSimplifiedPinPointGate, kHotRunnerGate}) {
      const std::vector<std::string> guides =
          SeriesOf(catalogue + (IsPinPointGate(gate) ? "moldbase_supplier1.txt" : "moldbase_supplier.txt"));
      for (const std::string& w : SeriesOf(WidthSeriesPath(supplier, gate))) {
        const std::vector<std::string> lengths = SeriesOf(LengthSeriesPath(supplier, gate, w.c_str()));
        for (size_t k = 0; k < lengths.size(); ++k)
          for (const std::string& guide : guides)
            for (const bool crosswise : {false, true}) {
              const std::string size = folder.name + " " + gate + " " + w + " x " + lengths[k] + ", guides " + guide +
                                       (crosswise ? ", crosswise" : "");
              SCOPED_TRACE(size);
              ChooseSize(supplier, gate, w, lengths[k], static_cast<int>(k + 1), guide.c_str());
              if (HasFatalFailure()) return;
              if (crosswise) {
                R().SBLAYOUT = "横向";
                PlaceForSpaceBlocks(false);
              }
              // What a build writes on the models the relations read.
              MoldBaseBuildInput input;
              input.Choices.GateType = gate;
              input.Choices.GuideSupplier = guide.c_str();
              input.Choices.Width = w.c_str();
              input.Choices.Length = lengths[k].c_str();
              input.Choices.HasTopClampPlate = true;
              R().EJPLATE = R().SPACEBLOCK = R().EGP = "YES";
              R().QTY_RP = "4";
              StackValues stack;
              ComputeStartValues(R(), input.Choices, &stack);
              ComputeCoreValues(R(), input.Choices, &stack);
              PlateInputs in{R(), ComponentCatalogueData, stack, input, "common", CoreDepths()};
              in.depths = ComputeCoreDepths(in);
              WriteRows(erp, PlateTableOf(PlateKind::EjectorRetainerPlate, in).rows);
              WriteRows(comp, CoreComponentRows({R(), ComponentCatalogueData, input, stack}));
              const int egps = R().EGP == "NO" ? 0 : RecordWholeNumber(R().QTY_EGP);
              SetText(comp, "EGPIN1_ID", egps > 0 ? "101" : "0");
              SetText(comp, "EGP_COUNT", R().QTY_EGP);
              SetText(comp, "SCREWEP_COUNT", R().QTY_EPSCREW);
              // The return pins' diameter and number, which the top assembly's relations copy from
              // the injector model.
              testing_support::SetParameterReal(coreElse, "RP_DIA", RecordNumber(R().DIA_RP));
              testing_support::SetParameterReal(coreElse, "RP_QTY", RecordNumber(R().QTY_RP));
              host::RelationFailure failure;
              ASSERT_TRUE(host::EvaluateRelations(core, &failure)) << failure.Text();
              ++bases;

              // The two places alike.
              const double lx = Real(coreElse, "LIMIT_PIN_X"), ly = Real(coreElse, "LIMIT_PIN_Y");
              EXPECT_DOUBLE_EQ(Real(erp, "LimitPin_X"), lx);
              EXPECT_DOUBLE_EQ(Real(erp, "LimitPin_Y"), ly);
              const double px = Real(coreElse, "PILLAR_X"), py = Real(coreElse, "PILLAR_Y");

              // Clear of the base's parts, the catalogue's sizes.
              const ComponentCatalogueDataType& c = ComponentCatalogueData;
              const double X = RecordNumber(crosswise ? R().MBLENGTH : R().MBWIDTH) / 2;
              const double Y = RecordNumber(crosswise ? R().MBWIDTH : R().MBLENGTH) / 2;
              const double rp = RecordNumber(R().DIA_RP), rpx = std::fabs(RecordNumber(R().RPX1)),
                           rpy = std::fabs(RecordNumber(R().RPY1));
              const bool springStands = springBore >= rp + 0.5;
              if (springStands) {
                EXPECT_GE(X - RecordNumber(R().WIDTH_SB) - rpx, springOuter / 2 + 1)
                    << "the spring beside the space block";
                EXPECT_GE(Y - rpy, springOuter / 2 + 1) << "the spring inside the plates' outline";
              }
              Plate space{"ejector space",
                          -(X - RecordNumber(R().WIDTH_SB) - RecordNumber(R().CLEARANCE_SB)),
                          X - RecordNumber(R().WIDTH_SB) - RecordNumber(R().CLEARANCE_SB),
                          -Y,
                          Y,
                          {}};
              const double around =
                  std::max({10.0, RecordNumber(c.RPDATA_3) / 2 + 0.5, springStands ? springOuter / 2 : 0.0});
              AddCornerPins(space, "return pin ", "RPX", "RPY", around);
              const int egpOrder[] = {1, 3, 2, 4, 5, 6};
              for (int n = 0; n < std::min(egps, 6); ++n) {
                const int i = egpOrder[n];
                space.holes.push_back({"ejector guide bush " + std::to_string(i),
                                       std::fabs(RecordNumber(Field("EGPX" + std::to_string(i)))),
                                       std::fabs(RecordNumber(Field("EGPY" + std::to_string(i)))),
                                       RecordNumber(c.EGPDATA_7) / 2 + 0.5});
              }
              AddScrews(space, "ejector plate screw ", "EPSCREWX", "EPSCREWY", RecordWholeNumber(R().QTY_EPSCREW),
                        RecordNumber(c.EPSCREWDATA_8) / 2);
              const double room = Real(coreElse, "PILLAR_ROOM");
              ASSERT_TRUE(room == 30 || room == 25) << room;
              const double pillar = room / 2 + 0.5;  // the pillar's hole
              if (room < 30) ++narrow;
              const int sx[] = {1, -1, -1, 1}, sy[] = {1, 1, -1, -1};
              for (int q = 0; q < 4; ++q) space.holes.push_back({"pillar", sx[q] * px, sy[q] * py, pillar});
              space.holes.push_back({"limit pin", lx, ly, 12.5});
              space.holes.push_back({"guide rod", -lx, ly, 12.5});
              // Each part of the ejector space's own 2 mm from the others and from the plates' edges.
              for (const std::string& problem : Problems(space))
                if ((problem.find("pillar") != std::string::npos || problem.find("limit pin") != std::string::npos ||
                     problem.find("guide rod") != std::string::npos) &&
                    problem.find("leaves a wall of 2.") == std::string::npos)
                  ADD_FAILURE() << problem;
            }
      }
    }
  }
  EXPECT_GT(bases, 1000);
  EXPECT_LT(narrow, bases / 20);  // the pillars of 25 are the narrowest bases' only
}

}  // namespace catalogue_walk_test
