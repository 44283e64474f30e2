// The optional plates of a built project from build to build: added to their sub-assembly
// with their id stored, kept, removed and forgotten; a stored id that names nothing any
// more or another model; a sub-assembly without the carrier of its ids; the runner stripper
// plate's name when the gate type goes to or from the hot runner.
#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>

#include "build_fixture.h"
#include "host/model/geometry.h"
#include "host/files/model_file.h"
#include "host/solids/solid_search.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "support/session_fixture.h"

namespace moldbase_testing {

namespace optional_plates_test {
namespace optional_plates_test {
namespace {

using host::ModelType;

std::string StoredId(const host::Model* m, const char* name) {
  const host::Feature* f = m->FindFeature(7);
  const host::Parameter* p = f ? f->FindParameter(name) : nullptr;
  return p ? p->value.text : "<missing>";
}

// The components of a sub-assembly: feature id and model.
std::vector<std::pair<int, std::string>> Components(const host::Model* m) {
  std::vector<std::pair<int, std::string>> list;
  for (const auto& f : m->features())
    if (f->component) list.emplace_back(f->id, f->component->model ? f->component->model->name() : "");
  return list;
}

const StackedPlate* Stacked(const MoldBaseBuildResult& result, PlateKind kind) {
  for (const StackedPlate& p : result.Stack)
    if (p.kind == kind) return &p;
  return nullptr;
}

class OptionalPlates : public BuildTest {
 protected:
  MoldBaseBuildResult Cushion(const char* wanted) {
    return Build([wanted](MoldBaseBuildInput&) {
      MoldBaseRecord.CAV_ADDITION_PLT1 = wanted;
      MoldBaseRecord.CAV_ADDPLT1_THICK = "20";
    });
  }
};

// Absent, added (its id stored), kept, removed ("0"), and a further build without it
// changes nothing; the stack of each build marks what happened to it.
TEST_F(OptionalPlates, ACushionPlateIsAddedKeptRemovedAndForgotten) {
  BuildNewProject();
  host::Model* plates = Asm("T1_CAVITY_PLATE");
  ASSERT_NE(plates, nullptr);
  ASSERT_EQ(StoredId(plates, "CAV_ADDPLT1_ID"), "0");
  const auto before = Components(plates);

  const MoldBaseBuildResult added = Cushion("YES");
  ASSERT_EQ(added.Outcome, MoldBaseBuildOutcome::Built);
  EXPECT_TRUE(added.Failures.empty()) << Texts(added.Failures).front();
  const int id = std::atoi(StoredId(plates, "CAV_ADDPLT1_ID").c_str());
  ASSERT_GE(id, 1);
  ASSERT_NE(plates->FindFeature(id), nullptr);
  EXPECT_EQ(plates->FindFeature(id)->component->model, Prt("T1_CUSHION_PLATE"));
  EXPECT_EQ(Components(plates).size(), before.size() + 1);
  ASSERT_NE(Stacked(added, PlateKind::CushionPlate), nullptr);
  EXPECT_EQ(Stacked(added, PlateKind::CushionPlate)->change, PlateChange::Added);
  EXPECT_EQ(Stacked(added, PlateKind::TopClampPlate)->change, PlateChange::Kept);
  EXPECT_EQ(Stacked(added, PlateKind::APlate)->change, PlateChange::None);
  // Its table: the number below the top clamp plate, its thickness.
  const host::Model* cushion = Prt("T1_CUSHION_PLATE");
  EXPECT_EQ(Param(cushion, 0, "PLATE_NO"), "2");
  EXPECT_EQ(Dim(cushion, "d13")->value, 20);

  const MoldBaseBuildResult kept = Cushion("YES");
  EXPECT_TRUE(kept.Failures.empty());
  EXPECT_EQ(StoredId(plates, "CAV_ADDPLT1_ID"), std::to_string(id));
  EXPECT_EQ(Components(plates).size(), before.size() + 1);
  EXPECT_EQ(Stacked(kept, PlateKind::CushionPlate)->change, PlateChange::Kept);
  EXPECT_TRUE(kept.Removed.empty());

  const MoldBaseBuildResult removed = Cushion("NO");
  EXPECT_TRUE(removed.Failures.empty());
  EXPECT_EQ(StoredId(plates, "CAV_ADDPLT1_ID"), "0");
  EXPECT_EQ(plates->FindFeature(id), nullptr);
  EXPECT_EQ(Components(plates), before);
  EXPECT_EQ(Stacked(removed, PlateKind::CushionPlate), nullptr);
  ASSERT_EQ(removed.Removed.size(), 1u);
  EXPECT_EQ(removed.Removed[0].model, "T1_CUSHION_PLATE");
  EXPECT_NE(Prt("T1_CUSHION_PLATE"), nullptr);  // the model itself stays

  session().journal().Clear();
  const MoldBaseBuildResult again = Cushion("NO");
  EXPECT_TRUE(again.Failures.empty());
  EXPECT_TRUE(again.Removed.empty());
  EXPECT_EQ(Components(plates), before);
  EXPECT_EQ(StoredId(plates, "CAV_ADDPLT1_ID"), "0");
  for (const std::string& text : session().journal().TextsOf(host::JournalKind::Model))
    EXPECT_EQ(text.find("deleted"), std::string::npos) << text;
}

// A component the designer deleted by hand: its id is trusted, the plate is not assembled
// again while the id is stored, and the summary names it; once the plate is no longer
// wanted the id is forgotten without a failure.
TEST_F(OptionalPlates, AStaleIdIsTrustedNamedAndThenForgotten) {
  BuildNewProject();
  host::Model* plates = Asm("T1_CAVITY_PLATE");
  ASSERT_EQ(StoredId(plates, "TOP_PLT_ID"), "51");
  ASSERT_TRUE(plates->RemoveFeature(51));
  const auto before = Components(plates);

  const MoldBaseBuildResult kept = Build();
  EXPECT_EQ(Components(plates), before);
  EXPECT_EQ(StoredId(plates, "TOP_PLT_ID"), "51");
  EXPECT_EQ(Texts(kept.Failures),
            std::vector<std::string>{"元件已不在装配中，未重新装配：T1_CAVITY_PLATE.ASM 的 TOP_PLT_ID = 51"});

  // The type AH has no top clamp plate: the id that names nothing is forgotten.
  const MoldBaseBuildResult gone = Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.MOLDBASETYPE = "AH";
    TakeChoices(in);
  });
  EXPECT_TRUE(gone.Failures.empty()) << Texts(gone.Failures).front();
  EXPECT_EQ(StoredId(plates, "TOP_PLT_ID"), "0");
  EXPECT_EQ(Components(plates), before);
  EXPECT_TRUE(gone.Removed.empty());
}

// A stored id that names another model's component (here the A plate's): nothing is
// deleted, the id is reset and named in the summary.
TEST_F(OptionalPlates, AnIdOfAnotherComponentIsResetNotDeleted) {
  BuildNewProject();
  host::Model* plates = Asm("T1_CAVITY_PLATE");
  testing_support::SetFeatureParameterText(plates, 7, "TOP_PLT_ID", "50");
  const MoldBaseBuildResult result = Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.MOLDBASETYPE = "AH";
    TakeChoices(in);
  });
  ASSERT_NE(plates->FindFeature(50), nullptr);
  EXPECT_EQ(plates->FindFeature(50)->component->model, Prt("T1_A_PLATE"));
  ASSERT_NE(plates->FindFeature(51), nullptr);  // the top clamp plate its id no longer names
  EXPECT_EQ(StoredId(plates, "TOP_PLT_ID"), "0");
  EXPECT_EQ(Texts(result.Failures),
            std::vector<std::string>{"元件号不属于该模板，未删除并已清零：T1_CAVITY_PLATE.ASM 的 TOP_PLT_ID = 50"});
  EXPECT_TRUE(result.Removed.empty());
}

// A plate sub-assembly whose template lacks the carrier of the stored ids: nothing is
// assembled into it (each build would add a further copy it could not find again), and
// the summary says so once.
TEST_F(OptionalPlates, WithoutTheCarrierNothingIsAssembled) {
  std::unique_ptr<host::Model> cavityPlates;
  std::string error;
  ASSERT_TRUE(host::LoadModelFile(CustomerFile("cavity_plate.asm").u8string(), &cavityPlates, &error)) << error;
  ASSERT_TRUE(cavityPlates->RemoveFeature(7));
  ASSERT_TRUE(host::SaveModelFile(*cavityPlates, CustomerFile("").u8string(), &error)) << error;
  const MoldBaseBuildResult result = Build([](MoldBaseBuildInput&) {
    MoldBaseRecord.CAV_ADDITION_PLT1 = "YES";
    MoldBaseRecord.CAV_ADDPLT1_THICK = "20";
  });
  ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
  const host::Model* plates = Asm("T1_CAVITY_PLATE");
  ASSERT_NE(plates, nullptr);
  EXPECT_EQ(Components(plates), (std::vector<std::pair<int, std::string>>{{50, "T1_A_PLATE"}, {51, "T1_TOP_PLATE"}}));
  EXPECT_EQ(Texts(result.Failures),
            std::vector<std::string>{"元件号参数所在的特征7缺失，未装配：T1_CAVITY_PLATE.ASM"});
  EXPECT_EQ(Stacked(result, PlateKind::CushionPlate)->change, PlateChange::None);
  EXPECT_NE(Prt("T1_CUSHION_PLATE"), nullptr);  // the plate is still dimensioned and named

  const MoldBaseBuildResult again = Build();
  EXPECT_EQ(Components(plates).size(), 2u);
  EXPECT_EQ(again.Failures.size(), 1u);
}

// From the hot runner to a pin-point gate: the runner stripper plate is found under the hot
// runner's entry of the model-name file, renamed to the pin-point entry, and its stored id
// (which names it under either entry) kept.
TEST_F(OptionalPlates, TheRunnerStripperPlateTakesTheNameOfItsGateType) {
  const MoldBaseBuildResult hot = Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.MBTYPE = kHotRunnerGate;
    MoldBaseRecord.RSP_OPEN = "NO";
    TakeChoices(in);
  });
  ASSERT_EQ(hot.Outcome, MoldBaseBuildOutcome::Built);
  host::Model* plates = Asm("T1_CAVITY_PLATE");
  const std::string id = StoredId(plates, "RSP_ID");
  ASSERT_NE(id, "0");
  host::Model* plate = Prt("T1_HR_SPACER_PLATE");
  ASSERT_NE(plate, nullptr);
  EXPECT_EQ(Stacked(hot, PlateKind::HotRunnerStripperPlate)->change, PlateChange::Added);
  EXPECT_EQ(Param(plate, 0, "PLATE_NO"), "2");

  const MoldBaseBuildResult pinPoint = Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.MBTYPE = kPinPointGate;
    TakeChoices(in);
  });
  EXPECT_TRUE(pinPoint.Failures.empty()) << Texts(pinPoint.Failures).front();
  EXPECT_EQ(plate, Prt("T1_RUNNER_STR_PLATE"));
  EXPECT_EQ(StoredId(plates, "RSP_ID"), id);
  EXPECT_EQ(Stacked(pinPoint, PlateKind::RunnerStripperPlate)->change, PlateChange::Kept);
  EXPECT_DOUBLE_EQ(Dim(plate, "d0")->value, 0.2);

  // The large gate has none: removed by its id under the pin-point name.
  const MoldBaseBuildResult large = Build([](MoldBaseBuildInput& in) {
    MoldBaseRecord.MBTYPE = kLargeGate;
    TakeChoices(in);
  });
  EXPECT_TRUE(large.Failures.empty());
  EXPECT_EQ(StoredId(plates, "RSP_ID"), "0");
  ASSERT_EQ(large.Removed.size(), 1u);
  EXPECT_EQ(large.Removed[0].model, "T1_RUNNER_STR_PLATE");
}

// Where a plate stands in its sub-assembly: the bottom and top of its outline (the plates stand
// in the mold's frame, their rows put them in the stack); {-1, -1} when the feature is not a
// component.
std::pair<double, double> Heights(host::Model* plates, int id) {
  const host::Feature* f = plates->FindFeature(id);
  if (!f || !f->component) return {-1, -1};
  host::Box box;
  if (!host::OccurrenceBox(host::ModelPath{plates, {id}}, &box)) return {-1, -1};
  return {box.min[2], box.max[2]};
}

// The plates a build puts on the A plate's outer face (Z 50) stand in a mold's order, each on
// the record thicknesses of those built under it: the cushion plate, the runner stripper
// plate, the hot-runner plate, then the top clamp plate (25 thick), each added at the default
// place of the cavity plates and put there by its own rows. A plate not built takes no room,
// also after it was removed. The hot-runner plate's rows leave the cushion plate's thickness
// out: the cavity plates' relation stands it on the plate under it, so that on a cushion plate
// it stands on the runner stripper plate all the same.
TEST_F(OptionalPlates, TheCavitySidePlatesStackInAMoldsOrder) {
  struct Row {
    const char* what;
    const char* gate;
    const char* rspOpen;
    const char* cushion;    // CAV_ADDITION_PLT1
    const char* hotRunner;  // CAV_ADDITION_PLT2
    // Expected: the bottom of each plate (0: not built) and of the top clamp plate.
    double cushionZ, rspZ, hotRunnerZ, topZ;
  };
  // Record thicknesses: cushion 18, runner stripper 30, hot-runner plate 35.
  const Row rows[] = {
      {"large gate, no optional plate", kLargeGate, "NO", "NO", "NO", 0, 0, 0, 50},
      {"large gate, cushion plate", kLargeGate, "NO", "YES", "NO", 50, 0, 0, 50 + 18},
      {"pin-point gate", kPinPointGate, "NO", "NO", "NO", 0, 50, 0, 50 + 30},
      {"pin-point gate on a cushion plate", kPinPointGate, "NO", "YES", "NO", 50, 50 + 18, 0, 50 + 18 + 30},
      {"pin-point gate opened with the A plate, cushion plate", kPinPointGate, "YES", "YES", "NO", 50, 0, 0,
       50 + 18},
      {"hot runner, every plate", kHotRunnerGate, "NO", "YES", "YES", 50, 50 + 18, 50 + 18 + 30, 50 + 18 + 30 + 35},
      {"hot runner without the cushion plate", kHotRunnerGate, "NO", "NO", "YES", 0, 50, 50 + 30, 50 + 30 + 35},
      {"back to the large gate without optional plates", kLargeGate, "NO", "NO", "NO", 0, 0, 0, 50},
  };
  BuildNewProject();
  host::Model* plates = Asm("T1_CAVITY_PLATE");
  ASSERT_NE(plates, nullptr);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const MoldBaseBuildResult result = Build([&row](MoldBaseBuildInput& in) {
      MoldBaseRecord.MBTYPE = row.gate;
      MoldBaseRecord.RSP_OPEN = row.rspOpen;
      MoldBaseRecord.THICKNESS_RSP = "30";
      MoldBaseRecord.CAV_ADDITION_PLT1 = row.cushion;
      MoldBaseRecord.CAV_ADDPLT1_THICK = "18";
      MoldBaseRecord.CAV_ADDITION_PLT2 = row.hotRunner;
      MoldBaseRecord.CAV_ADDPLT2_THICK = "35";
      TakeChoices(in);
    });
    ASSERT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
    EXPECT_TRUE(result.Failures.empty()) << Texts(result.Failures).front();
    EXPECT_TRUE(result.StackFindings.empty()) << testing::PrintToString(result.StackFindings);
    EXPECT_EQ(Heights(plates, 50), (std::pair<double, double>{0, 50}));
    EXPECT_EQ(Heights(plates, 51), (std::pair<double, double>{row.topZ, row.topZ + 25}));
    const std::tuple<const char*, double, double> built[] = {
        {"CAV_ADDPLT1_ID", row.cushionZ, 18}, {"RSP_ID", row.rspZ, 30}, {"CAV_ADDPLT2_ID", row.hotRunnerZ, 35}};
    for (const auto& [stored, z, thickness] : built) {
      const int id = std::atoi(StoredId(plates, stored).c_str());
      EXPECT_EQ(id != 0, z != 0) << stored;
      if (id != 0) {
        EXPECT_EQ(Heights(plates, id), (std::pair<double, double>{z, z + thickness})) << stored;
      }
    }
  }
}

}  // namespace
}  // namespace optional_plates_test
}  // namespace optional_plates_test

}  // namespace moldbase_testing
